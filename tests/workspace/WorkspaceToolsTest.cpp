// The main window's mat view and its tools together: a shape selected and moved with the select
// tool is put back by the Undo command; the tools' workspace services are the window's own.
#include <gtest/gtest.h>

#include <cmath>

#include "ObjectRecords.h"
#include "WorkspaceEditTestSupport.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "workspace/tools/CDV_VrimToolUI_Arrow.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/CDV_VrimToolsUI.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"

namespace workspace_tools_test {

namespace {

class WorkspaceToolsTest : public wsedit::WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    wsedit::WorkspaceEditTest::SetUp();
    m_pMat = std::make_unique<SDV_WorkspaceMatView>(&m_workspace);
    m_pMat->view.SetPeer(&m_peer);
    m_pMat->view.SetMatSize(0, 12, 12);
    m_workspace.SetMatView(&m_pMat->view);
    m_pMat->view.SetTool(0, true);
  }
  void TearDown() override
  {
    m_workspace.SetMatView(nullptr);
    m_pMat.reset();
    wsedit::WorkspaceEditTest::TearDown();
  }
  CDV_VrimControlMatUI& View() { return m_pMat->view; }
  int64_t Px(double inches, bool horizontal)
  {
    double px = 0, py = 0;
    View().DocumentToView(px, py, horizontal ? inches : 0, horizontal ? 0 : inches);
    return static_cast<int64_t>(std::lround(horizontal ? px : py));
  }

  wsedit::ScopedUndoFiles m_undo;
  mattest::FakePeer m_peer;
  std::unique_ptr<SDV_WorkspaceMatView> m_pMat;
};

TEST_F(WorkspaceToolsTest, TheUndoCommandPutsAMovedShapeBack)
{
  CDV_VrimObject* shape = AddRect("A", 2, 2, 1, 1, false);
  View().OnMouseDown(Px(2.5, true), Px(2.5, false), 0);
  View().OnMouseMove(Px(3.5, true), Px(4.5, false), 0);
  View().OnMouseUp(Px(3.5, true), Px(4.5, false), 0);
  EXPECT_DOUBLE_EQ(Left(shape), 3.0);
  EXPECT_DOUBLE_EQ(Top(shape), 4.0);
  ASSERT_EQ(m_workspace.GetUndoManager()->GetCount(), 1);
  m_workspace.OnCommand(DV_FourCC("undV"));
  CDV_VrimObject* back = TopLevel().at(0);
  EXPECT_DOUBLE_EQ(Left(back), 2.0);
  EXPECT_DOUBLE_EQ(Top(back), 2.0);
  m_workspace.OnCommand(DV_FourCC("redV"));
  EXPECT_DOUBLE_EQ(Left(TopLevel().at(0)), 3.0);
}

TEST_F(WorkspaceToolsTest, ToolServicesAreTheWindowsOwnOperations)
{
  // Adding places through the window's placement: one step, the new object selected.
  CDV_VrimObject* shape = vrimseltest::NewRect(1, 1, 1, 1);
  EXPECT_TRUE(m_pMat->owner.AddObjectToPage(shape, 0));
  EXPECT_EQ(TopLevel(), std::vector<CDV_VrimObject*>{shape});
  EXPECT_EQ(Sel()->GetObjects(), std::vector<CDV_VrimObject*>{shape});
  EXPECT_EQ(m_workspace.GetUndoManager()->GetCount(), 1);
  // The Delete key of the select tool deletes through the window: one more step.
  View().OnKeyPressed(kDV_KeyForwardDelete, 0);
  EXPECT_TRUE(TopLevel().empty());
  EXPECT_EQ(m_workspace.GetUndoManager()->GetCount(), 2);
  // A letter key chooses the tool through the window.
  CDV_KeyEvent h;
  h.text = u"h";
  View().OnKeyChar(h);
  EXPECT_EQ(View().GetCurrentToolKind(), kDV_ToolHand);
  EXPECT_EQ(m_pDocument->m_toolData.GetToolKind(), kDV_ToolHand);
  EXPECT_EQ(View().GetToolStack(), std::vector<int32_t>{kDV_ToolHand});
}

// The differences of two records of a page. When both hold the same keys in the same order, each
// field that does not read the same is compared on its own (a record of twenty thousand objects
// compares slowly as a whole).
std::vector<std::string> Changes(const records::Record& before, const records::Record& after)
{
  if (before.size() != after.size())
    return records::Differences(before, after);
  std::vector<std::string> lines;
  for (size_t i = 0; i < before.size() && lines.size() < 30; ++i)
  {
    if (before[i].key != after[i].key)
      return records::Differences(before, after);
    if (before[i].text != after[i].text)
      for (std::string& line : records::Differences({before[i]}, {after[i]}))
        lines.push_back(std::move(line));
  }
  return lines;
}

