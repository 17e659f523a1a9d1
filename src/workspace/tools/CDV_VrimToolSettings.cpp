#include "workspace/tools/CDV_VrimToolSettings.h"

#include <algorithm>
#include <cmath>

#include "settings/CDV_VrimApplicationSettings.h"

namespace {

constexpr double kDefaultThickness = 0.25;  // inches
constexpr double kLargestLength = 100.0;    // inches

// The value kept to `high` when it is a number above `low`, else the fallback.
double InRangeOr(double value, double low, double high, double fallback)
{
  return std::isfinite(value) && value > low ? std::min(value, high) : fallback;
}

}  // namespace

int64_t ReadStarPoints()
{
  return std::clamp<int64_t>(ApplicationSettings().GetInt("shape_star_pts"), 1, 50);
}

double ReadStarInnerRadius()
{
  const double value = ApplicationSettings().GetDouble("shape_star_radius");
  return std::isfinite(value) ? std::clamp(value, 0.01, 1.0) : 0.5;
}

SDV_SpiralSettings& SpiralSettings()
{
  static SDV_SpiralSettings s_settings;
  return s_settings;
}

bool& EraseToolInverse()
{
  static bool s_inverse = false;
  return s_inverse;
}

SDV_SpiralSettings ReadSpiralSettings()
{
  SDV_SpiralSettings settings = SpiralSettings();
  const SDV_SpiralSettings defaults;
  settings.turns = InRangeOr(settings.turns, 0.0, 50.0, defaults.turns);
  settings.divergence = InRangeOr(settings.divergence, 0.0, 100.0, defaults.divergence);
  settings.innerRadius = std::isfinite(settings.innerRadius) && settings.innerRadius >= 0.0
                             ? std::min(settings.innerRadius, kLargestLength)
                             : defaults.innerRadius;
  return settings;
}

double ReadFreehandSmoothing()
{
  const double value = ApplicationSettings().GetDouble("freehand_smooth");
  return std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 20.0;
}

double ReadToolThickness(const char* key)
{
  return InRangeOr(ApplicationSettings().GetDouble(key), 0.0, kLargestLength, kDefaultThickness);
}
