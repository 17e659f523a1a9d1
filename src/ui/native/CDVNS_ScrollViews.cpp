/*
 * Puts plain views, scroll views and lists on Qt widgets. A peer reaches its widget through m_View
 * and tests it for null before use; adding a view to another hands its widget to the new parent.
 * In a scroll view the document's size drives the rest: FitDocument sets it, and UpdateScrollers
 * derives the bar ranges from it. The list view notes whether keyboard, mouse or code is changing
 * the selection.
 */
#include "ui/native/CDVNS_ScrollViews.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_NativeViews.h"

// ---------------------------------------------------------------------------------------------
// CDVNS_NSView_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_NSView_Impl::CDVNS_NSView_Impl() = default;

CDVNS_NSView_Impl::~CDVNS_NSView_Impl()
{
  // A view no parent holds goes with its peer.
  if (QWidget* view = m_View) {
    // A view with a parent is left alone, because the parent widget deletes it. deleteLater waits
    // for the event loop, so a peer may be destroyed from inside one of its view's own event
    // handlers.
    if (view->parentWidget() == nullptr)
      view->deleteLater();
  }
}

bool CDVNS_NSView_Impl::CreateView(const DV_RECT& frame, CDV_NativeView parent)
{
  auto* view = new CDVNS_ViewFlipped(AsWidget(parent));
  view->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top),
                    static_cast<int>(std::max<int64_t>(0, frame.Width())),
                    static_cast<int>(std::max<int64_t>(0, frame.Height())));
  m_View = view;
  return true;
}

// Reparenting hands the child's widget to this view, so the child peer's destructor no longer
// disposes of it. Adding a view to itself is refused, since a widget cannot be its own parent.
bool CDVNS_NSView_Impl::AddChildPeer(CDVNS_NSView_Impl* child)
{
  QWidget* view = m_View;
  QWidget* childView = child != nullptr ? child->GetView() : nullptr;
  if (view == nullptr || childView == nullptr || childView == view)
    return false;
  childView->setParent(view);
  // setParent hides a widget, even one that was visible, so it has to be shown again.
  childView->show();
  return true;
}

bool CDVNS_NSView_Impl::AddNativeView(CDV_NativeView nativeView)
{
  QWidget* view = m_View;
  QWidget* childView = AsWidget(nativeView);
  if (view == nullptr || childView == nullptr || childView == view)
    return false;
  childView->setParent(view);
  childView->show();
  return true;
}

bool CDVNS_NSView_Impl::AddViewControllerView(CDVNS_ControllerBase* controller)
{
  QWidget* view = m_View;
  QWidget* childView = controller != nullptr ? controller->GetRootView() : nullptr;
  if (view == nullptr || childView == nullptr || childView == view)
    return false;
  childView->setParent(view);
  childView->show();
  return true;
}

// Afterwards the view has no owner but this peer, whose destructor disposes of it unless it is
// added elsewhere. A widget without a parent is a window of its own, so it is kept hidden.
void CDVNS_NSView_Impl::RemoveFromSuperview()
{
  if (QWidget* view = m_View) {
    view->hide();
    view->setParent(nullptr);
  }
}

DV_FRAME CDVNS_NSView_Impl::GetFrame()
{
  QWidget* view = m_View;
  if (view == nullptr)
    return DV_FRAME{};
  const QRect geometry = view->geometry();
  return DV_FRAME{static_cast<double>(geometry.x()), static_cast<double>(geometry.y()),
                  static_cast<double>(geometry.width()), static_cast<double>(geometry.height())};
}

void CDVNS_NSView_Impl::SetFrame(const DV_RECT& rect)
{
  SetFrameRect(RectToFrame(rect));
}

void CDVNS_NSView_Impl::SetFrameRect(const DV_FRAME& frame)
{
  if (QWidget* view = m_View)
    view->setGeometry(RoundToInt(frame.x), RoundToInt(frame.y), std::max(0, RoundToInt(frame.width)),
                      std::max(0, RoundToInt(frame.height)));
}

void CDVNS_NSView_Impl::Show(bool show)
{
  if (QWidget* view = m_View)
    view->setHidden(!show);
}

