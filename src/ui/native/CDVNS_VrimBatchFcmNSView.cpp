/*
 * Accepts local files dragged onto a view and hands them to the dialog of the view's control.
 * LocalFiles filters the drag both on entry and at the drop, so the two steps agree on what counts
 * as a file. The control and its dialog are looked up only at the drop, so an entering drag may be
 * accepted and its drop still refused.
 */
#include "ui/native/CDVNS_VrimBatchFcmNSView.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>

#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace {

// The local files of a drag, in its order.
std::vector<std::string> LocalFiles(const QMimeData* data)
{
  // Stays empty for null data or a drag without URLs. From one file and one web address, only the
  // file's path is kept.
  std::vector<std::string> files;
  if (data == nullptr || !data->hasUrls())
    return files;
  for (const QUrl& url : data->urls())
  {
    if (url.isLocalFile() && !url.toLocalFile().isEmpty())
      files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

}  // namespace

CDVNS_VrimBatchFcmNSView::CDVNS_VrimBatchFcmNSView(QWidget* parent) : CDVNS_CustomDrawnView(0, true, parent)
{
  // Without this Qt sends the view no drag or drop events.
  setAcceptDrops(true);
}

CDVNS_VrimBatchFcmNSView::~CDVNS_VrimBatchFcmNSView() = default;

void CDVNS_VrimBatchFcmNSView::dragEnterEvent(QDragEnterEvent* event)
{
  if (!LocalFiles(event->mimeData()).empty())
  {
    // Copy tells the source that its files stay where they are.
    event->setDropAction(Qt::CopyAction);
    event->accept();
  }
  else
  {
    event->ignore();
  }
}

void CDVNS_VrimBatchFcmNSView::dropEvent(QDropEvent* event)
{
  // Null when the drag comes from another application, which is then let through.
  QObject* source = event->source();
  if (source == this || (source != nullptr && isAncestorOf(qobject_cast<QWidget*>(source))))
  {
    event->ignore();
    return;
  }
  const std::vector<std::string> files = LocalFiles(event->mimeData());
  CDV_Control* control = GetCPPControl();
  CDV_Dialog* dialog = control != nullptr ? control->GetDialog() : nullptr;
  if (files.empty() || dialog == nullptr)
  {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The list is a copy, so the loop no longer depends on the event's data.
  for (const std::string& file : files)
    dialog->OnDropFile(CDV_Path(file));
}

CDVNS_VrimBatchFcmNSView_Impl::CDVNS_VrimBatchFcmNSView_Impl(CDV_Control* control)
    : CDVNS_CustomViewControl_Impl(control)
{
}

CDVNS_VrimBatchFcmNSView_Impl::~CDVNS_VrimBatchFcmNSView_Impl() = default;

void RegisterBatchFcmPeers()
{
  RegisterControlPeerClass("CDVNS_VrimBatchFcmNSView_Impl", [](CDV_Control* control) -> CDVNS_Control_Impl* {
    return new CDVNS_VrimBatchFcmNSView_Impl(control);
  });
  RegisterNativeViewClass("CDVNS_VrimBatchFcmNSView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimBatchFcmNSView(parent); });
}
