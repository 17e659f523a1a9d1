// The PNG cut outline: a picture's silhouette traced with the real tracer and imported with the
// SVG importer, as a black stamp (flags 8) or as the print-and-cut pair (0x1008).
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "support/TestSupport.h"
#include "trace/CDV_TraceBitmap.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "image/CDV_TraceOptions.h"

namespace png_cut_importer_test {

namespace {

namespace fs = std::filesystem;

// A 60 x 30 picture with a 20 x 20 square at (5, 5). With `alpha` the square is opaque white
// and the rest transparent; without, the square is black on white.
void WritePicture(const std::string& path, bool alpha)
{
  // Four bytes a pixel with alpha, three without; the bit depth passed to WritePngFile follows
  // from it as 32 or 24.
  const int width = 60, height = 30, bytes = alpha ? 4 : 3;
  // With alpha every pixel starts as transparent black while the square is opaque white. A tracer
  // going by darkness alone would take the surroundings, so an outline of the square shows that
  // alpha decides.
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height * bytes), alpha ? 0 : 255);
  for (int y = 5; y < 25; ++y)
    for (int x = 5; x < 25; ++x) {
      // Rows follow each other without padding: the first pixel of the square, (5, 5), starts at
      // (5 * 60 + 5) * 4 = 1220 with alpha and at 915 without.
      uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * bytes)];
      if (alpha)
        p[0] = p[1] = p[2] = p[3] = 255;
      else
        p[0] = p[1] = p[2] = 0;
    }
  // A failing ASSERT leaves only this helper; the calling test goes on and fails at its import.
  ASSERT_TRUE(WritePngFile(width, height, bytes * 8, pixels.data(), CDV_Path(path)));
}

// The same picture as WritePicture without alpha, as a PNG of one bit a pixel with a palette of
// white (0) and black (1).
void WriteOneBitPicture(const std::string& path)
{
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, 60, 30, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The order matters: a set bit picks entry 1, black, so the square is drawn by setting bits in
  // rows of zeros.
  png_color palette[2] = {{255, 255, 255}, {0, 0, 0}};
  png_set_PLTE(png, info, palette, 2);
  // Writes the header and the palette, so it has to come after both are set and before the first
  // row.
  png_write_info(png, info);
  for (int y = 0; y < 30; ++y)
  {
    // 60 pixels of one bit take 7.5 bytes, rounded up to 8. Starting from zero makes every pixel
    // white.
    uint8_t row[8] = {};
    // The test on y is in the loop's condition, so rows above and below the square stay white. The
    // leftmost pixel is the highest bit: x = 5 sets 0x04 in byte 0 and x = 24 sets 0x80 in byte 3,
    // which makes a row of the square 07 FF FF 80.
    for (int x = 5; x < 25 && y >= 5 && y < 25; ++x)
      row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  fclose(file);
}

// The shapes (kind 2) under an object, the object included.
int CountShapes(CDV_VrimObject* object)
{
  // Groups and images add nothing themselves, so for a print-and-cut pair only the outlines are
  // counted.
  int count = object->m_nKind == kVrimKindShape ? 1 : 0;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    count += CountShapes(object->GetChild(i));
  return count;
}

// A result without height gives 0, which fails the comparison with 1 instead of dividing by zero.
double Aspect(CDV_VrimObject* object)
{
  double w = 0, h = 0;
  object->GetSize(&w, &h);
  return h > 0 ? w / h : 0.0;
}

// Runs the real tracer but notes what the importer hands to it, so tests can check the picture's
// form and the output path as well as the imported object.
class PngCutImporterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallVrimImporters();
    InstallSvgImporter();
    SetImportBitmapTracer([this](const CDV_Image& bitmap, const CDV_Path& svg, const CDV_TraceOptions& options) {
      // Noted before the trace starts, so an empty list means that the importer never got as far
      // as tracing.
      m_depths.push_back(bitmap.GetBitsPerPixel());
      m_bits.push_back(bitmap.GetBitPlane() != nullptr);
      m_svgPaths.push_back(svg.GetPathString());
      CDV_TraceBitmap tracer;
      return tracer.Trace(bitmap, svg, options);
    });
  }
  // The tracer holds a pointer to this fixture and must be gone before the fixture is destroyed.
  void TearDown() override { SetImportBitmapTracer(nullptr); }

  std::unique_ptr<CDV_VrimObject> Import(const std::string& path, uint64_t flags)
  {
    CDV_VrimObjectImporterPngCut importer;
    return std::unique_ptr<CDV_VrimObject>(importer.ImportFile(CDV_Path(path), flags));
  }

  vrimtest::TempDir m_dir;
  // This list and the two below grow together, one entry for each trace, so the same index means
  // the same import.
  std::vector<int> m_depths;
  std::vector<bool> m_bits;
  std::vector<std::string> m_svgPaths;
};

