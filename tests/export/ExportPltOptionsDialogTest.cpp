// The plot options dialog without a window: its fixed names, the values it shows, the values
// it copies back on OK, and the refusal of values that make no plot.
#include <gtest/gtest.h>

#include <string>

#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

namespace export_plt_options_dialog_test {

namespace {

// The buffer starts zeroed, so an edit box that writes nothing reads as an empty string.
std::string TextOf(CDV_ControlEditBox& edit)
{
  char buffer[64] = {};
  edit.GetText(buffer, sizeof(buffer));
  return buffer;
}

}  // namespace

TEST(ExportPltOptionsDialog, NamesAndIds)
{
  EXPECT_STREQ(kVrimExportPltOptionsControllerClass, "CDVNS_VrimExportPltOptionsWindowController");
  EXPECT_EQ(kVrimExportPltOptionsDialogId, 2946);
  // Each tag packs four ASCII characters with the first in the highest byte: 0x6D, 0x4F, 0x72,
  // 0x69 are m, O, r, i.
  EXPECT_EQ(kVrimTagPltOrigin, 0x6D4F7269);   // 'mOri'
  EXPECT_EQ(kVrimTagPltUnits, 0x65556E69);    // 'eUni'
  EXPECT_EQ(kVrimTagPltQuality, 0x6D526573);  // 'mRes'
  EXPECT_EQ(kVrimTagPltPenWidth, 0x65506E77); // 'ePnw'
  EXPECT_EQ(kVrimTagPltPenSpeed, 0x65506E76); // 'ePnv'
}

TEST(ExportPltOptionsDialog, ShowsTheRecordsValues)
{
  CDV_VrimExportOptions options;
  options.m_nUnitsPerInch = 2032;
  options.m_dPenWidth = 0.35;
  options.m_nPenSpeed = 16;
  CDV_VrimExportPltOptionsDialog dialog(&options);
  // Fills the edit boxes from the record. They keep their text without a window, so it can be read
  // straight back.
  dialog.DataToControls();
  EXPECT_EQ(TextOf(dialog.m_editPlotterUnits), "2032");
  // The width is written with three decimals, so 0.35 becomes "0.350"; units and speed are plain
  // whole numbers.
  EXPECT_EQ(TextOf(dialog.m_editPenWidth), "0.350");
  EXPECT_EQ(TextOf(dialog.m_editPenVelocity), "16");
}

TEST(ExportPltOptionsDialog, PenWidthIsShownWithAPointUnderACommaLocale)
{
  // The locale must be in force before DataToControls formats the number. Formatting that followed
  // it would give "0,350".
  vrimtest::ScopedCommaLocale comma;
  if (!comma.Available())
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  CDV_VrimExportOptions options;
  CDV_VrimExportPltOptionsDialog dialog(&options);
  dialog.DataToControls();
  EXPECT_EQ(TextOf(dialog.m_editPenWidth), "0.350");
}

// The way back from the edit boxes to the record: all three texts are read, and true means the
// record now holds them.
TEST(ExportPltOptionsDialog, ControlsToDataCopiesUsableValues)
{
  CDV_VrimExportOptions options;
  CDV_VrimExportPltOptionsDialog dialog(&options);
  dialog.m_editPlotterUnits.SetText("40", false);
  dialog.m_editPenWidth.SetText("0.5", false);
  dialog.m_editPenVelocity.SetText("8", false);
  ASSERT_TRUE(dialog.ControlsToData());
  EXPECT_EQ(options.m_nUnitsPerInch, 40);
  EXPECT_EQ(options.m_dPenWidth, 0.5);
  EXPECT_EQ(options.m_nPenSpeed, 8);
  // A pen width of zero is a valid (thinnest) pen.
  dialog.m_editPenWidth.SetText("0", false);
  EXPECT_TRUE(dialog.ControlsToData());
  EXPECT_EQ(options.m_dPenWidth, 0.0);
}

// One row of texts as a user would type them. Each row spoils a single field and leaves the other
// two valid, so the refusal can be traced to that field.
struct RefusedCase
{
  const char* units;
  const char* width;
  const char* speed;
};

class ExportPltOptionsRefusal : public ::testing::TestWithParam<RefusedCase>
{
};

// The record is built with its defaults 1016, 0.35 and 32, and a refused dialog must leave exactly
// these.
TEST_P(ExportPltOptionsRefusal, LeavesTheRecordAsItWas)
{
  CDV_VrimExportOptions options;
  CDV_VrimExportPltOptionsDialog dialog(&options);
  dialog.m_editPlotterUnits.SetText(GetParam().units, false);
  dialog.m_editPenWidth.SetText(GetParam().width, false);
  dialog.m_editPenVelocity.SetText(GetParam().speed, false);
  EXPECT_FALSE(dialog.ControlsToData());
  EXPECT_EQ(options.m_nUnitsPerInch, 1016);
  EXPECT_EQ(options.m_dPenWidth, 0.35);
  EXPECT_EQ(options.m_nPenSpeed, 32);
  // OK keeps the dialog open.
  EXPECT_EQ(dialog.OnCommand(kDV_EndOK, nullptr), 1);
  EXPECT_FALSE(dialog.IsEnded());
}

// Units and speed must be above zero, while a pen width fails only below zero. An empty text and
// "pen" hold no number and are refused as well.
INSTANTIATE_TEST_SUITE_P(BadValues, ExportPltOptionsRefusal,
                         ::testing::Values(RefusedCase{"0", "0.35", "32"}, RefusedCase{"-5", "0.35", "32"},
                                           RefusedCase{"1016", "-0.1", "32"}, RefusedCase{"1016", "0.35", "0"},
                                           RefusedCase{"", "0.35", "32"}, RefusedCase{"1016", "pen", "32"}));

TEST(ExportPltOptionsDialog, CommandsOtherThanOkAndCancelAreNotHandled)
{
  CDV_VrimExportOptions options;
  CDV_VrimExportPltOptionsDialog dialog(&options);
  // A control's tag gives 0, for not handled, and the dialog stays open. Cancel gives 1 and ends
  // it, and the end code is the command itself.
  EXPECT_EQ(dialog.OnCommand(kVrimTagPltOrigin, nullptr), 0);
  EXPECT_FALSE(dialog.IsEnded());
  EXPECT_EQ(dialog.OnCommand(kDV_EndCancel, nullptr), 1);
  EXPECT_TRUE(dialog.IsEnded());
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
}

}  // namespace export_plt_options_dialog_test