void CDVNS_NSView_Impl::NoOp() {}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSScrollView
// ---------------------------------------------------------------------------------------------

CDVNS_NSScrollView::CDVNS_NSScrollView(QWidget* parent)
    : QScrollArea(parent), m_pCPPControl(nullptr), m_bEnabled(true)
{
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CDVNS_NSScrollView::~CDVNS_NSScrollView() = default;

void CDVNS_NSScrollView::OnSizeChanged()
{
  if (m_pCPPControl != nullptr && m_sizeChanged)
    m_sizeChanged(m_pCPPControl);
}

void CDVNS_NSScrollView::SetOnScrollChangedNotification(QObject* observer,
                                                        std::function<void(CDVNS_NSScrollView*)> handler)
{
  if (observer == nullptr || !handler)
    return;
  // Both bars call the handler, so a move along both axes runs it twice. The observer is the
  // connections' context: they end when it is destroyed, and RemoveOnScrollChangedNotification
  // finds them by it.
  auto notify = [this, handler] { handler(this); };
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, observer, notify);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, observer, notify);
}

void CDVNS_NSScrollView::RemoveOnScrollChangedNotification(QObject* observer)
{
  if (observer == nullptr)
    return;
  disconnect(horizontalScrollBar(), nullptr, observer, nullptr);
  disconnect(verticalScrollBar(), nullptr, observer, nullptr);
}

void CDVNS_NSScrollView::OnScrollChangedNotification()
{
  if (m_pCPPControl == nullptr)
    return;
  const QPoint position(horizontalScrollBar()->value(), verticalScrollBar()->value());
  m_pCPPControl->OnScroll(position.x(), position.y());
}

QPoint CDVNS_NSScrollView::GetScrollPos() const
{
  return QPoint(std::max(0, horizontalScrollBar()->value()), std::max(0, verticalScrollBar()->value()));
}

QPoint CDVNS_NSScrollView::GetScrollRange() const
{
  const QWidget* document = widget();
  if (document == nullptr)
    return QPoint(0, 0);
  const QSize visible = viewport()->size();
  // What does not fit in the viewport, per axis: a document of 1000 by 300 in a viewport of 400 by
  // 500 gives 600 and 0.
  return QPoint(std::max(0, document->width() - visible.width()), std::max(0, document->height() - visible.height()));
}

// setRange pulls the current value into the new range, so a shrunken document can move the
// position and set off the scroll notifications from here.
void CDVNS_NSScrollView::UpdateScrollers()
{
  const QPoint range = GetScrollRange();
  const QSize visible = viewport()->size();
  horizontalScrollBar()->setRange(0, range.x());
  horizontalScrollBar()->setPageStep(std::max(1, visible.width()));
  verticalScrollBar()->setRange(0, range.y());
  verticalScrollBar()->setPageStep(std::max(1, visible.height()));
}

void CDVNS_NSScrollView::ScrollTo(int x, int y)
{
  // The bars clip values to their range, so it has to be up to date first. If a document in a
  // viewport 400 high has just grown from 500 to 1000, the old limit of 100 would stop a scroll to
  // 300; the new limit is 600.
  UpdateScrollers();
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
}

