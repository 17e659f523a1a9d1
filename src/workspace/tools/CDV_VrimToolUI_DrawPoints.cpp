// The pen's point arithmetic: grid truncation and the 45-degree constraint.
#include <cmath>

#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI_Draw.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

}  // namespace

CDV_Point PenGridPoint(const CDV_Point& p, double step)
{
  return CDV_Point(MatLiveTransform::SnapToStep(p.x, step), MatLiveTransform::SnapToStep(p.y, step));
}

CDV_Point ConstrainPenPoint(const CDV_Point& current, const CDV_Point& raw, const CDV_Point& prepared)
{
  // The length comes from the snapped point and the angle from the raw one.
  const double d = std::hypot(prepared.x - current.x, prepared.y - current.y);
  const double a = std::atan2(raw.y - current.y, raw.x - current.x) * kRadToDeg;
  // Adding half a sector away from zero before truncating rounds to the nearest: 30 gives 52.5 /
  // 45, so 1 and 45 degrees; -22.5 gives -1 and -45 degrees; 0 gives -0.5, which truncates to 0.
  const double k = a > 0.0 ? std::trunc((a + 22.5) / 45.0) : std::trunc((a - 22.5) / 45.0);
  const double angle = 45.0 * k * kDegToRad;
  return CDV_Point(current.x + d * std::cos(angle), current.y + d * std::sin(angle));
}
