// The automatic print-and-cut wizard and its brand variants, driven without a window (the wait
// window's answer is scripted); the Graphtec variant runs its real scan progress window with a
// worker thread.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "WizardTestSupport.h"
#include "brands/CDV_VrimBrands.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "printcut/wizards/CDV_VrimHpglAutoPrint2CutDialog.h"
#include "support/FamilyAnswerRows.h"
#include "support/ScopedFamilyTraits.h"

namespace auto_wizard_test {

namespace {

using wiztest::WizardRun;

// The wizard with the wait window's end code scripted.
template <class Base>
class Scripted : public Base
{
public:
  using Base::Base;
  // Stands in for the modal wait window: it counts the request and returns the scripted code at
  // once, which is OK unless a test sets m_nWaitAnswer.
  int64_t RunScanMarksWindow() override
  {
    ++m_nWaitWindows;
    return m_nWaitAnswer;
  }
  int64_t m_nWaitAnswer = kDV_EndOK;
  int m_nWaitWindows = 0;
};

class AutoWizard : public ::testing::Test
{
protected:
  // Scan mode 0 is the starting point, the scan that the user positions and the wait window
  // accompanies. Tests of other modes change it before they call Make.
  void SetUp() override { m_Run.m_Cutter.m_Marks.SetScanMode(0); }

  template <class W = CDV_VrimHpglAutoPrint2CutDialog>
  Scripted<W>* Make()
  {
    // Settings must be in place before Make is called, because OnInitDialog already chooses the
    // first page from them and may even scan. A further Make in the same test destroys the wizard
    // before it, so a pointer from an earlier call must not be used again.
    auto* w = new Scripted<W>(&m_Run.m_Workspace, &m_Run.m_Document, nullptr, &m_Run.m_Device, &m_Run.m_Record);
    m_pWizard.reset(w);
    w->OnInitDialog();
    return w;
  }

  // Members are destroyed in reverse order, so the wizard goes first, while the workspace,
  // document and device it points to still exist.
  WizardRun m_Run;
  std::unique_ptr<CDV_Dialog> m_pWizard;
};

TEST_F(AutoWizard, UserPositionedScanReadsTheMarksAndConfirmsOnTheDonePage)
{
  auto* w = Make();
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_EQ(w->GetHelpPageName(), "intro");
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(w->GetHelpPageName(), "scan");
  EXPECT_TRUE(w->IsScanStarted());
  EXPECT_EQ(w->GetJogPad().GetPadMode(), 2);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->m_nWaitWindows, 1);
  EXPECT_EQ(w->GetPage(), 2);
  EXPECT_EQ(w->GetHelpPageName(), "done");
  // The marks have been read, but the correction is computed only when the done page is confirmed,
  // which is why the count goes from 0 to 1 with the next command.
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_nComputed, 0);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_nComputed, 1);
  // Open and begin belong to entering the scan page, search and read to the scan, and finish and
  // close to confirming the done page.
  EXPECT_EQ(m_Run.m_Device.m_vCalls,
            (std::vector<std::string>{"open", "begin", "search", "read", "finish 1", "close"}));
}

TEST_F(AutoWizard, MachineStartOpensOnTheScanPage)
{
  m_Run.m_Cutter.m_Marks.m_bProgramStartsScan = false;
  auto* w = Make();
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(w->GetHelpPageName(), "scan_mach");
  EXPECT_FALSE(w->GetJogPad().IsActive());
  // The operator starts the scan at the machine, so showing the page sends nothing. Next then
  // opens the device and searches, without the "begin" of the scan that the program starts.
  EXPECT_TRUE(m_Run.m_Device.m_vCalls.empty());
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"open", "search", "read"}));
  EXPECT_EQ(w->GetPage(), 2);
}

TEST_F(AutoWizard, ScanHintNamesFollowOriginStartAndFamily)
{
  struct Case
  {
    int origin;
    bool manual;
    int32_t family;
    const char* name;
  };
  // A family whose record names hint pages of its own.
  const int32_t hints = vrimtest::kTestFamilyCode;
  vrimtest::ScopedFamilyTraits record(hints, {.m_HintPages = "zumbra"});
  // The name is built in a fixed order: "scan", then "_bl" for origin 2, "_mach" when the machine
  // starts the scan, and the family's own ending. Origin 0, machine start and the record's
  // "zumbra" give "scan_mach_zumbra".
  const Case cases[] = {{0, true, 12, "scan"},
                        {2, true, 12, "scan_bl"},
                        {2, false, 12, "scan_bl_mach"},
                        {0, false, hints, "scan_mach_zumbra"},
                        {0, true, hints, "scan_zumbra"}};
  for (const Case& c : cases)
  {
    m_Run.m_Cutter.m_nOriginKind = c.origin;
    m_Run.m_Cutter.m_nFamily = c.family;
    m_Run.m_Cutter.m_Marks.m_bProgramStartsScan = c.manual;
    auto* w = Make();
    EXPECT_EQ(w->GetScanHintName(), c.name);
  }
}

