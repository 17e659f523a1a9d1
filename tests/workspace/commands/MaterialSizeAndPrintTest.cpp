// The material-size commands with the custom size window, the Print command through the page
// printer, and the cut runner's requests for the tiling window and for printing.
#include <vector>

#include "CommandTestSupport.h"

#include "../../printcut/print/FakePrinterSystem.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_PrefsManager.h"
#include "document/undo/CDV_UndoManager.h"
#include "printcut/print/CDV_PagePrinting.h"
#include "printcut/print/CDV_Printer.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDV_UiTypes.h"

namespace material_size_and_print_test {

using namespace cmdtest;

namespace {

// The workspace with a scripted custom size window and a counted tiling window.
class SizeWorkspace : public TestWorkspace
{
public:
  // width and height come in holding the size the window starts from, so they are recorded before
  // anything is written. A cancelled run returns before the assignments and leaves both as they
  // came, which is what lets the caller keep the current size.
  bool RunCustomMaterialSizeWindow(int64_t& width, int64_t& height) override
  {
    m_vAsked.push_back({width, height});
    if (!m_bConfirm)
      return false;
    width = m_nWidth;
    height = m_nHeight;
    return true;
  }
  void OnTiling() override { ++m_nTilings; }
  // One entry per run of the window, cancelled runs included.
  std::vector<std::pair<int64_t, int64_t>> m_vAsked;
  bool m_bConfirm = true;
  int64_t m_nWidth = 0, m_nHeight = 0;
  int m_nTilings = 0;
};

class MaterialSizeTest : public ::testing::Test
{
protected:
  // Gives the workspace one document with one current page and a mat of 12000 by 12000. Sizes
  // count thousandths of an inch, so that is 12 by 12 inches. A failed assertion here keeps the
  // test body from running.
  void SetUp() override
  {
    CDV_VrimDataList* list = m_Workspace.GetDataList();
    m_pDocument = new CDV_VrimDocument(list);
    list->AddDocument(m_pDocument, 0);
    auto* page = new CDV_VrimPage(m_pDocument);
    page->SetName("Page 1");
    m_pDocument->AddPage(page);
    m_pDocument->SetCurrentPageIndex(0);
    ASSERT_TRUE(m_pDocument->SetMatSizeRaw(12000, 12000));
  }
  void Material(int64_t& width, int64_t& height) const
  {
    width = m_pDocument->m_nMaterialWidth;
    height = m_pDocument->m_nMaterialHeight;
  }
  SizeWorkspace m_Workspace;
  CDV_VrimDocument* m_pDocument = nullptr;
};

TEST_F(MaterialSizeTest, TableSizesAreSetAndLimitedToTheMat)
{
  struct Case
  {
    const char* code;
    int64_t width, height;
  };
  // Sizes within the mat are taken as they are: 8270 by 11690 stays, since both are below 12000.
  // The last two rows both end at the full mat.
  const Case cases[] = {{"mPz2", 11000, 8500}, {"mPz3", 8000, 8000},   {"mPz4", 6000, 6000},
                        {"mPz5", 8270, 11690}, {"mPz6", 12000, 12000}, {"mPz1", 12000, 12000}};
  // The commands run on one document without a reset, so each row starts from the size the row
  // before it left.
  for (const Case& c : cases)
  {
    ASSERT_TRUE(m_Workspace.OnCommand(CodeOf(c.code)));
    int64_t width = 0, height = 0;
    Material(width, height);
    EXPECT_EQ(width, c.width) << c.code;
    EXPECT_EQ(height, c.height) << c.code;
  }
  // The table sizes are set directly, without running the custom size window.
  EXPECT_TRUE(m_Workspace.m_vAsked.empty());
}

TEST_F(MaterialSizeTest, TheCustomSizeWindowStartsFromTheCurrentSizeAndCancelKeepsIt)
{
  // Sets 8000 by 8000 first, so that the window's starting size can be told apart from the 12000
  // by 12000 of the mat.
  m_Workspace.OnCommand(CodeOf("mPz3"));
  m_Workspace.m_nWidth = 10500;
  // Higher than the mat on purpose: the width of 10500 fits and is kept, the height of 20000 is
  // cut to 12000.
  m_Workspace.m_nHeight = 20000;
  ASSERT_TRUE(m_Workspace.OnCommand(CodeOf("mPz7")));
  ASSERT_EQ(m_Workspace.m_vAsked.size(), 1u);
  EXPECT_EQ(m_Workspace.m_vAsked[0], std::make_pair(int64_t(8000), int64_t(8000)));
  int64_t width = 0, height = 0;
  Material(width, height);
  EXPECT_EQ(width, 10500);
  EXPECT_EQ(height, 12000);  // the mat is 12 inches high

  // The scripted width of 3000 is never handed over on a cancelled run, so the material stays at
  // the 10500 by 12000 of the confirmed one.
  m_Workspace.m_bConfirm = false;
  m_Workspace.m_nWidth = 3000;
  m_Workspace.OnCommand(CodeOf("mPz7"));
  Material(width, height);
  EXPECT_EQ(width, 10500);
  EXPECT_EQ(height, 12000);
}

TEST_F(MaterialSizeTest, TheTilesPaneEditsTheCurrentPagesTiles)
{
  CDV_VrimCutWorkspace* host = m_Workspace.GetCutHost();
  host->EditTiles(m_pDocument->GetCurrentPage());
  EXPECT_EQ(m_Workspace.m_nTilings, 1);
  // This page belongs to the same document but was not added to it, so it is not the current page.
  // A request for it must leave the count at 1.
  CDV_VrimPage other(m_pDocument);
  host->EditTiles(&other);
  EXPECT_EQ(m_Workspace.m_nTilings, 1);
}

// A print panel that confirms, or cancels, and counts its runs.
class ScriptedPanel : public CDVNS_VrimPrintDialog_Impl
{
public:
  // The counter belongs to the caller and must outlive the panel. A lastPage of 0 leaves the page
  // range in the settings alone.
  ScriptedPanel(CDV_VrimPrintDialog* dialog, bool confirm, int* calls, int lastPage = 0)
      : CDVNS_VrimPrintDialog_Impl(dialog), m_bConfirm(confirm), m_pCalls(calls), m_nLastPage(lastPage)
  {
  }
  // Returning the session means confirmed, returning null means cancelled. Everything before the
  // return happens in both cases, so a cancelled panel still counts its run and notes the marks
  // box.
  CDV_PrintSession* DoPrinterDialog(CDV_PrintSession* session, CDV_PrintSettings& settings,
                                    CDV_PrintPageFormat&) override
  {
    ++*m_pCalls;
    // The options the panel shows, as its accessory view takes them.
    m_pDialog->LoadSavedOptions();
    // The saved options must be loaded first, as the result read here is the state of the box they
    // set. With no result the flag stays false.
    if (CDV_VrimPrintDialogSettings* shown = m_pDialog->TakeResult(false))
      m_bShownMarks = shown->m_bPrintRegMarks != 0;
    if (m_pShownMarks)
      m_pShownMarks->push_back(m_bShownMarks);
    // A positive last page asks for pages 1 to that number: 3 gives the range 1 to 3.
    if (m_nLastPage > 0)
    {
      settings.m_nFirstPage = 1;
      settings.m_nLastPage = m_nLastPage;
    }
    return m_bConfirm ? session : nullptr;
  }
  bool m_bConfirm;
  int* m_pCalls;
  int m_nLastPage;
  bool m_bShownMarks = false;
  // Where the panel notes what it showed: the window, and the panel with it, is gone when the
  // print command returns.
  std::vector<bool>* m_pShownMarks = nullptr;
};

class PrintCommandTest : public ::testing::Test
{
protected:
  // The member order matters: m_Dir is declared before m_Config, which needs its path, and
  // m_System before m_Scope, which points at it. The configuration folder is already the temporary
  // one when the preferences are reset.
  PrintCommandTest() : m_Config("XDG_CONFIG_HOME", m_Dir.Str()), m_Scope(&m_System)
  {
    CDV_PrefsManager::ResetAllForTesting();
    m_System.m_vQueues = {"Office"};
    m_System.m_strDefault = "Office";
    // Letter paper in points, 72 to the inch: 612 is 8.5 inches and 792 is 11.
    m_System.m_Defaults["Office"] = FakePrinterSystem::Paper("Letter", 612, 792, 18);
    m_System.m_Media["Office"] = {FakePrinterSystem::Paper("Letter", 612, 792, 18)};
    // The page printer is installed before the workspace is made, so that its data list has a
    // printer to hand out.
    InstallPagePrinter();
    m_pWorkspace = std::make_unique<TestWorkspace>();
    CDV_VrimDataList* list = m_pWorkspace->GetDataList();
    m_pDocument = new CDV_VrimDocument(list);
    m_pDocument->m_strName = "Sign";
    list->AddDocument(m_pDocument, 0);
    auto* page = new CDV_VrimPage(m_pDocument);
    m_pDocument->AddPage(page);
    m_pDocument->SetCurrentPageIndex(0);
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // 96 internal units make an inch, so this square runs from 1 to 2 inches both ways and its
    // position reads as (1.0, 1.0). It is added straight to the path list, so the bounds are
    // recomputed before the shape goes on the page.
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 192, 192});
    shape->RecomputeBoundsFromPaths();
    page->AddObject(shape, 0, nullptr);
  }
  // The panel factory goes first because it captures this fixture. The workspace goes before the
  // printer hooks are cleared, so deletePrinter is still set while its printer is torn down. The
  // members, and with them the temporary configuration folder, outlive this body.
  ~PrintCommandTest() override
  {
    SetPrintDialogPeerFactory(nullptr);
    m_pWorkspace.reset();
    GetDocumentHooks().newPrinter = nullptr;
    GetDocumentHooks().deletePrinter = nullptr;
    CDV_PrefsManager::ResetAllForTesting();
  }
  // Each print dialog gets a new panel from this factory, and all of them add to the one m_nCalls,
  // so the count covers a whole test.
  void Script(bool confirm, int lastPage = 0)
  {
    SetPrintDialogPeerFactory([this, confirm, lastPage](CDV_VrimPrintDialog* dialog) {
      return new ScriptedPanel(dialog, confirm, &m_nCalls, lastPage);
    });
  }

