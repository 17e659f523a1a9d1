#include "document/objects/CDV_VrimGrouping.h"

#include <algorithm>

#include "document/internal/objects/CDV_VrimChildRemovalRun.h"
#include "document/objects/CDV_VrimBreakTextPieces.h"
#include "document/objects/CDV_VrimChildrenInternal.h"
#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Text layouts.
const int kGroupingModeVertical = 1;
const int kGroupingModeOnPath = 2;
const int kGroupingModeArched = 3;

// Draw flags of the fitted previews: stroke, fill, containers (0x4), 0x800 and hidden objects.
const uint32_t kGroupingPreviewFlags = 0x10807;

CDV_Color GroupingRed()
{
  CDV_Color red;
  red.SetStandardColor(kDV_StandardRed);
  return red;
}

// The uniform scale (device units per internal unit) that fits a content box (document units)
// into a device rectangle.
double GroupingFitScale(const DV_RECT& rect, double w, double h)
{
  const double rw = static_cast<double>(rect.right - rect.left) / g_dUnitsPerInch;
  const double rh = static_cast<double>(rect.bottom - rect.top) / g_dUnitsPerInch;
  return std::min(rw / w, rh / h);
}

// The fit of a content box into a device rectangle: uniform scale, centred; hairlines one device
// unit wide. The context is saved; the caller restores it.
void GroupingBeginFit(CDV_DrawContext* ctx, const DV_RECT& rect, double x, double y, double w, double h)
{
  const double rw = static_cast<double>(rect.right - rect.left) / g_dUnitsPerInch;
  const double rh = static_cast<double>(rect.bottom - rect.top) / g_dUnitsPerInch;
  const double s = GroupingFitScale(rect, w, h);
  const double fw = w * s;
  const double fh = h * s;
  ctx->Save();
  ctx->Scale(s, s);
  ctx->m_fUserFactor = s;
  ctx->Translate(-(x * g_dUnitsPerInch - (rw - fw) * 0.5 * g_dUnitsPerInch / s),
                 -(y * g_dUnitsPerInch - (rh - fh) * 0.5 * g_dUnitsPerInch / s));
  ctx->Translate(static_cast<double>(rect.left) / s, static_cast<double>(rect.top) / s);
  ctx->SetLineWidth(1.0 / s);
}

void GroupingDrawAll(const std::vector<CDV_VrimObject*>& list, CDV_DrawContext* ctx)
{
  const CDV_Color red = GroupingRed();
  for (CDV_VrimObject* object : list)
    if (object)
      object->Draw(ctx, kGroupingPreviewFlags, &red, &red);
}

// Ungrouping of one container that is not a text.
void GroupingDissolve(CDV_VrimObject* container)
{
  CDV_VrimObject* parent = container->GetParent();
  if (!parent)
    return;
  const std::vector<CDV_VrimObject*> children = container->m_vecChildren;
  // The parent's bounds follow once, not after every child it takes.
  CDV_VrimParentBoundsBatch batch;
  container->RemoveAllChildren(false);
  AddChildrenInOrder(parent, children);
  container->RemoveFromParent();
  delete container;
}

}  // namespace

void AppendObjects(std::vector<CDV_VrimObject*>& out, const std::vector<CDV_VrimObject*>& in)
{
  for (CDV_VrimObject* object : in)
    if (object)
      out.push_back(object);
}

void AppendObjectRange(std::vector<CDV_VrimObject*>& out, const std::vector<CDV_VrimObject*>& in)
{
  out.insert(out.end(), in.begin(), in.end());
}

void RemoveObjectsFromParents(const std::vector<CDV_VrimObject*>& list)
{
  // The containers' bounds follow once, when the objects have left, and each container's list
  // loses them in one pass: one by one, every removal shifted the list and gathered the
  // container's rectangles again (quadratic in the objects).
  CDV_VrimParentBoundsBatch batch;
  CDV_VrimChildRemovalRun removals;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it)
      (*it)->RemoveFromParent();
}

void AddChildrenInOrder(CDV_VrimObject* container, const std::vector<CDV_VrimObject*>& list)
{
  if (!container)
    return;
  container->m_vecChildren.reserve(container->m_vecChildren.size() + list.size());
  for (CDV_VrimObject* object : list)
    if (object)
      container->AddChild(object);
}

