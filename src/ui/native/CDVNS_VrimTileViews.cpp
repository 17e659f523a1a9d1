#include "ui/native/CDVNS_VrimTileViews.h"

#include <QtGui/QResizeEvent>

#include <algorithm>
#include <QtGui/QWheelEvent>

#include "ui/CDV_Control.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace {

// The height of a row of the cut settings' tile list.
constexpr int64_t kTileRowHeight = 80;

}  // namespace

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

void CDVNS_VrimCutTilesNSView::resizeEvent(QResizeEvent* event)
{
  CDVNS_CustomDrawnView::resizeEvent(event);
  if (CDV_Control* control = GetCPPControl())
    control->OnSize(width(), height());
}

void CDVNS_VrimCutTilesNSView::wheelEvent(QWheelEvent* event)
{
  CDV_Control* control = GetCPPControl();
  const int steps = event->angleDelta().y() / 120;
  if (control == nullptr || steps == 0)
  {
    event->ignore();
    return;
  }
  int64_t contentWidth = 0, contentHeight = 0, x = 0, first = 0;
  control->GetContentSize(contentWidth, contentHeight);
  control->GetScrollPosition(x, first);
  // Rows are the list's line step: the last row may come to the top, no further.
  const int64_t rowHeight = kTileRowHeight;
  const int64_t rows = contentHeight / rowHeight;
  const int64_t next = std::clamp<int64_t>(first - steps, 0, std::max<int64_t>(rows - 1, 0));
  if (next != first)
    control->OnScroll(0, next);
  event->accept();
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
