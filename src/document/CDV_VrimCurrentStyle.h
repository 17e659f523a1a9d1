// The current style: the one object style record of the program that the drawing tools apply to
// every object they create, and the operations that reset it and apply it to an object.
#pragma once

class CDV_VrimObject;
class CDV_VrimObjectStyle;

// The process-wide current style.
CDV_VrimObjectStyle& GetCurrentStyle();

// Back to the defaults: normal style, pointed shadow corners, cut action 0, a black colour fill
// of opacity 1, a black stroke of width 1 (cap 0, join 0, miter 10), no pen, no pattern fill and
// the gradient from black (offset 0) to white (offset 1).
void ResetObjectStyle(CDV_VrimObjectStyle& style);
// The stroke part, then the fill part.
void ApplyObjectStyleTo(const CDV_VrimObjectStyle& style, CDV_VrimObject* object);
// Colour, type, opacity, width, cap, join and miter in this order; then the pen for a pen stroke.
void ApplyStrokeStyleTo(const CDV_VrimObjectStyle& style, CDV_VrimObject* object);
// Colour, type and opacity; then the gradient fitted to the object's exact bounds (type 3) or
// the pattern fill (type 2), when the style holds one.
void ApplyFillStyleTo(const CDV_VrimObjectStyle& style, CDV_VrimObject* object);
