// The stamp of the mat view's scene: everything a render of the scene buffer reads, folded into
// one number, so that a redraw of an unchanged page keeps the rendered pixels instead of
// rasterising every object again. Whatever the stamp cannot follow makes it invalid, and the
// scene is then always rendered.
#include <cstring>
#include <typeinfo>

#include "app/settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectClipGroup.h"
#include "document/CDV_VrimObjectDraw.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/CDV_VrimPen.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/CDV_VrimControlMatUI.h"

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
  void Add(const CDV_Color& color)
  {
    for (double channel : {color.fRed, color.fGreen, color.fBlue, color.fCyan, color.fMagenta, color.fYellow,
                           color.fBlack, color.fAlpha})
      Add(channel);
    Add(static_cast<int64_t>(color.nColorMode));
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

// The object and its subtree into the hash, as the view's render walks them: a hidden object
// counts by its visibility, one the view passes over (`outside`, by its cached bounds) by its
// bounds; false when a drawn object draws through something the stamp does not follow.
template <class Outside>
bool SceneStampObject(CDV_VrimObject* object, SceneStampHash& hash, const Outside& outside)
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
  if (!SceneStampKnowsClass(*object))
    return false;
  if (object->m_pRhinestoneObject || object->m_pLatticeObject || object->m_pLineFillObject ||
      object->m_pPierceObject || object->m_pPatternFill || object->m_pGradient || object->m_nFillType == 2 ||
      object->m_nFillType == 3)
    return false;
  hash.Add(object->m_nKind);
  int clip = 0;
  hash.Add(static_cast<int64_t>(object->GetClip(clip)));
  hash.Add(static_cast<int64_t>(clip));
  hash.Add(object->m_nCompositeMode);
  hash.Add(object->m_nFillType);
  hash.Add(object->m_nStrokeType);
  hash.Add(object->m_nCutDrawType);
  hash.Add(object->m_nStyle);
  hash.Add(object->m_nFillRule);
  hash.Add(object->m_clrFill);
  hash.Add(object->m_clrStroke);
  hash.Add(object->m_clrLayer);
  hash.Add(object->m_dFillAlpha);
  hash.Add(object->m_dStrokeAlpha);
  hash.Add(object->m_dStrokeWidth);
  hash.Add(object->m_nStrokeCap);
  hash.Add(object->m_nStrokeJoin);
  hash.Add(object->m_dStrokeMiter);
  hash.Add(static_cast<const void*>(object->m_pPathObject));
  hash.Add(static_cast<const void*>(object->m_pDash));
  hash.Add(object->HasDashPattern());
  hash.Add(static_cast<const void*>(object->m_pStrokePen));
  if (object->m_pStrokePen)
    hash.Add(object->m_pStrokePen->m_clrPen);
  hash.Add(static_cast<const void*>(object->m_pCustomStroke));
  if (const CDV_VrimLineStyle* style = object->m_pCustomStroke) {
    hash.Add(style->m_nCount);
    for (double length : style->m_dLengths)
      hash.Add(length);
  }
  for (double value : object->m_mtxTransform)
    hash.Add(value);
  const int64_t count = object->GetChildCount();
  hash.Add(count);
  if (count == 0) {
    // The outline colour a leaf is drawn with.
    CDV_Color stroke;
    hash.Add(static_cast<int64_t>(object->GetStrokeColor(stroke)));
    hash.Add(stroke);
    CDV_VrimPathList* list = object->GetPathList(4);
    hash.Add(static_cast<const void*>(list));
    if (list) {
      hash.Add(list->GetSubpathCount());
      for (const CDV_VrimSubpath* subpath : list->m_vecSubpaths) {
        hash.Add(subpath->m_bClosed);
        hash.Add(subpath->m_nContainment);
        hash.Add(subpath->m_nEditMark);
        hash.Add(static_cast<int64_t>(subpath->m_vecPoints.size()));
        for (const CDV_VrimPathPoint* point : subpath->m_vecPoints) {
          hash.Add(point->m_dX);
          hash.Add(point->m_dY);
          hash.Add(point->m_nType);
        }
      }
    }
  }
  for (int64_t i = 0; i < count; ++i)
    if (!SceneStampObject(object->GetChild(i), hash, outside))
      return false;
  return true;
}

}  // namespace

bool CDV_VrimControlMatUI::ComputeSceneStamp(uint64_t& stamp)
{
  stamp = 0;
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
  hash.Add(GetChangeCount());
  if (page) {
    for (int layer = 0; layer < 3; ++layer)
      if (!page->GetOverlay().IsEmpty(layer))
        return false;
    const CDV_VrimApplicationSettings& settings = ApplicationSettings();
    if (settings.GetBool("doc_show_reg_marks"))
      return false;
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
    auto outside = [this](CDV_VrimObject* object) { return IsOutsideClient(object); };
    if (!SceneStampObject(page->GetRoot(), hash, outside))
      return false;
  }
  stamp = hash.Get();
  return true;
}
