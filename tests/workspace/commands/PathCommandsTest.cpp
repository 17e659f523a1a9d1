// The Path menu's split, reverse, close and join, and the Object menu's merge and clip commands
// through the workspace's dispatch: what each leaves on the page, its names, and one undo step
// or none.
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "document/objects/CDV_VrimGrouping.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionNodes.h"
#include "document/ObjectTestShapes.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimPathSplitter.h"

namespace path_commands_test {

using namespace cmdtest;

namespace {

class PathCommands : public CommandTest
{
protected:
  // The base fixture is set up first, then the grouping hooks, and only then the document the
  // tests work on.
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallGroupingHooks();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
  }

  // Objects are added in front of those already on the page, so the order of the calls is the
  // stacking order. With select false the shape is on the page but outside what the commands act
  // on.
  CDV_VrimObject* AddRect(const char* name, double x, double y, bool select = true)
  {
    CDV_VrimObject* shape = vrimtest::NewRectShape(x, y, 96, 96);
    shape->SetName(name);
    m_pPage->GetRoot()->AddChild(shape);
    if (select)
      m_pPage->GetSelection()->AddObject(shape, false, true);
    return shape;
  }

  // An open polyline (internal units).
  CDV_VrimObject* AddLine(const char* name, std::initializer_list<std::pair<double, double>> points)
  {
    CDV_VrimObject* shape = CDV_VrimObjectShape::Create();
    vrimtest::AddPolyline(shape, points, false);
    shape->RecomputeBoundsFromPaths();
    shape->SetName(name);
    m_pPage->GetRoot()->AddChild(shape);
    m_pPage->GetSelection()->AddObject(shape, false, true);
    return shape;
  }

  // Sets the flags on the points of the first subpath directly, without telling the page's node
  // selection. Flags from earlier calls stay set, so {0} followed by {2} leaves both nodes
  // selected. Indices are not checked and must exist.
  static void SelectNodes(CDV_VrimObject* shape, std::initializer_list<int> indices)
  {
    CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
    for (int i : indices)
      subpath->m_vecPoints[static_cast<size_t>(i)]->m_bSelected = 1;
  }

  // The page's top-level objects: "name:subpaths/points" each, "name[children]" for a group.
  std::string Page()
  {
    // Lists the objects from back to front. A closed rectangle reads as 1/5, because its start
    // point is stored again as the closing point. An object with children shows their number
    // instead of its paths, and one without a path list shows only its name.
    std::string text;
    for (int64_t i = 0; i < m_pPage->GetRoot()->GetChildCount(); ++i)
    {
      CDV_VrimObject* object = m_pPage->GetRoot()->GetChild(i);
      CDV_VrimPathList* list = object->GetPathList(0xFFFF);
      text += (text.empty() ? "" : " | ") + std::string(object->m_strName.GetBuffer());
      if (object->GetChildCount() > 0)
        text += "[" + std::to_string(object->GetChildCount()) + "]";
      else if (list)
        text += ":" + std::to_string(list->GetSubpathCount()) + "/" + std::to_string(list->GetTotalPointCount());
    }
    return text;
  }

  int64_t Steps() { return m_pDocument->m_pUndoManager->GetCount(); }
  // The dispatch result is dropped, so refused commands can be run too; the tests judge by the
  // page and the number of steps.
  void Run(const char* code) { m_Workspace.OnCommand(CodeOf(code)); }

