/*
 * Draws a tab strip control's picture into a Qt widget and passes left presses on to that control.
 * The widget keeps no tab state: both event handlers look the control up through GetStrip, and a
 * press ends in a repaint that has the control draw itself again.
 */
#include "library/CDVNS_VrimMyLibraryTabsNSView.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "library/CDV_VrimControlMyLibraryTabs.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

CDVNS_VrimMyLibraryTabsNSView::CDVNS_VrimMyLibraryTabsNSView(QWidget* parent) : QWidget(parent) {}

CDVNS_VrimMyLibraryTabsNSView::~CDVNS_VrimMyLibraryTabsNSView() = default;

CDV_VrimControlMyLibraryTabs* CDVNS_VrimMyLibraryTabsNSView::GetStrip() const
{
  // The cast gives null both for a missing control and for one of another kind, so callers test
  // once.
  return dynamic_cast<CDV_VrimControlMyLibraryTabs*>(ControlOfView(this));
}

void CDVNS_VrimMyLibraryTabsNSView::paintEvent(QPaintEvent* event)
{
  (void)event;
  CDV_VrimControlMyLibraryTabs* strip = GetStrip();
  if (strip == nullptr)
    return;
  // Drawing comes first, so that the picture fetched next fits the present size.
  strip->DrawTabs(width(), height());
  cairo_surface_t* picture = strip->GetPicture();
  if (picture == nullptr)
    return;
  // The image borrows cairo's pixels without a copy, so it may not outlive the picture; the stride
  // is passed because cairo may pad its rows.
  const QImage image(cairo_image_surface_get_data(picture), cairo_image_surface_get_width(picture),
                     cairo_image_surface_get_height(picture), cairo_image_surface_get_stride(picture),
                     QImage::Format_RGB32);
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image, QRect(0, 0, width(), height()));
}

void CDVNS_VrimMyLibraryTabsNSView::mousePressEvent(QMouseEvent* event)
{
  CDV_VrimControlMyLibraryTabs* strip = GetStrip();
  if (strip == nullptr || event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  int64_t x = 0, y = 0;
  CDVNS_CustomDrawnView::EventPoint(event, x, y);
  strip->OnViewMouseDown(x, y, CDVNS_CustomDrawnView::EventFlags(event));
  update();
  event->accept();
}

void RegisterMyLibraryTabsView()
{
  RegisterControlPeerClass(kVrimLibraryTabsPeerClass, [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_CustomViewControl_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimMyLibraryTabsNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimMyLibraryTabsNSView(parent); });
}
