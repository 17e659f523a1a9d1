// The clipping group (kind 19): an ordinary group whose children, when drawn, only add their
// outlines to the drawing context's current path. Its parent turns that path into a clip for
// the later siblings (the ordinary group's drawing), and a container remembers an inserted
// clipping group as its clipping child. The SVG and PDF importers make it from clipping paths.
#pragma once

#include <functional>

#include "document/objects/CDV_VrimObjectGroup.h"

class CDV_DrawContext;

class CDV_VrimObjectGroupClipping : public CDV_VrimObjectGroup
{
public:
  CDV_VrimObjectGroupClipping();
  ~CDV_VrimObjectGroupClipping() override;

  CDV_VrimObject* NewInstance() override;
  bool IsGroup() override;
  // The ordinary group's drawing with the path-only draw flag (0x100000) added.
  int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
};

// The children of `group` in order through `draw(child, asClipPath)`, as the ordinary group draws
// them: a clipping group among them is drawn as a path (asClipPath true) that then clips the
// children after it, up to the next clipping group. For the walks that draw a tree their own way
// (the mat, the picture export).
void DrawChildrenThroughClippingGroups(CDV_VrimObject* group, CDV_DrawContext& ctx,
                                       const std::function<void(CDV_VrimObject*, bool)>& draw);
