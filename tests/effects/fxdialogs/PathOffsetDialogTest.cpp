// The path offset window over its layout: stored settings, inset, units, OK and Cancel.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <map>
#include <string>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/CDV_VrimPathOffsetDialog.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace path_offset_dialog_test {

namespace {

using OffsetWorkspace = fxtest::NoUndoFxWorkspace;

// Keeps the settings in memory as text, whatever their type, so a test can compare the stored
// strings or show by an empty map that nothing was written.
class MapSettings : public CDV_VrimPathOffsetSettings
{
public:
  bool HasKey(const char* key) const override { return m_values.count(key) > 0; }
  // at() throws for a missing key, here and in the other getters, so HasKey has to be asked first.
  double GetDouble(const char* key) const override { return CStringToDouble(m_values.at(key).c_str()); }
  int64_t GetInteger(const char* key) const override { return std::stoll(m_values.at(key)); }
  bool GetBool(const char* key) const override { return m_values.at(key) == "1"; }
  void SetDouble(const char* key, double value) override { m_values[key] = DoubleToText(value); }
  void SetInteger(const char* key, int64_t value) override { m_values[key] = std::to_string(value); }
  void SetBool(const char* key, bool value) override { m_values[key] = value ? "1" : "0"; }
  std::map<std::string, std::string> m_values;
};

// Looks the widget up afresh in the window that is open now, so it is meant for use inside the
// action given to RunDoModal.
QWidget* Widget(const char* tag)
{
  return FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
}

using uitest::Click;
using uitest::Shown;

class PathOffsetDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclarePathOffsetWindowController();
    m_saved = GetUnitsPerInch();
    // At 96 units per inch the square is one inch wide, and an offset of 0.1 inch is 9.6 units.
    SetUnitsPerInch(96.0);
    m_square = CDV_VrimObjectShape::Create();
    m_square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
    m_square->RecomputeBoundsFromPaths();
    // From here the square hangs in the page's tree; the fixture keeps a plain pointer for its
    // checks and does not delete it.
    m_page.GetRoot()->AddChild(m_square);
    m_selection.AddToList(m_square, false);
  }
  void TearDown() override
  {
    // This runs even when an ASSERT has left the test body early, so the global setting does not
    // leak into the next test.
    SetUnitsPerInch(m_saved);
    uitest::Flush();
  }

  double m_saved = 96.0;
  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage m_page{nullptr};
  CDV_VrimSelection m_selection{nullptr};
  // Takes the addresses of the page and the document, so it is declared after them and destroyed
  // before them.
  OffsetWorkspace m_workspace{&m_page, &m_document};
  MapSettings m_settings;
  CDV_VrimObjectShape* m_square = nullptr;
};

TEST_F(PathOffsetDialogTest, StoredMiterShowsTheMiterFieldAndRoundHidesIt)
{
  // The stored number is not the list position: type 2 appears as entry 0 of the combo box.
  m_settings.SetInteger(kSettingPathOffsetType, 2);
  CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
  bool miterShown = false, miterHidden = false;
  int64_t index = -1;
  uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] {
    index = dialog.m_comboType.GetCurSel();
    // isHidden() reports whether the widget itself was hidden, regardless of its parents, which is
    // what the type choice changes.
    miterShown = !Widget("eMit")->isHidden() && !Widget("sMit")->isHidden();
    dialog.m_comboType.SetCurSel(1);
    // The selection is set in code, so the command that follows a user's choice is sent by hand.
    dialog.OnCommand(kPathOffsetTagType, nullptr);
    miterHidden = Widget("eMit")->isHidden() && Widget("sMit")->isHidden();
    Click("not!");
  });
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(miterShown);
  EXPECT_TRUE(miterHidden);
}

