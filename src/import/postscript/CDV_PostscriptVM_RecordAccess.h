// What the objects need of the interpreter record while they execute. The record's own source
// defines these; the objects only see the record as an incomplete type.
#pragma once

#include <cstdint>

struct CDV_PostscriptVM;
class CDV_PostscriptVM_Object;
class CDV_PostscriptVM_Stack;
class CDV_PostscriptVM_DictStack;

// Executes one object as the scanner meets it, taking over the caller's reference; false when
// the execution failed.
bool ExecuteObject(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object);
// The record's operand stack and dictionary stack.
CDV_PostscriptVM_Stack* GetOperandStack(CDV_PostscriptVM* vm);
CDV_PostscriptVM_DictStack* GetDictStack(CDV_PostscriptVM* vm);
// Stores the run's error code.
void SetErrorCode(CDV_PostscriptVM* vm, int64_t code);
// Ends the run at a limit (error 13, a log line naming it); answers false.
bool ReachLimit(CDV_PostscriptVM* vm, const char* limitName);
