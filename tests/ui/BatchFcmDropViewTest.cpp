// The batch FCM window's drop area: local files reach the dialog one by one, in the drag's
// order; drags without local files are refused.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimBatchFcmNSView.h"

namespace batch_fcm_drop_view_test {

namespace {

class DropRecorder : public CDV_Dialog
{
public:
  // Records what the view hands over; the vector keeps the order of the calls, so a test can check
  // order as well as content.
  void OnDropFile(const CDV_Path& path) override { m_files.push_back(path.GetPathString()); }
  std::vector<std::string> m_files;
};

// Members are destroyed in reverse order, so the peer goes before the view and the control it was
// given, and the dialog goes last.
struct DropArea
{
  DropRecorder dialog;
  CDV_Control control;
  CDVNS_VrimBatchFcmNSView view;
  std::unique_ptr<CDVNS_Control_Impl> peer;
  DropArea()
  {
    // The peer is created from its class name below, so the classes are registered first.
    RegisterBatchFcmPeers();
    control.SetDialog(&dialog);
    peer.reset(CreateControlPeer("CDVNS_VrimBatchFcmNSView_Impl", &control));
    EXPECT_NE(peer, nullptr);
    // EXPECT_NE does not stop the constructor, hence the separate guard before the peer is used.
    if (peer)
      EXPECT_TRUE(peer->AttachView(AsNativeView(&view)));
    view.resize(200, 100);
  }
  // A drag that enters the view; whether the view took it, and then its drop.
  bool Drop(QMimeData* data)
  {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    // Read before the drop is sent. The drop follows even after a refusal, so a refused drag must
    // also deliver no file.
    const bool taken = enter.isAccepted();
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    return taken;
  }
};

}  // namespace

TEST(BatchFcmDropView, LocalFilesReachTheDialogInOrderAndOthersAreRefused)
{
  DropArea area;
  EXPECT_TRUE(area.view.acceptDrops());
  QMimeData files;
  // The web address sits between two local files: it must be skipped without ending the walk or
  // refusing the whole drag.
  files.setUrls({QUrl::fromLocalFile("/tmp/a.svg"), QUrl("https://example.invalid/b.svg"),
                 QUrl::fromLocalFile("/tmp/folder")});
  EXPECT_TRUE(area.Drop(&files));
  EXPECT_EQ(area.dialog.m_files, (std::vector<std::string>{"/tmp/a.svg", "/tmp/folder"}));

  area.dialog.m_files.clear();
  QMimeData remote;
  remote.setUrls({QUrl("https://example.invalid/c.svg")});
  EXPECT_FALSE(area.Drop(&remote));
  QMimeData text;
  // This looks like a local path but travels as plain text, not as a URL, so it does not count as
  // a file.
  text.setText("/tmp/d.svg");
  EXPECT_FALSE(area.Drop(&text));
  EXPECT_TRUE(area.dialog.m_files.empty());
}

}  // namespace batch_fcm_drop_view_test
