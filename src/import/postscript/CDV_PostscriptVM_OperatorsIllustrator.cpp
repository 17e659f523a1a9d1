// Illustrator operators.
#include "import/postscript/internal/CDV_PostscriptVM_IllustratorOperators.h"

#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include <cmath>
#include <utility>

namespace {

// Pops count numbers, topmost first, into values[count − 1] … values[0]. An empty stack answers
// false without an error code (as moveto does); what was popped is dropped.
bool PopCoordinates(CDV_PostscriptVM* vm, double* values, int count)
{
    for (int i = count - 1; i >= 0; --i)
    {
        TDV_PostscriptRef object(vm->m_OperandStack.Pop());
        if (!object)
            return false;
        values[i] = object->GetReal();
    }
    return true;
}

// Pops count colour components (integers or reals), topmost first; error 3 or 2 otherwise.
bool PopComponents(CDV_PostscriptVM* vm, double* values, int count)
{
    for (int i = count - 1; i >= 0; --i)
    {
        TDV_PostscriptRef object(PopNumber(vm));
        if (!object)
            return false;
        values[i] = object->GetReal();
    }
    return true;
}

bool IsFinitePath(const CDV_PostscriptVM_Path& path)
{
    for (const auto& sub : path.GetSubPaths())
        for (const auto& point : sub->points)
            if (!std::isfinite(point.x) || !std::isfinite(point.y))
                return false;
    return true;
}

void PaintWith(CDV_PostscriptVM* vm, const double* rgb, CDV_PostscriptVM_PathCallback callback)
{
    CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
    if (vm->m_pfnSetColor)
        vm->m_pfnSetColor(vm->m_pUserData, rgb[0], rgb[1], rgb[2]);
    // A coordinate that is not finite never reaches the document: such a path is dropped.
    if (callback && IsFinitePath(gs->m_Path))
        callback(&gs->m_Path, vm->m_pUserData);
}

// The painting names: optionally close, fill, stroke; then the path is cleared.
bool Paint(CDV_PostscriptVM* vm, bool close, bool fill, bool stroke)
{
    CDV_PostscriptVM_Object_GState* gs = vm->CurrentGState();
    if (close)
        gs->ClosePath();
    if (fill)
        PaintWith(vm, gs->m_FillRgb, vm->m_pfnFillPath);
    if (stroke)
        PaintWith(vm, gs->m_StrokeRgb, vm->m_pfnStrokePath);
    vm->CurrentGState()->NewPath();
    return true;
}

bool IsFillName(const std::string& name, const char* fillName, const char* strokeName, bool& fill)
{
    fill = name == fillName;
    return fill || name == strokeName;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_AiLayerBegin::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 9);
}

bool CDV_PostscriptVM_Object_Operator_AiLayerEnd::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiLayerName::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef name(PopOfKind(vm, kPostscriptKindString));
    return name != nullptr;
}

