// The Silhouette print-and-cut wizard: the read modes, the second Next that ends with OK, the
// material data taken on every way to the cut, Cancel, and the window's read-again button.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_Sleeper.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/silhouette/internal/CDV_VrimSilhouettePrint2CutDialog.h"

namespace silhouette_wizard_test {

namespace {

using runnertest::Tagged;

// The machine: each read logs its mode and answers as scripted (the last answer repeats).
class FakeSilhouette : public CDV_VrimDeviceSilhouette
{
public:
  // Only the inherited cutter pointer is filled; no port is set, since the four overrides below
  // answer in place of a machine.
  explicit FakeSilhouette(CDV_VrimCutter* cutter) { m_pCutter = cutter; }
  // The call is logged before the answer, so a refused opening still leaves "open" in the log.
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_vCalls.push_back("open");
    return m_bOpens;
  }
  bool Close() override
  {
    m_vCalls.push_back("close");
    return true;
  }
  bool LaserOff() override
  {
    m_vCalls.push_back("laser off");
    return true;
  }
  bool ReadRegistrationMarks(int64_t mode) override
  {
    // The mode is part of the log entry, so one comparison of m_vCalls checks the modes and the
    // order of all calls.
    m_vCalls.push_back("read " + std::to_string(mode));
    // The front answer is copied before the erase below removes it; with no script at all, a read
    // succeeds.
    const bool answer = m_vAnswers.empty() ? true : m_vAnswers.front();
    // The last answer is never removed: {false, false, true} gives false, false, then true for the
    // third read and for each one after it.
    if (m_vAnswers.size() > 1)
      m_vAnswers.erase(m_vAnswers.begin());
    return answer;
  }
  bool m_bOpens = true;
  std::vector<bool> m_vAnswers;
  std::vector<std::string> m_vCalls;
};

class SilhouetteWizard : public ::testing::Test
{
protected:
  // The wizard's waits go to m_Clock, whose recorded lengths a test can compare.
  void SetUp() override { SetSleeper(&m_Clock); }
  void TearDown() override
  {
    // The wizard goes first, while the sleeper, the device and the run it was given still exist.
    m_pWizard.reset();
    SetSleeper(nullptr);
  }
  // Calls OnInitDialog directly instead of running a modal loop, so a test drives the wizard with
  // commands and looks at it in between. The first entry in the device log, "open", comes from
  // this step.
  CDV_VrimSilhouettePrint2CutDialog* Make(CDV_VrimCutJobList* jobs = nullptr)
  {
    m_pWizard = std::make_unique<CDV_VrimSilhouettePrint2CutSpDialog>(&m_Run.m_Workspace, &m_Run.m_Document, jobs,
                                                                      &m_Device, &m_Run.m_Record);
    m_pWizard->OnInitDialog();
    return m_pWizard.get();
  }
  void Next() { m_pWizard->OnCommand(kVrimTagNext, nullptr); }

  CDV_VirtualSleeper m_Clock;
  wiztest::WizardRun m_Run;
  FakeSilhouette m_Device{&m_Run.m_Cutter};
  std::unique_ptr<CDV_VrimSilhouettePrint2CutDialog> m_pWizard;
};

TEST_F(SilhouetteWizard, ReadModesTwoThenSixAndOneAfterAJog)
{
  // Two failures and a success let one test walk through three reads: mode 2 for the first, 6 for
  // the repeat, and 1 once the head was jogged.
  m_Device.m_vAnswers = {false, false, true};
  CDV_VrimSilhouettePrint2CutDialog* w = Make();
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 1);
  Next();
  EXPECT_FALSE(w->AreMarksFound());
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, (std::vector<std::string>{"10000/3082"}));
  // A failed read counts: the next one repeats the search.
  Next();
  // Set by hand in place of real jogging. The scan count alone already stands at 2 here, so mode 1
  // in the log comes from the jog count.
  m_Device.m_nJogCount = 3;
  Next();
  EXPECT_TRUE(w->AreMarksFound());
  EXPECT_EQ(w->GetScanCount(), 3);
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"open", "read 2", "read 6", "read 1"}));
  // Each read waits half a second first.
  EXPECT_EQ(m_Clock.GetPauseLengths(), (std::vector<uint64_t>{500, 500, 500}));
}

TEST_F(SilhouetteWizard, TheSecondNextEndsWithOkWithoutReadingAgain)
{
  // No answers are scripted, so the first Next finds the marks and the second one can only
  // confirm.
  CDV_VrimSilhouettePrint2CutDialog* w = Make();
  EXPECT_FALSE(w->m_buttonScan.IsVisible());
  Next();
  EXPECT_TRUE(w->m_buttonScan.IsVisible());
  EXPECT_FALSE(w->IsEnded());
  Next();
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
  // The device stays open for the cut.
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"open", "read 2"}));
}

