/*
 * Links a scroll view to its content and converts between rows, line steps and pixels. Content
 * heights and vertical offsets are counted in line steps, while the peer and the detached position
 * use pixels. A scroll request is clamped to GetScrollRange, sent to the peer if there is one, and
 * then the content is refreshed and redrawn. The two objects hold unowned pointers to each other;
 * AttachScrollView sets both sides, and each destructor clears the link on the other.
 */
#include "ui/CDV_ControlScrollView.h"

#include <algorithm>

#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiPeerRegistry.h"

// ---------------------------------------------------------------------------------------------
// CDV_ControlScrollView
// ---------------------------------------------------------------------------------------------

CDV_ControlScrollView::CDV_ControlScrollView() = default;

CDV_ControlScrollView::~CDV_ControlScrollView()
{
  // The content may have moved to another scroll view since; only a link that still points here is
  // undone.
  if (m_pContent != nullptr && m_pContent->GetScrollView() == this)
    m_pContent->AttachScrollView(nullptr);
}

CDVNS_ControlScrollView_Impl* CDV_ControlScrollView::Peer() const
{
  return m_pNative != nullptr ? m_pNative->AsScrollViewPeer() : nullptr;
}

void CDV_ControlScrollView::WrapNative(CDV_NativeView view)
{
  // The step may have been set before any peer existed, so a new peer is told it here.
  WrapNativeView(kDV_PeerClassScrollView, view);
  if (CDVNS_ControlScrollView_Impl* peer = Peer())
    peer->SetVerticalLineStep(m_nLineStepY);
}

void CDV_ControlScrollView::GetContentSize(int64_t& width, int64_t& height)
{
  width = height = 0;
  if (m_pContent != nullptr)
    m_pContent->GetContentSize(width, height);
  height *= m_nLineStepY;
}

void CDV_ControlScrollView::SetContent(CDV_ControlScrollViewContent* content)
{
  // Only this side of the link is set; start from the content's AttachScrollView to set both.
  // Storing the pointer first lets FitDocumentView measure the new content, or zero for null.
  m_pContent = content;
  if (CDVNS_ControlScrollView_Impl* peer = Peer())
    if (content != nullptr)
      peer->AdoptContent(content->GetNativeView());
  FitDocumentView();
}

void CDV_ControlScrollView::SetVerticalLineStep(int64_t step)
{
  // GetScrollRange and GetScrollOffset divide by the step, so it must never fall below 1.
  m_nLineStepY = std::max<int64_t>(1, step);
  if (CDVNS_ControlScrollView_Impl* peer = Peer())
    peer->SetVerticalLineStep(m_nLineStepY);
}

void CDV_ControlScrollView::SetDetachedVisibleSize(int64_t width, int64_t height)
{
  m_nDetachedWidth = std::max<int64_t>(0, width);
  m_nDetachedHeight = std::max<int64_t>(0, height);
}

void CDV_ControlScrollView::GetVisibleSize(int64_t& width, int64_t& height)
{
  width = m_nDetachedWidth;
  height = m_nDetachedHeight;
  if (CDVNS_ControlScrollView_Impl* peer = Peer()) {
    // Separate variables keep the detached size intact when the peer answers false.
    int64_t w = 0, h = 0;
    if (peer->GetVisibleSize(w, h)) {
      width = w;
      height = h;
    }
  }
}

void CDV_ControlScrollView::GetVisibleRect(DV_RECT& rect)
{
  int64_t width = 0, height = 0;
  GetVisibleSize(width, height);
  rect = DV_RECT{};
  rect.right = width;
  rect.bottom = height;
}

void CDV_ControlScrollView::GetScrollRange(int64_t& x, int64_t& y)
{
  int64_t contentWidth = 0, contentHeight = 0, width = 0, height = 0;
  GetContentSize(contentWidth, contentHeight);
  GetVisibleSize(width, height);
  x = std::max<int64_t>(0, contentWidth - width);
  // Whole line steps: the last step may show a partly filled page.
  const int64_t pixels = std::max<int64_t>(0, contentHeight - height);
  // Rounds up so the end stays reachable: 320 pixels of content in a 100 pixel view leave 220, and
  // with a step of 32 that gives (220 + 31) / 32 = 7 steps.
  y = (pixels + m_nLineStepY - 1) / m_nLineStepY;
}

void CDV_ControlScrollView::FitDocumentView()
{
  int64_t width = 0, height = 0;
  GetContentSize(width, height);
  if (CDVNS_ControlScrollView_Impl* peer = Peer()) {
    // Room for the last (partly filled) page of whole line steps.
    int64_t rangeX = 0, rangeY = 0;
    GetScrollRange(rangeX, rangeY);
    int64_t visibleW = 0, visibleH = 0;
    GetVisibleSize(visibleW, visibleH);
    // The rounded-up range can end past the content. With 320 pixels of content, a step of 32 and
    // 100 visible, 7 * 32 + 100 = 324, so the document is made 324 high and step 7 can be reached.
    peer->FitDocument(width, std::max(height, rangeY * m_nLineStepY + visibleH));
  }
}

