// The document fuzzer's seeds import as they should (the fuzzer starts from them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "import/pdf/CDV_VrimObjectImporterPdf.h"
#include "text/CDV_VrimFontFaceCache.h"

namespace pdf_fuzz_seeds_test {

namespace {

std::string ReadSeed(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PdfFuzzSeeds, EverySeedImports)
{
  const std::filesystem::path folder = std::filesystem::path(VRIM_PDF_FUZZ_CORPUS) / "fuzz_pdf_document";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
  {
    CDV_VrimObjectImporterPdf importer;
    std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(ReadSeed(entry.path()), 0, 0));
    ASSERT_TRUE(page) << entry.path();
    EXPECT_GT(page->GetChildCount(), 0) << entry.path();
    ++seeds;
  }
  EXPECT_GE(seeds, 2);
}

TEST(PdfFuzzSeeds, EmbeddedFontSeedKeepsItsBlendModeAndSkipsTheBadProgram)
{
  const std::string bytes = ReadSeed(std::filesystem::path(VRIM_PDF_FUZZ_CORPUS) / "fuzz_pdf_document/embedded_font.pdf");
  ASSERT_FALSE(bytes.empty());
  CDV_VrimObjectImporterPdf importer;
  std::unique_ptr<CDV_VrimObject> page(importer.ImportFromMemory(bytes, 0, 0));
  ASSERT_TRUE(page);
  ASSERT_GE(page->GetChildCount(), 1);
  // The square under "/G0 gs": Multiply, half opaque.
  CDV_VrimObject* square = page->GetChild(0);
  int mode = -1;
  double alpha = 0;
  square->GetCompositeMode(mode);
  square->GetFillAlpha(alpha);
  EXPECT_EQ(mode, 1);
  EXPECT_DOUBLE_EQ(alpha, 0.5);
  // Its font program is no font FreeType can open: nothing is kept for it, neither the program
  // nor its bytes, and its text is drawn in the font's stand-in, opened once for both strings.
  ASSERT_EQ(importer.m_mapFontPrograms.size(), 1u);
  EXPECT_EQ(importer.m_mapFontPrograms.begin()->second, nullptr);
  for (const auto& [key, font] : importer.m_mapEmbeddedFonts)
  {
    EXPECT_EQ(font, nullptr);
    std::vector<uint8_t> bytesKept;
    EXPECT_FALSE(ReadVrimMemoryFont(key, bytesKept));
  }
  ASSERT_EQ(importer.m_mapSubstitutes.size(), 1u);
  EXPECT_NE(importer.m_mapSubstitutes.begin()->second, nullptr);
}

}  // namespace

}  // namespace pdf_fuzz_seeds_test
