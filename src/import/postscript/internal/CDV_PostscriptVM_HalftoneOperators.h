// Halftone screens, transfer functions and halftone dictionaries mean nothing for imported vector
// artwork: the setters check and discard their operands (or leave them alone), the readers answer
// fixed defaults or the record's own objects so that a later setter gets what it expects.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(SetScreen);
DV_POSTSCRIPT_OPERATOR(CurrentScreen);
DV_POSTSCRIPT_OPERATOR(SetColorScreen);
DV_POSTSCRIPT_OPERATOR(CurrentColorScreen);
DV_POSTSCRIPT_OPERATOR(SetTransfer);
DV_POSTSCRIPT_OPERATOR(CurrentTransfer);
DV_POSTSCRIPT_OPERATOR(SetColorTransfer);
DV_POSTSCRIPT_OPERATOR(CurrentColorTransfer);
DV_POSTSCRIPT_OPERATOR(SetHalftone);
DV_POSTSCRIPT_OPERATOR(CurrentHalftone);

// Enters the halftone, screen and transfer operators into the systemdict operator table.
void InstallPostscriptHalftoneOperators();
