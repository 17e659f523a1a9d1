// The plot options window over its shipped layout: the five controls are found by their tags,
// the lists hold their items in order, the record's values are shown, edited values reach the
// record on OK, unusable values keep the window open, and Cancel changes nothing.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <string>

#include "UiTestDialog.h"
#include "UiTestSupport.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"

namespace export_plt_options_window_test {

namespace {

// Runs the plot options window modally over its layout and plays the user from a callback that
// works while the window is open. The callback finds the controls by tag, reads what they show,
// edits them and clicks a button; the checks follow once the modal run has returned its end code.
// SetUp declares the window's controller class, without which the layout has no controller to load
// for, and TearDown removes it so that other tests do not find it declared.
class ExportPltOptionsWindowTest : public ::testing::Test
{
protected:
  void SetUp() override { DeclareExportPltOptionsWindowController(); }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimExportPltOptionsControllerClass);
    uitest::Flush();
  }
};

using uitest::Find;

// Joins the titles with "|" so that one string comparison covers both the count and the order.
std::string Items(QComboBox* combo)
{
  std::string items;
  for (int i = 0; i < combo->count(); ++i)
    items += (i ? "|" : "") + combo->itemText(i).toStdString();
  return items;
}

TEST_F(ExportPltOptionsWindowTest, ShowsTheValuesAndOkStoresTheEditedOnes)
{
  // Starts as the wrong kind, so that the check below passes only if the lookup has written
  // Window.
  CDV_ControllerKind kind = CDV_ControllerKind::Pane;
  ASSERT_TRUE(FindDeclaredControllerClass(kVrimExportPltOptionsControllerClass, kind));
  EXPECT_EQ(kind, CDV_ControllerKind::Window);

  CDV_VrimExportOptions options;
  options.m_nOrigin = 2;
  options.m_nCurveQuality = 1;
  std::string origins, qualities, shown;
  bool found = false;
  // Starts as true, so a callback that never gets as far as the refused OK fails the test.
  bool refusedEndedIt = true;
  const int64_t code = uitest::RunModal(
      [&] { return RunExportPltOptionsDialog(&options, nullptr) ? kDV_EndOK : kDV_EndCancel; }, [&] {
    auto* origin = Find<QComboBox>(kVrimTagPltOrigin);
    auto* units = Find<QLineEdit>(kVrimTagPltUnits);
    auto* quality = Find<QComboBox>(kVrimTagPltQuality);
    auto* width = Find<QLineEdit>(kVrimTagPltPenWidth);
    auto* speed = Find<QLineEdit>(kVrimTagPltPenSpeed);
    auto* ok = Find<QAbstractButton>(kDV_EndOK);
    found = origin && units && quality && width && speed && ok && Find<QAbstractButton>(kDV_EndCancel);
    if (!found) {
      // With a control missing the window must still be closed, or the modal run would not return
      // and the test would hang.
      if (auto* cancel = Find<QAbstractButton>(kDV_EndCancel))
        cancel->click();
      return;
    }
    origins = Items(origin);
    qualities = Items(quality);
    // Only origin 2 and quality 1 were set by the test; 1016, 0.350 and 32 are the record's own
    // starting values.
    shown = std::to_string(origin->currentIndex()) + " " + units->text().toStdString() + " " +
            std::to_string(quality->currentIndex()) + " " + width->text().toStdString() + " " +
            speed->text().toStdString();
    // Zero units per inch: OK is refused and the window stays.
    units->setText("0");
    ok->click();
    // Read before the next edits, since the second OK does close the window.
    refusedEndedIt = uitest::ModalWindow() == nullptr || !uitest::ModalWindow()->isVisible();
    units->setText("2032");
    origin->setCurrentIndex(3);
    quality->setCurrentIndex(2);
    width->setText("0.5");
    speed->setText("12");
    ok->click();
  });
  ASSERT_TRUE(found);
  EXPECT_EQ(origins, "Top Left|Top Right|Bottom Left|Bottom Right");
  EXPECT_EQ(qualities, "Low|Normal|High");
  EXPECT_EQ(shown, "2 1016 1 0.350 32");
  EXPECT_FALSE(refusedEndedIt);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(options.m_nOrigin, 3);
  EXPECT_EQ(options.m_nUnitsPerInch, 2032);
  EXPECT_EQ(options.m_nCurveQuality, 2);
  EXPECT_EQ(options.m_dPenWidth, 0.5);
  EXPECT_EQ(options.m_nPenSpeed, 12);
}

TEST_F(ExportPltOptionsWindowTest, CancelLeavesTheRecord)
{
  CDV_VrimExportOptions options;
  CDV_VrimExportPltOptionsDialog dialog(&options);
  const int64_t code = uitest::RunDoModal(dialog, kVrimExportPltOptionsControllerClass, [&] {
    // The edit gives Cancel something to discard: the record must still hold 1016 and not 40.
    if (auto* units = Find<QLineEdit>(kVrimTagPltUnits))
      units->setText("40");
    // A failed ASSERT leaves just this callback, so the end code is checked again below.
    ASSERT_TRUE(uitest::Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(options.m_nUnitsPerInch, 1016);
}

}  // namespace

}  // namespace export_plt_options_window_test
