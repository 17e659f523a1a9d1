// For fuzz targets that exercise the PostScript library without an interpreter record: the
// record's functions answer "nothing there" unless the record's own code is linked in.
#pragma once

#include "import/postscript/CDV_PostscriptVM_RecordAccess.h"

__attribute__((weak)) bool ExecuteObject(CDV_PostscriptVM*, CDV_PostscriptVM_Object*)
{
    return false;
}
__attribute__((weak)) CDV_PostscriptVM_Stack* GetOperandStack(CDV_PostscriptVM*)
{
    return nullptr;
}
__attribute__((weak)) CDV_PostscriptVM_DictStack* GetDictStack(CDV_PostscriptVM*)
{
    return nullptr;
}
__attribute__((weak)) void SetErrorCode(CDV_PostscriptVM*, int64_t)
{
}
__attribute__((weak)) bool ReachLimit(CDV_PostscriptVM*, const char*)
{
    return false;
}
