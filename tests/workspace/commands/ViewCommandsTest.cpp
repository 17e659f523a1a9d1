// The View menu's switches, the snapping switches and the snap distance with their check marks,
// the mat's units and orientation, and Swap Fill and Stroke on a selection and on the style of
// new objects.
#include <string>

#include "CommandTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/CDV_VrimSnapIndex.h"
#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "document/ObjectTestShapes.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/commands/CDV_VrimWorkspaceCommands.h"

namespace view_commands_test {

using namespace cmdtest;

namespace {

// Sends menu codes through the workspace's own dispatch and compares three results: the stored
// setting or document value, the check mark or enabled state of the menu item, and the undo stack.
// Settings and the style of new objects are shared by the whole program, so both are reset around
// each test.
class ViewCommands : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    // Tests such as the one for snapping to objects count on the default as the state before their
    // first command.
    ApplicationSettings().ApplyDefaults();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    // Binds the listed codes to menu 1005, the one Checked and On query. A test that needs another
    // item there adds it to m_View itself, as the orientation test does.
    m_View = std::make_unique<BoundMenu>(
        m_Workspace.GetMenuById(1005),
        std::initializer_list<const char*>{"mGrd", "mSrl", "mDou", "mScc", "mVSg", "mVSb", "mVSc", "mVSl", "mVSd", "mSL0",
                                           "mSL1", "mSL4", "mSL8", "mSLd", "mVGs", "mVGh", "mVGl", "mVGu",
                                           "mVGx"});
  }
  void TearDown() override
  {
    // Released first, while the workspace whose menu it was built on is still set up.
    m_View.reset();
    ApplicationSettings().ApplyDefaults();
    // The swap tests change the style of new objects, which would otherwise carry over into the
    // next test.
    ResetObjectStyle(GetCurrentStyle());
    CommandTest::TearDown();
  }

  // Drops the result of the command; the tests look at its effects instead.
  void Run(const char* code) { m_Workspace.OnCommand(CodeOf(code)); }
  bool Checked(const char* code) { return m_Workspace.GetMenuById(1005)->IsItemChecked(CodeOf(code), false); }
  bool On(const char* code) { return m_Workspace.GetMenuById(1005)->IsItemEnabled(CodeOf(code), false); }

  ScopedUndoFiles m_undo;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  std::unique_ptr<BoundMenu> m_View;
};

}  // namespace

// Each command runs twice, so both directions are checked and the setting ends where it began. The
// expected value comes from the setting itself, so the test does not depend on the defaults. The
// empty undo stack shows that these switches are no document edits.
TEST_F(ViewCommands, EachSwitchFlipsItsSettingAndItsCheckMark)
{
  struct Row
  {
    const char* code;
    const char* key;
  };
  const Row rows[] = {{"mGrd", "show_grid"}, {"mSrl", "show_rulers"}, {"mDou", "outlines_only"}, {"mScc", "show_mat_cake_circles"},
                      {"mVSg", "snap_grid"}, {"mVSb", "snap_obj"},    {"mVSd", "snap_guide"}};
  for (const Row& row : rows)
  {
    const bool before = ApplicationSettings().GetBool(row.key);
    Run(row.code);
    EXPECT_EQ(ApplicationSettings().GetBool(row.key), !before) << row.code;
    EXPECT_EQ(Checked(row.code), !before) << row.code;
    Run(row.code);
    EXPECT_EQ(ApplicationSettings().GetBool(row.key), before) << row.code;
    EXPECT_EQ(Checked(row.code), before) << row.code;
  }
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 0);
}

// Snapping to objects is switched on, off and on again. The centre option is unavailable while it
// is off but keeps its own state, so its check mark is there again at the end.
TEST_F(ViewCommands, SnappingToObjectsSwitchesItsRefinementsOnAndOff)
{
  Run("mVSb");
  EXPECT_TRUE(On("mVSc"));
  EXPECT_TRUE(On("mVSl"));
  Run("mVSc");
  EXPECT_TRUE(GetSnapToCentres());
  Run("mVSb");
  EXPECT_FALSE(On("mVSc"));
  EXPECT_FALSE(On("mVSl"));
  Run("mVSb");
  EXPECT_TRUE(On("mVSc"));
  EXPECT_TRUE(On("mVSl"));
  EXPECT_TRUE(Checked("mVSc"));
}

