// Custom-drawn controls and the native views that show them.
//
// A custom-drawn control is a toolkit control that paints into the native graphics context its
// view hands to OnDraw and handles the mouse itself. Its native view (in the window layer) asks
// the control to draw, and passes mouse events on as integer view coordinates (top-left origin,
// y down, each coordinate truncated) with the modifier flags (kDV_Modifier..., the low 16 bits
// always clear). The view reaches the control through the back pointer its peer sets; once the
// peer is gone the view draws nothing of the control and ignores the mouse.
//
// Controls that take mouse events implement CDV_CustomViewEvents (the view finds it on the
// control it is bound to). The views and the events each passes on:
//   colour box view        (kDV_PeerClassColorBoxView)        press
//   model map view         (kDV_PeerClassModelMapView)        press, release, drag
//   gradient slider view   (kDV_PeerClassGradientSliderView)  press, release, drag
//   pen grid and list view (kDV_PeerClassPaletteColorsView,
//                           kDV_PeerClassPaletteColorListView) press, movement
//   fill button            (kDV_PeerClassFillButton)          OnViewPressed, then the button's own
//                                                             press handling
//   colour button          (kDV_PeerClassColorButton)         none (a push button showing a colour)
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"

class CDV_Color;

// Peer classes of the custom-drawn views.
inline constexpr const char* kDV_PeerClassColorBoxView = "CDVNS_ColorPickerColorBoxNSView_Impl";
inline constexpr const char* kDV_PeerClassModelMapView = "CDVNS_ControlColorPickerModelMapNSView_Impl";
inline constexpr const char* kDV_PeerClassGradientSliderView = "CDVNS_VrimControlFillGradientSliderNSViewControl_Impl";
inline constexpr const char* kDV_PeerClassFillButton = "CDVNS_VrimControlFillNSButton_Impl";
inline constexpr const char* kDV_PeerClassColorButton = "CDVNS_ControlColorButton_Impl";
inline constexpr const char* kDV_PeerClassPaletteColorsView = "CDVNS_ControlColorPickerPaletteColorsNSViewControl_Impl";
inline constexpr const char* kDV_PeerClassPaletteColorListView =
    "CDVNS_ControlColorPickerPaletteColorListNSViewControl_Impl";

// The mouse events a custom-drawn view passes to its control; each does nothing unless the
// control overrides it.
class CDV_CustomViewEvents
{
public:
  virtual ~CDV_CustomViewEvents() = default;
  virtual void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags);
  virtual void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags);
  virtual void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags);
  // Movement without a pressed button (views that track the pointer).
  virtual void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags);
  // A press on a fill button (no position).
  virtual void OnViewPressed();
  // The second press of a double click (views that pass double clicks).
  virtual void OnViewDoubleClick(int64_t, int64_t, uint64_t) {}
  // The second (right) button pressed, dragged and released, for views that pan with it.
  virtual void OnViewOtherMouseDown(int64_t, int64_t, uint64_t) {}
  virtual void OnViewOtherMouseDragged(int64_t, int64_t, uint64_t) {}
  virtual void OnViewOtherMouseUp(int64_t, int64_t, uint64_t) {}
};

// The fill button's peer: keeps any view; its colour setter does nothing. Built without a
// control (the button's view is handed its control directly).
class CDVNS_VrimControlFillNSButton_Impl : public CDVNS_Control_Impl
{
public:
  CDVNS_VrimControlFillNSButton_Impl();
  ~CDVNS_VrimControlFillNSButton_Impl() override;

  // Stores the view; whether one was given.
  bool AttachView(CDV_NativeView view) override;
  // Does nothing.
  virtual void SetColor(const CDV_Color* color);
};

// The colour button's peer over a colour-well button view.
class CDVNS_ControlColorButton_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlColorButton_Impl(CDV_Control* control);
  ~CDVNS_ControlColorButton_Impl() override;

  // Stores the view; whether one was given.
  bool AttachView(CDV_NativeView view) override;
  // Shows the colour on a colour-well view (null: nothing).
  virtual void SetColor(const CDV_Color* color);
  // The button's title; false without a view.
  virtual bool SetTitle(const char* text);
  // The program's image of that name on the button (without an extension ".png" is tried too);
  // false, and the image unchanged, without a view or when there is no such image.
  virtual bool SetImageName(const char* name);
};

// Registers a custom-drawn control's peer class (a peer that binds the control to its view) and a
// layout view class shown by the cut lists' scroll-content view (flipped; it paints through the
// control's OnDraw and passes the mouse to the control's CDV_CustomViewEvents). Implemented by the
// window layer.
void RegisterScrollContentViewClass(const char* viewClass, const char* peerClass);
