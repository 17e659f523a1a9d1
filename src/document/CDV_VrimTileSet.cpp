/*
 * Keeps a set of rectangular tiles in whole tile units. Relayout builds a grid from the column and
 * row settings, while Split, MoveSeam and RemoveTile edit tiles directly and can switch axes to
 * the custom type. The tiles are the only record of the covered area, so Relayout reads GetBounds
 * before it replaces them. The setters ask CountLayout first, then store the value and lay out
 * again. HitTestSeam builds a seam of raw tile pointers for MoveSeam, valid only while those tiles
 * live. FitToPage puts the area over a page's objects, and FitEvenTilesWithin raises even counts
 * to make tiles fit a size.
 */
#include "document/CDV_VrimTileSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"

namespace {
// Hit tolerance of seams, units.
constexpr int64_t kSeamTolerance = 4;
// A fixed-size remainder below this is spread over the columns or rows instead.
constexpr int64_t kMinExtra = 11;

// The cast truncates toward zero, so a position a fraction of a unit below zero becomes 0, not -1.
int64_t ToUnits(double inches)
{
  return static_cast<int64_t>(inches * static_cast<double>(kVrimTileUnitsPerInch));
}

// Tile sides: 1 left, 2 top, 3 right, 4 bottom.
int64_t Edge(const CDV_VrimTile* t, int side)
{
  switch (side)
  {
    case 1: return t->m_nLeft;
    case 2: return t->m_nTop;
    case 3: return t->m_nRight;
    default: return t->m_nBottom;
  }
}

// Pairs 1 with 3 and 2 with 4. Two tiles meet where one's side and the other's opposite side have
// the same coordinate.
int Opposite(int side)
{
  return side <= 2 ? side + 2 : side - 2;
}

// One direction of a layout: n cells of size w from the start, then an extra cell.
struct AxisLayout
{
  int64_t n = 0;
  int64_t w = 0;
  int64_t extra = 0;
};

// Any case without a usable size keeps n at 0, which callers read as no cells. An axis of the
// custom type comes out as one cell over the whole extent, so laying out again does not bring back
// columns or rows shaped by hand.
AxisLayout LayAxis(int32_t type, int64_t even, double fixed, int64_t extent)
{
  AxisLayout a;
  if (type == kVrimTileEven)
  {
    if (even > 0)
    {
      a.n = even;
      // Truncates: an extent of 100 in 3 cells gives 33 each, and the last cell ends at 99.
      a.w = extent / even;
    }
  }
  else if (type == kVrimTileFixed)
  {
    const int64_t f = ToUnits(fixed);
    if (f < 1)
      return a;
    if (extent < f)
    {
      a.n = 1;
      a.w = extent;
    }
    else
    {
      a.n = extent / f;
      const int64_t r = extent % f;
      // With cells of 20, an extent of 112 leaves 12, which becomes an extra cell after 5 cells of
      // 20. An extent of 105 leaves only 5, so there is no extra cell and the 5 cells grow to 21.
      // Since extent is at least f here, n is at least 1 and the division below is defined.
      a.extra = r >= kMinExtra ? r : 0;
      a.w = (extent - a.extra) / a.n;
    }
  }
  else if (type == kVrimTileCustom)
  {
    a.n = 1;
    a.w = extent;
  }
  return a;
}

int64_t CellCount(const AxisLayout& a)
{
  return a.n + (a.extra > 0 ? 1 : 0);
}

// Along a line: positions compare by left for a horizontal line, by top for a vertical one.
int64_t Near(const CDV_VrimTile* t, bool horizontal)
{
  return horizontal ? t->m_nLeft : t->m_nTop;
}
int64_t Far(const CDV_VrimTile* t, bool horizontal)
{
  return horizontal ? t->m_nRight : t->m_nBottom;
}

// Cuts a sorted list down to the run of touching tiles around [first, last].
void CutToChain(std::vector<CDV_VrimTile*>& list, size_t first, size_t last, bool horizontal)
{
  // The list must be sorted by near edge. The run grows outward from both ends while one tile's
  // far edge equals the next one's near edge, so a gap or an overlap of a single unit ends it.
  size_t begin = first;
  while (begin > 0 && Far(list[begin - 1], horizontal) == Near(list[begin], horizontal))
    --begin;
  size_t end = last;
  while (end + 1 < list.size() && Far(list[end], horizontal) == Near(list[end + 1], horizontal))
    ++end;
  list = std::vector<CDV_VrimTile*>(list.begin() + static_cast<std::ptrdiff_t>(begin),
                                    list.begin() + static_cast<std::ptrdiff_t>(end) + 1);
}
}  // namespace

// ---- Seams ----

void CDV_VrimTileSeam::Side::Add(CDV_VrimTile* tile, int which)
{
  // Null and repeated tiles are ignored, so a tile counts once in the box, the limit and later
  // moves.
  if (!tile || std::find(m_vTiles.begin(), m_vTiles.end(), tile) != m_vTiles.end())
    return;
  int64_t limit = 0;
  switch (which)
  {
    case kLeft: limit = tile->m_nLeft; break;
    case kUpper: limit = tile->m_nTop; break;
    case kRight: limit = tile->m_nRight; break;
    default: limit = tile->m_nBottom; break;
  }
  if (m_vTiles.empty())
  {
    m_rcBox[0] = tile->m_nLeft;
    m_rcBox[1] = tile->m_nTop;
    m_rcBox[2] = tile->m_nRight;
    m_rcBox[3] = tile->m_nBottom;
    m_nLimit = limit;
  }
  else
  {
    m_rcBox[0] = std::min(m_rcBox[0], tile->m_nLeft);
    m_rcBox[1] = std::min(m_rcBox[1], tile->m_nTop);
    m_rcBox[2] = std::max(m_rcBox[2], tile->m_nRight);
    m_rcBox[3] = std::max(m_rcBox[3], tile->m_nBottom);
    // The limit is the outer edge nearest to the seam, which the seam must not reach. Left tiles
    // starting at 0 and 30 give 30; right tiles ending at 90 and 120 give 90. Moving the seam
    // changes only the inner edges, so the limit stays right during a drag.
    m_nLimit = (which == kLeft || which == kUpper) ? std::max(m_nLimit, limit) : std::min(m_nLimit, limit);
  }
  m_vTiles.push_back(tile);
}

