// The puzzle command of the workspace: "mOPz" opens the puzzle generator over the current
// document; OK places the puzzle of the mat's size on the current page, Cancel places nothing.
#include <QtWidgets/QAbstractButton>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimPuzzleGeneratorDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace puzzle_command_test {

namespace {

using namespace cmdtest;

class PuzzleCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclarePuzzleGeneratorWindowController();
    CDV_VrimDocument* document = AddDocument(1);
    document->m_nMatWidth = 4000;
    document->m_nMatHeight = 3000;
    document->m_nOrientation = kVrimOrientationHorizontal;
    m_pPage = document->GetCurrentPage();
  }

  // Runs the command and presses the button of the tag in the window it opens.
  bool RunAndPress(const char* button)
  {
    bool opened = false;
    uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf("mOPz")) ? int64_t(1) : int64_t(0); },
                     [&] {
                       QWidget* window = uitest::ModalWindow();
                       opened = window != nullptr;
                       if (auto* b = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf(button))))
                         b->click();
                     });
    uitest::Flush();
    return opened;
  }

  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(PuzzleCommand, OkPlacesAPuzzleTheSizeOfTheMat)
{
  EXPECT_TRUE(RunAndPress("ok  "));
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* puzzle = m_pPage->GetRoot()->GetChild(0);
  puzzle->RecomputeBoundsFromPaths();
  const double inch = GetUnitsPerInch();
  EXPECT_NEAR(puzzle->GetBounds().maxX - puzzle->GetBounds().minX, 4.0 * inch, 0.01);
  EXPECT_NEAR(puzzle->GetBounds().maxY - puzzle->GetBounds().minY, 3.0 * inch, 0.01);
  // Four columns and three rows of pieces: their outlines are subpaths of the one shape.
  EXPECT_GT(puzzle->GetOwnPathList().GetSubpathCount(), 0);
}

TEST_F(PuzzleCommand, CancelPlacesNothing)
{
  EXPECT_TRUE(RunAndPress("not!"));
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 0);
}

}  // namespace

}  // namespace puzzle_command_test
