// The HP-GL device's run: the stream a job becomes, write by write, the run's status ids, error
// codes and pauses, copies and cancellation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "DeviceTestSupport.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"

namespace hpgl_run_tests {

using namespace devtest;

namespace {

using Device = ScriptedDevice<CDV_VrimDeviceHpgl>;

void SquarePath(CDV_VrimHpglCommandList& list)
{
  Put(list, MakePath({{0, 0}, {1016, 0}, {1016, 1016}, {0, 1016}, {0, 0}}));
}

// A device whose build finds no cut path in the job.
class NoPathDevice : public Device
{
public:
  using Device::Device;
  int64_t BuildCmds(CDV_VrimDocument* document, CDV_VrimProgress* progress) override
  {
    const int64_t count = Device::BuildCmds(document, progress);
    m_nPathsBuilt = 0;
    return count;
  }
};

}  // namespace

TEST(HpglRun, PlainStreamWriteByWrite)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nAfterCut = 1;  // rewind
  Device device(&f.m_Cutter);
  device.m_Script = SquarePath;
  RecordingProgress progress;
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(device.m_nLastError, 0u);
  const std::vector<std::string> expected = {"IN;PA;PU;", "U0,0 ",    "D1016,0 ", "D1016,1016 ",
                                             "D0,1016 ",  "D0,0 ",    "U0,0 ",    "!PG;"};
  EXPECT_EQ(device.m_Capture.m_vWrites, expected);
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003}));
  // The end pause of the command list and the one of the run.
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000, 2000}));
  EXPECT_GE(device.m_Capture.m_nCloses, 1);
  EXPECT_EQ(progress.m_nRange, 1);
  EXPECT_EQ(progress.m_nSteps, 1);
}

TEST(HpglRun, NoJobIsCodeOneWithoutStatus)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_pRunJob = nullptr;
  Device device(&f.m_Cutter);
  RecordingProgress progress;
  EXPECT_FALSE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(device.m_nLastError, 1u);
  EXPECT_TRUE(progress.m_vEvents.empty());
  EXPECT_EQ(device.m_Capture.m_nFinds, 0);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

TEST(HpglRun, PortThatDoesNotOpenIsCodeNineteenWithLogLine)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Capture.m_bOpenOk = false;
  device.SetLog(&f.m_Log);
  RecordingProgress progress;
  EXPECT_FALSE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000}));
  EXPECT_EQ(f.LogLines(), (std::vector<std::string>{"Open Device Failed"}));
}

TEST(HpglRun, MachineNotFoundIsCodeNineteen)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Capture.m_bFind = false;
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 19u);
  EXPECT_EQ(device.m_Capture.m_nOpens, 0);
}

TEST(HpglRun, MarksAreSearchedBeforeEachCopy)
{
  RunFixture f;
  f.m_Cutter.m_Settings.m_nMarkMode = 2;
  f.m_Cutter.m_Settings.m_Marks.SetScanKind(3);
  f.m_JobList.m_bCopies = 1;
  f.m_JobList.m_nCopiesAlongWidth = 2;
  f.m_JobList.m_nCopiesAlongHeight = 1;
  Device device(&f.m_Cutter);
  device.SetUseRegMarks(true);
  device.m_Script = SquarePath;
  RecordingProgress progress;
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1298, 1003, 1298, 1003}));
  int searches = 0;
  for (const std::string& w : device.m_Capture.m_vWrites)
    searches += w.rfind("TB25,", 0) == 0;
  EXPECT_EQ(searches, 2);
}

TEST(HpglRun, CopiesRunSerpentine)
{
  RunFixture f;
  f.m_JobList.m_bCopies = 1;
  f.m_JobList.m_nCopiesAlongWidth = 2;
  f.m_JobList.m_nCopiesAlongHeight = 3;
  f.m_JobList.m_dCopiesGapAlongWidth = 1.0;
  f.m_JobList.m_dCopiesGapAlongHeight = 1.0;
  Device device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) { Put(list, MakePath({{10, 10}, {20, 10}})); };
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  std::vector<std::string> moves;
  for (const std::string& w : device.m_Capture.m_vWrites)
    if (w[0] == 'U')
      moves.push_back(w);
  // Copies 1016 apart: row 1 left to right, row 2 back, row 3 forward again; then the rewind.
  const std::vector<std::string> expected = {"U10,10 ",    "U1026,10 ",   "U1026,1026 ",
                                             "U10,1026 ",  "U10,2042 ",   "U1026,2042 ", "U0,0 "};
  EXPECT_EQ(moves, expected);
}

TEST(HpglRun, CancelledRunOnlyCancelsWaitsAndCloses)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Script = SquarePath;
  RecordingProgress progress;
  progress.m_bCancelled = true;
  EXPECT_TRUE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(device.m_nCancels, 1);
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000, 2000}));
  EXPECT_GE(device.m_Capture.m_nCloses, 1);
  EXPECT_FALSE(device.m_bPortOpen);
}

