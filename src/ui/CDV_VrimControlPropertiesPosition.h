// The reference-point control of the Position and Size section: a small 3 x 3 grid whose chosen
// point (0 top left, 1 top centre, ... 8 bottom right) says which point of the selection's bounds
// X and Y stand for. The point is kept for the run and shared by every user of the control.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_DrawContext.h"

inline constexpr const char* kDV_PeerClassPropPositionView = "CDVNS_VrimControlPropPositionNSView_Impl";

// The program's reference point, 0 at first.
int& PropReferencePoint();

class CDV_VrimControlPropertiesPosition : public CDV_Control, public CDV_CustomViewEvents
{
public:
  CDV_VrimControlPropertiesPosition();
  ~CDV_VrimControlPropertiesPosition() override;

  void WrapNative(CDV_NativeView view) override;
  // White, a grey frame, black squares on the nine points, the chosen one marked in red.
  void OnDraw(CDV_NativeGraphicsContext context) override;
  // While enabled, a press picks the cell under it; the listener hears of it.
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;

  // The cell at (x, y) of a control of that size: column x / (width / 3), row y / (height / 3),
  // each at most 2.
  static int CellAt(int64_t x, int64_t y, int64_t width, int64_t height);
  // Told after the point changed by a press.
  void SetListener(std::function<void(int)> listener) { m_fnChanged = std::move(listener); }
  // The drawing of the last OnDraw (for checks of its pixels).
  CDV_DrawContext& GetCanvas() { return m_Canvas; }
  // Draws the control at that size into its canvas.
  void Render(int64_t width, int64_t height);

private:
  std::function<void(int)> m_fnChanged;
  CDV_DrawContext m_Canvas;
};
