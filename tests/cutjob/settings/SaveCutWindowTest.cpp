// The save-cut window offscreen: the barcode name, the folder it starts in (the one last used,
// else the Documents folder), the checks of folder and name (no way out of the folder, no silent
// replacing) and what the device is handed.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CutWindowTestSupport.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "support/ScopedFamilyTraits.h"

namespace save_cut_window_test {

using namespace cuttest;

namespace {

class SaveCutWindow : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(InstallCutSettingsWindows());
    CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder();
    m_pDevice.reset(m_Cutter.CreateDevice());
  }
  void TearDown() override
  {
    CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder();
    m_pDevice.reset();
    uitest::Flush();
  }
  int64_t Run(CDV_VrimCutterSaveCutDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunModal(
        [&] { return dialog.DoModal(GetAppInstance(), kVrimSaveCutWindowClass, nullptr, kVrimSaveCutDialogId, nullptr); },
        action);
  }
  static std::string NameShown()
  {
    auto* field = qobject_cast<QLineEdit*>(Tagged("eNam"));
    return field ? field->text().toStdString() : "?";
  }
  static void TypeName(const char* name)
  {
    auto* field = qobject_cast<QLineEdit*>(Tagged("eNam"));
    field->setText(QString::fromUtf8(name));
  }

  static std::string FolderShown() { return qobject_cast<QLabel*>(Tagged("sLoc"))->text().toStdString(); }

  vrimtest::TempDir m_Dir;
  // A home of the test's own, with a Documents folder.
  vrimtest::TempDir m_Home;
  vrimtest::ScopedEnv m_HomeVariable{"HOME", m_Home.Str()};
  vrimtest::ScopedEnv m_Config{"XDG_CONFIG_HOME", m_Home.File(".config")};
  bool m_bDocuments = std::filesystem::create_directories(m_Home.File("Documents"));
  CaptureCutter m_Cutter;
  CutWorkspace m_Workspace;
  std::unique_ptr<CDV_VrimDevice> m_pDevice;
};

TEST_F(SaveCutWindow, BarcodeNumberNamesTheFile)
{
  EXPECT_EQ(CDV_VrimCutterSaveCutDialog::BarcodeFileName(42), "000042.plt");
  EXPECT_EQ(CDV_VrimCutterSaveCutDialog::BarcodeFileName(0), "");
  EXPECT_EQ(CDV_VrimCutterSaveCutDialog::BarcodeFileName(1234567), "1234567.plt");
  struct Case
  {
    int32_t company;
    int64_t barcode;
    const char* shown;
  };
  // A brand's family whose record names the saved cut by the marks' barcode (its record registered
  // at start-up; here under a code of the test's own).
  constexpr int32_t kBarcodeCode = vrimtest::kTestFamilyCode, kOtherBarcodeCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits barcodeNames(kBarcodeCode, {.m_bSaveCutNamesBarcodeFile = true});
  const vrimtest::ScopedFamilyTraits otherBarcodeNames(kOtherBarcodeCode, {.m_bSaveCutNamesBarcodeFile = true});
  for (const Case& c : {Case{kBarcodeCode, 42, "000042.plt"}, Case{kOtherBarcodeCode, 7, "000007.plt"},
                        Case{kBarcodeCode, 0, ""}, Case{5, 42, ""}})
  {
    m_Cutter.m_nCompanyId = c.company;
    m_Cutter.m_Settings.m_Marks.SetBarcodeNumber(c.barcode);
    CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
    std::string shown;
    const int64_t code = Run(dialog, [&] {
      shown = NameShown();
      Button("not!")->click();
    });
    EXPECT_EQ(Code(code), "not!");
    EXPECT_EQ(shown, c.shown) << c.company << " " << c.barcode;
    EXPECT_EQ(dialog.GetDefaultName(), c.shown);
  }
  EXPECT_EQ(m_pDevice->GetOutputFile(), nullptr);  // Cancel hands the device nothing
}

