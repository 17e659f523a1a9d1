// The Terrak device and the Terrak four-mark exchange: the stream, the mark search command, the
// mark reply read in pieces, failures, the time limit and cancel, the cross wait and the origin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"
#include "brands/terrak/TerrakMarkFixture.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace terrak_device_tests {

namespace {

using namespace devtest;

constexpr const char* kReply = kTerrakMarkReply;
using MarkFixture = TerrakMarkFixture<CDV_VrimDeviceTerrak>;
using Points = MarkPoints;
// With the far corner at (12192, 10160), record 1 (100, 200) gives mark 2 as (10160 − 100, 200) =
// (10060, 200). A horizontal read subtracts the first number and keeps the second, and records 1
// to 4 fill marks 2, 1, 3 and 4.
const Points& kHorizontalMarks = kTerrakHorizontalMarks;
// A vertical read swaps the pair and subtracts both numbers: record 1 gives mark 4 as (12192 −
// 200, 10160 − 100) = (11992, 10060). Records 1 to 4 fill marks 4, 2, 1 and 3.
const Points& kVerticalMarks = kTerrakVerticalMarks;

TEST(TerrakDevice, StreamPacketAndFinish)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceTerrak>(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->m_nPacketSize, 64);
  RunShortStream(*device);
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U PA;U10,10;D20,10;D20,20;!PG;U0,0;!PG; ");
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  // Finish(0) is judged by its own last write: a bare "!PG; " with no "U0,0;" before it.
  device->m_bHeaderSent = true;
  device->Finish(0);
  EXPECT_EQ(port.m_vWrites.back(), "!PG; ");
}

// A job of 100,000 paths, as large jobs reach the device the brand registers: every path goes out
// in its order, a move and a draw each, between the header and the finish, nothing lost or doubled
// across the 64-byte packets.
TEST(TerrakDevice, AJobOfAHundredThousandPathsGoesOutWhole)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceTerrak>(&f.m_Cutter, port);
  ASSERT_NE(device, nullptr);
  constexpr int kPaths = 100000;
  std::string expected = ";:H A L0 ECN U PA;";
  device->Initialize();
  for (int i = 0; i < kPaths; ++i)
  {
    // Rows of 1000 strokes, each 10 units long and starting 20 apart, give every path its own
    // coordinates, so a lost or swapped path shows. For i = 1001, x and y are both 30 and the text
    // is "U30,30;D40,30;".
    const int64_t x = 10 + (i % 1000) * 20, y = 10 + (i / 1000) * 20;
    device->MoveTo(x, y);
    device->LineTo(x + 10, y);
    expected += "U" + std::to_string(x) + "," + std::to_string(y) + ";D" + std::to_string(x + 10) + "," +
                std::to_string(y) + ";";
  }
  device->AppendFooter();
  device->Flush();
  device->Finish(1);
  expected += "!PG;U0,0;!PG; ";
  const std::string taken = port.Taken();
  // The length is a fatal check and goes first; the plain comparison after it does not print two
  // strings of over a megabyte each on a mismatch.
  ASSERT_EQ(taken.size(), expected.size());
  EXPECT_TRUE(taken == expected);
}

TEST(TerrakDevice, SoftwareSpeedAndPressure)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceTerrak>(&f.m_Cutter, port);
  device->m_pDocument = &f.m_Document;
  // Software speed is not switched on yet, so these values must leave no trace in the first
  // expected text.
  device->SetSpeedPressure(5, 10, 20, 7);
  device->Initialize();
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U PA;");
  f.m_Cutter.m_Settings.m_bUseSoftwareSpeed = true;
  device->Initialize();
  device->SetSpeedPressure(5, 10, 20, 6);
  // Taken() still holds the earlier capture, so this text opens with the header of the first
  // Initialize.
  EXPECT_EQ(port.Taken(), ";:H A L0 ECN U PA;;:H A L0 ECN U PA;P1;US500;P1;VS10;!FS20;");
  EXPECT_EQ(device->m_nCutSpeed, 500);
}

