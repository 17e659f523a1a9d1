// The bar code command of the workspace: "mOBc" opens the bar code window over the current
// document; OK with a text places its code on the current page, Cancel places nothing.
#include "CommandWindowSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimBarCodeGeneratorDialog.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

#include <QtWidgets/QLineEdit>

namespace bar_code_command_test {

namespace {

using namespace cmdtest;

// Runs the bar code command through its modal window and checks what ends up on the page. SetUp
// gives the workspace one document and keeps its current page. The first test types a text and
// presses OK, the second presses Cancel, and both then count the children of the page's root.
class BarCodeCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallStyleWindowControllers();
    DeclareStyleWindowControllers();
    RegisterObjectPreviewPeers();
    // Borrowed: the base TearDown closes the document, so use this pointer only up to the end of
    // the test body.
    m_pPage = AddDocument(1)->GetCurrentPage();
  }

  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(BarCodeCommand, OkPlacesTheTypedTextsCodeAtOneAndAHalfByAHalfInch)
{
  bool opened = false;
  uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf("mOBc")) ? int64_t(1) : int64_t(0); },
                   [&] {
                     QWidget* window = uitest::ModalWindow();
                     opened = window != nullptr;
                     if (auto* field = qobject_cast<QLineEdit*>(FindWidgetByTag(window, uitest::TagOf("eVl1"))))
                       field->setText("Hello");
                     if (auto* ok = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("ok  "))))
                       ok->click();
                   });
  uitest::Flush();
  EXPECT_TRUE(opened);
  // Must be fatal, because the lines below reach into GetChild(0).
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  double w = 0, h = 0;
  m_pPage->GetRoot()->GetChild(0)->GetSize(&w, &h);
  EXPECT_NEAR(w, 1.5, 1e-9);
  EXPECT_NEAR(h, 0.5, 1e-9);
  // The code is a single object on the page and its parts are that object's own children; the
  // check sets a lower bound, not an exact number.
  EXPECT_GT(m_pPage->GetRoot()->GetChild(0)->GetChildCount(), 10);
}

TEST_F(BarCodeCommand, CancelPlacesNothing)
{
  EXPECT_TRUE(RunCommandAndPress(m_Workspace, "mOBc", "not!"));
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 0);
}

}  // namespace

}  // namespace bar_code_command_test