bool CDV_VrimTileSeam::IsValid() const
{
  return IsVertical() ? !m_left.Empty() && !m_right.Empty() : !m_upper.Empty() && !m_lower.Empty();
}

// Exactly the opposite of IsValid: at least one side across the seam has no tiles, as at the outer
// edge of the tile area.
bool CDV_VrimTileSeam::IsBorder() const
{
  return IsVertical() ? m_left.Empty() || m_right.Empty() : m_upper.Empty() || m_lower.Empty();
}

CDV_VrimTileSeam::Side& CDV_VrimTileSeam::SideOf(int which)
{
  switch (which)
  {
    case kLeft: return m_left;
    case kUpper: return m_upper;
    case kRight: return m_right;
    default: return m_lower;
  }
}

// ---- The set ----

CDV_VrimTileSet::CDV_VrimTileSet() = default;

CDV_VrimTileSet::~CDV_VrimTileSet()
{
  ClearTiles();
}

void CDV_VrimTileSet::Init()
{
  ClearTiles();
  InitDefaults();
}

// Leaves the set without tiles, so there is no area either; GetBounds answers zeros until a tile
// is added.
void CDV_VrimTileSet::InitDefaults()
{
  m_pSelectedTile = nullptr;
  ClearDragSeam();
  m_dMargin = 0.1;
  m_nColType = kVrimTileEven;
  m_nRowType = kVrimTileEven;
  m_nColEven = 1;
  m_nRowEven = 1;
  m_dColFixed = 1.0;
  m_dRowFixed = 1.0;
  m_dColOverlapInch = 0.0;
  m_dRowOverlapInch = 0.0;
  m_bColOverlap = 0;
  m_bRowOverlap = 0;
  ClearTiles();
}

void CDV_VrimTileSet::CopyFrom(const CDV_VrimTileSet& source)
{
  // Without this test, ClearTiles would delete the very tiles about to be copied.
  if (&source == this)
    return;
  ClearTiles();
  m_dMargin = source.m_dMargin;
  m_nColType = source.m_nColType;
  m_nRowType = source.m_nRowType;
  m_nColEven = source.m_nColEven;
  m_nRowEven = source.m_nRowEven;
  m_dColFixed = source.m_dColFixed;
  m_dRowFixed = source.m_dRowFixed;
  m_bColOverlap = source.m_bColOverlap;
  m_bRowOverlap = source.m_bRowOverlap;
  m_dColOverlapInch = source.m_dColOverlapInch;
  m_dRowOverlapInch = source.m_dRowOverlapInch;
  // New tiles are made, owned by this set and all active, whatever their flag in the source. The
  // selection and the drag seam are not carried over.
  for (const CDV_VrimTile* t : source.m_vTiles)
    AppendTile(t->m_nLeft, t->m_nTop, t->m_nRight, t->m_nBottom, true);
}

void CDV_VrimTileSet::ClearTiles()
{
  // The selection and the drag seam point into the tiles, so both are dropped before the tiles are
  // deleted.
  m_pSelectedTile = nullptr;
  ClearDragSeam();
  for (CDV_VrimTile* t : m_vTiles)
    delete t;
  m_vTiles.clear();
}

// Refuses a tile when the set is full or a coordinate lies outside the limit in either direction;
// the limits themselves are accepted. The order of left and right or top and bottom is the
// caller's to keep.
bool CDV_VrimTileSet::AppendTile(int64_t left, int64_t top, int64_t right, int64_t bottom, bool active)
{
  if (GetCount() >= kVrimMaxTiles)
    return false;
  for (int64_t v : {left, top, right, bottom})
  {
    if (v < -kVrimMaxTileCoordinate || v > kVrimMaxTileCoordinate)
      return false;
  }
  auto* t = new CDV_VrimTile;
  t->m_nLeft = left;
  t->m_nTop = top;
  t->m_nRight = right;
  t->m_nBottom = bottom;
  t->m_bActive = active ? 1 : 0;
  t->m_pOwner = this;
  m_vTiles.push_back(t);
  return true;
}

CDV_VrimTile* CDV_VrimTileSet::GetTile(int64_t index) const
{
  if (index < 0 || index >= GetCount())
    return nullptr;
  return m_vTiles[static_cast<size_t>(index)];
}

// Compares addresses only and never reads through the argument, so a pointer to a tile no longer
// in the set just gives -1.
int64_t CDV_VrimTileSet::IndexOf(const CDV_VrimTile* tile) const
{
  for (size_t i = 0; i < m_vTiles.size(); ++i)
  {
    if (m_vTiles[i] == tile)
      return static_cast<int64_t>(i);
  }
  return -1;
}

// Does not touch m_vTiles: the caller must have taken the tile out of the list first, as Split and
// RemoveTile do, or the list would keep a dead pointer. The drag seam goes too, since it may hold
// this tile.
void CDV_VrimTileSet::DeleteTile(CDV_VrimTile* tile)
{
  if (m_pSelectedTile == tile)
    m_pSelectedTile = nullptr;
  ClearDragSeam();
  delete tile;
}

void CDV_VrimTileSet::ClearDragSeam()
{
  delete m_pDragSeam;
  m_pDragSeam = nullptr;
}

// ---- Settings ----

