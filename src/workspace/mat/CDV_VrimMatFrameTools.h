// What the mat view reads of the distortion and crop tools to draw their frames. The tools
// implement these beside CDV_VrimToolUI; the mat view asks its tool objects of kinds 10 and 20.
#pragma once

#include <cstdint>

#include "ui/CDV_DrawContext.h"

// The distortion tool's envelope.
class CDV_VrimDistortFrameSource
{
public:
  virtual ~CDV_VrimDistortFrameSource() = default;
  // The four corners (inches) in the order they are joined; false when there is no envelope.
  virtual bool GetDistortCorners(double (&corners)[4][2]) = 0;
  // The side of the corner squares (view pixels).
  virtual int64_t GetDistortHandleSize() = 0;
  // The corner being dragged, 1 to 4; 0 none.
  virtual int GetActiveDistortCorner() = 0;
  // The tool was chosen: the envelope is laid over the selection (unless a distortion runs).
  virtual void BeginOnSelection() {}
};

// The crop tool's rectangle and handles.
class CDV_VrimCropFrameSource
{
public:
  virtual ~CDV_VrimCropFrameSource() = default;
  // The crop rectangle (inches, normalised); false while the tool has none.
  virtual bool GetCropRect(DV_REALRECT& rect) { (void)rect; return false; }
  // The side of the handle squares (view pixels).
  virtual int64_t GetCropHandleSize() = 0;
  // The handle being dragged: 1 top-left, 2 top centre, 3 top-right, 4 right centre,
  // 5 bottom-right, 6 bottom centre, 7 bottom-left, 8 left centre; 0 none.
  virtual int GetActiveCropHandle() = 0;
};
