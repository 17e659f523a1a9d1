// The peer of a library thumbnail grid: binds the grid to its native view
// (CDVNS_VrimMyLibraryThumbNSView_MyLib, _Fonts or _Projects) and gives the grid the view's
// hover timer and its drag start. Declared without window-system types; implemented in the window
// layer (src/ui/native). Without a view every operation does nothing. The grid answers its view
// through CDV_CustomViewEvents (the mouse), OnDraw and CDV_VrimMyLibraryThumbViewEvents.
#pragma once

#include <cstdint>

#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_CGContext.h"

// The peer class of the grid views (registered by RegisterLibraryThumbViews).
inline constexpr const char* kDV_PeerClassLibraryThumbView = "CDVNS_VrimMyLibraryThumbNSViewControl_Impl";

// What a grid view tells its grid besides the mouse: a tick of the hover timer, the end of the
// native drag it started and Return or Enter pressed in it.
class CDV_VrimMyLibraryThumbViewEvents
{
public:
  virtual ~CDV_VrimMyLibraryThumbViewEvents() = default;
  virtual void OnHoverTimer() = 0;
  virtual void DragEnded(uint64_t token) = 0;
  // Return or Enter: opens what is chosen, once; whether the grid took the key.
  virtual bool OnOpenKey() { return false; }
};

class CDVNS_VrimMyLibraryThumbNSViewControl_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_VrimMyLibraryThumbNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimMyLibraryThumbNSViewControl_Impl() override;

  // Binds a grid view; false for another kind of view.
  bool AttachView(CDV_NativeView view) override;
  // Whether the view has a hover timer (only the designs view).
  virtual bool HasHoverTimer();
  // Starts the view's repeating one-second hover timer (kept until KillHoverTimer).
  virtual void StartHoverTimer();
  virtual void KillHoverTimer();
  virtual bool IsHoverTimerRunning();
  // Starts the native drag of the record registered under the token (views that are drag
  // sources) showing the picture with the press at its place in it (the picture's top-left at
  // (left, top) of the view); the view reports its end to the grid (DragEnded).
  virtual void DragDropStart(uint64_t token, const CDV_CGImageRef& picture, double left, double top);
};

// Registers the grid's peer class and its three native view classes with the window layer.
void RegisterLibraryThumbViews();
