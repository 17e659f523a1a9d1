// Why an export left no file: the place is tried again, and the system's reason or the
// exporter's is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "export/CDV_VrimExportFailure.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace export_failure_reason_test {

namespace {

namespace fs = std::filesystem;

TEST(ExportFailureReason, ThePlaceGivesTheReason)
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
      // The place takes a file: the exporter did not make one.
      {dir.File("a.png"), "the exporter could not make its content"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExportFailureReason(CDV_Path(c.path)), c.reason) << c.path;
  // Trying the place leaves nothing there.
  EXPECT_FALSE(fs::exists(dir.File("a.png")));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Str()), fs::directory_iterator()), 2);
}

}  // namespace

}  // namespace export_failure_reason_test