TEST_F(AutoWizard, SecondSheetSkipsTheIntroAndScansAtOnce)
{
  m_Run.m_Cutter.m_Settings.m_nSheetCounter = 2;
  auto* w = Make();
  // No command has been sent yet: with the sheet counter at 2, OnInitDialog alone runs the scan
  // and arrives at the done page.
  EXPECT_EQ(w->m_nWaitWindows, 1);
  EXPECT_EQ(w->GetPage(), 2);
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"open", "begin", "search", "read"}));
}

TEST_F(AutoWizard, StopAbandonsTheScanWithoutMovingAndShowsThePageAgain)
{
  auto* w = Make();
  // The answer is read when the wait window is asked for, so it is enough to set it before the
  // second Next.
  w->m_nWaitAnswer = kDV_EndCancel;
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_FALSE(w->IsEnded());
  // The page shown again begins a new job for the next scan.
  EXPECT_TRUE(w->IsScanStarted());
  // A stop resets the device and finishes with 0, where a completed or cancelled wizard finishes
  // with 1. The last "begin" comes from showing the scan page again.
  EXPECT_EQ(m_Run.m_Device.m_vCalls,
            (std::vector<std::string>{"open", "begin", "search", "reset", "finish 0", "begin"}));
}

TEST_F(AutoWizard, OptionTwoEndsWithoutTheDonePageAndKeepsTheDeviceOpen)
{
  m_Run.m_Cutter.m_Settings.m_nPrintCutOptions = 2;
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_nComputed, 1);
  // There is no "finish" and no "close" here, unlike on the way through the done page, so the
  // device stays open after the wizard has ended.
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"open", "begin", "search", "read"}));
}

TEST_F(AutoWizard, OptionFourLeavesTheCorrectionToTheDevice)
{
  // Options are bits: 2 still ends the wizard without the done page, and adding 4 leaves the
  // correction uncomputed, so the count stays 0 where option 2 alone gives 1.
  m_Run.m_Cutter.m_Settings.m_nPrintCutOptions = 2 | 4;
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_nComputed, 0);
}

TEST_F(AutoWizard, MarksNotReadShowTheMessageAndStayOnTheScanPage)
{
  m_Run.m_Device.m_bReads = false;
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"10000/3141"});
}

TEST_F(AutoWizard, SearchThatCompletesTheScanEndsAtOnce)
{
  // In mode 3 the search does the whole scan, so the wizard neither asks for the wait window nor
  // shows the done page.
  m_Run.m_Cutter.m_Marks.SetScanMode(3);
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->m_nWaitWindows, 0);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
}

TEST_F(AutoWizard, WorkerScanFindsTheMarksOnAThreadAndEnds)
{
  m_Run.m_Cutter.m_Marks.SetScanMode(4);
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  // The result is checked straight after the command, so OnCommand must not return before the
  // worker has finished.
  EXPECT_TRUE(w->AreMarksFound());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(w->m_nWaitWindows, 0);
}

TEST_F(AutoWizard, WorkerScanThatFindsNothingStaysOpen)
{
  m_Run.m_Cutter.m_Marks.SetScanMode(4);
  m_Run.m_Device.m_bFinds = false;
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_FALSE(w->IsEnded());
  // A worker that finds nothing is treated like marks that could not be read: the same message,
  // and the scan page stays for another try.
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"10000/3141"});
}

TEST_F(AutoWizard, CutterHandledMarksOnlyConfirmTheSettings)
{
  m_Run.m_Cutter.m_Marks.SetScanMode(1);
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  // The cutter looks for the marks itself in mode 1, so a single Next ends the wizard and the
  // device is neither opened nor asked to search.
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"finish 1", "close"}));
}

TEST_F(AutoWizard, CancelAfterTheScanStartedReturnsHome)
{
  auto* w = Make();
  w->OnCommand(kVrimTagNext, nullptr);
  // Forgets the calls that started the scan, so the list below shows only what cancelling does.
  m_Run.m_Device.m_vCalls.clear();
  w->OnCommand(kDV_EndCancel, nullptr);
  EXPECT_EQ(w->GetEndCode(), kDV_EndCancel);
  EXPECT_EQ(m_Run.m_Device.m_vCalls, (std::vector<std::string>{"finish 1", "close"}));
  EXPECT_FALSE(m_Run.m_Cutter.m_Marks.IsShown());
}

