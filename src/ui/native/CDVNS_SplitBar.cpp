#include "ui/native/CDVNS_SplitBar.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "ui/CDV_ControlSplitBar.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

// ---------------------------------------------------------------------------------------------
// CDVNS_NSSplitBarView
// ---------------------------------------------------------------------------------------------

CDVNS_NSSplitBarView::CDVNS_NSSplitBarView(QWidget* parent)
    : QWidget(parent), m_pSplitBar(nullptr), m_bUserInteraction(true)
{
  CDVNS_Icon background;
  if (background.Load("HSplitter.png"))
    m_Background = *background.GetImage();
  CDVNS_Icon grip;
  if (grip.Load("HRidges.png"))
    m_Grip = *grip.GetImage();
  UpdateGripRect();
}

CDVNS_NSSplitBarView::~CDVNS_NSSplitBarView() = default;

CDV_ControlSplitBar* CDVNS_NSSplitBarView::GetSplitBar() const
{
  if (m_pSplitBar == nullptr || ControlOfView(this) != static_cast<CDV_Control*>(m_pSplitBar))
    return nullptr;
  return m_pSplitBar;
}

void CDVNS_NSSplitBarView::UpdateGripRect()
{
  m_GripRect = QRect((width() - m_Grip.width()) / 2, (height() - m_Grip.height()) / 2, m_Grip.width(),
                     m_Grip.height());
}

void CDVNS_NSSplitBarView::paintEvent(QPaintEvent* event)
{
  (void)event;
  QPainter painter(this);
  if (!m_Background.isNull())
    painter.drawImage(rect(), m_Background);
  if (!m_Grip.isNull())
    painter.drawImage(m_GripRect.topLeft(), m_Grip);
}

void CDVNS_NSSplitBarView::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  UpdateGripRect();
}

QPoint CDVNS_NSSplitBarView::WindowPoint(const QMouseEvent* event) const
{
  return mapTo(window(), event->position().toPoint());
}

void CDVNS_NSSplitBarView::mousePressEvent(QMouseEvent* event)
{
  CDV_ControlSplitBar* bar = GetSplitBar();
  if (!m_bUserInteraction || bar == nullptr || event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint point = WindowPoint(event);
  bar->BeginDrag(point.x(), point.y());
}

void CDVNS_NSSplitBarView::mouseDoubleClickEvent(QMouseEvent* event)
{
  // The second press of a double click starts no drag.
  if (!m_bUserInteraction || GetSplitBar() == nullptr)
    QWidget::mouseDoubleClickEvent(event);
}

void CDVNS_NSSplitBarView::mouseMoveEvent(QMouseEvent* event)
{
  CDV_ControlSplitBar* bar = GetSplitBar();
  if (!m_bUserInteraction || bar == nullptr || !(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  const QPoint point = WindowPoint(event);
  bar->Drag(point.x(), point.y(), ModifierFlagsFromQt(event->modifiers()));
}

void CDVNS_NSSplitBarView::mouseReleaseEvent(QMouseEvent* event)
{
  CDV_ControlSplitBar* bar = GetSplitBar();
  if (!m_bUserInteraction || bar == nullptr || event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const QPoint point = WindowPoint(event);
  bar->EndDrag(point.x(), point.y(), ModifierFlagsFromQt(event->modifiers()));
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlSplitBar_Impl
// ---------------------------------------------------------------------------------------------

namespace {

CDVNS_NSSplitBarView* SplitBarViewOf(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<CDVNS_NSSplitBarView*>(AsWidget(peer->GetView()));
}

}  // namespace

CDVNS_ControlSplitBar_Impl::CDVNS_ControlSplitBar_Impl(CDV_Control* control)
    : CDVNS_Control_Impl(control), m_pSplitBar(dynamic_cast<CDV_ControlSplitBar*>(control)), m_bOwnsView(false)
{
}

CDVNS_ControlSplitBar_Impl::~CDVNS_ControlSplitBar_Impl()
{
  CDVNS_NSSplitBarView* view = SplitBarViewOf(this);
  if (view == nullptr)
    return;
  view->SetSplitBar(nullptr);
  if (m_bOwnsView && view->parentWidget() == nullptr) {
    DetachView();
    delete view;
  }
}

bool CDVNS_ControlSplitBar_Impl::AttachView(CDV_NativeView view)
{
  auto* bar = qobject_cast<CDVNS_NSSplitBarView*>(AsWidget(view));
  if (bar == nullptr || !BindView(view))
    return false;
  bar->SetSplitBar(m_pSplitBar);
  m_bOwnsView = false;
  return true;
}

bool CDVNS_ControlSplitBar_Impl::CreateView(const DV_RECT& frame, CDV_NativeView parent)
{
  auto* view = new CDVNS_NSSplitBarView(AsWidget(parent));
  view->setGeometry(static_cast<int>(frame.left), static_cast<int>(frame.top),
                    static_cast<int>(std::max<int64_t>(0, frame.Width())),
                    static_cast<int>(std::max<int64_t>(0, frame.Height())));
  if (!BindView(AsNativeView(view))) {
    delete view;
    return false;
  }
  view->SetSplitBar(m_pSplitBar);
  m_bOwnsView = true;
  return true;
}

void CDVNS_ControlSplitBar_Impl::Enable(bool enable)
{
  if (CDVNS_NSSplitBarView* view = SplitBarViewOf(this))
    view->SetEnable(enable);
}

void RegisterSplitBarPeers()
{
  RegisterControlPeerClass(kDV_PeerClassSplitBar, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_ControlSplitBar_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_NSSplitBarView", [](QWidget* parent) -> QWidget* {
    return new CDVNS_NSSplitBarView(parent);
  });
}
