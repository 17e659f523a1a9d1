// The native side of scrolling content and list views: a peer that drives a scroll view with a
// plain document view, the scroll view class behind the scroll-view control, the base of
// custom-drawn scrolled content, and the list view class with its row wrapper.
//
// Coordinates in all these views run top-down. Scroll positions are measured from the document
// view's origin and are never negative.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"

class QMouseEvent;
class CDV_Control;
class CDVNS_NSScrollContentView;

// A peer that holds one plain native view. Every operation does nothing without a view. A view
// the peer made and that no parent holds goes with the peer.
class CDVNS_NSView_Impl
{
public:
  CDVNS_NSView_Impl();
  virtual ~CDVNS_NSView_Impl();
  CDVNS_NSView_Impl(const CDVNS_NSView_Impl&) = delete;
  CDVNS_NSView_Impl& operator=(const CDVNS_NSView_Impl&) = delete;

  // A plain view with the frame (inside `parent` when given); whether it exists.
  virtual bool CreateView(const DV_RECT& frame, CDV_NativeView parent);
  // Adds a child peer's view as a subview.
  virtual bool AddChildPeer(CDVNS_NSView_Impl* child);
  virtual bool AddNativeView(CDV_NativeView view);
  virtual bool AddViewControllerView(CDVNS_ControllerBase* controller);
  virtual void RemoveFromSuperview();
  virtual DV_FRAME GetFrame();
  // From an integer rectangle, through SetFrameRect.
  virtual void SetFrame(const DV_RECT& rect);
  virtual void SetFrameRect(const DV_FRAME& frame);
  virtual void Show(bool show);
  virtual void NoOp();

  QWidget* GetView() const { return m_View; }

protected:
  void SetView(QWidget* view) { m_View = view; }

  QPointer<QWidget> m_View;
};

// The toolkit's scroll view: flipped; reports size changes and scrolling to its control.
class CDVNS_NSScrollView : public QScrollArea, public CDVNS_CPPControlHolder
{
  Q_OBJECT

public:
  explicit CDVNS_NSScrollView(QWidget* parent = nullptr);
  ~CDVNS_NSScrollView() override;

  bool isFlipped() const { return true; }
  // The scroll-view control it serves (null for none).
  void SetCPPControl(CDV_Control* control) override { m_pCPPControl = control; }
  CDV_Control* GetCPPControl() const { return m_pCPPControl; }
  // Stores the enabled flag (nothing reads it).
  void SetEnabledFlag(bool enabled) { m_bEnabled = enabled; }
  bool GetEnabledFlag() const { return m_bEnabled; }

  // Tells the control that the size changed (through the handler the control set).
  void OnSizeChanged();
  void SetSizeChangedHandler(std::function<void(CDV_Control*)> handler) { m_sizeChanged = std::move(handler); }

  // Registers `observer` for scrolling: the handler is called after each change of the scroll
  // position until RemoveOnScrollChangedNotification or the observer's end.
  void SetOnScrollChangedNotification(QObject* observer, std::function<void(CDVNS_NSScrollView*)> handler);
  void RemoveOnScrollChangedNotification(QObject* observer);
  // Tells the control the scroll position (its OnScroll).
  void OnScrollChangedNotification();
  void ClipChanged() { OnScrollChangedNotification(); }

  // The scroll position, each coordinate at least 0.
  QPoint GetScrollPos() const;
  // The document's scrollable range: its size minus the visible size, each at least 0.
  QPoint GetScrollRange() const;
  // Scrolls the document to (x, y) (clamped to the range).
  void ScrollTo(int x, int y);
  // Brings the scroll bars' ranges in line with the document and the visible size.
  void UpdateScrollers();
  // Makes this scroll view the content view's scroll view.
  void AssignNSScrollContentView(CDVNS_NSScrollContentView* contentView);

private:
  CDV_Control* m_pCPPControl;
  bool m_bEnabled;
  std::function<void(CDV_Control*)> m_sizeChanged;
};

