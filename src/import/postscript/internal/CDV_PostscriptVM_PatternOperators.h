// Pattern operators: makepattern builds a pattern dictionary (its matrix the current matrix
// followed by the operand matrix), setpattern makes it the current graphics state's paint,
// execform accepts form objects and draws nothing.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(MakePattern);
DV_POSTSCRIPT_OPERATOR(SetPattern);
DV_POSTSCRIPT_OPERATOR(ExecForm);

// Enters the form and pattern operators into the systemdict operator table.
void InstallPostscriptPatternOperators();
