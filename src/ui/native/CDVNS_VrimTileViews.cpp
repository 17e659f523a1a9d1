#include "ui/native/CDVNS_VrimTileViews.h"

#include <QtGui/QResizeEvent>
#include <QtGui/QWheelEvent>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

CDVNS_VrimTilePreviewNSView::CDVNS_VrimTilePreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag | kPassMouseMoves | kTakesFocus, true, parent)
{
}

CDVNS_VrimCutTilesPreviewNSView::CDVNS_VrimCutTilesPreviewNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kTakesFocus, true, parent)
{
}

void CDVNS_VrimCutTilesPreviewNSView::wheelEvent(QWheelEvent* event)
{
  event->ignore();
}

void CDVNS_VrimCutTilesPreviewNSView::resizeEvent(QResizeEvent* event)
{
  CDVNS_CustomDrawnView::resizeEvent(event);
  // The preview draws into a bitmap of the view's size.
  if (CDV_Control* control = GetCPPControl())
    control->OnSize(width(), height());
}

CDVNS_VrimCutTilesNSView::CDVNS_VrimCutTilesNSView(QWidget* parent)
    : CDVNS_CustomDrawnView(kPassMouseDown | kPassMouseUpAndDrag, true, parent)
{
}

void RegisterTileViewPeers()
{
  for (const char* peer : {"CDVNS_VrimTilePreviewNSViewControl_Impl", "CDVNS_VrimCutTilesPreviewNSViewControl_Impl",
                           "CDVNS_VrimCutTilesNSViewControl_Impl"})
    RegisterControlPeerClass(peer, [](CDV_Control* control) -> CDVNS_Control_Impl* {
      return new CDVNS_CustomViewControl_Impl(control);
    });
  RegisterNativeViewClass("CDVNS_VrimTilePreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimTilePreviewNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimCutTilesPreviewNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutTilesPreviewNSView(parent); });
  RegisterNativeViewClass("CDVNS_VrimCutTilesNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimCutTilesNSView(parent); });
}
