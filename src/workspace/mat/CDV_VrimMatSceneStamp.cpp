// The stamp of the mat view's scene: everything a render of the scene buffer reads, folded into
// one number, so that a redraw of an unchanged page keeps the rendered pixels instead of
// rasterising every object again. Whatever the stamp cannot follow makes it invalid, and the
// scene is then always rendered.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimTileSet.h"
#include "document/CDV_VrimPen.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace {

class SceneStampHash
{
public:
  // Each step is a bijection of the running hash for a given value, so a change of any one
  // value in a sequence of the same length always changes the result.
  void Add(uint64_t value)
  {
    const uint64_t h = (m_nHash ^ value) * 0x9E3779B97F4A7C15ull;
    m_nHash = (h << 29) | (h >> 35);
  }
  void Add(double value)
  {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
  void Add(int64_t value) { Add(static_cast<uint64_t>(value)); }
  void Add(int32_t value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
  void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 0)); }
  void Add(const void* pointer) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
  // Drawing reads a colour's red, green and blue alone (cairo sources, luminance).
  void Add(const CDV_Color& color)
  {
    Add(color.fRed), Add(color.fGreen), Add(color.fBlue);
  }
  void Add(const CDV_Box2d& box)
  {
    Add(box.minX), Add(box.minY), Add(box.maxX), Add(box.maxY);
  }
  uint64_t Get() const { return m_nHash; }

private:
  uint64_t m_nHash = 0xCBF29CE484222325ull;
};

// Classes whose drawing reads only what SceneStampObject hashes (exactly these: a class derived
// from one of them may draw otherwise).
bool SceneStampKnowsClass(const CDV_VrimObject& object)
{
  const std::type_info& type = typeid(object);
  return type == typeid(CDV_VrimObject) || type == typeid(CDV_VrimObjectShape) ||
         type == typeid(CDV_VrimObjectPath) || type == typeid(CDV_VrimObjectGroup) ||
         type == typeid(CDV_VrimObjectGroupClipping) || type == typeid(CDV_VrimObjectRoot);
}

// The box (object units) the drawing of a subtree covers: the hull of its points, each leaf's
// grown by how far its outline reaches beyond the path.
struct SceneStampBox
{
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;
  double reach = 0;  // the farthest outline reach of the leaves added
  void Add(double x1, double y1, double x2, double y2)
  {
    if (empty) {
      minX = x1, minY = y1, maxX = x2, maxY = y2;
      empty = false;
      return;
    }
    minX = std::min(minX, x1), minY = std::min(minY, y1);
    maxX = std::max(maxX, x2), maxY = std::max(maxY, y2);
  }
};

// How far (object units) an object's outline may reach beyond its path: half the width, times
// the miter limit for mitred joins (a square cap reaches half the width times the square root
// of two).
double SceneStampOutlineReach(const CDV_VrimObject& object)
{
  const double half = std::max(0.0, object.m_dStrokeWidth) / 2;
  const double factor = object.m_nStrokeJoin == 0 ? std::max(object.m_dStrokeMiter, 1.5) : 1.5;
  return std::isfinite(half * factor) ? half * factor : 1e9;
}

// Whether the object draws only its path list's fill and outline (no generated objects, pattern
// or gradient fills, and a class whose drawing is known).
bool SceneStampDrawsPlainly(const CDV_VrimObject& object)
{
  if (!SceneStampKnowsClass(object))
    return false;
  const CDV_VrimObjectRareFields& rare = object.Rare();
  return !rare.m_pRhinestoneObject && !rare.m_pLatticeObject && !rare.m_pLineFillObject && !rare.m_pPierceObject &&
         !rare.m_pPatternFill && !object.m_pGradient && object.m_nFillType != 2 && object.m_nFillType != 3;
}

// A leaf's hull of points (`own`, object units) grown by its outline's reach, into `box`.
void SceneStampGrowLeafBox(const CDV_VrimObject& object, const SceneStampBox& own, SceneStampBox& box)
{
  if (own.empty)
    return;
  const double reach = SceneStampOutlineReach(object);
  box.Add(own.minX - reach, own.minY - reach, own.maxX + reach, own.maxY + reach);
  box.reach = std::max(box.reach, reach);
}

