// Font, text-showing and font-cache operators. The interpreter keeps no fonts and shows no text:
// these operators consume their operands so that prologs and page descriptions run to their end,
// leave null where a font would be and report fixed cache figures. Only text that a file carries
// as painted outlines reaches the design.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(DefineFont);
DV_POSTSCRIPT_OPERATOR(FindFont);
DV_POSTSCRIPT_OPERATOR(ScaleFont);
DV_POSTSCRIPT_OPERATOR(MakeFont);
DV_POSTSCRIPT_OPERATOR(SetFont);
DV_POSTSCRIPT_OPERATOR(CurrentFont);
DV_POSTSCRIPT_OPERATOR(Show);
DV_POSTSCRIPT_OPERATOR(AShow);
DV_POSTSCRIPT_OPERATOR(WidthShow);
DV_POSTSCRIPT_OPERATOR(AWidthShow);
DV_POSTSCRIPT_OPERATOR(KShow);
DV_POSTSCRIPT_OPERATOR(StringWidth);
DV_POSTSCRIPT_OPERATOR(FontDirectory);
DV_POSTSCRIPT_OPERATOR(StandardEncoding);
DV_POSTSCRIPT_OPERATOR(CacheStatus);
DV_POSTSCRIPT_OPERATOR(SetCacheLimit);
DV_POSTSCRIPT_OPERATOR(SetCacheParams);
DV_POSTSCRIPT_OPERATOR(SetCacheDevice);
DV_POSTSCRIPT_OPERATOR(SetCacheDevice2);
DV_POSTSCRIPT_OPERATOR(CharPath);
DV_POSTSCRIPT_OPERATOR(XShow);
DV_POSTSCRIPT_OPERATOR(XYShow);
DV_POSTSCRIPT_OPERATOR(YShow);
DV_POSTSCRIPT_OPERATOR(CShow);
DV_POSTSCRIPT_OPERATOR(FontMatrixKludge);
DV_POSTSCRIPT_OPERATOR(SelectFont);
DV_POSTSCRIPT_OPERATOR(SetCharWidth);
DV_POSTSCRIPT_OPERATOR(IsoLatin1Encoding);

// Enters the font and text operators into the systemdict operator table.
void InstallPostscriptFontOperators();
