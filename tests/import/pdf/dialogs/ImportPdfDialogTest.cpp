// The PDF page-choice window over its shipped layout with an importer that records each page
// it is asked for: the page field and buttons, the preview cache, the final import on the
// worker with the flat option, cancelling and a refused placement.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "UiTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Sleeper.h"
#include "import/pdf/CDV_VrimImportPdfDialog.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace import_pdf_dialog_test {

namespace {

struct ImportLog
{
  struct Call
  {
    int64_t page;
    uint64_t flags;
    bool onMainThread;
  };
  std::vector<Call> calls;
  std::vector<std::string> leftOut;  // what each import says it left out
  bool far = false;                  // each page also holds a shape 1e300 units away
  std::thread::id mainThread = std::this_thread::get_id();
};

class FakePdfImporter : public CDV_VrimObjectImporterPdf
{
public:
  explicit FakePdfImporter(ImportLog* log) : m_pLog(log) {}
  CDV_VrimObject* ImportPage(const CDV_Path&, int64_t page, uint64_t flags) override
  {
    m_pLog->calls.push_back({page, flags, std::this_thread::get_id() == m_pLog->mainThread});
    m_vLeftOut = m_pLog->leftOut;
    auto* group = new CDV_VrimObjectGroup();
    if (m_pLog->far)
    {
      for (const double side : {96.0, 1e300})
      {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, side, side});
        shape->RecomputeBoundsFromPaths();
        group->AddChild(shape);
      }
    }
    return group;
  }

private:
  ImportLog* m_pLog;
};

class TestDialog : public CDV_VrimImportPdfDialog
{
public:
  TestDialog(CDV_VrimImportPdfOwner* owner, ImportLog* log, bool flat)
      : CDV_VrimImportPdfDialog(owner, CDV_Path("/documents/five.pdf"), 5, flat), m_pLog(log)
  {
  }
  std::unique_ptr<CDV_VrimObjectImporter> CreateImporter() override
  {
    return std::make_unique<FakePdfImporter>(m_pLog);
  }

private:
  ImportLog* m_pLog;
};

class FakeOwner : public CDV_VrimImportPdfOwner
{
public:
  bool PlaceImportedGroup(CDV_VrimObject* group, int64_t flags) override
  {
    m_Flags.push_back(flags);
    if (!m_bAccept)
      return false;
    m_Placed.reset(group);
    return true;
  }
  void OnImportCancelled() override { m_Calls.push_back("cancelled"); }
  void OnImportEnded() override { m_Calls.push_back("ended"); }
  void OnDialogClosed(int64_t code) override { m_Calls.push_back("closed " + std::to_string(code)); }
  void* GetWindow() override { return nullptr; }

  bool m_bAccept = true;
  std::vector<int64_t> m_Flags;
  std::unique_ptr<CDV_VrimObject> m_Placed;
  std::vector<std::string> m_Calls;
};

using uitest::Click;
using uitest::Find;

std::string Field()
{
  auto* field = Find<QLineEdit>(kDV_ImportPdfPageTag);
  return field ? field->text().toStdString() : "<missing>";
}

void Type(const std::string& text)
{
  auto* field = Find<QLineEdit>(kDV_ImportPdfPageTag);
  ASSERT_NE(field, nullptr);
  field->setText(QString::fromStdString(text));
  emit field->editingFinished();
}

class ImportPdfDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterObjectPreviewPeers();
    DeclareImportPdfWindow();
    SetDialogWorkerSleeper(&m_sleeper);
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
  }
  void TearDown() override
  {
    SetDesktopServices(m_pPrevious);
    SetDialogWorkerSleeper(nullptr);
    ForgetNativeControllerClass(kDV_ImportPdfControllerClass);
    uitest::Flush();
  }

  int64_t Run(const std::function<void(TestDialog&)>& action, bool flat = false)
  {
    TestDialog dialog(&m_owner, &m_log, flat);
    return uitest::RunDoModal(dialog, kDV_ImportPdfControllerClass, [&] {
      action(dialog);
      if (!dialog.IsEnded())
        Click(kDV_EndCancel);
    });
  }

  CDV_VirtualSleeper m_sleeper;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  ImportLog m_log;
  FakeOwner m_owner;
};

TEST_F(ImportPdfDialogTest, CountLabelAndTypedPagesAreClamped)
{
  std::string label;
  std::vector<std::string> shown;
  std::vector<int64_t> current;
  Run([&](TestDialog& dialog) {
    auto* count = Find<QLabel>(kDV_ImportPdfCountTag);
    ASSERT_NE(count, nullptr);
    label = count->text().toStdString();
    shown.push_back(Field());
    for (const char* typed : {"9", "3", "0", "-3", ""})
    {
      Type(typed);
      shown.push_back(Field());
      current.push_back(dialog.m_nCurrentPage);
    }
  });
  EXPECT_EQ(label, "of 5");
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "5", "3", "1", "1", ""}));
  EXPECT_EQ(current, (std::vector<int64_t>{5, 3, 1, 1, 1}));
  // No preview asked for, cancelled: nothing imported.
  EXPECT_TRUE(m_log.calls.empty());
  EXPECT_EQ(m_owner.m_Calls,
            (std::vector<std::string>{"cancelled", "ended", "closed " + std::to_string(kDV_EndCancel)}));
}