TEST_F(PngCutImporterTest, StampIsOneBlackOutlineNamedAfterThePicture)
{
  WritePicture(m_dir.File("pic.png"), true);
  std::unique_ptr<CDV_VrimObject> result = Import(m_dir.File("pic.png"), 8);
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result->m_strName.GetBuffer(), "pic.png");
  EXPECT_EQ(result->m_pathSource->GetPathString(), m_dir.File("pic.png"));
  EXPECT_EQ(CountShapes(result.get()), 1);
  // The -1 is none of the expected values, so a getter that leaves its argument alone makes the
  // test fail.
  int fill = -1, stroke = -1;
  result->GetFillType(fill);
  result->GetStrokeType(stroke);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(stroke, 1);
  CDV_Color fillColor, strokeColor;
  result->GetFillColor(fillColor);
  result->GetStrokeColor(strokeColor);
  EXPECT_EQ(fillColor.ToARGB(), 0xFF000000u);
  EXPECT_EQ(strokeColor.ToARGB(), 0xFF000000u);
  // The square, not the whole picture: the transparent part stays outside.
  EXPECT_NEAR(Aspect(result.get()), 1.0, 0.1);
  // The file has 32 bits a pixel but the tracer sees 24: the importer turns the alpha into a plain
  // picture first. The single entry also shows that it traces once.
  ASSERT_EQ(m_depths, std::vector<int>{24});
}

TEST_F(PngCutImporterTest, PrintAndCutIsThePictureThenTheOutline)
{
  WritePicture(m_dir.File("pic.png"), true);
  std::unique_ptr<CDV_VrimObject> result = Import(m_dir.File("pic.png"), 0x1008);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->m_nKind, kVrimKindGroup);
  EXPECT_STREQ(result->m_strName.GetBuffer(), "pic.png");
  EXPECT_EQ(result->m_pathSource->GetPathString(), m_dir.File("pic.png"));
  // The order is fixed: the picture comes first and its outline second.
  ASSERT_EQ(result->GetChildCount(), 2);
  CDV_VrimObject* print = result->GetChild(0);
  CDV_VrimObject* cut = result->GetChild(1);
  EXPECT_EQ(print->m_nKind, kVrimKindImage);
  EXPECT_STREQ(print->m_strName.GetBuffer(), "Print");
  EXPECT_STREQ(cut->m_strName.GetBuffer(), "Cut");
  EXPECT_EQ(CountShapes(cut), 1);
  int fill = -1, stroke = -1;
  cut->GetFillType(fill);
  cut->GetStrokeType(stroke);
  // Unlike the stamp, whose fill and stroke types are both 1, the cut outline has 0 for both, yet
  // its stroke colour is still set to black.
  EXPECT_EQ(fill, 0);
  EXPECT_EQ(stroke, 0);
  CDV_Color strokeColor;
  cut->GetStrokeColor(strokeColor);
  EXPECT_EQ(strokeColor.ToARGB(), 0xFF000000u);
}

