/*
 * Sends page, zoom, project and preview commands to a workspace and checks what they leave behind
 * in its documents, menus and alerts. The PageView tests share a two-page document added at
 * set-up, and either send a menu code through OnCommand or call the workspace directly. Page
 * windows are replaced through hooks, and the hiding of panels by an overriding workspace, so that
 * the order of calls and the deletion of windows can be seen. The label and window position tests
 * call plain functions and need no workspace.
 */
#include "CommandTestSupport.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "ui/CDV_MessageBox.h"
#include "workspace/CDV_VrimPreviewOptionsDialog4.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace workspace_page_view_test {

using namespace cmdtest;

namespace {

// The fixture does not delete m_pDocument. Tests count on its pages being named "Page 1" and "Page
// 2".
class PageView : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    m_pDocument = AddDocument(2);
  }
  CDV_VrimDocument* m_pDocument = nullptr;
};

TEST_F(PageView, ZoomOutStopsAtATenthAndZoomInStaysBelowTheLimit)
{
  struct Case
  {
    double from;
    const char* code;
    double to;
  };
  // A step is 0.1. From 0.15 a step out would give 0.05 and stops at 0.1; from 99.95 a step in
  // would give 100.05, which ClampMatZoom brings back below 100. The exact value is left to that
  // function and only bounded after the loop.
  const Case cases[] = {{0.15, "mZmo", 0.1}, {0.1, "mZmo", 0.1}, {1.0, "mZmo", 0.9}, {1.0, "mZmi", 1.1},
                        {2.5, "mZma", 1.0}, {99.95, "mZmi", ClampMatZoom(100.05)}};
  for (const Case& c : cases)
  {
    m_pDocument->m_dZoom = c.from;
    EXPECT_TRUE(m_Workspace.OnCommand(CodeOf(c.code)));
    EXPECT_DOUBLE_EQ(m_pDocument->m_dZoom, c.to) << c.from << " " << c.code;
  }
  EXPECT_LT(ClampMatZoom(100.05), 100.0);
  EXPECT_GT(ClampMatZoom(100.05), 99.95);
}

TEST_F(PageView, ZoomToASelectionWithoutHeightFitsTheMat)
{
  CDV_VrimPage* page = m_pDocument->GetCurrentPage();
  CDV_VrimObject* line = vrimtest::NewRect(1, 2, 3, 0);  // a horizontal line
  page->GetRoot()->AddChild(line);
  page->GetSelection()->AddObject(line, false, true);
  // The line has no height to work out a zoom from, so the command fits the mat instead, which
  // m_nFits counts.
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mZms")));
  EXPECT_EQ(m_Workspace.m_nFits, 1);

  CDV_VrimObject* box = vrimtest::NewRect(1, 2, 3, 1);
  page->GetRoot()->AddChild(box);
  page->GetSelection()->DeselectAll();
  page->GetSelection()->AddObject(box, false, true);
  m_Workspace.OnCommand(DV_FourCC("mZms"));
  // Still 1: a box with a height is zoomed to without the fit. The line was deselected first so
  // that the box alone decides.
  EXPECT_EQ(m_Workspace.m_nFits, 1);
}

TEST_F(PageView, DuplicatePageIsNamedAfterItAndBecomesCurrent)
{
  m_pDocument->SetCurrentPageIndex(0);
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPgc")));
  ASSERT_EQ(m_pDocument->GetPageCount(), 3);
  EXPECT_STREQ(m_pDocument->GetCurrentPage()->m_strName.GetBuffer(), "Page 1 (Copy)");
  // The copy goes to the end, index 2, and not next to the page it was made from.
  EXPECT_EQ(m_pDocument->GetCurrentPage(), m_pDocument->m_vecPages[2]);
}

TEST_F(PageView, PageToNewProjectTakesTheSmallestFreeUntitledNumber)
{
  CDV_VrimDocument* other = AddDocument(1);
  other->SetName("Untitled-1");
  // AddDocument makes its document the current one, so the source project has to be chosen again
  // before the command.
  m_Workspace.GetDataList()->SelectDocumentAt(0);
  m_pDocument->SetCurrentPageIndex(1);
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPgP")));
  CDV_VrimDocument* project = m_Workspace.GetDocument();
  ASSERT_NE(project, m_pDocument);
  EXPECT_STREQ(project->m_strName.GetBuffer(), "Untitled-2");
  ASSERT_EQ(project->GetPageCount(), 1);
  EXPECT_STREQ(project->GetCurrentPage()->m_strName.GetBuffer(), "Page 2");
  // The page now belongs to the new project, yet the source keeps both of its pages, so it was
  // copied and not moved.
  EXPECT_EQ(project->GetCurrentPage()->GetDocument(), project);
  EXPECT_EQ(project->m_nMatWidth, m_pDocument->m_nMatWidth);
  EXPECT_EQ(m_pDocument->GetPageCount(), 2);
}