CDV_VrimObject* GroupObjects(const std::vector<CDV_VrimObject*>& list)
{
  std::vector<CDV_VrimObject*> objects;
  AppendObjects(objects, list);
  if (objects.empty())
    return nullptr;
  CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
  const CDV_Color layer = objects.back()->m_clrLayer;
  RemoveObjectsFromParents(objects);
  AddChildrenInOrder(group, std::vector<CDV_VrimObject*>(objects.rbegin(), objects.rend()));
  group->SetName("<group>");
  group->SetLayerColorRecursive(layer);
  return group;
}

bool UngroupObjects(const std::vector<CDV_VrimObject*>& list)
{
  for (CDV_VrimObject* object : list)
  {
    if (!object || !object->IsGroup())
      continue;
    if (object->IsText())
    {
      const int mode = vrimtextpieces::TextMode(object);
      if (mode == kGroupingModeArched || mode == kGroupingModeOnPath)
      {
        ConvertTextToPaths(object);
      }
      else if (BreakTextIntoCharacters(object))
      {
        object->RemoveFromParent();
        delete object;
      }
      continue;
    }
    GroupingDissolve(object);
  }
  return true;
}

bool BreakTextIntoCharacters(CDV_VrimObject* text)
{
  double M[9];
  std::vector<CDV_VrimObject*> glyphs;
  CDV_VrimObject* folder = vrim_children::OpenTextFolder(text, M, glyphs);
  if (!folder)
    return false;
  double x0 = 0.0, y0 = 0.0;
  text->GetPosition(&x0, &y0);

  double advance = 0.0;
  for (CDV_VrimObject* glyph : glyphs)
  {
    double gx = 0.0, gy = 0.0;
    glyph->GetPosition(&gx, &gy);
    CDV_VrimObject* piece = vrimtextpieces::NewPiece(text);
    if (!piece)
    {
      // No piece can hold it: the glyph stays with the text.
      vrimtextpieces::AddGlyph(text, glyph);
      continue;
    }
    const int mode = vrimtextpieces::TextMode(piece);
    double dx = advance, dy = 0.0;
    if (mode == kGroupingModeVertical)
    {
      dx = 0.0;
      dy = advance;
    }
    else if (mode > kGroupingModeArched)
    {
      dx = gx - x0;
      dy = gy - y0;
    }
    glyph->Translate(4, -dx, -dy);
    vrimtextpieces::AddGlyph(piece, glyph);
    piece->Translate(4, dx, dy);
    folder->AddChild(piece);
    advance += vrimtextpieces::GlyphAdvance(glyph);
  }
  folder->Transform(M, 4);
  return true;
}

bool ConvertTextToPaths(CDV_VrimObject* text)
{
  if (!text)
    return false;
  CDV_VrimObjectUtilsPath utility;
  utility.AddInput(text, 0);
  utility.Apply(1);
  return !utility.m_vecConverted.empty();
}

CDV_VrimObject* NewContainerOfKind(int kind)
{
  switch (kind)
  {
    case kVrimKindFolder: return new CDV_VrimObjectGroupFolder();
    case kVrimKindTextOnPath: return new CDV_VrimObjectGroupPath();
    case kVrimKindClippingGroup: return new CDV_VrimObjectGroupClipping();
    case kVrimKindCanvas: return new CDV_VrimObjectCanvas();
    default: return nullptr;
  }
}

void InstallGroupingHooks()
{
  CDV_VrimDocumentHooks& document = GetDocumentHooks();
  document.newFolder = []() -> CDV_VrimObject* { return new CDV_VrimObjectGroupFolder(); };
  document.groupObjects = [](std::vector<CDV_VrimObject*>& objects) { return GroupObjects(objects); };
  document.ungroupObject = [](CDV_VrimObject* object) {
    // A container without parent is left alone.
    if (!object || !object->IsGroup() || !object->GetParent())
      return false;
    UngroupObjects({object});
    return true;
  };
  CDV_VrimObjectHooks& objects = GetObjectHooks();
  const auto previous = objects.newObjectOfKind;
  objects.newObjectOfKind = [previous](int kind) -> CDV_VrimObject* {
    if (CDV_VrimObject* object = NewContainerOfKind(kind))
      return object;
    return previous ? previous(kind) : nullptr;
  };
}

