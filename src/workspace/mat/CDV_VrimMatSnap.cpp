// The mat view's part of snapping: the switches taken from the settings, the snap lines rebuilt
// at a drag start, the snapped move and the blue alignment lines.
#include <algorithm>
#include <cmath>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

// Pushes the stored switches into the mat view. The grid spacing is taken over only when usable,
// so a bad stored value leaves the spacing that was set before.
void CDV_VrimControlMatUI::ApplySnapSettings()
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  SetSnapToCentres(settings.GetBool("snap_objc"));
  SetSnapIntoGroups(settings.GetBool("snap_objl"));
  SetSnapToGrid(settings.GetBool("snap_grid"));
  SetSnapToGuides(settings.GetBool("snap_guide"));
  const double spacing = settings.GetGridSpacing();
  // Infinity passes the first test and needs the second; NaN already fails the first.
  if (spacing > 0 && std::isfinite(spacing))
    SetSnapGridSpacing(spacing);
}

// True when objects, grid or guides can attract. The centre and group switches ("snap_objc",
// "snap_objl") do not count: with those two alone on, this answers false and the snapping methods
// return early.
bool CDV_VrimControlMatUI::IsSnapping()
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  return settings.GetBool("snap_obj") || settings.GetBool("snap_grid") || settings.GetBool("snap_guide");
}

// The last result is cleared before the early return, so DrawSnapLines finds no match left from
// the previous drag even when object snapping is off.
void CDV_VrimControlMatUI::RebuildSnapIndex(bool excludeSelected)
{
  m_LastSnap.Clear();
  ApplySnapSettings();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !ApplicationSettings().GetBool("snap_obj"))
    return;
  CDV_VrimSnapIndex* index = page->GetSnapIndex();
  index->ClearLines();
  index->AddPageObjects(page, excludeSelected);
}

// Takes inches, asks the index in snap pixels (times k) and turns the shift back into inches.
// Width and height come by value: the rectangle is moved, not resized. On false, left and top are
// untouched.
bool CDV_VrimControlMatUI::SnapMovedRect(double& left, double& top, double width, double height, uint32_t flags)
{
  m_LastSnap.Clear();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !IsSnapping())
    return false;
  const double k = kVrimSnapPixelsPerInch;
  const double l = left * k, t = top * k, r = (left + width) * k, b = (top + height) * k;
  if (page->GetSnapIndex()->SnapRect(l, t, r, b, flags, m_LastSnap) == 0)
    return false;
  using R = CDV_VrimSnapResult;
  // The first matching slot decides the axis: near edge, then far edge, then centre. With a = 100
  // and z = 180, a far-edge target of 200 gives a shift of 20, while a centre target of 150 gives
  // 150 - 140 = 10.
  auto shift = [&](R::Slot first, R::Slot second, R::Slot centre, double a, double z) -> double {
    if (const CDV_VrimSnapLine* line = m_LastSnap.Get(first))
      return line->Target() - a;
    if (const CDV_VrimSnapLine* line = m_LastSnap.Get(second))
      return line->Target() - z;
    if (const CDV_VrimSnapLine* line = m_LastSnap.Get(centre))
      return line->Target() - (a + z) / 2;
    return 0.0;
  };
  // The axes are independent: with no horizontal flag set, left stays even if a centre slot is
  // filled.
  if (flags & (kVrimSnapLeft | kVrimSnapRight))
    left += shift(R::kLeft, R::kRight, R::kCentreX, l, r) / k;
  if (flags & (kVrimSnapTop | kVrimSnapBottom))
    top += shift(R::kTop, R::kBottom, R::kCentreY, t, b) / k;
  return true;
}