TEST_F(SaveCutWindow, ThePickedFolderIsKeptForTheNextWindow)
{
  {
    CDV_VrimCutterSaveCutDialog first(&m_Workspace, m_pDevice.get());
    Run(first, [&] {
      first.SetChosenFolder(CDV_Path(m_Dir.Str()));
      Button("not!")->click();
    });
  }
  CDV_VrimCutterSaveCutDialog second(&m_Workspace, m_pDevice.get());
  std::string shown;
  Run(second, [&] {
    shown = qobject_cast<QLabel*>(Tagged("sLoc"))->text().toStdString();
    Button("not!")->click();
  });
  EXPECT_EQ(shown, m_Dir.Str());
  EXPECT_EQ(second.GetFolder().GetPathString(), m_Dir.Str());
}

// The window starts where a save can go at once: the folder last used (this run's, else the one
// the preferences keep from an earlier run) while it exists, else the Documents folder, else the
// home folder. A save from the folder it started in keeps that folder for the next window.
TEST_F(SaveCutWindow, StartsInTheFolderLastUsedElseTheDocumentsFolder)
{
  const std::string documents = m_Home.File("Documents");
  const std::string kept = m_Dir.File("kept");
  ASSERT_TRUE(std::filesystem::create_directories(kept));
  struct Case
  {
    const char* what;
    std::function<void()> before;
    std::string shown;
  };
  const Case cases[] = {
      {"the first window", [] {}, documents},
      {"after a folder was picked",
       [&] {
         CDV_VrimCutterSaveCutDialog picker(&m_Workspace, m_pDevice.get());
         Run(picker, [&] {
           picker.SetChosenFolder(CDV_Path(kept));
           Button("not!")->click();
         });
       },
       kept},
      {"in the next run", [&] { CDV_VrimCutterSaveCutDialog::LastSaveFolder() = CDV_Path(); }, kept},
      {"once that folder is gone", [&] { std::filesystem::remove_all(kept); }, documents},
      {"without a Documents folder", [&] { std::filesystem::remove_all(documents); }, m_Home.Str()},
  };
  for (const Case& c : cases)
  {
    c.before();
    CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
    std::string shown;
    Run(dialog, [&] {
      shown = FolderShown();
      Button("not!")->click();
    });
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_EQ(dialog.GetFolder().GetPathString(), c.shown) << c.what;
  }
}

// A name and Save are all a first save needs; the folder it went to is the next window's.
TEST_F(SaveCutWindow, AFirstSaveNeedsOnlyAName)
{
  const std::string documents = m_Home.File("Documents");
  {
    CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
    const int64_t code = Run(dialog, [&] {
      TypeName("sign");
      Button("ok  ")->click();
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(m_Workspace.m_vMessages, std::vector<std::string>{});
    ASSERT_NE(m_pDevice->GetOutputFile(), nullptr);
    EXPECT_EQ(m_pDevice->GetOutputFile()->GetPathString(), documents + "/sign.plt");
  }
  CDV_VrimCutterSaveCutDialog::LastSaveFolder() = CDV_Path();  // a new run
  CDV_VrimCutterSaveCutDialog next(&m_Workspace, m_pDevice.get());
  std::string shown;
  Run(next, [&] {
    shown = FolderShown();
    Button("not!")->click();
  });
  EXPECT_EQ(shown, documents);
}

// What the user is told when a save cannot go on, each with the look of its kind: a folder that
// is gone and a missing name are notes (information), a name that would leave the folder a
// warning; the window stays.
TEST_F(SaveCutWindow, FolderAndNameAreCheckedAndTheWindowStays)
{
  struct Case
  {
    bool folderGone;
    const char* name;
    const char* message;
  };
  const Case cases[] = {{true, "cut.plt", "10000/3047 1025"},
                        {false, "", "10000/3090 1025"},
                        {false, "../cut.plt", "10000/3991 513"},
                        {false, "a/b.plt", "10000/3991 513"},
                        {false, ".hidden", "10000/3991 513"}};
  for (const Case& c : cases)
  {
    m_Workspace.m_vMessages.clear();
    CDV_VrimCutterSaveCutDialog::ForgetLastSaveFolder();
    const std::string gone = m_Dir.File("gone");
    std::filesystem::create_directories(gone);
    CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
    std::vector<std::string> atOk;
    const int64_t code = Run(dialog, [&] {
      dialog.SetChosenFolder(CDV_Path(c.folderGone ? gone : m_Dir.Str()));
      if (c.folderGone)
        std::filesystem::remove_all(gone);
      TypeName(c.name);
      Button("ok  ")->click();
      atOk = m_Workspace.m_vMessages;
      Button("not!")->click();
    });
    EXPECT_EQ(Code(code), "not!") << c.name;
    EXPECT_EQ(atOk, (std::vector<std::string>{c.message})) << c.name;
    EXPECT_EQ(m_pDevice->GetOutputFile(), nullptr) << c.name;
  }
}

TEST_F(SaveCutWindow, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_Dir.File("cut.plt"), "old"));
  for (int64_t answer : {kDV_EndCancel, kDV_EndOK})
  {
    m_Workspace.m_vMessages.clear();
    m_Workspace.m_nAnswer = answer;
    CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
    const int64_t code = Run(dialog, [&] {
      dialog.SetChosenFolder(CDV_Path(m_Dir.Str()));
      TypeName("cut.plt");
      Button("ok  ")->click();
      if (answer != kDV_EndOK)
        Button("not!")->click();
    });
    // A question: OK and Cancel with the question's look.
    EXPECT_EQ(m_Workspace.m_vMessages, (std::vector<std::string>{"10000/3992 2050"}));
    EXPECT_EQ(code, answer);
  }
  ASSERT_NE(m_pDevice->GetOutputFile(), nullptr);
  EXPECT_EQ(m_pDevice->GetOutputFile()->GetPathString(), m_Dir.File("cut.plt"));
  EXPECT_EQ(vrimtest::ReadBytes(m_Dir.File("cut.plt")), "old");  // the window itself writes nothing
}