void GetObjectsPosition(const std::vector<CDV_VrimObject*>& list, double* x, double* y)
{
  double left = 0.0, top = 0.0;
  bool any = false;
  for (CDV_VrimObject* object : list)
  {
    if (!object)
      continue;
    double ox = 0.0, oy = 0.0;
    object->GetPosition(&ox, &oy);
    left = any ? std::min(left, ox) : ox;
    top = any ? std::min(top, oy) : oy;
    any = true;
  }
  if (x)
    *x = left;
  if (y)
    *y = top;
}

void GetObjectsSize(const std::vector<CDV_VrimObject*>& list, double* w, double* h)
{
  std::vector<CDV_VrimObject*> objects;
  AppendObjects(objects, list);
  double width = 0.0, height = 0.0;
  if (objects.size() == 1)
  {
    objects[0]->GetSize(&width, &height);
  }
  else if (!objects.empty())
  {
    double minX = 999999.0, minY = 999999.0, maxX = -9999999.0, maxY = -9999999.0;
    for (CDV_VrimObject* object : objects)
    {
      const CDV_Box2d& b = object->GetBoundsInternal();
      minX = std::min(minX, b.minX);
      minY = std::min(minY, b.minY);
      maxX = std::max(maxX, b.maxX);
      maxY = std::max(maxY, b.maxY);
    }
    width = (maxX - minX) / g_dUnitsPerInch;
    height = (maxY - minY) / g_dUnitsPerInch;
  }
  if (w)
    *w = width;
  if (h)
    *h = height;
}

void DrawObjectsFitted(const std::vector<CDV_VrimObject*>& list, CDV_DrawContext* ctx, const DV_RECT& rect)
{
  if (!ctx)
    return;
  double w = 0.0, h = 0.0, x = 0.0, y = 0.0;
  GetObjectsSize(list, &w, &h);
  GetObjectsPosition(list, &x, &y);
  if (w == 0.0)
    w = 1.0;
  if (h == 0.0)
    h = 1.0;
  const double savedScale = ctx->m_fUserFactor;
  GroupingBeginFit(ctx, rect, x, y, w, h);
  GroupingDrawAll(list, ctx);
  ctx->Restore();
  ctx->m_fUserFactor = savedScale;
}

void DrawTilePreview(const std::vector<CDV_VrimObject*>& list, const CDV_VrimTileArea& tile, CDV_DrawContext* ctx,
                     const DV_RECT& rect)
{
  if (!ctx)
    return;
  double left = static_cast<double>(tile.m_nLeft), right = static_cast<double>(tile.m_nRight);
  double top = static_cast<double>(tile.m_nTop), bottom = static_cast<double>(tile.m_nBottom);
  if (tile.m_bOverlapX)
  {
    left -= tile.m_dOverlapX * g_dUnitsPerInch;
    right += tile.m_dOverlapX * g_dUnitsPerInch;
  }
  if (tile.m_bOverlapY)
  {
    top -= tile.m_dOverlapY * g_dUnitsPerInch;
    bottom += tile.m_dOverlapY * g_dUnitsPerInch;
  }
  double w = (right - left) / g_dUnitsPerInch;
  double h = (bottom - top) / g_dUnitsPerInch;
  if (w == 0.0)
    w = 1.0;
  if (h == 0.0)
    h = 1.0;
  const double x = left / g_dUnitsPerInch;
  const double y = top / g_dUnitsPerInch;
  const double s = GroupingFitScale(rect, w, h);
  const double fittedW = w * g_dUnitsPerInch * s;
  const double fittedH = h * g_dUnitsPerInch * s;

  const double savedScale = ctx->m_fUserFactor;
  ctx->Save();
  // The fitted tile centred in the rectangle, halves rounded toward zero.
  const int64_t marginX = static_cast<int64_t>((static_cast<double>(rect.right - rect.left) - fittedW) / 2.0);
  const int64_t marginY = static_cast<int64_t>((static_cast<double>(rect.bottom - rect.top) - fittedH) / 2.0);
  const double clipLeft = static_cast<double>(rect.left + marginX);
  const double clipTop = static_cast<double>(rect.top + marginY);
  ctx->ClipRect(clipLeft, clipTop, fittedW, fittedH);
  GroupingBeginFit(ctx, rect, x, y, w, h);
  GroupingDrawAll(list, ctx);
  ctx->Restore();
  ctx->Restore();
  ctx->m_fUserFactor = savedScale;
}