// Twenty thousand squares, every one selected and moved by one drag of the select tool (as an
// SVG of that many squares imported and ungrouped): Undo gives back every object record as it
// was, Redo the moved ones, Delete removes them all and Undo brings them back in their order
// with their records and selection.
TEST_F(WorkspaceToolsTest, AMoveOfTwentyThousandShapesUndoesRedoesAndDeletesExactly)
{
  constexpr int kCount = 20000;
  View().SetMatSize(0, 24, 24);
  View().FitDocument();
  const double k = g_dUnitsPerInch;
  for (int i = 0; i < kCount; ++i)
  {
    const double left = 0.5 + 0.16 * (i % 140), top = 0.5 + 0.16 * (i / 140);
    CDV_VrimObjectShape* square = CDV_VrimObjectShape::Create();
    square->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + 0.1) * k, (top + 0.1) * k});
    square->RecomputeBoundsFromPaths();
    Page()->AddObject(square, 0, nullptr);
  }
  const std::vector<CDV_VrimObject*> squares = TopLevel();
  const records::Record before = records::PageRecord(Page());
  m_workspace.OnSelectAll();
  ASSERT_EQ(Sel()->GetObjects(), squares);
  View().OnMouseDown(Px(0.55, true), Px(0.55, false), 0);
  View().OnMouseMove(Px(1.05, true), Px(0.8, false), 0);
  View().OnMouseMove(Px(1.55, true), Px(1.05, false), 0);
  View().OnMouseUp(Px(1.55, true), Px(1.05, false), 0);
  ASSERT_EQ(m_workspace.GetUndoManager()->GetCount(), 1);
  const double dx = Left(squares[0]) - 0.5, dy = Top(squares[0]) - 0.5;
  ASSERT_GT(dx, 0.9);
  ASSERT_GT(dy, 0.4);
  for (int i = 0; i < kCount; ++i)
  {
    ASSERT_NEAR(Left(squares[i]), 0.5 + 0.16 * (i % 140) + dx, 1e-9) << i;
    ASSERT_NEAR(Top(squares[i]), 0.5 + 0.16 * (i / 140) + dy, 1e-9) << i;
  }
  const records::Record moved = records::PageRecord(Page());

  m_workspace.OnCommand(DV_FourCC("undV"));
  EXPECT_EQ(Changes(before, records::PageRecord(Page())), std::vector<std::string>{});
  EXPECT_EQ(TopLevel(), squares);
  EXPECT_EQ(Sel()->GetObjects(), squares);
  // The redone page is compared below, as what the undo of the delete brings back.
  m_workspace.OnCommand(DV_FourCC("redV"));
  EXPECT_EQ(TopLevel(), squares);
  EXPECT_EQ(Sel()->GetObjects(), squares);
  EXPECT_NEAR(Left(squares.back()), 0.5 + 0.16 * ((kCount - 1) % 140) + dx, 1e-4);

  m_workspace.OnDelete();
  EXPECT_TRUE(TopLevel().empty());
  EXPECT_TRUE(Sel()->IsEmpty());
  ASSERT_EQ(m_workspace.GetUndoManager()->GetCount(), 2);
  m_workspace.OnCommand(DV_FourCC("undV"));
  const std::vector<CDV_VrimObject*> back = TopLevel();
  ASSERT_EQ(back.size(), squares.size());
  EXPECT_EQ(Changes(moved, records::PageRecord(Page())), std::vector<std::string>{});
  EXPECT_EQ(Sel()->GetObjects(), back);
  m_workspace.OnCommand(DV_FourCC("redV"));
  EXPECT_TRUE(TopLevel().empty());
}

class UndoCountingTool : public CDV_VrimToolUI
{
public:
  using CDV_VrimToolUI::CDV_VrimToolUI;
  void OnUndo() override { ++m_nUndos; }
  void EndEdit() override { ++m_nEndEdits; }
  int m_nUndos = 0, m_nEndEdits = 0;
};

TEST_F(WorkspaceToolsTest, UndoEndsTheEditAndTellsAToolThatCountsSteps)
{
  auto owned = std::make_unique<UndoCountingTool>(&View(), kDV_ToolDraw);
  UndoCountingTool* tool = owned.get();
  View().ReplaceTool(kDV_ToolDraw, std::move(owned));
  m_pMat->owner.SelectTool(kDV_ToolDraw, 0);
  ASSERT_EQ(View().GetCurrentTool(), tool);
  m_pMat->owner.AddObjectToPage(vrimseltest::NewRect(1, 1, 1, 1), 0);
  m_pMat->owner.AddObjectToPage(vrimseltest::NewRect(3, 1, 1, 1), 0);
  View().PushHandTool();
  ASSERT_TRUE(View().HasTemporaryTool());
  m_pDocument->m_toolData.m_nToolSteps = 1;
  m_workspace.OnCommand(DV_FourCC("undV"));
  EXPECT_EQ(tool->m_nUndos, 1);
  EXPECT_EQ(tool->m_nEndEdits, 2);  // when the hand covered it, and as the saved tool at the undo
  EXPECT_FALSE(View().HasTemporaryTool());
  EXPECT_EQ(View().GetCurrentTool(), tool);
  EXPECT_EQ(TopLevel().size(), 1u);
  m_pDocument->m_toolData.m_nToolSteps = 0;
  m_workspace.OnCommand(DV_FourCC("undV"));
  EXPECT_EQ(tool->m_nUndos, 1);
  EXPECT_TRUE(TopLevel().empty());
}

