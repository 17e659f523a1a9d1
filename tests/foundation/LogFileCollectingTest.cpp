// The collecting mode of the log-file object: capped, and written when the log closes.
#include "foundation/CDV_LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace {

TEST(LogFileCollectingTest, CollectedLinesAreWrittenAtCloseOnlyIntoAnExistingFile)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("VRIM_session.txt");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "before\n"));
  {
    // The inner scope matters: the log's destructor writes the collected lines, so the file can be
    // compared before and after it.
    CDV_LogFile log;
    log.SetCollecting(path.c_str());
    EXPECT_TRUE(log.AddLine("LoginRequest"));
    EXPECT_TRUE(log.AddLine("code %d", 7));
    EXPECT_EQ(vrimtest::ReadBytes(path), "before\n");
    EXPECT_EQ(log.GetCollectedText(), "LoginRequest\ncode 7\n");
  }
  EXPECT_EQ(vrimtest::ReadBytes(path), "before\nLoginRequest\ncode 7\n");

  const std::string missing = dir.File("absent.txt");
  {
    CDV_LogFile log;
    log.SetCollecting(missing.c_str());
    // Collecting succeeds without a file; its absence counts only at the end, when the lines are
    // dropped and no file is created.
    EXPECT_TRUE(log.AddLine("kept in memory"));
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(LogFileCollectingTest, NonCollectingAppendsOnlyWhenTheFileExists)
{
  vrimtest::TempDir dir;
  const std::string path = dir.File("log.txt");
  CDV_LogFile log(path.c_str());
  // The refused line is not kept for later: once the file exists, it holds only "line one".
  EXPECT_FALSE(log.AddLine("lost"));
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(vrimtest::WriteBytes(path, ""));
  EXPECT_TRUE(log.AddLine("line %s", "one"));
  EXPECT_EQ(vrimtest::ReadBytes(path), "line one\n");
}

TEST(LogFileCollectingTest, CollectedTextIsCappedToTheNewestWholeLines)
{
  vrimtest::TempDir dir;
  CDV_LogFile log;
  log.SetCollecting(dir.File("log.txt").c_str());
  const std::string filler(999, 'x');  // 1,000 bytes a line with its line feed
  // Fifty lines more than fill the cap, so the oldest must be dropped whatever the constant's
  // value.
  const size_t lines = CDV_LogFile::kMaxCollectedBytes / 1000 + 50;
  for (size_t i = 0; i < lines; ++i)
    log.AddLine("%s", filler.c_str());
  log.AddLine("last");
  const std::string text = log.GetCollectedText();
  EXPECT_LE(text.size(), CDV_LogFile::kMaxCollectedBytes);
  // Dropping whole lines of 1,000 bytes leaves at most 999 bytes unused below the cap.
  EXPECT_GT(text.size(), CDV_LogFile::kMaxCollectedBytes - 1000);
  // A cut in the middle of a line would leave fewer than 999 filler characters before the first
  // line feed.
  EXPECT_EQ(text.substr(0, 1000), filler + "\n");
  EXPECT_EQ(text.substr(text.size() - 5), "last\n");
}

}  // namespace