TEST(TerrakDevice, StartMovesByTheLaserOffset)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceTerrak>(&f.m_Cutter, port);
  device->m_bAllowNegative = true;
  g_nLaserOffsetX = 30;
  g_nLaserOffsetY = 40;
  device->MoveToStart(0, 0);
  device->Flush();
  // The offsets are globals shared by the whole test program, so they go back to zero before the
  // next test runs.
  g_nLaserOffsetX = 0;
  g_nLaserOffsetY = 0;
  // The X offset is added and the Y offset subtracted: (0, 0) with offsets 30 and 40 becomes (30,
  // −40), which is why negative coordinates are allowed above.
  EXPECT_EQ(port.Taken(), "U30,-40;");
}

TEST(TerrakDevice, CrossWaitsForTheTravelHomeThenSendsTheHeader)
{
  RunFixture f;
  CapturePort port;
  port.m_bOpen = true;
  auto device = MakeDeviceOn<CDV_VrimDeviceTerrak>(&f.m_Cutter, port);
  device->m_nCutSpeed = 100;
  device->m_bAllowNegative = true;
  EXPECT_TRUE(device->DrawCross());
  EXPECT_EQ(port.Taken(), "U-200,0;D200,0;U0,-200;D0,200;U0,0;U0,0;!PG;;:H A L0 ECN U PA;");
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  // The head is now sqrt(3000² + 4000²) = 5000 units from home. The travel time is added to the
  // fixed 2000 ms that the first cross, drawn at home, waited alone.
  device->m_nHeadX = 3000;
  device->m_nHeadY = 4000;
  device->DrawCross();
  // 5000 units of 1016 per inch at 100 mm/s: 1250 ms of travel.
  EXPECT_EQ(f.m_Clock.GetPauseLengths().back(), 3250u);
  // A speed of zero gives no travel time to work out, so the wait falls back to the fixed 2000 ms.
  device->m_nCutSpeed = 0;
  device->DrawCross();
  EXPECT_EQ(f.m_Clock.GetPauseLengths().back(), 2000u);
}

TEST(TerrakDevice, OriginMovesByTheLaserOffsetForTheSecondModelWithMarks)
{
  struct Case
  {
    int32_t company;
    int64_t subModel;
    bool marks;
    int64_t dx, dy;
  };
  const Case cases[] = {{49, 1, true, 7, -5}, {49, 0, true, 0, 0}, {49, 1, false, 0, 0}, {64, 1, true, 0, 0}};
  for (const Case& c : cases)
  {
    RunFixture f;
    CapturePort port;
    auto device = MakeDeviceOn<CDV_VrimDeviceTerrak>(&f.m_Cutter, port);
    device->m_pDocument = &f.m_Document;
    f.m_Cutter.m_nCompanyId = c.company;
    f.m_Cutter.m_nSubModelIndex = c.subModel;
    // Unequal offsets show that the axes cross over: the origin's X moves by the Y offset (+7) and
    // its Y by minus the X offset (−5).
    f.m_Cutter.m_Settings.m_nLaserOffsetX = 5;
    f.m_Cutter.m_Settings.m_nLaserOffsetY = 7;
    device->ComputeOrigin();
    // The origin without marks is the baseline, so the cases check the shift alone and not where
    // the material puts the origin.
    const int64_t x0 = device->m_nOriginX, y0 = device->m_nOriginY;
    device->SetUseRegMarks(c.marks);
    device->ComputeOrigin();
    EXPECT_EQ(device->m_nOriginX - x0, c.dx) << c.company << " " << c.subModel;
    EXPECT_EQ(device->m_nOriginY - y0, c.dy) << c.company << " " << c.subModel;
  }
}

TEST(TerrakFourMarks, SearchListsTheMarksByOrientation)
{
  MarkFixture m;
  EXPECT_TRUE(m.device->SearchMarks(&m.marks()));
  m.f.m_Document.m_nOrientation = kVrimOrientationVertical;
  EXPECT_TRUE(m.device->SearchMarks(&m.marks()));
  // Positions are relative to mark 1: 5000 − 1000 = 4000 across and 4000 − 1000 = 3000 down. The
  // vertical list swaps the two numbers of each mark.
  EXPECT_EQ(m.port.m_vWrites, (std::vector<std::string>{":TB;SN1,1;!1:0,0;!2:4000,0;!3:0,3000;!4:4000,3000;",
                                                         ":TB;SN1,1;!1:0,0;!2:3000,0;!3:0,4000;!4:3000,4000;"}));
}

