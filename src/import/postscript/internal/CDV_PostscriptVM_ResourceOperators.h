// Array creation and unpacking, packing mode, `bind`, version and timing queries, and the named
// resources a program defines and looks up during one run (the record's resource store).
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(Array);
DV_POSTSCRIPT_OPERATOR(Aload);
DV_POSTSCRIPT_OPERATOR(Astore);
DV_POSTSCRIPT_OPERATOR(CurrentPacking);
DV_POSTSCRIPT_OPERATOR(SetPacking);
DV_POSTSCRIPT_OPERATOR(Bind);
DV_POSTSCRIPT_OPERATOR(Usertime);
// Names Ghostscript's systemdict holds that its example programs use: QUIET (true: a run
// prints nothing) and =string (a fresh 256-byte string for cvs).
DV_POSTSCRIPT_OPERATOR(Quiet);
DV_POSTSCRIPT_OPERATOR(EqualString);
DV_POSTSCRIPT_OPERATOR(Null);
DV_POSTSCRIPT_OPERATOR(Version);
DV_POSTSCRIPT_OPERATOR(AnnotatePage);
DV_POSTSCRIPT_OPERATOR(FindResource);
DV_POSTSCRIPT_OPERATOR(DefineResource);
DV_POSTSCRIPT_OPERATOR(UndefineResource);
DV_POSTSCRIPT_OPERATOR(ResourceForAll);
DV_POSTSCRIPT_OPERATOR(ResourceStatus);

// Enters the array, miscellaneous and resource operators into the systemdict operator table.
void InstallPostscriptResourceOperators();