bool CDV_VrimTileSet::IsUsableFixedSize(double inches)
{
  // The finite test comes first because casting an infinity or a NaN to an integer is undefined. A
  // size must come to at least one whole unit, as LayAxis divides by it.
  return std::isfinite(inches) && ToUnits(inches) >= 1 && ToUnits(inches) <= INT64_MAX / 4;
}

// Predicts how many tiles Relayout would make with these settings over the present bounds, without
// changing anything. That lets a setter refuse a value while the settings and tiles are still as
// they were.
int64_t CDV_VrimTileSet::CountLayout(int32_t colType, int64_t colEven, double colFixed, int32_t rowType,
                                     int64_t rowEven, double rowFixed) const
{
  int64_t b[4];
  GetBounds(b);
  const AxisLayout cols = LayAxis(colType, colEven, colFixed, b[2] - b[0]);
  const AxisLayout rows = LayAxis(rowType, rowEven, rowFixed, b[3] - b[1]);
  const int64_t nc = CellCount(cols), nr = CellCount(rows);
  if (rows.n <= 0 || nc <= 0)
    return 0;
  // Answers before multiplying, so that two huge counts cannot overflow the product; any value
  // above the limit means refusal to the callers.
  if (nc > kVrimMaxTiles || nr > kVrimMaxTiles)
    return kVrimMaxTiles + 1;
  return nc * nr;
}

// The same type again is a success without a new layout. After a manual edit has made the type
// custom, choosing even or fixed differs from it and so builds the grid anew. The value is stored
// before Relayout because that reads the members.
bool CDV_VrimTileSet::SetColType(int32_t type)
{
  if (type == m_nColType)
    return true;
  if (CountLayout(type, m_nColEven, m_dColFixed, m_nRowType, m_nRowEven, m_dRowFixed) > kVrimMaxTiles)
    return false;
  m_nColType = type;
  return Relayout();
}

bool CDV_VrimTileSet::SetRowType(int32_t type)
{
  if (type == m_nRowType)
    return true;
  if (CountLayout(m_nColType, m_nColEven, m_dColFixed, type, m_nRowEven, m_dRowFixed) > kVrimMaxTiles)
    return false;
  m_nRowType = type;
  return Relayout();
}

bool CDV_VrimTileSet::SetColEven(int64_t count)
{
  if (count == m_nColEven)
    return true;
  // The count is checked on its own as well, because CountLayout ignores it while the column type
  // is not even, and it would otherwise be stored unchecked for a later switch of type.
  if (count > kVrimMaxTiles ||
      CountLayout(m_nColType, count, m_dColFixed, m_nRowType, m_nRowEven, m_dRowFixed) > kVrimMaxTiles)
    return false;
  m_nColEven = count;
  return Relayout();
}

bool CDV_VrimTileSet::SetRowEven(int64_t count)
{
  if (count == m_nRowEven)
    return true;
  if (count > kVrimMaxTiles ||
      CountLayout(m_nColType, m_nColEven, m_dColFixed, m_nRowType, count, m_dRowFixed) > kVrimMaxTiles)
    return false;
  m_nRowEven = count;
  return Relayout();
}

// A usable size is stored even when the column type is not fixed; LayAxis then ignores it until
// the type changes.
bool CDV_VrimTileSet::SetColFixed(double inches)
{
  if (!IsUsableFixedSize(inches))
    return false;
  if (inches == m_dColFixed)
    return true;
  if (CountLayout(m_nColType, m_nColEven, inches, m_nRowType, m_nRowEven, m_dRowFixed) > kVrimMaxTiles)
    return false;
  m_dColFixed = inches;
  return Relayout();
}

bool CDV_VrimTileSet::SetRowFixed(double inches)
{
  if (!IsUsableFixedSize(inches))
    return false;
  if (inches == m_dRowFixed)
    return true;
  if (CountLayout(m_nColType, m_nColEven, m_dColFixed, m_nRowType, m_nRowEven, inches) > kVrimMaxTiles)
    return false;
  m_dRowFixed = inches;
  return Relayout();
}

// ---- Geometry ----

void CDV_VrimTileSet::GetBounds(int64_t out[4]) const
{
  out[0] = out[1] = out[2] = out[3] = 0;
  bool first = true;
  for (const CDV_VrimTile* t : m_vTiles)
  {
    // The first tile seeds the box. Starting from zeros would stretch the bounds of tiles that lie
    // away from the origin back to 0.
    if (first)
    {
      out[0] = t->m_nLeft;
      out[1] = t->m_nTop;
      out[2] = t->m_nRight;
      out[3] = t->m_nBottom;
      first = false;
      continue;
    }
    out[0] = std::min(out[0], t->m_nLeft);
    out[1] = std::min(out[1], t->m_nTop);
    out[2] = std::max(out[2], t->m_nRight);
    out[3] = std::max(out[3], t->m_nBottom);
  }
}

// Grows a copy of the rectangle; the tile itself is unchanged. An overlap of 5 units turns 100 to
// 200 into 95 to 205, so the width grows by twice the overlap, also past the tile area's outer
// edge.
void CDV_VrimTileSet::GetTileRectWithOverlap(const CDV_VrimTile* tile, int64_t out[4]) const
{
  out[0] = tile->m_nLeft;
  out[1] = tile->m_nTop;
  out[2] = tile->m_nRight;
  out[3] = tile->m_nBottom;
  if (m_bColOverlap)
  {
    const int64_t d = ToUnits(m_dColOverlapInch);
    out[0] -= d;
    out[2] += d;
  }
  if (m_bRowOverlap)
  {
    const int64_t d = ToUnits(m_dRowOverlapInch);
    out[1] -= d;
    out[3] += d;
  }
}

