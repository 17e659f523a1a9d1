// Cut > Save to File as a new user meets it: a design that runs past the cut area, the cut window's
// Save to File..., Cut Anyway in the box that says so, a name typed into the Save window and Save.
// The Save window starts in the Documents folder (the first time) and the save goes on at once:
// the plot file is written there under the name given, the Save window shows once, and no box
// asks for a folder.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "document/CDV_VrimPage.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace save_to_file_test {

namespace {

// Keeps each alert's title and answers it with its first button: "Cut Anyway" in the box about the
// cut area, OK in a note.
class FirstButtonPresenter : public CDVNS_AlertPresenter
{
public:
  int Present(const CDVNS_AlertSpec& alert) override
  {
    m_vTitles.push_back(alert.title);
    m_vTexts.push_back(alert.message);
    return 0;
  }
  std::vector<std::string> m_vTitles;
  std::vector<std::string> m_vTexts;
};

class SaveToFile : public apptest::AlertingDesignFixtureOf<FirstButtonPresenter>
{
protected:
  void SetUp() override
  {
    AlertingDesignFixtureOf::SetUp();
    CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder();
  }
  void TearDown() override
  {
    CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder();
    AlertingDesignFixtureOf::TearDown();
  }
  // Cut, then Save to File... in the cut window; in each Save window that shows, its folder is
  // kept and the name typed before Save is pressed (a window that stays is closed with Cancel).
  // The number of Save windows shown.
  int SaveFromTheCutWindow(const char* name, std::vector<std::string>& folders)
  {
    int windows = 0;
    bool done = false;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      WhenShown(kVrimSaveCutWindowClass, [&] {
        ++windows;
        CDVNS_WindowController* save = GetInnermostModalController();
        auto* folder = qobject_cast<QLabel*>(Tagged("sLoc"));
        folders.push_back(folder != nullptr ? folder->text().toStdString() : "?");
        if (auto* field = qobject_cast<QLineEdit*>(Tagged("eNam")))
          field->setText(QString::fromUtf8(name));
        uitest::Click("ok  ");
        if (GetInnermostModalController() == save)
          uitest::Click("not!");
      });
      uitest::Click("bSav");
      if (GetInnermostModalController() != nullptr)
        uitest::Click("not!");
      done = true;
    });
    EXPECT_TRUE(Choose("zUvo"));
    EXPECT_TRUE(uitest::RunUntil([&] { return done && GetInnermostModalController() == nullptr; }));
    return windows;
  }
};

TEST_F(SaveToFile, AfterCutAnywayTheSaveGoesOnInTheDocumentsFolderWithTheNameGiven)
{
  const std::string documents = std::string(std::getenv("HOME")) + "/Documents";
  ASSERT_TRUE(std::filesystem::is_directory(documents));
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  DrawShape(kDV_ToolShapeRect, 10, 2, 14, 4);  // two inches past the right edge of the 12-inch mat
  std::vector<std::string> folders;
  EXPECT_EQ(SaveFromTheCutWindow("sign", folders), 1);
  EXPECT_EQ(folders, std::vector<std::string>{documents});
  const std::string file = documents + "/sign.plt";
  EXPECT_TRUE(uitest::RunUntil([&] { return std::filesystem::exists(file); }, "the plot file"));
  uitest::Flush();
  EXPECT_EQ(m_presenter.m_vTitles, (std::vector<std::string>{"Part of the design lies outside the cut area", "Cut"}));
  EXPECT_EQ(m_presenter.m_vTexts.back(),
            "The plotter file \"sign.plt\" was written in the folder \"" + documents + "\".");
}

}  // namespace

}  // namespace save_to_file_test
