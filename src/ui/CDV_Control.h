// The control base: a toolkit object bound to one native control of a dialog's layout.
//
// A dialog attaches a control to the native view whose tag is the control's four-character id
// (CDV_Dialog::AttachControl): the control wraps that view in its native peer (WrapNative),
// then initialises itself (Init, OnInit). Controls are members of their dialog; the dialog does
// not own them. A control without a peer ignores setters and answers 0, false or -1.
//
// Control kinds add their virtual operations after these, in the order given here.
#pragma once

#include <cstdint>

#include "ui/CDV_UiTypes.h"

class CDV_Dialog;
class CDV_String;
class CDVNS_Control_Impl;

class CDV_Control
{
public:
  CDV_Control();
  // Deletes the native peer (the native view belongs to its window).
  virtual ~CDV_Control();
  CDV_Control(const CDV_Control&) = delete;
  CDV_Control& operator=(const CDV_Control&) = delete;

  // True while the control has no peer.
  virtual bool CanCreate();
  // Creates the native control in code inside the parent dialog's window. The base creates
  // nothing and answers whether the control has no peer.
  virtual bool Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text);
  // The same with the localised text of a string id.
  virtual bool CreateWithTextId(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, int stringId);
  // Wraps a native view (or null) in the control's peer; the base does nothing.
  virtual void WrapNative(CDV_NativeView view);
  // The peer's view, or null.
  virtual CDV_NativeView GetNativeView();
  // Stores the id, the owner and the dialog id, then answers OnInit.
  virtual bool Init(int64_t id, void* owner, int64_t dialogId);
  // Deletes the peer and clears the attached flag; true.
  virtual bool ReleaseNative();
  // The control's own initialisation after it was bound; true in the base.
  virtual bool OnInit();
  // Stores and applies the enabled state.
  virtual void Enable(bool enable);
  // Stores and applies the shown state.
  virtual void Show(bool show);
  // The view's frame in its parent's coordinates; false (rectangle untouched) without a view.
  virtual bool GetFrame(DV_RECT& rect);
  // Sets the view's frame; false without a peer.
  virtual bool SetFrame(const DV_RECT& rect);
  // (0, 0, width, height) of the view; zeros without a view.
  virtual void GetClientRect(DV_RECT& rect);
  // The view changed size; 0 in the base.
  virtual int64_t OnSize(int64_t width, int64_t height);
  // The size of the content a scrolling control shows; (0, 0) in the base.
  virtual void GetContentSize(int64_t& width, int64_t& height);
  // The content was scrolled to (x, y); nothing in the base.
  virtual void OnScroll(int64_t x, int64_t y);
  // The control's scroll offset inside its scroll view; the base leaves x and y untouched and
  // answers 0.
  virtual int64_t GetScrollPosition(int64_t& x, int64_t& y);
  // Mouse presses and releases at (x, y) with modifier flags; 0 in the base.
  virtual int64_t OnLButtonDown(int64_t x, int64_t y, uint64_t flags);
  virtual int64_t OnLButtonUp(int64_t x, int64_t y, uint64_t flags);
  // Moves the view horizontally to x, keeping its width; false without a peer.
  virtual bool SetLeft(int64_t x);
  // Asks the view to redraw (nothing without a peer).
  virtual void Redraw();
  // Draws the control into a native graphics context; empty in the base.
  virtual void OnDraw(CDV_NativeGraphicsContext context);

  // Sets the attached flag when a peer exists; answers whether one exists.
  bool MarkAttached();
  // Tells the peer to clear the view's back pointer to this control; nothing without a peer.
  void Unhook();
  // The same as ReleaseNative.
  bool DeleteNativePeer() { return ReleaseNative(); }

  // Width and height of the client rectangle.
  int64_t GetWidth();
  int64_t GetHeight();
  int64_t GetClientWidth() { return GetWidth(); }
  int64_t GetClientHeight() { return GetHeight(); }
  // Width and height of the client rectangle; true.
  bool GetClientSize(int64_t& width, int64_t& height);
  // Resizes the view keeping its origin; nothing without a peer.
  void SetSize(int64_t width, int64_t height);
  // The peer's visibility, else the stored flag.
  bool IsVisible();
  bool IsEnabled() const { return m_bEnabled != 0; }
  // The backing scale factor of the view's window; 1 without a peer.
  double GetBackingScale();
  // Whether the mouse pointer lies inside the view; false without a peer.
  bool IsMouseInside();

  // Hands the text and the flag to the native view's set-text operation (a label's text, a
  // button's title, a field's text); nothing without a peer. True in both cases.
  bool SetText(const char* text, bool flag);
  bool SetTextString(const CDV_String& text, bool flag);
  // The visible text from a localised string id; false (and nothing changes) without a peer.
  bool SetTextFromStringId(int stringId);
  // The view's tool tip; false without a peer.
  bool SetToolTip(const char* text);

  int64_t GetId() const { return m_nId; }
  int64_t GetDialogId() const { return m_nDialogId; }
  CDV_Dialog* GetDialog() const { return m_pDialog; }
  void SetDialog(CDV_Dialog* dialog) { m_pDialog = dialog; }
  void* GetOwner() const { return m_pOwner; }
  CDVNS_Control_Impl* GetNativePeer() const { return m_pNative; }
  bool IsAttached() const { return m_bAttached != 0; }

protected:
  // Replaces the peer (the old one is deleted); null removes it.
  void SetNativePeer(CDVNS_Control_Impl* peer);
  // Makes a peer of the class and its view in the dialog (the text null counts as empty) and
  // takes the id; false, with no peer kept, when the peer or its view cannot be made or the
  // control has a peer already.
  bool CreateNativeControl(const char* peerClass, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                           const char* text);
  // Replaces the peer by a new one of the class holding the view; no peer when there is no
  // view or the view does not suit the class.
  void WrapNativeView(const char* peerClass, CDV_NativeView view);

  CDVNS_Control_Impl* m_pNative;  // owned
  int64_t m_nId;                  // four-character control id
  int64_t m_nDialogId;
  CDV_Dialog* m_pDialog;          // the owning dialog, or null
  void* m_pOwner;
  uint8_t m_bAttached;
  uint8_t m_bEnabled;
  uint8_t m_bVisible;
};
