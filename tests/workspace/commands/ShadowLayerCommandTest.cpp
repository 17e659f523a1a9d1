// The shadow layer command of the workspace: "mOsh" opens the shadow window over the current
// page; OK leaves a "Shadow Layer" below the selected shape, Cancel leaves the page alone.
#include <QtWidgets/QAbstractButton>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "effects/CDV_VrimShadowLayerDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace shadow_layer_command_test {

namespace {

using namespace cmdtest;

class ShadowLayerCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    DeclareShadowLayerWindowController();
    CDV_VrimDocument* document = AddDocument(1);
    m_pPage = document->GetCurrentPage();
    const double inch = GetUnitsPerInch();
    m_pSquare = vrimtest::NewRectShape(0, 0, inch, inch);
    m_pPage->GetRoot()->AddChild(m_pSquare);
    m_pPage->GetSelection()->AddToList(m_pSquare, false);
  }

  // Runs the command and presses the button of the tag in the window it opens.
  bool RunAndPress(const char* button)
  {
    bool opened = false;
    uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf("mOsh")) ? int64_t(1) : int64_t(0); },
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
  CDV_VrimObject* m_pSquare = nullptr;
};

TEST_F(ShadowLayerCommand, OkPutsTheShadowBelowTheSelectedShape)
{
  EXPECT_TRUE(RunAndPress("ok  "));
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 2);
  CDV_VrimObject* shadow = m_pPage->GetRoot()->GetChild(0);
  EXPECT_STREQ(shadow->m_strName.GetBuffer(), "Shadow Layer");
  EXPECT_EQ(m_pPage->GetRoot()->GetChild(1), m_pSquare);
  shadow->RecomputeBoundsFromPaths();
  EXPECT_NEAR(shadow->GetBounds().minX, -0.05 * GetUnitsPerInch(), 0.05);
}

TEST_F(ShadowLayerCommand, CancelLeavesThePageAlone)
{
  EXPECT_TRUE(RunAndPress("not!"));
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(m_pPage->GetRoot()->GetChild(0), m_pSquare);
  EXPECT_TRUE(m_pPage->GetOverlay().GetEntries(1).empty());
}

}  // namespace

}  // namespace shadow_layer_command_test