CDV_VrimTile* CDV_VrimTileSet::TileAt(double x, double y) const
{
  const int64_t X = ToUnits(x), Y = ToUnits(y);
  for (CDV_VrimTile* t : m_vTiles)
  {
    // Edges are inclusive on both sides, so a point on a shared edge belongs to whichever tile
    // comes first in the list.
    if (t->m_nLeft <= X && X <= t->m_nRight && t->m_nTop <= Y && Y <= t->m_nBottom)
      return t;
  }
  return nullptr;
}

// ---- Seams ----

CDV_VrimTileSeam* CDV_VrimTileSet::HitTestSeam(int mask, double x, double y) const
{
  const int64_t X = ToUnits(x), Y = ToUnits(y);
  for (CDV_VrimTile* t : m_vTiles)
  {
    int side = 0;
    const bool inX = t->m_nLeft <= X && X <= t->m_nRight;
    const bool inY = t->m_nTop <= Y && Y <= t->m_nBottom;
    // Top and bottom are tried before left and right, so near a corner the horizontal seam wins. A
    // distance of exactly 4 units still hits.
    if (std::llabs(t->m_nTop - Y) <= kSeamTolerance && inX)
      side = 2;
    else if (std::llabs(t->m_nBottom - Y) <= kSeamTolerance && inX)
      side = 4;
    else if (std::llabs(t->m_nLeft - X) <= kSeamTolerance && inY)
      side = 1;
    else if (std::llabs(t->m_nRight - X) <= kSeamTolerance && inY)
      side = 3;
    if (!side)
      continue;
    // The side that was hit decides the direction; the mask then only chooses between long and
    // short. Over a vertical edge, a request for a long horizontal seam becomes one for a long
    // vertical seam, and the same goes for short ones.
    int m = mask;
    if (side == 1 || side == 3)
    {
      if (m & kVrimSeamLongH)
        m = (m & ~(kVrimSeamLongH | kVrimSeamLongV)) | kVrimSeamLongV;
      if (m & kVrimSeamShortH)
        m = (m & ~(kVrimSeamLongH | kVrimSeamShortH | kVrimSeamShortV)) | kVrimSeamShortV;
    }
    else
    {
      if (m & kVrimSeamLongV)
        m = (m & ~(kVrimSeamLongH | kVrimSeamLongV)) | kVrimSeamLongH;
      if (m & kVrimSeamShortV)
        m = (m & ~(kVrimSeamShortH | kVrimSeamLongV | kVrimSeamShortV)) | kVrimSeamShortH;
    }
    // The first tile hit ends the search, even if BuildSeam answers null. The set does not keep
    // the new seam, so the caller takes it over.
    return BuildSeam(t, side, m);
  }
  return nullptr;
}

