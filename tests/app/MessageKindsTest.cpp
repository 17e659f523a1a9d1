// Every message box shows the look of its kind, as the user meets it in the program: a hint or a
// word on what to do next has the information icon, a choice the user is asked to make the
// question icon, what may go wrong the warning icon, and only a failure the error icon. Each
// message is reached the way a user reaches it (a tool on the mat, a key, a menu item, the cut
// window's buttons), and the window layer is asked what it showed.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace message_kinds_test {

namespace {

const char* LookName(CDVNS_AlertSpec::Look look)
{
  switch (look)
  {
    case CDVNS_AlertSpec::Look::Critical: return "error";
    case CDVNS_AlertSpec::Look::Warning: return "warning";
    case CDVNS_AlertSpec::Look::Informational: return "information";
    case CDVNS_AlertSpec::Look::Question: return "question";
  }
  return "?";
}

// Keeps each alert as "title: look" and answers it with its Escape button where it has one (a
// question is answered Cancel or No, and nothing changes), else with its first.
class LookPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vShown.push_back(alert.title + ": " + LookName(alert.look));
    return alert.escapeButton >= 0 ? alert.escapeButton : 0;
  }
  std::vector<std::string> m_vShown;
};

class MessageKinds : public apptest::AlertingDesignFixtureOf<LookPresenter>
{
protected:
  // A click on the mat with a tool.
  void ClickWith(int32_t tool, double x, double y)
  {
    Workspace()->SetTool(tool, 0);
    const QPoint at = At(x, y);
    QTest::mouseMove(MatView(), at);
    QTest::mouseClick(MatView(), Qt::LeftButton, Qt::NoModifier, at);
    uitest::Flush();
    Workspace()->SetTool(kDV_ToolArrow, 0);
  }
  // The cut window of the generic HP-GL model opened with Cut, the action done in it, and the
  // window closed with Cancel if it is still open.
  void InTheCutWindow(const std::function<void()>& action)
  {
    bool done = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      action();
      if (GetInnermostModalController() != nullptr)
        uitest::Click("not!");
      done = true;
    });
    ASSERT_TRUE(Choose("zUvo"));
    ASSERT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; }));
  }

  vrimtest::TempDir m_dir;
};

TEST_F(MessageKinds, EachMessageShowsTheLookOfItsKind)
{
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  const std::string broken = m_dir.File("broken.jurn6");
  ASSERT_TRUE(vrimtest::WriteBytes(broken, "this is no project\n"));
  const std::string gone = m_dir.File("gone");
  struct Case
  {
    const char* what;
    std::function<void()> action;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"the Text on Path tool clicked where no path is",
       [&] { ClickWith(kDV_ToolTextPath, 6, 6); },
       {"Text on Path: information"}},
      {"Close with unsaved changes",
       [&] {
         DrawShape(kDV_ToolShapeRect, 2, 2, 4, 4);
         Press(Qt::Key_W, Qt::ControlModifier);
       },
       {"Save changes?: question"}},
      {"a file that is no project opened",
       [&] {
         m_panels.answers.push_back(broken);
         Press(Qt::Key_O, Qt::ControlModifier);
       },
       {"Vrim: error"}},
      {"Cut with part of the design past the cut area",
       [&] {
         DrawShape(kDV_ToolShapeRect, 10, 2, 14, 4);
         InTheCutWindow([] { uitest::Click("bCut"); });
       },
       {"Part of the design lies outside the cut area: warning"}},
      {"Save to File into a folder that is gone",
       [&] {
         Select({Top()});
         Press(Qt::Key_Delete);
         InTheCutWindow([&] {
           WhenShown(kVrimSaveCutWindowClass, [&] {
             auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
             ASSERT_NE(save, nullptr);
             std::filesystem::create_directories(gone);
             save->SetChosenFolder(CDV_Path(gone));
             std::filesystem::remove_all(gone);
             save->m_editName.SetText("cut", false);
             uitest::Click("ok  ");
             uitest::Click("not!");
           });
           uitest::Click("bSav");
         });
       },
       {"Vrim: information"}},
  };
  for (const Case& c : cases)
  {
    m_presenter.m_vShown.clear();
    c.action();
    uitest::Flush();
    EXPECT_EQ(m_presenter.m_vShown, c.shown) << c.what;
  }
  CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder();
}

}  // namespace

}  // namespace message_kinds_test