  vrimtest::TempDir m_Dir;
  vrimtest::ScopedEnv m_Config;
  FakePrinterSystem m_System;
  ScopedPrinterSystem m_Scope;
  ScopedUndoFiles m_Undo;  // the document's edits are undo steps
  std::unique_ptr<TestWorkspace> m_pWorkspace;
  CDV_VrimDocument* m_pDocument = nullptr;
  int m_nCalls = 0;
};

TEST_F(PrintCommandTest, PrintSendsTheCurrentPageAsOnePageToTheQueue)
{
  ASSERT_NE(m_pWorkspace->GetDataList()->GetPrinter(), nullptr);
  Script(true);
  ASSERT_TRUE(m_pWorkspace->OnCommand(CodeOf("prnt")));
  EXPECT_EQ(m_nCalls, 1);
  ASSERT_EQ(m_System.m_vJobs.size(), 1u);
  EXPECT_EQ(m_System.m_vJobs[0].m_strQueue, "Office");
  EXPECT_EQ(m_System.m_vJobs[0].m_strTitle, "Sign");
  // The sheet in the file has the size of the queue's Letter paper, not that of the mat or the
  // design.
  EXPECT_NE(m_System.m_vFiles[0].find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  // Print-and-cut prints through the same path.
  EXPECT_TRUE(m_pWorkspace->GetCutHost()->PrintDocument(m_pDocument));
  EXPECT_EQ(m_System.m_vJobs.size(), 2u);
}

// The panel's "Print registration marks" box starts as the document's marks switch (the
// document section's box) is set.
TEST_F(PrintCommandTest, ThePanelsMarksBoxFollowsTheDocumentsMarksSwitch)
{
  std::vector<bool> shown;
  for (bool on : {true, false})
  {
    // Toggled only when the setting differs from the wanted value, so the test does not depend on
    // the state it starts in.
    if (ApplicationSettings().GetBool("doc_show_reg_marks") != on)
      m_pWorkspace->ToggleShowRegMarks();
    // Sets its own factory instead of calling Script, because the panel has to be given the vector
    // to write to. The panel cancels, so each pass only shows the box and prints nothing.
    SetPrintDialogPeerFactory([this, &shown](CDV_VrimPrintDialog* dialog) {
      auto* panel = new ScriptedPanel(dialog, false, &m_nCalls);
      panel->m_pShownMarks = &shown;
      return panel;
    });
    m_pWorkspace->OnCommand(CodeOf("prnt"));  // File > Print
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

// File > Print with the marks around a design near the mat's corner: the marks keep the margins
// of Preferences > Print and Cut (stored left, right, top, bottom); the user is asked to move the
// design in, it moves by what brings the marks inside, as one undo step, and the page prints.
TEST_F(PrintCommandTest, MarksAroundTheDesignKeepThePreferencesMarginsAndTheMoveIsOneUndoStep)
{
  CDV_VrimRegMarks marks;
  // Only a non-null value with no cutter behind it, so it must not be dereferenced. The settings
  // hook below ignores its argument and returns the local marks.
  GetDocumentHooks().getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(0x40); };
  GetDocumentHooks().getRegMarkSettings = [&marks](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &marks; };
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  // The settings are shared by the whole process. They are put back before the first ASSERT, so
  // that a failure there cannot leave the changed margins to later tests.
  const double saved[4] = {settings.m_fPrintCutEdge[0], settings.m_fPrintCutEdge[1], settings.m_fPrintCutEdge[2],
                           settings.m_fPrintCutEdge[3]};
  settings.m_fPrintCutEdge[0] = 1.0;   // left
  settings.m_fPrintCutEdge[1] = 0.5;   // right
  settings.m_fPrintCutEdge[2] = 0.75;  // top
  settings.m_fPrintCutEdge[3] = 0.5;   // bottom
  if (!settings.GetBool("doc_show_reg_marks"))
    m_pWorkspace->ToggleShowRegMarks();
  CDV_HeadlessDesktopServices alerts;  // answers with the first button: Move and Print
  SetDesktopServices(&alerts);
  Script(true);
  m_pWorkspace->OnCommand(CodeOf("prnt"));  // File > Print
  SetDesktopServices(&GetQtDesktopServices());
  for (int i = 0; i < 4; ++i)
    settings.m_fPrintCutEdge[i] = saved[i];
  CDV_VrimObject* design = m_pDocument->GetCurrentPage()->GetRoot()->GetChild(0);
  double x = 0.0, y = 0.0;
  design->GetPosition(&x, &y);
  double box[4];
  // The position and the marks' bounds are read while the hooks are still set. The hooks are then
  // cleared, as one of them refers to the local marks.
  const bool built = GetPrintedMarksBounds(&marks, box);
  GetDocumentHooks().getCurrentCutter = nullptr;
  GetDocumentHooks().getRegMarkSettings = nullptr;
  EXPECT_EQ(m_System.m_vJobs.size(), 1u);
  ASSERT_EQ(alerts.GetAlerts().size(), 1u);
  // The design starts at (1.0, 1.0) and ends near (1.26, 1.01). The marks reach about 0.26 inch
  // beyond it on the left and top, which puts them at 1.26 - 0.26 = 1.0 and 1.01 - 0.26 = 0.75,
  // the two margins.
  EXPECT_NE(alerts.GetAlerts()[0].message.find("Move the design 0.26 in right and 0.01 in down"), std::string::npos)
      << alerts.GetAlerts()[0].message;
  // The marks lie on the left and top margins.
  ASSERT_TRUE(built);
  EXPECT_NEAR(box[0], 1.0, 1e-9);
  EXPECT_NEAR(box[1], 0.75, 1e-9);
  EXPECT_GT(x, 1.25);
  EXPECT_GT(y, 1.0);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), 1);
  m_pDocument->m_pUndoManager->Undo();
  // Looked up again, so that the check does not depend on the old pointer surviving the undo.
  design = m_pDocument->GetCurrentPage()->GetRoot()->GetChild(0);
  design->GetPosition(&x, &y);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
}

