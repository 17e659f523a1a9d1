#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include "UiTestSupport.h"
#include "app/CDV_VrimInstallInfo.h"
#include "app/internal/CDV_VrimStartWindows.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_Crypto.h"
#include "projectfile/CDV_VrimAutoSave.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "AppLaunchFixture.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_QtPlatform.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace start_windows_test {

namespace {

using apptest::RecordingPresenter;

// A workspace that records the projects it is asked to open.
class OpeningWorkspace : public CDV_VrimWorkspaceDialog5
{
public:
  std::vector<std::string> m_vOpened;
  std::vector<int64_t> m_vCommands;
  bool OpenProject(const CDV_Path& path, int64_t flags) override
  {
    m_vOpened.push_back(path.GetFileName() + " " + std::to_string(flags));
    return true;
  }
  using CDV_VrimWorkspaceDialog5::OnCommand;
  bool OnCommand(int64_t code, CDV_CommandSender* sender) override
  {
    m_vCommands.push_back(code);
    return true;
  }
};

TEST(ThumbGridTest, ColumnsRowsAndHits)
{
  EXPECT_EQ(ThumbGridColumns(131), 0);
  EXPECT_EQ(ThumbGridColumns(132), 1);
  EXPECT_EQ(ThumbGridColumns(364), 3);
  EXPECT_EQ(ThumbGridRows(7, 3), 3);
  EXPECT_EQ(ThumbGridContentHeight(ThumbGridRows(7, 3)), 316);
  // A point in the gap left of a cell hits that cell; below the last file nothing.
  EXPECT_EQ(ThumbGridHitTest(120, 20, 0, 3, 7), 1);
  EXPECT_EQ(ThumbGridHitTest(5, 5, 0, 3, 7), 0);
  EXPECT_EQ(ThumbGridHitTest(20, 260, 0, 3, 7), 6);
  EXPECT_EQ(ThumbGridHitTest(140, 260, 0, 3, 7), -1);
  EXPECT_EQ(ThumbGridHitTest(20, 20, 232, 3, 7), 6);
  EXPECT_EQ(ThumbGridHitTest(-1, 20, 0, 3, 7), -1);
  EXPECT_EQ(ThumbGridHitTest(400, 20, 0, 3, 7), -1);
}

class StartWindowsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CDV_PrefsManager::ResetAllForTesting();
    ApplicationSettings().Reset();
    SetAlertPresenter(&m_presenter);
  }
  void TearDown() override
  {
    SetAlertPresenter(nullptr);
    GetInstallInfo() = CDV_VrimInstallInfo();
    CDV_VrimNewProjectDialog::SetCurrentCutterQuery(nullptr);
    ApplicationSettings().Reset();
    uitest::Flush();
  }
  RecordingPresenter m_presenter;
  OpeningWorkspace m_workspace;
};

TEST_F(StartWindowsTest, RecoveredGridListsJurnFilesAndHovers)
{
  vrimtest::TempDir folder;
  // "a.jurn5.origin" keeps the name and path of a.jurn5's document: not listed, removed with it.
  for (const char* name : {"a.jurn5", "a.jurn5.origin", "b.JURN5", "c.jurn2", "d.txt"})
    vrimtest::WriteBytes(folder.File(name), "x");
  CDV_VrimRecoveredDocsUI window(&m_workspace);
  CDV_VrimControlRecoveredDocsThumbs& thumbs = window.GetThumbs();
  thumbs.OnLayout(364, 300);
  thumbs.OnInit(CDV_Path(folder.Str()));
  std::vector<std::string> names;
  for (const CDV_Path& file : thumbs.GetFiles())
    names.push_back(file.GetFileName());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.jurn5", "c.jurn2"}));
  thumbs.OnHover(20, 20, true);
  EXPECT_EQ(window.GetHoverText(), thumbs.GetFiles()[0].GetFileName());
  ASSERT_EQ(thumbs.GetFrames().size(), 2u);
  EXPECT_EQ(thumbs.GetFrames()[0].m_nColour, 0xFFFF0000u);
  EXPECT_EQ(thumbs.GetFrames()[0].m_nLineWidth, 2);
  EXPECT_EQ(thumbs.GetFrames()[1].m_nColour, 0xFFB4B4B4u);
  thumbs.OnHover(0, 0, false);
  EXPECT_EQ(window.GetHoverText(), "");
  EXPECT_EQ(thumbs.GetFrames()[0].m_nColour, 0xFFB4B4B4u);
  thumbs.OnClick(20, 20);
  ASSERT_EQ(m_workspace.m_vOpened.size(), 1u);
  EXPECT_EQ(m_workspace.m_vOpened[0], thumbs.GetFiles()[0].GetFileName() + " 1");
  thumbs.RemoveAll();
  EXPECT_FALSE(std::filesystem::exists(folder.File("a.jurn5")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("a.jurn5.origin")));
  EXPECT_TRUE(std::filesystem::exists(folder.File("b.JURN5")));
}

