/*
 * Connects three drawn views to their controls: two get painting from their base class, while the
 * preset list paints and handles presses here. On each paint or press the preset list looks up its
 * control, so it can exist before a control is bound and after it is gone. A press is turned into
 * a whole-pixel point in the visible area before the control sees it. RegisterGradientViewPeers
 * ties the class names used by layouts and controls to the code that creates the objects.
 */
#include "ui/native/CDVNS_VrimGradientViews.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

CDVNS_VrimControlFillGradientNSView::CDVNS_VrimControlFillGradientNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimControlFillGradientNSView::~CDVNS_VrimControlFillGradientNSView() = default;

CDVNS_VrimLineStylePreviewNSView::CDVNS_VrimLineStylePreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(0, true, parent)
{
}

CDVNS_VrimLineStylePreviewNSView::~CDVNS_VrimLineStylePreviewNSView() = default;

CDVNS_VrimControlGradientPresetsNSView::CDVNS_VrimControlGradientPresetsNSView(QWidget* parent)
    : CDVNS_NSScrollContentView(parent)
{
  // A click can give the list the focus, but the Tab key passes it by.
  setFocusPolicy(Qt::ClickFocus);
}

CDVNS_VrimControlGradientPresetsNSView::~CDVNS_VrimControlGradientPresetsNSView() = default;

void CDVNS_VrimControlGradientPresetsNSView::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  // With no control bound, the view stops at what the base class painted.
  CDV_Control* control = ControlOfView(this);
  if (control == nullptr)
    return;
  // The painter is local and the context is made from its address, so the control must not use
  // that context after OnDraw returns.
  QPainter painter(this);
  control->OnDraw(AsGraphicsContext(&painter));
}

void CDVNS_VrimControlGradientPresetsNSView::mousePressEvent(QMouseEvent* event)
{
  auto* events = dynamic_cast<CDV_CustomViewEvents*>(ControlOfView(this));
  // The base handler ignores the press, which lets Qt offer it to the parent widget. The focus
  // stays where it was, since it is taken only once a control is known to listen.
  if (events == nullptr) {
    QWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const QPointF point = GetMouseLocationInClipView(event);
  int64_t x = 0, y = 0;
  // Converting NaN or an infinity to an integer is undefined in C++, so one bad coordinate sends
  // both as 0: (NaN, 40.9) becomes (0, 0), while (12.9, 40.9) becomes (12, 40).
  if (std::isfinite(point.x()) && std::isfinite(point.y())) {
    x = static_cast<int64_t>(std::trunc(point.x()));
    y = static_cast<int64_t>(std::trunc(point.y()));
  }
  events->OnViewMouseDown(x, y, CDVNS_CustomDrawnView::EventFlags(event));
  event->accept();
}

CDVNS_VrimControlFillGradientNSViewControl_Impl::CDVNS_VrimControlFillGradientNSViewControl_Impl(
    CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimControlFillGradientNSViewControl_Impl::~CDVNS_VrimControlFillGradientNSViewControl_Impl() = default;

CDVNS_VrimControlGradientPresetsNSViewControl_Impl::CDVNS_VrimControlGradientPresetsNSViewControl_Impl(
    CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimControlGradientPresetsNSViewControl_Impl::~CDVNS_VrimControlGradientPresetsNSViewControl_Impl() = default;

CDVNS_VrimLineStylePreviewNSViewControl_Impl::CDVNS_VrimLineStylePreviewNSViewControl_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimLineStylePreviewNSViewControl_Impl::~CDVNS_VrimLineStylePreviewNSViewControl_Impl() = default;

void RegisterGradientViewPeers()
{
  // Peers are registered under the name of the control's peer class and views under that of the
  // view class; a control needs both entries to appear.
  RegisterControlPeerClass(kVrimFillGradientPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimControlFillGradientNSViewControl_Impl(control);
  });
  RegisterControlPeerClass(kVrimGradientPresetsPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimControlGradientPresetsNSViewControl_Impl(control);
  });
  RegisterControlPeerClass(kVrimLineStylePreviewPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimLineStylePreviewNSViewControl_Impl(control);
  });
  RegisterNativeViewClass(kVrimFillGradientViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimControlFillGradientNSView(parent); });
  RegisterNativeViewClass(kVrimGradientPresetsViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimControlGradientPresetsNSView(parent); });
  RegisterNativeViewClass(kVrimLineStylePreviewViewClass,
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimLineStylePreviewNSView(parent); });
}
