// Details of the HP-GL stream: clamping, relative coordinates, the origin by cut mode, command
// kinds, blackout, pierce and band clipping.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"

namespace hpgl_stream_tests {

using namespace devtest;

namespace {

using Device = ScriptedDevice<CDV_VrimDeviceHpgl>;

std::string Sent(Device& device)
{
  return device.m_Capture.Taken();
}

}  // namespace

TEST(HpglStream, MoveClampsAndLineRecordsTheRequest)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.MoveTo(-5, 10);
  EXPECT_EQ(Sent(device), "U0,10 ");
  EXPECT_EQ(device.m_nHeadX, 0);
  EXPECT_EQ(device.m_nHeadY, 10);
  device.LineTo(-5, 20);
  EXPECT_EQ(Sent(device), "U0,10 D0,20 ");
  EXPECT_EQ(device.m_nHeadX, -5);
}

TEST(HpglStream, RelativeMoveFormatsTheDifference)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.MoveTo(100, 100);
  device.m_bRelative = true;
  device.MoveTo(150, 80);
  EXPECT_EQ(device.m_Capture.m_vWrites.back(), "U50,-20 ");
}

TEST(HpglStream, RepeatedLineIsDroppedUnlessPiercing)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.MoveTo(0, 0);
  device.LineTo(10, 0);
  device.LineTo(10, 0);
  EXPECT_EQ(Sent(device), "U0,0 D10,0 ");
  device.m_bPierce = true;
  device.LineTo(10, 0);
  EXPECT_EQ(Sent(device), "U0,0 D10,0 D10,0 ");
}

TEST(HpglStream, CenterModePutsTheJobCentreOnTheOrigin)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCutMode = 2;
  f.m_Cutter.m_Settings.m_nOriginOffsetX = 700;
  f.m_Cutter.m_Settings.m_nOriginOffsetY = 600;
  f.m_Cutter.m_nOriginKind = 1;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  Device device(&f.m_Cutter);
  device.m_pJob = nullptr;  // the bounds come from the built commands
  device.m_pBuilder = device.CreateCommandBuilder();
  device.m_pBuilder->m_Bounds = {2000, 3000, 3000, 3600};
  device.ComputeOrigin();
  // The 1000-unit wide job's left edge lands at -500 plus the offset.
  EXPECT_EQ(2000 + device.m_nOriginX, -500 + 700);
  EXPECT_EQ(3000 + device.m_nOriginY, -300 + 600);
}

TEST(HpglStream, OriginModeMovesTheCornerToZero)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nCutMode = 1;
  f.m_Cutter.m_nOriginKind = 1;
  f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
  Device device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.m_pJob = &f.m_Job;
  device.m_pBuilder = device.CreateCommandBuilder();
  device.ComputeOrigin();
  EXPECT_EQ(device.m_nOriginX, 0);
  EXPECT_EQ(device.m_nOriginY, 0);
}

TEST(HpglStream, BlackoutPathsAreSkippedOnlyWhenHonoured)
{
  for (bool honour : {false, true})
  {
    RunFixture f;
    Device device(&f.m_Cutter);
    device.SetHonourBlackout(honour);
    device.m_Script = [](CDV_VrimHpglCommandList& list) {
      Put(list, new CDV_VrimHpglCommandCutBeginBlackout);
      Put(list, MakePath({{10, 10}, {20, 10}}));
      Put(list, new CDV_VrimHpglCommandCutEndBlackout);
      Put(list, MakePath({{30, 30}, {40, 30}}));
    };
    ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
    const std::string sent = Sent(device);
    EXPECT_EQ(sent.find("U10,10 ") != std::string::npos, !honour) << honour;
    EXPECT_NE(sent.find("U30,30 D40,30 "), std::string::npos);
  }
}

TEST(HpglStream, PierceMakesEveryPointAMoveAndALine)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    Put(list, new CDV_VrimHpglCommandCutBeginPierce);
    Put(list, MakePath({{10, 10}, {20, 10}}));
    Put(list, new CDV_VrimHpglCommandCutEndPierce);
  };
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(Sent(device).substr(0, 37), "IN;PA;PU;U10,10 D10,10 U20,10 D20,10 ");
}

