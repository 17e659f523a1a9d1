// Device operators a cutting plotter has no use for (accepted, nothing happens), the string
// operators `string`, `anchorsearch`, `search` and `token`, and the entries of the halftone
// dictionaries.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(String);
DV_POSTSCRIPT_OPERATOR(AnchorSearch);
DV_POSTSCRIPT_OPERATOR(Search);
DV_POSTSCRIPT_OPERATOR(Token);
DV_POSTSCRIPT_OPERATOR(ShowPage);
DV_POSTSCRIPT_OPERATOR(CopyPage);
DV_POSTSCRIPT_OPERATOR(NullDevice);
DV_POSTSCRIPT_OPERATOR(BandDevice);
DV_POSTSCRIPT_OPERATOR(FrameDevice);
DV_POSTSCRIPT_OPERATOR(RenderBands);
DV_POSTSCRIPT_OPERATOR(Halftone_HalftoneType);
DV_POSTSCRIPT_OPERATOR(Halftone_Frequency);
DV_POSTSCRIPT_OPERATOR(Halftone_Angle);
DV_POSTSCRIPT_OPERATOR(Halftone_SpotFunction);

// Enters the device and string operators into systemdict's table and the halftone entries into
// the halftone dictionaries' table.
void InstallPostscriptDeviceOperators();
