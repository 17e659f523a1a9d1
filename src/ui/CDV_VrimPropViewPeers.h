// The native views of the property panel as plain code reaches them: the side-bar strip, the
// parent view that holds the sections' panes, and the panel's split bars. The window layer
// implements the peers (src/ui/native/CDVNS_VrimPropViews.*) and registers each under its control
// peer; plain code finds the interface of a control's peer here and does nothing without one.
//
// Coordinates are the view's own: top-left origin, y growing downward, integer points.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_Control;
class CDV_Dialog;
class CDVNS_Control_Impl;

// Peer classes: the strip and the parent view are custom-drawn views (their control draws in
// OnDraw and takes the mouse through CDV_CustomViewEvents).
inline constexpr const char* kDV_PeerClassPropSideBarView = "CDVNS_VrimPropSideBarNSViewControl_Impl";
inline constexpr const char* kDV_PeerClassPropParentView = "CDVNS_VrimPropParentNSViewControl_Impl";

// What the parent view's peer does for the groups: plain subviews that serve as the groups'
// panes, and a section's view put into a pane or taken out of it.
class CDV_VrimPropParentViewPeer
{
public:
  virtual ~CDV_VrimPropParentViewPeer() = default;
  // A new plain view with the frame inside the parent view; null without a view.
  virtual CDV_NativeView AddGroupContainerView(const DV_RECT& frame) = 0;
  virtual void RemoveGroupContainerView(CDV_NativeView container) = 0;
  virtual void SetContainerFrame(CDV_NativeView container, const DV_RECT& frame) = 0;
  // The pane's view goes into the container (loading it when it has not loaded yet): with
  // `scrolled` inside a scroll view that takes the container's size and scrolls the view at its
  // own size, else filling the container. False when the pane has no view.
  virtual bool PutPane(CDV_NativeView container, CDV_Dialog* pane, bool scrolled) = 0;
  // The pane's view (and its scroll view) leaves the container; it stays hidden in the parent
  // view until it is put somewhere again.
  virtual void TakePane(CDV_Dialog* pane) = 0;
};

// The strip's peer: the view shows the control's drawing; a size change reaches the control's
// OnSize.
class CDV_VrimPropSideBarViewPeer
{
public:
  virtual ~CDV_VrimPropSideBarViewPeer() = default;
  // The canvas changed: the view paints again.
  virtual void UpdateBackground() = 0;
};

// The interfaces of the peers that have one (registered by the peers while they live); null for
// any other peer.
void RegisterPropViewPeer(CDVNS_Control_Impl* peer, CDV_VrimPropParentViewPeer* parent,
                          CDV_VrimPropSideBarViewPeer* strip);
void ForgetPropViewPeer(CDVNS_Control_Impl* peer);
CDV_VrimPropParentViewPeer* FindPropParentViewPeer(CDVNS_Control_Impl* peer);
CDV_VrimPropSideBarViewPeer* FindPropSideBarViewPeer(CDVNS_Control_Impl* peer);

// Tab and Back-tab move the focus around the fields in the given order, wrapping at both ends
// (the window layer installs the installer; without it nothing is done and the answer is false).
using CDV_FocusCycleInstaller = bool (*)(const std::vector<CDV_Control*>& fields);
void SetFocusCycleInstaller(CDV_FocusCycleInstaller installer);
bool InstallFocusCycle(const std::vector<CDV_Control*>& fields);