TEST(HpglRun, EmptyRemoteRun)
{
  RunFixture f;
  CDV_VrimRemoteCommands remote;
  remote.m_pCutter = &f.m_Cutter;
  f.m_Cutter.m_Settings.m_pRunCommand = &remote;
  Device device(&f.m_Cutter);
  RecordingProgress progress;
  EXPECT_TRUE(device.SendRemoteJob(f.Run(), &progress));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003}));
  EXPECT_EQ(device.m_Capture.m_nOpens, 1);
  EXPECT_EQ(f.m_Clock.GetPauseLengths(), (std::vector<uint64_t>{2000}));
  EXPECT_GE(device.m_Capture.m_nCloses, 1);
  f.m_Cutter.m_Settings.m_pRunCommand = nullptr;
}

TEST(HpglRun, RemoteCommandsGoOutUnchanged)
{
  RunFixture f;
  CDV_VrimRemoteCommands remote;
  remote.m_pCutter = &f.m_Cutter;
  remote.m_vCommands = {"IN;", "PU10,10;PD20,20;"};
  f.m_Cutter.m_Settings.m_pRunCommand = &remote;
  Device device(&f.m_Cutter);
  EXPECT_TRUE(device.SendRemoteJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_Capture.m_vWrites, remote.m_vCommands);
  f.m_Cutter.m_Settings.m_pRunCommand = nullptr;
}

TEST(HpglRun, PortTakingNothingFailsWithCodeNineteen)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Script = SquarePath;
  device.m_Capture.m_nTakeMax = 0;
  device.SetLog(&f.m_Log);
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, 19u);
  const std::vector<std::string> lines = f.LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("Unsent Bytes: ", 0), 0u);
}

TEST(HpglRun, SaveToFileWritesThePlotFile)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Script = SquarePath;
  CDV_Path out(f.m_Dir.File("job.txt"));
  device.SetOutputFile(&out);
  RecordingProgress progress;
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(vrimtest::ReadBytes(f.m_Dir.File("job.plt")),
            "IN;PA;PU;U0,0 D1016,0 D1016,1016 D0,1016 D0,0 U0,0 !PG;");
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1244}));
  // A plot file is done once it is written: the run takes none of the 2-second pauses that let a
  // machine finish, so that the window's progress ends with the file.
  for (uint64_t pause : f.m_Clock.GetPauseLengths())
    EXPECT_LT(pause, 2000u);
}

// Cancel while the plot file is written leaves no file, and a file of that name from before stays
// as it was: the message says that the cut was cancelled, and the folder shows it.
TEST(HpglRun, SaveToFileCancelledLeavesNoFile)
{
  for (const bool before : {false, true})
  {
    RunFixture f;
    if (before)
      ASSERT_TRUE(vrimtest::WriteBytes(f.m_Dir.File("job.plt"), "old"));
    Device device(&f.m_Cutter);
    device.m_Script = SquarePath;
    CDV_Path out(f.m_Dir.File("job.txt"));
    device.SetOutputFile(&out);
    struct CancelWhileWriting : RecordingProgress
    {
      void SetStatus(int64_t id) override
      {
        RecordingProgress::SetStatus(id);
        if (id == 1244)
          m_bCancelled = true;
      }
    } progress;
    device.SendJob(f.Run(), &progress);
    if (before)
      EXPECT_EQ(vrimtest::ReadBytes(f.m_Dir.File("job.plt")), "old");
    else
      EXPECT_FALSE(std::filesystem::exists(f.m_Dir.File("job.plt")));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(f.m_Dir.Str()))
    {
      const std::string name = entry.path().filename().string();
      files += name.rfind("job", 0) == 0 || name.find(".vrim-write") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(files, before ? 1u : 0u) << "a temporary file was left";
  }
}

// A sign maker's job of 100,000 paths written to a plot file through the file transport: every
// path is in the file, whole, in the order of the job.
TEST(HpglRun, SaveToFileWritesEveryPathOfALargeJob)
{
  constexpr int kPaths = 100000;
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    for (int i = 0; i < kPaths; ++i)
    {
      const double x = (i % 400) * 40.0, y = (i / 400) * 40.0;
      Put(list, MakePath({{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}, {x, y}}));
    }
  };
  CDV_Path out(f.m_Dir.File("big.txt"));
  device.SetOutputFile(&out);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  std::string expected = "IN;PA;PU;";
  for (int i = 0; i < kPaths; ++i)
  {
    const std::string x = std::to_string((i % 400) * 40), y = std::to_string((i / 400) * 40);
    const std::string x2 = std::to_string((i % 400) * 40 + 20), y2 = std::to_string((i / 400) * 40 + 20);
    expected +=
        "U" + x + "," + y + " D" + x2 + "," + y + " D" + x2 + "," + y2 + " D" + x + "," + y2 + " D" + x + "," + y + " ";
  }
  expected += "U0,0 !PG;";
  const std::string text = vrimtest::ReadBytes(f.m_Dir.File("big.plt"));
  EXPECT_EQ(text.size(), expected.size());
  EXPECT_TRUE(text == expected) << "the plot file differs from the job's " << kPaths << " paths";
}