// A tool whose own copy takes the command or leaves it to the objects.
class CopyingTool : public CDV_VrimToolUI
{
public:
  CopyingTool(CDV_VrimControlMatUI* view, int32_t kind, bool takes) : CDV_VrimToolUI(view, kind), m_bTakes(takes) {}
  bool Copy() override
  {
    ++m_nCopies;
    return m_bTakes;
  }
  bool m_bTakes;
  int m_nCopies = 0;
};

TEST_F(WorkspaceToolsTest, CopyGoesToTheCurrentToolFirst)
{
  struct Case
  {
    bool toolTakes;
    int64_t buffered;
  };
  // The tool that takes the copy comes first, while the objects' buffer is still empty; Paste
  // follows either copy.
  for (const Case c : {Case{true, 0}, Case{false, 1}})
  {
    m_workspace.EnableEditItem(DV_FourCC("past"), false);
    m_workspace.EnableEditItem(DV_FourCC("mPst"), false);
    auto owned = std::make_unique<CopyingTool>(&View(), kDV_ToolDraw, c.toolTakes);
    CopyingTool* tool = owned.get();
    View().ReplaceTool(kDV_ToolDraw, std::move(owned));
    m_pMat->owner.SelectTool(kDV_ToolDraw, 0);
    ASSERT_EQ(View().GetCurrentTool(), tool);
    if (Sel()->GetObjects().empty())
      AddRect("A", 1, 1, 1, 1, true);
    m_workspace.OnCommand(DV_FourCC("copy"));
    EXPECT_EQ(tool->m_nCopies, 1) << c.toolTakes;
    EXPECT_EQ(m_workspace.GetCopyBuffer().GetCount(), c.buffered) << c.toolTakes;
    EXPECT_TRUE(m_workspace.IsEditItemEnabled(DV_FourCC("past"))) << c.toolTakes;
    // Paste in place takes the copied objects only: on when they were buffered.
    EXPECT_EQ(m_workspace.IsEditItemEnabled(DV_FourCC("mPst")), c.buffered > 0) << c.toolTakes;
  }
}

}  // namespace

}  // namespace workspace_tools_test

namespace workspace_tools_test {

// Every road of tool changes ends in the window's SetTool: the document's kind, the mat view's
// tool, the tools panel's button and the footer's section of the kind.
TEST_F(WorkspaceToolsTest, ToolChangesGoThroughTheWindowsOneRoad)
{
  CDV_VrimToolsUI* panel = m_workspace.GetToolsPanel();
  CDV_VrimFooterUI* footer = m_workspace.GetFooter();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(footer, nullptr);
  footer->CreateSections();
  struct Case
  {
    int32_t kind;
    int32_t button;   // the default kind of the highlighted button
    int32_t current;  // the tool that button shows
    int section;      // the footer's section id after the change
  };
  const Case cases[] = {
      {26, 21, 26, 17}, {3, 2, 3, 17},    {27, 21, 27, 20}, {12, 0, 0, 20}, {20, 11, 20, 25}, {7, 7, 7, 25},
      {31, 13, 31, 28}, {5, 0, 0, 28},    {29, 2, 29, 26},  {4, 2, 4, 27},  {0, 0, 0, 1},     {1, 1, 1, 2},
  };
  for (const Case& c : cases)
  {
    // The mat view's owner hands the choice on as a key or a tool would.
    m_pMat->owner.SelectTool(c.kind, 0);
    EXPECT_EQ(m_pDocument->m_toolData.GetToolKind(), c.kind);
    EXPECT_EQ(View().GetCurrentToolKind(), c.kind);
    ASSERT_NE(panel->GetCurrentButton(), nullptr) << c.kind;
    EXPECT_EQ(panel->GetCurrentButton()->GetDefaultKind(), c.button) << c.kind;
    EXPECT_EQ(panel->GetCurrentButton()->GetCurrentKind(), c.current) << c.kind;
    EXPECT_EQ(footer->GetShownId(), c.section) << c.kind;
  }
}

// The section of each tool kind; the kinds without one keep the footer as it is.
TEST(FooterSectionsTest, EachToolKindHasItsSection)
{
  const int expected[32] = {1,  2,  3,  -1, 27, -1, 4,  -1, 6,  5,  12, 11, -1, 13, 7,  14,
                            8,  9,  10, 15, 25, 16, 18, 19, 22, 21, 17, 20, 24, 26, 23, 28};
  for (int32_t kind = 0; kind < 32; ++kind)
    EXPECT_EQ(CDV_VrimWorkspaceUI::FooterSectionOfKind(kind), expected[kind]) << kind;
  EXPECT_EQ(CDV_VrimWorkspaceUI::FooterSectionOfKind(32), -1);
  EXPECT_EQ(CDV_VrimWorkspaceUI::FooterSectionOfKind(-1), -1);
}

}  // namespace workspace_tools_test
