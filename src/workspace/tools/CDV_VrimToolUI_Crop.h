// The crop tool: a rectangle laid over the mat, adjusted by eight handles or moved whole, and
// Enter (or Return) cuts the page's objects (or the selection's, with "crop_selection") to it
// as one undo step that holds the pages before and after. The rectangle lives in the tool; the
// mat view draws it through CDV_VrimCropFrameSource while the tool is current.
#pragma once

#include <cstdint>

#include "workspace/mat/CDV_VrimMatFrameTools.h"
#include "workspace/tools/CDV_VrimToolUI.h"

// Drag states of the crop tool: a handle's number plus 1 (2 to 9), a new rectangle, a move.
constexpr int64_t kDV_CropDragFirstHandle = 2;
constexpr int64_t kDV_CropDragLastHandle = 9;
constexpr int64_t kDV_CropDragNew = 23;
constexpr int64_t kDV_CropDragMove = 24;

class CDV_VrimToolUI_Crop : public CDV_VrimToolUI, public CDV_VrimCropFrameSource
{
public:
  explicit CDV_VrimToolUI_Crop(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolCrop) {}
  ~CDV_VrimToolUI_Crop() override = default;

  // Leaving the tool drops the rectangle without cropping.
  void EndEdit() override;
  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  // Crops; consumed also without a rectangle.
  bool OnEnterKey() override;
  bool OnReturnKey() override { return OnEnterKey(); }
  // Drops the rectangle (and a rectangle being drawn).
  bool OnEscapeKey() override;

  virtual void MoveCropRect(double x, double y);
  virtual void TrackNewCropRect(double x, double y);
  virtual void FinishNewCropRect() {}

  // Cuts the inputs to the rectangle; false when nothing was recorded.
  bool ApplyCrop();
  // The handle (1 to 8) whose square holds the point (inches); 0 when none.
  int HitCropHandle(double x, double y) const;
  // A handle's position (inches).
  void GetHandlePoint(int handle, double& x, double& y) const;

  bool GetCropRect(DV_REALRECT& rect) override;
  int64_t GetCropHandleSize() override { return m_nHandleSize; }
  int GetActiveCropHandle() override { return m_nHoverHandle; }

  int64_t m_nHandleSize = 8;
  int m_nHoverHandle = 0;
  double m_rcCrop[4] = {0, 0, 0, 0};  // x0, y0, x1, y1 in inches, normalised
  bool m_bCropActive = false;
  double m_ptDragOffset[2] = {0, 0};

private:
  void DragCropHandle(int handle, double x, double y);
  void UpdateCropHover(double x, double y);
  void Normalise();
  void ShowFrame();
};

void RegisterCropTool();
