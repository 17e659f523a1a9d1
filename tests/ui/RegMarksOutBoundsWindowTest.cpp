// The warning shown when the registration marks do not fit the paper: the shipped layout loads
// under its controller class, OK and Cancel end the run with their codes, other commands are
// ignored.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "printcut/regmarks/CDV_VrimRegMarksOutBoundsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace reg_marks_out_bounds_window_test {

namespace {

// Opens the warning from its shipped layout as a modal window and ends it through its buttons,
// checking the code that DoModal returns. SetUp declares the controller class by which the layout
// is found; TearDown forgets it again and flushes what is pending, so each test declares it
// afresh. The first callable given to RunModal blocks in DoModal, and the second runs while the
// window is open and has to end it.
class RegMarksOutBoundsWindowTest : public ::testing::Test
{
protected:
  void SetUp() override { DeclareRegMarksOutBoundsWindowController(); }
  void TearDown() override
  {
    ForgetNativeControllerClass(kDV_RegMarksOutBoundsControllerClass);
    uitest::Flush();
  }
};

TEST_F(RegMarksOutBoundsWindowTest, OkConfirmsAfterOtherCommandsAreIgnored)
{
  // Starts as Pane, so Window can only come from the lookup.
  CDV_ControllerKind kind = CDV_ControllerKind::Pane;
  ASSERT_TRUE(FindDeclaredControllerClass(kDV_RegMarksOutBoundsControllerClass, kind));
  EXPECT_EQ(kind, CDV_ControllerKind::Window);

  CDV_VrimRegMarksOutBoundsDialog dialog;
  bool found = false;
  // Starts at -1, so the 0 checked below shows that OnCommand was called and did not take the
  // command.
  int64_t ignored = -1;
  const int64_t code = uitest::RunModal(
      [&] {
        return dialog.DoModal(GetAppInstance(), kDV_RegMarksOutBoundsControllerClass, nullptr,
                              kDV_RegMarksOutBoundsDialogId, nullptr);
      },
      [&] {
        QWidget* window = uitest::ModalWindow();
        // The end codes also serve as button tags: the value that finds the OK button is the one
        // DoModal returns after the click.
        auto* ok = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, kDV_EndOK));
        auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, kDV_EndCancel));
        found = ok && cancel && window->findChild<QLabel*>();
        ignored = dialog.OnCommand(DV_FourCC("bOma"), nullptr);
        // Without an OK button nothing would end the window and the run would hang, so it is ended
        // with -3, which then fails the check on the code.
        if (!ok) {
          dialog.EndDialog(-3);
          return;
        }
        ok->click();
      });
  EXPECT_TRUE(found);
  EXPECT_EQ(ignored, 0);
  EXPECT_EQ(code, kDV_EndOK);
}

TEST_F(RegMarksOutBoundsWindowTest, CancelEndsWithCancel)
{
  CDV_VrimRegMarksOutBoundsDialog dialog;
  const int64_t code =
      uitest::RunDoModal(dialog, kDV_RegMarksOutBoundsControllerClass, [&] { ASSERT_TRUE(uitest::Click("not!")); });
  EXPECT_EQ(code, kDV_EndCancel);
}

}  // namespace

}  // namespace reg_marks_out_bounds_window_test
