// File > Export with registration marks that reach past the page: the question is about the
// exported file, OK writes it and Cancel writes nothing.
#include <filesystem>
#include <string>

#include "CommandTestSupport.h"
#include "UiTestSupport.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "foundation/CDV_PrefsManager.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/CDV_MessageBox.h"
#include "ui/native/CDVNS_Controllers.h"

namespace export_marks_question_test {

namespace {

using namespace cmdtest;

constexpr const char* kExportQuestion =
    "The registration marks reach past the edge of the page and will be cut off in the exported file. Export anyway?";

// The current cutter's mark set: built for any page, fitting or not as the test says.
class MarksOfTheTest : public CDV_VrimRegMarksBase
{
public:
  bool BuildMarks(CDV_VrimDocument*, CDV_VrimPage*) override { return true; }
  bool FitsInRect(double, double, double, double) override { return m_bFits; }
  bool m_bFits = false;
};

class ExportMarksQuestion : public CommandTest
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    CommandTest::SetUp();
    m_savedHooks = GetDocumentHooks();
    static int s_cutter = 0;
    GetDocumentHooks().getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(&s_cutter); };
    GetDocumentHooks().getRegMarkSettings = [this](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &m_marks; };
    ApplicationSettings().SetBool(VrimExportKeys::kRegMarks, true);
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
    AddDocument(1);
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldPanels);
    CommandTest::TearDown();
    GetDocumentHooks() = m_savedHooks;
    ApplicationSettings().ApplyDefaults();
    CDV_PrefsManager::ResetAllForTesting();
  }

  struct Run
  {
    std::string window;  // the export window's controller class
    int64_t code = -1;   // the end of the modal run (0 when it ended by itself)
  };

  // File > Export to `path` (SVG, the panel's first type) with OK pressed in the export window;
  // the question is answered with the button of `answer` (0 OK, 1 Cancel). When the export window
  // is still there afterwards it is closed with its Cancel.
  Run ExportTo(const std::string& path, int answer)
  {
    m_Alerts.SetAlertAnswer(answer);
    m_panels.answers = {path};
    Run run;
    const size_t alerts = m_Alerts.GetAlerts().size();
    run.code = uitest::RunModal(
        [&] {
          m_Workspace.OnCommand(CodeOf("mExp"));
          return int64_t(0);
        },
        [&] {
          if (CDVNS_WindowController* window = uitest::ModalController())
            run.window = window->windowNibName().toStdString();
          uitest::ClickOrFail("ok  ");
          if (answer != 0 || m_Alerts.GetAlerts().size() == alerts)
            uitest::Click("not!");
        });
    uitest::Flush();
    return run;
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_config{"XDG_CONFIG_HOME", m_dir.File("config")};
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
  CDV_VrimDocumentHooks m_savedHooks;
  MarksOfTheTest m_marks;
};

TEST_F(ExportMarksQuestion, TheQuestionNamesTheExportedFileOkWritesItCancelWritesNothing)
{
  const struct
  {
    const char* name;
    int answer;
    bool written;
  } cases[] = {{"kept.svg", 0, true}, {"dropped.svg", 1, false}};
  for (const auto& c : cases)
  {
    const std::string path = m_dir.File(c.name);
    const size_t alerts = m_Alerts.GetAlerts().size();
    const Run run = ExportTo(path, c.answer);
    EXPECT_EQ(run.code, 0) << c.name;
    EXPECT_EQ(run.window, kVrimExportImageOptionsControllerClass) << c.name;
    const std::vector<CDV_AlertRequest> shown = m_Alerts.GetAlerts();
    ASSERT_EQ(shown.size(), alerts + 1) << c.name;
    EXPECT_EQ(shown.back().title, "Registration Marks");
    EXPECT_EQ(shown.back().message, kExportQuestion);
    EXPECT_EQ(shown.back().style, kDV_MessageBoxOKCancel | kDV_MessageBoxWarning);
    EXPECT_EQ(std::filesystem::exists(path), c.written) << c.name;
    if (c.written)
    {
      EXPECT_NE(vrimtest::ReadBytes(path).find("<svg"), std::string::npos);
    }
  }
}

TEST_F(ExportMarksQuestion, MarksThatFitAskNothing)
{
  m_marks.m_bFits = true;
  const std::string path = m_dir.File("fits.svg");
  const Run run = ExportTo(path, 1);
  EXPECT_EQ(run.window, kVrimExportImageOptionsControllerClass);
  EXPECT_TRUE(m_Alerts.GetAlerts().empty());
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace

}  // namespace export_marks_question_test
