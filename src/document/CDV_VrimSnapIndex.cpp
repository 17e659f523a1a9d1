/*
 * Finds which grid, guide or object lines lie within tolerance of a point or rectangle, and draws
 * the ones found. Object edges and centres are first collected into two vectors, one per
 * direction, kept sorted by position because the search halves them. A query tries the grid, then
 * the guides, and turns to the object lines only when neither captured. Its result points into
 * those vectors or at the two scratch lines, so it holds only until the index is changed or
 * queried again. The switches, tolerance and grid spacing are file-wide variables shared by every
 * index.
 */
#include "document/CDV_VrimSnapIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "ui/CDV_DrawContext.h"

namespace {

int64_t s_nTolerance = 10;
double s_dGridSpacing = 1.0;
bool s_bCentres = false;
bool s_bIntoGroups = false;
bool s_bGrid = false;
bool s_bGuides = false;

// Cuts toward zero: 12.9 gives 12 and -0.5 gives 0. Infinity and NaN become 0, since converting
// them to an integer is undefined.
int64_t Whole(double value)
{
  if (!std::isfinite(value))
    return 0;
  return static_cast<int64_t>(value);
}

bool ByPosition(const CDV_VrimSnapLine& a, const CDV_VrimSnapLine& b)
{
  return a.m_nPosition < b.m_nPosition;
}

// Whether the object or the object it is grouped under is selected.
bool IsSelectedOrUnderSelected(CDV_VrimObject* object)
{
  // The walk starts at the object itself and stops before the root, so a selected root excludes
  // nothing.
  for (CDV_VrimObject* o = object; o && o->m_nKind != kVrimKindRoot; o = o->GetParent())
    if (o->IsSelected())
      return true;
  return false;
}

// Adds a sorted batch so that new lines go before existing lines of the same position.
void MergeBatch(std::vector<CDV_VrimSnapLine>& lines, std::vector<CDV_VrimSnapLine>& batch)
{
  std::stable_sort(batch.begin(), batch.end(), ByPosition);
  if (lines.empty()) {
    lines.swap(batch);
    return;
  }
  // Marks where the new lines end. With new {5, 9} and existing {5, 7} the joined array is 5, 9,
  // 5, 7, and the stable merge gives 5, 5, 7, 9 with the new 5 in front.
  const size_t split = batch.size();
  batch.insert(batch.end(), lines.begin(), lines.end());
  std::inplace_merge(batch.begin(), batch.begin() + static_cast<std::ptrdiff_t>(split), batch.end(), ByPosition);
  lines.swap(batch);
}

}  // namespace

void SetSnapTolerance(int64_t tolerance)
{
  if (tolerance > 0)
    s_nTolerance = tolerance;
}
int64_t GetSnapTolerance() { return s_nTolerance; }
void SetSnapGridSpacing(double inches) { s_dGridSpacing = inches; }
double GetSnapGridSpacing() { return s_dGridSpacing; }
void SetSnapToCentres(bool on) { s_bCentres = on; }
bool GetSnapToCentres() { return s_bCentres; }
void SetSnapIntoGroups(bool on) { s_bIntoGroups = on; }
bool GetSnapIntoGroups() { return s_bIntoGroups; }
void SetSnapToGrid(bool on) { s_bGrid = on; }
bool GetSnapToGrid() { return s_bGrid; }
void SetSnapToGuides(bool on) { s_bGuides = on; }
bool GetSnapToGuides() { return s_bGuides; }

CDV_VrimSnapIndex::CDV_VrimSnapIndex(CDV_VrimPage* page) : m_pPage(page)
{
  m_ScratchX.m_bFlag = 1;
  m_ScratchY.m_bFlag = 1;
}

CDV_VrimSnapIndex::~CDV_VrimSnapIndex() = default;

void CDV_VrimSnapIndex::ClearLines()
{
  m_vVertical.clear();
  m_vHorizontal.clear();
}