TEST(TerrakFourMarks, ReplyCutAnywhereGivesTheMarks)
{
  const std::string reply = kReply;
  for (bool vertical : {false, true})
    for (size_t cut = 1; cut < reply.size(); ++cut)
    {
      MarkFixture m;
      if (vertical)
        m.f.m_Document.m_nOrientation = kVrimOrientationVertical;
      // The reply has 48 bytes, so 47 cuts run in each orientation. The reader must keep a
      // half-received record across the two reads that bring no bytes.
      m.port.ScriptRead(reply.substr(0, cut));
      m.port.ScriptRead("");
      m.port.ScriptRead("", false);
      m.port.ScriptRead(reply.substr(cut));
      ASSERT_TRUE(m.device->ReadMarks(&m.marks())) << cut;
      // The request goes out once, however many reads the reply takes.
      EXPECT_EQ(m.port.Taken(), ":OZ;");
      EXPECT_EQ(m.Measured(), vertical ? kVerticalMarks : kHorizontalMarks) << cut;
    }
}

TEST(TerrakFourMarks, FailuresStoreNothingOrOnlyTheRecordsBefore)
{
  struct Case
  {
    const char* reply;
    size_t stored;  // marks stored before the failure (horizontal order 2, 1, 3, 4)
  };
  // Two complete records followed by "@" store nothing, so records are taken over only once the
  // whole reply has ended in "!OK;". Only the last case gets that far: record 1 is stored, then
  // the malformed record 2 stops the read.
  const Case cases[] = {
      {"@!1:100,200;", 0},
      {"!1:100,200;!2:300,400;!3:500,600;!4:700,800;!NO;", 0},
      {"!1:100,200;!2:300,400;!3:500,600;!4:700,800;;", 0},
      {"!1:100,200;!2:300,400;@", 0},
      {"!1:100,200;!2x300,400;!3:500,600;!4:700,800;!OK;", 1},
  };
  for (const Case& c : cases)
  {
    MarkFixture m;
    m.port.ScriptRead(c.reply);
    EXPECT_FALSE(m.device->ReadMarks(&m.marks())) << c.reply;
    const Points got = m.Measured();
    // Record 1 lands in mark 2, hence index 1; mark 1 waits for record 2, which no case delivers
    // successfully.
    EXPECT_EQ(got[1], c.stored ? kHorizontalMarks[1] : std::make_pair(0.0, 0.0)) << c.reply;
    EXPECT_EQ(got[0], std::make_pair(0.0, 0.0)) << c.reply;
  }
}

TEST(TerrakFourMarks, OverlongRecordFailsTheRead)
{
  MarkFixture m;
  // The reply is complete and ends in "!OK;", so the 70-digit number alone makes it fail.
  m.port.ScriptRead("!1:" + std::string(70, '1') + ",2;!2:3,4;!3:5,6;!4:7,8;!OK;");
  EXPECT_FALSE(m.device->ReadMarks(&m.marks()));
  EXPECT_EQ(m.Measured()[1], std::make_pair(0.0, 0.0));
}

TEST(TerrakFourMarks, SilentMachineEndsOnTheClockAndCancelAtOnce)
{
  // 120 s for the first byte (the machine may still search), then 10 s without a byte.
  for (const auto& [start, limit] : {std::pair<std::string, uint64_t>{"!1:100,", 10000}, {"", 120000}})
  {
    MarkFixture m;
    m.port.ScriptRead(start);
    EXPECT_FALSE(m.device->ReadMarks(&m.marks()));
    // The limit is checked as the sum of the recorded pauses, which must match it exactly.
    uint64_t waited = 0;
    for (uint64_t pause : m.f.m_Clock.GetPauseLengths())
      waited += pause;
    EXPECT_EQ(waited, limit);
  }

  MarkFixture c;
  RecordingProgress progress;
  // The complete reply is already queued, so a cancel noticed only after reading would store marks
  // and fail the last check.
  progress.m_bCancelled = true;
  c.device->SetProgress(&progress);
  c.port.ScriptRead(kReply);
  EXPECT_FALSE(c.device->ReadMarks(&c.marks()));
  EXPECT_TRUE(c.f.m_Clock.GetPauseLengths().empty());
  EXPECT_EQ(c.Measured()[1], std::make_pair(0.0, 0.0));
}

}  // namespace

}  // namespace terrak_device_tests
