// Control operators: exec, the conditionals, the loops and the escapes. A procedure runs by
// executing its elements one after another; exit and stop work through the record's flags and
// error codes, which the loops and stopped consult.
#include "import/postscript/internal/CDV_PostscriptVM_LanguageOperators.h"

bool CDV_PostscriptVM_Object_Operator_Exec::Execute(CDV_PostscriptVM* vm)
{
    CDV_PostscriptVM_Object* object = PopOperand(vm);
    if (!object)
        return false;
    if (object->m_nExecutable &&
        (object->m_nKind == kPostscriptKindName || object->m_nKind == kPostscriptKindOperator))
    {
        ExecuteObject(vm, object);
    }
    else
    {
        object->Execute(vm);
        ::Release(object);
    }
    return !vm->m_bLimitReached;
}

bool CDV_PostscriptVM_Object_Operator_If::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef proc(PopProcedure(vm));
    if (!proc)
        return false;
    TDV_PostscriptRef condition(PopBoolean(vm));
    if (!condition)
        return false;
    return condition->GetInt() ? proc->Execute(vm) : true;
}

bool CDV_PostscriptVM_Object_Operator_IfElse::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef proc2(PopProcedure(vm));
    if (!proc2)
        return false;
    TDV_PostscriptRef proc1(PopProcedure(vm));
    if (!proc1)
        return false;
    TDV_PostscriptRef condition(PopBoolean(vm));
    if (!condition)
        return false;
    return condition->GetInt() ? proc1->Execute(vm) : proc2->Execute(vm);
}

bool CDV_PostscriptVM_Object_Operator_For::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef proc(PopProcedure(vm));
    if (!proc)
        return false;
    TDV_PostscriptRef limit(PopNumber(vm));
    if (!limit)
        return false;
    TDV_PostscriptRef increment(PopNumber(vm));
    if (!increment)
        return false;
    TDV_PostscriptRef initial(PopNumber(vm));
    if (!initial)
        return false;
    vm->m_bExitFlag = false;
    const bool integers = initial->m_nKind == kPostscriptKindInteger &&
                          increment->m_nKind == kPostscriptKindInteger &&
                          limit->m_nKind == kPostscriptKindInteger;
    if (integers)
    {
        // Initial value and increment count with their low 32 bits; the control variable and
        // the limit with all 64. The sum wraps instead of overflowing.
        int64_t control = static_cast<int32_t>(static_cast<uint32_t>(initial->GetInt()));
        const int64_t step = static_cast<int32_t>(static_cast<uint32_t>(increment->GetInt()));
        const int64_t last = limit->GetInt();
        while (step > 0 ? control <= last : control >= last)
        {
            if (!CountExecution(vm))
                break;
            PushInt(vm, control);
            if (!proc->Execute(vm) || vm->m_bExitFlag)
                break;
            control = static_cast<int64_t>(static_cast<uint64_t>(control) + static_cast<uint64_t>(step));
        }
    }
    else
    {
        double control = initial->GetReal();
        const double step = increment->GetReal();
        const double last = limit->GetReal();
        while (step > 0.0 ? control <= last : control >= last)
        {
            if (!CountExecution(vm))
                break;
            PushReal(vm, control);
            if (!proc->Execute(vm) || vm->m_bExitFlag)
                break;
            control += step;
        }
    }
    return !vm->m_bLimitReached;
}

bool CDV_PostscriptVM_Object_Operator_Repeat::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef proc(PopProcedure(vm));
    if (!proc)
        return false;
    TDV_PostscriptRef n(PopNumber(vm));
    if (!n)
        return false;
    int32_t count = static_cast<int32_t>(static_cast<uint32_t>(n->GetInt()));
    vm->m_bExitFlag = false;
    while (!vm->m_bExitFlag && count > 0)
    {
        if (!CountExecution(vm))
            break;
        --count;
        if (!proc->Execute(vm))
            break;
    }
    return !vm->m_bLimitReached;
}

bool CDV_PostscriptVM_Object_Operator_Loop::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef proc(PopProcedure(vm));
    if (!proc)
        return false;
    vm->m_bStopFlag = false;
    vm->m_bExitFlag = false;
    while (!vm->m_bStopFlag && !vm->m_bExitFlag)
    {
        if (!CountExecution(vm))
            break;
        if (!proc->Execute(vm))
            break;
    }
    return vm->m_nErrorCode == kErrorExit || vm->m_nErrorCode == kErrorStop;
}

bool CDV_PostscriptVM_Object_Operator_Exit::Execute(CDV_PostscriptVM* vm)
{
    SetErrorCode(vm, kErrorExit);
    vm->m_bExitFlag = true;
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Stop::Execute(CDV_PostscriptVM* vm)
{
    SetErrorCode(vm, kErrorStop);
    vm->m_bStopFlag = true;
    return false;
}

bool CDV_PostscriptVM_Object_Operator_Stopped::Execute(CDV_PostscriptVM* vm)
{
    TDV_PostscriptRef object(PopOperand(vm));
    if (!object)
        return false;
    const bool ok = object->Execute(vm);
    PushBool(vm, !(ok && vm->m_nErrorCode != kErrorStop));
    return !vm->m_bLimitReached;
}

bool CDV_PostscriptVM_Object_Operator_CountExecStack::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_ExecStack::Execute(CDV_PostscriptVM*)
{
    return true;
}

bool CDV_PostscriptVM_Object_Operator_Quit::Execute(CDV_PostscriptVM* vm)
{
    return FailOperator(vm, kErrorQuit);
}

bool CDV_PostscriptVM_Object_Operator_Start::Execute(CDV_PostscriptVM*)
{
    return true;
}
