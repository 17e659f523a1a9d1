/*
 * Joins the scroll-view, list and tree controls to their Qt widgets and registers the factories
 * that make them. A size change travels from the viewport through an event filter to the scroll
 * view's handler, which refits the document and redraws the content. Painting and mouse input go
 * from a list view to its control, which is looked up afresh for each event, so a list view
 * without one draws nothing and leaves the mouse to its base class. Sizes and positions arrive as
 * 64-bit values and are clamped before Qt gets them.
 */
#include "ui/native/CDVNS_VrimCutLists.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_CustomView.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace
{
constexpr int kMaxPixels = 1000000000;
// The scroller's dynamic property holding the line step it keeps to.
constexpr const char* kLineStepProperty = "vrimLineStep";
// The scroll view's dynamic property telling that its viewport's size is watched.
constexpr const char* kResizeWatchProperty = "vrimResizeWatch";

// Negative values become 0 and values above kMaxPixels become kMaxPixels, so the cast to int
// cannot overflow: -5 gives 0 and 3000000000 gives 1000000000.
int ClampPixels(int64_t value)
{
  return static_cast<int>(std::clamp<int64_t>(value, 0, kMaxPixels));
}

// Tells a scroll view when its visible area changed size.
class ViewportResizeWatch : public QObject
{
public:
  // The scroll view is also the QObject parent, so the watch is deleted with it and needs no other
  // owner.
  explicit ViewportResizeWatch(CDVNS_NSScrollView* scrollView) : QObject(scrollView), m_pScrollView(scrollView) {}

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Resize && watched == m_pScrollView->viewport())
      m_pScrollView->OnSizeChanged();
    // The resize is only observed: QObject's own filter returns false, so the viewport still gets
    // the event.
    return QObject::eventFilter(watched, event);
  }

private:
  CDVNS_NSScrollView* m_pScrollView;
};

// Null when the view has no control or its control does not implement CDV_CustomViewEvents; the
// mouse handlers test for this before they deliver anything.
CDV_CustomViewEvents* EventsOfView(const QWidget* view)
{
  return dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(view));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The scroll-view peer
// ---------------------------------------------------------------------------------------------

CDVNS_NSScrollViewControl_Impl::CDVNS_NSScrollViewControl_Impl(CDV_Control* control)
    : CDVNS_ControlScrollView_Impl(control)
{
}

CDVNS_NSScrollViewControl_Impl::~CDVNS_NSScrollViewControl_Impl()
{
  // The widget is not deleted here and may outlive the peer, so its pointer to the control is
  // cleared.
  if (CDVNS_NSScrollView* scrollView = ScrollView())
    scrollView->SetCPPControl(nullptr);
}

CDVNS_NSScrollView* CDVNS_NSScrollViewControl_Impl::ScrollView() const
{
  return qobject_cast<CDVNS_NSScrollView*>(AsWidget(GetView()));
}

bool CDVNS_NSScrollViewControl_Impl::AttachView(CDV_NativeView view)
{
  // The type is tested before BindView, so a view of another kind is refused without being bound.
  auto* scrollView = qobject_cast<CDVNS_NSScrollView*>(AsWidget(view));
  if (scrollView == nullptr || !BindView(view))
    return false;
  scrollView->SetCPPControl(m_pControl);
  // A new visible size refits the document and lets the content redraw for it.
  scrollView->SetSizeChangedHandler([](CDV_Control* control) {
    if (auto* scroll = dynamic_cast<CDV_ControlScrollView*>(control)) {
      // The document is refitted before the content is notified and redrawn, so that both work
      // with the new size.
      scroll->FitDocumentView();
      scroll->NotifyContentResized();
      if (CDV_ControlScrollViewContent* content = scroll->GetContent())
        content->Redraw();
    }
  });
  // The mark sits on the widget itself, so attaching the same view again does not add a second
  // filter, which would report each resize twice.
  if (!scrollView->property(kResizeWatchProperty).toBool()) {
    scrollView->setProperty(kResizeWatchProperty, true);
    scrollView->viewport()->installEventFilter(new ViewportResizeWatch(scrollView));
  }
  return true;
}

bool CDVNS_NSScrollViewControl_Impl::GetVisibleSize(int64_t& width, int64_t& height)
{
  CDVNS_NSScrollView* scrollView = ScrollView();
  if (scrollView == nullptr)
    return false;
  const QSize size = scrollView->viewport()->size();
  width = size.width();
  height = size.height();
  return true;
}

void CDVNS_NSScrollViewControl_Impl::GetScrollPos(int64_t& x, int64_t& y)
{
  // Without a scroll view, x and y keep the values the caller put in them.
  if (CDVNS_NSScrollView* scrollView = ScrollView()) {
    const QPoint position = scrollView->GetScrollPos();
    x = position.x();
    y = position.y();
  }
}

