// The path operations the design importers share: a point of the file, scaled into drawing
// units, drawn into the path list of the object being built (nothing without one).
#pragma once

class CDV_VrimObject;

// MoveTo ends the subpath under construction with flag 2 (closed when its ends meet).
void CutFileMoveTo(CDV_VrimObject* target, double scale, double x, double y);
void CutFileLineTo(CDV_VrimObject* target, double scale, double x, double y);
void CutFileCurveTo(CDV_VrimObject* target, double scale, double x1, double y1, double x2, double y2, double x3,
                    double y3);
