// The Tamber Vantor print-and-cut wizard of the first generations driven without its window:
// the page orders of the mark types, the predicted laser moves, the derived corner, the hand-off
// to the mark set, the way back to the top-left mark, Previous, Cancel and the offset mode.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>

#include <memory>
#include <string>
#include <vector>

#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "WizardTestSupport.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorPrint2CutDialog.h"

namespace tamber_vantor_print2cut_test {

namespace {

using wiztest::Point;

// Stands in for the machine by logging the connection, the laser and the mat load instead of
// writing to a port. It shares its log with LoggedWizard, so one list shows the order of device
// calls and wizard commands. The log is not owned and must outlive the device.
class FakeVantor : public CDV_VrimDeviceTamberVantor
{
public:
  FakeVantor(CDV_VrimCutter* cutter, std::vector<std::string>* log) : m_pLog(log) { m_pCutter = cutter; }
  bool Connect(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    m_pLog->push_back("open");
    // The open flag follows the result, so a refused connection leaves the device closed for the
    // wizard's later checks.
    m_bPortOpen = m_bOpens;
    return m_bOpens;
  }
  bool LaserOn(bool move) override
  {
    m_pLog->push_back(move ? "laser on, moved" : "laser on");
    return true;
  }
  bool LoadMat() override
  {
    m_pLog->push_back("load mat");
    return true;
  }
  // Marks the port closed before the base class destructor runs, as no real port was opened.
  ~FakeVantor() override { m_bPortOpen = false; }
  bool m_bOpens = true;
  std::vector<std::string>* m_pLog;
};

// The wizard with the machine's own commands and the laser switch logged.
class LoggedWizard : public CDV_VrimTamberVantorPrint2CutDialog
{
public:
  // m_pLog is set after the base class is built. That is early enough, because virtual calls made
  // inside the base constructor do not reach the overrides below.
  LoggedWizard(wiztest::WizardRun& run, CDV_VrimDevice* device, std::vector<std::string>* log)
      : CDV_VrimTamberVantorPrint2CutDialog(&run.m_Workspace, &run.m_Document, nullptr, device, &run.m_Record),
        m_pLog(log)
  {
  }
  void SendMachineCommand(const std::string& text) override { m_pLog->push_back(text); }
  // The text records whether a move was asked for: Cancel asks for one, while a finished run
  // switches the laser off in place.
  void SwitchLaserOff(bool move) override { m_pLog->push_back(move ? "laser off, moved" : "laser off"); }
  bool QueryMatLoaded() override { return m_bMat; }
  bool ShowHintFile(const char* name)
  {
    m_vPages.push_back(name);
    return CDV_VrimTamberVantorPrint2CutDialog::ShowHintFile(name);
  }
  bool m_bMat = true;
  std::vector<std::string>* m_pLog;
  std::vector<std::string> m_vPages;
};

class TamberVantorPrint2Cut : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_nLaserOffsetX = 0;
    g_nLaserOffsetY = 0;
    // Marks 1 to 4 are top left, top right, bottom left and bottom right. x grows from top to
    // bottom and y from left to right, so top and bottom lie 3900 apart and left and right 4800.
    m_Run.m_Cutter.m_Marks.SetExpectedMark(1, 100, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(2, 100, 5000);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(3, 4000, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(4, 4000, 5000);
  }
  void TearDown() override
  {
    g_nLaserOffsetX = 0;
    g_nLaserOffsetY = 0;
  }
  // Builds a new wizard on its intro page. The mark type is set first because it decides the page
  // order. The old wizard is destroyed before the log is cleared, so nothing it logs on its way
  // out reaches the new test steps. The returned pointer belongs to the fixture and is invalid
  // after the next Make.
  LoggedWizard* Make(int32_t markType)
  {
    m_Run.m_Cutter.m_Marks.SetMarkType(markType);
    m_Device.m_bPortOpen = false;
    m_pWizard.reset();
    m_vLog.clear();
    m_pWizard = std::make_unique<LoggedWizard>(m_Run, &m_Device, &m_vLog);
    m_pWizard->OnInitDialog();
    return m_pWizard.get();
  }
  // The pad reports the head at (x, y).
  void Confirm(int64_t x, int64_t y) { m_pWizard->OnBladePosition(x, y, 1); }
  void Next() { m_pWizard->OnCommand(kVrimTagNext, nullptr); }

  wiztest::WizardRun m_Run;
  std::vector<std::string> m_vLog;
  // Needs the cutter and the log, so both are declared above it. The wizard comes last and is
  // therefore destroyed while its device still exists.
  FakeVantor m_Device{&m_Run.m_Cutter, &m_vLog};
  std::unique_ptr<LoggedWizard> m_pWizard;
};

// Type 2 visits pages 1, 3 and 4. The laser is sent ahead by the expected distance from the
// measured top-left mark: 1000 + 3900 = 4900 for bottom left, and 2000 + 4800 = 6800 in y for
// bottom right. The bottom-right move still uses x 4900, although bottom left was found at 5000,
// so it is reckoned from the top-left mark alone.
TEST_F(TamberVantorPrint2Cut, ThreeBMeasuresTopLeftBottomLeftBottomRightAndDerivesTopRight)
{
  LoggedWizard* w = Make(2);
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
  Next();
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(w->m_bladeMover.GetPadMode(), 2);
  Confirm(1000, 2000);
  EXPECT_EQ(w->GetPage(), 3);
  Confirm(5000, 2000);
  EXPECT_EQ(w->GetPage(), 4);
  EXPECT_EQ(w->m_bladeMover.GetPadMode(), 1);
  Confirm(5000, 9000);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "!SBP100,200;", "laser on",
                                              // BL and BR where the top-left mark was found
                                              "!SBP4900,2000;", "laser on", "!SBP4900,6800;", "laser on",
                                              // back to the top-left mark
                                              "laser off", "!ASP150,0;", "!SBP1000,2000;"}));
  // Top right was not measured: it completes the rectangle with the x of top left and the y of
  // bottom right. All four corners are handed over before "compute".
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TL " + Point(1000, 2000), "TR " + Point(1000, 9000), "BL " + Point(5000, 2000),
                                      "BR " + Point(5000, 9000), "compute"}));
  EXPECT_TRUE(m_Run.m_Cutter.m_Marks.IsShown());
}

