// The nesting window over its layout: the kind and command, OK right after opening, the passes
// behind the please-wait window, a sheet too small for the parts, the field corrections and
// settings changed after a preview.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>

#include <chrono>
#include <thread>

#include <atomic>
#include <memory>
#include <string>

#include "FakeFxWorkspace.h"
#include "FxTestSupport.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "effects/fx/CDV_VrimFxDialog_Nest.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "support/TestSupport.h"
#include "foundation/CDV_Platform.h"
#include "ui/CDV_DialogWorkerThread.h"
#include "ui/CDV_PleaseWaitDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_PleaseWait.h"

namespace fx_nest_dialog_test {

namespace {

class InstantSleeper : public CDV_DialogWorkerSleeper
{
public:
  void Sleep(uint64_t milliseconds) override { m_nClock += milliseconds; }
  uint64_t NowMs() override { return m_nClock.load(); }

private:
  std::atomic<uint64_t> m_nClock{0};
};

class NestWorkspace : public fxtest::NoUndoFxWorkspace
{
public:
  explicit NestWorkspace(CDV_VrimDocument* document) : NoUndoFxWorkspace(nullptr, document) {}
};

// The dialog with the "parts did not fit" message counted instead of shown.
class CountingNestDialog : public CDV_VrimFxDialog_Nest
{
public:
  using CDV_VrimFxDialog_Nest::CDV_VrimFxDialog_Nest;
  void ShowUnplacedMessage() override { ++m_nMessages; }
  void RunOnce() override
  {
    ++m_nRuns;
    if (m_bHoldUntilCancelled)
    {
      // Stands for a long pass: it ends only when the engine is told to stop (bounded).
      // The main thread may be asleep waiting for events: wake it to see the flag.
      m_bRunning = true;
      GetMainQueue().Wake();
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!m_nest.IsCancelled() && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
      return;
    }
    CDV_VrimFxDialog_Nest::RunOnce();
  }
  bool m_bHoldUntilCancelled = false;
  std::atomic<bool> m_bRunning{false};
  int m_nMessages = 0;
  std::atomic<int> m_nRuns{0};
};

using uitest::Click;
using uitest::Find;
using uitest::Shown;

void Type(const char* tag, const char* text)
{
  if (auto* field = Find<QLineEdit>(tag))
    field->setText(QString::fromUtf8(text));
}

class FxNestDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallFxDialogs();
    RegisterProgressPeers();
    RegisterCutListPeers();  // the preview's scroll content view, as at start-up
    SetDialogWorkerSleeper(&m_sleeper);
    ASSERT_TRUE(m_document.SetMatSize(12.0, 12.0));
    m_page = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_page);
  }
  void TearDown() override
  {
    SetDialogWorkerSleeper(nullptr);
    for (int kind = 1; kind <= 21; ++kind)
      if (const char* name = GetFxLayoutName(kind))
        ForgetNativeControllerClass(name);
    uitest::Flush();
  }

  // A square of the side (inches) with its top-left corner at (x, y) inches.
  CDV_VrimObject* AddSquare(double x, double y, double side)
  {
    CDV_VrimObjectShape* shape = fxtest::NewBox(x * 96.0, y * 96.0, (x + side) * 96.0, (y + side) * 96.0);
    m_page->GetRoot()->AddChild(shape);
    return shape;
  }

  int64_t Run(CDV_VrimFxDialog_Nest& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, GetFxLayoutName(kVrimFxKindNest), action);
  }

  InstantSleeper m_sleeper;
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_page = nullptr;  // the document's
  NestWorkspace m_workspace{&m_document};
};

TEST_F(FxNestDialogTest, KindCommandLayoutAndDialogId)
{
  std::unique_ptr<CDV_VrimFxDialog> dialog(NewFxDialog(kVrimFxKindNest, &m_workspace, m_page->GetSelection()));
  ASSERT_NE(dynamic_cast<CDV_VrimFxDialog_Nest*>(dialog.get()), nullptr);
  EXPECT_EQ(dialog->GetFxKind(), 21);
  EXPECT_EQ(GetFxKindOfCommand(DV_FourCC("mONs")), 21);
  EXPECT_STREQ(GetFxControllerName(21), "CDVNS_VrimFxNestWindowController");
  EXPECT_EQ(GetFxDialogId(21), 2230);
  EXPECT_EQ(GetFxDialogId(14), 2982);
}