// Gathers the tiles on both sides of the line through one side of T. Tiles with the same side on
// the line lie on T's side of it; tiles with the opposite side on it lie across. The two groups
// are then cut to stretches that begin and end together, so that moving the shared line opens no
// gap at either end.
CDV_VrimTileSeam* CDV_VrimTileSet::BuildSeam(CDV_VrimTile* T, int side, int mask) const
{
  const bool horizontal = side == 2 || side == 4;
  const int opposite = Opposite(side);
  const int64_t line = Edge(T, side);
  // The seam side on which the same-side tiles and the opposite tiles go.
  int sameSide = 0, oppSide = 0;
  switch (side)
  {
    case 2:
      sameSide = CDV_VrimTileSeam::kLower;
      oppSide = CDV_VrimTileSeam::kUpper;
      break;
    case 4:
      sameSide = CDV_VrimTileSeam::kUpper;
      oppSide = CDV_VrimTileSeam::kLower;
      break;
    case 1:
      sameSide = CDV_VrimTileSeam::kRight;
      oppSide = CDV_VrimTileSeam::kLeft;
      break;
    default:
      sameSide = CDV_VrimTileSeam::kLeft;
      oppSide = CDV_VrimTileSeam::kRight;
      break;
  }
  const int longKind = horizontal ? kVrimSeamLongH : kVrimSeamLongV;
  const int shortKind = horizontal ? kVrimSeamShortH : kVrimSeamShortV;

  std::vector<CDV_VrimTile*> same, opp, facing;
  for (CDV_VrimTile* t : m_vTiles)
  {
    if (Edge(t, side) == line)
      same.push_back(t);
    if (Edge(t, opposite) == line)
    {
      opp.push_back(t);
      // The comparisons are strict, so a tile that meets T only at a corner does not face it.
      if (Near(t, horizontal) < Far(T, horizontal) && Near(T, horizontal) < Far(t, horizontal))
        facing.push_back(t);
    }
  }
  auto* seam = new CDV_VrimTileSeam;
  // Nothing lies across from T, so this is a border. It takes all tiles with that side on the
  // line, touching or not, and is long whatever the mask asks for.
  if (facing.empty())
  {
    seam->m_nKind = longKind;
    for (CDV_VrimTile* t : same)
      seam->SideOf(sameSide).Add(t, sameSide);
    return seam;
  }
  auto byNear = [horizontal](const CDV_VrimTile* a, const CDV_VrimTile* b) {
    return Near(a, horizontal) < Near(b, horizontal);
  };
  std::sort(opp.begin(), opp.end(), byNear);
  std::sort(same.begin(), same.end(), byNear);
  {
    // T faces at least one tile here, so first and last are both set by the loop. Each chain then
    // keeps only the tiles joined without a gap to those around T.
    size_t first = opp.size(), last = 0;
    for (size_t i = 0; i < opp.size(); ++i)
    {
      if (std::find(facing.begin(), facing.end(), opp[i]) != facing.end())
      {
        first = std::min(first, i);
        last = i;
      }
    }
    CutToChain(opp, first, last, horizontal);
    const size_t at = static_cast<size_t>(std::find(same.begin(), same.end(), T) - same.begin());
    CutToChain(same, at, at, horizontal);
  }

  if (mask & longKind)
  {
    int64_t b[4];
    GetBounds(b);
    const int64_t extent = horizontal ? b[2] - b[0] : b[3] - b[1];
    // The chain across spans the whole tile area, so both chains are taken complete.
    if (Far(opp.back(), horizontal) - Near(opp.front(), horizontal) == extent)
    {
      seam->m_nKind = longKind;
      for (CDV_VrimTile* t : opp)
        seam->SideOf(oppSide).Add(t, oppSide);
      for (CDV_VrimTile* t : same)
        seam->SideOf(sameSide).Add(t, sameSide);
      return seam;
    }
    // The longest stretch at which both chains begin and end together.
    size_t i = 0, j = 0;
    bool ok = true;
    // Drops leading tiles from whichever chain starts earlier, then trailing tiles from whichever
    // ends later. In an area 160 wide, chains of 0-40, 40-100 and of 40-70, 70-100 lose the tile
    // 0-40 and meet over 40 to 100.
    while (ok && Near(opp[i], horizontal) != Near(same[j], horizontal))
    {
      if (Near(opp[i], horizontal) < Near(same[j], horizontal))
        ok = ++i < opp.size();
      else
        ok = ++j < same.size();
    }
    std::ptrdiff_t a = static_cast<std::ptrdiff_t>(opp.size()) - 1;
    std::ptrdiff_t c = static_cast<std::ptrdiff_t>(same.size()) - 1;
    while (ok && Far(opp[static_cast<size_t>(a)], horizontal) != Far(same[static_cast<size_t>(c)], horizontal))
    {
      if (Far(opp[static_cast<size_t>(a)], horizontal) > Far(same[static_cast<size_t>(c)], horizontal))
        ok = --a >= static_cast<std::ptrdiff_t>(i);
      else
        ok = --c >= static_cast<std::ptrdiff_t>(j);
    }
    if (ok && a >= static_cast<std::ptrdiff_t>(i) && c >= static_cast<std::ptrdiff_t>(j))
    {
      for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(i); k <= a; ++k)
        seam->SideOf(oppSide).Add(opp[static_cast<size_t>(k)], oppSide);
      for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(j); k <= c; ++k)
        seam->SideOf(sameSide).Add(same[static_cast<size_t>(k)], sameSide);
      if (!seam->SideOf(oppSide).Empty() && !seam->SideOf(sameSide).Empty())
      {
        seam->m_nKind = longKind;
        return seam;
      }
    }
    // The chains have no common stretch, so a fresh seam is started and the short form is tried
    // instead.
    delete seam;
    seam = new CDV_VrimTileSeam;
  }

  // Short seam: the smallest stretch around T at which both sides begin and end together.
  std::ptrdiff_t tFirst = std::find(same.begin(), same.end(), T) - same.begin(), tLast = tFirst;
  std::ptrdiff_t oFirst = std::find(opp.begin(), opp.end(), facing.front()) - opp.begin();
  std::ptrdiff_t oLast = oFirst;
  for (CDV_VrimTile* f : facing)
  {
    const std::ptrdiff_t k = std::find(opp.begin(), opp.end(), f) - opp.begin();
    if (k < static_cast<std::ptrdiff_t>(opp.size()))
    {
      oFirst = std::min(oFirst, k);
      oLast = std::max(oLast, k);
    }
  }
  const std::ptrdiff_t nSame = static_cast<std::ptrdiff_t>(same.size());
  const std::ptrdiff_t nOpp = static_cast<std::ptrdiff_t>(opp.size());
  if (tFirst >= nSame || oFirst >= nOpp)
  {
    delete seam;
    return nullptr;
  }
  auto at = [](const std::vector<CDV_VrimTile*>& v, std::ptrdiff_t k) { return v[static_cast<size_t>(k)]; };
  // The side that starts later steps back by one tile until both starts agree; the loop below
  // widens the ends likewise. If T is 40-70, its neighbour 70-100 and the facing tile 40-100, the
  // starts agree and the neighbour is added to reach 100. When a chain runs out first, no short
  // seam exists and the result is null.
  while (Near(at(same, tFirst), horizontal) != Near(at(opp, oFirst), horizontal))
  {
    if (Near(at(same, tFirst), horizontal) > Near(at(opp, oFirst), horizontal))
    {
      if (--tFirst < 0)
      {
        delete seam;
        return nullptr;
      }
    }
    else if (--oFirst < 0)
    {
      delete seam;
      return nullptr;
    }
  }
  while (Far(at(same, tLast), horizontal) != Far(at(opp, oLast), horizontal))
  {
    if (Far(at(same, tLast), horizontal) < Far(at(opp, oLast), horizontal))
    {
      if (++tLast >= nSame)
      {
        delete seam;
        return nullptr;
      }
    }
    else if (++oLast >= nOpp)
    {
      delete seam;
      return nullptr;
    }
  }
  seam->m_nKind = shortKind;
  for (std::ptrdiff_t k = tFirst; k <= tLast; ++k)
    seam->SideOf(sameSide).Add(at(same, k), sameSide);
  for (std::ptrdiff_t k = oFirst; k <= oLast; ++k)
    seam->SideOf(oppSide).Add(at(opp, k), oppSide);
  return seam;
}

