#include "ui/native/CDVNS_VrimPropViews.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/CDV_VrimControlPropertiesPosition.h"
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

// Tab and Back-tab on one of the fields move the focus to the next or previous one, wrapping at
// both ends, on the next pass of the event loop.
class CDVNS_FocusCycle : public QObject
{
public:
  explicit CDVNS_FocusCycle(std::vector<QPointer<QWidget>> fields, QObject* parent)
      : QObject(parent), m_vFields(std::move(fields))
  {
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
      return QObject::eventFilter(watched, event);
    const int count = static_cast<int>(m_vFields.size());
    for (int i = 0; i < count; ++i)
      if (m_vFields[static_cast<size_t>(i)] == watched)
      {
        QPointer<QWidget> next = m_vFields[static_cast<size_t>((i + (back ? count - 1 : 1)) % count)];
        QTimer::singleShot(0, this, [next] {
          if (next != nullptr)
            next->setFocus(Qt::TabFocusReason);
        });
        return true;
      }
    return QObject::eventFilter(watched, event);
  }

private:
  std::vector<QPointer<QWidget>> m_vFields;
};

bool InstallQtFocusCycle(const std::vector<CDV_Control*>& fields)
{
  std::vector<QPointer<QWidget>> views;
  for (CDV_Control* field : fields)
    if (QWidget* view = field != nullptr ? AsWidget(field->GetNativeView()) : nullptr)
      views.emplace_back(view);
  if (views.size() < 2)
    return false;
  auto* cycle = new CDVNS_FocusCycle(views, views.front());
  for (const QPointer<QWidget>& view : views)
    view->installEventFilter(cycle);
  return true;
}

}  // namespace

CDVNS_VrimControlPropPositionNSView::CDVNS_VrimControlPropPositionNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kTakesFocus, true, parent)
{
}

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
      // The section keeps at least its own height and the width its controls reach, and
      // scrolls when its pane is lower or narrower (a narrow window narrows the panel).
      paneView->setMinimumHeight(paneView->height());
      paneView->setMinimumWidth(paneView->childrenRect().right() + 1);
      scroll = new QScrollArea;
      scroll->setObjectName(QStringLiteral("m_scrollSection"));
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
  SetFocusCycleInstaller(&InstallQtFocusCycle);
  RegisterNativeViewClass("CDVNS_VrimControlPropPositionNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimControlPropPositionNSView(parent); });
  RegisterControlPeerClass(kDV_PeerClassPropPositionView, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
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
