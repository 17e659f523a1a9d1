// The HP-GL device's interactive operations: connection test, jogs, cross, mark replies,
// finish and the after-cut step.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"

namespace hpgl_interactive_tests {

using namespace devtest;

namespace {

using Device = ScriptedDevice<CDV_VrimDeviceHpgl>;

}  // namespace

TEST(HpglInteractive, TestConnectionSendsHeaderMovesAndFooter)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  ASSERT_TRUE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_Capture.m_vWrites,
            (std::vector<std::string>{"IN;PA;PU;", "U0,500 ", "U0,0 ", "!PG;"}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{1000}));
  EXPECT_EQ(device.m_Capture.GetLog(), nullptr);
  EXPECT_FALSE(device.m_bPortOpen);
}

TEST(HpglInteractive, TestConnectionWithoutMachineIsNineteen)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Capture.m_bFind = false;
  EXPECT_FALSE(device.TestConnection(&f.m_Document));
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_EQ(device.m_Capture.GetLog(), nullptr);
}

TEST(HpglInteractive, ParseMarkReply)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  int64_t x = 0, y = 0;
  EXPECT_TRUE(device.ParseMarkReply("!1:120, 340", x, y));
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 340);
  EXPECT_FALSE(device.ParseMarkReply("!1;120, 340", x, y));
  EXPECT_FALSE(device.ParseMarkReply("!1:", x, y));
  EXPECT_TRUE(device.ParseMarkReply("!1:77;", x, y));
  EXPECT_EQ(x, 77);
  EXPECT_EQ(y, 0);
}

TEST(HpglInteractive, JogBeforeHeaderSendsTheHeaderFirstAndClamps)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nJogNormal = 250;
  Device device(&f.m_Cutter);
  device.Initialize();
  device.MoveToPosition(100, 40);
  device.m_Capture.m_vWrites.clear();
  device.JogXMinus(2);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"U0,40 "}));
  EXPECT_EQ(device.m_nHeadX, 0);

  Device fresh(&f.m_Cutter);
  fresh.JogYPlus(0);
  EXPECT_EQ(fresh.m_Capture.m_vWrites, (std::vector<std::string>{"IN;PA;PU;", "U0,2 "}));
}

TEST(HpglInteractive, CrossAroundTheHeadReturnsToIt)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_nHeadX = 1000;
  device.m_nHeadY = 2000;
  device.m_nCrossOffsetX = 500;
  ASSERT_TRUE(device.DrawCross());
  EXPECT_EQ(device.m_Capture.Taken(), "U1300,2000 D1700,2000 U1500,1800 D1500,2200 U1000,2000 ");
  EXPECT_EQ(device.m_nCrossX, 1500);
}

TEST(HpglInteractive, FinishHomeOrKeep)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.Finish(1);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());  // no header sent yet
  device.Initialize();
  device.MoveTo(300, 400);
  device.m_Capture.m_vWrites.clear();
  device.Finish(2);
  EXPECT_EQ(device.m_Capture.m_vWrites, (std::vector<std::string>{"!PG;"}));
  EXPECT_EQ(device.m_nSavedX, 300);
  EXPECT_EQ(device.m_nSavedY, 400);
  device.m_Capture.m_vWrites.clear();
  device.Finish(1);
  EXPECT_EQ(device.m_Capture.Taken(), "U0,0 !PG;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000, 2000}));
}

TEST(HpglInteractive, AfterCutOfACancelledRunOnlyCancels)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  RecordingProgress progress;
  progress.m_bCancelled = true;
  device.SetProgress(&progress);
  device.m_nLastDrawX = 500;
  device.AfterCut();
  EXPECT_EQ(device.m_nCancels, 1);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  EXPECT_TRUE(device.m_strCommands.empty());
}

