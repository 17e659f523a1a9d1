// The native peers of dialogs, as the toolkit sees them.
//
// `CDVNS_Dialog_Impl` serves a pane (its native side is a view controller) and
// `CDVNS_Window_Impl` a window (a window controller). The peer creates the native controller
// from the layout named like the controller class, runs or embeds it, moves and sizes it, and
// forwards everything else to the controller. The classes are declared here without any
// window-system type; the window layer (src/ui/native) implements them, and plain code creates
// them only through the peer registry (CDV_UiPeerRegistry.h).
//
// A dialog holds its peer through a shared pointer: a dialog that shares another's peer keeps
// it alive, and when the dialog a peer serves dies first the peer is detached from it (it then
// forwards nothing). Every operation does nothing, or answers false, 0 or an empty frame,
// without a controller.
#pragma once

#include <cstdint>

#include "ui/CDV_UiTypes.h"

class CDV_Control;
class CDV_Dialog;
class CDV_Menu;

class CDVNS_Dialog_Impl
{
public:
  // A peer serving `dialog`.
  explicit CDVNS_Dialog_Impl(CDV_Dialog* dialog);
  // Releases the controller when the peer owns it (its window or view goes with it, once the
  // window system is done with the events in progress).
  virtual ~CDVNS_Dialog_Impl();
  CDVNS_Dialog_Impl(const CDVNS_Dialog_Impl&) = delete;
  CDVNS_Dialog_Impl& operator=(const CDVNS_Dialog_Impl&) = delete;

  // A plain window with the content rectangle (x, y, width, height), a title bar, a close button
  // (style 0x04) and a resize border (0x10); shown at once with 0x02.
  virtual bool CreateWindow(int64_t x, int64_t y, int64_t width, int64_t height, uint64_t style);
  // Loads the window controller of that class from its layout and keeps it; the window is
  // loaded (the dialog's OnInitDialog runs) but not shown.
  virtual bool CreateFromNib(const char* name);
  // Loads the view controller of a pane.
  virtual bool CreateChildFromNib(const char* name);
  // Loads the window controller and runs its window modally; the end code, or -1 when there is
  // no class or layout of that name.
  virtual int64_t DoModal(const char* name);
  // Binds a toolkit menu to the context menu of that name held by the pane's or window's view,
  // loaded from the menu resources when the view holds none yet; false without a controller or
  // when there is no menu of that name.
  virtual bool LoadContextMenu(CDV_Menu* menu, const char* name);
  virtual void ChangeBackgroundColor();
  virtual void ChangeControlColors();
  // Centres the window over its parent window (else on its screen) and runs it modally; the end
  // code.
  virtual int64_t RunModal();
  // Stores the controller and points it at the dialog; true when not null.
  virtual bool SetController(CDVNS_ControllerBase* controller);
  // Ends the native run with the code (windows: cut the controller loose, stop the modal loop,
  // close the window).
  virtual bool EndModal(int64_t code);
  virtual void SetContentMaxSize(int64_t width, int64_t height);
  // The content view's frame in screen coordinates.
  virtual DV_FRAME GetScreenRect();
  // The content view's frame (panes: the view's).
  virtual DV_FRAME GetContentRect();
  // The window's frame (panes: the view's).
  virtual DV_FRAME GetFrame();
  virtual void SetFrame(const DV_RECT& rect);
  virtual void SetFrameRect(const DV_FRAME& frame);
  // The native control with that tag (the controller's GetNativeControl); when found it is
  // bound to the toolkit control.
  virtual CDV_NativeView GetNativeControl(int64_t id, CDV_Control* control);
  virtual bool RemoveFromParent();
  // Adds a child pane: its view as a subview, or its window as a child window when the child's
  // m_bChildWindow is set.
  virtual bool AddChild(CDV_Dialog* child);
  // Adds a control's native view to the dialog's view (the window's content view).
  virtual bool AddControlView(CDV_Control* control);
  virtual double GetBackingFactor();
  virtual void UpdateLayout();
  virtual DV_FRAME GetBounds();
  virtual void SetBounds(const DV_RECT& rect);
  virtual void SetBoundsRect(const DV_FRAME& frame);
  virtual void Redraw();
  // Reserved; 0.
  virtual int64_t ReservedHook();
  virtual void SetTitle(const char* text);
  virtual bool IsVisible();
  virtual void Show(bool show);
  virtual void BringToFront();
  virtual void Close();
  // Turns every control below the pane's view on or off (windows: nothing).
  virtual void Enable(bool enable);
  // Window operations (nothing, or null, for panes).
  virtual CDV_NativeView GetNativeControlById(int64_t id);
  virtual void StartTimer(int64_t timerId);
  virtual void KillTimer(int64_t timerId);
  virtual void CaptureMouseEventsPopUpPanel();
  virtual void ReleaseMouseEventsPopUpPanel();

  // Stops the modal loop of the window with the code, without cutting the controller loose or
  // closing the window (the close button's road).
  virtual void StopModal(int64_t code);
  // The dialog is going away: the peer and its controller forget it.
  virtual void DetachDialog(CDV_Dialog* dialog);

  CDVNS_ControllerBase* GetController() const { return m_Controller; }
  CDV_Dialog* GetDialog() const { return m_pDialog; }
  bool OwnsController() const { return m_bOwnsController != 0; }

  // Used by the controller when it is destroyed before the peer.
  void ForgetController(CDVNS_ControllerBase* controller);

protected:
  // Lets go of an owned controller before another takes its place.
  void ReleaseOwnedController();

  CDVNS_ControllerBase* m_Controller;  // null until created or attached
  CDV_Dialog* m_pDialog;               // the dialog served; null once detached
  uint8_t m_bOwnsController;
};

class CDVNS_Window_Impl : public CDVNS_Dialog_Impl
{
public:
  explicit CDVNS_Window_Impl(CDV_Dialog* dialog);
  ~CDVNS_Window_Impl() override;

  bool SetController(CDVNS_ControllerBase* controller) override;
  bool EndModal(int64_t code) override;
  void StopModal(int64_t code) override;
  void SetContentMaxSize(int64_t width, int64_t height) override;
  DV_FRAME GetScreenRect() override;
  DV_FRAME GetContentRect() override;
  DV_FRAME GetFrame() override;
  void SetFrame(const DV_RECT& rect) override;
  void SetFrameRect(const DV_FRAME& frame) override;
  bool RemoveFromParent() override;
  bool AddChild(CDV_Dialog* child) override;
  bool AddControlView(CDV_Control* control) override;
  void Redraw() override;
  void SetTitle(const char* text) override;
  bool IsVisible() override;
  void Show(bool show) override;
  void BringToFront() override;
  void Close() override;
  void Enable(bool enable) override;
  CDV_NativeView GetNativeControlById(int64_t id) override;
  void StartTimer(int64_t timerId) override;
  void KillTimer(int64_t timerId) override;
  void CaptureMouseEventsPopUpPanel() override;
  void ReleaseMouseEventsPopUpPanel() override;

private:
  // A dialog made with a window peer that then loads a pane's layout (an embedded pane): the
  // operations on its frame, visibility and children act on the pane's view, as a pane peer's do.
  bool HoldsPane() const;
};