// Recovered projects are told apart by the names their documents come back with: the user's
// name, saved or not; an untitled document keeps the time of its copy.
TEST_F(StartWindowsTest, RecoveredGridShowsTheDocumentsNames)
{
  vrimtest::TempDir folder;
  const struct
  {
    const char* file;
    bool origin;
    const char* name;
    const char* path;
    const char* shown;
  } cases[] = {
      {"2026_01_02_03_04_01.jurn5", true, "RecoveryTest", "", "RecoveryTest"},
      {"2026_01_02_03_04_02.jurn5", true, "Garden", "/home/u/Garden.jurn6", "Garden"},
      {"2026_01_02_03_04_03.jurn5", true, "", "/home/u/Roses.jurn6", "Roses"},
      {"2026_01_02_03_04_04.jurn5", true, "Untitled-2", "", "2026_01_02_03_04_04.jurn5"},
      {"2026_01_02_03_04_05.jurn5", false, "", "", "2026_01_02_03_04_05.jurn5"},
  };
  std::vector<CDV_Path> files;
  for (const auto& c : cases)
  {
    ASSERT_TRUE(vrimtest::WriteBytes(folder.File(c.file), "x"));
    if (c.origin)
      ASSERT_TRUE(WriteRecoveredOrigin(CDV_Path(folder.File(c.file)), c.name, c.path));
    files.emplace_back(folder.File(c.file));
  }
  CDV_VrimRecoveredDocsUI window(&m_workspace);
  CDV_VrimControlRecoveredDocsThumbs& thumbs = window.GetThumbs();
  thumbs.OnLayout(600, 300);
  thumbs.OnInitFiles(files);
  ASSERT_EQ(thumbs.GetFrames().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(thumbs.GetFrames()[i].m_sName, cases[i].shown) << cases[i].file;
  // The mouse over the first cell shows its name.
  thumbs.OnHover(20, 20, true);
  EXPECT_EQ(window.GetHoverText(), "RecoveryTest");
}

TEST_F(StartWindowsTest, WelcomeShowsEveryRecentProjectAndSendsItsButtons)
{
  vrimtest::TempDir folder;
  for (int i = 0; i < 12; ++i)
  {
    const std::string file = folder.File("p" + std::to_string(i) + ".jurn6");
    vrimtest::WriteBytes(file, "x");
    ApplicationSettings().m_RecentProjects.Add(CDV_Path(file));
  }
  ApplicationSettings().m_RecentProjects.Add(CDV_Path(folder.File("gone.jurn6")));
  CDV_VrimWelcomeUI welcome(&m_workspace);
  welcome.GetThumbs().OnLayout(852, 480);
  EXPECT_EQ(welcome.GetThumbs().GetFrames().size(), 12u);  // the vanished one was dropped
  EXPECT_EQ(ApplicationSettings().m_RecentProjects.GetEntryCount(), 12);
  welcome.GetThumbs().OnClick(2, 2);
  ASSERT_EQ(m_workspace.m_vOpened.size(), 1u);
  EXPECT_EQ(m_workspace.m_vOpened[0], "p11.jurn6 0");
  welcome.OnCommand(DV_FourCC("bNew"), nullptr);
  welcome.OnCommand(DV_FourCC("bOpn"), nullptr);
  EXPECT_EQ(m_workspace.m_vCommands, (std::vector<int64_t>{0x6E657720, 0x6F70656E}));
  welcome.GetThumbs().SetInteractionEnabled(false);
  welcome.GetThumbs().OnClick(2, 2);
  welcome.GetThumbs().OnHover(2, 2, true);
  EXPECT_EQ(m_workspace.m_vOpened.size(), 1u);
  EXPECT_EQ(welcome.GetHoverText(), "");
}

TEST_F(StartWindowsTest, NewProjectProposesTheNextUntitledNameAndTheRememberedMat)
{
  CDV_VrimDataList* list = m_workspace.GetDataList();
  CDV_VrimNewProjectDialog first(&m_workspace);
  first.DataToControls();
  EXPECT_EQ(first.m_sName, "Untitled-1");
  EXPECT_EQ(first.m_sWidth, "12.00");
  EXPECT_EQ(first.m_sHeight, "12.00");
  EXPECT_EQ(first.m_nSizeItem, 0);
  for (const char* name : {"Untitled-1", "Untitled-3"})
  {
    auto* document = new CDV_VrimDocument(list);
    document->SetName(name);
    list->AddDocument(document, kVrimAddDocumentKeepCurrent);
  }
  CDV_VrimNewProjectDialog second(&m_workspace);
  second.DataToControls();
  EXPECT_EQ(second.m_sName, "Untitled-2");
}

TEST_F(StartWindowsTest, NewProjectUnitsCustomSizeAndLimits)
{
  CDV_VrimNewProjectDialog dialog(&m_workspace);
  dialog.DataToControls();
  dialog.m_nUnits = 1;
  dialog.OnUnitsSelected();
  EXPECT_EQ(dialog.m_sWidth, "304.80");
  EXPECT_DOUBLE_EQ(dialog.GetFieldMaximum(), 30480.0);
  dialog.m_nUnits = 0;
  dialog.OnUnitsSelected();
  EXPECT_EQ(dialog.m_sWidth, "12.00");

  dialog.m_sWidth = "12.5";
  dialog.OnEditEnd(0);
  EXPECT_EQ(dialog.m_sWidth, "12.500");
  EXPECT_EQ(dialog.m_nSizeItem, dialog.GetCustomItem());
  ASSERT_TRUE(dialog.ControlsToData());
  // The fields read the upright mat: 12.5 wide and 12 high, kept lying as 12 by 12.5.
  int64_t w = 0, h = 0;
  dialog.GetProject()->GetMatSizeRaw(&w, &h);
  EXPECT_EQ(w, 12000);
  EXPECT_EQ(h, 12500);
  double shownWidth = 0, shownHeight = 0;
  dialog.GetProject()->GetOrientedMatSize(&shownWidth, &shownHeight);
  EXPECT_DOUBLE_EQ(shownWidth, 12.5);
  EXPECT_DOUBLE_EQ(shownHeight, 12.0);

  dialog.m_sWidth = "0.5";
  EXPECT_FALSE(dialog.ControlsToData());
  ASSERT_EQ(m_presenter.m_vMessages.size(), 1u);
  EXPECT_EQ(m_presenter.m_vMessages[0], "Width: 0.5 is out of range. Enter a number from 1 to 1200 in.");
}

// Typed into the window's Width with a named size chosen and Return pressed, what is no width
// from 1 in to the media's limit is refused with what was typed and the range: the window stays,
// the field keeps the text, no project is made; a width within them makes the project.
TEST_F(StartWindowsTest, ReturnInTheNewProjectWidthRefusesWhatLiesOutsideItsRange)
{
  CDV_VrimNewProjectDialog dialog(&m_workspace);
  std::vector<std::string> texts;
  const int64_t code = uitest::RunDoModal(dialog, "CDVNS_VrimNewProjectWindowController", [&] {
    CDVNS_ControllerBase* controller = dialog.GetNativeControllerOf();
    auto* field = controller ? qobject_cast<QLineEdit*>(controller->GetNativeControl(DV_FourCC("eWid"))) : nullptr;
    ASSERT_NE(field, nullptr);
    ASSERT_NE(dialog.m_nSizeItem, dialog.GetCustomItem());
    field->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    for (const char* typed : {"-1e300", "0", "1e300", "nan", "inf", "", "abc"})
    {
      field->setFocus();
      field->selectAll();
      QTest::keyClick(field, Qt::Key_Delete);
      QTest::keyClicks(field, QString::fromLatin1(typed));
      QTest::keyClick(field, Qt::Key_Return);
      uitest::Flush();
      texts.push_back(field->text().toStdString());
      EXPECT_EQ(m_workspace.GetDataList()->GetDocumentCount(), 0) << typed;
    }
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12.5"));
    QTest::keyClick(field, Qt::Key_Return);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(texts, (std::vector<std::string>{"-1e300", "0", "1e300", "nan", "inf", "", "abc"}));
  EXPECT_EQ(m_presenter.m_vMessages,
            (std::vector<std::string>{"Width: -1e300 is out of range. Enter a number from 1 to 1200 in.",
                                      "Width: 0 is out of range. Enter a number from 1 to 1200 in.",
                                      "Width: 1e300 is out of range. Enter a number from 1 to 1200 in.",
                                      "Width: nan is not a number. Enter a number from 1 to 1200 in.",
                                      "Width: inf is out of range. Enter a number from 1 to 1200 in.",
                                      "Width: a number is missing. Enter a number from 1 to 1200 in.",
                                      "Width: abc is not a number. Enter a number from 1 to 1200 in."}));
  ASSERT_EQ(m_workspace.GetDataList()->GetDocumentCount(), 1);
}

TEST_F(StartWindowsTest, QuillmartSubModelOffersOneSize)
{
  GetInstallInfo().m_nBundleCode = 5;
  CDV_VrimNewProjectDialog::SetCurrentCutterQuery([](int64_t& family, int64_t& subModel) {
    family = 76;
    subModel = 1;
    return true;
  });
  CDV_VrimNewProjectDialog dialog(&m_workspace);
  ASSERT_EQ(dialog.m_vSizeItems.size(), 3u);
  EXPECT_EQ(dialog.m_vSizeItems[0], "7.5\"x10.5\"");
  dialog.DataToControls();
  EXPECT_EQ(dialog.m_sWidth, "7.50");
  EXPECT_EQ(dialog.m_sHeight, "10.50");
}

TEST_F(StartWindowsTest, CancelDiscardsTheProjectAndOkHandsItOver)
{
  {
    CDV_VrimNewProjectDialog dialog(&m_workspace);
    dialog.DataToControls();
    dialog.EndWithCode(DV_FourCC("not!"));
    EXPECT_EQ(dialog.GetProject(), nullptr);
    EXPECT_EQ(m_workspace.GetDataList()->GetDocumentCount(), 0);
  }
  CDV_VrimNewProjectDialog dialog(&m_workspace);
  dialog.DataToControls();
  ASSERT_TRUE(dialog.ControlsToData());
  dialog.EndWithCode(kDV_EndOK);
  EXPECT_EQ(m_workspace.GetDataList()->GetDocumentCount(), 1);
}

TEST_F(StartWindowsTest, NewProjectWindowRunsFromItsLayout)
{
  CDV_VrimNewProjectDialog dialog(&m_workspace);
  const int64_t code = uitest::RunDoModal(dialog, "CDVNS_VrimNewProjectWindowController", [&] {
    EXPECT_EQ(dialog.m_sName, "Untitled-1");
    if (QWidget* window = uitest::ModalWindow())
    {
      vrimtest::TempDir fallback;
      EXPECT_TRUE(window->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/new-project.png")));
    }
    dialog.OnCommand(kDV_EndOK, nullptr);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(m_workspace.GetDataList()->GetDocumentCount(), 1);
}

}  // namespace

namespace {

TEST(ThumbPreviewTest, APreviewIsShrunkToTheCellAndShown)
{
  vrimtest::TempDir folder;
  std::vector<uint8_t> pixels(200 * 100 * 4, 0x80);
  CDV_ImagePng png;
  ASSERT_TRUE(png.Create32(200, 100, 32, pixels.data()));
  size_t size = 0;
  uint8_t* bytes = png.SaveToMemory(&size);
  ASSERT_NE(bytes, nullptr);
  const std::string data = Base64EncodeToString(bytes, size);
  delete[] bytes;
  const std::string file = folder.File("2024_01_02_03_04_05.jurn5");
  ASSERT_TRUE(vrimtest::WriteBytes(file, "<xml version=\"1.0\" encoding=\"UTF-8\">\n<preview data=\"" + data +
                                             "\"/>\n</xml>\n"));
  CDV_Image picture;
  ASSERT_TRUE(ReadThumbPreview(CDV_Path(file), picture));
  EXPECT_EQ(picture.m_nWidth, 100);
  EXPECT_EQ(picture.m_nHeight, 50);
  EXPECT_FALSE(ReadThumbPreview(CDV_Path(folder.File("none.jurn5")), picture));

  CDV_VrimRecoveredDocsUI window(nullptr);
  window.GetThumbs().OnLayout(364, 300);
  window.GetThumbs().OnInit(CDV_Path(folder.Str()));
  ASSERT_EQ(window.GetThumbs().GetFrames().size(), 1u);
  ASSERT_NE(window.GetThumbs().GetFrames()[0].m_pPreview, nullptr);
  EXPECT_EQ(window.GetThumbs().GetFrames()[0].m_pPreview->m_nWidth, 100);
}

}  // namespace

}  // namespace start_windows_test
