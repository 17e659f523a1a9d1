// The Document section of the property panel, driven on the real workspace with its layout
// loaded offscreen: which mat-size entry it shows for the document's size, which command each
// entry issues (also for the brand whose cutters take only their own sizes), the grid spacing in
// the document's units, the orientation question and the page colour as one undo step.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "SectionTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutters/CDV_VrimCutterList.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/ObjectTestShapes.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

namespace document_section_test {

namespace {

using namespace cmdtest;
using namespace sectiontest;

// Drives the section's controls and commands directly and compares the document, the application
// settings and the command codes issued. SetUp adds a one-page document in inches and two presets,
// loads the section's view and hooks the issuing of mat sizes, so that Choose can return an
// entry's code. The size list holds built-in sizes, a separator, the presets and a closing entry,
// in that order; its length follows the brand and the current cutter, so one entry can stand at
// different indexes. After changing the document directly, a test has to call a refresh such as
// DataToControls before it reads the controls.
class DocumentSection : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclarePropertySectionControllers();
    // The brand and the settings outlive the fixture, so the values found here are put back in
    // TearDown.
    m_savedBrand = GetBundleBrandNumber();
    m_savedGrid = ApplicationSettings().GetDouble("user_grid_hdistance");
    m_savedBackground = ApplicationSettings().GetBool("use_mat_bg_color");
    m_Workspace.CommandState().matPresets = {{"Card", 5.0, 7.0, 0}, {"Sheet", 10.0, 20.0, 1}};
    m_pDocument = AddDocument(1);
    m_pDocument->m_nMatUnits = 0;
    m_pSection = Loaded(m_Workspace.GetProperties()->GetDocumentSection());
    ASSERT_TRUE(m_pSection->IsViewLoaded());
    m_pSection->m_fnIssueMatSize = [this](int64_t code) { m_vIssued.push_back(code); };
  }
  void TearDown() override
  {
    // The hook points into this fixture. m_vIssued is destroyed before m_Workspace, which is a
    // member of the base class, so the hook must be gone by then.
    m_pSection->m_fnIssueMatSize = nullptr;
    SetBundleBrandNumber(m_savedBrand);
    ApplicationSettings().SetDouble("user_grid_hdistance", m_savedGrid);
    ApplicationSettings().SetBool("use_mat_bg_color", m_savedBackground);
    m_Workspace.CommandState().matPresets.clear();
    CommandTest::TearDown();
  }
  int64_t Choose(int64_t index)
  {
    m_pSection->m_comboSize.SetCurSel(index);
    int64_t result = 0;
    m_pSection->OnCommand(DV_FourCC("mDsz"), &result);
    // Gives the last code recorded so far: a choice that issues nothing returns the code of an
    // earlier choice, or 0 if there was none.
    return m_vIssued.empty() ? 0 : m_vIssued.back();
  }

  // As a member it is built before SetUp makes the document, which therefore gets its undo
  // manager, and it ends after the base TearDown has closed the documents.
  ScopedUndoFiles m_UndoFiles;
  int64_t m_savedBrand = 0;
  double m_savedGrid = 0.0;
  bool m_savedBackground = false;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPropertiesSectionUI4Document* m_pSection = nullptr;
  std::vector<int64_t> m_vIssued;
};

TEST_F(DocumentSection, ListsBuiltInSizesSeparatorCustomSizesAndTheClosingEntry)
{
  SetBundleBrandNumber(0);
  m_pSection->FillMatSizes();
  const std::vector<std::string> expected = {
      "12\" x 12\"", "12\" x 24\"", "24\" x 24\"", "8.5\" x 11\"", "A3 (29.7 x 42 cm)", "A4 (21 x 29.7 cm)", "4.5\" x 6\"", "",
      "Card (5.00 x 7.00\")", "Sheet (25.40 x 50.80 cm)", CDV_String(1128).GetBuffer()};
  EXPECT_EQ(Titles(m_pSection->m_comboSize), expected);
  // The empty separator counts as built in: seven sizes plus one make 8. The presets therefore
  // stand at 8 and 9 and the closing entry at 10.
  EXPECT_EQ(m_pSection->GetBuiltInCount(), 8);
  EXPECT_EQ(m_pSection->GetCustomCount(), 2);
}