TEST_F(AutoWizard, GraphtecScansInTheProgressWindowsWorker)
{
  for (bool finds : {true, false})
  {
    // Both passes share one device and workspace, so the calls and messages of the first are
    // cleared before the second is judged.
    m_Run.m_Device.m_bFinds = finds;
    m_Run.m_Device.m_vCalls.clear();
    m_Run.m_Workspace.m_vMessages.clear();
    auto* w = Make<CDV_VrimGraphtecAutoPrint2CutDialog>();
    EXPECT_FALSE(w->GetJogPad().IsActive());
    w->OnCommand(kVrimTagNext, nullptr);
    EXPECT_EQ(w->GetPage(), 1);
    w->OnCommand(kVrimTagNext, nullptr);
    if (finds)
    {
      EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
      EXPECT_TRUE(m_Run.m_Workspace.m_vMessages.empty());
    }
    else
    {
      EXPECT_FALSE(w->IsEnded());
      EXPECT_EQ(m_Run.m_Workspace.m_vMessages, std::vector<std::string>{"10000/3141"});
    }
    EXPECT_EQ(m_Run.m_Device.m_vCalls[2], "search") << finds;
    EXPECT_TRUE(m_Run.m_Device.m_bSearchReported) << finds;
    // The progress window lives only as long as the scan. The device must have let go of it by
    // now, whether or not the marks were found, or it would keep a pointer to a destroyed window.
    EXPECT_EQ(m_Run.m_Device.m_pProgress, nullptr) << finds;
  }
}

// Every code gets the automatic wizard its row of the answers table names: the window of its own
// the row answers yes, else the HP-GL wizard when the row answers HpglAutoPrintCut, else none (as
// does a code outside the range). Each wizard is made for some code.
TEST(AutoWizardFactory, ClassesFollowTheFamilyTable)
{
  using vrimtest::family_answers::AnswersYes;
  // The brands' own wizards, as start-up registers them (main has declared the KNK windows
  // already, so the second declaration's answer is not asked).
  RegisterVrimBrands();
  const std::pair<const char*, const char*> ownWindows[] = {
      {"AutoPrintCutVzk", "CDV_VrimVzkAutoPrint2CutDialog"},
      {"AutoPrintCutGraphtec", "CDV_VrimGraphtecAutoPrint2CutDialog"},
      {"AutoPrintCutPazzles", "CDV_VrimPazzlesAutoPrint2CutDialog"},
  };
  std::set<std::string> classes;
  for (int32_t family : vrimtest::family_answers::CodesToAsk())
  {
    std::string expected;
    // The first row answered yes wins, so the order of ownWindows is an order of precedence. The
    // HP-GL wizard is expected only when none of the three applies, even if the family answers yes
    // to that as well.
    for (const auto& [answer, window] : ownWindows)
      if (expected.empty() && AnswersYes(family, answer))
        expected = window;
    if (expected.empty() && AnswersYes(family, "HpglAutoPrintCut"))
      expected = "CDV_VrimHpglAutoPrint2CutDialog";
    const char* name = GetAutoPrint2CutClassName(family);
    EXPECT_EQ(name ? std::string(name) : std::string(), expected) << family;
    if (name != nullptr)
      classes.insert(name);
  }
  // The loop above would also pass if a wizard were never named, so each of them must have turned
  // up for at least one code.
  for (const auto& [answer, window] : ownWindows)
    EXPECT_EQ(classes.count(window), 1u) << window;
  EXPECT_EQ(classes.count("CDV_VrimHpglAutoPrint2CutDialog"), 1u);
  WizardRun run;
  std::unique_ptr<CDV_Dialog> made(
      CreateAutoPrint2CutDialog(46, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record));
  // A class name alone does not prove that the factory builds that class, so one window is really
  // made and its type checked. Code 1 has no automatic wizard and gives null.
  EXPECT_NE(dynamic_cast<CDV_VrimGraphtecAutoPrint2CutDialog*>(made.get()), nullptr);
  EXPECT_EQ(CreateAutoPrint2CutDialog(1, &run.m_Workspace, &run.m_Document, nullptr, &run.m_Device, &run.m_Record),
            nullptr);
}

}  // namespace

}  // namespace auto_wizard_test