// The hull (object units) of the points of the path list a leaf is drawn from, grown by its
// outline's reach.
void SceneStampLeafBox(CDV_VrimObject* object, SceneStampBox& box)
{
  CDV_VrimPathList* list = object->GetPathList(4);
  if (!list)
    return;
  SceneStampBox own;
  for (const CDV_VrimSubpath* subpath : list->m_vecSubpaths)
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints)
      own.Add(point->m_dX, point->m_dY, point->m_dX, point->m_dY);
  SceneStampGrowLeafBox(*object, own, box);
}

// The object's own drawing state (not its children) into the hash; false when its class draws
// through something the stamp does not follow. A leaf's path goes in too, and its covered box
// into `box`.
bool SceneStampOwn(CDV_VrimObject* object, SceneStampHash& hash, SceneStampBox& box, bool withChildCount = true)
{
  if (!SceneStampDrawsPlainly(*object))
    return false;
  hash.Add(object->m_nKind);
  int clip = 0;
  hash.Add(static_cast<int64_t>(object->GetClip(clip)));
  hash.Add(static_cast<int64_t>(clip));
  hash.Add(object->Rare().m_nCompositeMode);
  hash.Add(object->m_nFillType);
  hash.Add(object->m_nStrokeType);
  hash.Add(object->m_nCutDrawType);
  hash.Add(object->m_nStyle);
  hash.Add(object->m_nFillRule);
  hash.Add(object->m_clrFill);
  hash.Add(object->m_clrStroke);
  hash.Add(object->m_clrLayer.Get());
  hash.Add(object->m_dFillAlpha);
  hash.Add(object->m_dStrokeAlpha);
  hash.Add(object->m_dStrokeWidth);
  hash.Add(object->m_nStrokeCap);
  hash.Add(object->m_nStrokeJoin);
  hash.Add(object->m_dStrokeMiter);
  hash.Add(static_cast<const void*>(object->Rare().m_pPathObject));
  hash.Add(static_cast<const void*>(object->Rare().m_pDash));
  hash.Add(object->HasDashPattern());
  hash.Add(static_cast<const void*>(object->Rare().m_pStrokePen));
  if (object->Rare().m_pStrokePen)
    hash.Add(object->Rare().m_pStrokePen->m_clrPen);
  hash.Add(static_cast<const void*>(object->Rare().m_pCustomStroke));
  if (const CDV_VrimLineStyle* style = object->Rare().m_pCustomStroke) {
    hash.Add(style->m_nCount);
    for (double length : style->m_dLengths)
      hash.Add(length);
  }
  for (double value : object->m_mtxTransform)
    hash.Add(value);
  const int64_t count = object->GetChildCount();
  if (withChildCount)
    hash.Add(count);
  if (count != 0)
    return true;
  // The outline colour a leaf is drawn with, and its path.
  CDV_Color stroke;
  hash.Add(static_cast<int64_t>(object->GetStrokeColor(stroke)));
  hash.Add(stroke);
  CDV_VrimPathList* list = object->GetPathList(4);
  hash.Add(static_cast<const void*>(list));
  if (!list)
    return true;
  hash.Add(list->GetSubpathCount());
  SceneStampBox own;
  for (const CDV_VrimSubpath* subpath : list->m_vecSubpaths) {
    hash.Add(subpath->m_bClosed);
    hash.Add(subpath->m_nContainment);
    hash.Add(subpath->m_nEditMark);
    hash.Add(static_cast<int64_t>(subpath->m_vecPoints.size()));
    for (const CDV_VrimPathPoint* point : subpath->m_vecPoints) {
      hash.Add(point->m_dX);
      hash.Add(point->m_dY);
      hash.Add(point->m_nType);
      own.Add(point->m_dX, point->m_dY, point->m_dX, point->m_dY);
    }
  }
  SceneStampGrowLeafBox(*object, own, box);
  return true;
}

// The object and its subtree into the hash, as the view's render walks them: a hidden object
// counts by its visibility, one the view passes over (`outside`, by its cached bounds) by its
// bounds; `drawn` tells whether anything of it is drawn. False when a drawn object draws
// through something the stamp does not follow.
template <class Outside>
bool SceneStampObject(CDV_VrimObject* object, SceneStampHash& hash, const Outside& outside, SceneStampBox& box,
                      bool& drawn)
{
  if (!object)
    return true;
  hash.Add(static_cast<const void*>(object));
  const bool visible = object->IsVisible();
  hash.Add(visible);
  if (!visible)
    return true;
  hash.Add(object->GetBoundsInternal());
  if (outside(object))
    return true;
  drawn = true;
  if (!SceneStampOwn(object, hash, box))
    return false;
  const int64_t count = object->GetChildCount();
  for (int64_t i = 0; i < count; ++i)
    if (!SceneStampObject(object->GetChild(i), hash, outside, box, drawn))
      return false;
  return true;
}

}  // namespace

