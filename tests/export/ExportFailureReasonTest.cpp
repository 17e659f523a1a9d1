// Why an export left no file: the errno of the call that failed while the file was written, kept
// where it failed, or the exporter's own reason when no call of the file system failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "export/CDV_VrimExportFailure.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace export_failure_reason_test {

namespace {

namespace fs = std::filesystem;

TEST(ExportFailureReason, TheFailedCallGivesTheReason)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("plain"), "x"));
  fs::create_directories(dir.File("folder"));
  const struct
  {
    std::string path;
    std::string reason;
  } cases[] = {
      {dir.File("gone/a.png"), "No such file or directory"},
      {dir.File("plain/a.png"), "Not a directory"},
      {dir.File("folder"), "Is a directory"},
  };
  for (const auto& c : cases)
  {
    CDV_FileWriteFailure failure;
    EXPECT_FALSE(CDV_Path(c.path).WriteFile("png", 3, true)) << c.path;
    EXPECT_EQ(ExportFailureReason(failure.GetError()), c.reason) << c.path;
  }
  // No call of the file system failed: the exporter did not make the file.
  EXPECT_EQ(ExportFailureReason(0), "the exporter could not make its content");
  // The failed writes left nothing there.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Str()), fs::directory_iterator()), 2);
}

}  // namespace

}  // namespace export_failure_reason_test
