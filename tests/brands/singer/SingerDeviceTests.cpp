// The Singer cutters' device on the device tests' capture port: the tool command, the value
// queries and the mat check, the print-and-cut origin and mark search, and the brand's
// registration.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "brands/singer/machine/CDV_VrimDeviceSinger.h"
#include "brands/singer/CDV_VrimSingerBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/hpgl/DeviceTestSupport.h"
#include "support/DeviceRegistrationCheck.h"

namespace singer_device_tests {

using namespace devtest;

namespace {

// An open capture port and a document are set up here, so a test can go straight to device calls
// and read what was written.
struct SingerFixture
{
  SingerFixture() : device(&f.m_Cutter)
  {
    device.m_Capture.m_bOpen = true;
    device.m_pDocument = &f.m_Document;
  }
  // Declared before the device because members are built in this order and the device's
  // constructor takes the address of the cutter inside it.
  RunFixture f;
  ScriptedDevice<CDV_VrimDeviceSinger> device;
};

struct OriginCase
{
  int32_t orientation;
  int originKind;
  int64_t x, y;
};

TEST(Singer, MatCheckNeedsBothNumbersAboveZero)
{
  struct Case
  {
    const char* reply;
    bool loaded;
  };
  for (const Case& c : {Case{"RCMD=36,0,5;", false}, Case{"RCMD=36,3,5;", true}, Case{"RCMD=36,", false}})
  {
    // A fresh fixture per case keeps one reply and its written bytes out of the next. The last
    // reply stops after the code, so neither number is there to read and the mat counts as not
    // loaded.
    SingerFixture s;
    s.device.m_Capture.ScriptRead(c.reply);
    EXPECT_EQ(s.device.IsMatLoaded(), c.loaded) << c.reply;
    EXPECT_EQ(s.device.m_Capture.Taken(), ";BD:36;");
  }
}

TEST(Singer, JobWithoutMatEndsWithCodeThree)
{
  SingerFixture s;
  // The job holds a real path, so the refusal comes from the mat reply and not from an empty job.
  s.device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{0, 0}, {100, 0}})); };
  s.device.m_Capture.ScriptRead("RCMD=36,0,5;");
  EXPECT_FALSE(s.device.SendJob(s.f.Run(), nullptr));
  EXPECT_EQ(s.device.m_nLastError, kVrimDeviceNoMat);
}

TEST(Singer, SilentMachineEndsTheQueryOnTheClock)
{
  SingerFixture s;
  EXPECT_FALSE(s.device.QueryValuePair(13));
  // No reply is scripted. The bounds are on the clock's absolute time, so they hold only while the
  // fixture's clock starts near zero.
  EXPECT_GE(s.f.m_Clock.NowMs(), kVrimReplyIdleMs);
  EXPECT_LT(s.f.m_Clock.NowMs(), kVrimReplyIdleMs + 100);
}

TEST(Singer, ToolCommandAndStream)
{
  SingerFixture s;
  CDV_VrimCutterSettingsToolData tool(&s.f.m_Cutter.m_Settings, 0, 0);
  tool.m_nBladeKind = 2;
  s.device.ApplyToolData(&tool);
  s.device.SetSpeedPressure(1, 20, 35, 0);
  s.device.BuildHeader();
  s.device.FormatMove(1, 2);
  s.device.FormatDraw(3, 4);
  s.device.AppendFooter();
  // The tool command is already on the port, ending in the 20 and 35 given to SetSpeedPressure,
  // while header, moves and footer are still gathered in m_strCommands.
  EXPECT_EQ(s.device.m_Capture.Taken(), "T1,40,20,35;");
  EXPECT_EQ(s.device.m_strCommands.str(), ";BD:37,1;;IN;U1,2 D3,4 @;");
}

TEST(Singer, MarkOriginIsKeptForTheFooter)
{
  for (const OriginCase& c :
       {OriginCase{kVrimOrientationVertical, 0, -2032, -1016}, OriginCase{kVrimOrientationHorizontal, 0, -1016, -1016}})
  {
    SingerFixture s;
    s.f.m_Document.m_nOrientation = c.orientation;
    s.f.m_Cutter.m_Settings.m_Marks.SetMarkedArea(1, 2, 10, 11);
    s.device.SetUseRegMarks(true);
    // Has to run before AppendFooter, which repeats this origin: the vertical case ends with "U0,0
    // U-2032,-1016;", where 2032 is two times 1016.
    s.device.AdjustRegMarksOrigin();
    EXPECT_EQ(s.device.m_nOriginX, c.x);
    EXPECT_EQ(s.device.m_nOriginY, c.y);
    s.device.AppendFooter();
    char footer[64];
    // The casts match %lld on platforms where int64_t is a plain long.
    std::snprintf(footer, sizeof footer, "!PG;U0,0 U%lld,%lld;INPG;@;", static_cast<long long>(c.x),
                  static_cast<long long>(c.y));
    EXPECT_EQ(s.device.m_strCommands.str(), footer);
  }
}

TEST(Singer, MarkSearchAndPrintAndCutHeader)
{
  SingerFixture s;
  s.device.SetUseRegMarks(true);
  // With marks in use the header succeeds but adds nothing; the opening commands come with the
  // mark search instead.
  EXPECT_TRUE(s.device.BuildHeader());
  EXPECT_EQ(s.device.m_strCommands.str(), "");
  // Both pairs come out with their numbers exchanged: 10, 20 becomes U20,10 and 300, 400 becomes
  // TB26,400,300.
  s.device.FormatMarkSearch(nullptr, 10, 20, 300, 400);
  EXPECT_EQ(s.device.m_strCommands.str(), ";BD:37,1;IN;T1,0,400,100;U20,10;INPG;TB26,400,300;CT1;");
}

// The brand registers the device under the constant the Singer rows make.
TEST(Singer, TheBrandRegistersTheDevice)
{
  TestCutter cutter;
  vrimtest::ExpectRegistersDevice<CDV_VrimDeviceSinger>(EDV_VrimDeviceClass::Singer, RegisterSingerBrand, &cutter);
  // The class registry is shared by the whole test program, so it is emptied for the tests that
  // follow.
  ClearDeviceClasses();
}

}  // namespace

}  // namespace singer_device_tests