TEST_F(PngCutImporterTest, PictureWithoutAlphaTracesItsDarkParts)
{
  WritePicture(m_dir.File("flat.png"), false);
  // The square's outline has a ratio of 20/20 = 1. Tracing the white part would take in the whole
  // picture and give 60/30 = 2.
  std::unique_ptr<CDV_VrimObject> result = Import(m_dir.File("flat.png"), 8);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(CountShapes(result.get()), 1);
  EXPECT_NEAR(Aspect(result.get()), 1.0, 0.1);
}

TEST_F(PngCutImporterTest, AOneBitPictureIsTracedFromItsBitsToTheSameOutline)
{
  WritePicture(m_dir.File("flat.png"), false);
  WriteOneBitPicture(m_dir.File("bits.png"));
  std::unique_ptr<CDV_VrimObject> flat = Import(m_dir.File("flat.png"), 8);
  std::unique_ptr<CDV_VrimObject> bits = Import(m_dir.File("bits.png"), 8);
  ASSERT_NE(flat, nullptr);
  ASSERT_NE(bits, nullptr);
  // Only the one-bit picture reaches the tracer with a bit plane, so the two outlines compared
  // below come from different kinds of input.
  ASSERT_EQ(m_bits, (std::vector<bool>{false, true}));
  ASSERT_EQ(m_svgPaths.size(), 2u);
  // The traced files are still there after the import, so they can be read back.
  const std::string outline = vrimtest::ReadBytes(m_svgPaths[0]);
  // Makes sure there is a real path to compare; two empty files would be equal as well.
  EXPECT_NE(outline.find("<path d=\"M"), std::string::npos);
  EXPECT_EQ(vrimtest::ReadBytes(m_svgPaths[1]), outline);
}

TEST_F(PngCutImporterTest, EveryImportTracesIntoAFolderOfItsOwn)
{
  WritePicture(m_dir.File("pic.png"), true);
  std::unique_ptr<CDV_VrimObject> first = Import(m_dir.File("pic.png"), 0x1008);
  std::unique_ptr<CDV_VrimObject> second = Import(m_dir.File("pic.png"), 0x1008);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(m_svgPaths.size(), 2u);
  // Both imports read the same picture, so the path cannot depend on the picture's name alone.
  EXPECT_NE(m_svgPaths[0], m_svgPaths[1]);
  for (const std::string& svg : m_svgPaths) {
    EXPECT_EQ(fs::path(svg).filename(), "tpng.svg");
    EXPECT_TRUE(fs::exists(svg));
    // Read, write and search for the owner and nothing for anyone else. The mask drops special
    // bits such as set-group-ID, which a folder may inherit from its parent.
    EXPECT_EQ(fs::status(fs::path(svg).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  }
  // The picture's stored copy lies beside its trace.
  auto* image = static_cast<CDV_VrimObjectImage*>(first->GetChild(0));
  // The picture object goes on naming a file in this folder, so the folder has to outlast the
  // import.
  EXPECT_EQ(fs::path(image->m_pathStored.GetPathString()).parent_path(), fs::path(m_svgPaths[0]).parent_path());
}

TEST_F(PngCutImporterTest, UnreadablePictureOrNoTracerGivesNull)
{
  // Starts with the true PNG signature, so it is the decoding that fails and not a check of the
  // first bytes.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("bad.png"), "\x89PNG\r\n\x1a\n broken"));
  EXPECT_EQ(Import(m_dir.File("bad.png"), 8), nullptr);
  EXPECT_EQ(Import(m_dir.File("missing.png"), 8), nullptr);
  // Neither file reached the tracer: the picture is read before anything is traced.
  EXPECT_TRUE(m_depths.empty());
  WritePicture(m_dir.File("pic.png"), true);
  SetImportBitmapTracer(nullptr);
  // The picture is good this time, so the null comes from the missing tracer alone.
  EXPECT_EQ(Import(m_dir.File("pic.png"), 8), nullptr);
}

}  // namespace

}  // namespace png_cut_importer_test
