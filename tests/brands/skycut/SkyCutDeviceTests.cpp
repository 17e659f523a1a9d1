#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace sky_cut_device_tests {

using namespace devtest;

namespace {

CDV_Path WriteFile(const vrimtest::TempDir& dir, const char* name, const std::string& bytes)
{
  CDV_Path path;
  path.SetChildPath(name, CDV_Path(dir.Str()));
  std::ofstream(path.GetPathString(), std::ios::binary) << bytes;
  return path;
}

template <class Device>
struct SkyFixture
{
  explicit SkyFixture(int64_t model = 0) : device(&f.m_Cutter)
  {
    f.m_Cutter.m_nSubModelIndex = model;
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
  }
  RunFixture f;
  ScriptedDevice<Device> device;
};

struct SplitCase
{
  const char* file;
  const char* header;
  const char* body;
};

TEST(SkyCut, FileSplitsAfterTheMarker)
{
  for (const SplitCase& c : {SplitCase{"abcPGZINGA12;;PBODY", "PGZINGA12;", ";;PBODY"},
                             SplitCase{"PGZINGA;x;;;;;P1", "PGZINGA;x;", ";;P1"}})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s;
    ASSERT_TRUE(s.device.LoadPlotFile(WriteFile(s.f.m_Dir, "fw.bin", c.file))) << c.file;
    EXPECT_EQ(std::string(s.device.m_Header.m_Bytes.begin(), s.device.m_Header.m_Bytes.end()), c.header);
    EXPECT_EQ(std::string(s.device.m_Body.m_Bytes.begin(), s.device.m_Body.m_Bytes.end()), c.body);
  }
}

TEST(SkyCut, FilesFailingTheChecksAreRefusedAndNothingIsSent)
{
  for (const char* bytes : {"no marker;;P", "PGZINGA only;one;", "PGZINGA;;X"})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s;
    EXPECT_FALSE(s.device.LoadPlotFile(WriteFile(s.f.m_Dir, "fw.bin", bytes))) << bytes;
    EXPECT_TRUE(s.device.m_Header.m_Bytes.empty());
    EXPECT_FALSE(s.device.SendLoadedFile());
    EXPECT_TRUE(s.device.m_Capture.m_vWrites.empty());
  }
}

TEST(SkyCut, FilesOverSixteenMebibytesAreRefused)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  const CDV_Path path = WriteFile(s.f.m_Dir, "big.bin", "PGZINGA;;P");
  ASSERT_EQ(truncate(path.GetPathString().c_str(), 16 * 1024 * 1024 + 1), 0);
  EXPECT_FALSE(s.device.LoadPlotFile(path));
  ASSERT_EQ(truncate(path.GetPathString().c_str(), 16 * 1024 * 1024), 0);
  EXPECT_TRUE(s.device.LoadPlotFile(path));
}

TEST(SkyCut, BodyOfTwoHundredBytesGoesAsThreePacketsAndARest)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  std::string body = ";;P";
  for (int i = 0; body.size() < 200; ++i)
    body += static_cast<char>('a' + i % 26);
  ASSERT_TRUE(s.device.LoadPlotFile(WriteFile(s.f.m_Dir, "fw.bin", "PGZINGA" + body)));
  ASSERT_EQ(s.device.m_Body.m_Bytes.size(), 200u);
  s.device.m_Capture.ScriptRead("PGRE");
  s.device.m_Capture.ScriptRead("ADY");
  s.device.m_Capture.ScriptRead("PGOK;");
  EXPECT_TRUE(s.device.SendLoadedFile());
  const auto& w = s.device.m_Capture.m_vWrites;
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[0], "PGZINGA;");
  EXPECT_EQ(w[1], body.substr(0, 64));
  EXPECT_EQ(w[2], body.substr(64, 64));
  EXPECT_EQ(w[3], body.substr(128, 64));
  EXPECT_EQ(w[4], body.substr(192, 8));
}

TEST(SkyCut, NoReadyAnswerGivesUpAfterAHundredHeaders)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  ASSERT_TRUE(s.device.LoadPlotFile(WriteFile(s.f.m_Dir, "fw.bin", "PGZINGA;;P")));
  EXPECT_FALSE(s.device.SendLoadedFile());
  EXPECT_EQ(s.device.m_Capture.m_vWrites.size(), 100u);
}

