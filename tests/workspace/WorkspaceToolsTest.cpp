// The main window's mat view and its tools together: a shape selected and moved with the select
// tool is put back by the Undo command; the tools' workspace services are the window's own.
#include <gtest/gtest.h>

#include <cmath>

#include "WorkspaceEditTestSupport.h"
#include "workspace/tools/CDV_VrimToolUI_Arrow.h"
#include "workspace/CDV_VrimObjectCopyBuffer.h"
#include "workspace/sections/CDV_VrimFooterUI.h"
#include "workspace/tools/CDV_VrimToolsUI.h"
#include "workspace/mat/CDV_VrimWorkspaceMatOwner.h"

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