// The distance is stored as a code and also as a number in inches: "inch_1_8" gives 1 / 8 = 0.125.
// Choosing another item must take the mark from the previous one.
TEST_F(ViewCommands, TheSnapDistanceChecksOneItemOrNone)
{
  Run("mSL4");
  EXPECT_EQ(ApplicationSettings().GetCodeText("snapto"), "inch_1_8");
  EXPECT_DOUBLE_EQ(ApplicationSettings().m_fSnapDistance, 0.125);
  EXPECT_TRUE(Checked("mSL4"));
  EXPECT_FALSE(Checked("mSL0"));
  Run("mSL8");
  EXPECT_EQ(ApplicationSettings().GetCodeText("snapto"), "mm_5");
  EXPECT_TRUE(Checked("mSL8"));
  EXPECT_FALSE(Checked("mSL4"));
  // Values without an item check none.
  for (int64_t value : {1, 9, 15, 20})
  {
    // Writing the setting directly bypasses the command, so the menu has to be updated by hand.
    ApplicationSettings().SetInt("snapto", value);
    m_Workspace.UpdateSnapMenu();
    for (const char* code : {"mSL0", "mSL1", "mSL4", "mSL8", "mSLd"})
      EXPECT_FALSE(Checked(code)) << value << " " << code;
  }
  EXPECT_EQ(SnapItemOfValue(21), CodeOf("mSLd"));
  // The digit in an item's code is not the stored value: value 2 belongs to "mSL1".
  EXPECT_EQ(SnapItemOfValue(2), CodeOf("mSL1"));
}

TEST_F(ViewCommands, UnitsAndOrientationOfTheMat)
{
  struct Row
  {
    const char* code;
    int units;
  };
  // Inches come last, so that row is a change from millimetres and cannot pass merely because the
  // document began in inches.
  for (const Row& row : {Row{"mRu2", kVrimUnitsCentimetres}, Row{"mRu3", kVrimUnitsMillimetres},
                         Row{"mRu1", kVrimUnitsInches}})
  {
    Run(row.code);
    EXPECT_EQ(m_pDocument->m_nMatUnits, row.units) << row.code;
  }
  // An empty page turns without a question.
  m_pDocument->m_nOrientation = kVrimOrientationVertical;
  Run("mMoH");
  EXPECT_EQ(m_pDocument->m_nOrientation, kVrimOrientationHorizontal);
  EXPECT_TRUE(m_Alerts.GetAlerts().empty());
  // With an object the user is asked; No keeps the object where it is.
  CDV_VrimObject* square = vrimtest::NewRectShape(0, 0, GetUnitsPerInch(), GetUnitsPerInch());
  m_pPage->GetRoot()->AddChild(square);
  // Set before the command, because the question is answered while the command runs.
  m_Alerts.SetAlertAnswer(0);
  Run("mMoV");
  EXPECT_EQ(m_pDocument->m_nOrientation, kVrimOrientationVertical);
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].title, Text(1318));
  // Starting at -1 makes the comparison with 0 fail if GetPosition writes nothing.
  double x = -1, y = -1;
  square->GetPosition(&x, &y);
  EXPECT_DOUBLE_EQ(x, 0.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
}

// Hands the answer straight to the workspace, without the question. Cancel leaves mat and square
// alone, No turns the mat only, and OK turns the mat and moves the square with it.
TEST_F(ViewCommands, TheTurnContentAnswerDecidesOrientationAndContent)
{
  // A one-inch square at the top-left corner of a vertical mat.
  struct Row
  {
    int64_t answer;
    int orientation;   // after the answer
    bool moved;        // whether the square left (0, 0)
  };
  for (const Row& row : {Row{kDV_EndCancel, kVrimOrientationVertical, false},
                         Row{kDV_EndNo, kVrimOrientationHorizontal, false},
                         Row{kDV_EndOK, kVrimOrientationHorizontal, true}})
  {
    // Each row begins again with a vertical mat and a new square at (0, 0), since the row before
    // may have turned the one and moved the other.
    m_pDocument->SetOrientation(kVrimOrientationVertical, false);
    m_pPage->GetRoot()->RemoveAllChildren(true);
    CDV_VrimObject* square = vrimtest::NewRectShape(0, 0, GetUnitsPerInch(), GetUnitsPerInch());
    m_pPage->GetRoot()->AddChild(square);
    m_Workspace.OnOrientationAnswer(row.answer, kVrimOrientationHorizontal);
    EXPECT_EQ(m_pDocument->m_nOrientation, row.orientation) << row.answer;
    double x = -1, y = -1;
    square->GetPosition(&x, &y);
    // A change in either coordinate counts as moved, so the test does not fix where the square
    // lands.
    EXPECT_EQ(x != 0.0 || y != 0.0, row.moved) << row.answer << " at " << x << ", " << y;
  }
}