  ScopedUndoFiles m_undo;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(PathCommands, SplitWithoutSelectedNodesMakesOneOpenShapePerSegment)
{
  AddRect("R", 0, 0);
  Run("mNsp");
  // Five points make four segments, and each becomes a shape with one open subpath of two points.
  EXPECT_EQ(Page(), "R (Split 1):1/2 | R (Split 2):1/2 | R (Split 3):1/2 | R (Split 4):1/2");
  EXPECT_FALSE(m_pPage->GetRoot()->GetChild(0)->GetOwnPathList().GetSubpath(0)->m_bClosed);
  EXPECT_EQ(Steps(), 1);
  m_pDocument->m_pUndoManager->Undo();
  // One undo brings back the single closed shape under its old name.
  EXPECT_EQ(Page(), "R:1/5");
}

TEST_F(PathCommands, SplitAtTwoNodesOfAClosedPathKeepsTheStretchApart)
{
  // Nodes 1 and 3 of the rectangle: the stretch 1-2-3, and the rest as 0-1 and 3-0.
  CDV_VrimObject* rect = AddRect("R", 0, 0);
  SelectNodes(rect, {1, 3});
  Run("mNsp");
  // The rest comes first, as one shape of two subpaths with two points each (2/4). The stretch
  // 1-2-3 is the second shape, with one subpath of three points (1/3).
  EXPECT_EQ(Page(), "R (Split 1):2/4 | R (Split 2):1/3");
  EXPECT_EQ(Steps(), 1);
}

TEST_F(PathCommands, SplitAtThreeNodesIsRefusedAndChangesNothing)
{
  CDV_VrimObject* rect = AddRect("R", 0, 0);
  SelectNodes(rect, {0, 1, 2});
  Run("mNsp");
  EXPECT_EQ(Page(), "R:1/5");
  // The very same object is still on the page, not a copy put back after a failed try.
  EXPECT_EQ(m_pPage->GetRoot()->GetChild(0), rect);
  EXPECT_EQ(Steps(), 0);
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].title, Text(10000));
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, Text(3129));
}

TEST_F(PathCommands, EachObjectOfASplitGetsOnlyItsOwnShapes)
{
  AddLine("L", {{0, 0}, {96, 0}, {96, 96}});
  CDV_VrimObject* rect = AddRect("R", 200, 0);
  // The line has no selected nodes and falls into its two segments. Nodes 0 and 2 cut the
  // rectangle into 0-1-2 and 2-3-0, three points each; since one cut is at the start point, the
  // rest stays in one subpath.
  SelectNodes(rect, {0, 2});
  Run("mNsp");
  EXPECT_EQ(Page(), "L (Split 1):1/2 | L (Split 2):1/2 | R (Split 1):1/3 | R (Split 2):1/3");
}

TEST_F(PathCommands, TheSplitterAnswersItsCodes)
{
  CDV_VrimPathSplitter splitter;
  EXPECT_EQ(splitter.SplitObject(nullptr), kVrimSplitNoObject);
  // One selected node and the closing point, both the same node: nothing to keep apart.
  CDV_VrimObject* rect = AddRect("R", 0, 0, false);
  SelectNodes(rect, {0});
  EXPECT_FALSE(CDV_VrimPathSplitter::HasTwoSelectedNodes(rect->GetOwnPathList()));
  // Adds to the flag already set on node 0, so nodes 0 and 2 are now selected and there is a
  // stretch to keep apart.
  SelectNodes(rect, {2});
  EXPECT_TRUE(CDV_VrimPathSplitter::HasTwoSelectedNodes(rect->GetOwnPathList()));
  EXPECT_EQ(splitter.SplitObject(rect), kVrimSplitDone);
  // The pieces are the caller's from now on.
  std::vector<std::unique_ptr<CDV_VrimObject>> pieces;
  for (CDV_VrimObject* piece : splitter.TakeResults())
    pieces.emplace_back(piece);
  EXPECT_EQ(pieces.size(), 2u);
}