TEST_F(PageView, DeletePageAsksAndOnlyYesDeletes)
{
  int yes = -1, no = -1;
  // Works out which answer index means yes for style 520, so that the test does not depend on the
  // order of the buttons.
  for (int i = 0; i < 2; ++i)
  {
    if (GetAlertAnswerCode(520, i) == kDV_EndOK)
      yes = i;
    else
      no = i;
  }
  ASSERT_GE(yes, 0);
  ASSERT_GE(no, 0);
  m_pDocument->SetCurrentPageIndex(1);
  m_Alerts.SetAlertAnswer(no);
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPgd")));
  EXPECT_EQ(m_pDocument->GetPageCount(), 2);
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].style, 520u);
  char expected[256];
  std::snprintf(expected, sizeof expected, Text(3150).c_str(), "Page 2");
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, expected);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].title, Text(3151));

  m_Alerts.SetAlertAnswer(yes);
  m_Workspace.OnCommand(DV_FourCC("mPgd"));
  ASSERT_EQ(m_pDocument->GetPageCount(), 1);
  EXPECT_STREQ(m_pDocument->m_vecPages[0]->m_strName.GetBuffer(), "Page 1");
}

TEST_F(PageView, PageMenuListsThePagesAndItsItemsChooseThem)
{
  BoundMenu pages(m_Workspace.GetMenuById(1003), {"mPgn", "mPgc"});
  m_pDocument->SetCurrentPageIndex(0);
  m_Workspace.RebuildPageMenu();
  // The second run must replace the page items of the first. Two fixed items and two pages make 4,
  // where adding them again would make 6.
  m_Workspace.RebuildPageMenu();
  ASSERT_EQ(pages.m_pMenu->GetItemCount(), 4);
  CDV_String title;
  // Page items are numbered from 6500 by page index, so 6501 is the second page; 6502, tried
  // below, has no page and is not handled.
  ASSERT_TRUE(pages.m_pMenu->GetItemText(title, 6501, false));
  EXPECT_STREQ(title.GetBuffer(), "Page 2");
  EXPECT_TRUE(pages.m_pMenu->IsItemChecked(6500, false));
  EXPECT_TRUE(m_Workspace.OnCommand(6501));
  EXPECT_EQ(m_pDocument->GetCurrentPage(), m_pDocument->m_vecPages[1]);
  EXPECT_FALSE(pages.m_pMenu->IsItemChecked(6500, false));
  EXPECT_TRUE(pages.m_pMenu->IsItemChecked(6501, false));
  EXPECT_FALSE(m_Workspace.OnCommand(6502));
}

TEST_F(PageView, CutPreviewProcessesTheCurrentPageAndEndsWithItsWindow)
{
  CDV_VrimPage* page = m_pDocument->GetCurrentPage();
  page->GetRoot()->AddChild(vrimtest::NewRect(1, 1, 2, 2));
  page->GetRoot()->AddChild(vrimtest::NewRect(4, 1, 2, 2));
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPrv")));
  SDV_WorkspaceCommandState& state = m_Workspace.CommandState();
  // One input for each of the two rectangles; closing the options window empties them again.
  EXPECT_EQ(state.previewProcessor.m_Inputs.size(), 2u);
  // The workspace's own preview options window.
  EXPECT_NE(dynamic_cast<CDV_VrimPreviewOptionsDialog4*>(state.previewOptions), nullptr);
  m_Workspace.ClosePreviewOptions();
  EXPECT_EQ(state.previewOptions, nullptr);
  EXPECT_TRUE(state.previewProcessor.m_Inputs.empty());
}

TEST_F(PageView, ProjectsAreChosenAndMovedByIndex)
{
  CDV_VrimDocument* second = AddDocument(1);
  ASSERT_EQ(m_Workspace.GetDocument(), second);
  m_Workspace.SelectProject(0);
  EXPECT_EQ(m_Workspace.GetDocument(), m_pDocument);
  m_Workspace.SelectProject(5);  // out of range: nothing
  EXPECT_EQ(m_Workspace.GetDocument(), m_pDocument);
  EXPECT_TRUE(m_Workspace.MoveProject(1, 0));
  EXPECT_EQ(m_Workspace.GetDataList()->m_vecDocuments[0], second);
  // Moving changes the order only: m_pDocument is now at index 1 and still the current one.
  EXPECT_EQ(m_Workspace.GetDocument(), m_pDocument);
  EXPECT_TRUE(m_Workspace.MovePage(1, 0));
  EXPECT_STREQ(m_pDocument->m_vecPages[0]->m_strName.GetBuffer(), "Page 2");
}