bool CDV_VrimControlMatUI::ComputeSceneStamp(uint64_t& stamp, std::vector<SDV_MatSceneItem>& items)
{
  stamp = 0;
  items.clear();
  m_dSceneOutlineReach = 0;
  if (m_bOutputPreview || !m_pOwner)
    return false;
  // Whatever the overlay layers and preview lists hold is drawn from outside the page: never
  // kept.
  for (const auto& list : m_vPreview)
    if (!list.empty())
      return false;
  CDV_VrimDocument* document = GetDocument();
  CDV_VrimPage* page = GetCurrentPage();
  SceneStampHash hash;
  hash.Add(static_cast<const void*>(document));
  hash.Add(static_cast<const void*>(page));
  hash.Add(m_dZoom);
  hash.Add(m_dPixelRatio);
  // The scroll position is not part of it: the scene's own record of it is compared, and a
  // scroll that moves the scene's pixels keeps the stamp of the render it moved.
  hash.Add(m_nOriginX), hash.Add(m_nOriginY);
  hash.Add(m_nClientW), hash.Add(m_nClientH);
  hash.Add(g_dDimAlpha);
  hash.Add(static_cast<int64_t>(g_bOpenPathsUnfilled));
  if (!page) {
    stamp = hash.Get();
    return true;
  }
  for (int layer = 0; layer < 3; ++layer)
    if (!page->GetOverlay().IsEmpty(layer))
      return false;
  const CDV_VrimApplicationSettings& settings = ApplicationSettings();
  if (settings.GetBool("doc_show_reg_marks"))
    return false;
  // The cut's tiles, drawn where the cut window fits them to the design.
  const CDV_VrimTileSet& tiles = page->m_tiles;
  const bool cutTiles = tiles.GetCount() > 1 && document && document->m_bCutByTiles;
  hash.Add(cutTiles);
  if (cutTiles)
  {
    int64_t dx = 0, dy = 0;
    hash.Add(tiles.FittedShift(page, dx, dy));
    hash.Add(dx), hash.Add(dy);
    for (int64_t i = 0; i < tiles.GetCount(); ++i)
      if (const CDV_VrimTile* tile = tiles.GetTile(i))
      {
        hash.Add(tile->m_nLeft), hash.Add(tile->m_nTop), hash.Add(tile->m_nRight), hash.Add(tile->m_nBottom);
        hash.Add(tile->m_bActive != 0);
      }
  }
  hash.Add(settings.GetBool("outlines_only"));
  hash.Add(static_cast<int64_t>(document ? document->m_toolData.GetKind() : -1));
  hash.Add(page->m_bShowGuides);
  if (page->m_bShowGuides && page->GetGuidelines()) {
    CDV_VrimGuidelineSet& set = page->GetGuidelines()->GetGuidelineSet();
    for (const auto* guides : {&set.m_vecHorizontal, &set.m_vecVertical}) {
      hash.Add(static_cast<int64_t>(guides->size()));
      for (CDV_VrimGuideline* guide : *guides) {
        hash.Add(static_cast<bool>(guide->m_bVisible));
        hash.Add(guide->m_dX), hash.Add(guide->m_dY);
        hash.Add(guide->m_clrColor);
      }
    }
  }
  // The root itself, the order of its children, then each child's subtree on its own.
  CDV_VrimObject* root = page->GetRoot();
  hash.Add(static_cast<const void*>(root));
  if (root && root->IsVisible()) {
    hash.Add(true);
    SceneStampBox rootBox;
    // The root's children, their number and order, are compared item by item.
    if (!SceneStampOwn(root, hash, rootBox, false))
      return false;
    auto outside = [this](CDV_VrimObject* object) { return IsOutsideClient(object); };
    const int64_t count = root->GetChildCount();
    items.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
      CDV_VrimObject* child = root->GetChild(i);
      SceneStampHash own;
      SceneStampBox box;
      SDV_MatSceneItem item;
      item.object = child;
      if (!SceneStampObject(child, own, outside, box, item.drawn))
        return false;
      item.stamp = own.Get();
      m_dSceneOutlineReach = std::max(m_dSceneOutlineReach, box.reach);
      if (item.drawn && !box.empty) {
        item.box = DV_RECT{static_cast<int64_t>(std::floor(box.minX * m_dZoom)) + m_nOriginX - 3,
                           static_cast<int64_t>(std::floor(box.minY * m_dZoom)) + m_nOriginY - 3,
                           static_cast<int64_t>(std::ceil(box.maxX * m_dZoom)) + m_nOriginX + 3,
                           static_cast<int64_t>(std::ceil(box.maxY * m_dZoom)) + m_nOriginY + 3};
      }
      items.push_back(item);
    }
  } else {
    hash.Add(false);
  }
  stamp = hash.Get();
  return true;
}