TEST_F(SilhouetteWizard, TheCutKeyTakesTheMaterialDataBeforeTheEnd)
{
  // An empty list, not the null of the other tests: there is a list to check, and it holds nothing
  // to cut.
  CDV_VrimCutJobList jobs;
  CDV_VrimSilhouettePrint2CutDialog* w = Make(&jobs);
  // The pad's cut key reads first, then would end: nothing to cut keeps the window.
  w->GetJogPad().PressOk();
  EXPECT_TRUE(w->AreMarksFound());
  // With the marks found, this press tries to end the window; message 10000/3093 appears instead
  // and the wizard stays.
  w->GetJogPad().PressOk();
  EXPECT_FALSE(w->IsEnded());
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, (std::vector<std::string>{"10000/3093"}));
}

TEST_F(SilhouetteWizard, CancelSwitchesTheLaserOffHidesTheMarksAndCloses)
{
  CDV_VrimSilhouettePrint2CutDialog* w = Make();
  w->OnCommand(kDV_EndCancel, nullptr);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndCancel);
  EXPECT_FALSE(m_Run.m_Cutter.m_Marks.IsShown());
  // The order matters: the laser command has to go out before the connection closes.
  EXPECT_EQ(m_Device.m_vCalls, (std::vector<std::string>{"open", "laser off", "close"}));
}

// The machine's cutter-not-found window is shown over the wizard; once the user closed it the
// wizard is still open.
TEST_F(SilhouetteWizard, AMachineThatDoesNotOpenLeavesTheWizardOpen)
{
  m_Device.m_bOpens = false;
  CDV_VrimSilhouettePrint2CutDialog* w = nullptr;
  std::string notFound;
  uitest::RunModal(
      [&] {
        // Make runs inside the modal helper because OnInitDialog does not return until the
        // not-found window is closed; w is set only after that.
        w = Make();
        return int64_t{0};
      },
      [&] {
        // The name is read before the click, since the click closes the window.
        notFound = uitest::ModalWindow()->objectName().toStdString();
        runnertest::Button("ok  ")->click();
      });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(notFound, "CDVNS_VrimCutterNotFoundSilhouetteWindowController");
  EXPECT_FALSE(w->IsEnded());
  EXPECT_EQ(w->GetHintFile().GetPathString(), GetResourceFolderPath() + "/Hints/silhouette/PrintCut/intro.html");
}

TEST(SilhouetteWizardWindow, ReadAgainAppearsOnceTheMarksAreRead)
{
  // This test has no fixture, so it installs the clock itself and must take it out again before
  // the local goes out of scope.
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  wiztest::WizardRun run;
  FakeSilhouette device(&run.m_Cutter);
  CDV_VrimSilhouettePrint2CutSpDialog wizard(&run.m_Workspace, &run.m_Document, nullptr, &device, &run.m_Record);
  bool hiddenFirst = false, shownAfter = false;
  std::string status, next;
  // The lambda runs while the window is up and only collects values; they are checked after the
  // window closed.
  const int64_t code = uitest::RunDoModal(wizard, kVrimSilhouettePrint2CutWindowClass, [&] {
    QWidget* scan = Tagged("bScn");
    // A missing button leaves both flags false, so the checks fail without a null pointer being
    // used.
    hiddenFirst = scan != nullptr && scan->isHidden();
    wizard.OnCommand(kVrimTagNext, nullptr);
    shownAfter = scan != nullptr && !scan->isHidden();
    auto* label = qobject_cast<QLabel*>(Tagged("sDet"));
    status = label ? label->text().toStdString() : "<none>";
    auto* button = qobject_cast<QPushButton*>(Tagged("bNxt"));
    next = button ? button->text().toStdString() : "<none>";
    // Ends the modal loop; RunDoModal returns this code.
    wizard.OnCommand(kDV_EndCancel, nullptr);
  });
  SetSleeper(nullptr);
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(hiddenFirst);
  EXPECT_TRUE(shownAfter);
  std::string read, cut;
  // The expected texts come from the string table, so the test does not depend on the language in
  // use.
  LookupLocalizedString(kVrimStringSilhouetteMarksRead, read);
  LookupLocalizedString(kVrimStringCut, cut);
  EXPECT_EQ(status, read);
  EXPECT_EQ(next, cut);
}

}  // namespace

}  // namespace silhouette_wizard_test