void CDV_ControlScrollView::ScrollToClamped(int64_t x, int64_t y)
{
  int64_t rangeX = 0, rangeY = 0;
  GetScrollRange(rangeX, rangeY);
  x = std::clamp<int64_t>(x, 0, rangeX);
  y = std::clamp<int64_t>(y, 0, rangeY);
  // Kept up to date even with a peer, because GetScrollOffset falls back to it when the peer has
  // no view.
  m_nDetachedX = x;
  m_nDetachedY = y * m_nLineStepY;
  if (CDVNS_ControlScrollView_Impl* peer = Peer()) {
    // Code that asks for the offset while ScrollTo is running gets the target through
    // GetScrollOffset instead of a native position that may not have settled. The flag is cleared
    // before the content is refreshed, so that reads the settled position.
    m_bPending = true;
    m_nPendingX = x;
    m_nPendingY = y;
    peer->ScrollTo(x, y * m_nLineStepY);
    m_bPending = false;
  }
  if (m_pContent != nullptr) {
    m_pContent->Refresh(false);
    m_pContent->Redraw();
  }
}

void CDV_ControlScrollView::GetScrollOffset(int64_t& x, int64_t& y)
{
  if (m_bPending) {
    x = m_nPendingX;
    y = m_nPendingY;
    return;
  }
  int64_t px = m_nDetachedX, py = m_nDetachedY;
  if (CDVNS_ControlScrollView_Impl* peer = Peer())
    if (peer->GetView() != nullptr)
      peer->GetScrollPos(px, py);
  x = px;
  // Rounds down to the row at the top edge: 100 pixels at a step of 32 is row 3.
  y = py / m_nLineStepY;
}

void CDV_ControlScrollView::SetScrollOffset(int64_t x, int64_t y)
{
  // The document must have its new size first, or the native side could hold the scroll to the old
  // range.
  FitDocumentView();
  ScrollToClamped(x, y);
}

void CDV_ControlScrollView::NotifyContentResized()
{
  if (m_pContent != nullptr)
    m_pContent->OnViewResized();
}

// ---------------------------------------------------------------------------------------------
// CDV_ControlScrollViewContent
// ---------------------------------------------------------------------------------------------

CDV_ControlScrollViewContent::CDV_ControlScrollViewContent() = default;

CDV_ControlScrollViewContent::~CDV_ControlScrollViewContent()
{
  // SetContent(nullptr) clears the view's pointer before it refits, so the refit does not call
  // into this half-destroyed object.
  if (m_pScrollView != nullptr && m_pScrollView->GetContent() == this)
    m_pScrollView->SetContent(nullptr);
}

void CDV_ControlScrollViewContent::AttachScrollView(CDV_ControlScrollView* scrollView)
{
  if (m_pScrollView == scrollView)
    return;
  CDV_ControlScrollView* old = m_pScrollView;
  m_pScrollView = scrollView;
  // The old view is released only if it still shows this content; it may have been given another.
  if (old != nullptr && old->GetContent() == this)
    old->SetContent(nullptr);
  if (scrollView != nullptr)
    scrollView->SetContent(this);
}

void CDV_ControlScrollViewContent::GetVisibleRect(DV_RECT& rect)
{
  if (m_pScrollView != nullptr)
    m_pScrollView->GetVisibleRect(rect);
  else
    GetClientRect(rect);
}

void CDV_ControlScrollViewContent::GetScrollOffset(int64_t& x, int64_t& y)
{
  x = y = 0;
  if (m_pScrollView != nullptr)
    m_pScrollView->GetScrollOffset(x, y);
}

void CDV_ControlScrollViewContent::ScrollTo(int64_t x, int64_t y)
{
  if (m_pScrollView != nullptr)
    m_pScrollView->ScrollToClamped(x, y);
}

void CDV_ControlScrollViewContent::Refresh(bool redraw)
{
  (void)redraw;
}

void CDV_ControlScrollViewContent::OnViewResized() {}

void CDV_ControlScrollViewContent::DrawVisibleSurface(CDV_NativeGraphicsContext context, CDV_DrawContext* surface)
{
  if (context == nullptr || surface == nullptr)
    return;
  int64_t x = 0;
  int64_t y = 0;
  GetScrollOffset(x, y);
  surface->DrawToCGContextAt(context, static_cast<double>(x), static_cast<double>(y));
}
