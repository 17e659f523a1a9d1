// The native peer of a control, as the toolkit sees it.
//
// A peer wraps one native view of a window layout (or one it creates in code) and keeps a back
// pointer to its toolkit control. The class is declared here without any window-system type;
// its operations are implemented by the window layer (src/ui/native), which also defines the
// peers of the individual control kinds. Plain code reaches a peer only through its virtual
// operations and creates peers through the peer registry (CDV_UiPeerRegistry.h), never
// directly.
//
// Every operation does nothing, or answers false, 0 or an empty rectangle, when the peer wraps
// no view. A peer kind adds its virtual operations after these.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CDV_UiTypes.h"

class CDV_Control;
class CDV_Dialog;
class CDV_Cursor;
class CDV_ListViewPeer;
class CDVNS_ControlScrollView_Impl;

// Something a peer without a view forwards enabling and redrawing to (for instance a custom
// drawing surface).
class CDVNS_ControlProxy
{
public:
  virtual ~CDVNS_ControlProxy() = default;
  virtual void SetEnabled(bool enabled) { (void)enabled; }
  virtual void Redraw() {}
};

class CDVNS_Control_Impl
{
public:
  // A peer of `control` (or of none).
  explicit CDVNS_Control_Impl(CDV_Control* control = nullptr);
  // Releases the view binding: the view forgets the control; the view itself belongs to its
  // window.
  virtual ~CDVNS_Control_Impl();
  CDVNS_Control_Impl(const CDVNS_Control_Impl&) = delete;
  CDVNS_Control_Impl& operator=(const CDVNS_Control_Impl&) = delete;

  // Takes the native view the peer wraps; false when the view does not suit the peer.
  virtual bool AttachView(CDV_NativeView view) = 0;
  // Creates a plain native view with the frame inside `parent`; false in the base.
  virtual bool CreateView(const DV_RECT& frame, CDV_NativeView parent);
  // Creates the native control of `control` in code inside the parent dialog's window, with the
  // id as its tag, the frame and the text; false in the base.
  virtual bool CreateControl(CDV_Control* control, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                             const char* text);
  // Adds the native view of `control` as a subview of this peer's view and, with a rectangle,
  // sets its frame; false without a view.
  virtual bool AddSubview(CDV_Control* control, const DV_RECT* rect);
  // Shows or hides the view.
  virtual void Show(bool show);
  // Turns the view on or off (the proxy's SetEnabled when there is no view).
  virtual void Enable(bool enable);
  // Asks the view to redraw (the proxy's Redraw when there is no view).
  virtual void Redraw();

  // Clears the back pointer that the view keeps to the control, so that the view no longer
  // calls into it; true.
  virtual bool Unhook();
  // Lets the view go (its back pointer is cleared first).
  virtual void DetachView();
  // Applies a cursor record to the view; nothing in the base.
  virtual void SetCursor(const CDV_Cursor* cursor);
  // The view's tool tip; false without a view.
  virtual bool SetToolTip(const char* text);
  // Asks the view to redraw a part of it.
  virtual void RedrawRect(const DV_RECT& rect);
  // The view's frame in its parent's coordinates (zeros without a view).
  virtual DV_FRAME GetFrame();
  // Sets the view's frame from an integer rectangle (through SetFrameRect).
  virtual void SetFrame(const DV_RECT& rect);
  virtual void SetFrameRect(const DV_FRAME& frame);
  // The view's bounds: (0, 0, width, height).
  virtual DV_FRAME GetBounds();
  // Sets the visible text of the view (a label's text, a button's title, a field's text); the
  // flag is handed on to kinds that use it. False without a view.
  virtual bool SetText(const char* text, bool flag);
  // The visible text of the view; false without a view.
  virtual bool GetText(std::string& text);
  // Whether the view is shown (false without a view).
  virtual bool IsVisible();
  // The backing scale factor of the view's window; 1 without a view.
  virtual double GetBackingScale();
  // Whether the mouse pointer lies inside the view's bounds.
  virtual bool IsMouseInside();
  // The wrapped view, or null (also after the window system destroyed it).
  virtual CDV_NativeView GetView() const;
  // The peer as a list view's or a scroll view's peer; null for other kinds. (Plain code asks
  // these instead of casting: the peers' type information lives in the window layer.)
  virtual CDV_ListViewPeer* AsListViewPeer() { return nullptr; }
  virtual CDVNS_ControlScrollView_Impl* AsScrollViewPeer() { return nullptr; }

  // The proxy object (not owned), or null.
  void SetProxy(CDVNS_ControlProxy* proxy) { m_pProxy = proxy; }
  CDVNS_ControlProxy* GetProxy() const { return m_pProxy; }
  CDV_Control* GetControl() const { return m_pControl; }

protected:
  // Binds the view: keeps a guarded reference to it and gives it the back pointer to the
  // control. An earlier view is detached first. False for a null view.
  bool BindView(CDV_NativeView view);

  struct ViewBinding;  // defined by the window layer

  CDV_Control* m_pControl;
  CDVNS_ControlProxy* m_pProxy;
  ViewBinding* m_pBinding;
};