TEST_F(PathCommands, ReverseCloseAndJoin)
{
  CDV_VrimObject* a = AddLine("A", {{0, 0}, {96, 0}});
  // B starts at (96, 0), where A ends, so the two lines have a common end to be joined at.
  AddLine("B", {{96, 0}, {96, 96}});
  Run("mNrv");
  // A started at x = 0; reversed, it starts at its former end, x = 96. Both selected lines are
  // reversed in a single step.
  EXPECT_EQ(a->GetOwnPathList().GetSubpath(0)->m_vecPoints[0]->m_dX, 96);
  EXPECT_EQ(Steps(), 1);
  // A second reverse restores the directions before the join. With the join that makes three
  // steps.
  Run("mNrv");
  Run("mNjn");
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(Steps(), 3);
  // The joined shape is selected explicitly, so that Close has an object to work on.
  m_pPage->GetSelection()->AddObject(m_pPage->GetRoot()->GetChild(0), false, true);
  Run("mNcl");
  EXPECT_TRUE(m_pPage->GetRoot()->GetChild(0)->GetOwnPathList().GetSubpath(0)->m_bClosed);
  EXPECT_EQ(Steps(), 4);
  // Closed already: no step.
  Run("mNcl");
  EXPECT_EQ(Steps(), 4);
}

// Unjoin keeps each shape and gives it one open subpath per segment; a shape of single segments
// has nothing to unjoin and leaves no step.
TEST_F(PathCommands, UnjoinSplitsEverySubpathIntoItsSegmentsAsOneStep)
{
  CDV_VrimObject* rect = AddRect("R", 0, 0);
  AddLine("L", {{0, 200}, {96, 200}, {96, 296}});
  Run("mNuj");
  // R has four segments of two points each, 4/8, and L has two, 2/4.
  EXPECT_EQ(Page(), "R:4/8 | L:2/4");
  EXPECT_EQ(m_pPage->GetRoot()->GetChild(0), rect);
  for (int64_t s = 0; s < 4; ++s)
    EXPECT_FALSE(rect->GetOwnPathList().GetSubpath(s)->m_bClosed) << s;
  EXPECT_EQ(Steps(), 1);
  // Every subpath is now a single segment, so this run changes nothing and the count stays at 1.
  Run("mNuj");
  EXPECT_EQ(Page(), "R:4/8 | L:2/4");
  EXPECT_EQ(Steps(), 1);
  m_pDocument->m_pUndoManager->Undo();
  EXPECT_EQ(Page(), "R:1/5 | L:1/3");
}

// Break at Node needs exactly one selected node: an open path is cut in two there, a closed one
// opens there; either is one step and the node selection empties.
TEST_F(PathCommands, BreakAtNodeCutsOrOpensThePathAtTheOneSelectedNode)
{
  CDV_VrimObject* line = AddLine("L", {{0, 0}, {96, 0}, {96, 96}});
  CDV_VrimObject* rect = AddRect("R", 200, 0);
  CDV_VrimNodeSelection* nodes = m_pPage->GetSelection()->GetNodeSelection();
  ASSERT_NE(nodes, nullptr);
  CDV_VrimSubpath* open = line->GetOwnPathList().GetSubpath(0);
  CDV_VrimSubpath* closed = rect->GetOwnPathList().GetSubpath(0);
  // These nodes are picked through the node selection rather than with SelectNodes, since the test
  // also reads its count and empties it.
  nodes->SelectNode(line, open->m_vecPoints[1], open, 0);
  nodes->SelectNode(rect, closed->m_vecPoints[2], closed, 0);
  BoundMenu path(m_Workspace.GetMenuById(1008), {"mNbk"});
  // The item's state is worked out on a refresh, so one is needed after each change of the
  // selection before IsItemEnabled is asked.
  m_Workspace.RefreshMenuState();
  EXPECT_FALSE(m_Workspace.GetMenuById(1008)->IsItemEnabled(CodeOf("mNbk"), false));
  Run("mNbk");  // two nodes: nothing
  EXPECT_EQ(Page(), "L:1/3 | R:1/5");
  EXPECT_EQ(Steps(), 0);
  nodes->DeselectAllNodes();
  nodes->SelectNode(line, open->m_vecPoints[1], open, 0);
  m_Workspace.RefreshMenuState();
  EXPECT_TRUE(m_Workspace.GetMenuById(1008)->IsItemEnabled(CodeOf("mNbk"), false));
  Run("mNbk");
  // The middle node of the three now ends one piece and starts the other, which gives two subpaths
  // and four points in the same shape.
  EXPECT_EQ(Page(), "L:2/4 | R:1/5");
  EXPECT_EQ(nodes->GetSelectedNodeCount(), 0);
  EXPECT_EQ(Steps(), 1);
  nodes->SelectNode(rect, closed->m_vecPoints[2], closed, 0);
  Run("mNbk");
  EXPECT_FALSE(closed->m_bClosed);
  // The subpath is opened in place, so the pointer still holds. It now begins and ends at the
  // broken node, and its first and last points have the same position.
  EXPECT_EQ(closed->m_vecPoints.front()->m_dX, closed->m_vecPoints.back()->m_dX);
  EXPECT_EQ(closed->m_vecPoints.front()->m_dY, closed->m_vecPoints.back()->m_dY);
  EXPECT_EQ(Steps(), 2);
  m_pDocument->m_pUndoManager->Undo();
  m_pDocument->m_pUndoManager->Undo();
  EXPECT_EQ(Page(), "L:1/3 | R:1/5");
}

