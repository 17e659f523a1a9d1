/*
 * Works out how far a page's design reaches past the area a cutter can cut, and how tiles are
 * placed in that area. The plain check compares the whole design with the area; the tiled one
 * moves each enabled tile to its cutting place and compares only the part of the design inside it.
 * Both report in inches and fall to zero within a small tolerance. The tile helpers all start from
 * GetCutAreaTileUnits, so placing, fitting and trimming agree on the same whole-unit edges.
 */
#include "cutcommands/CDV_VrimCutArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_NumberText.h"

namespace {

constexpr double kInsideTolerance = 0.001;  // inches

// An overhang within the tolerance counts as none, and so does a negative distance, which means
// the box ends inside the edge.
double Beyond(double distance)
{
  return distance > kInsideTolerance ? distance : 0.0;
}

// The bounds of the page's cuttable objects (only the selected ones when `selectionOnly`), in
// design units; false when there is nothing to cut.
bool GetDesignBounds(CDV_VrimPage* page, bool selectionOnly, CDV_Box2d& out)
{
  std::vector<CDV_VrimObject*> objects;
  page->CollectCuttable(objects);
  bool any = false;
  for (CDV_VrimObject* object : objects)
  {
    if (object == nullptr || (selectionOnly && !object->IsSelected()))
      continue;
    const CDV_Box2d& box = object->GetBounds();
    // An inverted box marks an object without extent; merging it would distort the total. A box of
    // zero width or height still counts.
    if (box.maxX < box.minX || box.maxY < box.minY)
      continue;
    // The first box replaces whatever the caller left in out, so out is untouched when the answer
    // is false.
    if (!any)
    {
      out = box;
      any = true;
    }
    out.minX = std::min(out.minX, box.minX), out.minY = std::min(out.minY, box.minY);
    out.maxX = std::max(out.maxX, box.maxX), out.maxY = std::max(out.maxY, box.maxY);
  }
  return any;
}

// How far the box (design units) reaches past each edge of the area (inches).
void SetOverhang(const CDV_Box2d& box, CDV_VrimCutAreaOverhang& out)
{
  // Dividing by the units per inch brings the box to the area's inches. An area starting at 0.5
  // and a box starting at 0.2 give a left overhang of 0.3.
  const double unit = GetUnitsPerInch();
  out.m_dLeft = std::max(out.m_dLeft, Beyond(out.m_dArea[0] - box.minX / unit));
  out.m_dTop = std::max(out.m_dTop, Beyond(out.m_dArea[1] - box.minY / unit));
  out.m_dRight = std::max(out.m_dRight, Beyond(box.maxX / unit - out.m_dArea[2]));
  out.m_dBottom = std::max(out.m_dBottom, Beyond(box.maxY / unit - out.m_dArea[3]));
}

}  // namespace

bool FindCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                         CDV_VrimCutAreaOverhang& out)
{
  // Cleared before the checks, so a false answer leaves no overhang from an earlier call. True
  // means that there was something to measure, not that it overhangs.
  out = CDV_VrimCutAreaOverhang();
  if (document == nullptr || page == nullptr)
    return false;
  document->GetOrientedCutArea(out.m_dArea);
  CDV_Box2d design;
  if (!GetDesignBounds(page, selectionOnly, design))
    return false;
  SetOverhang(design, out);
  return true;
}

bool FindTiledCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                              CDV_VrimCutAreaOverhang& out)
{
  std::vector<CDV_VrimCutTile> tiles;
  CDV_Box2d all;
  // Without a page or an enabled tile the whole design is judged at once.
  if (page == nullptr || !GetActiveCutTiles(page, tiles, all))
    return FindCutAreaOverhang(document, page, selectionOnly, out);
  out = CDV_VrimCutAreaOverhang();
  if (document == nullptr)
    return false;
  document->GetOrientedCutArea(out.m_dArea);
  CDV_Box2d design;
  if (!GetDesignBounds(page, selectionOnly, design))
    return false;
  const double unit = GetUnitsPerInch();
  int64_t room[4];
  GetCutAreaTileUnits(out.m_dArea, room);
  bool met = false;
  for (const CDV_VrimCutTile& tile : tiles)
  {
    // The tile's part of the design where the tile is cut: each tile is judged on its own
    // against the room the cut area gives it.
    const int64_t rect[4] = {tile.left, tile.top, tile.right, tile.bottom};
    int64_t placed[4];
    PlaceTileInCutArea(rect, out.m_dArea, placed);
    // The shift from the tile's place in the design to its place in the cut area. It is added
    // after clipping, because the clip compares design and tile where they lie on the page.
    const double dx = static_cast<double>(placed[0] - rect[0]), dy = static_cast<double>(placed[1] - rect[1]);
    const CDV_Box2d part{std::max(design.minX, static_cast<double>(rect[0])) + dx,
                         std::max(design.minY, static_cast<double>(rect[1])) + dy,
                         std::min(design.maxX, static_cast<double>(rect[2])) + dx,
                         std::min(design.maxY, static_cast<double>(rect[3])) + dy};
    // The design does not reach this tile. A part that only touches the tile's edge has zero
    // extent and still counts as met.
    if (part.maxX < part.minX || part.maxY < part.minY)
      continue;
    met = true;
    // Only right and bottom can overhang: the part is clipped to its tile, and the tile's top left
    // corner is placed at the inset inside the area. The same inset is kept free at the far edges.
    out.m_dRight =
        std::max(out.m_dRight, Beyond((part.maxX - static_cast<double>(room[2] - kVrimTileCutInset)) / unit));
    out.m_dBottom =
        std::max(out.m_dBottom, Beyond((part.maxY - static_cast<double>(room[3] - kVrimTileCutInset)) / unit));
  }
  // No active tile meets the design: the cut is made as without tiles.
  return met ? true : FindCutAreaOverhang(document, page, selectionOnly, out);
}