TEST_F(DocumentSection, A3SizeSelectsItsEntryAndTheSwappedSizeReplacesTheClosingEntry)
{
  SetBundleBrandNumber(0);
  m_pSection->FillMatSizes();
  // Heights and widths are thousandths of an inch: 11690 is 11.69 inches, about 29.7 cm, and 16540
  // is about 42 cm. The A3 title names the height first.
  m_pDocument->m_nMatHeight = 11690;
  m_pDocument->m_nMatWidth = 16540;
  m_pSection->DataToControls();
  EXPECT_EQ(Title(m_pSection->m_comboSize, m_pSection->m_comboSize.GetCurSel()), "A3 (29.7 x 42 cm)");
  m_pDocument->m_nMatHeight = 16540;
  m_pDocument->m_nMatWidth = 11690;
  m_pSection->DataToControls();
  const int64_t last = m_pSection->m_comboSize.GetCount() - 1;
  // Still eleven entries: a size that matches none rewrites the title of the closing entry instead
  // of adding a row. Height 16540 and width 11690 round to 16.5x11.7.
  EXPECT_EQ(last, 10);
  EXPECT_EQ(m_pSection->m_comboSize.GetCurSel(), last);
  EXPECT_EQ(Title(m_pSection->m_comboSize, last), std::string("16.5x11.7 ") + CDV_String(1128).GetBuffer());
  // A custom size selects its own entry.
  m_pDocument->m_nMatHeight = 7000;
  // Presets are titled width first, so Card (5.00 x 7.00) matches a width of 5000 and a height of
  // 7000.
  m_pDocument->m_nMatWidth = 5000;
  m_pSection->DataToControls();
  EXPECT_EQ(m_pSection->m_comboSize.GetCurSel(), 8);
}

TEST_F(DocumentSection, EntriesIssueTheirCommands)
{
  SetBundleBrandNumber(0);
  m_pSection->FillMatSizes();
  EXPECT_EQ(Choose(4), DV_FourCC("mSz6"));
  EXPECT_EQ(Choose(10), DV_FourCC("mSz5"));
  // Preset codes count up from 6900 by place among the presets, not by list index: entry 9 less
  // the 8 built-in entries is 1, hence 6901.
  EXPECT_EQ(Choose(9), 6901);
  EXPECT_EQ(Choose(8), 6900);
}

TEST_F(DocumentSection, BrandFiveListsTheSizesOfItsCutterAndRefillsKeepTheCustomCommands)
{
  SetBundleBrandNumber(5);
  m_pDocument->m_nMatHeight = 8000;
  m_pDocument->m_nMatWidth = 10000;
  FakeCutter cutter(76);
  cutter.SetSubModelIndex(0);
  SetCurrent(&cutter);
  // For this brand the built-in sizes depend on the current cutter, so the section is told after
  // each change. Family 76 with sub-model 0 leaves one size, which moves the presets to entries 2
  // and 3.
  m_pSection->OnSectionCutterChanged();
  const std::vector<std::string> only8 = {"8\"x10\"", "", "Card (5.00 x 7.00\")", "Sheet (25.40 x 50.80 cm)",
                                          CDV_String(1128).GetBuffer()};
  EXPECT_EQ(Titles(m_pSection->m_comboSize), only8);
  EXPECT_EQ(Choose(0), DV_FourCC("mSzG"));
  EXPECT_EQ(Choose(3), 6901);
  EXPECT_EQ(Choose(4), DV_FourCC("mSz5"));
  struct Case
  {
    int32_t family;
    int64_t subModel;
    std::vector<std::string> builtIn;
  };
  const Case cases[] = {{76, 1, {"7.5\"x10.5\""}}, {76, 2, {"7.5\"x10.5\"", "8\"x10\""}}, {12, 0, {"7.5\"x10.5\"", "8\"x10\""}}};
  for (const Case& c : cases)
  {
    FakeCutter other(c.family);
    other.SetSubModelIndex(c.subModel);
    SetCurrent(&other);
    m_pSection->OnSectionCutterChanged();
    const std::vector<std::string> titles = Titles(m_pSection->m_comboSize);
    EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + static_cast<long>(c.builtIn.size())), c.builtIn);
    // Steps over the sizes, the separator and Card to reach Sheet. That is entry 3 with one
    // built-in size and entry 4 with two, while the code stays 6901.
    EXPECT_EQ(Choose(static_cast<int64_t>(c.builtIn.size()) + 2), 6901);
  }
  // The last cutter of the loop is already destroyed, so the cutter list must drop its pointer
  // before the section is filled again.
  SetCurrent(nullptr);
  // The brand's sizes are recognised.
  m_pSection->FillMatSizes();
  m_pSection->DataToControls();
  // The height of 8000 and width of 10000 set at the start still stand, because the choices in
  // between were recorded, not carried out.
  EXPECT_EQ(Title(m_pSection->m_comboSize, m_pSection->m_comboSize.GetCurSel()), "8\"x10\"");
}

TEST_F(DocumentSection, GridSpacingFollowsTheDocumentUnits)
{
  ApplicationSettings().SetDouble("user_grid_hdistance", 1.0);
  m_pSection->DataToControls();
  EXPECT_EQ(Text(m_pSection->m_editGridLines), "1.00 in");
  EXPECT_DOUBLE_EQ(m_pSection->m_editGridLines.GetStep(), 1.0);
  // Unit 1 of a document shows as millimetres, whereas unit 1 of a preset is centimetres, as the
  // title of Sheet shows.
  m_pDocument->m_nMatUnits = 1;
  m_pSection->OnSectionUnitsChanged();
  EXPECT_EQ(Text(m_pSection->m_editGridLines), "25.40 mm");
  EXPECT_DOUBLE_EQ(m_pSection->m_editGridLines.GetStep(), 254.0);
  EXPECT_EQ(m_pSection->m_comboUnits.GetCurSel(), 1);
  m_pSection->m_editGridLines.SetText("12.7", false);
  EXPECT_TRUE(m_pSection->OnFieldEdited(&m_pSection->m_editGridLines));
  // The setting stays in inches whatever the document's unit: 12.7 mm / 25.4 = 0.5.
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("user_grid_hdistance"), 0.5);
  m_pSection->m_editGridLines.SetText("", false);
  // Empty text is refused: the setting keeps 0.5 and the field is written back from it as 12.70
  // mm.
  EXPECT_FALSE(m_pSection->OnFieldEdited(&m_pSection->m_editGridLines));
  EXPECT_DOUBLE_EQ(ApplicationSettings().GetDouble("user_grid_hdistance"), 0.5);
  EXPECT_EQ(Text(m_pSection->m_editGridLines), "12.70 mm");
}

