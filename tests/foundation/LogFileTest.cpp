#include "foundation/CDV_LogFile.h"

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/TestSupport.h"

namespace log_file_test {

namespace {

// 2026-12-16 10:20:30 UTC.
constexpr time_t kInstant = 1797416430;

class LogFileTest : public ::testing::Test
{
protected:
  LogFileTest() : m_tz("TZ", "UTC") { tzset(); }
  ~LogFileTest() override { tzset(); }

  std::vector<std::string> Names() const
  {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_tz;
};

TEST_F(LogFileTest, PrintfWritesOnlyIntoAnExistingFileAfterThePendingText)
{
  const std::string path = m_dir.File("log.txt");
  CDV_LogFile log(path.c_str());
  EXPECT_FALSE(log.Printf("%s", "dropped"));
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(log.CreateFile());
  EXPECT_TRUE(log.Printf("%s=%d;", "a", 5));
  const std::string longText(5000, 'x');
  EXPECT_TRUE(log.Printf("%s", longText.c_str()));
  EXPECT_EQ(vrimtest::ReadBytes(path), "a=5;" + longText);
}

TEST_F(LogFileTest, CollectingKeepsLinesUntilTheNextPrintf)
{
  const std::string path = m_dir.File("log.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "old\n"));
  CDV_LogFile log;
  log.SetCollecting(path.c_str());
  EXPECT_TRUE(log.IsCollecting());
  EXPECT_TRUE(log.AddLine("first %d", 1));
  EXPECT_TRUE(log.AddLine("%s", "second"));
  EXPECT_EQ(log.GetCollectedText(), "first 1\nsecond\n");
  EXPECT_EQ(vrimtest::ReadBytes(path), "old\n");
  EXPECT_TRUE(log.Printf("end"));
  EXPECT_EQ(vrimtest::ReadBytes(path), "old\nfirst 1\nsecond\nend");
  EXPECT_EQ(log.GetCollectedText(), "");
  // Outside collecting mode each line goes to the file at once.
  log.SetPath(path.c_str());
  EXPECT_TRUE(log.AddLine("%d%%", 50));
  EXPECT_EQ(vrimtest::ReadBytes(path), "old\nfirst 1\nsecond\nend50%\n");
}

TEST_F(LogFileTest, ProgramLogWritesTimeStampedLinesIntoTheDaysFile)
{
  CDV_ProgramLog log(m_dir.Str(), "Vrim", false);
  log.SetTimeSource([] { return kInstant; });
  EXPECT_FALSE(WriteProgramLog(nullptr, "nothing"));
  EXPECT_TRUE(WriteProgramLog(&log, "cutter %s on port %d", "X-30", 3));
  EXPECT_TRUE(log.Printf("second\n"));
  EXPECT_EQ(log.GetFilePath(kInstant), m_dir.File("Vrim_2026-12-16.log"));
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("Vrim_2026-12-16.log")),
            "2026-12-16 10:20:30 cutter X-30 on port 3\n2026-12-16 10:20:30 second\n");
  EXPECT_TRUE(log.IsLevelOn(CDV_ProgramLog::kLevelInfo));
  EXPECT_FALSE(log.IsLevelOn(CDV_ProgramLog::kLevelDebug));
  log.SetLevel(CDV_ProgramLog::kLevelDebug);
  EXPECT_TRUE(log.IsLevelOn(CDV_ProgramLog::kLevelDebug));

  SetProgramLog(&log);
  EXPECT_EQ(GetProgramLog(), &log);
  SetProgramLog(nullptr);
  EXPECT_EQ(GetProgramLog(), nullptr);
}

TEST_F(LogFileTest, NewDayKeepsTheNewestSevenDailyFiles)
{
  for (int day = 1; day <= 9; ++day)
  {
    char name[64];
    snprintf(name, sizeof name, "Vrim_2026-12-%02d.log", day);
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File(name), "x"));
  }
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("Vrim_notes.log"), "keep"));
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("Other_2026-12-01.log"), "keep"));
  CDV_ProgramLog log(m_dir.Str(), "Vrim", false);
  log.SetTimeSource([] { return kInstant; });
  ASSERT_TRUE(log.Printf("today"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Other_2026-12-01.log", "Vrim_2026-12-04.log",
                                                "Vrim_2026-12-05.log", "Vrim_2026-12-06.log",
                                                "Vrim_2026-12-07.log", "Vrim_2026-12-08.log",
                                                "Vrim_2026-12-09.log", "Vrim_2026-12-16.log",
                                                "Vrim_notes.log"}));
}

TEST_F(LogFileTest, StartupLogKeepsTheEarlierLogUnderATimeStampedName)
{
  const std::string path = m_dir.File("VRIMLog.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "earlier\n"));
  CDV_StartupLogStream log;
  log.SetTimeSource([] { return kInstant; });
  EXPECT_FALSE(log.Printf("closed"));
  ASSERT_TRUE(log.Open(path.c_str()));
  EXPECT_TRUE(log.Printf("VRIM %d;%d", 6, 1));
  EXPECT_TRUE(log.WriteTimeStamp());
  EXPECT_EQ(vrimtest::ReadBytes(path), "VRIM 6;1\n2026-12-16 10:20:30\n");
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("VRIMLog_20261216-102030.txt")), "earlier\n");
  // A second start in the same second keeps both earlier logs.
  CDV_StartupLogStream again;
  again.SetTimeSource([] { return kInstant; });
  ASSERT_TRUE(again.Open(path.c_str()));
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("VRIMLog_20261216-102030-2.txt")), "VRIM 6;1\n2026-12-16 10:20:30\n");
  again.Close();
  EXPECT_FALSE(again.Printf("after close"));
  SetStartupLog(&log);
  EXPECT_EQ(GetStartupLog(), &log);
  SetStartupLog(nullptr);
}

} // namespace

}  // namespace log_file_test