// Moving an outer border resizes the area and lays the grid out again, unless both axes are
// custom. Other moves shift the shared edge of the seam's own tiles and fail, with nothing
// changed, if the seam would reach a limit.
bool CDV_VrimTileSet::MoveSeam(CDV_VrimTileSeam* seam, double x, double y)
{
  if (!seam)
    return false;
  const bool vertical = seam->IsVertical();
  const int64_t V = vertical ? ToUnits(x) : ToUnits(y);
  const bool fullyCustom = m_nColType == kVrimTileCustom && m_nRowType == kVrimTileCustom;
  if (seam->IsBorder() && !fullyCustom)
  {
    int64_t area[4];
    GetBounds(area);
    if (vertical)
    {
      // The side without tiles tells which border is dragged. Dragging it past the opposite border
      // turns the area over, and the swap puts its edges back in order.
      if (seam->m_left.Empty())
        area[0] = V;
      else
        area[2] = V;
      if (area[0] > area[2])
        std::swap(area[0], area[2]);
    }
    else
    {
      if (seam->m_upper.Empty())
        area[1] = V;
      else
        area[3] = V;
      if (area[1] > area[3])
        std::swap(area[1], area[3]);
    }
    // This deletes all tiles and the set's drag seam, which may be the seam passed in, so nothing
    // may be read from seam after this point. Relayout then divides the single new tile by the
    // current settings.
    ResetToArea(area);
    Relayout();
    return true;
  }
  CDV_VrimTileSeam::Side& before = vertical ? seam->m_left : seam->m_upper;
  CDV_VrimTileSeam::Side& after = vertical ? seam->m_right : seam->m_lower;
  if (!before.Empty() && !(before.m_nLimit < V))
    return false;
  if (!after.Empty() && !(V < after.m_nLimit))
    return false;
  for (CDV_VrimTile* t : before.m_vTiles)
    (vertical ? t->m_nRight : t->m_nBottom) = V;
  for (CDV_VrimTile* t : after.m_vTiles)
    (vertical ? t->m_nLeft : t->m_nTop) = V;
  // Both axes become custom, even though only one coordinate moved, because the tiles no longer
  // follow either setting.
  m_nColType = kVrimTileCustom;
  m_nRowType = kVrimTileCustom;
  return true;
}

// ---- Editing ----

bool CDV_VrimTileSet::Split(int kind, double x, double y)
{
  const int64_t X = ToUnits(x), Y = ToUnits(y);
  const bool horizontal = kind == kVrimSeamLongH || kind == kVrimSeamShortH;
  if (kind != kVrimSeamLongH && kind != kVrimSeamShortH && kind != kVrimSeamLongV && kind != kVrimSeamShortV)
    return false;
  std::vector<CDV_VrimTile*> split;
  if (kind == kVrimSeamShortH || kind == kVrimSeamShortV)
  {
    if (CDV_VrimTile* t = TileAt(x, y))
      split.push_back(t);
  }
  else
  {
    for (CDV_VrimTile* t : m_vTiles)
    {
      if (horizontal ? (t->m_nTop <= Y && Y <= t->m_nBottom) : (t->m_nLeft <= X && X <= t->m_nRight))
        split.push_back(t);
    }
  }
  // Each split tile is replaced by two, so the set grows by the number of tiles split. The limit
  // is checked before anything is built.
  if (split.empty() || GetCount() + static_cast<int64_t>(split.size()) > kVrimMaxTiles)
    return false;
  std::vector<CDV_VrimTile*> rebuilt;
  rebuilt.reserve(m_vTiles.size() + split.size());
  std::vector<CDV_VrimTile*> gone;
  for (CDV_VrimTile* t : m_vTiles)
  {
    if (std::find(split.begin(), split.end(), t) == split.end())
    {
      rebuilt.push_back(t);
      continue;
    }
    // Copying the tile keeps its owner and its other two edges; both halves become active. They
    // take the old tile's place in the list, upper or left half first, so the order of the other
    // tiles is kept. Splitting 0-100 at 40 gives 0-40 and 40-100.
    auto* a = new CDV_VrimTile(*t);
    auto* b = new CDV_VrimTile(*t);
    a->m_bActive = b->m_bActive = 1;
    if (horizontal)
    {
      a->m_nBottom = Y;
      b->m_nTop = Y;
    }
    else
    {
      a->m_nRight = X;
      b->m_nLeft = X;
    }
    rebuilt.push_back(a);
    rebuilt.push_back(b);
    gone.push_back(t);
  }
  // The new list goes in before the old tiles are deleted, so the set never lists a deleted tile.
  // DeleteTile also clears the selection if a split tile was selected.
  m_vTiles.swap(rebuilt);
  for (CDV_VrimTile* t : gone)
    DeleteTile(t);
  if (horizontal)
    m_nRowType = kVrimTileCustom;
  else
    m_nColType = kVrimTileCustom;
  return true;
}

// Removes a tile by stretching the neighbours on one side over its room. The first side that fits
// wins, and with none the tile stays; so the last tile of a set cannot be removed here.
bool CDV_VrimTileSet::RemoveTile(CDV_VrimTile* H)
{
  if (!H || IndexOf(H) < 0)
    return false;
  // Sides: above, below, left, right; the neighbours must cover H's side exactly.
  for (int attempt = 0; attempt < 4; ++attempt)
  {
    const bool horizontal = attempt < 2;  // neighbours above or below meet along a horizontal line
    std::vector<CDV_VrimTile*> n;
    for (CDV_VrimTile* t : m_vTiles)
    {
      if (t == H)
        continue;
      bool touches = false;
      switch (attempt)
      {
        case 0: touches = t->m_nBottom == H->m_nTop; break;
        case 1: touches = t->m_nTop == H->m_nBottom; break;
        case 2: touches = t->m_nRight == H->m_nLeft; break;
        default: touches = t->m_nLeft == H->m_nRight; break;
      }
      if (touches && Near(t, horizontal) < Far(H, horizontal) && Near(H, horizontal) < Far(t, horizontal))
        n.push_back(t);
    }
    if (n.empty())
      continue;
    std::sort(n.begin(), n.end(), [horizontal](const CDV_VrimTile* a, const CDV_VrimTile* b) {
      return Near(a, horizontal) < Near(b, horizontal);
    });
    // For a tile spanning 0 to 100, neighbours 0-60 and 60-100 fit. Neighbours 0-60 and 60-130 do
    // not, because stretching the second would cover ground beyond the removed tile, so the next
    // side is tried.
    if (Near(n.front(), horizontal) != Near(H, horizontal) || Far(n.back(), horizontal) != Far(H, horizontal))
      continue;
    for (CDV_VrimTile* t : n)
    {
      switch (attempt)
      {
        case 0: t->m_nBottom = H->m_nBottom; break;
        case 1: t->m_nTop = H->m_nTop; break;
        case 2: t->m_nRight = H->m_nRight; break;
        default: t->m_nLeft = H->m_nLeft; break;
      }
    }
    // Only now, since the neighbours above took their new edges from H. It leaves the list first
    // because DeleteTile does not remove it.
    m_vTiles.erase(std::find(m_vTiles.begin(), m_vTiles.end(), H));
    DeleteTile(H);
    m_nColType = kVrimTileCustom;
    m_nRowType = kVrimTileCustom;
    return true;
  }
  return false;
}

