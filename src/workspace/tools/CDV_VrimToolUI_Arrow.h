// The select tool (kind 0, letter "v"): selects by click and rubber band, moves the selection,
// and drives the eight handles that move, scale, rotate and skew it. The geometric change of a
// drag is the mat view's (its live transforms); the tool decides what a press hits, which drag
// begins, what a motion means and how the drag ends.
#pragma once

#include <cstdint>

#include "ui/CDV_UiTypes.h"
#include "workspace/tools/CDV_VrimToolUI.h"

class CDV_VrimObject;

// Drag modes of the select tool: 1 the rubber band, 2 to 9 the handles in the order top-left,
// top, top-right, right, bottom-right, bottom, bottom-left, left (2 is also the object move).
constexpr int64_t kDV_ArrowDragBand = 1;
constexpr int64_t kDV_ArrowDragFirstHandle = 2;
constexpr int64_t kDV_ArrowDragLastHandle = 9;

// Handle sizes in view pixels by grip mode.
struct SDV_HandleMetrics
{
  int64_t size = 32;    // m
  int64_t offset = 0;   // k
  int64_t zone = 0;     // c (0: no rotate zones)
};

class CDV_VrimToolUI_Arrow : public CDV_VrimToolUI
{
public:
  explicit CDV_VrimToolUI_Arrow(CDV_VrimControlMatUI* matView) : CDV_VrimToolUI(matView, kDV_ToolArrow) {}
  ~CDV_VrimToolUI_Arrow() override = default;

  bool OnMouseDown(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseUp(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnMouseMove(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t modifiers, double fx, double fy) override;
  bool OnEscapeKey() override;
  bool OnTabKey(uint64_t modifiers) override;
  bool OnLeftArrowKey() override { return Nudge(-1, 0); }
  bool OnRightArrowKey() override { return Nudge(1, 0); }
  bool OnUpArrowKey() override { return Nudge(0, -1); }
  bool OnDownArrowKey() override { return Nudge(0, 1); }

  // Handle metrics of a grip mode (0 basic, 1 advanced) at the interface scale.
  static SDV_HandleMetrics GetHandleMetrics(int64_t gripMode, double scale = 1.0);
  // The handle square i (0 top-left ... 7 left) around the selection box in view pixels, and
  // its rotate zone (advanced mode only; empty otherwise).
  static DV_RECT GetHandleRect(const SDV_HandleMetrics& metrics, const DV_RECT& box, int index);
  static DV_RECT GetZoneRect(const SDV_HandleMetrics& metrics, const DV_RECT& box, int index);
  // The handle (0..7) or zone (8 + handle) under the view point, or -1.
  static int HitHandle(const SDV_HandleMetrics& metrics, const DV_RECT& box, int64_t x, int64_t y);

  // The transform mode: 0 basic, 1 advanced, 2 rotate and skew while a zone is dragged.
  int64_t GetTransformMode() const { return m_nTransformMode; }
  void SetTransformMode(int64_t mode) { m_nTransformMode = mode; }
  bool StartedOnObject() const { return m_bStartedOnObject != 0; }
  // The band rectangle of the running rubber band (inches, not normalised).
  void GetBand(double& x1, double& y1, double& x2, double& y2) const
  {
    x1 = m_dBandX1, y1 = m_dBandY1, x2 = m_dBandX2, y2 = m_dBandY2;
  }

private:
  CDV_VrimObject* ObjectAt(double x, double y) const;
  void StartHandleDrag(int handle, double x, double y, int64_t viewX, int64_t viewY);
  void DragStep(double x, double y, int64_t viewX, int64_t viewY, uint64_t modifiers);
  void BandStep(double x, double y);
  void DrawBand(const DV_RECT& band);
  void SelectByBand(bool touching);
  void CommitDrag(int64_t state);
  void Duplicate();
  void EndTracking();
  void Hover(double x, double y, int64_t viewX, int64_t viewY);
  void SetHover(CDV_VrimObject* object);
  bool Nudge(int dx, int dy);
  bool GetSelectionViewBox(DV_RECT& box) const;
  int64_t GripMode() const;

  uint8_t m_bStartedOnObject = 0;
  int64_t m_nTransformMode = 0;
  double m_dOffsetX = 0, m_dOffsetY = 0;    // selection top-left minus the press point
  double m_dPivotX = 0, m_dPivotY = 0;      // rotation pivot in view pixels
  double m_dBandX1 = 0, m_dBandY1 = 0, m_dBandX2 = 0, m_dBandY2 = 0;
  DV_RECT m_rcBand{};                       // the band last drawn (view pixels)
};
