// Placing new groups on the page and the import entries by file type.
#include "WorkspaceEditTestSupport.h"

#include <cmath>

#include "foundation/CDV_Path.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

namespace placement_test {

using namespace wsedit;

namespace {

class PlacementTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    // The undo file support is installed before the base fixture sets up the workspace.
    m_undo.Install();
    WorkspaceEditTest::SetUp();
  }
  ScopedUndoFiles m_undo;
  void TearDown() override
  {
    // The hooks are global and tests fill them with lambdas that capture locals by reference, so
    // they are cleared before another test could call one whose variables are gone.
    GetWorkspaceImportHooks() = CDV_VrimWorkspaceImportHooks();
    WorkspaceEditTest::TearDown();
  }
  CDV_VrimObject* Rect(double l, double t, double w, double h) { return vrimseltest::NewRect(l, t, w, h); }
  // Rect, Left and Top work in inches while AddGroupToPage and the placement record use units, so
  // positions are multiplied by this on the way in and out.
  const double k = g_dUnitsPerInch;
};

TEST_F(PlacementTest, BatchFlagsLineGroupsUpAlongTheFirstOnesTop)
{
  CDV_VrimObject* a = Rect(5, 5, 2, 1);
  CDV_VrimObject* b = Rect(7, 9, 1, 3);
  CDV_VrimObject* c = Rect(0, 0, 1, 1);
  // The first group is placed at (1, 2) and is 2 wide, so it ends at 3. The next starts there and
  // ends at 4, and the last runs from 4 to 5. All take the top of 2, whatever place they were made
  // at.
  ASSERT_TRUE(m_workspace.AddGroupToPage(a, kDV_PlaceNewBatch, 1 * k, 2 * k));
  ASSERT_TRUE(m_workspace.AddGroupToPage(b, kDV_PlaceInBatch));
  ASSERT_TRUE(m_workspace.AddGroupToPage(c, kDV_PlaceInBatch));
  const double lefts[] = {1, 3, 4};
  CDV_VrimObject* groups[] = {a, b, c};
  for (int i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Left(groups[i]), lefts[i], 1e-9);
    EXPECT_NEAR(Top(groups[i]), 2.0, 1e-9);
  }
  double record[4];
  m_workspace.GetPlacementRecord(record);
  // The record is the box around the batch: left 1, top 2, right 5, and bottom 5 because the
  // tallest group, 3 high, starts at 2.
  EXPECT_NEAR(record[0], 1 * k, 1e-9);
  EXPECT_NEAR(record[1], 2 * k, 1e-9);
  EXPECT_NEAR(record[2], 5 * k, 1e-9);
  EXPECT_NEAR(record[3], 5 * k, 1e-9);
  // The last placed group is the selection.
  ASSERT_EQ(Sel()->GetCount(), 1);
  EXPECT_EQ(Sel()->GetObjects()[0], c);
}

TEST_F(PlacementTest, OriginWinsOverThePlacementPoint)
{
  WorkspaceMat mat(m_workspace, m_pDocument);
  const double px = mat.placementX, py = mat.placementY;
  // If the placement point were at the origin, the last of these placements could not show which
  // flag wins.
  ASSERT_GT(std::abs(px), 0.5);  // a point away from the origin

  CDV_VrimObject* atPoint = Rect(5, 5, 1, 1);
  m_workspace.AddGroupToPage(atPoint, kDV_PlaceAtPlacementPoint);
  EXPECT_NEAR(Left(atPoint), px, 1e-9);
  EXPECT_NEAR(Top(atPoint), py, 1e-9);
  CDV_VrimObject* both = Rect(5, 5, 1, 1);
  m_workspace.AddGroupToPage(both, kDV_PlaceAtOrigin | kDV_PlaceAtPlacementPoint);
  EXPECT_NEAR(Left(both), 0.0, 1e-9);
  EXPECT_NEAR(Top(both), 0.0, 1e-9);
  // No flag of position: the group stays where it was made.
  CDV_VrimObject* stays = Rect(5, 6, 1, 1);
  m_workspace.AddGroupToPage(stays, 0x10);
  EXPECT_NEAR(Left(stays), 5.0, 1e-9);
  EXPECT_NEAR(Top(stays), 6.0, 1e-9);
}

TEST_F(PlacementTest, NoUndoFlagLeavesTheHistoryUnchanged)
{
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  // The flag affects only the history: the group still lands on the page, as the count of
  // top-level objects shows.
  m_workspace.AddGroupToPage(Rect(0, 0, 1, 1), kDV_PlaceNoUndo);
  EXPECT_EQ(manager->GetCount(), 0);
  EXPECT_EQ(TopLevel().size(), 1u);
  m_workspace.AddGroupToPage(Rect(0, 0, 1, 1), 0);
  EXPECT_EQ(manager->GetCount(), 1);
  EXPECT_EQ(TopLevel().size(), 2u);
}

