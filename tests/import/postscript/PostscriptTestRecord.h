// A stand-in interpreter record for the object tests: an operand stack and a dictionary stack,
// with an object execution that pushes everything except the executable name "fail" (which
// fails) and records the names it met.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Dict.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"
#include "import/postscript/CDV_PostscriptVM_Stack.h"

#include <string>
#include <vector>

struct PostscriptTestRecord
{
    CDV_PostscriptVM_Stack m_Operands;
    CDV_PostscriptVM_DictStack m_Dicts;
    std::vector<std::string> m_Executed;
    int64_t m_nErrorCode = 0;
    std::string m_LimitName;

    CDV_PostscriptVM* Vm() { return reinterpret_cast<CDV_PostscriptVM*>(this); }
};