TEST_F(ViewCommands, OrientationCommandsMoveTheCheckMark)
{
  // SetUp does not bind these two codes, and their check marks are read below.
  m_View->Add("mMoH");
  m_View->Add("mMoV");
  m_pDocument->m_nOrientation = kVrimOrientationVertical;
  Run("mMoH");
  EXPECT_TRUE(Checked("mMoH"));
  EXPECT_FALSE(Checked("mMoV"));
  Run("mMoV");
  EXPECT_FALSE(Checked("mMoH"));
  EXPECT_TRUE(Checked("mMoV"));
  // A code that names no orientation re-applies the current one.
  m_Workspace.ChooseOrientation(CodeOf("mMoX"));
  EXPECT_EQ(m_pDocument->m_nOrientation, kVrimOrientationVertical);
  EXPECT_TRUE(Checked("mMoV"));
}

namespace {

// Notes the selections it is handed and does not pass them on to the base class.
class RecordingFooter : public CDV_VrimFooterUI
{
public:
  using CDV_VrimFooterUI::CDV_VrimFooterUI;
  void OnSelectionChanged(CDV_VrimSelection* selection) override { m_vSeen.push_back(selection); }
  // Pointers for comparison only; the footer does not own the selections.
  std::vector<CDV_VrimSelection*> m_vSeen;
};

}  // namespace

TEST_F(ViewCommands, TheFooterIsHandedTheSelectionOfTheCurrentPage)
{
  RecordingFooter footer(&m_Workspace);
  // Takes the footer's place for this test. It is a local object, so the pointer has to be cleared
  // again before it goes.
  m_Workspace.m_pFooterStandIn = &footer;
  m_Workspace.RefreshFooterForSelection();
  ASSERT_EQ(footer.m_vSeen.size(), 1u);
  // Without this check the comparison below would also hold for two null pointers.
  ASSERT_NE(m_pPage->GetSelection(), nullptr);
  EXPECT_EQ(footer.m_vSeen[0], m_pPage->GetSelection());
  m_Workspace.m_pFooterStandIn = nullptr;
}

TEST_F(ViewCommands, RefreshingTheDocumentSectionRedrawsTheMatWithRelayout)
{
  // Drops the redraws that setting up the document may have recorded, so the list shows this
  // refresh alone: one redraw, with the value 1 for relayout.
  m_Workspace.m_vRedraws.clear();
  m_Workspace.RefreshDocumentSection();
  EXPECT_EQ(m_Workspace.m_vRedraws, std::vector<int64_t>{1});
}

// A red fill with no stroke becomes a red stroke with no fill: types 1 and 0 change places and the
// colour goes with them. No object is touched, so no undo step is made.
TEST_F(ViewCommands, SwapFillAndStrokeWithNothingSelectedSwapsTheStyleOfNewObjects)
{
  CDV_VrimObjectStyle& style = GetCurrentStyle();
  style.m_nFillType = 1;
  style.m_clrFill.SetRGB(0xFF0000);
  style.m_nStrokeType = 0;
  style.m_clrStroke.SetRGB(0x00FF00);
  Run("mOSw");
  EXPECT_EQ(style.m_nFillType, 0);
  EXPECT_EQ(style.m_nStrokeType, 1);
  CDV_Color red;
  red.SetRGB(0xFF0000);
  EXPECT_TRUE(style.m_clrStroke == red);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 0);
}

TEST_F(ViewCommands, SwapFillAndStrokeOfASelectedObjectIsOneStep)
{
  CDV_VrimObject* square = vrimtest::NewRectShape(0, 0, GetUnitsPerInch(), GetUnitsPerInch());
  // Adding the square and setting its colours directly makes no undo step, so the single step
  // counted below is the swap's.
  m_pPage->GetRoot()->AddChild(square);
  square->m_nFillType = 1;
  CDV_Color red;
  red.SetRGB(0xFF0000);
  square->m_clrFill = red;
  square->m_nStrokeType = 0;
  m_pPage->GetSelection()->AddObject(square, false, true);
  Run("mOSw");
  EXPECT_EQ(square->m_nFillType, 0);
  EXPECT_NE(square->m_nStrokeType, 0);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 1);
  // The properties show the selection, and the style of new objects follows what they show.
  EXPECT_EQ(GetCurrentStyle().m_nFillType, 0);
}