TEST_F(PathOffsetDialogTest, InsetSetsAHalfTenthAndClearingItATenth)
{
  m_document.m_nMatUnits = 1;  // millimetres
  CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
  double ticked = 0, cleared = 0;
  std::string shown;
  uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] {
    dialog.m_checkInset.SetCheck(true);
    dialog.OnCommand(kPathOffsetTagInset, nullptr);
    ticked = dialog.m_dDistance;
    shown = Shown("eSiz");
    dialog.m_checkInset.SetCheck(false);
    dialog.OnCommand(kPathOffsetTagInset, nullptr);
    cleared = dialog.m_dDistance;
    Click("not!");
  });
  // The distance is held in inches whatever unit is shown: ticking gives 0.05 inch, and the field
  // shows 0.05 * 25.4 = 1.27 mm.
  EXPECT_DOUBLE_EQ(ticked, 0.05);
  EXPECT_NEAR(CStringToDouble(shown.c_str()), 1.27, 1e-9);
  EXPECT_DOUBLE_EQ(cleared, 0.1);
}

TEST_F(PathOffsetDialogTest, TypedMillimetresGiveInchesAndTheTruncatedSliderPosition)
{
  m_document.m_nMatUnits = 1;
  CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
  int64_t position = -1;
  uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] {
    dialog.m_editOffset.SetText("2.54", false);
    // Text set in code does not count as a finished edit, so the end of the edit is reported by
    // hand; the dialog then takes over the value and moves the slider.
    dialog.OnEditEnd(kPathOffsetTagDistance);
    position = dialog.m_sliderOffset.GetPos();
    Click("not!");
  });
  // 2.54 mm / 25.4 = 0.1 inch. Cancel leaves the dialog's own distance as it was, so it can still
  // be read here.
  EXPECT_NEAR(dialog.m_dDistance, 0.1, 1e-12);
  EXPECT_EQ(position, 9);
}

TEST_F(PathOffsetDialogTest, CancelChangesNothingAndEmptiesTheOverlay)
{
  size_t previewEntries = 0;
  CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
  const int64_t code = uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] {
    // Counted before any input, so the preview has to be in the overlay as soon as the window is
    // open.
    previewEntries = m_page.GetOverlay().GetEntries(0).size();
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(previewEntries, 1u);
  EXPECT_TRUE(m_page.GetOverlay().GetEntries(0).empty());
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  // Pointer equality shows that the very same shape is still there and was not replaced by an
  // equal one.
  EXPECT_EQ(m_page.GetRoot()->GetChild(0), m_square);
  EXPECT_NEAR(m_square->GetBounds().maxX, 96.0, 1e-9);
  EXPECT_TRUE(m_settings.m_values.empty());
}

TEST_F(PathOffsetDialogTest, OkOffsetsTheShapeAndStoresTheSettings)
{
  CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
  const int64_t code = uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] { Click("ok  "); });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_EQ(m_page.GetRoot()->GetChildCount(), 1);
  // The check has to see the box of the new outline, so the bounds are worked out again from the
  // paths.
  m_square->RecomputeBoundsFromPaths();
  // Without stored settings the offset is 0.1 inch outwards, or 9.6 units a side: 0 becomes -9.6
  // and 96 becomes 105.6.
  EXPECT_NEAR(m_square->GetBounds().minX, -9.6, 0.05);
  EXPECT_NEAR(m_square->GetBounds().maxX, 105.6, 0.05);
  // operator[] yields an empty string for a missing key, so a setting that was not stored fails
  // the comparison instead of throwing.
  EXPECT_EQ(m_settings.m_values[kSettingPathOffsetType], "2");
  EXPECT_EQ(m_settings.m_values[kSettingPathOffsetInset], "0");
  EXPECT_NEAR(m_settings.GetDouble(kSettingPathOffsetInch), 0.1, 1e-12);
}

