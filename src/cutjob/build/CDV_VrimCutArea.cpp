#include "cutjob/build/CDV_VrimCutArea.h"

#include <algorithm>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"

namespace {

constexpr double kInsideTolerance = 0.001;  // inches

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
    if (box.maxX < box.minX || box.maxY < box.minY)
      continue;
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
                              bool keepsPositions, CDV_VrimCutAreaOverhang& out)
{
  std::vector<CDV_VrimCutTile> tiles;
  CDV_Box2d all;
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
  const double areaWidth = out.m_dArea[2] - out.m_dArea[0];
  const double areaHeight = out.m_dArea[3] - out.m_dArea[1];
  bool met = false;
  for (const CDV_VrimCutTile& tile : tiles)
  {
    // The tile's part of the design where the tile is cut: with the tile's rectangle at the
    // mat's origin, each tile is judged against the mat on its own.
    const double left = static_cast<double>(tile.left), top = static_cast<double>(tile.top);
    const CDV_Box2d part{std::max(design.minX, left) - left, std::max(design.minY, top) - top,
                         std::min(design.maxX, static_cast<double>(tile.right)) - left,
                         std::min(design.maxY, static_cast<double>(tile.bottom)) - top};
    if (part.maxX < part.minX || part.maxY < part.minY)
      continue;
    met = true;
    if (keepsPositions)
    {
      SetOverhang(part, out);
      continue;
    }
    out.m_dRight = std::max(out.m_dRight, Beyond(part.maxX / unit - areaWidth));
    out.m_dBottom = std::max(out.m_dBottom, Beyond(part.maxY / unit - areaHeight));
  }
  // No active tile meets the design: the cut is made as without tiles.
  return met ? true : FindCutAreaOverhang(document, page, selectionOnly, out);
}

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
    if (tiles.empty())
      bounds = box;
    bounds.minX = std::min(bounds.minX, box.minX), bounds.minY = std::min(bounds.minY, box.minY);
    bounds.maxX = std::max(bounds.maxX, box.maxX), bounds.maxY = std::max(bounds.maxY, box.maxY);
    tiles.push_back(tile);
  }
  return !tiles.empty();
}