namespace {

class SpeedDevice : public Device
{
public:
  using Device::Device;
  void SetSpeedPressure(int64_t up, int64_t cut, int64_t pressure, uint64_t flags) override
  {
    m_vCalls.push_back({up, cut, pressure, static_cast<int64_t>(flags)});
  }
  void SelectTool(int64_t index) override { m_vTools.push_back(index); }
  std::vector<std::vector<int64_t>> m_vCalls;
  std::vector<int64_t> m_vTools;
};

}  // namespace

TEST(HpglStream, SpeedsAndToolsAreSentOnlyWhenTheyChange)
{
  RunFixture f;
  SpeedDevice device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    auto tool = [&](int64_t index) {
      auto* record = new CDV_VrimHpglCommandToolIndex;
      record->m_nValue = index;
      Put(list, record);
    };
    tool(1);
    tool(1);
    Put(list, new CDV_VrimHpglCommandCutActionCut);
    Put(list, MakePath({{10, 10}, {20, 10}}));
    Put(list, MakePath({{30, 10}, {40, 10}}));
    tool(2);
  };
  device.m_nUpSpeed = 7;
  device.m_nCutSpeed = 8;
  device.m_nPressure = 9;
  // BuildCmds leaves the speeds alone without tool data.
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_vCalls, (std::vector<std::vector<int64_t>>{{7, 8, 9, 0xffff}}));
  EXPECT_EQ(device.m_vTools, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(device.m_nCutAction, 1u);
}

TEST(HpglStream, BandClippingCutsAtEveryEdge)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_bTiled = true;
  const double band[4] = {100, 100, 0, 0};  // a, b, c, d: x in 0..100, y in 0..100
  int64_t su = 0, sc = 0, sp = 0;
  // A path from inside across the top y limit and back in across the right x limit.
  CDV_VrimCommandPoints points;
  for (auto [x, y] : std::vector<std::pair<double, double>>{{50, 50}, {50, 150}, {150, 150}, {150, 50}, {80, 50}})
  {
    CDV_VrimCommandPoint p;
    p.x = x, p.y = y;
    points.push_back(p);
  }
  struct Probe : Device
  {
    using Device::Device;
    void Run(const CDV_VrimCommandPoints& pts, const double b[4], int64_t& u, int64_t& c, int64_t& p)
    {
      SendCutPath(pts, true, 0, b, 1, u, c, p, 0, 0, 0);
    }
  };
  Probe probe(&f.m_Cutter);
  probe.Run(points, band, su, sc, sp);
  // In at (50,50), cut up to the y limit at (50,100); outside the band nothing goes out; the
  // last segment enters across the x limit at (100,50).
  EXPECT_EQ(probe.m_Capture.Taken(), "U50,50 D50,100 U100,50 D80,50 ");
}

}  // namespace hpgl_stream_tests

namespace hpgl_stream_tests {

// A job's path that runs past the machine's origin (a point left of it, then below it) on a
// machine that takes no negative coordinate: it is cut up to the edge and again from where it
// comes back, and nothing is pressed onto the edge (no cut runs along x = 0 or y = 0). Where the
// machine takes negative coordinates every point goes out as it is.
TEST(HpglStream, AJobPastTheOriginIsCutUpToTheEdgeAndNotAlongIt)
{
  for (const bool negative : {false, true})
  {
    SCOPED_TRACE(negative ? "negative coordinates allowed" : "no negative coordinates");
    RunFixture f;
    f.m_Cutter.m_Settings.m_bAllowNegativeCoords = negative;
    Device device(&f.m_Cutter);
    device.m_Script = [](CDV_VrimHpglCommandList& list) {
      Put(list, MakePath({{50, 50}, {-50, 50}, {-50, -30}, {50, -30}, {50, 20}}));
    };
    ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
    const std::string sent = Sent(device);
    const std::string want = negative ? "U50,50 D-50,50 D-50,-30 D50,-30 D50,20 " : "U50,50 D0,50 U50,0 D50,20 ";
    EXPECT_NE(sent.find("IN;PA;PU;" + want), std::string::npos) << sent;
  }
}

}  // namespace hpgl_stream_tests