void CDVNS_NSScrollViewControl_Impl::ScrollTo(int64_t x, int64_t y)
{
  if (CDVNS_NSScrollView* scrollView = ScrollView())
    scrollView->ScrollTo(ClampPixels(x), ClampPixels(y));
}

void CDVNS_NSScrollViewControl_Impl::FitDocument(int64_t width, int64_t height)
{
  CDVNS_NSScrollView* scrollView = ScrollView();
  QWidget* document = scrollView != nullptr ? scrollView->widget() : nullptr;
  if (document == nullptr)
    return;
  const QSize visible = scrollView->viewport()->size();
  // The document is at least as large as the visible area in each direction: content of 300 by 900
  // in a 400 by 500 viewport gets 400 by 900.
  document->resize(std::max(ClampPixels(width), visible.width()), std::max(ClampPixels(height), visible.height()));
  scrollView->UpdateScrollers();
}

bool CDVNS_NSScrollViewControl_Impl::AdoptContent(CDV_NativeView content)
{
  CDVNS_NSScrollView* scrollView = ScrollView();
  QWidget* document = AsWidget(content);
  if (scrollView == nullptr || document == nullptr)
    return false;
  // setWidget gives the scroll area ownership of the document and deletes the widget it held
  // before, so pointers to the old document are dead afterwards.
  if (scrollView->widget() != document)
    scrollView->setWidget(document);
  if (auto* contentView = qobject_cast<CDVNS_NSScrollContentView*>(document))
    scrollView->AssignNSScrollContentView(contentView);
  // Qt does not show a widget that is added to an already visible scroll area, hence the explicit
  // call.
  document->show();
  return true;
}

void CDVNS_NSScrollViewControl_Impl::SetVerticalLineStep(int64_t step)
{
  CDVNS_NSScrollView* scrollView = ScrollView();
  if (scrollView == nullptr)
    return;
  QScrollBar* bar = scrollView->verticalScrollBar();
  const int pixels = std::max(1, ClampPixels(step));
  bar->setSingleStep(pixels);
  // Read before the property is set: it is valid from the second call on, which keeps the handler
  // below from being connected twice.
  const bool snapping = bar->property(kLineStepProperty).isValid();
  bar->setProperty(kLineStepProperty, pixels);
  if (snapping)
    return;
  // Dragging the scroller stops on whole rows only: the contents draw from a whole first row.
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar](int value) {
    // The step is read at each change, so a later SetVerticalLineStep takes effect without a new
    // connection.
    const int rows = std::max(1, bar->property(kLineStepProperty).toInt());
    // Rounds to the nearest multiple of the step: with a step of 18, the value 25 gives 34 / 18 *
    // 18 = 18, and 27 gives 36.
    const int snapped = (value + rows / 2) / rows * rows;
    // A multiple beyond the maximum is not applied, so the end of the list stays reachable: with
    // step 18 and maximum 100, the value 100 would round to 108. setValue emits valueChanged
    // again, but the value is then a multiple already and the second pass changes nothing.
    if (snapped != value && snapped <= bar->maximum())
      bar->setValue(snapped);
  });
}

// ---------------------------------------------------------------------------------------------
// The list views
// ---------------------------------------------------------------------------------------------

CDVNS_VrimCutListNSView::CDVNS_VrimCutListNSView(QWidget* parent) : CDVNS_NSScrollContentView(parent)
{
  setFocusPolicy(Qt::ClickFocus);
}

CDVNS_VrimCutListNSView::~CDVNS_VrimCutListNSView() = default;

void CDVNS_VrimCutListNSView::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  CDV_Control* control = ControlOfView(this);
  if (control == nullptr)
    return;
  QPainter painter(this);
  // The context wraps a painter on the stack, so the control must not keep it beyond OnDraw.
  control->OnDraw(AsGraphicsContext(&painter));
}

namespace
{
void Deliver(CDVNS_VrimCutListNSView* view, void (CDV_CustomViewEvents::*handler)(int64_t, int64_t, uint64_t),
             QMouseEvent* event, const QPointF& point)
{
  CDV_CustomViewEvents* events = EventsOfView(view);
  if (events == nullptr)
    return;
  const uint64_t flags = ModifierFlagsFromQt(event->modifiers()) & ~static_cast<uint64_t>(0xFFFF);
  (events->*handler)(static_cast<int64_t>(std::trunc(point.x())), static_cast<int64_t>(std::trunc(point.y())), flags);
  // An accepted event is not passed on to the parent widget.
  event->accept();
}
}  // namespace

void CDVNS_VrimCutListNSView::mousePressEvent(QMouseEvent* event)
{
  // The focus is taken before the enabled test, so a view switched off through setEnabledFlag
  // takes it as well.
  setFocus(Qt::MouseFocusReason);
  if (!m_bEnabled || EventsOfView(this) == nullptr) {
    QWidget::mousePressEvent(event);
    return;
  }
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseDown, event, GetMouseLocationInClipView(event));
}