TEST_F(ViewCommands, TheGuidelinesOfThePageShowHideLockAndGo)
{
  ASSERT_NE(m_pPage->GetGuidelines(), nullptr);
  // A reference to the page's own set, so it shows what the commands do to it.
  CDV_VrimGuidelineSet& set = m_pPage->GetGuidelines()->GetGuidelineSet();
  // The menu does not follow direct changes to the set, so it is refreshed here and again after
  // the two guidelines are added.
  m_Workspace.RefreshMenuState();
  EXPECT_FALSE(On("mVGx"));
  auto* across = new CDV_VrimGuideline();
  across->m_dY = 2;
  auto* down = new CDV_VrimGuideline();
  down->m_nOrientation = kVrimGuideVertical;
  down->m_dX = 3;
  ASSERT_TRUE(set.Add(across));
  ASSERT_TRUE(set.Add(down));
  m_Workspace.RefreshMenuState();
  EXPECT_TRUE(On("mVGx"));
  EXPECT_TRUE(Checked("mVGs"));
  Run("mVGh");
  // Hiding changes each guideline and the stored setting as well, and the marks of the show and
  // hide items follow.
  EXPECT_FALSE(across->m_bVisible);
  EXPECT_FALSE(down->m_bVisible);
  EXPECT_FALSE(ApplicationSettings().GetBool("show_guidelines"));
  EXPECT_TRUE(Checked("mVGh"));
  EXPECT_FALSE(Checked("mVGs"));
  Run("mVGs");
  EXPECT_TRUE(down->m_bVisible);
  Run("mVGl");
  EXPECT_TRUE(across->m_bLocked);
  EXPECT_TRUE(down->m_bLocked);
  Run("mVGu");
  EXPECT_FALSE(down->m_bLocked);
  // Removes every guideline of the page; across and down are not used after this. The command
  // updates the menu itself, so the item is disabled without another refresh.
  Run("mVGx");
  EXPECT_TRUE(set.m_vecHorizontal.empty());
  EXPECT_TRUE(set.m_vecVertical.empty());
  EXPECT_FALSE(On("mVGx"));
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 0);
}

TEST_F(ViewCommands, UsbAccessAndPlugInsAreExplainedNotInstalled)
{
  Run("mUsb");
  Run("mIPl");
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 2u);
  // Alerts are kept in the order they were shown: first the USB text, then the one on plug-ins.
  const std::string usb = m_Alerts.GetAlerts()[0].message;
  // The path is built from the current resource folder, so the message must name the rules file
  // where this installation has it.
  EXPECT_NE(usb.find(GetResourceFolderPath() + "/udev/60-vrim-cutters.rules"), std::string::npos) << usb;
  EXPECT_NE(usb.find("udevadm control --reload-rules"), std::string::npos) << usb;
  EXPECT_NE(m_Alerts.GetAlerts()[1].message.find("package manager"), std::string::npos);
}

TEST_F(ViewCommands, TheHelpPagesOpenInTheBrowserOrTheUserIsTold)
{
  // The addresses go back to none however the test ends.
  struct Pages
  {
    ~Pages()
    {
      SetOnlinePageAddress(EDV_OnlinePage::Tutorials, "");
      SetOnlinePageAddress(EDV_OnlinePage::Support, "");
    }
  } pages;
  BoundMenu help(m_Workspace.GetMenuById(1010), {"help", "mSup"});
  // Everything is enabled first because the next call only takes items away. The same pair runs
  // again once the addresses are set, or "help" would stay disabled.
  m_Workspace.GetMenuById(1010)->EnableAll(true);
  m_Workspace.DisableUnbuiltCommands();
  EXPECT_FALSE(m_Workspace.GetMenuById(1010)->IsItemEnabled(CodeOf("help"), false));
  // An address with plain http is refused, while the same one with https is accepted.
  EXPECT_FALSE(SetOnlinePageAddress(EDV_OnlinePage::Tutorials, "http://example.invalid/tutorials"));
  ASSERT_TRUE(SetOnlinePageAddress(EDV_OnlinePage::Tutorials, "https://example.invalid/tutorials"));
  ASSERT_TRUE(SetOnlinePageAddress(EDV_OnlinePage::Support, "https://example.invalid/support"));
  m_Workspace.GetMenuById(1010)->EnableAll(true);
  m_Workspace.DisableUnbuiltCommands();
  EXPECT_TRUE(m_Workspace.GetMenuById(1010)->IsItemEnabled(CodeOf("help"), false));
  EXPECT_TRUE(m_Workspace.GetMenuById(1010)->IsItemEnabled(CodeOf("mSup"), false));
  // "true" is a standard command that does nothing and succeeds, so opening a page counts as done
  // without a browser.
  m_Alerts.SetOpenerProgram("true");
  Run("help");
  EXPECT_EQ(m_Alerts.GetOpenedUrls(), (std::vector<std::string>{"https://example.invalid/tutorials"}));
  EXPECT_TRUE(m_Alerts.GetAlerts().empty());
  // No browser can be started: the user hears of it.
  m_Alerts.SetOpenerProgram("/nonexistent/browser");
  Run("mSup");
  // The page opened before raised no alert, so this one belongs to the browser that could not be
  // started.
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, Text(3097));
}

}  // namespace view_commands_test