namespace {

// The document's mat unit: its name and the factor from inches.
const char* CutUnit(const CDV_VrimDocument* document, double& factor)
{
  factor = 1.0;
  const int32_t units = document ? document->m_nMatUnits : kVrimUnitsInches;
  // The comma expression sets the factor first and then returns the name. A null document counts
  // as inches.
  if (units == kVrimUnitsMillimetres)
    return factor = 25.4, "mm";
  if (units == kVrimUnitsCentimetres)
    return factor = 2.54, "cm";
  return "in";
}

}  // namespace

// For example, 2 inches in a millimetre document gives "50.80 mm".
std::string FormatCutLength(const CDV_VrimDocument* document, double inches)
{
  double factor = 1.0;
  const char* unit = CutUnit(document, factor);
  return FormatCLocale("%.2f %s", inches * factor, unit);
}

std::string FormatCutSize(const CDV_VrimDocument* document, double width, double height)
{
  double factor = 1.0;
  const char* unit = CutUnit(document, factor);
  return FormatCLocale("%.2f \u00d7 %.2f %s", width * factor, height * factor, unit);
}

// Rounds the edges inward, left and top up, right and bottom down, so the whole-unit box stays
// within the area. A left edge at 100.4 units becomes 101 and a right edge at 100.4 becomes 100,
// while a left edge at 100.0005 still counts as 100.
void GetCutAreaTileUnits(const double area[4], int64_t out[4])
{
  const double unit = static_cast<double>(kVrimTileUnitsPerInch);
  // A thousandth of a unit either way is taken as on the unit.
  out[0] = static_cast<int64_t>(std::ceil(area[0] * unit - 1e-3));
  out[1] = static_cast<int64_t>(std::ceil(area[1] * unit - 1e-3));
  out[2] = static_cast<int64_t>(std::floor(area[2] * unit + 1e-3));
  out[3] = static_cast<int64_t>(std::floor(area[3] * unit + 1e-3));
}

// Moves the tile to the inset corner of the area and keeps its size, so a tile larger than the
// room runs past the far edges.
void PlaceTileInCutArea(const int64_t rect[4], const double area[4], int64_t placed[4])
{
  int64_t a[4];
  GetCutAreaTileUnits(area, a);
  placed[0] = a[0] + kVrimTileCutInset;
  placed[1] = a[1] + kVrimTileCutInset;
  placed[2] = placed[0] + (rect[2] - rect[0]);
  placed[3] = placed[1] + (rect[3] - rect[1]);
}

// The inset is taken off at both ends. A small area can leave zero or a negative room, which
// GetTileCutRect checks for.
void GetTileRoom(const double area[4], int64_t& width, int64_t& height)
{
  int64_t a[4];
  GetCutAreaTileUnits(area, a);
  width = a[2] - a[0] - 2 * kVrimTileCutInset;
  height = a[3] - a[1] - 2 * kVrimTileCutInset;
}

bool TileFitsCutArea(const int64_t rect[4], const double area[4])
{
  int64_t width = 0, height = 0;
  GetTileRoom(area, width, height);
  return rect[2] - rect[0] <= width && rect[3] - rect[1] <= height;
}

// Trims the tile at its right and bottom and keeps its own coordinates: a tile from 100 to 600
// with a room of 400 is cut from 100 to 500. Without room it answers false and leaves cut unset.
bool GetTileCutRect(const int64_t rect[4], const double area[4], int64_t cut[4])
{
  int64_t width = 0, height = 0;
  GetTileRoom(area, width, height);
  if (width <= 0 || height <= 0)
    return false;
  cut[0] = rect[0];
  cut[1] = rect[1];
  cut[2] = std::min(rect[2], rect[0] + width);
  cut[3] = std::min(rect[3], rect[1] + height);
  return true;
}

// Collects the enabled tiles and the box around them. With no hook installed or no tile enabled it
// answers false, and bounds keeps its former value.
bool GetActiveCutTiles(CDV_VrimPage* page, std::vector<CDV_VrimCutTile>& tiles, CDV_Box2d& bounds)
{
  std::vector<CDV_VrimCutTile> all;
  if (GetCutJobHooks().getTiles)
    GetCutJobHooks().getTiles(page, all);
  tiles.clear();
  for (const CDV_VrimCutTile& tile : all)
  {
    if (!tile.enabled)
      continue;
    const CDV_Box2d box{static_cast<double>(tile.left), static_cast<double>(tile.top),
                        static_cast<double>(tile.right), static_cast<double>(tile.bottom)};
    // An empty list marks the first enabled tile, so this test has to come before the push_back
    // below.
    if (tiles.empty())
      bounds = box;
    bounds.minX = std::min(bounds.minX, box.minX), bounds.minY = std::min(bounds.minY, box.minY);
    bounds.maxX = std::max(bounds.maxX, box.maxX), bounds.maxY = std::max(bounds.maxY, box.maxY);
    tiles.push_back(tile);
  }
  return !tiles.empty();
}