void CDV_VrimSnapIndex::CollectObjectLines(CDV_VrimObject* object, bool excludeSelected,
                                           std::vector<CDV_VrimSnapLine>& vertical,
                                           std::vector<CDV_VrimSnapLine>& horizontal)
{
  if (!object)
    return;
  // An opened container adds no lines for its own box, only those of its descendants; with the
  // switch off it counts as one box like any other object.
  if (object->IsContainerKind() && s_bIntoGroups) {
    for (CDV_VrimObject* child : object->m_vecChildren)
      CollectObjectLines(child, excludeSelected, vertical, horizontal);
    return;
  }
  if (excludeSelected && IsSelectedOrUnderSelected(object))
    return;
  const CDV_Box2d& box = object->GetBounds();
  const int64_t left = Whole(box.minX), top = Whole(box.minY), right = Whole(box.maxX), bottom = Whole(box.maxY);
  vertical.push_back({left, top, bottom, object, 0});
  vertical.push_back({right, top, bottom, object, 0});
  horizontal.push_back({top, left, right, object, 0});
  horizontal.push_back({bottom, left, right, object, 0});
  if (s_bCentres) {
    // The centre is taken from the uncut box: 10.7 to 21.5 has edges 10 and 21 but centre 16,
    // where the cut edges would give 15. The line has no length until drawing stretches it.
    const int64_t cx = Whole((box.minX + box.maxX) / 2), cy = Whole((box.minY + box.maxY) / 2);
    vertical.push_back({cx, cy, cy, object, 0});
    horizontal.push_back({cy, cx, cx, object, 0});
  }
}

void CDV_VrimSnapIndex::AddPageObjects(CDV_VrimPage* page, bool excludeSelected)
{
  if (!page || !page->GetRoot())
    return;
  std::vector<CDV_VrimSnapLine> vertical, horizontal;
  const std::vector<CDV_VrimObject*>& children = page->GetRoot()->m_vecChildren;
  vertical.reserve(children.size() * 3);
  horizontal.reserve(children.size() * 3);
  for (CDV_VrimObject* child : children)
    CollectObjectLines(child, excludeSelected, vertical, horizontal);
  MergeBatch(m_vVertical, vertical);
  MergeBatch(m_vHorizontal, horizontal);
}

void CDV_VrimSnapIndex::AddObjectLines(CDV_VrimObject* object, bool excludeSelected)
{
  std::vector<CDV_VrimSnapLine> vertical, horizontal;
  CollectObjectLines(object, excludeSelected, vertical, horizontal);
  MergeBatch(m_vVertical, vertical);
  MergeBatch(m_vHorizontal, horizontal);
}