TEST(MatPresetLabel, FollowsThePresetsUnit)
{
  struct Case
  {
    int unit;
    const char* label;
  };
  // Sizes are held in inches whatever the unit and converted for the label: 12 inches are 30.48 cm
  // or 304.80 mm.
  const Case cases[] = {{0, "Roll (12.00 x 24.00\")"},
                        {1, "Roll (30.48 x 60.96 cm)"},
                        {2, "Roll (304.80 x 609.60 mm)"}};
  for (const Case& c : cases)
  {
    SDV_MatSizePreset preset{"Roll", 12.0, 24.0, c.unit};
    std::string label;
    ASSERT_TRUE(FormatMatPresetLabel(preset, label));
    EXPECT_EQ(label, c.label);
  }
  std::string kept = "kept";
  // Unit 3 has no label, so the answer is false and the caller's string stays as it was.
  EXPECT_FALSE(FormatMatPresetLabel(SDV_MatSizePreset{"Roll", 1, 1, 3}, kept));
  EXPECT_EQ(kept, "kept");
}

TEST(PreviewWindow, RememberedPositionsOffTheScreenStartAtItsEdge)
{
  struct Case
  {
    int64_t x, y, outX, outY;
  };
  // Each axis is judged by itself on a 1920 by 1080 screen: x 5000 goes to 0 while y 20 stays, and
  // y 2000 goes to 0 while x 10 stays.
  const Case cases[] = {{5000, 20, 0, 20}, {300, 200, 300, 200}, {0, 5, 0, 5}, {10, 2000, 10, 0}};
  for (const Case& c : cases)
  {
    int64_t x = -1, y = -1;
    ClampPreviewWindowPosition(c.x, c.y, 1920, 1080, x, y);
    EXPECT_EQ(x, c.outX) << c.x;
    EXPECT_EQ(y, c.outY) << c.y;
  }
}

}  // namespace

namespace {

// A page window that counts its deletion.
class CountedPageWindow : public CDV_Dialog
{
public:
  // The counter belongs to the test and must outlive the window, whose destructor writes to it.
  explicit CountedPageWindow(int* deleted) : m_pDeleted(deleted) {}
  ~CountedPageWindow() override { ++*m_pDeleted; }
  int* m_pDeleted;
};

TEST_F(PageView, PageWindowsAreMadeForANewOrTheCurrentPageRunAndDeleted)
{
  std::vector<CDV_VrimPage*> made;
  std::vector<CDV_Dialog*> run;
  int deleted = 0;
  SDV_WorkspaceWindowHooks hooks = GetWorkspaceWindowHooks();
  hooks.createPageWindow = [&](CDV_VrimWorkspaceUI&, CDV_VrimPage* page) -> CDV_Dialog* {
    made.push_back(page);
    return new CountedPageWindow(&deleted);
  };
  hooks.runPageWindow = [&](CDV_VrimWorkspaceUI&, CDV_Dialog* dialog) {
    run.push_back(dialog);
    return kDV_EndOK;
  };
  SetWorkspaceWindowHooks(hooks);
  m_pDocument->SetCurrentPageIndex(1);
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPgn")));
  EXPECT_TRUE(m_Workspace.OnCommand(DV_FourCC("mPgp")));
  ASSERT_EQ(made.size(), 2u);
  // Null asks for the window of a new page; mPgp hands over the current page instead.
  EXPECT_EQ(made[0], nullptr);
  EXPECT_EQ(made[1], m_pDocument->m_vecPages[1]);
  EXPECT_EQ(run.size(), 2u);
  // The workspace takes over what createPageWindow returns and deletes it, one window for each
  // command.
  EXPECT_EQ(deleted, 2);

  // Without a document no window is made.
  m_Workspace.GetDataList()->CloseDocument(m_pDocument->m_nNumber);
  ASSERT_EQ(m_Workspace.GetDocument(), nullptr);
  m_Workspace.OnCommand(DV_FourCC("mPgn"));
  m_Workspace.OnCommand(DV_FourCC("mPgp"));
  EXPECT_EQ(made.size(), 2u);
}

}  // namespace

namespace {

// A workspace whose shown library and store windows are hidden by the preview.
class PanelWorkspace : public TestWorkspace
{
public:
  uint8_t HidePanelsForPreview() override
  {
    m_log.push_back("hide");
    return 1 | 4;
  }
  void ShowPanelsAfterPreview(uint8_t hidden) override { m_log.push_back("show " + std::to_string(hidden)); }
  std::vector<std::string> m_log;
};

// The answer of HidePanelsForPreview, 1 | 4 = 5, is kept in hiddenPanels and handed unchanged to
// ShowPanelsAfterPreview; the log proves that each is called once and in this order.
TEST(PreviewPanels, TheWindowsHiddenForThePreviewComeBackWithItsEnd)
{
  PanelWorkspace workspace;
  workspace.OpenPreviewOptions();
  EXPECT_EQ(workspace.CommandState().hiddenPanels, 5);
  workspace.ClosePreviewOptions();
  EXPECT_EQ(workspace.CommandState().hiddenPanels, 0);
  EXPECT_EQ(workspace.m_log, (std::vector<std::string>{"hide", "show 5"}));
}

}  // namespace

}  // namespace workspace_page_view_test