bool CDV_VrimTileSet::MoveTile(int64_t from, int64_t to)
{
  if (from < 0 || from >= GetCount() || !m_vTiles[static_cast<size_t>(from)])
    return false;
  to = std::clamp<int64_t>(to, 0, GetCount());
  if (to == from)
    return true;
  CDV_VrimTile* t = m_vTiles[static_cast<size_t>(from)];
  m_vTiles.erase(m_vTiles.begin() + from);
  // The target counts positions before the removal, so taking out an earlier tile shifts it down
  // by one. In A B C D, moving 1 to 3 puts B in front of D: A C B D. A target equal to the count
  // moves the tile to the end.
  const int64_t at = from < to ? to - 1 : to;
  m_vTiles.insert(m_vTiles.begin() + at, t);
  return true;
}

void CDV_VrimTileSet::SetAllActive(bool active)
{
  for (CDV_VrimTile* t : m_vTiles)
    t->m_bActive = active ? 1 : 0;
}

// ---- Layout ----

bool CDV_VrimTileSet::Relayout()
{
  int64_t b[4];
  GetBounds(b);
  const int64_t L = b[0], T = b[1];
  const AxisLayout cols = LayAxis(m_nColType, m_nColEven, m_dColFixed, b[2] - b[0]);
  const AxisLayout rows = LayAxis(m_nRowType, m_nRowEven, m_dRowFixed, b[3] - b[1]);
  // Checked before ClearTiles, so a layout that is too large leaves the present tiles alone.
  if (CountLayout(m_nColType, m_nColEven, m_dColFixed, m_nRowType, m_nRowEven, m_dRowFixed) > kVrimMaxTiles)
    return false;
  // The bounds were read above because they come from these tiles and are lost with them. The new
  // tiles are all active, so earlier inactive marks do not survive a layout.
  ClearTiles();
  if (rows.n <= 0)
    return true;
  // Fills one row from left to right, with the extra column last. With fixed cells of 100 over 250
  // the tiles are 0-100, 100-200 and 200-250.
  auto addRow = [&](int64_t top, int64_t bottom) {
    for (int64_t j = 0; j < cols.n; ++j)
      AppendTile(L + j * cols.w, top, L + (j + 1) * cols.w, bottom, true);
    if (cols.extra > 0)
      AppendTile(L + cols.n * cols.w, top, L + cols.n * cols.w + cols.extra, bottom, true);
  };
  for (int64_t i = 0; i < rows.n; ++i)
    addRow(T + i * rows.w, T + (i + 1) * rows.w);
  if (rows.extra > 0)
    addRow(T + rows.n * rows.w, T + rows.n * rows.w + rows.extra);
  return true;
}

// Leaves the column and row settings alone, so the single tile is divided by them at the next
// Relayout.
void CDV_VrimTileSet::ResetToArea(const int64_t rect[4])
{
  ClearTiles();
  AppendTile(rect[0], rect[1], rect[2], rect[3], true);
}

// Measures tiles with their overlap, as that is the size needed for each. A set without tiles fits
// any size.
bool CDV_VrimTileSet::TilesFitWithin(int64_t width, int64_t height) const
{
  for (const CDV_VrimTile* t : m_vTiles)
  {
    int64_t r[4];
    GetTileRectWithOverlap(t, r);
    if (r[2] - r[0] > width || r[3] - r[1] > height)
      return false;
  }
  return true;
}

namespace {
// The fewest even cells over the extent whose size (extent / n, truncated) grown by the overlap
// on both sides is at most `room`; 0 when none is.
int64_t EvenCellsNeeded(int64_t extent, int64_t overlap, int64_t room)
{
  const int64_t cell = room - 2 * overlap;
  if (cell <= 0)
    return 0;
  if (extent <= cell)
    return 1;
  // extent / n <= cell exactly when n > extent / (cell + 1).
  return extent / (cell + 1) + 1;
}
}  // namespace

// Assumes even cells on both axes whatever their types. An overlap counts only while its switch is
// on, and a count of 0 means that the overlaps alone use up the given size.
void CDV_VrimTileSet::CountTilesNeeded(int64_t width, int64_t height, int64_t& columns, int64_t& rows) const
{
  int64_t b[4];
  GetBounds(b);
  columns = EvenCellsNeeded(b[2] - b[0], m_bColOverlap ? ToUnits(m_dColOverlapInch) : 0, width);
  rows = EvenCellsNeeded(b[3] - b[1], m_bRowOverlap ? ToUnits(m_dRowOverlapInch) : 0, height);
}

