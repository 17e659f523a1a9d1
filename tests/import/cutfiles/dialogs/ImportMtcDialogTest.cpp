// The MTC page-choice window over the shipped layout with the real MTC importer: its title and
// page count, the final import of the chosen page, and the page chooser that runs the same
// window only for files of two pages or more.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "../MtcTestFile.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Sleeper.h"
#include "import/cutfiles/CDV_VrimImportMtcDialog.h"
#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace import_mtc_dialog_test {

namespace {

using mtctest::MtcBytes;

// Stands in for the dialog's owner: it keeps what the import hands over so the test can look at it
// after the window has closed, and gives no parent window. The cancel, end and close notices are
// ignored.
class FakeOwner : public CDV_VrimImportPdfOwner
{
public:
  bool PlaceImportedGroup(CDV_VrimObject* group, int64_t flags) override
  {
    m_Flags.push_back(flags);
    // The unique_ptr takes ownership of the group here, so the test can still read it after the
    // dialog is done and frees it itself. A second placement would free the first group.
    m_Placed.reset(group);
    return true;
  }
  void OnImportCancelled() override {}
  void OnImportEnded() override {}
  void OnDialogClosed(int64_t) override {}
  void* GetWindow() override { return nullptr; }

  std::vector<int64_t> m_Flags;
  std::unique_ptr<CDV_VrimObject> m_Placed;
};

// Counts the windows the chooser opens.
class CountingChooser : public CDV_VrimMtcDialogPageChooser
{
public:
  // The counter belongs to the test, because the chooser itself is handed to SetMtcPageChooser and
  // the test keeps no pointer to it.
  explicit CountingChooser(int* calls) : m_pCalls(calls) {}
  bool ChoosePage(const CDV_Path& path, int64_t pageCount, const char* title, int64_t& page) override
  {
    // Counted before forwarding, so a cancelled window counts too; the base class then runs the
    // real window.
    ++*m_pCalls;
    return CDV_VrimMtcDialogPageChooser::ChoosePage(path, pageCount, title, page);
  }

private:
  int* m_pCalls;
};

using uitest::Click;

std::string CountLabel()
{
  // A widget that isn't found or isn't a QLabel gives "<missing>", so a wrong layout shows up as a
  // failed text comparison instead of a null dereference.
  auto* label = qobject_cast<QLabel*>(FindWidgetByTag(uitest::ModalWindow(), kDV_ImportPdfCountTag));
  return label ? label->text().toStdString() : "<missing>";
}

std::string Title()
{
  return uitest::ModalWindow() ? uitest::ModalWindow()->windowTitle().toStdString() : "<none>";
}

std::string Name(const CDV_VrimObject* object)
{
  // An unset name may have a null buffer, and building a std::string from null is undefined, hence
  // the empty string.
  return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

class ImportMtcDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterObjectPreviewPeers();
    SetDialogWorkerSleeper(&m_sleeper);
    // The services in force are remembered before they are replaced, so TearDown can put them
    // back.
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
  }
  void TearDown() override
  {
    // The sleeper and the alert services are fixture members, so the global pointers to them have
    // to be withdrawn here, before the fixture is destroyed.
    SetMtcPageChooser(nullptr);
    SetDesktopServices(m_pPrevious);
    SetDialogWorkerSleeper(nullptr);
    ForgetNativeControllerClass(kDV_ImportPdfControllerClass);
    uitest::Flush();
  }
  // A file of `pages` pages, page i holding the layer "Pi" with one square.
  CDV_Path Write(int pages, const std::string& name = "Sample.mtc")
  {
    // The layer name tells which page was imported: three pages hold "P0", "P1" and "P2".
    MtcBytes b;
    b.Header(4, pages);
    for (int i = 0; i < pages; ++i)
      b.Page(1).Layer("P" + std::to_string(i), 1).Square("S", 0, 0);
    const std::string file = m_dir.File(name);
    // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(vrimtest::WriteBytes(file, b.bytes));
    return CDV_Path(file);
  }

