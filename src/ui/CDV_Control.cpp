/*
 * Holds the behaviour shared by controls: it owns one native peer and passes state, geometry, text
 * and redraw requests on to it. A control gets its peer by wrapping an existing view or through
 * CreateNativeControl, and Init then stores its ids and runs OnInit. The peer pointer changes
 * through SetNativePeer, which deletes the previous peer, until the destructor deletes the last
 * one. Size queries go through GetClientRect, and moves and resizes read the frame, change it and
 * write it back.
 */
#include "ui/CDV_Control.h"

#include "foundation/CDV_String.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/internal/CDV_ControlWrapPeer.h"

CDV_Control::CDV_Control()
    : m_pNative(nullptr),
      m_nId(0),
      m_nDialogId(0),
      m_pDialog(nullptr),
      m_pOwner(nullptr),
      m_bAttached(0),
      m_bEnabled(1),
      m_bVisible(1)
{
}

CDV_Control::~CDV_Control()
{
  delete m_pNative;
  m_pNative = nullptr;
}

bool CDV_Control::CanCreate()
{
  return m_pNative == nullptr;
}

bool CDV_Control::Create(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, const char* text)
{
  (void)parent;
  (void)id;
  (void)frame;
  (void)text;
  return m_pNative == nullptr;
}

bool CDV_Control::CreateWithTextId(CDV_Dialog* parent, int64_t id, const DV_RECT& frame, int stringId)
{
  // The string lives only until Create returns, so an override that needs the text later has to
  // copy it.
  CDV_String text(stringId);
  return Create(parent, id, frame, text.GetBuffer());
}

void CDV_Control::WrapNative(CDV_NativeView view)
{
  (void)view;
}

CDV_NativeView CDV_Control::GetNativeView()
{
  return m_pNative != nullptr ? m_pNative->GetView() : nullptr;
}

bool CDV_Control::Init(int64_t id, void* owner, int64_t dialogId)
{
  // The ids and the owner are stored before OnInit, so an override can already use them.
  m_nId = id;
  m_pOwner = owner;
  m_nDialogId = dialogId;
  return OnInit();
}

bool CDV_Control::ReleaseNative()
{
  SetNativePeer(nullptr);
  m_bAttached = 0;
  return true;
}

bool CDV_Control::OnInit()
{
  return true;
}

void CDV_Control::Enable(bool enable)
{
  // The state is stored even without a peer, so IsEnabled can still answer it.
  m_bEnabled = enable ? 1 : 0;
  if (m_pNative != nullptr)
    m_pNative->Enable(enable);
}

void CDV_Control::Show(bool show)
{
  m_bVisible = show ? 1 : 0;
  if (m_pNative != nullptr)
    m_pNative->Show(show);
}

bool CDV_Control::GetFrame(DV_RECT& rect)
{
  // A peer may exist without a view, so both are tested before the frame is read.
  if (m_pNative == nullptr || m_pNative->GetView() == nullptr)
    return false;
  rect = FrameToRect(m_pNative->GetFrame());
  return true;
}

bool CDV_Control::SetFrame(const DV_RECT& rect)
{
  if (m_pNative == nullptr)
    return false;
  m_pNative->SetFrame(rect);
  return true;
}

void CDV_Control::GetClientRect(DV_RECT& rect)
{
  // Cleared first, so callers that do not check for a peer get a width and height of 0.
  rect = DV_RECT{};
  if (m_pNative == nullptr)
    return;
  const DV_FRAME bounds = m_pNative->GetBounds();
  // Only the size of the bounds is used. Bounds at (0, 120) of 300 by 200 give the rectangle (0,
  // 0, 300, 200).
  rect = FrameToRect(DV_FRAME{0.0, 0.0, bounds.width, bounds.height});
}

int64_t CDV_Control::OnSize(int64_t width, int64_t height)
{
  (void)width;
  (void)height;
  return 0;
}

void CDV_Control::GetContentSize(int64_t& width, int64_t& height)
{
  width = 0;
  height = 0;
}

void CDV_Control::OnScroll(int64_t x, int64_t y)
{
  (void)x;
  (void)y;
}

// Leaves both outputs as they were, so callers have to set them beforehand.
int64_t CDV_Control::GetScrollPosition(int64_t& x, int64_t& y)
{
  (void)x;
  (void)y;
  return 0;
}

int64_t CDV_Control::OnLButtonDown(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  return 0;
}

int64_t CDV_Control::OnLButtonUp(int64_t x, int64_t y, uint64_t flags)
{
  (void)x;
  (void)y;
  (void)flags;
  return 0;
}

