/*
 * Makes a group draw as bare path by adding one flag, and walks a parent's children so that each
 * such path clips the siblings after it. At most one clip pushed by the walk is in force at a
 * time, and it is taken off before the walk returns.
 */
#include "document/objects/CDV_VrimObjectClipGroup.h"

#include "document/objects/CDV_VrimObjectDraw.h"
#include "ui/CDV_DrawContext.h"

CDV_VrimObjectGroupClipping::CDV_VrimObjectGroupClipping()
{
  m_nKind = kVrimKindClippingGroup;
}

CDV_VrimObjectGroupClipping::~CDV_VrimObjectGroupClipping() = default;

CDV_VrimObject* CDV_VrimObjectGroupClipping::NewInstance()
{
  return new CDV_VrimObjectGroupClipping();
}

bool CDV_VrimObjectGroupClipping::IsGroup()
{
  return true;
}

int CDV_VrimObjectGroupClipping::Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor,
                                      const CDV_Color* strokeColor)
{
  return CDV_VrimObjectGroup::Draw(ctx, flags | kVrimDrawPathOnly, fillColor, strokeColor);
}

void DrawChildrenThroughClippingGroups(CDV_VrimObject* group, CDV_DrawContext& ctx,
                                       const std::function<void(CDV_VrimObject*, bool)>& draw)
{
  bool clipped = false;
  for (int64_t i = 0; i < group->GetChildCount(); ++i)
  {
    CDV_VrimObject* child = group->GetChild(i);
    if (child->m_nKind != kVrimKindClippingGroup)
    {
      draw(child, false);
      continue;
    }
    // The old clip goes before the new path is drawn, so clipping groups replace each other
    // instead of adding up.
    if (clipped)
      ctx.Restore();
    draw(child, true);
    // Only a true answer is paired with a Restore.
    clipped = ctx.PushClip(false);
  }
  if (clipped)
    ctx.Restore();
}
