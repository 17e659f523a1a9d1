// The Vantor2's print-and-cut wizard driven without its window: the machine opened and begun on
// the first mark, the laser offset of the settings, the moves through the machine's own
// commands, the mat question, and the machine finished and closed when the run is cancelled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TamberVantorTestSupport.h"
#include "WizardTestSupport.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"
#include "printcut/wizards/CDV_VrimHpglPrint2CutDialog.h"
#include "brands/tamber/internal/CDV_VrimTamberVantorPrint2CutDialog.h"

namespace tamber_vantor2_print2cut_test {

namespace {

using wiztest::Point;

class Vantor2Wizard : public CDV_VrimTamberVantor2Print2CutDialog
{
public:
  Vantor2Wizard(CDV_VrimCutWorkspace* workspace, wiztest::WizardRun& run, CDV_VrimDevice* device,
                std::vector<std::string>* log)
      : CDV_VrimTamberVantor2Print2CutDialog(workspace, &run.m_Document, nullptr, device, &run.m_Record), m_pLog(log)
  {
  }
  void SwitchLaserOff(bool move) override { m_pLog->push_back(move ? "laser off, moved" : "laser off"); }
  std::vector<std::string>* m_pLog;
};

class TamberVantor2Print2Cut : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetX = -20;
    m_Run.m_Cutter.m_Settings.m_nLaserOffsetY = 892;
    m_Run.m_Cutter.m_Marks.SetExpectedMark(1, 100, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(2, 100, 5000);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(3, 4000, 200);
    m_Run.m_Cutter.m_Marks.SetExpectedMark(4, 4000, 5000);
  }
  std::unique_ptr<Vantor2Wizard> Make(int32_t markType)
  {
    m_Run.m_Cutter.m_Marks.SetMarkType(markType);
    auto wizard = std::make_unique<Vantor2Wizard>(&m_Workspace, m_Run, &m_Device, &m_vLog);
    wizard->OnInitDialog();
    return wizard;
  }

  wiztest::PromptWorkspace m_Workspace;
  wiztest::WizardRun m_Run;
  std::vector<std::string> m_vLog;
  wiztest::LoggingVantor2 m_Device{&m_Run.m_Cutter, &m_vLog};
};

TEST_F(TamberVantor2Print2Cut, ThreeBWithTheSettingsLaserOffsetAndTheMachinesMoves)
{
  auto w = Make(2);
  w->OnCommand(kVrimTagNext, nullptr);
  ASSERT_EQ(w->GetPage(), 1);
  EXPECT_TRUE(w->IsBegun());
  EXPECT_EQ(w->GetHintFile().GetFileName(), "regmarkTL.html");
  // The head at the mark plus the laser offset (-20, 892).
  w->OnBladePosition(980, 2892, 1);
  ASSERT_EQ(w->GetPage(), 3);
  w->OnBladePosition(4980, 2892, 1);
  ASSERT_EQ(w->GetPage(), 4);
  w->OnBladePosition(4980, 9892, 1);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndOK);
  EXPECT_EQ(m_Run.m_Cutter.m_Marks.m_vCalls,
            (std::vector<std::string>{"TL " + Point(1000, 2000), "TR " + Point(1000, 9000), "BL " + Point(5000, 2000),
                                      "BR " + Point(5000, 9000), "compute"}));
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "begin", "laser 100,200", "laser on", "laser 4900,2000",
                                              "laser on", "laser 4900,6800", "laser on", "laser off", "move 1000,2000"}));
}

TEST_F(TamberVantor2Print2Cut, TheMatQuestionsAnswerLeadsToTheFirstMark)
{
  m_Device.m_bMat = false;
  m_Workspace.m_nAnswer = kDV_EndOK;
  auto w = Make(1);
  w->OnCommand(kVrimTagNext, nullptr);
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_EQ(m_Workspace.m_vMessages, std::vector<std::string>{"3159/3160?"});
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"open", "mat loaded", "begin", "laser 100,200", "laser on"}));
}

TEST_F(TamberVantor2Print2Cut, CancelAfterTheStartFinishesAndClosesTheMachine)
{
  auto w = Make(1);
  w->OnCommand(kVrimTagNext, nullptr);
  m_vLog.clear();
  w->OnCommand(kDV_EndCancel, nullptr);
  ASSERT_TRUE(w->IsEnded());
  EXPECT_EQ(w->GetEndCode(), kDV_EndCancel);
  EXPECT_EQ(m_vLog, (std::vector<std::string>{"laser off, moved", "begin", "laser off", "finish 256", "close"}));
  EXPECT_FALSE(m_Run.m_Cutter.m_Marks.IsShown());
}

}  // namespace

}  // namespace tamber_vantor2_print2cut_test
