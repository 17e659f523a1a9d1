// The drawing tools' options as the tools read them: each value is brought into the range its
// footer field allows, so that a value stored by other means (an old preferences file, a typed
// preference) cannot make a tool build thousands of points or a shape of no size.
#pragma once

#include <cstdint>

// The spiral tool's options: they stay for the run and are never saved. The footer's spiral
// section edits them.
struct SDV_SpiralSettings
{
  double turns = 3.0;
  double divergence = 1.0;
  double innerRadius = 0.0;  // inches
  bool clockwise = true;
};
SDV_SpiralSettings& SpiralSettings();
// The eraser's inverse erasing (it keeps what the pointer covers): for the run only. The
// footer's eraser section edits it.
bool& EraseToolInverse();

// Star points, 1 to 50 ("shape_star_pts").
int64_t ReadStarPoints();
// The star's inner radius as a fraction of the outer one, 0.01 to 1 ("shape_star_radius").
double ReadStarInnerRadius();
// The spiral's options: turns above 0 kept to 50 at most (3 when not above 0), divergence above
// 0 kept to 100 at most (1 otherwise), inner radius 0 to 100 inches (0 when negative).
SDV_SpiralSettings ReadSpiralSettings();
// Freehand smoothing, 0 to 100 ("freehand_smooth").
double ReadFreehandSmoothing();
// A tip or eraser size in inches ("brush_thick", "erase_thick"): above 0 and kept to 100 at most,
// the default 0.25 when not above 0.
double ReadToolThickness(const char* key);
