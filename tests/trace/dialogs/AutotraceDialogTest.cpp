// The trace window over its shipped layout: validation of the typed values, the opening values,
// the continue-tracing flow, Cancel, and the window's refusal to end while its worker runs.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "trace/AutotraceTestFakes.h"
#include "trace/CDV_VrimAutotrace4Dialog.h"
#include "trace/image/CDV_Image.h"
#include "trace/image/CDV_ImagePng.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_VrimAutotraceViews.h"

namespace {

using autotracetest::FakeHost;
using autotracetest::FakeTracer;

// Runs the worker's task at once on the test thread and records what the window asked.
class ScriptedDialog : public CDV_VrimAutotrace4Dialog
{
public:
  using CDV_VrimAutotrace4Dialog::CDV_VrimAutotrace4Dialog;

  bool StartWorker(CDV_DialogWorkerThreadParams* params) override
  {
    delete params->m_pProgress;
    params->m_pProgress = nullptr;
    if (m_DuringWork)
      m_DuringWork();
    DoWork(params);
    OnWorkDone(params);
    return true;
  }

  CDV_ControlEditBox& Detail() { return m_Detail; }
  CDV_ControlEditBox& Level() { return m_Level; }

  std::vector<std::pair<int, int>> m_Messages;
  std::deque<int64_t> m_Answers;
  int m_nAsked = 0;
  std::function<void()> m_DuringWork;

protected:
  void ShowTraceMessage(int titleId, int textId) override { m_Messages.emplace_back(titleId, textId); }
  int64_t AskContinueTracing() override
  {
    ++m_nAsked;
    if (m_Answers.empty())
      return kDV_EndCancel;
    const int64_t answer = m_Answers.front();
    m_Answers.pop_front();
    return answer;
  }
};

QWidget* Find(const char* tag)
{
  return FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf(tag));
}

bool Click(const char* tag)
{
  auto* button = qobject_cast<QAbstractButton*>(Find(tag));
  if (button == nullptr)
    return false;
  button->click();
  return true;
}

// Writes a 24-bit picture whose pixel (x, y) is colour(x, y) (0x00BBGGRR).
bool WritePicture(const std::string& path, int64_t width, int64_t height,
                  const std::function<uint32_t(int64_t, int64_t)>& colour)
{
  std::vector<uint8_t> pixels;
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      pixels.push_back(uint8_t(c & 0xFF));
      pixels.push_back(uint8_t((c >> 8) & 0xFF));
      pixels.push_back(uint8_t((c >> 16) & 0xFF));
    }
  return WritePngFile(width, height, 24, pixels.data(), CDV_Path(path));
}

std::string TextOf(const char* tag)
{
  return Find(tag)->property("text").toString().toStdString();
}

class AutotraceDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterAutotraceWindowPeers();
    m_picture = m_dir.File("picture.png");
    ASSERT_TRUE(WritePicture(m_picture, 4, 4, [](int64_t, int64_t) { return 0u; }));
  }
  void TearDown() override { uitest::Flush(); }

  // Runs the window; a picture is loaded first unless the test loads its own.
  int64_t Run(const std::function<void()>& action)
  {
    return uitest::RunDoModal(m_dialog, kDV_AutotraceLayoutName, [&] {
      if (m_bLoad) {
        EXPECT_TRUE(m_dialog.LoadSourceImage(CDV_Path(m_picture)));
        m_dialog.OnSourceLoaded();
      }
      action();
    });
  }

  vrimtest::TempDir m_dir;
  std::string m_picture;
  bool m_bLoad = true;
  FakeHost m_host;
  FakeTracer m_tracer;
  ScriptedDialog m_dialog{&m_host, &m_tracer};
};

