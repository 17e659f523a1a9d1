// The vertical, arched and path text tools on a mat view: the caret a press on empty space
// shows, the switch to the tool of a pressed text's layout, and text put on a path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimTextHooks.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "support/AlertRecorder.h"
#include "workspace/tools/CDV_VrimToolUI_TextLayouts.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"
#include "workspace/ToolTestSupport.h"

namespace text_layout_tools_test {

namespace {

// A text of the layout mode covering the rectangle (inches): the hooks answer its mode.
CDV_VrimObject* NewFakeText(double left, double top, double w, double h)
{
  // The object is a plain rectangle with its kind overwritten, so it holds no text of its own:
  // what a tool needs to know about the text has to come from the fake hooks set in SetUp.
  CDV_VrimObject* text = vrimseltest::NewRect(left, top, w, h);
  text->m_nKind = kVrimKindText;
  return text;
}

// The hook tables are process-wide, so SetUp copies four of them before putting in fakes that
// record into this object's members, and TearDown writes the copies back. The fakes capture
// `this`; left in place, they would point into a destroyed fixture when the next test runs.
class TextLayoutTools : public ::testing::Test
{
protected:
  // Before the fixture's mat view makes its tools.
  static void SetUpTestSuite() { RegisterTextLayoutTools(); }
  void SetUp() override
  {
    // The copies have to be taken before the first assignment below, or TearDown would put the
    // fakes back instead of the former hooks.
    m_savedWorkspaceText = GetWorkspaceTextHooks();
    m_savedText = GetTextHooks();
    m_savedJurn = GetJurnObjectHooks();
    m_savedObject = GetObjectHooks();
    SetDesktopServices(&m_services);
    CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
    // Half an inch is the caret's length on empty space: at 96 pixels an inch it gives the 48
    // pixels the caret test expects.
    hooks.getStyleSize = [] { return 0.5; };
    hooks.setInsertionPoint = [this](CDV_VrimDocument*, double x, double y) { m_insertion = {x, y}; };
    hooks.placeCaretAt = [](CDV_VrimObject*, double, double) { return true; };
    hooks.getCaretLine = [](CDV_VrimObject*, double& x1, double& y1, double& x2, double& y2) {
      x1 = y1 = x2 = y2 = 0;
      return true;
    };
    hooks.chooseAll = [this](CDV_VrimObject* text) { m_chosenAll.push_back(text); };
    hooks.endTextEditing = [](CDV_VrimObject*) {};
    // The mode is told by comparing pointers at the time of the call, so a test sets m_pArched or
    // m_pVertical before it presses: 3 stands for arched, 1 for vertical, and another object gets
    // 0.
    GetObjectHooks().getTextMode = [this](const CDV_VrimObject* object) {
      return object == m_pArched ? 3 : object == m_pVertical ? 1 : 0;
    };
    // The path tool gets its new text through this hook. A group object with the kind of a text is
    // enough, as the tests look at its kind and its place but never at its characters; other
    // element names give null.
    GetJurnObjectHooks().newObjectForElement = [](const char* element) -> CDV_VrimObject* {
      if (std::string(element) != "group_text_path")
        return nullptr;
      auto* text = new CDV_VrimObjectGroup();
      text->m_nKind = kVrimKindText;
      return text;
    };
    // Each pair of text and guide is kept, so a test can check both that a binding was made and
    // that a refused press made none. The answer is a success only when there is a guide.
    GetTextHooks().setPathObject = [this](CDV_VrimObject* text, CDV_VrimObject* guide) {
      m_bound.push_back({text, guide});
      return guide != nullptr;
    };
  }
  void TearDown() override
  {
    SetDesktopServices(nullptr);
    GetWorkspaceTextHooks() = m_savedWorkspaceText;
    GetTextHooks() = m_savedText;
    GetJurnObjectHooks() = m_savedJurn;
    GetObjectHooks() = m_savedObject;
  }

  // The document and the view each keep a tool kind, so both are set and agree before the press.
  // The tool returned belongs to the view.
  CDV_VrimToolUI* Use(int32_t kind)
  {
    f.document->SetToolKind(kind);
    f.view->SetTool(kind, true);
    return f.view->GetCurrentTool();
  }
  bool Press(CDV_VrimToolUI* tool, double x, double y)
  {
    // The press goes straight to the tool, past the view's own mouse handling. It carries the
    // point twice, as whole pixels cut off by the cast and as the exact doubles.
    double px = 0, py = 0;
    f.ToView(x, y, px, py);
    return tool->OnMouseDown(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py);
  }
  bool DoubleClick(CDV_VrimToolUI* tool, double x, double y)
  {
    double px = 0, py = 0;
    f.ToView(x, y, px, py);
    return tool->OnDoubleClick(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py);
  }
  std::vector<double> Caret()
  {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    f.view->GetCaretLine(x1, y1, x2, y2);
    return {x1, y1, x2, y2};
  }