// The pad reports the head with the laser offset in it, so 1855 - 855 = 1000 and 5855 - 855 = 5000
// reach the mark set. Type 1 visits pages 1, 2 and 4, and bottom left gets the x of bottom right
// and the y of top left.
TEST_F(TamberVantorPrint2Cut, TheLaserOffsetIsTakenOffAndThreeTDerivesBottomLeft)
{
  g_nLaserOffsetX = 855;
  LoggedWizard* w = Make(1);
  Next();
  Confirm(1855, 2000);
  EXPECT_EQ(w->GetPage(), 2);
  Confirm(1855, 9000);
  EXPECT_EQ(w->GetPage(), 4);
  Confirm(5855, 9000);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TL " + Point(1000, 2000), "TR " + Point(1000, 9000), "BL " + Point(5000, 2000),
                                      "BR " + Point(5000, 9000), "compute"}));
}

TEST_F(TamberVantorPrint2Cut, PreviousOnTheLastMarkGoesBackByTheMarkType)
{
  struct Case
  {
    int32_t type;
    std::vector<std::pair<int64_t, int64_t>> marks;  // before the last page
    int back;
  };
  // Type 0 goes from page 1 straight to 4, type 1 passes through 2 and type 2 through 3. Previous
  // must retrace the same path, so page 4 has three different pages before it.
  const Case cases[] = {{0, {{1000, 2000}}, 1}, {1, {{1000, 2000}, {1000, 9000}}, 2}, {2, {{1000, 2000}, {5000, 2000}}, 3}};
  for (const Case& c : cases)
  {
    LoggedWizard* w = Make(c.type);
    Next();
    for (auto [x, y] : c.marks)
      Confirm(x, y);
    ASSERT_EQ(w->GetPage(), 4) << c.type;
    w->OnCommand(kVrimTagPrevious, nullptr);
    EXPECT_EQ(w->GetPage(), c.back) << c.type;
    w->OnCommand(kVrimTagPrevious, nullptr);
    EXPECT_EQ(w->GetPage(), c.back == 1 ? 0 : 1) << c.type;
  }
}

TEST_F(TamberVantorPrint2Cut, CancelWithTheMachineOpenSwitchesTheLaserOffAndSendsTheHeadHome)
{
  LoggedWizard* w = Make(1);
  Next();
  // Drops the entries for opening and the first laser move, leaving what Cancel itself sends.
  m_vLog.clear();
  w->OnCommand(kDV_EndCancel, nullptr);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndCancel);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"laser off, moved", "!SBP0,0;"}));
  EXPECT_FALSE(m_Run.m_Cutter.m_Marks.IsShown());
}

// Next was not pressed, so the device was not connected and there is no laser to switch off or
// head to send home.
TEST_F(TamberVantorPrint2Cut, CancelWithTheMachineClosedSendsNothing)
{
  LoggedWizard* w = Make(1);
  w->OnCommand(kDV_EndCancel, nullptr);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_TRUE(m_vLog.empty());
}

