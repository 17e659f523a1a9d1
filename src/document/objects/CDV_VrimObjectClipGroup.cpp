#include "document/objects/CDV_VrimObjectClipGroup.h"

#include "document/objects/CDV_VrimObjectDraw.h"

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