const CDV_VrimSnapLine* CDV_VrimSnapIndex::FindNearestLine(const std::vector<CDV_VrimSnapLine>& lines,
                                                           double position, int64_t tolerance)
{
  if (lines.empty())
    return nullptr;
  const int64_t p = Whole(position);
  const CDV_VrimSnapLine* best = &lines.front();
  int64_t bestDistance = std::llabs(p - best->m_nPosition);
  int64_t low = 0, high = static_cast<int64_t>(lines.size()) - 1;
  while (low <= high) {
    const int64_t middle = low + (high - low) / 2;
    const CDV_VrimSnapLine& line = lines[static_cast<size_t>(middle)];
    if (line.m_nPosition == p)
      return &line;
    const int64_t distance = std::llabs(p - line.m_nPosition);
    if (distance < bestDistance) {
      best = &line;
      bestDistance = distance;
    }
    if (line.m_nPosition < p)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return bestDistance <= tolerance ? best : nullptr;
}

const CDV_VrimSnapLine* CDV_VrimSnapIndex::SnapToGrid(double c, int64_t tolerance, CDV_VrimSnapLine& scratch)
{
  const double spacing = s_dGridSpacing * kVrimSnapPixelsPerInch;
  // Written as a negated test so that a NaN spacing is refused along with zero and negative ones.
  if (!(spacing > 0) || !std::isfinite(c))
    return nullptr;
  // The nearest grid line on either side of the coordinate.
  const double line = std::round(c / spacing) * spacing;
  // With spacing 50 and tolerance 10, 108 snaps to 100, while 112 is 12 away and is refused.
  if (std::fabs(line - c) > static_cast<double>(tolerance))
    return nullptr;
  scratch.m_nPosition = Whole(line);
  scratch.m_bExact = true;
  scratch.m_dExact = line;
  return &scratch;
}

const CDV_VrimGuidelineSet* CDV_VrimSnapIndex::Guides() const
{
  if (m_pGuides)
    return m_pGuides;
  if (m_pPage && m_pPage->GetGuidelines())
    return &m_pPage->GetGuidelines()->GetGuidelineSet();
  return nullptr;
}

const CDV_VrimSnapLine* CDV_VrimSnapIndex::SnapToGuides(double c, bool vertical, int64_t tolerance,
                                                        CDV_VrimSnapLine& scratch)
{
  const CDV_VrimGuidelineSet* guides = Guides();
  if (!guides)
    return nullptr;
  // List order decides, not distance: with guides at 100 and 95, tolerance 10 and a coordinate of
  // 94, 100 is taken.
  for (const CDV_VrimGuideline* guide : vertical ? guides->m_vecVertical : guides->m_vecHorizontal) {
    if (!guide)
      continue;
    const double position = (vertical ? guide->m_dX : guide->m_dY) * kVrimSnapPixelsPerInch;
    if (std::fabs(position - c) <= static_cast<double>(tolerance)) {
      scratch.m_nPosition = Whole(position);
      scratch.m_bExact = true;
      scratch.m_dExact = position;
      return &scratch;
    }
  }
  return nullptr;
}

namespace {

int64_t CountSlots(const CDV_VrimSnapResult& result)
{
  int64_t n = 0;
  for (const CDV_VrimSnapLine* slot : result.m_pSlots)
    n += slot != nullptr;
  return n;
}

}  // namespace

int64_t CDV_VrimSnapIndex::SnapPoint(double x, double y, uint32_t flags, CDV_VrimSnapResult& result)
{
  // A point is a rectangle of no size. Right and bottom are masked out because they would repeat
  // left and top.
  return SnapRect(x, y, x, y, flags & (kVrimSnapLeft | kVrimSnapTop | kVrimSnapExact), result);
}

int64_t CDV_VrimSnapIndex::SnapRect(double left, double top, double right, double bottom, uint32_t flags,
                                    CDV_VrimSnapResult& result)
{
  using R = CDV_VrimSnapResult;
  result.Clear();
  const int64_t tolerance = (flags & kVrimSnapExact) ? 0 : s_nTolerance;
  // Grid first, then guides: the first of the two edges that captures on an axis.
  for (int source = 0; source < 2; ++source) {
    const bool on = source == 0 ? s_bGrid : s_bGuides;
    if (!on)
      continue;
    auto capture = [&](double c, bool vertical, CDV_VrimSnapLine& scratch) {
      return source == 0 ? SnapToGrid(c, tolerance, scratch) : SnapToGuides(c, vertical, tolerance, scratch);
    };
    if (flags & kVrimSnapLeft)
      result.m_pSlots[R::kLeft] = capture(left, true, m_ScratchX);
    // Left and right share one scratch line, so right is tried only when left found nothing;
    // otherwise it would overwrite the line the left slot points to. Top and bottom do the same.
    if (!result.m_pSlots[R::kLeft] && (flags & kVrimSnapRight))
      result.m_pSlots[R::kRight] = capture(right, true, m_ScratchX);
    if (flags & kVrimSnapTop)
      result.m_pSlots[R::kTop] = capture(top, false, m_ScratchY);
    if (!result.m_pSlots[R::kTop] && (flags & kVrimSnapBottom))
      result.m_pSlots[R::kBottom] = capture(bottom, false, m_ScratchY);
    // One capture on either axis ends the query: a grid hit on x alone leaves y unsnapped even if
    // a guide or object line is near it.
    if (const int64_t n = CountSlots(result))
      return n;
  }
  // Object lines: each edge on its own.
  if (flags & kVrimSnapLeft)
    result.m_pSlots[R::kLeft] = FindNearestLine(m_vVertical, left, tolerance);
  if (flags & kVrimSnapRight)
    result.m_pSlots[R::kRight] = FindNearestLine(m_vVertical, right, tolerance);
  if (flags & kVrimSnapTop)
    result.m_pSlots[R::kTop] = FindNearestLine(m_vHorizontal, top, tolerance);
  if (flags & kVrimSnapBottom)
    result.m_pSlots[R::kBottom] = FindNearestLine(m_vHorizontal, bottom, tolerance);
  if (s_bCentres) {
    // No flag governs the centre slots, so a point query fills them too, its centre being the
    // point itself.
    result.m_pSlots[R::kCentreX] = FindNearestLine(m_vVertical, (left + right) / 2, tolerance);
    result.m_pSlots[R::kCentreY] = FindNearestLine(m_vHorizontal, (top + bottom) / 2, tolerance);
  }
  return CountSlots(result);
}

int64_t CDV_VrimSnapIndex::DrawSnapLines(CDV_VrimSelection* selection, const CDV_VrimSnapResult& result,
                                         CDV_DrawContext& context, DV_RECT& bounds)
{
  using R = CDV_VrimSnapResult;
  bounds = DV_RECT{};
  double sl = 0, st = 0, sr = 0, sb = 0;
  // Without a selection the extents stay 0, so the lines reach to coordinate 0.
  if (selection) {
    CDV_Box2d box;
    selection->GetBoundingBox(box, 0);
    sl = box.minX * kVrimSnapPixelsPerInch, st = box.minY * kVrimSnapPixelsPerInch;
    sr = box.maxX * kVrimSnapPixelsPerInch, sb = box.maxY * kVrimSnapPixelsPerInch;
  }
  const double cx = (sl + sr) / 2, cy = (st + sb) / 2;
  int64_t count = 0;
  auto add = [&](bool verticalLine, double position, double from, double to) {
    const double x1 = verticalLine ? position : from, y1 = verticalLine ? from : position;
    const double x2 = verticalLine ? position : to, y2 = verticalLine ? to : position;
    context.MoveTo(x1, y1);
    context.LineTo(x2, y2);
    // Rounds outward so that the rectangle encloses the line; the floor matters below zero, where
    // cutting -3.2 would give -3 instead of -4.
    const DV_RECT r{Whole(std::floor(std::min(x1, x2))), Whole(std::floor(std::min(y1, y2))),
                    Whole(std::ceil(std::max(x1, x2))), Whole(std::ceil(std::max(y1, y2)))};
    // The first line replaces the zero rectangle; joining with it would stretch the bounds to the
    // origin.
    if (count == 0) {
      bounds = r;
    } else {
      bounds.left = std::min(bounds.left, r.left), bounds.top = std::min(bounds.top, r.top);
      bounds.right = std::max(bounds.right, r.right), bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    ++count;
  };
  context.Save();
  context.SetLineWidth(1.0);
  context.SetColor(0xFF0000u);  // pure blue (red in the low byte)
  for (R::Slot slot : {R::kLeft, R::kRight}) {
    // The line spans both the object and the selection: 100 to 200 joined with 150 to 300 is drawn
    // from 100 to 300.
    if (const CDV_VrimSnapLine* line = result.Get(slot))
      add(true, static_cast<double>(line->m_nPosition), std::min<double>(static_cast<double>(line->m_nFrom), st),
          std::max<double>(static_cast<double>(line->m_nTo), sb));
  }
  for (R::Slot slot : {R::kTop, R::kBottom}) {
    if (const CDV_VrimSnapLine* line = result.Get(slot))
      add(false, static_cast<double>(line->m_nPosition), std::min<double>(static_cast<double>(line->m_nFrom), sl),
          std::max<double>(static_cast<double>(line->m_nTo), sr));
  }
  if (s_bCentres) {
    // A found centre line has equal ends, so it is drawn from the object's centre to the
    // selection's; an edge line is only extended to that centre where it falls short.
    if (const CDV_VrimSnapLine* line = result.Get(R::kCentreX))
      add(true, static_cast<double>(line->m_nPosition), std::min<double>(static_cast<double>(line->m_nFrom), cy),
          std::max<double>(static_cast<double>(line->m_nTo), cy));
    if (const CDV_VrimSnapLine* line = result.Get(R::kCentreY))
      add(false, static_cast<double>(line->m_nPosition), std::min<double>(static_cast<double>(line->m_nFrom), cx),
          std::max<double>(static_cast<double>(line->m_nTo), cx));
  }
  if (count > 0)
    context.Stroke(0);
  context.Restore();
  return count;
}