void CDVNS_VrimCutListNSView::mouseReleaseEvent(QMouseEvent* event)
{
  if (!m_bEnabled || EventsOfView(this) == nullptr) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseUp, event, GetMouseLocationInClipView(event));
}

void CDVNS_VrimCutListNSView::mouseMoveEvent(QMouseEvent* event)
{
  // A move with no button held is not a drag and goes to the base class.
  if (!m_bEnabled || EventsOfView(this) == nullptr || event->buttons() == Qt::NoButton) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  Deliver(this, &CDV_CustomViewEvents::OnViewMouseDragged, event, GetMouseLocationInClipView(event));
}

// ---------------------------------------------------------------------------------------------
// The cut-order preview
// ---------------------------------------------------------------------------------------------

CDVNS_VrimControlCutOrderPreviewNSView::CDVNS_VrimControlCutOrderPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimControlCutOrderPreviewNSView::~CDVNS_VrimControlCutOrderPreviewNSView() = default;

// ---------------------------------------------------------------------------------------------
// The cut-order list
// ---------------------------------------------------------------------------------------------

CDVNS_VrimCutOrderOutlineView::CDVNS_VrimCutOrderOutlineView(QWidget* parent) : CDVNS_NSTreeView(parent) {}

CDVNS_VrimCutOrderOutlineView::~CDVNS_VrimCutOrderOutlineView() = default;

void CDVNS_VrimCutOrderOutlineView::mousePressEvent(QMouseEvent* event)
{
  // The base handler can change the selection, which runs OnItemSelected before it returns. The
  // guard covers the case that the view is deleted meanwhile: m_bUser is then not written.
  QPointer<CDVNS_VrimCutOrderOutlineView> self(this);
  m_bUser = true;
  CDVNS_NSTreeView::mousePressEvent(event);
  if (self != nullptr)
    m_bUser = false;
}

void CDVNS_VrimCutOrderOutlineView::keyPressEvent(QKeyEvent* event)
{
  QPointer<CDVNS_VrimCutOrderOutlineView> self(this);
  // True only while the base class handles the key, so selectionChanged can tell the user's
  // selections from later ones made by code.
  m_bUser = true;
  CDVNS_NSTreeView::keyPressEvent(event);
  if (self != nullptr)
    m_bUser = false;
}

void CDVNS_VrimCutOrderOutlineView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
  CDVNS_NSTreeView::selectionChanged(selected, deselected);
  // An empty `selected` means that items were only deselected, which is not reported.
  if (!m_bUser || selected.indexes().isEmpty())
    return;
  CDV_ControlTree* tree = GetTree();
  CDVNS_TreeModel* model = GetTreeModel();
  if (tree == nullptr || model == nullptr)
    return;
  // When several indexes become selected at once, only the record of the first is reported.
  if (DV_TVITEM* record = model->RecordOfIndex(selected.indexes().first()))
    tree->OnItemSelected(record);
}

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------

void RegisterCutListPeers()
{
  RegisterControlPeerClass(kDV_PeerClassScrollView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_NSScrollViewControl_Impl(control);
  });
  // One factory serves several peer names, since the peers differ only in the control they are
  // given.
  auto customPeer = [](CDV_Control* control) -> CDVNS_Control_Impl* { return new CDVNS_CustomViewControl_Impl(control); };
  RegisterControlPeerClass("CDVNS_VrimCutColorsNSViewControl_Impl", customPeer);
  RegisterControlPeerClass("CDVNS_VrimCutLayersNSViewControl_Impl", customPeer);
  RegisterControlPeerClass("CDVNS_VrimControlCutOrderPreviewNSViewControl_Impl", customPeer);
  // The nesting window's preview
  RegisterScrollContentViewClass("CDVNS_VrimFxNestPreviewNSView", "CDVNS_VrimFxNestPreviewNSViewControl_Impl");
  // Cut preview
  RegisterControlPeerClass("CDVNS_VrimCutPreviewNSViewControl_Impl", customPeer);
  RegisterNativeViewClass("CDVNS_VrimCutPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutPreviewNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimCutColorsNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutColorsNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimCutLayersNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutLayersNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimCutOrderOutlineView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutOrderOutlineView(parent); });
  RegisterNativeViewClass("CDVNS_VrimControlCutOrderPreviewNSView", [](QWidget* parent) -> QWidget* {
    return new CDVNS_VrimControlCutOrderPreviewNSView(parent);
  });
}

// Each view name registered here gets a plain CDVNS_VrimCutListNSView, so what it shows and how it
// answers the mouse depend on its control alone.
void RegisterScrollContentViewClass(const char* viewClass, const char* peerClass)
{
  RegisterControlPeerClass(peerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass(viewClass, [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutListNSView(parent); });
}