// The base of custom-drawn content views shown in a scroll view; converts mouse positions.
class CDVNS_NSScrollContentView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_NSScrollContentView(QWidget* parent = nullptr);
  ~CDVNS_NSScrollContentView() override;

  // The event's window position in this view's coordinates.
  QPointF GetMouseLocationInDocumentView(const QMouseEvent* event) const;
  // The same minus the scroll position (when a scroll view is set).
  QPointF GetMouseLocationInClipView(const QMouseEvent* event) const;

  QPointer<CDVNS_NSScrollView> m_NSScrollView;
};

// The peer that creates and drives a scroll view whose document is a plain view.
class CDVNS_NSScrollView_Impl : public CDVNS_NSView_Impl
{
public:
  CDVNS_NSScrollView_Impl();
  ~CDVNS_NSScrollView_Impl() override;

  // The child peer's view becomes the document view; true when both exist.
  bool AddChildPeer(CDVNS_NSView_Impl* child) override;
  DV_FRAME GetFrame() override;
  // Sets the frame, then sizes the document view.
  void SetFrameRect(const DV_FRAME& frame) override;
  void Show(bool show) override;

  // Creates the scroll view with the frame; flags: 8 a flipped clip view, 0x10 (with 8) its
  // background colour from `colour` (0x00BBGGRR), 2 a vertical scroller, 1 a horizontal one,
  // 4 no border. Whether it exists.
  virtual bool CreateScrollView(const DV_RECT& frame, uint64_t flags, uint32_t colour);
  // The clip view's frame.
  virtual DV_FRAME GetContentFrame();
  virtual void GetScrollRange(int64_t& x, int64_t& y);
  virtual void ScrollTo(int64_t x, int64_t y);
  virtual void GetScrollPos(int64_t& x, int64_t& y);
  // Sizes the document view for the current frame: per axis the larger of the control's
  // content size and the visible size; without a control the size is kept.
  virtual void FitDocument();

  CDVNS_NSScrollView* GetScrollView() const;
};

// The row wrapper of a list view.
class CDVNS_NSListViewItem
{
public:
  explicit CDVNS_NSListViewItem(void* rowItem) : m_pLvRowItem(rowItem) {}
  void* GetRowItem() const { return m_pLvRowItem; }

private:
  void* m_pLvRowItem;  // the list control's row record
};

class CDVNS_NSListView;

// Told about clicks on a list view's rows.
class CDVNS_NSListViewExtendedDelegate
{
public:
  virtual ~CDVNS_NSListViewExtendedDelegate() = default;
  // `row` is -1 for a press below the last row.
  virtual void outlineViewOnClickedRow(CDVNS_NSListView* view, int64_t row) = 0;
};

// The list view behind the list-view control.
class CDVNS_NSListView : public QTreeView, public CDVNS_CPPControlHolder
{
  Q_OBJECT

public:
  // Where a selection change comes from.
  static constexpr int64_t kFromCode = 0;
  static constexpr int64_t kFromMouse = 1;
  static constexpr int64_t kFromKey = 2;

  explicit CDVNS_NSListView(QWidget* parent = nullptr);
  ~CDVNS_NSListView() override;

  void SetCPPControl(CDV_Control* control) override { m_pCPPControl = control; }
  CDV_Control* GetCPPControl() const { return m_pCPPControl; }
  // Shows or hides the view with its scrolling frame.
  void Show(bool show) { setVisible(show); }
  // The control's Delete-key reaction (set by the list-view control).
  void SetDeleteKeyHandler(std::function<void(CDV_Control*)> handler) { m_deleteKey = std::move(handler); }

  CDVNS_NSListViewExtendedDelegate* extendedDelegate() const { return m_pExtendedDelegate; }
  void setExtendedDelegate(CDVNS_NSListViewExtendedDelegate* delegate) { m_pExtendedDelegate = delegate; }
  int64_t GetSelectionChangedFrom() const { return m_SelectionChangedFrom; }

  // The visual row of an item (-1 for an invalid index).
  int64_t RowOfIndex(const QModelIndex& index) const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  CDV_Control* m_pCPPControl;
  int64_t m_SelectionChangedFrom;
  CDVNS_NSListViewExtendedDelegate* m_pExtendedDelegate;  // not owned
  std::function<void(CDV_Control*)> m_deleteKey;
};
