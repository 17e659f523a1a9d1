// The native views of the property panel: the side-bar strip and the parent view (custom-drawn
// views whose controls draw them and take their mouse), with the peers plain code reaches them
// through (ui/CDV_VrimPropViewPeers.h).
#pragma once

#include <QtWidgets/QWidget>

#include "ui/CDV_VrimPropViewPeers.h"
#include "ui/native/CDVNS_CustomView.h"

// Presses, drags, releases and double clicks go to the control; a size change reaches the
// control's OnSize.
class CDVNS_VrimPropPanelNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimPropPanelNSView(QWidget* parent = nullptr);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// The strip: mouse events reach the side bar only while the view is enabled.
class CDVNS_VrimPropSideBarNSView : public CDVNS_VrimPropPanelNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimPropSideBarNSView(QWidget* parent = nullptr);
};

// The parent view: the groups' panes are its subviews.
class CDVNS_VrimPropParentNSView : public CDVNS_VrimPropPanelNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimPropParentNSView(QWidget* parent = nullptr);
};

// The Position and Size section's reference-point control: presses go to the control and make
// the view the focused one.
class CDVNS_VrimControlPropPositionNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlPropPositionNSView(QWidget* parent = nullptr);
};

class CDVNS_VrimPropSideBarNSViewControl_Impl : public CDVNS_CustomViewControl_Impl, public CDV_VrimPropSideBarViewPeer
{
public:
  explicit CDVNS_VrimPropSideBarNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimPropSideBarNSViewControl_Impl() override;
  void UpdateBackground() override;
};

class CDVNS_VrimPropParentNSViewControl_Impl : public CDVNS_CustomViewControl_Impl, public CDV_VrimPropParentViewPeer
{
public:
  explicit CDVNS_VrimPropParentNSViewControl_Impl(CDV_Control* control);
  ~CDVNS_VrimPropParentNSViewControl_Impl() override;

  CDV_NativeView AddGroupContainerView(const DV_RECT& frame) override;
  void RemoveGroupContainerView(CDV_NativeView container) override;
  void SetContainerFrame(CDV_NativeView container, const DV_RECT& frame) override;
  bool PutPane(CDV_NativeView container, CDV_Dialog* pane, bool scrolled) override;
  void TakePane(CDV_Dialog* pane) override;

private:
  QWidget* View() const;
};

// Registers the views for layouts and their peers.
void RegisterPropViewClasses();
