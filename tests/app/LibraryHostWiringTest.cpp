// The design library's host in the running program: the workspace the main window makes is the
// host, and objects handed over reach the current page (in one "Add Object" undo step when the
// library asks for one).
#include <gtest/gtest.h>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "ui/CDV_VrimMatViewEvents.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

namespace library_host_wiring_test {

class LibraryHostWiringTest : public apptest::LaunchFixture
{
protected:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    Launch();
    ASSERT_TRUE(uitest::RunUntil([&] { return m_delegate->IsWorkspaceRunning(); }));
    NewProjectFromWelcome(Workspace()->GetWelcomeWindow());
    uitest::Flush();
    ASSERT_NE(Workspace()->GetDocument(), nullptr);
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetDocument()->GetCurrentPage(); }
  static CDV_VrimObject* Square(double side)
  {
    auto* shape = new CDV_VrimObjectShape();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, side * 96, side * 96});
    shape->RecomputeBoundsFromPaths();
    return shape;
  }
};

TEST_F(LibraryHostWiringTest, ObjectsReachThePageInOneStepAndNothingIsPlacedForNothing)
{
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  ASSERT_NE(host, nullptr);
  CDV_UndoManager* undo = Workspace()->GetDocument()->m_pUndoManager;
  const int64_t steps = undo->GetPosition();
  const int64_t before = Page()->GetRoot()->GetChildCount();
  host->BeginUndoStep();
  EXPECT_TRUE(host->AddObjectsToPage({Square(1), Square(2)}, 0));
  // A copy is placed: the page keeps its own, the one handed over goes.
  EXPECT_TRUE(host->AddObjectsToPage({Square(3)}, kDV_PlaceCopy));
  host->EndUndoStep();
  host->RedrawMat();
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), before + 3);
  EXPECT_EQ(undo->GetPosition(), steps + 1);
  // One undo takes all three away again.
  Workspace()->OnUndo();
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), before);
  EXPECT_FALSE(host->AddObjectsToPage({}, 0));
  EXPECT_FALSE(host->ApplyFont(nullptr, 12));
}

// A text being typed on the mat is finished when a library window asks (before its panel of files
// to add opens): the caret goes and the typed text stays on the page.
TEST_F(LibraryHostWiringTest, FinishingTheToolEditsEndsTheTextBeingTyped)
{
  CDV_VrimMyLibraryHost* host = GetMyLibraryHost();
  ASSERT_NE(host, nullptr);
  CDV_VrimControlMatUI* mat = Workspace()->GetMatView();
  ASSERT_NE(mat, nullptr);
  ASSERT_TRUE(mat->SetTool(kDV_ToolText, true));
  CDV_VrimToolUI* tool = mat->GetCurrentTool();
  ASSERT_NE(tool, nullptr);
  const int64_t before = Page()->GetRoot()->GetChildCount();
  double px = 0, py = 0;
  mat->DocumentToView(px, py, 2.0, 3.0);
  tool->OnMouseDown(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py);
  tool->OnMouseUp(static_cast<int64_t>(px), static_cast<int64_t>(py), 0, px, py);
  for (char16_t c : std::u16string(u"ab")) {
    CDV_KeyEvent event;
    event.text = std::u16string(1, c);
    mat->OnKeyChar(event);
  }
  ASSERT_TRUE(mat->IsCaretShown());
  host->FinishToolEdits();
  EXPECT_FALSE(mat->IsCaretShown());
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), before + 1);
  // Nothing is being edited any more: a second finish changes nothing.
  host->FinishToolEdits();
  EXPECT_FALSE(mat->IsCaretShown());
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), before + 1);
}

}  // namespace library_host_wiring_test
