// The QR code command of the workspace: "mOQR" opens the QR code window over the current
// document; OK places a 1 x 1 inch code named "QR" on the current page, Cancel places nothing.
#include "CommandWindowSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "effects/CDV_VrimQRCodeGeneratorDialog.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace qr_code_command_test {

namespace {

using namespace cmdtest;

class QRCodeCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallStyleWindowControllers();
    DeclareStyleWindowControllers();
    RegisterObjectPreviewPeers();
    m_pPage = AddDocument(1)->GetCurrentPage();
  }

  bool RunAndPress(const char* button) { return RunCommandAndPress(m_Workspace, "mOQR", button); }

  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(QRCodeCommand, OkPlacesAOneInchCodeNamedQR)
{
  EXPECT_TRUE(RunAndPress("ok  "));
  ASSERT_EQ(m_pPage->GetRoot()->GetChildCount(), 1);
  CDV_VrimObject* code = m_pPage->GetRoot()->GetChild(0);
  EXPECT_STREQ(code->m_strName.GetBuffer(), "QR");
  double w = 0, h = 0;
  code->GetSize(&w, &h);
  EXPECT_NEAR(w, 1.0, 1e-9);
  EXPECT_NEAR(h, 1.0, 1e-9);
}

TEST_F(QRCodeCommand, CancelPlacesNothing)
{
  EXPECT_TRUE(RunAndPress("not!"));
  EXPECT_EQ(m_pPage->GetRoot()->GetChildCount(), 0);
}

}  // namespace

}  // namespace qr_code_command_test
