// The design library's host in the running program: the workspace the main window makes is the
// host, and objects handed over reach the current page (in one "Add Object" undo step when the
// library asks for one).
#include <gtest/gtest.h>

#include "AppLaunchFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "library/CDV_VrimMyLibraryHost.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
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
  host->Redraw();
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), before + 3);
  EXPECT_EQ(undo->GetPosition(), steps + 1);
  // One undo takes all three away again.
  Workspace()->OnUndo();
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), before);
  EXPECT_FALSE(host->AddObjectsToPage({}, 0));
  EXPECT_FALSE(host->ApplyFont(nullptr, 12));
}

}  // namespace library_host_wiring_test