bool CDV_VrimControlMatUI::RenderChangedSceneItems(const std::vector<SDV_MatSceneItem>& items)
{
  // Only whole device pixels are clipped without blending the box's edges.
  if (m_dPixelRatio != std::floor(m_dPixelRatio))
    return false;
  // The boxes of the changed objects, before and now, in view pixels inside the client area.
  std::vector<DV_RECT> boxes;
  auto addBox = [&](const SDV_MatSceneItem& item) {
    if (!item.drawn)
      return;
    DV_RECT box{std::max<int64_t>(item.box.left - m_nScrollX, 0), std::max<int64_t>(item.box.top - m_nScrollY, 0),
                std::min<int64_t>(item.box.right - m_nScrollX, m_nClientW),
                std::min<int64_t>(item.box.bottom - m_nScrollY, m_nClientH)};
    if (box.right > box.left && box.bottom > box.top)
      boxes.push_back(box);
  };
  // An object drawn without a box of its own (no points) could cover anything.
  auto boxless = [](const SDV_MatSceneItem& item) { return item.drawn && item.box.right <= item.box.left; };
  // The objects before and after the ones added, removed or reordered keep their order: each of
  // them counts where it changed. Everything between counts in full, the old objects there by
  // their old boxes and the new ones by their new boxes; every pixel outside these boxes then
  // shows the same objects in the same order as before.
  const std::vector<SDV_MatSceneItem>& old = m_vSceneItems;
  size_t head = 0;
  while (head < items.size() && head < old.size() && items[head].object == old[head].object)
    ++head;
  size_t tail = 0;
  while (tail < items.size() - head && tail < old.size() - head &&
         items[items.size() - 1 - tail].object == old[old.size() - 1 - tail].object)
    ++tail;
  auto addPair = [&](const SDV_MatSceneItem& before, const SDV_MatSceneItem& now) {
    if (now.stamp == before.stamp && now.drawn == before.drawn)
      return true;
    if (boxless(now) || boxless(before))
      return false;
    addBox(before);
    addBox(now);
    return boxes.size() <= 64;
  };
  for (size_t i = 0; i < head; ++i)
    if (!addPair(old[i], items[i]))
      return false;
  for (size_t i = 0; i < tail; ++i)
    if (!addPair(old[old.size() - 1 - i], items[items.size() - 1 - i]))
      return false;
  auto addMiddle = [&](const std::vector<SDV_MatSceneItem>& list) {
    for (size_t i = head; i + tail < list.size(); ++i) {
      if (boxless(list[i]))
        return false;
      addBox(list[i]);
      if (boxes.size() > 64)
        return false;
    }
    return true;
  };
  if (!addMiddle(old) || !addMiddle(items))
    return false;
  // Overlapping boxes become one.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i)
      for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        const DV_RECT& a = boxes[i];
        const DV_RECT& b = boxes[j];
        if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
          boxes[i] = DV_RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                             std::max(a.bottom, b.bottom)};
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
  }
  int64_t area = 0;
  for (const DV_RECT& box : boxes)
    area += (box.right - box.left) * (box.bottom - box.top);
  if (area * 2 > m_nClientW * m_nClientH)
    return false;
  // Each box as a strip of a scrolled view: the mat and every object the whole view draws
  // whose outline may reach into it.
  CDV_DrawContext& scene = *m_Buffers[kDV_MatBufferScene];
  const double r = m_dPixelRatio;
  const double reach = std::ceil(m_dSceneOutlineReach * m_dZoom);
  if (!(reach < 1e6))
    return false;
  const int64_t grow = static_cast<int64_t>(reach);
  m_bStripRender = true;
  for (const DV_RECT& box : boxes) {
    m_rcCull = DV_RECT{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    scene.Save();
    scene.ClipRect(static_cast<double>(box.left) * r, static_cast<double>(box.top) * r,
                   static_cast<double>(box.right - box.left) * r, static_cast<double>(box.bottom - box.top) * r);
    RenderSceneContent(scene, 255);
    scene.Restore();
  }
  m_rcCull = DV_RECT{0, 0, m_nClientW, m_nClientH};
  m_bStripRender = false;
  return true;
}

