// The window that tells the user the Silhouette machine was not found: the cut runner asks the
// device windows for the layout of the family's not-found kind, which the brand registers, and
// shows the family's message in it.
#include <gtest/gtest.h>

#include <string>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "cutjob/runner/CDV_VrimCutterNotFoundDialog.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "ui/CDV_Dialog.h"

namespace silhouette_not_found_window_test {

namespace {

using runnertest::Button;
using runnertest::Label;
using runnertest::Text;

// Family 107 gets the common window until the brand registers its own; then the runner shows the
// brand's layout with the common message, also for a machine last reached over the network.
TEST(SilhouetteNotFoundWindow, TheRunnerShowsTheBrandsLayoutForItsFamily)
{
  ASSERT_TRUE(RegisterCutterNotFoundWindow(EDV_VrimCutterNotFoundWindow::Silhouette, nullptr));
  EXPECT_STREQ(GetCutterNotFoundWindowClass(107, false), "CDVNS_VrimCutterNotFoundWindowController");
  ASSERT_TRUE(RegisterSilhouetteNotFoundWindow());
  EXPECT_STREQ(GetCutterNotFoundWindowClass(107, false), "CDVNS_VrimCutterNotFoundSilhouetteWindowController");
  EXPECT_STREQ(GetCutterNotFoundWindowClass(12, false), "CDVNS_VrimCutterNotFoundWindowController");

  CDV_VrimCutterNotFoundDialog dialog(107);
  std::string layout, shown;
  const int64_t code = uitest::RunModal(
      [&] {
        return dialog.DoModal(GetAppInstance(), GetCutterNotFoundWindowClass(107, false), nullptr,
                              kVrimCutterNotFoundDialogId, nullptr);
      },
      [&] {
        layout = uitest::ModalWindow()->objectName().toStdString();
        shown = Label("sMsg");
        Button("ok  ")->click();
      });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(layout, "CDVNS_VrimCutterNotFoundSilhouetteWindowController");
  EXPECT_EQ(shown, Text(3107));
  EXPECT_EQ(
      shown,
      "The cutter was not found. Check that it is switched on, connected and chosen in the cut settings, then try "
      "again.")
      << "(the message as the user reads it)";
  uitest::Flush();
}

}  // namespace

}  // namespace silhouette_not_found_window_test