// A plot file the disk cannot take whole fails the run at once with the system's reason: no write
// is offered again, no pause is made, the run stops at the next command, the half-written
// temporary file is gone and the plot file of the run before stays as it was. Two ways a disk
// refuses: a file system that fills (ENOSPC) and a file-size limit (EFBIG at once).
struct FullDiskCase
{
  const char* name;
  bool fillingFileSystem;
  const char* reason;
};

class HpglRunFullDisk : public ::testing::TestWithParam<FullDiskCase>
{
};

TEST_P(HpglRunFullDisk, FailsAtOnceWithTheReasonAndKeepsTheOldFile)
{
  const FullDiskCase& c = GetParam();
  RunFixture f;
  vrimtest::ScopedFullFileSystem disk(1 << 20);
  if (c.fillingFileSystem && !disk.Mounted())
    GTEST_SKIP() << disk.Why();
  const std::string folder = c.fillingFileSystem ? disk.Path().string() : f.m_Dir.Path().string();
  ASSERT_TRUE(vrimtest::WriteBytes(folder + "/job.plt", "the last run"));
  if (c.fillingFileSystem)
    ASSERT_TRUE(disk.FillLeaving(16384));
  Device device(&f.m_Cutter);
  constexpr int kPaths = 20000;
  device.m_Script = [](CDV_VrimHpglCommandList& list) {
    for (int i = 0; i < kPaths; ++i)
      Put(list, MakePath({{i * 10.0, 0}, {i * 10.0 + 5, 5}}));
  };
  CDV_Path out(folder + "/job.txt");
  device.SetOutputFile(&out);
  RecordingProgress progress;
  bool sent = true;
  {
    std::optional<vrimtest::ScopedFileSizeLimit> limit;
    if (!c.fillingFileSystem)
    {
      limit.emplace(16384);
      ASSERT_TRUE(limit->Set());
    }
    sent = device.SendJob(f.Run(), &progress);
  }
  EXPECT_FALSE(sent);
  EXPECT_EQ(device.m_nLastError, static_cast<uint64_t>(kVrimDeviceFileNotWritten));
  EXPECT_EQ(device.m_strFailure, std::string("The plot file \"job.plt\" could not be written: ") + c.reason +
                                     ". Nothing was saved, and the file that was there before is kept.");
  EXPECT_EQ(vrimtest::ReadBytes(folder + "/job.plt"), "the last run");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, c.fillingFileSystem ? (std::vector<std::string>{"filler", "job.plt"})
                                       : (std::vector<std::string>{"job.plt"}));
  // No retry and no pause after the refusal, and the run went no further than the block that
  // failed (a few thousand of the twenty thousand paths).
  EXPECT_TRUE(f.m_Clock.GetPauseLengths().empty());
  EXPECT_LT(progress.m_nSteps, kPaths / 2);
}

INSTANTIATE_TEST_SUITE_P(Disks, HpglRunFullDisk,
                         ::testing::Values(FullDiskCase{"FileSystemThatFills", true, "No space left on device"},
                                           FullDiskCase{"FileSizeLimit", false, "File too large"}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) {
                           return std::string(info.param.name);
                         });

// A run to a file whose job has no cut path fails as a run to the machine does, and leaves no
// plot file behind.
TEST(HpglRun, SaveToFileWithoutACutPathLeavesNoFile)
{
  RunFixture f;
  NoPathDevice device(&f.m_Cutter);
  CDV_Path out(f.m_Dir.File("job.txt"));
  device.SetOutputFile(&out);
  EXPECT_FALSE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_nLastError, static_cast<uint64_t>(kVrimDeviceNoShapeToSend));
  device.Close();
  EXPECT_FALSE(std::filesystem::exists(f.m_Dir.File("job.plt")));
  EXPECT_TRUE(device.m_Capture.m_vWrites.empty());
}

// With several jobs each plot file takes the job's name; a name never reaches another folder
// and its dots are kept.
TEST(HpglRun, AJobNameStaysInsideTheOutputFolder)
{
  RunFixture f;
  auto* first = new CDV_VrimCutJob(0);
  first->m_strName = "../../evil";
  f.m_JobList.AddJob(first);
  f.m_JobList.AddJob(new CDV_VrimCutJob(0));
  Device device(&f.m_Cutter);
  device.m_Script = SquarePath;
  f.Run()->m_pRunJob = first;
  f.Run()->m_pRunJobList = &f.m_JobList;
  CDV_Path out(f.m_Dir.File("job.txt"));
  device.SetOutputFile(&out);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(vrimtest::ReadBytes(f.m_Dir.File("job__.._evil.plt")),
            "IN;PA;PU;U0,0 D1016,0 D1016,1016 D0,1016 D0,0 U0,0 !PG;");
}

TEST(HpglRun, KeptConnectionWaitsForDone)
{
  RunFixture f;
  Device device(&f.m_Cutter);
  device.m_Capture.m_bSerial = true;
  RecordingProgress progress;
  progress.m_bDone = true;
  ASSERT_TRUE(device.SendJob(f.Run(), &progress));
  EXPECT_EQ(progress.Statuses(), (std::vector<int64_t>{1000, 1003, 1503}));
}

}  // namespace hpgl_run_tests