// The plot file keeps the whole name typed: a dot in it is part of the name, and ".plt" is added
// unless the name ends with it (in any case of its letters).
TEST_F(SaveCutWindow, ANameWithADotKeepsItsWholeName)
{
  struct Case
  {
    const char* typed;
    const char* file;
  };
  for (const Case& c : {Case{"c0.5", "c0.5.plt"}, Case{"cut", "cut.plt"}, Case{"cut.plt", "cut.plt"},
                        Case{"Cut.PLT", "Cut.PLT"}, Case{"v1.2.final", "v1.2.final.plt"}})
  {
    CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
    const int64_t code = Run(dialog, [&] {
      dialog.SetChosenFolder(CDV_Path(m_Dir.Str()));
      TypeName(c.typed);
      Button("ok  ")->click();
    });
    EXPECT_EQ(code, kDV_EndOK) << c.typed;
    ASSERT_NE(m_pDevice->GetOutputFile(), nullptr) << c.typed;
    EXPECT_EQ(m_pDevice->GetOutputFile()->GetPathString(), m_Dir.File(c.file)) << c.typed;
  }
}

TEST_F(SaveCutWindow, MarksChoiceGoesToTheDeviceAndLocksTheBarcodeName)
{
  const vrimtest::ScopedFamilyTraits barcodeNames(vrimtest::kTestFamilyCode, {.m_bSaveCutNamesBarcodeFile = true});
  m_Cutter.m_nCompanyId = vrimtest::kTestFamilyCode;
  m_Cutter.m_Settings.m_Marks.SetBarcodeNumber(42);
  CDV_VrimCutterSaveCutDialog dialog(&m_Workspace, m_pDevice.get());
  std::string afterCheck;
  bool lockedWhenChecked = false, unlockedAfter = false;
  const int64_t code = Run(dialog, [&] {
    dialog.SetChosenFolder(CDV_Path(m_Dir.Str()));
    TypeName("mine.plt");
    auto* marks = qobject_cast<QCheckBox*>(Tagged("cReg"));
    marks->click();  // checked: the barcode name comes back and the field is locked
    afterCheck = NameShown();
    lockedWhenChecked = !Tagged("eNam")->isEnabled();
    marks->click();
    unlockedAfter = Tagged("eNam")->isEnabled();
    marks->click();
    Button("ok  ")->click();
  });
  EXPECT_EQ(Code(code), "ok  ");
  EXPECT_EQ(afterCheck, "000042.plt");
  EXPECT_TRUE(lockedWhenChecked);
  EXPECT_TRUE(unlockedAfter);
  EXPECT_TRUE(m_pDevice->GetUseRegMarks());
  ASSERT_NE(m_pDevice->GetOutputFile(), nullptr);
  EXPECT_EQ(m_pDevice->GetOutputFile()->GetPathString(), m_Dir.File("000042.plt"));
}

}  // namespace

}  // namespace save_cut_window_test
