#include "foundation/CDV_Log.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace log_test {

TEST(LogToFile, AppendsFormattedLines)
{
  vrimtest::TempDir dir;
  std::string path = dir.File("usb.log");
  EXPECT_TRUE(LogToFile(path.c_str(), "PathUSBCommands: %d", 12));
  EXPECT_EQ(vrimtest::ReadBytes(path), "PathUSBCommands: 12\n");
  EXPECT_TRUE(LogToFile(path.c_str(), "%s=%.2f\n", "scale", 0.5));  // no second line feed
  EXPECT_TRUE(LogToFile(path.c_str(), "%s", ""));                    // an empty line
  EXPECT_EQ(vrimtest::ReadBytes(path), "PathUSBCommands: 12\nscale=0.50\n\n");
}

TEST(LogToFile, KeepsWhatTheFileHeld)
{
  vrimtest::TempDir dir;
  std::string path = dir.File("kept.log");
  ASSERT_TRUE(vrimtest::WriteBytes(path, "earlier line\n"));
  EXPECT_TRUE(LogToFile(path.c_str(), "line %d", 2));
  EXPECT_EQ(vrimtest::ReadBytes(path), "earlier line\nline 2\n");
}

TEST(LogToFile, LongLineIsIntact)
{
  vrimtest::TempDir dir;
  std::string path = dir.File("long.log");
  std::string body(10000, 'x');
  body[5000] = 'y';
  EXPECT_TRUE(LogToFile(path.c_str(), "%s", body.c_str()));
  EXPECT_EQ(vrimtest::ReadBytes(path), body + "\n");
}

TEST(LogToFile, NothingHappensWhenTheFileCannotBeOpened)
{
  vrimtest::TempDir dir;
  std::string inMissingFolder = dir.File("missing/sub/file.log");
  EXPECT_FALSE(LogToFile(inMissingFolder.c_str(), "text %d", 1));
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));

  EXPECT_FALSE(LogToFile(dir.Str().c_str(), "a folder %d", 1));  // the path is a folder
  EXPECT_FALSE(LogToFile(nullptr, "no path %d", 1));
  EXPECT_FALSE(LogToFile("", "no path %d", 1));
}

TEST(LogToFile, LinesFromThreadsStayWhole)
{
  vrimtest::TempDir dir;
  std::string path = dir.File("threads.log");
  const int threadCount = 4;
  const int linesEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t)
  {
    threads.emplace_back([&path, t] {
      for (int i = 0; i < linesEach; ++i)
        LogToFile(path.c_str(), "thread %d line %03d %s", t, i, "................................");
    });
  }
  for (std::thread& thread : threads)
    thread.join();

  std::istringstream in(vrimtest::ReadBytes(path));
  std::string line;
  std::vector<int> next(threadCount, 0);
  int total = 0;
  while (std::getline(in, line))
  {
    int t = -1;
    int i = -1;
    char tail[64] = {0};
    ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d %63s", &t, &i, tail), 3) << line;
    ASSERT_TRUE(t >= 0 && t < threadCount) << line;
    EXPECT_EQ(i, next[t]) << line;  // each thread's lines in its own order
    next[t] = i + 1;
    EXPECT_STREQ(tail, "................................");
    ++total;
  }
  EXPECT_EQ(total, threadCount * linesEach);
}

}  // namespace log_test
