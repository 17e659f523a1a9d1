// The mat photo scan window driven without its layout: a photo that cannot be straightened
// gives the message and changes nothing; a marked mat's photo becomes a result group that OK
// hands to the page as its scan image; "bRem" takes the page's scan image away.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "IScanPhotoSupport.h"
#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "support/FakeEditingHost.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Sleeper.h"
#include "brands/vzk/windows/CDV_VrimVzkIScanDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace i_scan_dialog_test {

namespace {

// The tests run the scan dialog over a one-page document by making the calls a user's actions
// would cause: OnInitDialog, then Analyse with a photo, then OnCommand with an end code or a
// button tag. The workspace double is editing host and cut workspace in one object, so it collects
// both the messages and the redraws that the tests compare. A found group is held by the dialog
// until OK moves it to the page, where a later dialog over the same document picks it up.
class ScanWorkspace : public vrimtest::FakeEditingHost, public CDV_VrimCutWorkspace
{
public:
  // Answers OK at once, so a message cannot hold up the test, and keeps the two ids as text: title
  // 10000 with text 3235 is stored as 10000/3235.
  int64_t ShowMessage(int titleId, int textId, uint64_t) override
  {
    m_vMessages.push_back(std::to_string(titleId) + "/" + std::to_string(textId));
    return kDV_EndOK;
  }
  std::vector<std::string> m_vMessages;
};

class IScanDialog : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
    // Starts from off, so that finding the setting on after OK shows that the dialog switched it.
    // The settings outlive the test, hence the same reset in TearDown.
    ApplicationSettings().SetBool("doc_show_reg_marks", false);
    // The sleeper is a bare pointer to a member of this fixture; TearDown takes it back before the
    // member is destroyed.
    SetDialogWorkerSleeper(&m_Clock);
  }
  void TearDown() override
  {
    ApplicationSettings().SetBool("doc_show_reg_marks", false);
    SetDialogWorkerSleeper(nullptr);
  }

  CDV_VirtualSleeper m_Clock;
  ScanWorkspace m_Workspace;
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(IScanDialog, APhotoWithoutAMatGivesTheMessageAndNoResult)
{
  CDV_VrimVzkIScanDialog dialog(&m_Workspace, &m_Document);
  dialog.OnInitDialog();
  EXPECT_FALSE(dialog.GetRemoveButton().IsEnabled());
  CDV_Image plain;
  ASSERT_TRUE(plain.Create(80, 60, 24, nullptr, false));
  plain.Fill(0x808080u);
  dialog.Analyse(plain);
  EXPECT_EQ(m_Workspace.m_vMessages, std::vector<std::string>{"10000/3235"});
  EXPECT_EQ(dialog.GetResult(), nullptr);
  EXPECT_FALSE(dialog.GetRemoveButton().IsEnabled());
  // OK without a result still ends the window, but the page gets no attachment and no redraw is
  // asked for.
  dialog.OnCommand(kDV_EndOK, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_pPage->m_pScanAttachment, nullptr);
  EXPECT_TRUE(m_Workspace.m_redraws.empty());
}

TEST_F(IScanDialog, AMarkedMatBecomesThePagesScanImage)
{
  CDV_VrimVzkIScanDialog dialog(&m_Workspace, &m_Document);
  dialog.OnInitDialog();
  CDV_Image photo;
  ASSERT_TRUE(iscantest::MatToRgbImage(iscantest::MarkedMatPhoto(), photo));
  dialog.Analyse(photo);
  ASSERT_NE(dialog.GetResult(), nullptr);
  EXPECT_TRUE(m_Workspace.m_vMessages.empty());
  EXPECT_EQ(dialog.GetPreview().GetObject(), dialog.GetResult());
  EXPECT_TRUE(dialog.GetRemoveButton().IsEnabled());
  // Kept before OK, because the dialog's own pointer is null afterwards; the comparison then shows
  // that the page holds this very object and not a copy.
  CDV_VrimObject* group = dialog.GetResult();
  dialog.OnCommand(kDV_EndOK, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndOK);
  EXPECT_EQ(dialog.GetResult(), nullptr);
  EXPECT_EQ(CDV_VrimVzkIScanDialog::GetPageScanGroup(m_pPage), group);
  EXPECT_TRUE(ApplicationSettings().GetBool("doc_show_reg_marks"));
  EXPECT_EQ(m_Workspace.m_redraws, std::vector<int64_t>{1});
}