TEST_F(TamberVantorPrint2Cut, TheOffsetConfirmationLeavesTheHeadOnTheLastMark)
{
  LoggedWizard* w = Make(0);
  Next();
  Confirm(1000, 2000);
  ASSERT_EQ(w->GetPage(), 4);
  m_vLog.clear();
  // The pad's own head query needs the machine; its report comes from Confirm below.
  w->m_bladeMover.EnablePad(false);
  w->OnCommand(kVrimTagConfirmWithOffset, nullptr);
  EXPECT_TRUE(w->IsLaserOffsetMode());
  // The pad reads the head and reports it.
  Confirm(5000, 9000);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_FALSE(w->IsLaserOffsetMode());
  // Unlike a normal finish, this one sends no laser switch and no move back to the top-left mark.
  EXPECT_TRUE(m_vLog.empty());
  // With two marks no corner is derived; the two that were not measured are passed as (0,0).
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TL " + Point(1000, 2000), "TR " + Point(0, 0), "BL " + Point(0, 0),
                                      "BR " + Point(5000, 9000), "compute"}));
}

TEST_F(TamberVantorPrint2Cut, TheIntroStaysWithoutTheMatOrTheMachine)
{
  LoggedWizard* w = Make(1);
  w->m_bMat = false;
  Next();
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_EQ(m_Run.m_Workspace.m_vMessages, (std::vector<std::string>{"3084/3085"}));
  // The device is marked closed again so that the second Next has to connect, and this time the
  // connection is refused. That failure goes to the reports, while the missing mat gave a message.
  m_Device.m_bPortOpen = false;
  m_Device.m_bOpens = false;
  w->m_bMat = true;
  Next();
  EXPECT_EQ(w->GetPage(), 0);
  EXPECT_EQ(m_Run.m_Workspace.m_vReports.size(), 1u);
}

}  // namespace

}  // namespace tamber_vantor_print2cut_test

namespace tamber_vantor_print2cut_test {

namespace {

// A tag that is missing or is not a combo box gives an empty list, so the test fails on the
// comparison and does not crash.
std::vector<std::string> Items(const char* tag)
{
  std::vector<std::string> items;
  if (auto* list = qobject_cast<QComboBox*>(runnertest::Tagged(tag)))
    for (int i = 0; i < list->count(); ++i)
      items.push_back(list->itemText(i).toStdString());
  return items;
}

std::string Current(const char* tag)
{
  auto* list = qobject_cast<QComboBox*>(runnertest::Tagged(tag));
  return list != nullptr ? list->currentText().toStdString() : "<none>";
}

TEST(TamberVantorPrint2CutWindow, TheDrawOrCutListAndTheFirstTool)
{
  DeclareTamberVantorPrint2CutWindow();
  wiztest::WizardRun run;
  std::vector<std::string> log;
  FakeVantor device(&run.m_Cutter, &log);
  CDV_VrimCutterSettingsToolData* tool = run.m_Cutter.m_Settings.GetTool(0);
  ASSERT_NE(tool, nullptr);
  tool->m_bForceDefaults = true;
  std::vector<std::string> firstDraw, secondDraw;
  std::string firstShown, secondShown;
  {
    CDV_VrimTamberVantorPrint2CutDialog first(&run.m_Workspace, &run.m_Document, nullptr, &device, &run.m_Record);
    // The lists exist while the window is open, so they are read inside the callback and compared
    // later. The cancel at its end closes the window and lets RunDoModal return. The block
    // destroys this dialog before the second one is made, so the same tag then finds the second
    // one's list.
    uitest::RunDoModal(first, kVrimTamberVantorPrint2CutWindowClass, [&] {
      firstDraw = Items("mDrw");
      firstShown = Current("mDrw");
      first.OnCommand(kDV_EndCancel, nullptr);
    });
  }
  {
    CDV_VrimTamberVantor1Print2CutDialog second(&run.m_Workspace, &run.m_Document, nullptr, &device, &run.m_Record);
    uitest::RunDoModal(second, kVrimTamberVantorPrint2CutWindowClass, [&] {
      secondDraw = Items("mDrw");
      secondShown = Current("mDrw");
      second.OnCommand(kDV_EndCancel, nullptr);
    });
  }
  EXPECT_EQ(firstDraw, (std::vector<std::string>{"Ignore", "Draw", "Cut"}));
  // The first generation does not show the tool; the Vantor1 shows its forced cut.
  EXPECT_EQ(firstShown, "Ignore");
  EXPECT_EQ(secondDraw, (std::vector<std::string>{"Ignore", "Draw", "Cut"}));
  EXPECT_EQ(secondShown, "Cut");
}

}  // namespace

}  // namespace tamber_vantor_print2cut_test