TEST(HpglInteractive, AfterCutActions)
{
  struct Case
  {
    int action;
    const char* text;
  };
  for (const Case& c : {Case{0, "U500,600 !PG;"}, Case{1, "U0,0 !PG;"}, Case{2, "U2016,0 !PG;"}, Case{3, "U2016,0 "}})
  {
    RunFixture f;
    f.m_Cutter.m_Settings.m_nAfterCut = c.action;
    f.m_Cutter.m_Settings.m_dAfterCutAdvance = 1.0;
    Device device(&f.m_Cutter);
    device.m_nLastDrawX = 500;
    device.m_nLastDrawY = 600;
    device.m_nMaxX = 1000;
    device.AfterCut();
    EXPECT_EQ(device.m_Capture.Taken(), c.text) << c.action;
  }
}

TEST(HpglInteractive, MarkSearchCommandAndPause)
{
  RunFixture f;
  CDV_VrimRegMarksBase& marks = f.m_Cutter.m_Settings.m_Marks;
  marks.SetExpectedMark(1, 1000, 1000);
  marks.SetExpectedMark(2, 9000, 1000);
  marks.SetExpectedMark(4, 9000, 7000);
  f.m_Cutter.m_Settings.m_nHomeX = 55;
  Device device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;  // vertical
  ASSERT_TRUE(device.SearchMarks(&marks));
  EXPECT_EQ(device.m_Capture.Taken(), "TB25,6000,8000;CT1;\n");
  EXPECT_EQ(f.m_Cutter.m_Settings.m_nHomeX, 0);
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), std::vector<uint64_t>(50, 50));
}

TEST(HpglInteractive, ConnectTakesTheFirstToolAndOpensOnce)
{
  RunFixture f;
  CDV_VrimCutterSettingsToolData* tool = f.m_Cutter.m_Settings.GetCutTool(0);
  ASSERT_NE(tool, nullptr);
  tool->m_nUpSpeed = 11, tool->m_nSpeed = 22, tool->m_nPressure = 33, tool->m_nSecondPressure = 44;
  Device device(&f.m_Cutter);
  ASSERT_TRUE(device.Connect(&f.m_Document, nullptr));
  EXPECT_EQ(device.m_nUpSpeed, 11);
  EXPECT_EQ(device.m_nCutSpeed, 22);
  EXPECT_EQ(device.m_nPressure, 33);
  EXPECT_EQ(device.m_nScorePressure, 44);
  EXPECT_TRUE(device.m_bPortOpen);
  ASSERT_TRUE(device.Connect(&f.m_Document, nullptr));
  EXPECT_EQ(device.m_Capture.m_nOpens, 1);

  Device missing(&f.m_Cutter);
  missing.m_Capture.m_bOpenOk = false;
  EXPECT_FALSE(missing.Connect(&f.m_Document, nullptr));
  EXPECT_EQ(missing.m_nLastError, 19u);
}

namespace {

class RewindDevice : public Device
{
public:
  using Device::Device;
  void Rewind(int64_t x, int64_t y) override
  {
    m_nRewindX = x;
    m_nRewindY = y;
  }
  int64_t m_nRewindX = 0, m_nRewindY = 0;
};

class RewindOnSecondPoll : public RecordingProgress
{
public:
  void SetCanRewind(bool can) override { m_vEvents.push_back(can ? "rewind on" : "rewind off"); }
};

}  // namespace

TEST(HpglInteractive, AdvanceAndRewindWaitsForTheUser)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nAfterCut = 3;
  f.m_Cutter.m_Settings.m_bAdvanceRewind = true;
  f.m_Cutter.m_Settings.m_dAfterCutAdvance = 1.0;
  RewindDevice device(&f.m_Cutter);
  RewindOnSecondPoll progress;
  progress.m_bRewindRequested = true;
  device.SetProgress(&progress);
  device.m_nMaxX = 1000;
  device.AfterCut();
  EXPECT_EQ(device.m_Capture.Taken(), "U2016,0 ");
  EXPECT_EQ(progress.m_vEvents, (std::vector<std::string>{"cancel off", "rewind on"}));
  EXPECT_EQ(device.m_nRewindX, -2016);
}

}  // namespace hpgl_interactive_tests