TEST(SkyCut, ReadyRepliesStayWithinTenChunks)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  for (int i = 0; i < 10; ++i)
    s.device.m_Capture.ScriptRead(std::string(32, 'x'));
  s.device.m_Capture.ScriptRead("PGREADY");
  EXPECT_FALSE(s.device.WaitForFileReady());
}

TEST(SkyCut, PrintAndCutHeaderAndFooter)
{
  for (bool marks : {false, true})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s;
    s.device.SetUseRegMarks(marks);
    s.device.BuildHeader();
    s.device.AppendFooter();
    EXPECT_EQ(s.device.m_strCommands.str(), marks ? "PA;@;@;" : "IN;PA;@;");
  }
}

TEST(SkyCut, JobStream)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  s.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {100, 0}, {100, 100}})); };
  ASSERT_TRUE(s.device.SendJob(s.f.Run(), nullptr));
  EXPECT_EQ(s.device.m_Capture.Taken(), "IN;PA;U0,0;D100,0;D100,100;U0,0;@;");
}

TEST(SkyCut, LaserOnlyOnModelsDAndEV)
{
  for (int64_t model : {2, 4, 5})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s(model);
    EXPECT_TRUE(s.device.LaserOn(false));
    EXPECT_TRUE(s.device.LaserOff());
    EXPECT_EQ(s.device.m_Capture.Taken(), model == 2 ? "" : "SLN;SLF;");
  }
}

TEST(SkyCut, JogsAndCross)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  s.device.StartJogYPlus();
  s.device.StartJogYMinus();
  s.device.StartJogXPlus();
  s.device.StartJogXMinus();
  s.device.StopJog();
  s.device.DrawCross();
  EXPECT_EQ(s.device.m_Capture.Taken(), "BD:100,1;BD:100,2;BD:100,3;BD:100,4;BD:100,0;CHECK;");
}

// A mark search that the machine reports as failed.
class FailingSearch : public CDV_VrimDeviceSkyCut
{
public:
  bool SearchMarks(CDV_VrimRegMarksBase*) override { return false; }
};

TEST(SkyCut, FailedMarkSearchFailsTheScanStep)
{
  SkyFixture<FailingSearch> s;
  s.f.m_Cutter.m_Settings.m_nMarkMode = 2;
  s.device.SetUseRegMarks(true);
  s.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {100, 0}})); };
  RecordingProgress progress;
  EXPECT_FALSE(s.device.SendJob(s.f.Run(), &progress));
  EXPECT_EQ(s.device.m_nLastError, kVrimDeviceMarksNotRead);
  EXPECT_EQ(s.device.m_Capture.Taken().find("D100,0;"), std::string::npos);
}

}  // namespace

