// The native views of custom-drawn controls and their peers (see ui/CDV_CustomView.h).
//
// Every view here paints by calling its control's OnDraw with a painter over the view, and
// passes the mouse events of its kind to the control's CDV_CustomViewEvents with the position
// in view coordinates (top-left origin, y down), each coordinate truncated toward zero, and the
// modifier flags. The control is the one the view's peer bound it to; once the peer is gone the
// view paints only its own background and ignores the mouse.
#pragma once

#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <cstdint>

#include "foundation/CDV_Color.h"
#include "ui/CDV_CustomView.h"
#include "ui/native/CDVNS_Native.h"

class QMouseEvent;
class CDV_CustomViewEvents;

// The family's base view.
class CDVNS_CustomDrawnView : public QWidget
{
  Q_OBJECT

public:
  // Which events a view passes on.
  static constexpr unsigned kPassMouseDown = 1;
  static constexpr unsigned kPassMouseUpAndDrag = 2;
  static constexpr unsigned kPassMouseMoves = 4;   // tracks the pointer
  static constexpr unsigned kTakesFocus = 8;       // a press makes it the focused view
  static constexpr unsigned kLeftButtonOnly = 16;  // presses of other buttons are not passed on

  CDVNS_CustomDrawnView(unsigned events, bool flipped, QWidget* parent = nullptr);
  ~CDVNS_CustomDrawnView() override;

  bool isFlipped() const { return m_bFlipped; }
  unsigned GetPassedEvents() const { return m_nEvents; }
  // The control the view is bound to, or null.
  CDV_Control* GetCPPControl() const { return ControlOfView(this); }

  // A mouse event's position as the control receives it: view coordinates, truncated.
  static void EventPoint(const QMouseEvent* event, int64_t& x, int64_t& y);
  // A mouse event's modifier flags as the control receives them (the low 16 bits clear).
  static uint64_t EventFlags(const QMouseEvent* event);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  CDV_CustomViewEvents* Events() const;

  unsigned m_nEvents;
  bool m_bFlipped;
};

// The colour picker's colour boxes (new, old, custom and basic colours): presses.
class CDVNS_ColorPickerColorBoxNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_ColorPickerColorBoxNSView(QWidget* parent = nullptr);
};

// The colour picker's model map: flipped; presses, releases and drags.
class CDVNS_ControlColorPickerModelMapNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_ControlColorPickerModelMapNSView(QWidget* parent = nullptr);
};

// The gradient slider of the gradient settings: flipped; presses, releases and drags.
class CDVNS_VrimControlFillGradientSliderNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlFillGradientSliderNSView(QWidget* parent = nullptr);
};

// The pen grid and pen list of the swatch pane: flipped; presses and pointer movement.
class CDVNS_ColorPickerPaletteNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_ColorPickerPaletteNSView(QWidget* parent = nullptr);
};

// The fill buttons: a press goes to the control's OnViewPressed, then to the button's own
// handling. The control arrives through SetCPPControl (the dialog hands it over when it attaches
// the control); until then presses only do what a button does.
class CDVNS_VrimControlFillNSButton : public QPushButton, public CDVNS_CPPControlHolder
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlFillNSButton(QWidget* parent = nullptr);
  ~CDVNS_VrimControlFillNSButton() override;

  void SetCPPControl(CDV_Control* control) override { m_pCPPControl = control; }
  CDV_Control* GetCPPControl() const { return m_pCPPControl; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The button, and inside it the fill its control shows (when the control has one to show).
  void paintEvent(QPaintEvent* event) override;

private:
  CDV_Control* m_pCPPControl;
};

// The colour-well button: a push button that shows a colour inside its frame.
class CDVNS_NSColorButton : public QPushButton
{
  Q_OBJECT

public:
  // A click first goes to the colour button control bound to the view (its OnPressed), then,
  // like any button's, to the window's controller.
  explicit CDVNS_NSColorButton(QWidget* parent = nullptr);
  ~CDVNS_NSColorButton() override;

  // Shows the colour (null: nothing changes).
  void SetColor(const CDV_Color* color);
  const CDV_Color& GetColor() const { return m_Color; }
  bool HasColor() const { return m_bHasColor; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  CDV_Color m_Color;
  bool m_bHasColor;
};

// The peer of a custom-drawn view: keeps the view and gives it the back pointer to the control.
class CDVNS_CustomViewControl_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_CustomViewControl_Impl(CDV_Control* control);
  ~CDVNS_CustomViewControl_Impl() override;

  // Stores the view and binds it to the control; whether a view was given.
  bool AttachView(CDV_NativeView view) override;
};

class CDVNS_ColorPickerColorBoxNSView_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_ColorPickerColorBoxNSView_Impl(CDV_Control* control) : CDVNS_CustomViewControl_Impl(control) {}
};

class CDVNS_ControlColorPickerModelMapNSView_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_ControlColorPickerModelMapNSView_Impl(CDV_Control* control) : CDVNS_CustomViewControl_Impl(control) {}
};

class CDVNS_VrimControlFillGradientSliderNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_VrimControlFillGradientSliderNSViewControl_Impl(CDV_Control* control)
      : CDVNS_CustomViewControl_Impl(control)
  {
  }
};

class CDVNS_ControlColorPickerPaletteColorsNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_ControlColorPickerPaletteColorsNSViewControl_Impl(CDV_Control* control)
      : CDVNS_CustomViewControl_Impl(control)
  {
  }
};

class CDVNS_ControlColorPickerPaletteColorListNSViewControl_Impl : public CDVNS_CustomViewControl_Impl
{
public:
  explicit CDVNS_ControlColorPickerPaletteColorListNSViewControl_Impl(CDV_Control* control)
      : CDVNS_CustomViewControl_Impl(control)
  {
  }
};

// Registers the peers above (and the colour and fill button peers) with the peer registry, and
// the view classes with the layout loader.
void RegisterCustomViewPeers();
