// The packet writer and the paced writer of the HP-GL device.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"

namespace hpgl_writer_tests {

namespace {

using namespace devtest;

using Device = ScriptedDevice<CDV_VrimDeviceHpgl>;

struct PacketCase
{
  const char* name;
  size_t pending;
  bool force;
  bool writeWhole;
  std::vector<size_t> writes;  // bytes offered by each call
  size_t left;                 // bytes pending afterwards
  std::vector<uint64_t> pauses;
};

void PrintTo(const PacketCase& c, std::ostream* os)
{
  *os << c.name;
}

class PacketWriter : public ::testing::TestWithParam<PacketCase>
{
};

TEST_P(PacketWriter, WritesPacketsAndRemainder)
{
  const PacketCase& c = GetParam();
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_bWriteWhole = c.writeWhole;
  device.m_strCommands.Assign(std::string(c.pending, 'x').c_str());
  device.WritePackets(c.force, false);
  std::vector<size_t> sizes;
  for (const std::string& w : device.m_Capture.m_vWrites)
    sizes.push_back(w.size());
  EXPECT_EQ(sizes, c.writes);
  EXPECT_EQ(device.m_strCommands.size(), c.left);
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), c.pauses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PacketWriter,
    ::testing::Values(PacketCase{"forced", 100, true, false, {32, 32, 32, 4}, 0, {10, 10, 10}},
                      PacketCase{"unforced", 100, false, false, {32, 32, 32}, 4, {10, 10, 10}},
                      PacketCase{"short", 20, false, false, {}, 20, {}},
                      PacketCase{"whole", 100, false, true, {100}, 0, {10}},
                      PacketCase{"wholeShort", 20, false, true, {}, 20, {}}),
    [](const ::testing::TestParamInfo<PacketCase>& info) { return std::string(info.param.name); });

TEST(PacketWriterLimits, HalfTakingPortLogsTwelveShortWrites)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Capture.m_bHalf = true;
  CDV_Path file(f.m_Dir.File("log.txt"));
  f.m_Log.SetLogFile(file);
  device.SetLog(&f.m_Log);
  device.m_strCommands.Assign(std::string(1000, 'y').c_str());
  device.WritePackets(false, false);
  const std::vector<std::string> lines = f.LogLines();
  EXPECT_EQ(lines, std::vector<std::string>(12, "Write Err: 32 -> 16"));
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 12u);
  // What the port did not take stays pending.
  EXPECT_EQ(device.m_strCommands.size(), 1000u - 12 * 16);
  // The untaken half of each packet starts the next one.
  EXPECT_EQ(device.m_Capture.Taken(), std::string(12 * 16, 'y'));
}

TEST(PacketWriterLimits, CancelledWriterLeavesTheText)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  RecordingProgress progress;
  progress.m_bCancelled = true;
  device.SetProgress(&progress);
  device.m_strCommands = "IN;PA;PU;";
  device.Flush();
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  EXPECT_EQ(device.m_strCommands.str(), "IN;PA;PU;");
}

TEST(PacedWriter, ChunksWithGrowingPause)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_bPacedWrite = true;
  device.m_strCommands.Assign(std::string(45, 'z').c_str());
  device.WritePackets(true, true);
  std::vector<size_t> sizes;
  for (const std::string& w : device.m_Capture.m_vWrites)
    sizes.push_back(w.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{20, 20, 5}));
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{20, 20}));
  EXPECT_EQ(device.m_nPacedPauseMs, 21u);
  EXPECT_EQ(device.m_nBytesWritten, 40u);
  EXPECT_TRUE(device.m_strCommands.empty());
}

TEST(PacedWriter, PortTakingNothingEndsTheLoop)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_bPacedWrite = true;
  device.m_Capture.m_nTakeMax = 0;
  device.m_strCommands.Assign(std::string(45, 'z').c_str());
  device.WritePackets(true, true);
  EXPECT_EQ(device.m_Capture.m_vWrites.size(), 12u);
  EXPECT_EQ(device.m_strCommands.size(), 45u);
}

TEST(PlotFile, EveryWriteGoesToTheFile)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  CDV_Path out(f.m_Dir.File("plot.txt"));
  device.SetOutputFile(&out);
  ASSERT_TRUE(device.OpenPlotFile());
  device.m_strCommands.Assign(std::string(10, 'p').c_str());
  device.WritePackets(false, false);
  EXPECT_TRUE(device.m_strCommands.empty());
  device.ClosePlotFile();
  EXPECT_EQ(vrimtest::ReadBytes(f.m_Dir.File("plot.plt")), std::string(10, 'p'));
}

// The DMPL unit word is replaced where it stands on its own in the text still to be sent: after
// the start, a blank, ";" or ":" and before the end, a blank or ";"; never inside another word,
// and never in the part already taken from the front.
TEST(CommandText, ReplacesAWordOnlyWhereItStandsAlone)
{
  struct Case
  {
    const char* text;
    size_t taken;  // bytes taken from the front first
    const char* after;
    bool replaced;
  };
  const Case cases[] = {
      {";:H A L0 ECN U ", 0, ";:H A L0 EC1 U ", true},
      {";:ECN A U ", 0, ";:EC1 A U ", true},
      {";:H A L0 ECN;", 0, ";:H A L0 EC1;", true},
      {"ECN", 0, "EC1", true},
      {"ECNU ECN U;", 0, "ECNU EC1 U;", true},
      {"XECN;ECNX;", 0, "XECN;ECNX;", false},
      {"ECN ECN ", 4, "EC1 ", true},
      {"ECN U0,0 ", 4, "U0,0 ", false},
  };
  for (const Case& c : cases)
  {
    CDV_CommandText text;
    text = c.text;
    text.EraseFront(c.taken);
    EXPECT_EQ(text.ReplaceWord("ECN", "EC1"), c.replaced) << c.text;
    EXPECT_EQ(text.str(), c.after) << c.text;
  }
}

}  // namespace

}  // namespace hpgl_writer_tests