TEST_F(ImportPdfDialogTest, ButtonsStayWithinThePages)
{
  std::vector<std::string> shown;
  Run([&](TestDialog&) {
    for (int64_t tag : {kDV_ImportPdfNextTag, kDV_ImportPdfPreviousTag, kDV_ImportPdfPreviousTag,
                        kDV_ImportPdfLastTag, kDV_ImportPdfNextTag, kDV_ImportPdfPreviousTag, kDV_ImportPdfFirstTag})
    {
      ASSERT_TRUE(Click(tag));
      shown.push_back(Field());
    }
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "1", "5", "5", "4", "1"}));
}

TEST_F(ImportPdfDialogTest, PreviewImportsEachPageOnceWithoutFlatOption)
{
  size_t afterSwitch = 0;
  bool shownGroup = false;
  Run(
      [&](TestDialog& dialog) {
        Find<QCheckBox>(kDV_ImportPdfPreviewSwitchTag)->click();
        afterSwitch = m_log.calls.size();
        shownGroup = dialog.m_Preview.GetObject() != nullptr;
        Click(kDV_ImportPdfNextTag);
        Click(kDV_ImportPdfPreviousTag);
        Click(kDV_ImportPdfNextTag);
        Click(kDV_ImportPdfLastTag);
      },
      true);
  EXPECT_EQ(afterSwitch, 1u);
  EXPECT_TRUE(shownGroup);
  ASSERT_EQ(m_log.calls.size(), 3u);
  const int64_t pages[] = {0, 1, 4};
  for (size_t i = 0; i < 3; ++i)
  {
    EXPECT_EQ(m_log.calls[i].page, pages[i]);
    EXPECT_EQ(m_log.calls[i].flags, 0x800u);
  }
}

TEST_F(ImportPdfDialogTest, OkImportsTheChosenPageOnTheWorker)
{
  for (bool flat : {false, true})
  {
    m_owner = FakeOwner();
    m_log.calls.clear();
    const int64_t code = Run(
        [&](TestDialog&) {
          Type("4");
          ASSERT_TRUE(Click(kDV_EndOK));
        },
        flat);
    EXPECT_EQ(code, kDV_EndOK);
    ASSERT_EQ(m_log.calls.size(), 1u);
    EXPECT_EQ(m_log.calls[0].page, 3);
    EXPECT_EQ(m_log.calls[0].flags, flat ? 0x100u : 0u);
    EXPECT_FALSE(m_log.calls[0].onMainThread);
    EXPECT_EQ(m_owner.m_Flags, std::vector<int64_t>{0x50});
    EXPECT_NE(m_owner.m_Placed, nullptr);
    EXPECT_EQ(m_owner.m_Calls, (std::vector<std::string>{"ended", "closed " + std::to_string(kDV_EndOK)}));
  }
  EXPECT_TRUE(m_alerts.GetAlerts().empty());
}

// A page that came in with parts left out is placed, the user is told what, and the window
// closes; a page that left nothing out says nothing (above).
TEST_F(ImportPdfDialogTest, PlacedPageSaysWhatItLeftOut)
{
  m_log.leftOut = {"2 pictures in a format that cannot be read",
                   "what the page draws after its limits of size and time"};
  const int64_t code = Run([&](TestDialog&) { ASSERT_TRUE(Click(kDV_EndOK)); });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_NE(m_owner.m_Placed, nullptr);
  ASSERT_EQ(m_alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_alerts.GetAlerts().back().title + "|" + m_alerts.GetAlerts().back().message,
            "Vrim|The file \"five.pdf\" was imported without 2 pictures in a format that cannot be read, what the "
            "page draws after its limits of size and time.");
}

// A page with a shape whose coordinates no mat holds comes in without it, and the user is told.
TEST_F(ImportPdfDialogTest, APlacedPageComesInWithoutItsShapesOutOfRange)
{
  m_log.far = true;
  const int64_t code = Run([&](TestDialog&) { ASSERT_TRUE(Click(kDV_EndOK)); });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_NE(m_owner.m_Placed, nullptr);
  EXPECT_EQ(m_owner.m_Placed->GetChildCount(), 1);
  ASSERT_EQ(m_alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_alerts.GetAlerts().back().message,
            "The file \"five.pdf\" was imported without 1 object with coordinates out of range.");
}

TEST_F(ImportPdfDialogTest, RefusedPlacementShowsTheMessageAndStaysOpen)
{
  m_owner.m_bAccept = false;
  const int64_t code = Run([&](TestDialog&) { ASSERT_TRUE(Click(kDV_EndOK)); });
  EXPECT_EQ(code, kDV_EndCancel);
  ASSERT_EQ(m_alerts.GetAlerts().size(), 1u);
  EXPECT_EQ(m_alerts.GetAlerts().back().title + "|" + m_alerts.GetAlerts().back().message,
            "Vrim|The file could not be imported.");
  EXPECT_EQ(m_owner.m_Flags, std::vector<int64_t>{0x50});
  EXPECT_EQ(m_owner.m_Placed, nullptr);
}

}  // namespace

}  // namespace import_pdf_dialog_test
