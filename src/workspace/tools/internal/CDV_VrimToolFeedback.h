// Small pieces of feedback shared by the mat tools: the scene put back over the screen buffer
// where the last feedback was, and the sample points of the sampling tools.
#pragma once

#include <cstdint>

class CDV_VrimControlMatUI;

// Copies the scene into the screen buffer over the client rectangle spanned by the two corners
// (either order), grown by `margin` pixels on every side.
void RestoreSceneArea(CDV_VrimControlMatUI& view, double x1, double y1, double x2, double y2, int64_t margin);
// The same over the whole client area.
void RestoreSceneAll(CDV_VrimControlMatUI& view);