void CDVNS_NSScrollView::AssignNSScrollContentView(CDVNS_NSScrollContentView* contentView)
{
  if (contentView != nullptr)
    contentView->m_NSScrollView = this;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSScrollContentView
// ---------------------------------------------------------------------------------------------

CDVNS_NSScrollContentView::CDVNS_NSScrollContentView(QWidget* parent) : QWidget(parent) {}

CDVNS_NSScrollContentView::~CDVNS_NSScrollContentView() = default;

QPointF CDVNS_NSScrollContentView::GetMouseLocationInDocumentView(const QMouseEvent* event) const
{
  if (event == nullptr)
    return QPointF();
  // The event's position in its window, converted into this view.
  const QPointF inWindow = event->scenePosition();
  // Subtracts this view's origin in the window, which moves as the document scrolls. With the
  // viewport's top at 20 in the window and 200 scrolled, the origin is at -180, so a click at
  // window height 50 lies at 230 in the document.
  return inWindow - QPointF(mapTo(window(), QPoint(0, 0)));
}

QPointF CDVNS_NSScrollContentView::GetMouseLocationInClipView(const QMouseEvent* event) const
{
  QPointF location = GetMouseLocationInDocumentView(event);
  // Taking off the scroll position gives the place in the visible part: 230 in the document with
  // 200 scrolled is 30. With no scroll view assigned, the document position is answered.
  if (m_NSScrollView != nullptr)
    location -= QPointF(m_NSScrollView->GetScrollPos());
  return location;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSScrollView_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_NSScrollView_Impl::CDVNS_NSScrollView_Impl() = default;

CDVNS_NSScrollView_Impl::~CDVNS_NSScrollView_Impl() = default;

CDVNS_NSScrollView* CDVNS_NSScrollView_Impl::GetScrollView() const
{
  return qobject_cast<CDVNS_NSScrollView*>(m_View.data());
}

bool CDVNS_NSScrollView_Impl::AddChildPeer(CDVNS_NSView_Impl* child)
{
  CDVNS_NSScrollView* scrollView = GetScrollView();
  QWidget* document = child != nullptr ? child->GetView() : nullptr;
  if (scrollView == nullptr || document == nullptr)
    return false;
  // A different document set earlier is deleted by the scroll area at this point. FitDocument
  // comes later because it looks the document up through the area.
  scrollView->setWidget(document);  // the scroll view holds the document from now on
  document->show();
  FitDocument();
  return true;
}

DV_FRAME CDVNS_NSScrollView_Impl::GetFrame()
{
  return CDVNS_NSView_Impl::GetFrame();
}

void CDVNS_NSScrollView_Impl::SetFrameRect(const DV_FRAME& frame)
{
  CDVNS_NSView_Impl::SetFrameRect(frame);
  FitDocument();
}

void CDVNS_NSScrollView_Impl::Show(bool show)
{
  CDVNS_NSView_Impl::Show(show);
}

// Bits of flags: 1 allows the horizontal bar, 2 the vertical one, 4 drops the frame, 8 sets a clip
// view as the viewport and 0x10 fills that view with colour; without 8, 0x10 has no effect. So
// 0x1B means both bars and a filled clip view.
bool CDVNS_NSScrollView_Impl::CreateScrollView(const DV_RECT& frame, uint64_t flags, uint32_t colour)
{
  auto* scrollView = new CDVNS_NSScrollView(nullptr);
  scrollView->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top),
                          static_cast<int>(std::max<int64_t>(0, frame.Width())),
                          static_cast<int>(std::max<int64_t>(0, frame.Height())));
  if (flags & 8) {
    auto* clip = new CDVNS_NSClipView();
    if (flags & 0x10) {
      QPalette palette = clip->palette();
      // The lowest byte is red, then green, then blue: 0x00FF8000 gives red 0, green 128 and blue
      // 255.
      palette.setColor(QPalette::Window, QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                                                static_cast<int>((colour >> 16) & 0xFF)));
      clip->setPalette(palette);
      clip->setAutoFillBackground(true);
    }
    scrollView->setViewport(clip);
  }
  // A bar that is always off is only unseen: it keeps its range and value, and ScrollTo still
  // moves the document.
  scrollView->setVerticalScrollBarPolicy((flags & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  scrollView->setHorizontalScrollBarPolicy((flags & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (flags & 4)
    scrollView->setFrameShape(QFrame::NoFrame);
  m_View = scrollView;
  return true;
}

DV_FRAME CDVNS_NSScrollView_Impl::GetContentFrame()
{
  CDVNS_NSScrollView* scrollView = GetScrollView();
  if (scrollView == nullptr)
    return DV_FRAME{};
  const QRect geometry = scrollView->viewport()->geometry();
  return DV_FRAME{static_cast<double>(geometry.x()), static_cast<double>(geometry.y()),
                  static_cast<double>(geometry.width()), static_cast<double>(geometry.height())};
}

void CDVNS_NSScrollView_Impl::GetScrollRange(int64_t& x, int64_t& y)
{
  CDVNS_NSScrollView* scrollView = GetScrollView();
  if (scrollView == nullptr)
    return;
  const QPoint range = scrollView->GetScrollRange();
  x = range.x();
  y = range.y();
}

void CDVNS_NSScrollView_Impl::ScrollTo(int64_t x, int64_t y)
{
  // Clamped in 64 bits before the cast to int: 5000000000 becomes 1000000000 instead of wrapping
  // to 705032704. The bars then limit it to the real range.
  if (CDVNS_NSScrollView* scrollView = GetScrollView())
    scrollView->ScrollTo(static_cast<int>(std::clamp<int64_t>(x, 0, 1000000000)),
                         static_cast<int>(std::clamp<int64_t>(y, 0, 1000000000)));
}

void CDVNS_NSScrollView_Impl::GetScrollPos(int64_t& x, int64_t& y)
{
  CDVNS_NSScrollView* scrollView = GetScrollView();
  if (scrollView == nullptr)
    return;
  const QPoint position = scrollView->GetScrollPos();
  x = position.x();
  y = position.y();
}

void CDVNS_NSScrollView_Impl::FitDocument()
{
  CDVNS_NSScrollView* scrollView = GetScrollView();
  QWidget* document = scrollView != nullptr ? scrollView->widget() : nullptr;
  if (document == nullptr)
    return;
  int width = document->width();
  int height = document->height();
  if (CDV_Control* control = scrollView->GetCPPControl()) {
    int64_t contentWidth = 0;
    int64_t contentHeight = 0;
    control->GetContentSize(contentWidth, contentHeight);
    const QSize visible = scrollView->viewport()->size();
    // At least as large as the viewport, so a small document still fills it. Content of 300 by
    // 2000 in a viewport of 400 by 500 makes 400 by 2000, which leaves a range of 0 and 1500.
    width = static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(contentWidth, visible.width()), 0, 1000000000));
    height = static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(contentHeight, visible.height()), 0, 1000000000));
  }
  document->resize(width, height);
  scrollView->UpdateScrollers();
}

