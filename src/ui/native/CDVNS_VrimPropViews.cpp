#include "ui/native/CDVNS_VrimPropViews.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace {

// The view a pane shows in a container: its scroll view when it has one, else the pane's own.
QWidget* PlacedViewOf(QWidget* paneView)
{
  if (paneView == nullptr)
    return nullptr;
  QWidget* viewport = paneView->parentWidget();
  if (auto* scroll = viewport != nullptr ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
      scroll != nullptr && scroll->widget() == paneView)
    return scroll;
  return paneView;
}

QWidget* PaneViewOf(CDV_Dialog* pane)
{
  CDVNS_Dialog_Impl* peer = pane != nullptr ? pane->GetPeer() : nullptr;
  CDVNS_ControllerBase* controller = peer != nullptr ? peer->GetController() : nullptr;
  return controller != nullptr ? controller->GetRootView() : nullptr;
}

// The placed views inside a container take its whole size.
void FillContainer(QWidget* container)
{
  for (QObject* child : container->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget->isWindow() == false)
      widget->setGeometry(container->rect());
}

}  // namespace

CDVNS_VrimPropPanelNSView::CDVNS_VrimPropPanelNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag, true, parent)
{
}

void CDVNS_VrimPropPanelNSView::mouseDoubleClickEvent(QMouseEvent* event)
{
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(GetCPPControl());
  if (events == nullptr || !isEnabled())
  {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  int64_t x = 0, y = 0;
  EventPoint(event, x, y);
  events->OnViewDoubleClick(x, y, EventFlags(event));
  event->accept();
}

void CDVNS_VrimPropPanelNSView::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  if (CDV_Control* control = GetCPPControl())
    control->OnSize(width(), height());
}

CDVNS_VrimPropSideBarNSView::CDVNS_VrimPropSideBarNSView(QWidget* parent) : CDVNS_VrimPropPanelNSView(parent) {}

CDVNS_VrimPropParentNSView::CDVNS_VrimPropParentNSView(QWidget* parent) : CDVNS_VrimPropPanelNSView(parent) {}

CDVNS_VrimPropSideBarNSViewControl_Impl::CDVNS_VrimPropSideBarNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
  RegisterPropViewPeer(this, nullptr, this);
}

CDVNS_VrimPropSideBarNSViewControl_Impl::~CDVNS_VrimPropSideBarNSViewControl_Impl()
{
  ForgetPropViewPeer(this);
}

void CDVNS_VrimPropSideBarNSViewControl_Impl::UpdateBackground()
{
  if (QWidget* view = AsWidget(GetView()))
    view->update();
}

CDVNS_VrimPropParentNSViewControl_Impl::CDVNS_VrimPropParentNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
  RegisterPropViewPeer(this, this, nullptr);
}

CDVNS_VrimPropParentNSViewControl_Impl::~CDVNS_VrimPropParentNSViewControl_Impl()
{
  ForgetPropViewPeer(this);
}

QWidget* CDVNS_VrimPropParentNSViewControl_Impl::View() const
{
  return AsWidget(GetView());
}

CDV_NativeView CDVNS_VrimPropParentNSViewControl_Impl::AddGroupContainerView(const DV_RECT& frame)
{
  QWidget* view = View();
  if (view == nullptr)
    return nullptr;
  auto* container = new QWidget(view);
  container->setObjectName(QStringLiteral("m_viewGroupPane"));
  container->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top), static_cast<int>(frame.Width()),
                         static_cast<int>(frame.Height()));
  container->show();
  return AsNativeView(container);
}

void CDVNS_VrimPropParentNSViewControl_Impl::RemoveGroupContainerView(CDV_NativeView container)
{
  QWidget* box = AsWidget(container);
  QWidget* view = View();
  if (box == nullptr)
    return;
  // A pane still inside stays with the parent view, hidden.
  for (QObject* child : box->children())
    if (auto* widget = qobject_cast<QWidget*>(child))
    {
      widget->hide();
      widget->setParent(view);
    }
  delete box;
}

void CDVNS_VrimPropParentNSViewControl_Impl::SetContainerFrame(CDV_NativeView container, const DV_RECT& frame)
{
  QWidget* box = AsWidget(container);
  if (box == nullptr)
    return;
  box->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top), static_cast<int>(frame.Width()),
                   static_cast<int>(std::max<int64_t>(0, frame.Height())));
  FillContainer(box);
}

bool CDVNS_VrimPropParentNSViewControl_Impl::PutPane(CDV_NativeView container, CDV_Dialog* pane, bool scrolled)
{
  QWidget* box = AsWidget(container);
  QWidget* paneView = PaneViewOf(pane);
  if (box == nullptr || paneView == nullptr)
    return false;
  QWidget* placed = paneView;
  if (scrolled)
  {
    auto* scroll = qobject_cast<QScrollArea*>(PlacedViewOf(paneView));
    if (scroll == nullptr)
    {
      // The section keeps at least its own height and scrolls when its pane is lower.
      paneView->setMinimumHeight(paneView->height());
      scroll = new QScrollArea;
      scroll->setObjectName(QStringLiteral("m_scrollSection"));
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      scroll->setWidgetResizable(true);
      scroll->setWidget(paneView);
    }
    placed = scroll;
  }
  placed->setParent(box);
  placed->setGeometry(box->rect());
  paneView->show();
  placed->show();
  return true;
}

void CDVNS_VrimPropParentNSViewControl_Impl::TakePane(CDV_Dialog* pane)
{
  CDVNS_Dialog_Impl* peer = pane != nullptr ? pane->GetPeer() : nullptr;
  CDVNS_ControllerBase* controller = peer != nullptr ? peer->GetController() : nullptr;
  QWidget* placed = PlacedViewOf(controller != nullptr ? controller->PeekRootView() : nullptr);
  if (placed == nullptr)
    return;
  placed->hide();
  placed->setParent(View());
}

void RegisterPropViewClasses()
{
  RegisterNativeViewClass("CDVNS_VrimPropSideBarNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimPropSideBarNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimPropParentNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimPropParentNSView(parent); });
  RegisterControlPeerClass(kDV_PeerClassPropSideBarView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimPropSideBarNSViewControl_Impl(control);
  });
  RegisterControlPeerClass(kDV_PeerClassPropParentView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimPropParentNSViewControl_Impl(control);
  });
}
