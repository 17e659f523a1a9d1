#include "document/objects/CDV_VrimGrouping.h"

#include <algorithm>
#include <functional>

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
#include "document/objects/CDV_VrimVisibleArea.h"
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

int ClipModeOf(CDV_VrimObject* object)
{
  int clip = 0;
  object->GetClip(clip);
  return clip;
}

// What an object draws over: its box widened by its stroke (measured now, as it lies).
CDV_Box2d DrawnBox(CDV_VrimObject* object)
{
  object->GetBounds();
  return object->GetBoundsWithStroke();
}

// A container whose children an ungrouping may take apart in its place: an ordinary group or a
// folder that clips nothing.
bool IsPlainContainer(CDV_VrimObject* object)
{
  return (object->m_nKind == kVrimKindGroup || object->m_nKind == kVrimKindFolder) && object->GetChildCount() > 0 &&
         !VrimIsClipContainer(object);
}

// A clip path of clip mode 1 made of a clipping group: a group holding copies of its outlines,
// where they lie.
CDV_VrimObject* ClipPathOfClippingGroup(CDV_VrimObject* clipping)
{
  CDV_VrimObject* copy = clipping->Clone(1, 0xFFFF);
  if (!copy)
    return nullptr;
  const std::vector<CDV_VrimObject*> outlines = copy->m_vecChildren;
  copy->RemoveAllChildren(false);
  delete copy;
  auto* group = new CDV_VrimObjectGroup();
  AddChildrenInOrder(group, outlines);
  return group;
}

// What an ungrouped member of a clipped or masked container becomes, so that the mat shows what
// it showed: itself where the clip leaves it whole, nothing where the clip hides it, and where
// the clip cuts it (or may: a mask shows by what it covers) a group of its own that the clip path
// `clip` clips or masks as the container did. `clip` is handed over when the member takes it, else
// the member is placed against its area alone.
struct SDV_ClipPushDown
{
  CDV_VrimObject* m_pContainer = nullptr;
  int m_nMode = 1;
  CDV_VrimClipRegion m_Area;
  std::vector<CDV_VrimObject*> m_vOut;
  std::vector<CDV_VrimObject*> m_vDropped;

  // A member (its geometry where it lies on the page) and the clip path that clips it.
  void Take(CDV_VrimObject* member, const std::function<CDV_VrimObject*()>& clipPath)
  {
    // Its drawn extent, a little more, so that a member whose edge lies on the clip's keeps the
    // clip there (the clip's edge is drawn as the clip cuts it).
    CDV_Box2d box = DrawnBox(member);
    const double reach = 1e-3;
    box = CDV_Box2d{box.minX - reach, box.minY - reach, box.maxX + reach, box.maxY + reach};
    const CDV_VrimClipRegion::EDV_Place place =
        m_Area.IsEmpty() ? CDV_VrimClipRegion::EDV_Place::kOutside : m_Area.Place(box);
    if (place == CDV_VrimClipRegion::EDV_Place::kOutside)
    {
      m_vDropped.push_back(member);
      return;
    }
    if (place == CDV_VrimClipRegion::EDV_Place::kInside && m_nMode == 1)
    {
      m_vOut.push_back(member);
      return;
    }
    auto* group = new CDV_VrimObjectGroup();
    group->SetName(m_pContainer->m_strName.GetBuffer());
    group->m_clrLayer = m_pContainer->m_clrLayer;
    group->AddChild(member);
    if (CDV_VrimObject* path = clipPath())
      group->AddChild(path);
    // Clipped once all are in, as a clip is made.
    group->SetClip(m_nMode);
    m_vOut.push_back(group);
  }
};

// Whether the clip path or mask cuts the object (or may: a mask shows by what it covers), both
// where they lie.
bool CutByClip(CDV_VrimObject* object, CDV_VrimObject* clipPath, int mode)
{
  const CDV_VrimClipRegion area = VrimRegionOf(clipPath, mode == 2);
  if (area.IsEmpty())
    return false;
  const CDV_VrimClipRegion::EDV_Place place = area.Place(DrawnBox(object));
  return place == CDV_VrimClipRegion::EDV_Place::kCrosses ||
         (mode == 2 && place == CDV_VrimClipRegion::EDV_Place::kInside);
}