// ---------------------------------------------------------------------------------------------
// CDVNS_NSListView
// ---------------------------------------------------------------------------------------------

CDVNS_NSListView::CDVNS_NSListView(QWidget* parent)
    : QTreeView(parent), m_pCPPControl(nullptr), m_SelectionChangedFrom(kFromCode), m_pExtendedDelegate(nullptr)
{
}

CDVNS_NSListView::~CDVNS_NSListView() = default;

// Counts the rows above as shown, through the levels of the tree; children of collapsed rows do
// not count. With row A open over two children, the next top-level row is 3. The walk gets longer
// with the row's number, and -1 stands for no row.
int64_t CDVNS_NSListView::RowOfIndex(const QModelIndex& index) const
{
  if (!index.isValid())
    return -1;
  int64_t row = 0;
  for (QModelIndex above = indexAbove(index); above.isValid(); above = indexAbove(above))
    ++row;
  return row;
}

void CDVNS_NSListView::keyPressEvent(QKeyEvent* event)
{
  const int key = event->key();
  const bool deleteKey = key == Qt::Key_Backspace || key == Qt::Key_Delete;
  if (deleteKey && m_pCPPControl != nullptr) {
    // The control's reaction, and nothing else.
    if (m_deleteKey)
      m_deleteKey(m_pCPPControl);
    event->accept();
    return;
  }
  // Holds while the base class handles the key, so that selection changes made in there can be
  // told from those made by code.
  m_SelectionChangedFrom = kFromKey;
  QTreeView::keyPressEvent(event);
  m_SelectionChangedFrom = kFromCode;
}

void CDVNS_NSListView::mousePressEvent(QMouseEvent* event)
{
  // Read before the base class acts, because the press can set off reactions that change the rows.
  // A press on empty space gives -1.
  const int64_t row = RowOfIndex(indexAt(event->position().toPoint()));
  m_SelectionChangedFrom = kFromMouse;
  QPointer<CDVNS_NSListView> self(this);
  QTreeView::mousePressEvent(event);
  // Reactions to the press may have destroyed this list, and then no member can be touched. The
  // delegate may do the same, hence the second test before the reset.
  if (self == nullptr)
    return;
  if (m_pExtendedDelegate != nullptr)
    m_pExtendedDelegate->outlineViewOnClickedRow(this, row);
  if (self != nullptr)
    m_SelectionChangedFrom = kFromCode;
}