// Raises the counts of even axes until the tiles fit, and answers whether they do.
bool CDV_VrimTileSet::FitEvenTilesWithin(int64_t width, int64_t height)
{
  if (m_vTiles.empty() || TilesFitWithin(width, height))
    return true;
  int64_t columns = 0, rows = 0;
  CountTilesNeeded(width, height, columns, rows);
  const bool evenColumns = m_nColType == kVrimTileEven && columns > 0;
  const bool evenRows = m_nRowType == kVrimTileEven && rows > 0;
  // A layout again would fold tiles edited by hand into one column or row.
  if ((!evenColumns && !evenRows) || m_nColType == kVrimTileCustom || m_nRowType == kVrimTileCustom)
    return false;
  // Counts are only raised: with 3 columns set and 2 needed, 3 stay, and just the axis that is too
  // large is divided further.
  const int64_t newColumns = evenColumns ? std::max(m_nColEven, columns) : m_nColEven;
  const int64_t newRows = evenRows ? std::max(m_nRowEven, rows) : m_nRowEven;
  if (CountLayout(m_nColType, newColumns, m_dColFixed, m_nRowType, newRows, m_dRowFixed) > kVrimMaxTiles)
    return false;
  // The counts, then one layout over the tile area (a fit to the design may have left one tile
  // over it, the counts not yet applied).
  m_nColEven = newColumns;
  m_nRowEven = newRows;
  Relayout();
  // Measured again because a fixed axis may still be too large: even rows can be raised while
  // fixed columns stay too wide. The answer is then false, yet the raised counts and the new tiles
  // remain.
  return TilesFitWithin(width, height);
}

// Decides how the tile area relates to the page without changing the set, so FitToPage can act on
// it and FittedShift can merely ask. The page must not be null.
CDV_VrimTileSet::FitPlacement CDV_VrimTileSet::PlaceOnPage(CDV_VrimPage* page, int64_t target[4], int64_t& dx,
                                                           int64_t& dy, bool& emptyPage) const
{
  dx = dy = 0;
  const int64_t M = ToUnits(m_dMargin);
  double r[4] = {0.0, 0.0, 0.0, 0.0};
  if (CDV_VrimObjectRoot* root = page->GetRoot())
  {
    const CDV_Box2d& box = root->GetBounds();
    // Converts document units to tile units by way of inches; the check for a positive value
    // avoids a division by zero.
    const double k = g_dUnitsPerInch > 0.0 ? static_cast<double>(kVrimTileUnitsPerInch) / g_dUnitsPerInch : 1.0;
    r[0] = box.minX * k;
    r[1] = box.minY * k;
    r[2] = box.maxX * k;
    r[3] = box.maxY * k;
  }
  // Only a box without width and height counts as empty; a single straight line still has one of
  // them. For an empty page the document's mat size in inches stands in.
  emptyPage = r[2] - r[0] == 0.0 && r[3] - r[1] == 0.0;
  if (emptyPage)
  {
    double w = 0.0, h = 0.0;
    if (CDV_VrimDocument* doc = page->GetDocument())
      doc->GetOrientedMatSize(&w, &h);
    r[0] = r[1] = 0.0;
    r[2] = w * static_cast<double>(kVrimTileUnitsPerInch);
    r[3] = h * static_cast<double>(kVrimTileUnitsPerInch);
  }
  for (int i = 0; i < 4; ++i)
    target[i] = static_cast<int64_t>(std::round(r[i]));
  target[0] -= M;
  target[1] -= M;
  target[2] += M;
  target[3] += M;
  int64_t c[4];
  GetBounds(c);
  // Needs an area with some extent, so a set without tiles is never kept as it is. All four edges
  // must then lie within 5 units of the target.
  bool near = c[2] - c[0] != 0 || c[3] - c[1] != 0;
  for (int i = 0; i < 4 && near; ++i)
    near = std::llabs(target[i] - c[i]) <= 5;
  if (near)
    return FitPlacement::Keep;
  // Nearly the same size at another place: the tiles can be shifted and keep their division. With
  // bounds 0, 0, 100, 100 and target 30, 10, 132, 110, the widths differ by 2, so the shift is 30
  // and 10 and the width stays 100.
  if (!m_vTiles.empty() && std::llabs((target[2] - target[0]) - (c[2] - c[0])) <= 4 &&
      std::llabs((target[3] - target[1]) - (c[3] - c[1])) <= 4)
  {
    dx = target[0] - c[0];
    dy = target[1] - c[1];
    return FitPlacement::Move;
  }
  return FitPlacement::Reset;
}

bool CDV_VrimTileSet::FitToPage(CDV_VrimPage* page)
{
  if (!page)
    return false;
  int64_t target[4], dx = 0, dy = 0;
  bool emptyPage = false;
  const FitPlacement placement = PlaceOnPage(page, target, dx, dy, emptyPage);
  // An empty page's fit uses the margin once; later fits use none.
  if (emptyPage)
    m_dMargin = 0.0;
  if (placement == FitPlacement::Keep)
    return true;
  if (placement == FitPlacement::Move)
  {
    // All edges shift by the same amount, so shared edges still match and hand-made tiles survive,
    // unlike with the reset below.
    for (CDV_VrimTile* t : m_vTiles)
    {
      t->m_nLeft += dx;
      t->m_nRight += dx;
      t->m_nTop += dy;
      t->m_nBottom += dy;
    }
    return true;
  }
  ResetToArea(target);
  return true;
}

// Answers the shift that FitToPage would apply: 0 and 0 when the tiles would stay, or the move.
// False means that the page is null or that FitToPage would replace the tiles, and the shift is
// then 0.
bool CDV_VrimTileSet::FittedShift(CDV_VrimPage* page, int64_t& dx, int64_t& dy) const
{
  dx = dy = 0;
  if (!page)
    return false;
  int64_t target[4];
  bool emptyPage = false;
  return PlaceOnPage(page, target, dx, dy, emptyPage) != FitPlacement::Reset;
}
