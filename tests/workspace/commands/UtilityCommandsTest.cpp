// The object utility commands through the workspace's dispatch: each window command opens its
// window over the selection, and closing the window leaves the page as it was; the divide
// commands cut two overlapping squares into their pieces, or report that nothing overlaps.
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "effects/fx/CDV_VrimFxDialog.h"

namespace utility_commands_test {

namespace {

using namespace cmdtest;

int64_t CountLeaves(CDV_VrimObject* object)
{
  if (object->GetChildCount() == 0)
    return 1;
  int64_t count = 0;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    count += CountLeaves(object->GetChild(i));
  return count;
}

class UtilityCommands : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallFxDialogs();
    NewPageWithTwoSquares();
  }

  // A new document whose page holds two selected squares of an inch, overlapping by a quarter.
  void NewPageWithTwoSquares()
  {
    m_pPage = AddDocument(1)->GetCurrentPage();
    const double inch = GetUnitsPerInch();
    AddSquare(0, 0, inch);
    AddSquare(inch / 2, inch / 2, inch);
  }

  void AddSquare(double x, double y, double size)
  {
    CDV_VrimObject* square = vrimtest::NewRectShape(x, y, size, size);
    m_pPage->GetRoot()->AddChild(square);
    m_pPage->GetSelection()->AddToList(square, false);
  }

  // Runs the command; the name of the window it opened (empty for none), closed with its close
  // button.
  std::string OpenAndClose(const char* code)
  {
    std::string window;
    uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf(code)) ? int64_t(1) : int64_t(0); },
                     [&] {
                       QWidget* modal = uitest::ModalWindow();
                       if (modal == nullptr)
                         return;
                       window = modal->objectName().toStdString();
                       modal->close();
                     });
    uitest::Flush();
    return window;
  }

  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(UtilityCommands, EachWindowCommandOpensItsWindowAndClosingChangesNothing)
{
  struct Row
  {
    const char* code;
    const char* window;
  };
  const Row rows[] = {
      {"mNof", "CDVNS_VrimPathOffsetWindowController"},
      {"mNsm", "CDVNS_VrimSimplifyWindowController"},
      {"mNdt", "CDVNS_VrimPathDetailsWindowController"},
      {"mOKn", "CDVNS_VrimKnockoutWindowController"},
      {"mOOp", "CDVNS_VrimObjectOnPathWindowController"},
      {"mOSy", "CDVNS_VrimSymmetricalMirrorWindowController"},
      {"mOdu", "CDVNS_VrimDuplicateWindowController"},
      {"mOdr", "CDVNS_VrimDuplicateRotatedWindowController"},
      {"mOtm", "CDVNS_VrimObjectMoveWindowController"},
      {"mOtr", "CDVNS_VrimObjectRotateWindowController"},
      {"mOsh", "CDVNS_VrimShadowLayerWindowController"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(OpenAndClose(row.code), row.window) << row.code;
    EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 2) << row.code;
    EXPECT_TRUE(m_pPage->GetOverlay().GetEntries(1).empty()) << row.code;
    if (m_pPage->GetSelection()->GetObjects().size() != 2) {
      m_pPage->GetSelection()->DeselectAll();
      for (int64_t i = 0; i < m_pPage->GetRoot()->GetChildCount(); ++i)
        m_pPage->GetSelection()->AddToList(m_pPage->GetRoot()->GetChild(i), false);
    }
  }
}

TEST_F(UtilityCommands, TheDivideCommandsCutTwoOverlappingSquaresIntoTheirPieces)
{
  // Divide all: both remainders and the overlap; divide by the first: the first cuts the other
  // into its two pieces and goes.
  struct Row
  {
    const char* code;
    int64_t pieces;
  };
  for (const Row& row : {Row{"mNDv", 3}, Row{"mNdv", 2}}) {
    NewPageWithTwoSquares();
    EXPECT_EQ(OpenAndClose(row.code), "") << row.code;
    EXPECT_EQ(CountLeaves(m_pPage->GetRoot()), row.pieces) << row.code;
    EXPECT_TRUE(m_Alerts.GetAlerts().empty()) << row.code;
  }
}

TEST_F(UtilityCommands, DivideWithoutAnOverlapSaysSoAndChangesNothing)
{
  m_pPage->GetSelection()->DeselectAll();
  m_pPage->GetSelection()->AddToList(m_pPage->GetRoot()->GetChild(0), false);
  EXPECT_EQ(OpenAndClose("mNdv"), "");
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 2);
  ASSERT_EQ(m_Alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_Alerts.GetAlerts()[0].message, Text(3227));
}

}  // namespace

}  // namespace utility_commands_test
