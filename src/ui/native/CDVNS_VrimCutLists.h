// The native side of the cut settings' scrolled lists and of the cut-order preview: the peer of
// the scroll-view control over the toolkit's scroll area, the flipped content views of the cut
// colours and cut layers lists, and the cut-order preview view.
//
// The list views paint by calling their control's OnDraw with a painter over the view (the
// document view of the scroll area) and pass presses, drags and releases on with the point
// relative to the visible area's top-left corner; a press first gives the view the focus.
#pragma once

#include "ui/CDV_ControlScrollView.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_ScrollViews.h"
#include "ui/native/CDVNS_Tree.h"

// The scroll-view control's peer over a CDVNS_NSScrollView.
class CDVNS_NSScrollViewControl_Impl : public CDVNS_ControlScrollView_Impl
{
public:
  explicit CDVNS_NSScrollViewControl_Impl(CDV_Control* control);
  ~CDVNS_NSScrollViewControl_Impl() override;

  // Keeps a scroll view; false for any other view.
  bool AttachView(CDV_NativeView view) override;
  bool GetVisibleSize(int64_t& width, int64_t& height) override;
  void GetScrollPos(int64_t& x, int64_t& y) override;
  void ScrollTo(int64_t x, int64_t y) override;
  void FitDocument(int64_t width, int64_t height) override;
  bool AdoptContent(CDV_NativeView content) override;
  void SetVerticalLineStep(int64_t step) override;

private:
  CDVNS_NSScrollView* ScrollView() const;
};

// The base of the two list views.
class CDVNS_VrimCutListNSView : public CDVNS_NSScrollContentView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutListNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimCutListNSView() override;

  bool isFlipped() const { return true; }
  // Stores the enabled flag: a disabled view passes the mouse to its base.
  void setEnabledFlag(bool enabled) { m_bEnabled = enabled; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

private:
  bool m_bEnabled = true;
};

class CDVNS_VrimCutColorsNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutColorsNSView(QWidget* parent = nullptr) : CDVNS_VrimCutListNSView(parent) {}
};

class CDVNS_VrimCutLayersNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutLayersNSView(QWidget* parent = nullptr) : CDVNS_VrimCutListNSView(parent) {}
};

// Cut preview: the mat picture of the cut settings window, scrolled like the lists (presses,
// drags and releases in the coordinates of the visible area).
class CDVNS_VrimCutPreviewNSView : public CDVNS_VrimCutListNSView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutPreviewNSView(QWidget* parent = nullptr) : CDVNS_VrimCutListNSView(parent) {}
};

// The cut-order preview: flipped, draws through its control, passes no mouse events.
class CDVNS_VrimControlCutOrderPreviewNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlCutOrderPreviewNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlCutOrderPreviewNSView() override;
};

// The entry list of the cut-order window and the cutter list of the cutter manager: an outline
// view of a tree control that tells the tree (OnItemSelected) about the selections the user makes
// with the mouse or the keys; selections made from code are not reported.
class CDVNS_VrimCutOrderOutlineView : public CDVNS_NSTreeView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimCutOrderOutlineView(QWidget* parent = nullptr);
  ~CDVNS_VrimCutOrderOutlineView() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
  bool m_bUser = false;
};

// Registers the scroll-view peer, the peers "CDVNS_VrimCutColorsNSViewControl_Impl",
// "CDVNS_VrimCutLayersNSViewControl_Impl", "CDVNS_VrimControlCutOrderPreviewNSViewControl_Impl" and
// "CDVNS_VrimCutPreviewNSViewControl_Impl",
// the view classes of the same names without "Control_Impl" and "CDVNS_VrimCutOrderOutlineView"
// with the layout loader.
void RegisterCutListPeers();