TEST_F(DocumentSection, OrientationOfAnEmptyPageAsksNothingAndWithObjectsAsksOnce)
{
  m_pDocument->m_nOrientation = kVrimOrientationVertical;
  m_pSection->m_comboOrientation.SetCurSel(kVrimOrientationHorizontal);
  int64_t result = 0;
  m_pSection->OnCommand(DV_FourCC("mDor"), &result);
  EXPECT_TRUE(AlertTexts().empty());
  EXPECT_EQ(m_pDocument->m_nOrientation, kVrimOrientationHorizontal);
  m_pDocument->GetCurrentPage()->GetRoot()->AddChild(vrimtest::NewRectShape(0, 0, 96, 96));
  m_pSection->m_comboOrientation.SetCurSel(kVrimOrientationVertical);
  m_pSection->OnCommand(DV_FourCC("mDor"), &result);
  // Alerts add up over the whole test; there were none after the first change, so this one comes
  // from the page that now has an object.
  EXPECT_EQ(AlertTexts().size(), 1u);
}

TEST_F(DocumentSection, PageColourIsOneUndoStepAndTheSameColourNone)
{
  CDV_VrimPage* page = m_pDocument->GetCurrentPage();
  const CDV_Color before = page->m_clrPage;
  const CDV_Color red(1.0, 0.0, 0.0);
  // A page that was already red would turn the first command into the same-colour case, which adds
  // no undo step.
  ASSERT_NE(red, before);
  m_pSection->m_buttonBgColor.SetColor(red);
  int64_t result = 0;
  m_pSection->OnCommand(DV_FourCC("bBgc"), &result);
  EXPECT_EQ(page->m_clrPage, red);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 1);
  m_pSection->OnCommand(DV_FourCC("bBgc"), &result);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 1);
  // One undo is enough to bring the old colour back, as the repeated command added nothing to the
  // stack.
  m_pDocument->m_pUndoManager->Undo();
  EXPECT_EQ(page->m_clrPage, before);
}

TEST_F(DocumentSection, OutlinesAndBackgroundBoxesSetTheirSettings)
{
  m_pSection->m_checkShowOutlines.SetCheck(true);
  int64_t result = 0;
  m_pSection->OnCommand(DV_FourCC("cOut"), &result);
  EXPECT_TRUE(ApplicationSettings().GetBool("outlines_only"));
  m_pSection->m_checkShowOutlines.SetCheck(false);
  m_pSection->OnCommand(DV_FourCC("cOut"), &result);
  EXPECT_FALSE(ApplicationSettings().GetBool("outlines_only"));
  m_pSection->m_checkBgColor.SetCheck(true);
  m_pSection->OnCommand(DV_FourCC("cBgc"), &result);
  EXPECT_TRUE(ApplicationSettings().GetBool("use_mat_bg_color"));
  // Ticking the box also enables the colour button, beside storing the setting.
  EXPECT_TRUE(m_pSection->m_buttonBgColor.IsEnabled());
}

TEST_F(DocumentSection, GridSwitchOfTheViewMenuRefreshesTheGridBoxAtOnce)
{
  // TearDown does not put this setting back, so the test does it at its end.
  const bool saved = ApplicationSettings().GetBool("show_grid");
  m_pSection->DataToControls();
  // Later checks compare against this value or its opposite, so the test holds whether the grid
  // starts on or off.
  const bool before = m_pSection->m_checkShowGrid.GetCheck() == 1;
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mGrd")));
  EXPECT_EQ(ApplicationSettings().GetBool("show_grid"), !before);
  // No refresh is called after the command: the box and both grid fields have to follow from the
  // command alone.
  EXPECT_EQ(m_pSection->m_checkShowGrid.GetCheck() == 1, !before);
  EXPECT_EQ(m_pSection->m_editGridLines.IsEnabled(), !before);
  EXPECT_EQ(m_pSection->m_editGridDivisions.IsEnabled(), !before);
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mGrd")));
  EXPECT_EQ(m_pSection->m_checkShowGrid.GetCheck() == 1, before);
  EXPECT_EQ(m_pSection->m_editGridLines.IsEnabled(), before);
  ApplicationSettings().SetBool("show_grid", saved);
}

}  // namespace

}  // namespace document_section_test