// Works on the caller's result and leaves m_LastSnap alone. The settings are applied on every
// call, so this does not depend on RebuildSnapIndex having run.
bool CDV_VrimControlMatUI::SnapDrawnPoint(CDV_VrimSnapResult& result, double& x, double& y)
{
  result.Clear();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !IsSnapping())
    return false;
  ApplySnapSettings();
  const double k = kVrimSnapPixelsPerInch;
  const uint32_t flags = kVrimSnapLeft | kVrimSnapTop | kVrimSnapRight | kVrimSnapBottom;
  if (page->GetSnapIndex()->SnapPoint(x * k, y * k, flags, result) == 0)
    return false;
  using R = CDV_VrimSnapResult;
  // An edge match wins over a centre match. An axis with neither keeps its coordinate.
  const CDV_VrimSnapLine* vertical = result.Get(R::kLeft) ? result.Get(R::kLeft) : result.Get(R::kCentreX);
  const CDV_VrimSnapLine* horizontal = result.Get(R::kTop) ? result.Get(R::kTop) : result.Get(R::kCentreY);
  if (vertical)
    x = vertical->Target() / k;
  if (horizontal)
    y = horizontal->Target() / k;
  return vertical != nullptr || horizontal != nullptr;
}

void CDV_VrimControlMatUI::SnapResizedEdges(int64_t grip, double& left, double& top, double& width, double& height)
{
  m_LastSnap.Clear();
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !IsSnapping())
    return;
  // Only the edges the grip moves look for targets.
  uint32_t flags = 0;
  // The grip is a bit: 1, 2, 4 lie along the top from left to right, 8 and 16 at the left and
  // right sides, 32, 64, 128 along the bottom. Grip 1 thus sets left and top, grip 16 only right.
  if (grip & (1 | 8 | 32))
    flags |= kVrimSnapLeft;
  if (grip & (4 | 16 | 128))
    flags |= kVrimSnapRight;
  if (grip & (1 | 2 | 4))
    flags |= kVrimSnapTop;
  if (grip & (32 | 64 | 128))
    flags |= kVrimSnapBottom;
  const double k = kVrimSnapPixelsPerInch;
  const double l = left * k, t = top * k, r = (left + width) * k, b = (top + height) * k;
  if (page->GetSnapIndex()->SnapRect(l, t, r, b, flags, m_LastSnap) == 0)
    return;
  using R = CDV_VrimSnapResult;
  constexpr double kSmallest = 0.005;  // inches, as every resize
  if (const CDV_VrimSnapLine* line = m_LastSnap.Get(R::kLeft)) {
    // Moving the left edge must keep the right one in place, so left and width change by opposite
    // amounts: width 2 with d = 0.5 gives width 1.5. A target that would leave less than kSmallest
    // is not followed at all.
    const double d = (line->Target() - l) / k;
    if (width - d >= kSmallest)
      left += d, width -= d;
  } else if (const CDV_VrimSnapLine* line = m_LastSnap.Get(R::kRight)) {
    // The left edge stays put here, so a target too far in can simply be clamped to the smallest
    // width.
    width = std::max(kSmallest, width + (line->Target() - r) / k);
  }
  if (const CDV_VrimSnapLine* line = m_LastSnap.Get(R::kTop)) {
    const double d = (line->Target() - t) / k;
    if (height - d >= kSmallest)
      top += d, height -= d;
  } else if (const CDV_VrimSnapLine* line = m_LastSnap.Get(R::kBottom)) {
    height = std::max(kSmallest, height + (line->Target() - b) / k);
  }
}

// Draws the matches of the last snap straight onto the screen buffer and answers the view
// rectangle they cover, empty when nothing was drawn.
DV_RECT CDV_VrimControlMatUI::DrawSnapLines()
{
  CDV_VrimPage* page = GetCurrentPage();
  if (!page || !m_LastSnap.HasMatch())
    return DV_RECT{};
  CDV_DrawContext& screen = *m_Buffers[kDV_MatBufferScreen];
  screen.Save();
  ApplyViewTransform(screen);
  // Whole positions land on pixel centres, so that the lines are crisp.
  screen.Translate(0.5 / m_dZoom, 0.5 / m_dZoom);
  DV_RECT drawn;
  const int64_t count = page->GetSnapIndex()->DrawSnapLines(GetSelection(), m_LastSnap, screen, drawn);
  screen.Restore();
  if (count == 0)
    return DV_RECT{};
  DV_RECT view;
  DocRectToView(drawn, view);
  view.left -= 2, view.top -= 2, view.right += 2, view.bottom += 2;
  // The invalidation changes its argument, so it gets a copy and the caller still receives view
  // coordinates.
  DV_RECT dirty = view;  // made content pixels by the invalidation
  InvalidateViewRect(&dirty, false);
  return view;
}