// Ungrouping of a container that clips or masks what it holds: its members come out as
// SDV_ClipPushDown places them, the clip path or the clipping groups do not. A container whose
// clip path is a cut line (the shape a pattern's tiles fill), or whose only member its clip cuts
// and cannot be taken apart further, stays as it is: false.
bool GroupingDissolveClipped(CDV_VrimObject* container)
{
  CDV_VrimObject* parent = container->GetParent();
  if (!parent)
    return false;
  const int mode = ClipModeOf(container);
  const bool last = mode == 1 || mode == 2;
  if (last)
  {
    const int64_t count = container->GetChildCount();
    if (count < 2 || (mode == 1 && VrimIsCutLineClip(container->GetChild(count - 1))))
      return false;
    // A clipping group among the members would clip what follows it in the parent.
    for (int64_t i = 0; i + 1 < container->GetChildCount(); ++i)
      if (container->GetChild(i)->m_nKind == kVrimKindClippingGroup)
        return false;
  }
  // One member alone that the clip cuts: a plain group or folder gives its members instead (its
  // only member the same way); any other stays clipped in the container, which then cannot be
  // taken apart.
  if (last && container->GetChildCount() == 2)
    for (CDV_VrimObject* only = container->GetChild(0);;)
    {
      if (!CutByClip(only, container->GetChild(1), mode))
        break;
      if (!IsPlainContainer(only))
        return false;
      if (only->GetChildCount() != 1)
        break;
      only = only->GetChild(0);
    }
  CDV_VrimParentBoundsBatch batch;
  std::vector<CDV_VrimObject*> children = container->m_vecChildren;
  container->RemoveAllChildren(false);
  if (last)
    while (children.size() == 2 && IsPlainContainer(children[0]) && CutByClip(children[0], children[1], mode))
    {
      // Out of the container, the group's own transform is all its members take on.
      CDV_VrimObject* only = children[0];
      std::vector<CDV_VrimObject*> members = only->m_vecChildren;
      only->RemoveAllChildren(false);
      delete only;
      members.push_back(children[1]);
      children.swap(members);
    }
  SDV_ClipPushDown push;
  push.m_pContainer = container;
  push.m_nMode = last ? mode : 1;
  std::vector<CDV_VrimObject*> clipOutlines;
  if (last)
  {
    CDV_VrimObject* clipPath = children.back();
    clipOutlines.push_back(clipPath);
    push.m_Area = VrimRegionOf(clipPath, mode == 2);
    for (size_t i = 0; i + 1 < children.size(); ++i)
      push.Take(children[i], [clipPath] { return clipPath->Clone(1, 0xFFFF); });
  }
  else
  {
    // Each clipping group clips the members after it, up to the next one.
    CDV_VrimObject* clipping = nullptr;
    for (CDV_VrimObject* child : children)
    {
      if (child->m_nKind == kVrimKindClippingGroup)
      {
        clipping = child;
        clipOutlines.push_back(child);
        // A hidden clipping group shows nothing of what it clips.
        push.m_Area = VrimRegionOf(child, false);
        continue;
      }
      if (!clipping)
      {
        push.m_vOut.push_back(child);
        continue;
      }
      push.Take(child, [clipping] { return ClipPathOfClippingGroup(clipping); });
    }
  }
  AddChildrenInOrder(parent, push.m_vOut);
  for (CDV_VrimObject* object : push.m_vDropped)
    delete object;
  for (CDV_VrimObject* object : clipOutlines)
    delete object;
  container->RemoveFromParent();
  delete container;
  return true;
}

// Ungroups one object; false when it is no container that ungrouping takes apart.
bool UngroupObject(CDV_VrimObject* object)
{
  if (!object || !object->IsGroup() || VrimIsClipOutline(object))
    return false;
  if (object->IsText())
  {
    const int mode = vrimtextpieces::TextMode(object);
    if (mode == kGroupingModeArched || mode == kGroupingModeOnPath)
      return ConvertTextToPaths(object);
    if (!BreakTextIntoCharacters(object))
      return false;
    object->RemoveFromParent();
    delete object;
    return true;
  }
  if (VrimIsClipContainer(object))
    return GroupingDissolveClipped(object);
  GroupingDissolve(object);
  return true;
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
    UngroupObject(object);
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
    if (!object || !object->GetParent())
      return false;
    return UngroupObject(object);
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