TEST_F(AutotraceDialogTest, DetailAboveHundredIsRefusedAndZeroMeansSpeckleHundred)
{
  const int64_t code = Run([&] {
    m_dialog.Detail().SetText("150", false);
    m_dialog.OnEditEnd(&m_dialog.Detail());
    EXPECT_EQ(m_host.m_Options.turdSize, 2);
    ASSERT_TRUE(Click("bAup"));  // the update reads the fields first and stops
    EXPECT_EQ(m_tracer.m_nSingle, 0);
    m_dialog.Detail().SetText("0", false);
    m_dialog.OnEditEnd(&m_dialog.Detail());
    EXPECT_EQ(m_host.m_Options.turdSize, 100);
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_dialog.m_Messages, (std::vector<std::pair<int, int>>{{10001, 3018}, {10001, 3018}}));
}

TEST_F(AutotraceDialogTest, OpeningValuesShowTheBlackLevelOnTheFullByteScale)
{
  m_host.m_Options.threshold = 0.8;
  std::string shown;
  Run([&] {
    m_dialog.Level().SetText("12", false);
    ASSERT_TRUE(Click("bDef"));
    shown = qobject_cast<QLineEdit*>(Find("eAub"))->text().toStdString();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(shown, "204");
}

TEST_F(AutotraceDialogTest, ContinueAnsweredOkKeepsTheWindowAndAddsASecondTrace)
{
  m_host.m_bContinue = true;
  m_dialog.m_Answers = {kDV_EndOK, kDV_EndCancel};
  bool imageButtonAfterFirst = true;
  const int64_t code = Run([&] {
    ASSERT_TRUE(Click("ok  "));
    EXPECT_EQ(m_dialog.GetTraceCount(), 1);
    EXPECT_TRUE(m_host.m_Added.empty());
    imageButtonAfterFirst = Find("bAui")->isEnabled();
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_FALSE(imageButtonAfterFirst);
  EXPECT_EQ(m_tracer.m_nSingle, 2);
  EXPECT_EQ(m_dialog.m_nAsked, 2);
  ASSERT_EQ(m_host.m_Added.size(), 1u);
  CDV_VrimObject* placed = m_host.m_Added[0].first;
  EXPECT_TRUE(placed->IsContainerKind());
  EXPECT_EQ(placed->GetChildCount(), 2);
  EXPECT_EQ(m_host.m_Added[0].second, 0x12u);
  EXPECT_TRUE(m_host.m_bContinue);
}

TEST_F(AutotraceDialogTest, CancelAfterContinuingAddsNothing)
{
  m_host.m_bContinue = true;
  m_dialog.m_Answers = {kDV_EndOK};
  const int64_t code = Run([&] {
    ASSERT_TRUE(Click("ok  "));
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_dialog.GetTraceCount(), 1);
  EXPECT_TRUE(m_host.m_Added.empty());
}

TEST_F(AutotraceDialogTest, NeitherCancelNorClosingEndsTheWindowWhileTheWorkerRuns)
{
  bool workingSeen = false;
  m_dialog.m_DuringWork = [&] {
    workingSeen = m_dialog.IsWorking() && m_dialog.EditState().m_bBusy;
    m_dialog.OnCommand(kDV_EndCancel, nullptr);
    m_dialog.OnClose();
    EXPECT_FALSE(Find("not!")->isEnabled());
  };
  const int64_t code = Run([&] { ASSERT_TRUE(Click("ok  ")); });
  EXPECT_TRUE(workingSeen);
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_EQ(m_host.m_Added.size(), 1u);
  EXPECT_FALSE(m_dialog.IsWorking());
  EXPECT_FALSE(m_dialog.EditState().m_bBusy);
}

TEST_F(AutotraceDialogTest, PreviewTraceShowsTheResultAndPlacesNothing)
{
  const int64_t code = Run([&] {
    ASSERT_TRUE(Click("bAup"));
    EXPECT_TRUE(m_host.m_Options.runFlag);
    EXPECT_EQ(qobject_cast<QWidget*>(Find("sNod"))->property("text").toString().toStdString(), "4");
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_tracer.m_nSingle, 1);
  EXPECT_TRUE(m_host.m_Added.empty());
}

TEST_F(AutotraceDialogTest, SavingWritesTheAccumulatedResultAndKeepsTheWindowOpen)
{
  m_dialog.SetSourcePath(CDV_Path("/pictures/cat.png"));
  const int64_t code = Run([&] {
    EXPECT_TRUE(m_dialog.StartSaveSvg(CDV_Path("/out/cat.png.svg")));
    ASSERT_EQ(m_host.m_Written.size(), 1u);
    EXPECT_EQ(m_host.m_Written[0].first, m_dialog.GetAccumulated());
    EXPECT_EQ(m_host.m_Written[0].second, "/out/cat.png.svg");
    EXPECT_FALSE(m_host.m_Options.runFlag);
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(m_host.m_Added.empty());
}

TEST_F(AutotraceDialogTest, ControllerHandsOutTheViewsByTag)
{
  bool previewFound = false, paletteFound = false, tracking = false, firstActivationOnce = false;
  Run([&] {
    auto* controller = qobject_cast<CDVNS_VrimAutotraceWindowController*>(uitest::ModalController());
    ASSERT_NE(controller, nullptr);
    QWidget* preview = controller->GetNativeControl(uitest::TagOf("uPrv"));
    previewFound = qobject_cast<CDVNS_VrimAutotracePreviewNSView*>(preview) != nullptr;
    paletteFound =
        qobject_cast<CDVNS_VrimAutotracePaletteNSView*>(controller->GetNativeControl(uitest::TagOf("uPlv"))) != nullptr;
    // Moves without a pressed button reach the preview too.
    tracking = preview != nullptr && preview->hasMouseTracking();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(uitest::ModalWindow(), &activate);
    const int32_t afterFirst = controller->GetBecomeKeyCount();
    QCoreApplication::sendEvent(uitest::ModalWindow(), &activate);
    firstActivationOnce = controller->GetBecomeKeyCount() == afterFirst + 1;
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(previewFound);
  EXPECT_TRUE(paletteFound);
  EXPECT_TRUE(tracking);
  EXPECT_TRUE(firstActivationOnce);
}

}  // namespace