  vrimtest::TempDir m_dir;
  CDV_VirtualSleeper m_sleeper;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
};

TEST_F(ImportMtcDialogTest, ImportsTheChosenPageUnderItsOwnTitle)
{
  FakeOwner owner;
  const CDV_Path path = Write(3);
  CDV_VrimImportMtcDialog dialog(&owner, path, 3);
  std::unique_ptr<CDV_VrimObjectImporter> importer = dialog.CreateImporter();
  EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterMtc*>(importer.get()), nullptr);
  DeclareImportPdfWindow();
  std::string title;
  std::string label;
  const int64_t code = uitest::RunDoModal(dialog, kDV_ImportPdfControllerClass, [&] {
    title = Title();
    label = CountLabel();
    // One press of Next goes from page 1 to page 2, whose layer is "P1". The title and label are
    // read first, while the window is still open.
    ASSERT_TRUE(Click(kDV_ImportPdfNextTag));
    ASSERT_TRUE(Click(kDV_EndOK));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(title, "Import MTC");
  EXPECT_EQ(label, "of 3");
  EXPECT_EQ(owner.m_Flags, std::vector<int64_t>{0x50});
  ASSERT_NE(owner.m_Placed, nullptr);
  EXPECT_EQ(Name(owner.m_Placed.get()), "Sample");
  // Only the second page's layer holds its square.
  std::vector<std::string> filled;
  for (int64_t i = 0; i < owner.m_Placed->GetChildCount(); ++i)
    if (owner.m_Placed->GetChild(i)->GetChildCount() == 1)
      filled.push_back(Name(owner.m_Placed->GetChild(i)));
  EXPECT_EQ(filled, std::vector<std::string>{"P1"});
  EXPECT_TRUE(m_alerts.GetAlerts().empty());
}

TEST_F(ImportMtcDialogTest, ChooserOpensTheWindowFromTwoPages)
{
  ASSERT_TRUE(InstallMtcPageChooser());
  EXPECT_NE(dynamic_cast<CDV_VrimMtcDialogPageChooser*>(GetMtcPageChooser()), nullptr);
  int windows = 0;
  // Replaces the chooser just installed by one that counts; ownership moves to the registry.
  SetMtcPageChooser(std::make_unique<CountingChooser>(&windows));

  // One page: no window, the first page.
  int64_t page = -1;
  EXPECT_TRUE(ChooseMtcPage(Write(1, "one.mtc"), page));
  EXPECT_EQ(page, 0);
  EXPECT_EQ(windows, 0);

  // Three pages: the window, the last page chosen, nothing imported.
  const CDV_Path three = Write(3, "three.mtc");
  std::string title;
  std::string label;
  bool chosen = false;
  // The first function blocks in the chooser's window, and the second works that window while it
  // is open.
  uitest::RunModal(
      [&] {
        chosen = ChooseMtcPage(three, page);
        return int64_t{0};
      },
      [&] {
        title = Title();
        label = CountLabel();
        ASSERT_TRUE(Click(kDV_ImportPdfLastTag));
        ASSERT_TRUE(Click(kDV_EndOK));
      });
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(title, "Import MTC");
  EXPECT_EQ(label, "of 3");
  // The page is counted from zero, so the last of three is 2.
  EXPECT_EQ(page, 2);

  // Cancelled: false.
  uitest::RunModal(
      [&] {
        chosen = ChooseMtcPage(three, page);
        return int64_t{0};
      },
      [&] { ASSERT_TRUE(Click(kDV_EndCancel)); });
  // The count goes on from the earlier window, so 2 means this call opened exactly one more.
  EXPECT_EQ(windows, 2);
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(m_alerts.GetAlerts().empty());
}

}  // namespace

}  // namespace import_mtc_dialog_test