bool CDV_Control::SetLeft(int64_t x)
{
  DV_RECT frame;
  if (!GetFrame(frame))
    return false;
  // The width has to be taken before left changes. A frame from 10 to 110 moved to 50 then ends at
  // 150.
  const int64_t width = frame.Width();
  frame.left = x;
  frame.right = x + width;
  return SetFrame(frame);
}

void CDV_Control::Redraw()
{
  if (m_pNative != nullptr)
    m_pNative->Redraw();
}

void CDV_Control::OnDraw(CDV_NativeGraphicsContext context)
{
  (void)context;
}

bool CDV_Control::MarkAttached()
{
  if (m_pNative == nullptr)
    return false;
  m_bAttached = 1;
  return true;
}

void CDV_Control::Unhook()
{
  if (m_pNative != nullptr)
    m_pNative->Unhook();
}

int64_t CDV_Control::GetWidth()
{
  DV_RECT rect;
  GetClientRect(rect);
  return rect.Width();
}

int64_t CDV_Control::GetHeight()
{
  DV_RECT rect;
  GetClientRect(rect);
  return rect.Height();
}

bool CDV_Control::GetClientSize(int64_t& width, int64_t& height)
{
  DV_RECT rect;
  GetClientRect(rect);
  width = rect.Width();
  height = rect.Height();
  return true;
}

void CDV_Control::SetSize(int64_t width, int64_t height)
{
  DV_RECT frame;
  if (!GetFrame(frame))
    return;
  // The origin stays in place: with left at 10, a width of 80 puts right at 90.
  frame.right = frame.left + width;
  frame.bottom = frame.top + height;
  SetFrame(frame);
}

bool CDV_Control::IsVisible()
{
  // The live view decides when there is one; the stored flag is only the fallback.
  if (m_pNative != nullptr && m_pNative->GetView() != nullptr)
    return m_pNative->IsVisible();
  return m_bVisible != 0;
}

double CDV_Control::GetBackingScale()
{
  return m_pNative != nullptr ? m_pNative->GetBackingScale() : 1.0;
}

bool CDV_Control::IsMouseInside()
{
  return m_pNative != nullptr && m_pNative->IsMouseInside();
}

bool CDV_Control::SetText(const char* text, bool flag)
{
  // Null becomes an empty string, so the peer receives a real string in either case.
  if (m_pNative != nullptr)
    m_pNative->SetText(text != nullptr ? text : "", flag);
  return true;
}

bool CDV_Control::SetTextString(const CDV_String& text, bool flag)
{
  return SetText(text.GetBuffer(), flag);
}

bool CDV_Control::SetTextFromStringId(int stringId)
{
  if (m_pNative == nullptr)
    return false;
  CDV_String text(stringId);
  m_pNative->SetText(text.GetBuffer(), false);
  return true;
}

bool CDV_Control::SetToolTip(const char* text)
{
  return m_pNative != nullptr && m_pNative->SetToolTip(text != nullptr ? text : "");
}

void CDV_Control::SetNativePeer(CDVNS_Control_Impl* peer)
{
  // Without this test, setting the current peer again would delete the very peer that is to be
  // kept.
  if (peer == m_pNative)
    return;
  CDVNS_Control_Impl* old = m_pNative;
  // The new peer is stored before the old one is deleted, so the control does not point to a dying
  // peer while the old destructor runs.
  m_pNative = peer;
  delete old;
}

bool CDV_Control::CreateNativeControl(const char* peerClass, CDV_Dialog* parent, int64_t id, const DV_RECT& frame,
                                      const char* text)
{
  if (m_pNative != nullptr)
    return false;
  CDVNS_Control_Impl* peer = CreateControlPeer(peerClass, this);
  if (peer == nullptr)
    return false;
  // The control owns the peer from here on, and code that reaches the control while the view is
  // being made already finds it.
  SetNativePeer(peer);
  if (!peer->CreateControl(this, parent, id, frame, text != nullptr ? text : "")) {
    // Deletes the peer just stored, so the local pointer must not be used afterwards. The id is
    // set only on success and keeps its old value here.
    SetNativePeer(nullptr);
    return false;
  }
  m_nId = id;
  return true;
}

void CDV_Control::WrapNativeView(const char* peerClass, CDV_NativeView view)
{
  // The old peer goes before the view is wrapped, so wrapping the same view again does not leave
  // two peers of this control on it. If wrapping fails, the control has no peer.
  SetNativePeer(nullptr);
  SetNativePeer(DV_WrapViewInPeer(peerClass, this, view));
}
