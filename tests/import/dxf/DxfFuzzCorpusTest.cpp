// The files of the DXF fuzz targets' corpora (seeds and any crash found) replayed through the
// reader and the whole import.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/dxf/CDV_DxfReader.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "support/TestSupport.h"

namespace dxf_fuzz_corpus_test {

namespace {

std::vector<std::filesystem::path> CorpusFiles(const char* target)
{
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = std::filesystem::path(VRIM_DXF_FUZZ_CORPUS) / target;
  // With the error code, a missing folder gives an empty list instead of an exception; the size
  // checks in the tests then report it.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file())
      files.push_back(entry.path());
  return files;
}

bool IsSeed(const std::filesystem::path& file)
{
  // rfind with position 0 can match only at the start, so this is a prefix test: "crash-1" is no
  // seed, "my-crash-1" is one.
  return file.filename().string().rfind("crash-", 0) != 0 && file.filename().string().rfind("timeout-", 0) != 0;
}

}  // namespace

TEST(DxfFuzzCorpus, ReaderTakesEveryFile)
{
  const auto files = CorpusFiles("fuzz_dxf_reader");
  ASSERT_GE(files.size(), 3u);
  for (const auto& file : files)
  {
    const std::string bytes = vrimtest::ReadBytes(file.string());
    CDV_DxfReader reader;
    // An empty line callback, so line output has somewhere to go while the result is ignored.
    reader.m_pfnLineTo = [](void*, double, double) {};
    const bool ok = reader.ReadBytes(bytes.data(), bytes.size());
    // Saved crash and timeout files need only be read to the end without bringing the test down; a
    // seed must also be accepted and contain entities.
    if (IsSeed(file))
    {
      EXPECT_TRUE(ok) << file;
      EXPECT_GT(reader.m_nEntityCount, 0) << file;
    }
  }
}

TEST(DxfFuzzCorpus, ImportTakesEveryFile)
{
  const auto files = CorpusFiles("fuzz_dxf_import");
  ASSERT_GE(files.size(), 3u);
  for (const auto& file : files)
  {
    CDV_VrimObjectImporterDxf importer;
    std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(file.string()), 0));
    // The unique_ptr frees the result for non-seeds as well, whose outcome may be null or an
    // object.
    if (IsSeed(file))
      EXPECT_NE(result, nullptr) << file;
  }
}

}  // namespace dxf_fuzz_corpus_test