  tooltest::ToolFixture f;
  vrimtest::AlertRecorder m_services;
  CDV_VrimWorkspaceTextHooks m_savedWorkspaceText;
  CDV_VrimTextHooks m_savedText;
  CDV_VrimJurnObjectHooks m_savedJurn;
  CDV_VrimObjectHooks m_savedObject;
  // A start of -1, -1 lies at none of the points pressed, so an insertion point that was never set
  // can't pass for a right one.
  std::pair<double, double> m_insertion{-1, -1};
  std::vector<CDV_VrimObject*> m_chosenAll;
  std::vector<std::pair<CDV_VrimObject*, CDV_VrimObject*>> m_bound;
  CDV_VrimObject* m_pArched = nullptr;
  CDV_VrimObject* m_pVertical = nullptr;
};

TEST_F(TextLayoutTools, TheThreeToolsAreRegisteredUnderTheirKinds)
{
  // The cast checks the class that was made, not just the kind: a missing tool or a built-in one
  // of another class gives null and fails.
  EXPECT_NE(dynamic_cast<CDV_VrimToolUI_TextVert*>(Use(kDV_ToolTextVert)), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimToolUI_TextArch*>(Use(kDV_ToolTextArch)), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimToolUI_TextPath*>(Use(kDV_ToolTextPath)), nullptr);
  EXPECT_EQ(f.view->GetCurrentTool()->GetKind(), kDV_ToolTextPath);
}

TEST_F(TextLayoutTools, EmptySpaceShowsACentredCaretForVerticalAndAStandingOneForArchedText)
{
  // The caret reads back in view pixels; at zoom 1 half an inch is 48 of them.
  double px = 0, py = 0;
  f.ToView(2.0, 3.0, px, py);
  // On empty space a press answers false, yet it still sets the insertion point and the caret, so
  // both are read after it.
  EXPECT_FALSE(Press(Use(kDV_ToolTextVert), 2.0, 3.0));
  EXPECT_EQ(m_insertion, std::make_pair(2.0, 3.0));
  // The vertical tool's caret lies flat, 24 pixels to each side of the point. The arched tool's
  // caret stands on the point and ends at py - 48, because y grows downward in the view.
  EXPECT_EQ(Caret(), (std::vector<double>{px - 24.0, py, px + 24.0, py}));
  f.ToView(4.0, 1.0, px, py);
  EXPECT_FALSE(Press(Use(kDV_ToolTextArch), 4.0, 1.0));
  EXPECT_EQ(m_insertion, std::make_pair(4.0, 1.0));
  EXPECT_EQ(Caret(), (std::vector<double>{px, py, px, py - 48.0}));
  // Neither press asked the workspace for another tool: with no text under the point there is no
  // layout to follow.
  EXPECT_TRUE(f.owner.m_vSelected.empty());
}

TEST_F(TextLayoutTools, TheVerticalToolOnArchedTextSwitchesToTheArchedTool)
{
  // The text covers 1 to 3 inches across and 1 to 2 down, so the press at 2.0, 1.5 hits its
  // middle. The pointer is set before the press because the mode hook compares against it.
  m_pArched = NewFakeText(1.0, 1.0, 2.0, 1.0);
  f.Page()->AddObject(m_pArched, 0, nullptr);
  EXPECT_TRUE(Press(Use(kDV_ToolTextVert), 2.0, 1.5));
  // The tool doesn't change itself: it reports the arched kind to the workspace, whose fake
  // records it. The same press also selects the text and leaves the view in the drag state for
  // choosing characters.
  EXPECT_EQ(f.owner.m_vSelected, (std::vector<int32_t>{kDV_ToolTextArch}));
  ASSERT_EQ(f.Selection()->GetCount(), 1);
  EXPECT_EQ(f.Selection()->GetObjects().front(), m_pArched);
  EXPECT_EQ(f.view->GetDragState(), kDV_TextChoiceDragState);
}

TEST_F(TextLayoutTools, ADoubleClickChoosesEveryCharacter)
{
  // The box runs from 5 to 6 across and 5 to 8 down: 5.5, 6.0 is inside it, while 9.0, 9.0 further
  // down is outside and must choose nothing.
  m_pVertical = NewFakeText(5.0, 5.0, 1.0, 3.0);
  f.Page()->AddObject(m_pVertical, 0, nullptr);
  EXPECT_TRUE(DoubleClick(Use(kDV_ToolTextVert), 5.5, 6.0));
  EXPECT_EQ(m_chosenAll, (std::vector<CDV_VrimObject*>{m_pVertical}));
  // The text's mode is already the tool's own, so no switch is reported.
  EXPECT_TRUE(f.owner.m_vSelected.empty());
  EXPECT_FALSE(DoubleClick(Use(kDV_ToolTextVert), 9.0, 9.0));
  EXPECT_EQ(m_chosenAll.size(), 1u);
}

TEST_F(TextLayoutTools, ThePathToolOnACompoundShapeAsksForAPathAndChangesNothing)
{
  CDV_VrimObject* shape = vrimseltest::NewRect(1.0, 1.0, 2.0, 2.0);
  // The second rectangle gives the shape two outlines, so there is no single line for a text to
  // follow. It is added before the shape goes on the page.
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{130, 130, 160, 160});
  f.Page()->AddObject(shape, 0, nullptr);
  // The undo position is taken after the shape is in place, so any difference later comes from the
  // press alone.
  const int64_t undo = f.UndoCount();
  EXPECT_FALSE(Press(Use(kDV_ToolTextPath), 1.0, 2.0));
  // An assert, because the lines below read the first alert and would run past the end of an empty
  // list.
  ASSERT_EQ(m_services.m_alerts.size(), 1u);
  EXPECT_EQ(m_services.m_alerts[0].title, std::string(CDV_String(kDV_TextPathMessageTitleId).GetBuffer()));
  EXPECT_EQ(m_services.m_alerts[0].message, std::string(CDV_String(kDV_TextPathMessageId).GetBuffer()));
  EXPECT_EQ(f.UndoCount(), undo);
  // The page must still hold the bare shape at its top level: a refused press may not leave it
  // wrapped in a group or leave a new text beside it.
  EXPECT_EQ(f.Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(f.Page()->GetRoot()->GetChild(0), shape);
  EXPECT_TRUE(m_bound.empty());
  // Empty space asks the same.
  EXPECT_FALSE(Press(Use(kDV_ToolTextPath), 9.0, 9.0));
  EXPECT_EQ(m_services.m_alerts.size(), 2u);
}

TEST_F(TextLayoutTools, ThePathToolPutsATextOnAShapeOfOneOutline)
{
  CDV_VrimObject* shape = f.AddRect(1.0, 1.0, 2.0, 1.0);
  const int64_t undo = f.UndoCount();
  // On the top edge, half an inch from its start.
  EXPECT_FALSE(Press(Use(kDV_ToolTextPath), 1.5, 1.0));
  // The press answers false here as it does when refused, so its result doesn't tell whether a
  // text was made; the page does. The count stays at one because the new group takes the shape in.
  ASSERT_EQ(f.Page()->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* group = f.Page()->GetRoot()->GetChild(0);
  ASSERT_EQ(group->m_nKind, kVrimKindTextOnPath);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "<Text Path>");
  // The order of the children matters: the text comes first and the pressed shape second. It is
  // the same shape object, moved into the group and not copied.
  ASSERT_EQ(group->GetChildCount(), 2);
  EXPECT_EQ(group->GetChild(0)->m_nKind, kVrimKindText);
  EXPECT_EQ(group->GetChild(1), shape);
  // The text isn't bound to the shape itself but to the path object the shape keeps in its rare
  // data, and that is also where the offset is stored.
  auto* guide = dynamic_cast<CDV_VrimObjectPath*>(shape->Rare().m_pPathObject);
  ASSERT_NE(guide, nullptr);
  ASSERT_EQ(m_bound.size(), 1u);
  EXPECT_EQ(m_bound[0].first, group->GetChild(0));
  EXPECT_EQ(m_bound[0].second, guide);
  // The offset is a length along the outline in drawing units: half an inch from the corner at 96
  // units an inch is 48. The insertion point below is in inches.
  EXPECT_NEAR(guide->m_dTextOffset, 48.0, 1e-3);
  EXPECT_NEAR(m_insertion.first, 1.5, 1e-6);
  EXPECT_NEAR(m_insertion.second, 1.0, 1e-6);
  ASSERT_EQ(f.Selection()->GetCount(), 1);
  EXPECT_EQ(f.Selection()->GetObjects().front(), group);
  // Making the text, grouping it with the shape and selecting the group count as one step, so a
  // single undo is recorded, under one description.
  EXPECT_EQ(f.UndoCount(), undo + 1);
  EXPECT_EQ(f.owner.m_vAdded, (std::vector<std::string>{CDV_String(kDV_TextPathUndoId).GetBuffer()}));
}

TEST_F(TextLayoutTools, APressInsideAShapeFarFromItsOutlineStartsTheTextAtItsBeginning)
{
  CDV_VrimObject* shape = f.AddRect(1.0, 1.0, 3.0, 3.0);
  // The square runs from 1 to 4 inches, so the press at 2.5, 2.5 is 1.5 inches from each edge and
  // lands on the fill, not on the outline.
  shape->SetFillType(1);
  EXPECT_FALSE(Press(Use(kDV_ToolTextPath), 2.5, 2.5));
  ASSERT_EQ(f.Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(f.Page()->GetRoot()->GetChild(0)->m_nKind, kVrimKindTextOnPath);
  auto* guide = dynamic_cast<CDV_VrimObjectPath*>(shape->Rare().m_pPathObject);
  ASSERT_NE(guide, nullptr);
  // Instead of the nearest point on the outline, the text takes offset 0, and the insertion point
  // moves from the pressed point to the outline's first corner at 1, 1.
  EXPECT_EQ(guide->m_dTextOffset, 0.0);
  EXPECT_NEAR(m_insertion.first, 1.0, 1e-6);
  EXPECT_NEAR(m_insertion.second, 1.0, 1e-6);
}

}  // namespace

}  // namespace text_layout_tools_test
