#include "PostscriptTestRecord.h"

#include "import/postscript/CDV_PostscriptVM_RecordAccess.h"

// Weak, so that the interpreter's own definitions win once a test links them.
__attribute__((weak)) bool ExecuteObject(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object)
{
    auto* record = reinterpret_cast<PostscriptTestRecord*>(vm);
    if (object->m_nKind == kPostscriptKindName && object->IsExecutable())
    {
        record->m_Executed.push_back(object->m_Text);
        if (object->m_Text == "fail")
        {
            object->Release();
            return false;
        }
    }
    record->m_Operands.Push(object);
    return true;
}

__attribute__((weak)) CDV_PostscriptVM_Stack* GetOperandStack(CDV_PostscriptVM* vm)
{
    return &reinterpret_cast<PostscriptTestRecord*>(vm)->m_Operands;
}

__attribute__((weak)) CDV_PostscriptVM_DictStack* GetDictStack(CDV_PostscriptVM* vm)
{
    return &reinterpret_cast<PostscriptTestRecord*>(vm)->m_Dicts;
}

__attribute__((weak)) void SetErrorCode(CDV_PostscriptVM* vm, int64_t code)
{
    reinterpret_cast<PostscriptTestRecord*>(vm)->m_nErrorCode = code;
}

__attribute__((weak)) bool ReachLimit(CDV_PostscriptVM* vm, const char* limitName)
{
    auto* record = reinterpret_cast<PostscriptTestRecord*>(vm);
    record->m_nErrorCode = kPostscriptErrorLimit;
    record->m_LimitName = limitName;
    return false;
}
