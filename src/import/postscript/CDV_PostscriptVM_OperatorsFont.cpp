// Font and text operators: accepted, not drawn.
#include "import/postscript/CDV_PostscriptVM_FontOperators.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <utility>

namespace {

// Consumes the operands and leaves null where the font would be.
bool ConsumeGivingNull(CDV_PostscriptVM* vm, int count)
{
    if (!DropOperands(vm, count))
        return false;
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
    return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_DefineFont::Execute(CDV_PostscriptVM* vm) { return ConsumeGivingNull(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_FindFont::Execute(CDV_PostscriptVM* vm) { return ConsumeGivingNull(vm, 1); }
bool CDV_PostscriptVM_Object_Operator_ScaleFont::Execute(CDV_PostscriptVM* vm) { return ConsumeGivingNull(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_MakeFont::Execute(CDV_PostscriptVM* vm) { return ConsumeGivingNull(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_SetFont::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 1); }
bool CDV_PostscriptVM_Object_Operator_CurrentFont::Execute(CDV_PostscriptVM* vm) { return ConsumeGivingNull(vm, 0); }
bool CDV_PostscriptVM_Object_Operator_Show::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 1); }
bool CDV_PostscriptVM_Object_Operator_AShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 3); }
bool CDV_PostscriptVM_Object_Operator_WidthShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 4); }
bool CDV_PostscriptVM_Object_Operator_AWidthShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 6); }
bool CDV_PostscriptVM_Object_Operator_KShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_StringWidth::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 1); }
bool CDV_PostscriptVM_Object_Operator_FontDirectory::Execute(CDV_PostscriptVM*) { return true; }
bool CDV_PostscriptVM_Object_Operator_StandardEncoding::Execute(CDV_PostscriptVM*) { return true; }
bool CDV_PostscriptVM_Object_Operator_SetCacheParams::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 4); }
bool CDV_PostscriptVM_Object_Operator_SetCacheDevice::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 6); }
bool CDV_PostscriptVM_Object_Operator_SetCacheDevice2::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 10); }
bool CDV_PostscriptVM_Object_Operator_CharPath::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_XShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_XYShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_YShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 2); }
bool CDV_PostscriptVM_Object_Operator_CShow::Execute(CDV_PostscriptVM* vm) { return DropOperands(vm, 2); }

bool CDV_PostscriptVM_Object_Operator_CacheStatus::Execute(CDV_PostscriptVM* vm)
{
    for (int64_t figure : {1000, 10000, 1101, 11001, 1202, 12002})
        PushInt(vm, figure);
    PushInt(vm, vm->m_nCacheLimit);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetCacheLimit::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef limit(PopOperand(vm));
    if (!limit)
        return false;
    vm->m_nCacheLimit = limit->GetInt();
    return true;
}

bool CDV_PostscriptVM_Object_Operator_FontMatrixKludge::Execute(CDV_PostscriptVM* vm)
{
    auto* matrix = new CDV_PostscriptVM_Object_Array();
    for (double value : {0.001, 0.0, 0.0, 0.001, 0.0, 0.0})
        matrix->AppendElement(new CDV_PostscriptVM_Object_Real(value));
    PushOperand(vm, matrix);
    return true;
}

void InstallPostscriptFontOperators()
{
#define DV_ENTRY(text, Name) {text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name>}
    static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
        DV_ENTRY("definefont", DefineFont), DV_ENTRY("findfont", FindFont),
        DV_ENTRY("scalefont", ScaleFont), DV_ENTRY("makefont", MakeFont),
        DV_ENTRY("setfont", SetFont), DV_ENTRY("currentfont", CurrentFont), DV_ENTRY("show", Show),
        DV_ENTRY("ashow", AShow), DV_ENTRY("widthshow", WidthShow),
        DV_ENTRY("awidthshow", AWidthShow), DV_ENTRY("kshow", KShow),
        DV_ENTRY("stringwidth", StringWidth), DV_ENTRY("FontDirectory", FontDirectory),
        DV_ENTRY("StandardEncoding", StandardEncoding), DV_ENTRY("cachestatus", CacheStatus),
        DV_ENTRY("setcachelimit", SetCacheLimit), DV_ENTRY("setcacheparams", SetCacheParams),
        DV_ENTRY("setcachedevice", SetCacheDevice), DV_ENTRY("setcachedevice2", SetCacheDevice2),
        DV_ENTRY("charpath", CharPath), DV_ENTRY("xshow", XShow), DV_ENTRY("xyshow", XYShow),
        DV_ENTRY("yshow", YShow), DV_ENTRY("cshow", CShow),
        DV_ENTRY("fontmatrixkludge", FontMatrixKludge),
    };
#undef DV_ENTRY
    for (const auto& [name, factory] : kEntries)
        RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
}
