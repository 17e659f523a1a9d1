// Halftone, screen and transfer operators.
#include "import/postscript/internal/CDV_PostscriptVM_HalftoneOperators.h"

#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <utility>

bool CDV_PostscriptVM_Object_Operator_SetScreen::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentScreen::Execute(CDV_PostscriptVM* vm)
{
    PushInt(vm, 60);
    PushInt(vm, 0);
    PushOperand(vm, new CDV_PostscriptVM_Object_Null());
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetColorScreen::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentColorScreen::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetTransfer::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef procedure(PopProcedure(vm));
    return procedure != nullptr;
}

bool CDV_PostscriptVM_Object_Operator_CurrentTransfer::Execute(CDV_PostscriptVM* vm)
{
    PushShared(vm, vm->m_GStateStack.m_TransferProcs[0]);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetColorTransfer::Execute(CDV_PostscriptVM* vm)
{
    for (int i = 0; i < 4; ++i)
    {
        TDV_PostscriptRef procedure(PopProcedure(vm));
        if (!procedure)
            return false;
    }
    return true;
}

bool CDV_PostscriptVM_Object_Operator_CurrentColorTransfer::Execute(CDV_PostscriptVM* vm)
{
    for (CDV_PostscriptVM_Object_Proc* procedure : vm->m_GStateStack.m_TransferProcs)
        PushShared(vm, procedure);
    return true;
}

bool CDV_PostscriptVM_Object_Operator_SetHalftone::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef halftone(PopOperand(vm));
    return halftone != nullptr;
}

bool CDV_PostscriptVM_Object_Operator_CurrentHalftone::Execute(CDV_PostscriptVM* vm)
{
    if (vm->m_HalftoneStack.m_pCurrent)
        PushShared(vm, vm->m_HalftoneStack.m_pCurrent);
    return true;
}

void InstallPostscriptHalftoneOperators()
{
#define DV_ENTRY(text, Name) {text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name>}
    static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
        DV_ENTRY("setscreen", SetScreen), DV_ENTRY("currentscreen", CurrentScreen),
        DV_ENTRY("setcolorscreen", SetColorScreen), DV_ENTRY("currentcolorscreen", CurrentColorScreen),
        DV_ENTRY("settransfer", SetTransfer), DV_ENTRY("currenttransfer", CurrentTransfer),
        DV_ENTRY("setcolortransfer", SetColorTransfer),
        DV_ENTRY("currentcolortransfer", CurrentColorTransfer),
        DV_ENTRY("sethalftone", SetHalftone), DV_ENTRY("currenthalftone", CurrentHalftone),
    };
#undef DV_ENTRY
    for (const auto& [name, factory] : kEntries)
        RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
}
