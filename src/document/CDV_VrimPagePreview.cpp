/*
 * Paints a page preview in two stages: a background chosen by the style's mode, then the page's
 * objects scaled and centred in the frame left inside it. The objects are gathered from the page's
 * root as a flat list, and the fitting step also takes such a list directly from a caller. Drawing
 * changes the context's transform and user factor, and both are put back before returning.
 */
#include "document/CDV_VrimPagePreview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr uint32_t kCardBackground = 0xFFDBF8FF;
constexpr uint32_t kCardFrame = 0xFFEADAC3;
constexpr double kPlainInset = 4.0;
constexpr double kCardInset = 10.0;

// The visible objects below `container`, folders opened into their children.
void CollectPreviewObjects(CDV_VrimObject* container, std::vector<CDV_VrimObject*>& out)
{
  for (int64_t i = 0; i < container->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = container->GetChild(i);
    // Visibility is tested before descending, so a hidden folder hides everything in it, even
    // children that are visible themselves.
    if (child == nullptr || !child->IsVisible())
      continue;
    if (child->IsFolderKind() || child->m_nKind == kVrimKindRoot)
      CollectPreviewObjects(child, out);
    else
      out.push_back(child);
  }
}

bool IsEmptyBox(const CDV_Box2d& b)
{
  return b.minX == 0.0 && b.minY == 0.0 && b.maxX == 0.0 && b.maxY == 0.0;
}

}  // namespace

void InitPagePreviewStyle(PagePreviewStyle& style)
{
  style.m_nMode = 1;
  style.m_nDrawFlags = 7;
  style.m_clrBackground.SetFromRgbValue(kCardBackground);
  style.m_clrOutline.SetFromRgbValue(0xFF000000);
  style.m_clrFill.SetFromRgbValue(0xFF000000);
}

bool RenderPagePreview(const PagePreviewStyle& style, CDV_VrimDocument* document, int64_t pageIndex,
                       CDV_DrawContext& context)
{
  if (!context.IsValid())
    return false;
  context.Save();
  const DV_REALRECT whole{0.0, 0.0, static_cast<double>(context.GetWidth()),
                          static_cast<double>(context.GetHeight())};
  DV_REALRECT frame = whole;
  if (style.m_nMode == 1)
  {
    context.FillRect(whole, kCardBackground);
    context.FillRoundRect(whole, kCardFrame, 10.0);
    frame = {whole.left + kCardInset, whole.top + kCardInset, whole.right - kCardInset,
             whole.bottom - kCardInset};
    context.FillRoundRect(frame, 0x00FFFFFF, 8.0);
  }
  else
  {
    context.FillRect(whole, style.m_clrBackground);
    frame = {whole.left + kPlainInset, whole.top + kPlainInset, whole.right - kPlainInset,
             whole.bottom - kPlainInset};
  }

  std::vector<CDV_VrimObject*> objects;
  // A missing document or an index outside the page list leaves the object list empty, so just the
  // background is painted.
  if (document != nullptr && pageIndex >= 0 && pageIndex < document->GetPageCount())
  {
    CDV_VrimPage* page = document->m_vecPages[static_cast<size_t>(pageIndex)];
    if (page != nullptr && page->GetRoot() != nullptr)
      CollectPreviewObjects(page->GetRoot(), objects);
  }
  DrawObjectsFitted(objects, context, frame, style.m_nDrawFlags, style.m_clrFill, style.m_clrOutline);
  context.Restore();
  // True tells that there was a document, not that anything was drawn: an empty page or a bad
  // index also gives true.
  return document != nullptr;
}

bool DrawObjectsFitted(const std::vector<CDV_VrimObject*>& objects, CDV_DrawContext& context, const DV_REALRECT& frame,
                       uint64_t drawFlags, const CDV_Color& fill, const CDV_Color& outline)
{
  CDV_Box2d bounds;
  bool any = false;
  for (CDV_VrimObject* object : objects)
  {
    const CDV_Box2d& b = object->GetBounds();
    // An all-zero box counts as no extent and must not pull the union towards the origin. The
    // object is still drawn below if another one has bounds.
    if (IsEmptyBox(b))
      continue;
    // The first box replaces the initial value of bounds, which would otherwise be merged into the
    // union.
    if (!any)
      bounds = b;
    bounds.minX = std::min(bounds.minX, b.minX);
    bounds.minY = std::min(bounds.minY, b.minY);
    bounds.maxX = std::max(bounds.maxX, b.maxX);
    bounds.maxY = std::max(bounds.maxY, b.maxY);
    any = true;
  }
  if (!any)
    return false;
  const double fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  const double bw = bounds.maxX - bounds.minX, bh = bounds.maxY - bounds.minY;
  // The smaller ratio wins, so the whole union fits undistorted. A 180 by 80 frame and a 90 by 20
  // union give min(2, 4) = 2, leaving 40 units of height, 20 above and 20 below. A flat side sets
  // no limit, and if both are flat the infinite result becomes 1.
  double k = std::min(bw > 0.0 ? fw / bw : HUGE_VAL, bh > 0.0 ? fh / bh : HUGE_VAL);
  if (!std::isfinite(k))
    k = 1.0;
  const double savedFactor = context.m_fUserFactor;
  context.Save();
  context.Translate(frame.left + (fw - bw * k) / 2.0, frame.top + (fh - bh * k) / 2.0);
  context.Scale(k, k);
  // Moves the union's top-left corner to the origin, so that scaling does not shift it away from
  // the centred position.
  context.Translate(-bounds.minX, -bounds.minY);
  // Replaces the caller's factor rather than multiplying it; the saved value is written back by
  // hand after Restore.
  context.m_fUserFactor = k;
  for (CDV_VrimObject* object : objects)
    object->Draw(&context, static_cast<uint32_t>(drawFlags), &fill, &outline);
  context.Restore();
  context.m_fUserFactor = savedFactor;
  return true;
}

bool RenderProjectPagePreview(CDV_VrimDocument* document, int64_t pageIndex, CDV_DrawContext& context)
{
  PagePreviewStyle style;
  InitPagePreviewStyle(style);
  return RenderPagePreview(style, document, pageIndex, context);
}