TEST_F(PathOffsetDialogTest, AnUnreadableDistanceKeepsTheWindowOpen)
{
  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  SetDesktopServices(&alerts);
  CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
  bool stillOpen = false;
  uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] {
    dialog.m_editOffset.SetText("abc", false);
    Click("ok  ");
    // The window is tested first because Widget searches inside it.
    stillOpen = uitest::ModalWindow() != nullptr && Widget("eSiz") != nullptr;
    Click("not!");
  });
  // The old services go back before the checks, since a failing ASSERT returns at once and would
  // leave the global pointing at the destroyed local object.
  SetDesktopServices(previous);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(m_settings.m_values.empty());
  // What is wrong is said, quoting what is in the field: no number.
  ASSERT_EQ(alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(alerts.GetAlerts()[0].message, "Offset distance: abc is not a number. Enter a number from 0.001 to 10 in.");
}

// OK with the distance left empty, or with one outside the field's range (0.001 to 10 inches, as
// its arrows run), says what is missing or the range, keeps the window open and changes nothing;
// the end of the range is applied.
TEST_F(PathOffsetDialogTest, OkWithoutADistanceOrWithOneOutOfRangeSaysWhy)
{
  struct Case
  {
    const char* typed;
    const char* said;  // empty: applied
  };
  // "inf" counts as a number beyond the range, "nan" as no number. "10" is the upper end itself
  // and is accepted. It has to stay last: it offsets the shape and stores settings, while the
  // refused cases expect an untouched square and an empty map, and the cases share one fixture.
  const Case cases[] = {
      {"", "Offset distance: a number is missing. Enter a number from 0.001 to 10 in."},
      {"1300", "Offset distance: 1300 is out of range. Enter a number from 0.001 to 10 in."},
      {"1e300", "Offset distance: 1e300 is out of range. Enter a number from 0.001 to 10 in."},
      {"0", "Offset distance: 0 is out of range. Enter a number from 0.001 to 10 in."},
      {"-1e300", "Offset distance: -1e300 is out of range. Enter a number from 0.001 to 10 in."},
      {"nan", "Offset distance: nan is not a number. Enter a number from 0.001 to 10 in."},
      {"inf", "Offset distance: inf is out of range. Enter a number from 0.001 to 10 in."},
      {"10", ""},
  };
  for (const Case& c : cases)
  {
    // Adds the typed text to a failure message, which would otherwise not tell which case failed.
    SCOPED_TRACE(c.typed);
    // New for each case, so the single alert expected below belongs to this case alone.
    CDV_HeadlessDesktopServices alerts;
    CDV_DesktopServices* previous = &GetDesktopServices();
    SetDesktopServices(&alerts);
    CDV_VrimPathOffsetDialog dialog(&m_workspace, &m_selection, &m_settings);
    bool stillOpen = false;
    const int64_t code = uitest::RunDoModal(dialog, kPathOffsetWindowController, [&] {
      dialog.m_editOffset.SetText(c.typed, false);
      Click("ok  ");
      stillOpen = uitest::ModalWindow() != nullptr && Widget("eSiz") != nullptr;
      // After an accepted distance OK has already closed the window and there is no Cancel button
      // left to press.
      if (stillOpen)
        Click("not!");
    });
    SetDesktopServices(previous);
    if (std::string(c.said).empty())
    {
      EXPECT_EQ(code, kDV_EndOK);
      EXPECT_TRUE(alerts.GetAlerts().empty());
      continue;
    }
    EXPECT_TRUE(stillOpen);
    // The refused OK returned nothing; this code comes from the Cancel press that ended the
    // window.
    EXPECT_EQ(code, kDV_EndCancel);
    ASSERT_EQ(alerts.GetAlerts().size(), 1u);
    EXPECT_EQ(alerts.GetAlerts()[0].message, c.said);
    EXPECT_TRUE(m_settings.m_values.empty());
    m_square->RecomputeBoundsFromPaths();
    // Compared exactly, without a tolerance, because no offset may have been applied.
    EXPECT_EQ(m_square->GetBounds().maxX, 96.0);
  }
}

}  // namespace

}  // namespace path_offset_dialog_test
