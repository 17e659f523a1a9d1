// The short operator names of Illustrator's procedure sets ("m", "l", "c", "f", "k", "Lb", …),
// entered into "systemai_dict" so that Illustrator artwork resolves them also where the file's
// own procedure-set definitions are missing. They build the current path, set the fill and
// stroke colours and hand painted paths to the record's painting callbacks; layers, locking,
// overprint, fill rule and raster images are consumed and dropped.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Operator.h"

DV_POSTSCRIPT_OPERATOR(AiLayerBegin);
DV_POSTSCRIPT_OPERATOR(AiLayerEnd);
DV_POSTSCRIPT_OPERATOR(AiLayerName);
DV_POSTSCRIPT_OPERATOR(AiSetFillRule);
DV_POSTSCRIPT_OPERATOR(AiWindingOrder);
DV_POSTSCRIPT_OPERATOR(AiImage);
DV_POSTSCRIPT_OPERATOR(AiCurveTo);
DV_POSTSCRIPT_OPERATOR(AiLineTo);
// "v"/"V" take the first control point from the path, "y"/"Y" repeat the end point.
DV_POSTSCRIPT_OPERATOR(AiCurveInsert);
DV_POSTSCRIPT_OPERATOR(AiClosePath);
DV_POSTSCRIPT_OPERATOR(AiCompoundPathGroup);
DV_POSTSCRIPT_OPERATOR(AiCompoundPathUngroup);
DV_POSTSCRIPT_OPERATOR(AiPaintNoFillNoStroke);
DV_POSTSCRIPT_OPERATOR(AiPaintClosePathNoFillNoStroke);
DV_POSTSCRIPT_OPERATOR(AiPaintFill);
DV_POSTSCRIPT_OPERATOR(AiPaintClosePathFill);
DV_POSTSCRIPT_OPERATOR(AiPaintStroke);
DV_POSTSCRIPT_OPERATOR(AiPaintClosePathStroke);
DV_POSTSCRIPT_OPERATOR(AiPaintFillStroke);
DV_POSTSCRIPT_OPERATOR(AiPaintClosePathFillStroke);
DV_POSTSCRIPT_OPERATOR(AiLocked);
DV_POSTSCRIPT_OPERATOR(AiShowCenter);
DV_POSTSCRIPT_OPERATOR(AiResolution);
// Lower-case names set the fill colour, upper-case names the stroke colour.
DV_POSTSCRIPT_OPERATOR(AiSetCmykColor);
DV_POSTSCRIPT_OPERATOR(AiSetGray);
DV_POSTSCRIPT_OPERATOR(AiSetRgbColor);
DV_POSTSCRIPT_OPERATOR(AiNonPrintingObjects);
DV_POSTSCRIPT_OPERATOR(AiFillOverprint);
DV_POSTSCRIPT_OPERATOR(AiStrokeOverprint);

// Enters the 45 Illustrator entries into the "systemai_dict" operator table.
void InstallPostscriptIllustratorOperators();
// The 45 names of "systemai_dict" in registration order.
const std::vector<std::string>& PostscriptIllustratorOperatorNames();
// Enters a new operator object for each of the 45 names (as registered in the "systemai_dict"
// operator table) into the dictionary, in registration order; answers true.
bool RegisterAiOperators(CDV_PostscriptVM_Object_Dict* dict);