TEST_F(FxNestDialogTest, OpeningShowsTheMatAndTheDefaultsWithoutRunning)
{
  m_document.SetMatUnits(1);  // millimetres
  AddSquare(20.0, 20.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  std::string width, height, spacing, rotations, fit;
  bool holesShown = true, concaveShown = true, autoShown = true;
  const int64_t code = Run(dialog, [&] {
    width = Shown("eBnw");
    height = Shown("eBnh");
    spacing = Shown("eSpc");
    rotations = Shown("eRot");
    fit = Shown("eFit");
    holesShown = Find<QAbstractButton>("cHol")->isVisible();
    concaveShown = Find<QAbstractButton>("cCon")->isVisible();
    autoShown = Find<QAbstractButton>("cUpd")->isVisible();
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(width, "304.800");
  EXPECT_EQ(height, "304.800");
  EXPECT_EQ(spacing, "2.540");
  EXPECT_EQ(rotations, "4");
  EXPECT_EQ(fit, "10");
  EXPECT_FALSE(holesShown);
  EXPECT_FALSE(concaveShown);
  EXPECT_FALSE(autoShown);
  EXPECT_EQ(dialog.m_bNeedsRun, 1);
  EXPECT_FALSE(dialog.m_nest.m_bPrepared);
}

TEST_F(FxNestDialogTest, OkRightAfterOpeningRunsThePassesAndMovesTheParts)
{
  CDV_VrimObject* square = AddSquare(20.0, 20.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  const int64_t code = Run(dialog, [&] { Click("ok  "); });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.GetLastPassCount(), 1);
  EXPECT_EQ(dialog.m_nRuns.load(), 1);
  EXPECT_EQ(dialog.m_nMessages, 0);
  // The effect window's own "FX" step is asked for at construction and never used.
  EXPECT_EQ(m_workspace.m_undoNames, (std::vector<std::string>{"FX", "Nest"}));
  // Spacing 0.1 in grows the outline by half of it on every side: 4.8 units.
  const CDV_Box2d& box = square->GetBounds();
  EXPECT_NEAR(box.minX, 4.8, 0.2);
  EXPECT_NEAR(box.minY, 4.8, 0.2);
  EXPECT_NEAR(box.maxX - box.minX, 96.0, 1e-6);
}

TEST_F(FxNestDialogTest, SheetTooSmallShowsTheMessageAndThePlacedParts)
{
  CDV_VrimObject* a = AddSquare(20.0, 20.0, 0.8);
  CDV_VrimObject* b = AddSquare(22.0, 20.0, 0.8);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  const int64_t code = Run(dialog, [&] {
    Type("eBnw", "1");
    Type("eBnh", "1");
    Click("bUpd");
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_GE(dialog.m_nMessages, 1);
  EXPECT_TRUE(dialog.m_nest.HasUnplacedParts());
  EXPECT_EQ(dialog.m_nest.m_Unplaced.size(), 1u);
  EXPECT_EQ(dialog.GetShownShapes().size(), 2u);
  EXPECT_EQ(dialog.GetLastPassCount(), 20);
  EXPECT_EQ(dialog.m_bNeedsRun, 0);
  // Cancel leaves the page as it was.
  EXPECT_DOUBLE_EQ(a->GetBounds().minX, 20.0 * 96.0);
  EXPECT_DOUBLE_EQ(b->GetBounds().minX, 22.0 * 96.0);
  EXPECT_EQ(m_workspace.m_undoNames, std::vector<std::string>{"FX"});
}

TEST_F(FxNestDialogTest, FieldsCorrectOutOfRangeValues)
{
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  struct Row
  {
    const char* tag;
    const char* typed;
    const char* shown;
  };
  const Row rows[] = {{"eFit", "150", "100"}, {"eBnw", "0", "0.100"}, {"eBnh", "-2", "0.100"}};
  std::vector<std::string> shown;
  Run(dialog, [&] {
    for (const Row& row : rows)
    {
      Type(row.tag, row.typed);
      dialog.OnEditEnd(uitest::TagOf(row.tag));
      shown.push_back(Shown(row.tag));
    }
    Click("not!");
  });
  ASSERT_EQ(shown.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(shown[i], rows[i].shown) << rows[i].tag;
  EXPECT_EQ(dialog.m_settings.m_nFit, 100);
  EXPECT_DOUBLE_EQ(dialog.m_settings.m_dSheetWidth, 0.1);
  EXPECT_DOUBLE_EQ(dialog.m_settings.m_dSheetHeight, 0.1);
  EXPECT_EQ(dialog.OnEditEnd(DV_FourCC("cUgr")), 0);
}

TEST_F(FxNestDialogTest, OkAfterAPreviewWithChangedSpacingNestsAgain)
{
  CDV_VrimObject* square = AddSquare(20.0, 20.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  bool previewed = false;
  const int64_t code = Run(dialog, [&] {
    Click("bUpd");
    previewed = dialog.m_bNeedsRun == 0 && dialog.m_settings.m_bDirty == 0;
    Type("eSpc", "0.5");
    Click("ok  ");
  });
  EXPECT_TRUE(previewed);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.m_nRuns.load(), 2);
  // The new spacing holds: the outline grew by 0.25 in = 24 units.
  EXPECT_NEAR(square->GetBounds().minX, 24.0, 0.2);
  EXPECT_NEAR(square->GetBounds().minY, 24.0, 0.2);
}

TEST_F(FxNestDialogTest, OkAfterAnUnchangedPreviewAppliesItWithoutRunning)
{
  CDV_VrimObject* square = AddSquare(20.0, 20.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  int runsAfterPreview = 0;
  const int64_t code = Run(dialog, [&] {
    Click("bUpd");
    runsAfterPreview = dialog.m_nRuns.load();
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(runsAfterPreview, 1);
  EXPECT_EQ(dialog.m_nRuns.load(), 1);
  EXPECT_NEAR(square->GetBounds().minX, 4.8, 0.2);
}

TEST_F(FxNestDialogTest, ZoomButtonsStepTheZoomDownToATenth)
{
  AddSquare(1.0, 1.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  double before = 0.0, afterIn = 0.0, floor = 0.0;
  Run(dialog, [&] {
    before = dialog.m_preview.GetZoom();
    Click("bZmi");
    afterIn = dialog.m_preview.GetZoom();
    for (int i = 0; i < 40; ++i)
      Click("bZmo");
    floor = dialog.m_preview.GetZoom();
    Click("not!");
  });
  EXPECT_NEAR(afterIn - before, 0.1, 1e-9);
  EXPECT_DOUBLE_EQ(floor, 0.1);
}

TEST_F(FxNestDialogTest, CancelInThePleaseWaitWindowStopsThePassAndKeepsThePage)
{
  CDV_VrimObject* square = AddSquare(20.0, 20.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  bool cancelClicked = false;
  bool okKeptTheWindow = false;
  int runsAfterUpdate = 0;
  // Cancel is pressed once the pass runs and its please-wait window is up: the window comes
  // a moment after the pass is asked for, and on a loaded machine the pass may start late.
  auto cancelWhenRunning = [&] {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QTimer::singleShot(
        0, uitest::Retrying([&, clock] {
          if (clock->elapsed() > 30000)
            return true;  // the checks below say what did not happen
          auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), kDV_PleaseWaitCancelId));
          if (!dialog.m_bRunning.load() || cancel == nullptr)
            return false;
          cancel->click();
          cancelClicked = true;
          return true;
        }));
  };
  const int64_t code = Run(dialog, [&] {
    dialog.m_bHoldUntilCancelled = true;
    cancelWhenRunning();
    Click("bUpd");
    runsAfterUpdate = dialog.m_nRuns.load();
    dialog.m_bRunning = false;
    cancelWhenRunning();
    Click("ok  ");
    okKeptTheWindow = uitest::ModalWindow() != nullptr && Find<QAbstractButton>("ok  ") != nullptr;
    Click("not!");
  });
  EXPECT_TRUE(cancelClicked);
  EXPECT_TRUE(okKeptTheWindow);
  EXPECT_EQ(code, kDV_EndCancel);
  // One pass each, stopped: no further pass started, no preview, nothing moved.
  EXPECT_EQ(runsAfterUpdate, 1);
  EXPECT_EQ(dialog.m_nRuns.load(), 2);
  EXPECT_TRUE(dialog.WasCancelled());
  EXPECT_TRUE(dialog.GetShownShapes().empty());
  EXPECT_EQ(dialog.m_nMessages, 0);
  EXPECT_DOUBLE_EQ(square->GetBounds().minX, 20.0 * 96.0);
  EXPECT_EQ(m_workspace.m_undoNames, (std::vector<std::string>{"FX", "Nest"}));
}

TEST_F(FxNestDialogTest, ClosingTheWindowAfterAPreviewLeavesThePageUnchanged)
{
  CDV_VrimObject* square = AddSquare(20.0, 20.0, 1.0);
  CountingNestDialog dialog(&m_workspace, m_page->GetSelection());
  size_t shown = 0;
  const int64_t code = Run(dialog, [&] {
    Click("bUpd");
    shown = dialog.GetShownShapes().size();
    uitest::ModalWindow()->close();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(shown, 1u);
  EXPECT_EQ(dialog.m_nRuns.load(), 1);
  EXPECT_DOUBLE_EQ(square->GetBounds().minX, 20.0 * 96.0);
  EXPECT_DOUBLE_EQ(square->GetBounds().minY, 20.0 * 96.0);
  EXPECT_EQ(m_workspace.m_undoNames, std::vector<std::string>{"FX"});
}

}  // namespace

}  // namespace fx_nest_dialog_test