bool CDV_PostscriptVM_Object_Operator_AiSetFillRule::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_AiWindingOrder::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_AiImage::Execute(CDV_PostscriptVM* vm)
{
    if (!DropOperands(vm, 12))
        return false;
    TDV_PostscriptRef matrix(PopOperand(vm));
    if (!matrix)
        return false;
    if (matrix->m_nKind != kPostscriptKindArray)
        SetErrorCode(vm, kErrorType);  // the raster is skipped and the run goes on
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiCurveTo::Execute(CDV_PostscriptVM* vm)
{
    double v[6];
    if (!PopCoordinates(vm, v, 6))
        return false;
    vm->CurrentGState()->CurveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiLineTo::Execute(CDV_PostscriptVM* vm)
{
    double v[2];
    if (!PopCoordinates(vm, v, 2))
        return false;
    vm->CurrentGState()->LineTo(v[0], v[1]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiCurveInsert::Execute(CDV_PostscriptVM* vm)
{
    double v[4];
    if (!PopCoordinates(vm, v, 4))
        return false;
    if (m_Text == "y" || m_Text == "Y")
        vm->CurrentGState()->CurveTo(v[0], v[1], v[2], v[3], v[2], v[3]);
    else
        vm->CurrentGState()->CurveToFromLast(v[0], v[1], v[2], v[3]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiClosePath::Execute(CDV_PostscriptVM* vm)
{
    vm->CurrentGState()->ClosePath();
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiCompoundPathGroup::Execute(CDV_PostscriptVM* vm)
{
    vm->CurrentGState()->SetCompound();
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiCompoundPathUngroup::Execute(CDV_PostscriptVM* vm)
{
    vm->CurrentGState()->ClearCompound();
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiPaintNoFillNoStroke::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, false, false, false);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintClosePathNoFillNoStroke::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, true, false, false);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintFill::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, false, true, false);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintClosePathFill::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, true, true, false);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintStroke::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, false, false, true);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintClosePathStroke::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, true, false, true);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintFillStroke::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, false, true, true);
}

bool CDV_PostscriptVM_Object_Operator_AiPaintClosePathFillStroke::Execute(CDV_PostscriptVM* vm)
{
    return Paint(vm, true, true, true);
}

bool CDV_PostscriptVM_Object_Operator_AiLocked::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_AiShowCenter::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_AiResolution::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_AiSetCmykColor::Execute(CDV_PostscriptVM* vm)
{
    double v[4];
    if (!PopComponents(vm, v, 4))
        return false;
    bool fill = false;
    if (IsFillName(m_Text, "k", "K", fill))
        vm->CurrentGState()->SetCmyk(fill, v[0], v[1], v[2], v[3]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiSetGray::Execute(CDV_PostscriptVM* vm)
{
    double v[1];
    if (!PopComponents(vm, v, 1))
        return false;
    bool fill = false;
    if (IsFillName(m_Text, "g", "G", fill))
        vm->CurrentGState()->SetGray(fill, v[0]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiSetRgbColor::Execute(CDV_PostscriptVM* vm)
{
    double v[3];
    if (!PopComponents(vm, v, 3))
        return false;
    bool fill = false;
    if (IsFillName(m_Text, "Xa", "XA", fill))
        vm->CurrentGState()->SetRgb(fill, v[0], v[1], v[2]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiNonPrintingObjects::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_AiFillOverprint::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_AiStrokeOverprint::Execute(CDV_PostscriptVM* vm)
{
    return DropOperands(vm, 1);
}

namespace {

#define DV_ENTRY(text, Name) {text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name>}
const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kIllustratorEntries[] = {
    DV_ENTRY("Lb", AiLayerBegin), DV_ENTRY("LB", AiLayerEnd), DV_ENTRY("Ln", AiLayerName),
    DV_ENTRY("w", SetLineWidth), DV_ENTRY("j", SetLineJoin), DV_ENTRY("J", SetLineCap),
    DV_ENTRY("M", SetMiterLimit), DV_ENTRY("d", SetDash), DV_ENTRY("i", SetFlat),
    DV_ENTRY("XR", AiSetFillRule), DV_ENTRY("D", AiWindingOrder), DV_ENTRY("XI", AiImage),
    DV_ENTRY("c", AiCurveTo), DV_ENTRY("C", AiCurveTo), DV_ENTRY("l", AiLineTo),
    DV_ENTRY("L", AiLineTo), DV_ENTRY("m", MoveTo), DV_ENTRY("v", AiCurveInsert),
    DV_ENTRY("V", AiCurveInsert), DV_ENTRY("y", AiCurveInsert), DV_ENTRY("Y", AiCurveInsert),
    DV_ENTRY("h", AiClosePath), DV_ENTRY("H", AiClosePath), DV_ENTRY("*u", AiCompoundPathGroup),
    DV_ENTRY("*U", AiCompoundPathUngroup), DV_ENTRY("N", AiPaintNoFillNoStroke),
    DV_ENTRY("n", AiPaintClosePathNoFillNoStroke), DV_ENTRY("F", AiPaintFill),
    DV_ENTRY("f", AiPaintClosePathFill), DV_ENTRY("S", AiPaintStroke),
    DV_ENTRY("s", AiPaintClosePathStroke), DV_ENTRY("B", AiPaintFillStroke),
    DV_ENTRY("b", AiPaintClosePathFillStroke), DV_ENTRY("A", AiLocked),
    DV_ENTRY("Ap", AiShowCenter), DV_ENTRY("Ar", AiResolution), DV_ENTRY("k", AiSetCmykColor),
    DV_ENTRY("K", AiSetCmykColor), DV_ENTRY("g", AiSetGray), DV_ENTRY("G", AiSetGray),
    DV_ENTRY("Xa", AiSetRgbColor), DV_ENTRY("XA", AiSetRgbColor),
    DV_ENTRY("Np", AiNonPrintingObjects), DV_ENTRY("O", AiFillOverprint),
    DV_ENTRY("R", AiStrokeOverprint),
};
#undef DV_ENTRY

}  // namespace

void InstallPostscriptIllustratorOperators()
{
    for (const auto& [name, factory] : kIllustratorEntries)
        RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kIllustrator, name, factory);
}

const std::vector<std::string>& PostscriptIllustratorOperatorNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& entry : kIllustratorEntries)
            list.emplace_back(entry.first);
        return list;
    }();
    return names;
}

bool RegisterAiOperators(CDV_PostscriptVM_Object_Dict* dict)
{
    if (!dict)
        return false;
    const CDV_PostscriptVM_OperatorTable table = CDV_PostscriptVM_OperatorTable::kIllustrator;
    for (const std::string& name : PostscriptIllustratorOperatorNames())
        if (CDV_PostscriptVM_OperatorFactory factory = FindPostscriptOperator(table, name))
            dict->Register(name, factory());
    return true;
}
