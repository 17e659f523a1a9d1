// Draws one object alone into an off-screen picture for tracing: the offset utility's image
// tracing and the trace window's selected image both start from such a drawing.
#pragma once

#include <cstdint>

class CDV_DrawContext;
class CDV_VrimObject;

// The largest drawing, in pixels, an object is drawn into for tracing; a larger one is drawn
// smaller (callers scale the traced outline back).
inline constexpr double kDV_TraceDrawingMaxPixels = 16.0 * 1024 * 1024;

// Draws the object (its bounds from the top left corner) at `scale` pixels a document unit, or
// less when the drawing would pass kDV_TraceDrawingMaxPixels, into a new surface of `ctx`: on
// white when asked, else on transparent pixels. Answers the scale used, or 0 when nothing was
// drawn (bounds under one unit a side, or no surface).
double DrawObjectForTrace(CDV_VrimObject& object, double scale, uint32_t flags, bool whiteGround,
                          CDV_DrawContext& ctx);
