// The stencil bridge tool: a straight line dragged across the design (Shift: in steps of 45
// degrees) with a preview of the bar; on release every object the line crosses gets a bridge
// of "stencil_width" through the stencil bridge utility, as one undo step. Escape drops the line.
#pragma once

#include <cstdint>

#include "workspace/tools/CDV_VrimToolUI.h"

constexpr int64_t kDV_StencilDragState = 26;

class CDV_VrimToolUI_StencilBridge : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_StencilBridge(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolStencilBridge) {}

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;

  // The line to the pointer (view pixels) and the bar's preview.
  virtual void UpdateDrag(int64_t x, int64_t y);
  // Bridges over the objects the line crosses; nothing recorded when none is made.
  virtual void FinishShape();
};