TEST_F(IScanDialog, RemoveTakesThePagesScanImageAway)
{
  // A page that holds a scan image from an earlier run.
  CDV_VrimVzkIScanDialog first(&m_Workspace, &m_Document);
  first.OnInitDialog();
  CDV_Image photo;
  ASSERT_TRUE(iscantest::MatToRgbImage(iscantest::MarkedMatPhoto(), photo));
  first.Analyse(photo);
  first.OnCommand(kDV_EndOK, nullptr);
  ASSERT_NE(m_pPage->m_pScanAttachment, nullptr);
  // Drops the redraw caused by the first dialog's OK, so the single entry checked below comes from
  // the removal.
  m_Workspace.m_redraws.clear();

  CDV_VrimVzkIScanDialog dialog(&m_Workspace, &m_Document);
  dialog.OnInitDialog();
  EXPECT_TRUE(dialog.GetRemoveButton().IsEnabled());
  EXPECT_EQ(dialog.GetPreview().GetObject(), CDV_VrimVzkIScanDialog::GetPageScanGroup(m_pPage));
  // The removal reaches the page while the window is still open; it does not wait for OK.
  dialog.OnCommand(DV_FourCC("bRem"), nullptr);
  EXPECT_EQ(m_pPage->m_pScanAttachment, nullptr);
  EXPECT_EQ(dialog.GetPreview().GetObject(), nullptr);
  EXPECT_EQ(m_Workspace.m_redraws, std::vector<int64_t>{1});
  dialog.OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(dialog.GetEndCode(), kDV_EndCancel);
}

}  // namespace

}  // namespace i_scan_dialog_test

namespace i_scan_dialog_test {

namespace {

TEST_F(IScanDialog, TheWindowShowsTheResultAndTheRemoveButtonFollowsIt)
{
  CDV_VrimVzkIScanDialog dialog(&m_Workspace, &m_Document);
  // Each start value is the opposite of what is expected, so the test fails if the callback does
  // not run.
  bool previewBound = false, removeBefore = true, removeAfter = false;
  CDV_VrimObject* shown = nullptr;
  // The callback runs while the modal window is open and must end it itself, here with Cancel. It
  // stores what it sees, and the checks follow once the window has closed.
  const int64_t code = uitest::RunDoModal(dialog, kVrimVzkIScanWindowClass, [&] {
    // The preview is the controller's outlet, found by its name.
    QWidget* window = uitest::ModalWindow();
    QWidget* preview = window != nullptr ? window->findChild<QWidget*>("m_controlPreview") : nullptr;
    previewBound = preview != nullptr && ControlOfView(preview) == &dialog.GetPreview();
    QWidget* remove = runnertest::Tagged("bRem");
    removeBefore = remove != nullptr && remove->isEnabled();
    CDV_Image photo;
    if (iscantest::MatToRgbImage(iscantest::MarkedMatPhoto(), photo))
      dialog.Analyse(photo);
    removeAfter = remove != nullptr && remove->isEnabled();
    shown = dialog.GetPreview().GetObject();
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(previewBound);
  EXPECT_FALSE(removeBefore);
  EXPECT_TRUE(removeAfter);
  EXPECT_NE(shown, nullptr);
  // Cancel leaves the page without a scan image.
  EXPECT_EQ(m_pPage->m_pScanAttachment, nullptr);
}

}  // namespace

}  // namespace i_scan_dialog_test
