// The platform classes around the mat view: `CDV_VrimControlMat`, the class the main window
// makes (every behaviour is the mat view's), and `CDV_VrimControlMatScrollView`, the control
// over the native scroll view in which the mat's view sits.
#pragma once

#include <cstdint>

#include "ui/CDV_Control.h"
#include "ui/CDV_VrimMatViewEvents.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

class CDV_VrimControlMat : public CDV_VrimControlMatUI
{
public:
  explicit CDV_VrimControlMat(CDV_VrimMatOwner* owner) : CDV_VrimControlMatUI(owner) {}
  ~CDV_VrimControlMat() override = default;
};

class CDV_VrimControlMatScrollView : public CDV_Control
{
public:
  CDV_VrimControlMatScrollView(CDV_VrimMatOwner* owner, CDV_VrimControlMatUI* matView)
      : m_pOwner(owner), m_pMatView(matView)
  {
  }
  ~CDV_VrimControlMatScrollView() override = default;

  void SetScrollPeer(CDV_VrimMatScrollPeer* peer) { m_pScrollPeer = peer; }
  bool OnInit() override { return true; }
  // The mat view's scrollable content.
  void GetContentSize(int64_t& width, int64_t& height) override;
  // Forwarded to the workspace's clamping scroll.
  void ScrollContentTo(int64_t x, int64_t y);
  // The visible area's frame: left = trunc(x), top = trunc(y), right = trunc(x + width),
  // bottom = trunc(y + height); left as it was without a peer.
  void GetClipFrame(DV_RECT& out);
  void GetScrollRange(int64_t& x, int64_t& y);
  void ScrollToPoint(int64_t x, int64_t y);

private:
  CDV_VrimMatOwner* m_pOwner;            // not owned
  CDV_VrimControlMatUI* m_pMatView;      // not owned
  CDV_VrimMatScrollPeer* m_pScrollPeer = nullptr;  // not owned
};
