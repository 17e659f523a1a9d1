/*
 * Relays calls between the native scroll view and the mat: content size and scroll requests go to
 * the mat view and its owner, frame, range and scroll commands to the peer.
 */
#include "workspace/mat/CDV_VrimControlMat.h"

void CDV_VrimControlMatScrollView::GetContentSize(int64_t& width, int64_t& height)
{
  // Zeroed first, so without a mat view the caller reads an empty content size.
  width = height = 0;
  if (m_pMatView)
    m_pMatView->GetContentSize(width, height);
}

void CDV_VrimControlMatScrollView::ScrollContentTo(int64_t x, int64_t y)
{
  if (m_pOwner)
    m_pOwner->ScrollMatTo(x, y);
}

void CDV_VrimControlMatScrollView::GetClipFrame(DV_RECT& out)
{
  if (!m_pScrollPeer)
    return;
  double x = 0, y = 0, w = 0, h = 0;
  m_pScrollPeer->GetClipFrame(x, y, w, h);
  out.left = static_cast<int64_t>(x);
  out.top = static_cast<int64_t>(y);
  // The sum is truncated, not the width: x 10.6 and w 5.6 give left 10, right 16.
  out.right = static_cast<int64_t>(x + w);
  out.bottom = static_cast<int64_t>(y + h);
}

void CDV_VrimControlMatScrollView::GetScrollRange(int64_t& x, int64_t& y)
{
  // Without a peer both values stay as the caller set them, so initialise them before the call.
  if (m_pScrollPeer)
    m_pScrollPeer->GetScrollRange(x, y);
}

void CDV_VrimControlMatScrollView::ScrollToPoint(int64_t x, int64_t y)
{
  if (m_pScrollPeer)
    m_pScrollPeer->ScrollToPoint(x, y);
}
