// The store advert over its layout (its page, titles, the show flag and both buttons) and the
// store-closed notice, which is its layout alone.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

#include <fstream>
#include <string>

#include "UiTestSupport.h"
#include "online/CDV_VrimOnlineHost.h"
#include "online/CDV_VrimPembleAdDialog.h"
#include "support/TestSupport.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Native.h"

namespace pemble_store_windows_test {

namespace {

using uitest::Find;

// The tag is a layout control's four characters, so short ones are padded: "ok  " needs its two
// trailing spaces to match.
QAbstractButton* Button(const char* tag)
{
  return Find<QAbstractButton>(tag);
}

// Counts the calls instead of opening anything, so a test can tell the store button (one call)
// from the close button (none).
struct AdvertHost : CDV_VrimOnlineHost
{
  void OnStoreAdvert() override { ++opened; }
  int opened = 0;
};

// The show flag is static and outlives each dialog. It is set to true before and after every test,
// so the false left by the checkbox test cannot reach the next one.
class PembleStoreWindowsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclarePembleStoreWindowControllers();
    CDV_VrimPembleAdDialog::SetShowAdvert(true);
  }
  void TearDown() override
  {
    CDV_VrimPembleAdDialog::SetShowAdvert(true);
    uitest::Flush();
  }

  vrimtest::TempDir m_dir;
  AdvertHost m_host;
};

TEST_F(PembleStoreWindowsTest, OpenStoreShowsThePageAndKeepsTheAdvertWhenUnchecked)
{
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the dialog looks for its page.
  std::ofstream(m_dir.File("index.html")) << "<html><body><p>Fresh designs every week</p></body></html>";
  CDV_VrimPembleAdDialog dialog(&m_host);
  dialog.SetAdvertFolder(CDV_Path(m_dir.Str()));
  std::string page;
  std::string title;
  std::string buttonTitle;
  // The widgets are read inside the callback, while the window is up. A failed ASSERT there leaves
  // only the callback, and the checks below still run.
  const int64_t code = uitest::RunDoModal(dialog, kVrimPembleAdLayoutName, [&] {
    auto* browser = Find<QTextBrowser>("uHlp");
    ASSERT_NE(browser, nullptr);
    page = browser->toPlainText().toStdString();
    title = uitest::ModalWindow()->windowTitle().toStdString();
    buttonTitle = Button("ok  ")->text().toStdString();
    Button("ok  ")->click();
  });
  EXPECT_EQ(code, CDV_VrimPembleAdDialog::kOpenStore);
  EXPECT_EQ(page, "Fresh designs every week");
  EXPECT_EQ(title, "Pemble Design Store");
  EXPECT_EQ(buttonTitle, "Open the store");
  EXPECT_EQ(m_host.opened, 1);
  EXPECT_TRUE(CDV_VrimPembleAdDialog::GetShowAdvert());
}

TEST_F(PembleStoreWindowsTest, CloseWithTheBoxCheckedStopsTheAdvertEvenWithoutAPage)
{
  CDV_VrimPembleAdDialog dialog(&m_host);
  dialog.SetAdvertFolder(CDV_Path(m_dir.Str()));
  // Starts with a text other than the expected empty one, so the check also proves that the
  // browser was read.
  std::string page = "unset";
  const int64_t code = uitest::RunDoModal(dialog, kVrimPembleAdLayoutName, [&] {
    page = Find<QTextBrowser>("uHlp")->toPlainText().toStdString();
    Find<QCheckBox>("cDon")->setChecked(true);
    Button("not!")->click();
  });
  // Closing returns the tag of the pressed button, while the store button above returns
  // kOpenStore.
  EXPECT_EQ(code, uitest::TagOf("not!"));
  EXPECT_EQ(page, "");
  EXPECT_EQ(m_host.opened, 0);
  EXPECT_FALSE(CDV_VrimPembleAdDialog::GetShowAdvert());
}

TEST_F(PembleStoreWindowsTest, TheStoreClosedNoticeLoadsItsMessageAndButton)
{
  CDV_Dialog notice;
  bool hasButton = false;
  std::string message;
  const int64_t code = uitest::RunDoModal(notice, kVrimPembleStoreClosedLayoutName, [&] {
    hasButton = Button("ok  ") != nullptr;
    auto* label = uitest::ModalWindow()->findChild<QLabel*>("m_staticMessage");
    // A missing label gives an empty text, so the comparison below fails instead of the test
    // crashing.
    message = label != nullptr ? label->text().toStdString() : std::string();
    notice.EndDialog(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(hasButton);
  EXPECT_EQ(message, "The Pemble Design Store is closed at the moment. Please try again later.");
}

}  // namespace

}  // namespace pemble_store_windows_test