TEST_F(PrintCommandTest, PagesOneToThreePrintOnePageAndTheUserIsTold)
{
  CDV_HeadlessDesktopServices alerts;
  SetDesktopServices(&alerts);
  // A range of 1 to 1 asks for no more than is printed and brings no message; 1 to 3 does. Both
  // print one job, so the two passes leave a single alert.
  for (int last : {1, 3})
  {
    Script(true, last);
    const size_t jobs = m_System.m_vJobs.size();
    EXPECT_EQ(m_pWorkspace->PrintDocument(nullptr), 0) << last;
    EXPECT_EQ(m_System.m_vJobs.size(), jobs + 1) << last;
  }
  ASSERT_EQ(alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(alerts.GetAlerts()[0].message, "Only the current page was printed: one page is printed at a time.");
  SetDesktopServices(&GetQtDesktopServices());
}

TEST_F(PrintCommandTest, ACancelledPanelPrintsNothing)
{
  Script(false);
  // A cancelled print has its own return code, while the cut runner's call below reports the same
  // outcome as false.
  EXPECT_EQ(m_pWorkspace->PrintDocument(nullptr), kDV_PrintErrCancelled);
  EXPECT_EQ(m_nCalls, 1);
  EXPECT_TRUE(m_System.m_vJobs.empty());
  EXPECT_FALSE(m_pWorkspace->GetCutHost()->PrintDocument(m_pDocument));
}

TEST_F(PrintCommandTest, WithoutADocumentNothingIsAsked)
{
  Script(true);
  TestWorkspace empty;
  ASSERT_NE(empty.GetDataList()->GetPrinter(), nullptr);
  // The answer is kDV_PrintErrNoPrinter although the data list does have a printer. It comes
  // before the panel is made, so the count stays at 0.
  EXPECT_EQ(empty.PrintDocument(nullptr), kDV_PrintErrNoPrinter);
  EXPECT_EQ(m_nCalls, 0);
}

// The page-layout panel: confirms with the paper turned, or cancels; counts its runs.
class TurningPageSetup : public CDV_PageSetupPeer
{
public:
  TurningPageSetup(bool confirm, int* calls) : m_bConfirm(confirm), m_pCalls(calls) {}
  // The orientation is changed only when confirming, so a cancelled run leaves the format as it
  // was.
  bool DoPrinterPageSetupDialog(CDV_PrintSession*, CDV_PrintSettings&, CDV_PrintPageFormat& format) override
  {
    ++*m_pCalls;
    if (m_bConfirm)
      format.m_nOrientation = kDV_PrintLandscape;
    return m_bConfirm;
  }
  bool m_bConfirm;
  int* m_pCalls;
};

TEST_F(PrintCommandTest, PageSetupKeepsTheConfirmedFormatAndRedrawsTheMat)
{
  // Cancel comes first, while the page is still upright. In the other order the landscape format
  // kept by the confirmed run would still be there when the cancelled one is checked.
  for (bool confirm : {false, true})
  {
    CDV_Printer* printer = m_pWorkspace->GetDataList()->GetPrinter();
    ASSERT_NE(printer, nullptr);
    // The printer's peer pointer takes ownership of the scripted panel and drops the one it held.
    printer->m_pPeer.reset(new TurningPageSetup(confirm, &m_nCalls));
    const size_t redraws = m_pWorkspace->m_vRedraws.size();
    ASSERT_TRUE(m_pWorkspace->OnCommand(CodeOf("page")));
    EXPECT_EQ(printer->GetPageFormat()->IsLandscape(), confirm);
    // The mat is redrawn once after either answer, also when the format did not change.
    EXPECT_EQ(m_pWorkspace->m_vRedraws.size(), redraws + 1);
  }
  EXPECT_EQ(m_nCalls, 2);
}

}  // namespace

}  // namespace material_size_and_print_test