TEST_F(PlacementTest, CopyFlagPlacesACopyAndNoRedrawFlagSkipsTheRedraw)
{
  CDV_VrimObject* group = Rect(1, 1, 1, 1);
  const int redraws = m_workspace.m_nRedraws;
  ASSERT_TRUE(m_workspace.AddGroupToPage(group, kDV_PlaceCopy | kDV_PlaceCutActionNone | kDV_PlaceNoRedraw));
  ASSERT_EQ(TopLevel().size(), 1u);
  EXPECT_NE(TopLevel()[0], group);
  // The cut action is set on the copy alone, and the group passed in keeps its 0.
  EXPECT_EQ(TopLevel()[0]->m_nCutDrawType, 3);
  EXPECT_EQ(group->m_nCutDrawType, 0);
  EXPECT_EQ(m_workspace.m_nRedraws, redraws);
  // Only a copy went to the page, so the original still belongs to the test.
  delete group;
  EXPECT_FALSE(m_workspace.AddGroupToPage(nullptr, 0));
}

TEST_F(PlacementTest, ImportEntriesFollowTheExtension)
{
  struct Case
  {
    const char* file;
    const char* recorded;
  };
  // The extension is matched without regard to case, and some share a filter: .pec goes through
  // *.pes and .svgz through *.svg. The recorded text is the filter followed by the file name
  // without its folder.
  const Case cases[] = {
      {"a.EPS", "*.eps a.EPS"}, {"b.pec", "*.pes b.pec"}, {"c.ai", "*.ai c.ai"},
      {"d.gsd", "*.gsd d.gsd"}, {"e.fcm", "*.fcm e.fcm"}, {"f.svgz", "*.svg f.svgz"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.file);
    m_workspace.m_vFilterImports.clear();
    EXPECT_TRUE(m_workspace.ImportByExtension(CDV_Path((std::string("/tmp/") + c.file).c_str())));
    EXPECT_EQ(m_workspace.m_vFilterImports, (std::vector<std::string>{c.recorded}));
  }
  m_workspace.m_vFilterImports.clear();
  EXPECT_FALSE(m_workspace.ImportByExtension(CDV_Path("/tmp/notes.txt")));
  EXPECT_TRUE(m_workspace.m_vFilterImports.empty());
}

TEST_F(PlacementTest, APdfOfTwoPagesOpensThePageWindow)
{
  int64_t pages = 1;
  std::vector<int64_t> windows;
  // The count is captured by reference, so setting pages to 2 below changes what this same hook
  // reports.
  GetWorkspaceImportHooks().getPageCount = [&](const CDV_Path&, int) { return pages; };
  GetWorkspaceImportHooks().runPageWindow = [&](const CDV_Path&, int64_t n, int) { windows.push_back(n); };
  m_workspace.ImportByExtension(CDV_Path("/tmp/one.pdf"));
  EXPECT_EQ(m_workspace.m_vFilterImports, (std::vector<std::string>{"*.pdf one.pdf"}));
  EXPECT_TRUE(windows.empty());
  pages = 2;
  m_workspace.ImportByExtension(CDV_Path("/tmp/two.pdf"));
  // Still one import, the one from the single-page file: with two pages the window opens with the
  // page count and nothing is imported directly.
  EXPECT_EQ(m_workspace.m_vFilterImports.size(), 1u);
  EXPECT_EQ(windows, (std::vector<int64_t>{2}));
}

TEST_F(PlacementTest, AnSvgWithoutADocumentCreatesOne)
{
  CDV_VrimDataList* list = m_workspace.GetDataList();
  ASSERT_TRUE(list->CloseDocument(m_pDocument->m_nNumber));
  ASSERT_EQ(m_workspace.GetDocument(), nullptr);
  EXPECT_TRUE(m_workspace.ImportByExtension(CDV_Path("/tmp/art.svg")));
  ASSERT_NE(m_workspace.GetDocument(), nullptr);
  EXPECT_NE(m_workspace.GetCurrentPage(), nullptr);
  // Exactly one document exists, so the import made one to replace the closed one and no more.
  EXPECT_EQ(list->GetDocumentCount(), 1);
  EXPECT_EQ(m_workspace.m_vFilterImports, (std::vector<std::string>{"*.svg art.svg"}));
}

TEST_F(PlacementTest, ADesignFileIsPlacedAtThePlacementPoint)
{
  CDV_VrimObject* loaded = nullptr;
  // The hook also keeps the group it returns, so the test can check that this very object is
  // placed and not a copy of it.
  GetWorkspaceImportHooks().loadDesignGroup = [&](const CDV_Path&, int64_t, int64_t) { return loaded = Rect(4, 4, 1, 1); };
  CDV_VrimObject* placed = m_workspace.ImportDesignFile(CDV_Path("/tmp/heart.vrim"));
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed, loaded);
  EXPECT_NEAR(Left(placed), 0.0, 1e-9);  // no mat view: the placement point is the origin
  // A loader that yields nothing must make the import return null instead of placing an empty
  // group.
  GetWorkspaceImportHooks().loadDesignGroup = [](const CDV_Path&, int64_t, int64_t) -> CDV_VrimObject* { return nullptr; };
  EXPECT_EQ(m_workspace.ImportDesignFile(CDV_Path("/tmp/bad.vrim")), nullptr);
}

}  // namespace

}  // namespace placement_test
