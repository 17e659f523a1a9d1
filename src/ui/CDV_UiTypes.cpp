/*
 * Converts between integer and floating rectangles, places frames relative to a screen or area,
 * and unpacks four-character codes. All of it is pure computation on the arguments with no shared
 * state.
 */
#include "ui/CDV_UiTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int64_t TruncateToInt64(double value)
{
  if (std::isnan(value))
    return 0;
  // The upper bound tested next is 2^63, one more than int64_t can hold, so equality has to clamp
  // too.
  const double truncated = std::trunc(value);
  // Clamp instead of converting an out-of-range value (undefined behaviour).
  if (truncated >= 9.2233720368547758e18)
    return std::numeric_limits<int64_t>::max();
  if (truncated <= -9.2233720368547758e18)
    return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(truncated);
}

}  // namespace

DV_RECT FrameToRect(const DV_FRAME& frame)
{
  DV_RECT rect;
  rect.left = TruncateToInt64(frame.x);
  rect.top = TruncateToInt64(frame.y);
  // The far edge is truncated, not the width: x 0.6 and width 1.6 give left 0 and right 2.
  rect.right = TruncateToInt64(frame.x + frame.width);
  rect.bottom = TruncateToInt64(frame.y + frame.height);
  return rect;
}

DV_FRAME RectToFrame(const DV_RECT& rect)
{
  DV_FRAME frame;
  frame.x = static_cast<double>(rect.left);
  frame.y = static_cast<double>(rect.top);
  frame.width = static_cast<double>(rect.right - rect.left);
  frame.height = static_cast<double>(rect.bottom - rect.top);
  return frame;
}

DV_FRAME CenterFrameOnScreen(const DV_FRAME& window, const DV_FRAME& screen)
{
  DV_FRAME frame = window;
  frame.x = screen.x + (screen.width - window.width) / 2.0;
  frame.y = screen.y + (screen.height - window.height) / 2.0;
  return frame;
}

DV_FRAME KeepFrameInside(const DV_FRAME& window, const DV_FRAME& area)
{
  DV_FRAME frame = window;
  // The outer max makes the near edge win: a 120 wide window in an area from 0 to 100 gets min(x,
  // -20), then 0.
  frame.x = std::max(area.x, std::min(window.x, area.x + area.width - window.width));
  frame.y = std::max(area.y, std::min(window.y, area.y + area.height - window.height));
  return frame;
}

void DV_FourCCToText(int64_t code, char (&out)[5])
{
  // Keeps the low 32 bits, also for negative codes.
  const uint32_t value = static_cast<uint32_t>(code);
  out[0] = static_cast<char>((value >> 24) & 0xFF);
  out[1] = static_cast<char>((value >> 16) & 0xFF);
  out[2] = static_cast<char>((value >> 8) & 0xFF);
  out[3] = static_cast<char>(value & 0xFF);
  out[4] = '\0';
}