namespace {

// A SkyCut device whose real job building runs, with the capture port as its port object.
class CapturedSkyCut : public CDV_VrimDeviceSkyCut
{
public:
  explicit CapturedSkyCut(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_pPort = &m_Capture;
  }
  ~CapturedSkyCut() override
  {
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
  }
  CapturePort m_Capture;
};

TEST(SkyCut, TestCutSendsASmallSquare)
{
  RunFixture f;
  CapturedSkyCut device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  ASSERT_TRUE(device.TestCut());
  const std::string sent = device.m_Capture.Taken();
  EXPECT_EQ(sent.rfind("IN;PA;P0;U", 0), 0u) << sent;
  EXPECT_EQ(sent.substr(sent.size() - 7), "U0,0;@;") << sent;
  // The first edge of the square is 37 document units long (the test cutter maps a unit to
  // 1016 / 96 device units); the blade compensation only rounds the corners.
  long long moveX = 0, moveY = 0, drawX = 0, drawY = 0;
  ASSERT_EQ(std::sscanf(sent.c_str() + sent.find(";U") + 1, "U%lld,%lld;D%lld,%lld;", &moveX, &moveY, &drawX, &drawY),
            4)
      << sent;
  EXPECT_EQ(drawX - moveX, 392) << sent;
  EXPECT_EQ(drawY, moveY) << sent;
  // Placed 0.3937 inch inside the far corner of the 12-inch mat: 11.6063 in.
  EXPECT_EQ(moveY, 11792) << sent;
  EXPECT_GE(std::count(sent.begin(), sent.end(), 'D'), 4) << sent;
  EXPECT_EQ(GetPageRotation().m_nRotation, 0);
  EXPECT_EQ(f.m_Cutter.m_Settings.m_pRunDocument, &f.m_Document);
}

TEST(SkyCut, TestCutWithoutTheMachineEndsWithCodeNineteen)
{
  RunFixture f;
  CapturedSkyCut device(&f.m_Cutter);
  device.m_Capture.m_bFind = false;
  EXPECT_FALSE(device.TestCut());
  EXPECT_EQ(device.m_nLastError, kVrimDeviceNotFound);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

}  // namespace

namespace {

struct OriginCase
{
  int32_t orientation;
  int originKind;
  int64_t x, y;
};

TEST(SkyCut, MarkOriginByOrientationAndOriginKind)
{
  // Marked area 1, 2, 10, 11 inches on the 12 x 12 mat; the test cutter maps 96 document units
  // to 1016 device units.
  for (const OriginCase& c : {OriginCase{kVrimOrientationVertical, 0, -1016, -2032},
                              OriginCase{kVrimOrientationVertical, 2, -1016, -1016},
                              OriginCase{kVrimOrientationHorizontal, 0, -2032, -2032},
                              OriginCase{kVrimOrientationHorizontal, 2, -2032, -1016}})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s;
    s.f.m_Document.m_nOrientation = c.orientation;
    s.f.m_Cutter.m_nOriginKind = c.originKind;
    s.f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1, 2, 10, 11);
    s.device.AdjustRegMarksOrigin();
    EXPECT_EQ(s.device.m_nOriginX, 0);  // only print-and-cut jobs move the origin
    s.device.SetUseRegMarks(true);
    s.device.AdjustRegMarksOrigin();
    EXPECT_EQ(s.device.m_nOriginX, c.x) << c.orientation << " " << c.originKind;
    EXPECT_EQ(s.device.m_nOriginY, c.y) << c.orientation << " " << c.originKind;
  }
}

TEST(SkyCut, FinishOnlyAfterAHeader)
{
  struct Case
  {
    uint64_t flags;
    const char* sent;
  };
  for (const Case& c : {Case{1, "U0,0;@;"}, Case{0, "@;"}, Case{0x400, ""}})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s;
    s.device.Finish(c.flags);
    EXPECT_EQ(s.device.m_Capture.Taken(), "");
    s.device.m_bHeaderSent = true;
    s.device.Finish(c.flags);
    EXPECT_FALSE(s.device.m_bHeaderSent);
    EXPECT_EQ(s.device.m_Capture.Taken(), c.sent);
  }
}

TEST(SkyCut, SpeedsWithSoftwareSpeedAndToolChanges)
{
  SkyFixture<CDV_VrimDeviceSkyCut> s;
  s.device.SetSpeedPressure(3, 20, 90, 7);
  EXPECT_EQ(s.device.m_Capture.Taken(), "");
  s.f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  s.device.SetSpeedPressure(3, 20, 90, 7);
  CDV_VrimCutterSettingsToolData second(&s.f.m_Cutter.m_Settings, 1, 0);
  s.device.ApplyToolData(&second);
  s.device.ApplyToolData(&second);
  EXPECT_EQ(s.device.m_Capture.Taken(), "US3;VS20;!FS90;P1;");
}

TEST(SkyCut, AdvanceEndsTheLastSegmentRowTwice)
{
  for (int64_t row : {0, 1})
  {
    SkyFixture<CDV_VrimDeviceSkyCut> s;
    s.device.m_nSegmentRows = 2;
    s.device.m_nSegmentRow = row;
    s.device.m_dSegmentStepY = 1000;
    s.device.Advance();
    EXPECT_EQ(s.device.m_Capture.Taken(), row == 1 ? "U1200,200;@;@;" : "U1200,200;@;");
  }
}

}  // namespace

}  // namespace sky_cut_device_tests