double CDV_VrimControlMatUI::GetCullReach(CDV_VrimObject* object) const
{
  const double margin = static_cast<double>(kCullMargin);
  const double pixels = std::ceil(SceneStampOutlineReach(*object) * m_dZoom) + 2;
  // A container counts by the margin alone: the reach of its members would cost a walk of every
  // container outside the view at every redraw. Its members are culled one by one.
  if (!(pixels > margin) || object->GetChildCount() != 0)
    return margin;
  return pixels < 1e15 ? pixels : 1e15;
}

bool CDV_VrimControlMatUI::PaintMissesStrip(CDV_VrimObject* object, bool& bounded) const
{
  // Only a leaf that draws its path list's fill and outline alone is bounded so; without points
  // it draws nothing.
  bounded = object->GetChildCount() == 0 && SceneStampDrawsPlainly(*object);
  if (!bounded)
    return false;
  SceneStampBox box;
  SceneStampLeafBox(object, box);
  if (box.empty)
    return true;
  // Content pixels, whole pixels outward and two more for the anti-aliased edge.
  const double l = std::floor(box.minX * m_dZoom) - 2 + static_cast<double>(m_nOriginX - m_nScrollX);
  const double t = std::floor(box.minY * m_dZoom) - 2 + static_cast<double>(m_nOriginY - m_nScrollY);
  const double r = std::ceil(box.maxX * m_dZoom) + 2 + static_cast<double>(m_nOriginX - m_nScrollX);
  const double b = std::ceil(box.maxY * m_dZoom) + 2 + static_cast<double>(m_nOriginY - m_nScrollY);
  return r <= static_cast<double>(m_rcCull.left) || l >= static_cast<double>(m_rcCull.right) ||
         b <= static_cast<double>(m_rcCull.top) || t >= static_cast<double>(m_rcCull.bottom);
}

bool CDV_VrimControlMatUI::PrepareStripIndex()
{
  CDV_VrimPage* page = GetCurrentPage();
  CDV_VrimObject* root = page ? page->GetRoot() : nullptr;
  if (!root || m_bOutputPreview)
    return false;
  const int64_t count = root->GetChildCount();
  if (m_bStripIndexReady && m_pStripIndexRoot == root && m_nStripIndexCount == count &&
      m_dStripIndexZoom == m_dZoom && m_nStripIndexOriginX == m_nOriginX && m_nStripIndexOriginY == m_nOriginY)
    return true;
  // Each top-level object by its cached bounds grown as the view's culling grows them (content
  // pixels, one more for the rounding); without bounds, anywhere.
  const double zoom = m_dZoom, limit = 1e15;
  const DV_RECT everywhere{-(int64_t{1} << 50), -(int64_t{1} << 50), int64_t{1} << 50, int64_t{1} << 50};
  std::vector<DV_RECT> boxes(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    CDV_VrimObject* child = root->GetChild(i);
    if (!child || !child->IsVisible())
      continue;
    const CDV_Box2d& bounds = child->GetBoundsInternal();
    if (!(bounds.maxX > bounds.minX || bounds.maxY > bounds.minY)) {
      boxes[static_cast<size_t>(i)] = everywhere;
      continue;
    }
    const double grow = GetCullReach(child) + 1;
    const double l = std::floor(bounds.minX * zoom - grow), t = std::floor(bounds.minY * zoom - grow);
    const double r = std::ceil(bounds.maxX * zoom + grow), b = std::ceil(bounds.maxY * zoom + grow);
    boxes[static_cast<size_t>(i)] =
        (l > -limit && t > -limit && r < limit && b < limit)
            ? DV_RECT{static_cast<int64_t>(l) + m_nOriginX, static_cast<int64_t>(t) + m_nOriginY,
                      static_cast<int64_t>(r) + m_nOriginX, static_cast<int64_t>(b) + m_nOriginY}
            : everywhere;
  }
  m_StripGrid.Build(boxes);
  m_bStripIndexReady = true;
  m_pStripIndexRoot = root;
  m_nStripIndexCount = count;
  m_dStripIndexZoom = m_dZoom;
  m_nStripIndexOriginX = m_nOriginX;
  m_nStripIndexOriginY = m_nOriginY;
  ++m_nStripIndexBuilds;
  return true;
}
