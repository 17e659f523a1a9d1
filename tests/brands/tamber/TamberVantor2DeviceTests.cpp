#include <gtest/gtest.h>

#include "devices/hpgl/DeviceTestSupport.h"
#include "brands/tamber/internal/CDV_VrimDeviceTamberVantor2.h"

namespace tamber_vantor2_device_tests {

using namespace devtest;

namespace {

struct Vantor2Fixture
{
  Vantor2Fixture() : device(&f.m_Cutter)
  {
    g_nVantor2PointAX = g_nVantor2PointAY = g_nVantor2PointBX = g_nVantor2PointBY = 0;
    g_bVantor2PointsSet = false;
    g_bVantor2MatLoaded = false;
    g_bVantor2SlowLink = false;
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
    f.m_Document.SetMatSize(12.0, 12.0);
  }
  ~Vantor2Fixture()
  {
    g_bVantor2PointsSet = false;
    g_bVantor2MatLoaded = false;
    g_bVantor2SlowLink = false;
  }
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceTamberVantor2> device;
};

TEST(TamberVantor2, FirstBlockSeedsThePointsAndSendsTheHeader)
{
  Vantor2Fixture v;
  v.f.m_Cutter.m_Settings.m_nOriginOffsetX = 250;
  v.f.m_Cutter.m_Settings.m_nOriginOffsetY = 130;
  v.device.m_bSessionOpen = true;  // even with a block open, the first call seeds both points
  EXPECT_TRUE(v.device.BeginSession());
  EXPECT_TRUE(v.device.m_Capture.m_vWrites.empty());
  int64_t ax = 0, ay = 0, bx = 0, by = 0;
  v.device.GetOriginA(ax, ay);
  v.device.GetOriginB(bx, by);
  EXPECT_EQ((std::vector<int64_t>{ax, ay, bx, by}), (std::vector<int64_t>{250, 130, 250, 130}));
  v.device.m_bSessionOpen = false;
  EXPECT_TRUE(v.device.BeginSession());
  EXPECT_TRUE(v.device.EndSession());
  EXPECT_EQ(v.device.m_Capture.Taken(), ";:H A L0 ECN U P1;US8;!PG;");
  v.f.m_Cutter.m_Settings.m_bUseMoveSpeed = true;
  v.f.m_Cutter.m_Settings.m_nMoveSpeed = 3;
  EXPECT_TRUE(v.device.BeginSession());
  EXPECT_EQ(v.device.m_nUpSpeed, 3);
  EXPECT_EQ(v.device.m_Capture.Taken(), ";:H A L0 ECN U P1;US8;!PG;;:H A L0 ECN U P1;US3;");
}

TEST(TamberVantor2, MatLoadAndUnloadOnATwelveInchMat)
{
  Vantor2Fixture v;
  double h = 0, w = 0;
  v.f.m_Document.GetMatHeightAndWidth(&h, &w);
  ASSERT_DOUBLE_EQ(w, 12.0);
  v.device.m_bPortOpen = true;
  EXPECT_TRUE(v.device.LoadMat());
  EXPECT_EQ(v.device.m_Capture.Taken(), ";:H A L0 ECN U P1;US8;US5;PU1344,0;US6;PU2368,0;PU320,0;!PG;");
  EXPECT_TRUE(v.device.IsMatLoaded());
  // The load ended with Close: a new connection is needed for the unload.
  EXPECT_FALSE(v.device.UnloadMat());
  v.device.m_Capture.m_vWrites.clear();
  v.device.m_Capture.m_vTaken.clear();
  v.device.m_Capture.m_bOpen = true;
  v.device.m_bPortOpen = true;
  EXPECT_TRUE(v.device.ToggleMat());
  EXPECT_EQ(v.device.m_Capture.Taken(), ";:H A L0 ECN U P1;US8;US10;PU-13312,0;!PG;");
  EXPECT_FALSE(v.device.IsMatLoaded());
}

TEST(TamberVantor2, CrossBelowY150IsRefusedWithCode27)
{
  Vantor2Fixture v;
  v.device.m_nHeadPosY = 149;
  EXPECT_FALSE(v.device.DrawCross());
  EXPECT_EQ(v.device.m_nLastError, 27u);
  EXPECT_TRUE(v.device.m_Capture.m_vWrites.empty());

  v.device.m_nHeadPosY = 150;
  v.device.m_nHeadX = 1000;
  v.device.m_nHeadY = 150;
  v.f.m_Cutter.m_Settings.m_nLaserOffsetX = 40;
  v.f.m_Cutter.m_Settings.m_nLaserOffsetY = 60;
  v.f.m_Cutter.m_Settings.m_bUseMoveSpeed = true;
  v.f.m_Cutter.m_Settings.m_nMoveSpeed = 4;
  EXPECT_TRUE(v.device.DrawCross());
  EXPECT_EQ(v.device.m_Capture.Taken(),
            ";:H A L0 ECN U P1;US4;US4;VS7;!FS100;PU900,150;PD1100,150;PU1000,50;PD1000,250;PU1000,150;"
            "!LON;;PU1040,210;!PG;");
  EXPECT_EQ(v.device.m_nCrossReturnX, 1040);
  EXPECT_EQ(v.device.m_nCrossReturnY, 210);

  // Finish after the cross opens a block (the cross closed its own), returns and turns the
  // laser marker off.
  v.device.m_Capture.m_vWrites.clear();
  v.device.m_Capture.m_vTaken.clear();
  v.device.m_bHeaderSent = true;
  v.device.Finish(0x1);
  EXPECT_EQ(v.device.m_Capture.Taken(), ";:H A L0 ECN U P1;US4;PU-1040,-210;!LOF;!PG;");
  EXPECT_EQ(v.device.m_nCrossReturnX, 0);
  EXPECT_EQ(v.device.m_nHeadPosX, 0);
}

TEST(TamberVantor2, JogsMoveTheHeadAgainstTheirNames)
{
  Vantor2Fixture v;
  v.f.m_Cutter.m_Settings.m_nJogNormal = 50;
  v.f.m_Cutter.m_Settings.m_nStartSpeed = 6;
  v.device.m_nHeadPosX = 1000;
  v.device.m_nHeadPosY = 1000;
  v.device.JogYPlus(2);
  EXPECT_EQ(v.device.m_nHeadPosY, 950);
  v.device.JogXPlus(2);
  EXPECT_EQ(v.device.m_nHeadPosX, 950);
  v.device.JogYMinus(2);
  v.device.JogXMinus(2);
  EXPECT_EQ(v.device.m_Capture.Taken(),
            ";:H A L0 ECN U P1;US8;VS6;;PU1000,950;;PU950,950;;PU950,1000;;PU1000,1000;");
  EXPECT_EQ(v.device.m_nHeadX, 1000);
  EXPECT_EQ(v.device.m_nHeadY, 1000);
}

TEST(TamberVantor2, CutModesMovePointsAAndB)
{
  Vantor2Fixture v;
  v.f.m_Cutter.m_Settings.m_nLaserOffsetX = 40;
  v.f.m_Cutter.m_Settings.m_nLaserOffsetY = 60;
  v.f.m_Cutter.m_Settings.m_nOriginOffsetX = 5;
  v.f.m_Cutter.m_Settings.m_nOriginOffsetY = 7;
  v.device.BeginSession();  // seeds both points with the origin offset
  v.device.m_nHeadPosX = 300;
  v.device.m_nHeadPosY = 400;
  v.f.m_Cutter.m_Settings.m_nCutMode = 1;
  EXPECT_TRUE(v.device.SetCutMode(2));
  int64_t bx = 0, by = 0, ax = 0, ay = 0;
  v.device.GetOriginB(bx, by);
  v.device.GetOriginA(ax, ay);
  EXPECT_EQ((std::vector<int64_t>{bx, by, ax, ay}), (std::vector<int64_t>{300, 400, 300, 400}));
  EXPECT_EQ(v.device.m_nHeadPosX, 340);
  EXPECT_EQ(v.device.m_nHeadPosY, 460);
  EXPECT_TRUE(v.device.SetCutMode(1));
  v.device.GetOriginA(ax, ay);
  EXPECT_EQ((std::vector<int64_t>{ax, ay}), (std::vector<int64_t>{300, 400}));
  EXPECT_TRUE(v.device.SetCutMode(0));
  v.device.GetOriginA(ax, ay);
  v.device.GetOriginB(bx, by);
  EXPECT_EQ((std::vector<int64_t>{ax, ay, bx, by}), (std::vector<int64_t>{5, 7, 5, 7}));
  EXPECT_EQ(v.device.m_Capture.Taken(),
            ";:H A L0 ECN U P1;US8;;PU300,400;!LON;;PU340,460;!LOF;;PU300,400;;PU300,400;;PU0,0;!PG;");
  EXPECT_EQ(v.f.m_Cutter.m_Settings.m_nCutMode, 0);
}

TEST(TamberVantor2, BluetoothLELinesAfterAMoveFormOneCommand)
{
  Vantor2Fixture v;
  v.device.m_bPacedWrite = true;
  v.device.MoveTo(10, 10);
  v.device.LineTo(100, 100);
  v.device.LineTo(101, 102);  // within 2 units: dropped
  v.device.LineTo(200, 200);
  v.device.LineTo(300, 300);
  v.device.Flush();
  EXPECT_EQ(v.device.m_Capture.Taken(), ";PU10,10;;PD100,100 ,200,200 ,300,300 ");
  // Over other transports every line is its own command.
  Vantor2Fixture u;
  u.device.MoveTo(10, 10);
  u.device.LineTo(100, 100);
  u.device.LineTo(200, 200);
  u.device.Flush();
  EXPECT_EQ(u.device.m_Capture.Taken(), ";PU10,10;PD100,100;PD200,200;");
}

TEST(TamberVantor2, PacedPauseGrowsAfterFortyThousandBytes)
{
  Vantor2Fixture v;
  v.device.m_bPacedWrite = true;
  v.device.m_nBytesWritten = 39900;
  v.device.m_strCommands = std::string(200, 'a').c_str();
  const size_t before = v.f.m_Clock.GetPauseLengths().size();
  v.device.WritePackets(false, false);
  const std::vector<uint64_t> all = v.f.m_Clock.GetPauseLengths();
  const std::vector<uint64_t> pauses(all.begin() + static_cast<ptrdiff_t>(before), all.end());
  // Two 80-byte blocks (39,980 then 40,060 bytes), then the rest in 20-byte chunks.
  EXPECT_EQ(pauses, (std::vector<uint64_t>{50, 80, 20}));
  EXPECT_EQ(v.device.m_Capture.m_vTaken, (std::vector<uint64_t>{80, 80, 20, 20}));
  EXPECT_TRUE(v.device.m_strCommands.empty());
}

TEST(TamberVantor2, WritersKeepWhatThePortDidNotTake)
{
  Vantor2Fixture v;
  v.device.m_Capture.m_nTakeMax = 10;
  v.device.m_strCommands = "PU1,1;PD2,2;PD3,3;PD4,4;";
  v.device.WritePackets(true, false);
  EXPECT_EQ(v.device.m_strCommands.str(), "2;PD3,3;PD4,4;");
  EXPECT_EQ(v.device.m_Capture.Taken(), "PU1,1;PD2,");

  Vantor2Fixture s;
  g_bVantor2SlowLink = true;
  s.device.m_Capture.m_nTakeMax = 30;
  s.device.m_strCommands = std::string(60, 'b').c_str();
  s.device.WritePackets(false, false);
  // 48 offered, 30 taken: 30 left, which go with the rest.
  EXPECT_EQ(s.device.m_Capture.m_vWrites.size(), 2u);
  EXPECT_EQ(s.device.m_Capture.m_vTaken, (std::vector<uint64_t>{30, 30}));
  EXPECT_TRUE(s.device.m_strCommands.empty());
}

TEST(TamberVantor2, RunWithoutMatFailsWithCode4)
{
  Vantor2Fixture v;
  RecordingProgress progress;
  v.device.m_bPortOpen = true;
  EXPECT_FALSE(v.device.SendJob(v.f.Run(), &progress));
  EXPECT_EQ(v.device.m_nLastError, 4u);
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000}));
  EXPECT_FALSE(v.device.m_bPortOpen);
}

TEST(TamberVantor2, RunPutsTheSoftwareSpeedSettingBack)
{
  Vantor2Fixture v;
  g_bVantor2MatLoaded = true;
  v.device.m_bPortOpen = true;
  v.device.m_nCutSpeed = 9;
  v.device.m_nPressure = 45;
  v.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = false;
  v.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 20}, {400, 20}})); };
  EXPECT_TRUE(v.device.SendJob(v.f.Run(), nullptr));
  EXPECT_FALSE(v.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed);
  const std::string taken = v.device.m_Capture.Taken();
  // The block header sets the up speed (8 without a move speed) that the speed block repeats.
  EXPECT_EQ(taken.rfind(";:H A L0 ECN U P1;US8;US8;VS9;!FS45;;PU10,20;PD400,20;", 0), 0u) << taken;
  EXPECT_NE(taken.find("PU0,0;!PG;"), std::string::npos) << taken;
}

}  // namespace

}  // namespace tamber_vantor2_device_tests
