// Form and pattern operators.
#include "import/postscript/internal/CDV_PostscriptVM_PatternOperators.h"

#include "geometry/CDV_Matrix3x3.h"
#include "import/postscript/internal/CDV_PostscriptVM_DictPattern.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include <utility>

bool CDV_PostscriptVM_Object_Operator_MakePattern::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef matrix(PopMatrixOperand(vm));
    if (!matrix)
        return false;
    TDV_PostscriptRef dictionary(PopOfKind(vm, kPostscriptKindDict));
    if (!dictionary)
        return false;
    double m[9];
    ArrayToMatrix(static_cast<CDV_PostscriptVM_Object_Array*>(matrix.get()), m);
    auto* pattern = new CDV_PostscriptVM_Object_DictPattern();
    MultiplyMatrix(vm->m_GStateStack.GetCurrentGState()->m_Ctm, m, pattern->m_Matrix);
    // A pattern whose entries do not read is still made, partly filled.
    pattern->Load(matrix.get(), dictionary.get());
    PushOperand(vm, pattern);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetPattern::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef operand(PopOperand(vm));
    if (!operand)
        return false;
    if (auto* pattern = dynamic_cast<CDV_PostscriptVM_Object_DictPattern*>(operand.get()))
    {
        CDV_PostscriptVM_Object_GState* gs = vm->m_GStateStack.GetCurrentGState();
        gs->SetPattern(pattern);
        // An uncoloured pattern takes its colour from the components below it.
        TakeUncolouredPatternColor(vm, pattern);
    }
    return true;
}

bool CDV_PostscriptVM_Object_Operator_ExecForm::Execute(CDV_PostscriptVM*)
{
    return true;
}

void InstallPostscriptPatternOperators()
{
#define DV_ENTRY(text, Name) {text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name>}
    static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
        DV_ENTRY("makepattern", MakePattern), DV_ENTRY("setpattern", SetPattern),
        DV_ENTRY("execform", ExecForm),
    };
#undef DV_ENTRY
    for (const auto& [name, factory] : kEntries)
        RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
}