TEST_F(PathCommands, ClipPathOfThreeTakesTheBackmostsPlace)
{
  AddRect("below", 0, 0, false);
  AddRect("back", 0, 0);
  AddRect("middle", 10, 0);
  AddRect("front", 20, 0);
  AddRect("above", 30, 0, false);
  Run("mCPm");
  // The three selected rectangles were at places 1 to 3; the group stands at place 1, between the
  // two that were not selected.
  EXPECT_EQ(Page(), "below:1/5 | <ClipPath>[3] | above:1/5");
  CDV_VrimObject* group = m_pPage->GetRoot()->GetChild(1);
  int mode = 0;
  group->GetClip(mode);
  // The clip mode is 1 for a clip path and 2 for a clip mask; 0 means no clip.
  EXPECT_EQ(mode, 1);
  EXPECT_STREQ(group->GetChild(0)->m_strName.GetBuffer(), "back");
  EXPECT_EQ(Steps(), 1);
  // Released, the group keeps a name the user gave it.
  group->SetName("Mine");
  Run("mCPr");
  group->GetClip(mode);
  EXPECT_EQ(mode, 0);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "Mine");
  EXPECT_EQ(Steps(), 2);
}

TEST_F(PathCommands, AClipOfOneGroupNeedsTwoChildren)
{
  auto* group = new CDV_VrimObjectGroup();
  group->AddChild(vrimtest::NewRectShape(0, 0, 96, 96));
  m_pPage->GetRoot()->AddChild(group);
  m_pPage->GetSelection()->AddObject(group, false, true);
  Run("mCMm");
  // Starts at -1, a value that is no clip mode, so that the 0 below must come from GetClip.
  int mode = -1;
  group->GetClip(mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(Steps(), 0);
  // The group is deselected while its second child is added and then selected again, so the
  // command meets a group of two.
  m_pPage->GetSelection()->DeselectAll();
  group->AddChild(vrimtest::NewRectShape(10, 0, 96, 96));
  m_pPage->GetSelection()->AddObject(group, false, true);
  Run("mCMm");
  // With one selected group, the clip is set on that group itself and no new group is put around
  // it.
  group->GetClip(mode);
  EXPECT_EQ(mode, 2);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "<ClipMask>");
  Run("mCMr");
  // The name was the clip's own, so releasing replaces it with the plain group name. A name given
  // by the user is kept instead.
  EXPECT_STREQ(group->m_strName.GetBuffer(), "<Group>");
  EXPECT_EQ(Steps(), 2);
}

TEST_F(PathCommands, MergeMakesOneShapeOfAllPaths)
{
  AddRect("A", 0, 0);
  AddRect("B", 200, 0);
  Run("mOmg");
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  // The merged shape keeps both rectangles as separate subpaths, and it alone is selected
  // afterwards.
  EXPECT_EQ(m_pPage->GetRoot()->GetChild(0)->GetOwnPathList().GetSubpathCount(), 2);
  EXPECT_EQ(m_pPage->GetSelection()->GetCount(), 1);
  EXPECT_EQ(Steps(), 1);
}

}  // namespace path_commands_test
