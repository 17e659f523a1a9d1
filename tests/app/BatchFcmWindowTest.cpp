// The batch FCM window with the real start-up wiring: its layout, a drop on its drop area
// converting into the output folder, and closing with the check boxes remembered.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <filesystem>
#include <string>

#include "UiTestSupport.h"
#include "export/CDV_VrimBatchFcmDialog.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

namespace batch_fcm_window_test {

namespace {

// Builds the window on the heap, drives it through widgets looked up by four-character tags and
// through Qt events sent by hand, then reads the outcome from the disk, the labels and the
// dialog's static members. The order matters: the remembered flags are set before the window is
// built, the output folder before the drop, and the dialog is deleted after its close callback has
// been counted. This counter is shared with the callback, and its address doubles as the owner
// token.
int g_closed = 0;

void Closed(CDV_VrimBatchFcmDialog*, void* owner)
{
  // A wrong owner adds 100, so the later check for exactly 1 proves both a single call and the
  // right owner: two good calls give 2, one bad call gives 100.
  g_closed += owner == &g_closed ? 1 : 100;
}

using uitest::Find;

}  // namespace

TEST(BatchFcmWindow, ADropConvertsIntoTheOutputFolderAndClosingRemembersTheBoxes)
{
  vrimtest::TempDir in, out;
  ASSERT_TRUE(vrimtest::WriteBytes(
      in.File("x.svg"),
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">"
      "<rect width=\"96\" height=\"48\" fill=\"none\" stroke=\"black\"/></svg>"));
  // The two flags get opposite values, so check boxes wired to each other's flag would fail the
  // checks below.
  CDV_VrimBatchFcmDialog::s_bRememberedSubfolders = false;
  CDV_VrimBatchFcmDialog::s_bRememberedStructure = true;

  auto* dialog = new CDV_VrimBatchFcmDialog(&Closed, &g_closed);
  ASSERT_TRUE(dialog->CreateFromNib(GetAppInstance(), kVrimBatchFcmControllerClass, nullptr, 1));
  QWidget* root = dialog->GetNativeControllerOf()->PeekRootView();
  ASSERT_NE(root, nullptr);
  for (const char* tag : {"cSub", "bOut", "sOut", "cStr", "pbEx", "sNum", "sSta", "vDrp", "not!"})
    EXPECT_NE(FindWidgetByTag(root, DV_FourCC(*reinterpret_cast<const char(*)[5]>(tag))), nullptr) << tag;
  EXPECT_TRUE(Find<QProgressBar>(root, "pbEx")->isHidden());
  EXPECT_TRUE(Find<QLabel>(root, "sSta")->isHidden());
  EXPECT_TRUE(Find<QLabel>(root, "sNum")->isHidden());
  EXPECT_FALSE(Find<QCheckBox>(root, "cSub")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(root, "cStr")->isChecked());
  CDV_Path desktop;
  desktop.SetToDesktop();
  EXPECT_EQ(Find<QLabel>(root, "sOut")->text().toStdString(), desktop.GetPathString());

  // Must come before the drop, as the output folder is still the desktop here.
  dialog->OnOutputFolderChosen(CDV_Path(out.Str()));
  EXPECT_EQ(Find<QLabel>(root, "sOut")->text().toStdString(), out.Str());
  QWidget* area = FindWidgetByTag(root, DV_FourCC("vDrp"));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(in.File("x.svg")))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area, &drop);
  // No event loop turn runs between the drop and this check, so the conversion has to finish
  // inside the drop's handler.
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "x.fcm"));
  EXPECT_FALSE(Find<QProgressBar>(root, "pbEx")->isHidden());
  EXPECT_EQ(Find<QProgressBar>(root, "pbEx")->value(), 1);
  EXPECT_STREQ(dialog->GetStatusText().GetBuffer(), "Conversion finished.");
  EXPECT_EQ(Find<QLabel>(root, "sSta")->text().toStdString(), "Conversion finished.");

  // Only this box is clicked: its flag goes from false to true, while the other must stay true.
  Find<QCheckBox>(root, "cSub")->click();
  Find<QAbstractButton>(root, "not!")->click();
  QApplication::processEvents();
  EXPECT_EQ(g_closed, 1);
  EXPECT_TRUE(CDV_VrimBatchFcmDialog::s_bRememberedSubfolders);
  EXPECT_TRUE(CDV_VrimBatchFcmDialog::s_bRememberedStructure);
  CDV_Dialog::DeleteDialog(dialog);
  QApplication::processEvents();
}

}  // namespace batch_fcm_window_test
