// Pattern fills: tiling arithmetic, the pattern_fill element, the binary block, shared stored
// copies and the guard on locations that a project names.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFileRegistry.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"

namespace pattern_test {

namespace fs = std::filesystem;

namespace {

// The program's temporary root lives in a folder of the test.
class PatternFillTest : public ::testing::Test
{
protected:
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};

  // A w x h PNG file whose left half is red and right half blue.
  std::string WritePng(const std::string& name, int w, int h)
  {
    CDV_Image image;
    EXPECT_TRUE(image.Create(w, h, 24, nullptr, false));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
      {
        uint8_t* p = image.GetPixelPtr(x, y);
        p[0] = x < w / 2 ? 255 : 0;
        p[1] = 0;
        p[2] = x < w / 2 ? 0 : 255;
      }
    const std::string path = m_dir.File(name);
    EXPECT_TRUE(WritePngFile(w, h, 24, image.m_pPixels, CDV_Path(path)));
    return path;
  }

  // The element as the writer writes it, without the file's first and last lines.
  static std::string ElementText(CDV_VrimPatternFill& fill, uint32_t flags, const std::string& path)
  {
    CDV_FileTypeInfo info;
    InitFileTypeInfo(info);
    info.m_nFlags = flags;
    info.m_bHeader = false;
    CDV_XmlWriter writer;
    EXPECT_TRUE(writer.Open(path.c_str(), info, true));
    fill.WriteXml(writer);
    EXPECT_TRUE(writer.Close());
    // The file writer ends every file with one line feed of its own.
    std::string text = vrimtest::ReadBytes(path);
    EXPECT_EQ(text.back(), '\n');
    text.pop_back();
    return text;
  }

  // Reads the element of a file holding it alone.
  static bool ReadElement(const std::string& text, const std::string& path, CDV_VrimPatternFill& fill)
  {
    EXPECT_TRUE(vrimtest::WriteBytes(path, text));
    CDV_XmlReader reader;
    CDV_XmlNode root;
    if (!reader.OpenFile(path.c_str()) || !reader.GetRootElement(root))
      return false;
    return fill.ReadXml(root);
  }
};

TEST(PatternTiling, RotationAndSkewComeIntoZeroTo360)
{
  const struct
  {
    double in;
    double out;
    bool turned;
  } cases[] = {{370, 10, true}, {-30, 330, true}, {360, 360, true}, {0, 0, false}, {730, 10, true}, {-360, 0, false}};
  for (const auto& c : cases)
  {
    CDV_VrimPatternFill fill;
    fill.SetRotate(c.in);
    CDV_PatternTileGrid grid;
    fill.ComputeTileGrid(1, 1, 96, 96, grid);
    EXPECT_DOUBLE_EQ(grid.m_dRotate, c.out) << c.in;
    EXPECT_EQ(grid.m_bTurned, c.turned) << c.in;
    fill.SetRotate(0);
    fill.SetSkew(c.in);
    fill.ComputeTileGrid(1, 1, 96, 96, grid);
    EXPECT_DOUBLE_EQ(grid.m_dSkew, c.out) << c.in;
  }
}

TEST(PatternTiling, TurnedGridGetsMargins)
{
  CDV_VrimPatternFill fill;
  fill.SetRotate(45);
  CDV_PatternTileGrid grid;
  fill.ComputeTileGrid(1, 1, 96, 96, grid);
  // d = 135; margins ((135 - 96) / 96 x 2 + 2) x 96 = 192.
  EXPECT_EQ(grid.m_nMarginX, 192);
  EXPECT_EQ(grid.m_nMarginY, 192);
  EXPECT_EQ(grid.m_nWidth, 288);
  EXPECT_EQ(grid.m_nHeight, 288);
}

TEST(PatternTiling, GridStartFromOriginAndPan)
{
  const struct
  {
    double originX, panX;
    int64_t startX;
  } cases[] = {
      {1.5, 0, -48},                          // half a tile left
      {1.0, 0, 0},                            // whole tiles start at 0
      {0.25, 0, -72},  {0, 200.0 / 96, -88},  // a pan beyond a tile comes back into (-tile, 0]
      {-0.25, 0, -24}, {0, -0.5, -48},
  };
  for (const auto& c : cases)
  {
    CDV_VrimPatternFill fill;
    fill.SetOriginX(c.originX);
    fill.SetPanX(c.panX);
    CDV_PatternTileGrid grid;
    fill.ComputeTileGrid(2, 2, 96, 96, grid);
    EXPECT_EQ(grid.m_nStartX, c.startX) << c.originX << " " << c.panX;
    EXPECT_GT(grid.m_nStartX, -96);
    EXPECT_LE(grid.m_nStartX, 0);
  }
}

TEST(PatternTiling, RowAndColumnShift)
{
  const struct
  {
    int type;
    double offset;
    int64_t shift;
  } cases[] = {{1, 0.25, -72}, {1, 1.0, 0}, {1, 1.25, -72}, {2, 0.5, -48}, {1, 0, -96}};
  for (const auto& c : cases)
  {
    CDV_VrimPatternFill fill;
    fill.SetOffsetType(c.type);
    fill.SetOffset(c.offset);
    CDV_PatternTileGrid grid;
    fill.ComputeTileGrid(2, 2, 96, 96, grid);
    EXPECT_EQ(grid.m_nShift, c.shift) << c.type << " " << c.offset;
  }
}

TEST(PatternTiling, SmallTilesAndOwnersAndHostileValues)
{
  CDV_VrimPatternFill fill;
  fill.SetWidth(0.01);
  fill.SetHeight(-3);
  CDV_PatternTileGrid grid;
  fill.ComputeTileGrid(0.01, 0.05, 96, 96, grid);
  EXPECT_EQ(grid.m_nTileWidth, 1);
  EXPECT_EQ(grid.m_nTileHeight, 1);
  EXPECT_EQ(grid.m_nWidth, 9);  // 0.1 inch
  EXPECT_EQ(grid.m_nHeight, 9);
  fill.SetWidth(1);
  fill.SetHeight(1);
  fill.SetOriginX(1e300);
  fill.SetPanY(-1e300);
  fill.SetRotate(std::numeric_limits<double>::quiet_NaN());
  fill.ComputeTileGrid(1, 1, 96, 96, grid);
  EXPECT_GT(grid.m_nStartX, -96 * 2 - 1);
  EXPECT_LE(grid.m_nStartY, 0);
  EXPECT_GT(grid.m_nStartY, -96 * 2 - 1);
  EXPECT_FALSE(grid.m_bTurned);
}

TEST(PatternFill, SettersCountOnlyChangesAndEqualityIgnoresFiles)
{
  CDV_VrimPatternFill a, b;
  a.SetPanX(0);
  a.SetMirrorH(0x100);  // only the low byte counts
  EXPECT_EQ(a.m_nChangeCount, 0);
  a.SetRotate(5);
  EXPECT_EQ(a.m_nChangeCount, 1);
  b.m_pathSource.SetPath("/elsewhere/x.png");
  EXPECT_TRUE(a != b);
  b.SetRotate(5);
  EXPECT_TRUE(a == b);
  b.SetMirrorV(1);
  EXPECT_TRUE(a != b);
}

TEST_F(PatternFillTest, ElementWithReferencesIsByteExact)
{
  CDV_VrimPatternFill fill;
  fill.m_pathSource.SetPath("/p/src.png");
  fill.m_pathImport.SetPath("/p/imp.png");
  fill.m_pathThumbnail.SetPath("/p/th.png");
  fill.m_pathStored.SetPath("/p/st.png");
  fill.m_nSourceType = 2;
  fill.m_dPanX = 0.5;
  fill.m_dRotate = 12.25;
  fill.m_nOffsetType = 1;
  fill.m_dOffset = 0.125;
  fill.m_bMirrorV = 1;
  fill.m_nFileNumber = 7;
  fill.m_nFileRandom = 4242;
  fill.m_dImageWidth = 640;
  fill.m_dImageHeight = 480;
  fill.m_nThumbWidth = 64;
  fill.m_nThumbHeight = 48;
  const std::string expected =
      "<pattern_fill img_src2=\"/p/src.png\" img_srci=\"/p/imp.png\" thumb_src=\"/p/th.png\" "
      "img_src_tmp=\"/p/st.png\" src_type=\"vrimpat\" pan_x=\"0.5\" pan_y=\"0\" origin_x=\"0\" "
      "origin_y=\"0\" width=\"1\" height=\"1\" offset_type=\"row\" offset=\"0.125\" rotate=\"12.25\" "
      "skew=\"0\" transform_sync=\"false\" mirror_h=\"false\" mirror_v=\"true\" img_w=\"640\" "
      "img_h=\"480\" img_dpix=\"72\" img_dpiy=\"72\" img_data_id=\"7\" img_data_id2=\"4242\" "
      "img_th_w=\"64\" img_th_h=\"48\" />\n";
  EXPECT_EQ(ElementText(fill, 2, m_dir.File("a.xml")), expected);
  // The record never made these files: nothing of them is registered.
  fill.m_pathStored = CDV_Path();
}

TEST_F(PatternFillTest, ElementWithoutReferencesCarriesThePicture)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 8, 4)), nullptr));
  const std::string text = ElementText(fill, 0, m_dir.File("b.xml"));
  EXPECT_EQ(text.rfind("<pattern_fill img_src2=\"" + m_dir.File("tile.png") + "\" src_type=\"library\"", 0), 0u);
  EXPECT_NE(text.find("\" img_data_type=\"png\" img_data_sz=\""), std::string::npos);
  EXPECT_EQ(text.find("thumb_src"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 5), "\" />\n");

  // Read back: a picture of its own, in new files of the assets folder.
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("c.xml"), "<x>" + text + "</x>"));
  CDV_XmlReader reader;
  CDV_XmlNode root, child;
  ASSERT_TRUE(reader.OpenFile(m_dir.File("c.xml").c_str()));
  ASSERT_TRUE(reader.GetRootElement(root));
  CDV_XmlNodeList children;
  ASSERT_TRUE(root.GetChildren(children));
  ASSERT_TRUE(children.GetItem(0, child));
  CDV_VrimPatternFill read;
  ASSERT_TRUE(read.ReadXml(child));
  ASSERT_TRUE(read.m_pathStored.FileExists());
  EXPECT_NE(read.m_pathStored.GetPathString(), fill.m_pathStored.GetPathString());
  CDV_Image picture;
  ASSERT_TRUE(read.LoadStoredImage(picture));
  EXPECT_EQ(picture.m_nWidth, 8);
  EXPECT_EQ(picture.m_nHeight, 4);
  EXPECT_TRUE(read.m_pathThumbnail.FileExists());
}

TEST_F(PatternFillTest, CopiesShareTheStoredCopyUntilTheLastGoes)
{
  std::string stored, thumb;
  {
    auto a = std::make_unique<CDV_VrimPatternFill>();
    ASSERT_TRUE(a->LoadFromFile(CDV_Path(WritePng("tile.png", 4, 4)), nullptr));
    stored = a->m_pathStored.GetPathString();
    thumb = a->m_pathThumbnail.GetPathString();
    EXPECT_EQ(stored.rfind("pat_"), stored.size() - std::string(fs::path(stored).filename()).size());
    auto b = std::make_unique<CDV_VrimPatternFill>();
    *b = *a;
    EXPECT_EQ(CDV_VrimPatternFill::GetRegistry().GetCount(a->m_pathStored), 2);
    a.reset();
    EXPECT_TRUE(fs::exists(stored));
    EXPECT_TRUE(fs::exists(thumb));
  }
  EXPECT_FALSE(fs::exists(stored));
  EXPECT_FALSE(fs::exists(thumb));
  EXPECT_TRUE(fs::exists(m_dir.File("tile.png")));  // the source is never touched
}

TEST_F(PatternFillTest, LoadFromFileOfTheSameSourceChangesNothingAndFailureEmpties)
{
  CDV_VrimPatternFill fill;
  const CDV_Path source(WritePng("tile.png", 4, 4));
  ASSERT_TRUE(fill.LoadFromFile(source, nullptr));
  const int64_t changes = fill.m_nChangeCount;
  const std::string stored = fill.m_pathStored.GetPathString();
  EXPECT_TRUE(fill.LoadFromFile(source, nullptr));
  EXPECT_EQ(fill.m_nChangeCount, changes);
  EXPECT_EQ(fill.m_pathStored.GetPathString(), stored);
  EXPECT_FALSE(fill.LoadFromFile(CDV_Path(m_dir.File("missing.png")), nullptr));
  EXPECT_TRUE(fill.m_pathStored.IsEmpty());
  EXPECT_TRUE(fill.m_pathSource.IsEmpty());
  EXPECT_FALSE(fs::exists(stored));  // the old picture was released
}

// A project naming files for the record to take over: outside the program's temporary folder
// they are ignored; inside it they are only read. Nothing named is ever deleted.
TEST_F(PatternFillTest, NamedStoredCopyAndThumbnailAreNeverTakenOrDeleted)
{
  const std::string outside = WritePng("victim.png", 4, 4);
  const std::string outsideThumb = m_dir.File("victim_th.png");
  ASSERT_TRUE(vrimtest::WriteBytes(outsideThumb, "keep"));
  std::string program;
  ASSERT_TRUE(GetProgramTempFolder(program));
  const std::string inside = program + "/named.png";
  fs::copy_file(outside, inside);
  {
    CDV_VrimPatternFill fill;
    const std::string element =
        "<pattern_fill img_src2=\"\" thumb_src=\"" + outsideThumb + "\" img_src_tmp=\"" + outside + "\" width=\"1\" />";
    ASSERT_TRUE(ReadElement(element, m_dir.File("p.xml"), fill));
    EXPECT_TRUE(fill.m_pathStored.IsEmpty());
    EXPECT_TRUE(fill.m_pathThumbnail.IsEmpty());
    EXPECT_EQ(CDV_VrimPatternFill::GetRegistry().GetCount(CDV_Path(outside)), 0);

    CDV_VrimPatternFill copied;
    const std::string inner = "<pattern_fill img_src2=\"\" img_src_tmp=\"" + inside + "\" />";
    ASSERT_TRUE(ReadElement(inner, m_dir.File("q.xml"), copied));
    ASSERT_FALSE(copied.m_pathStored.IsEmpty());
    EXPECT_NE(copied.m_pathStored.GetPathString(), inside);
    EXPECT_TRUE(copied.m_pathStored.FileExists());
    EXPECT_EQ(CDV_VrimPatternFill::GetRegistry().GetCount(CDV_Path(inside)), 0);
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(outsideThumb));
  EXPECT_TRUE(fs::exists(inside));
}

TEST_F(PatternFillTest, ZeroResolutionFromAFileReadsAs72)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(ReadElement("<pattern_fill img_src2=\"\" img_w=\"144\" img_dpix=\"0\" img_dpiy=\"-3\" />",
                          m_dir.File("d.xml"), fill));
  EXPECT_EQ(fill.m_nDpiX, 72);
  EXPECT_EQ(fill.m_nDpiY, 72);
  EXPECT_DOUBLE_EQ(fill.GetWidthInches(), 2.0);
}

TEST_F(PatternFillTest, OffsetTypeWordsAndFlags)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(
      ReadElement("<pattern_fill img_src2=\"\" offset_type=\"COLUMN\" mirror_h=\"True\" "
                  "mirror_v=\"1\" src_type=\"File\" rotate=\"33.5\" />",
                  m_dir.File("e.xml"), fill));
  EXPECT_EQ(fill.m_nOffsetType, 2);
  EXPECT_EQ(fill.m_bMirrorH, 1);
  EXPECT_EQ(fill.m_bMirrorV, 0);
  EXPECT_EQ(fill.m_nSourceType, 0);  // source words are exact case
  EXPECT_DOUBLE_EQ(fill.m_dRotate, 33.5);
}

TEST_F(PatternFillTest, BinaryBlockRoundTripAndBadLength)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 6, 2)), nullptr));
  fill.SetOriginX(0.5);
  fill.SetOffsetType(2);
  fill.SetMirrorH(1);
  CDV_BitStreamLittleEndian stream;
  fill.WriteBinary(stream);
  // 4 + 4 x 4 + 1 + 3 x 4 + 3 + 2 x 2 + 1 + 4 bytes before the data.
  const size_t head = 45;
  ASSERT_GT(stream.GetByteSize(), head);
  CDV_BitReaderLittleEndian reader;
  ASSERT_TRUE(reader.OpenMemory(stream.GetBuffer(), stream.GetByteSize(), 0));
  CDV_VrimPatternFill back;
  ASSERT_TRUE(back.ReadBinary(reader));
  EXPECT_TRUE(back == fill);
  CDV_Image picture;
  ASSERT_TRUE(back.LoadStoredImage(picture));
  EXPECT_EQ(picture.m_nWidth, 6);
  EXPECT_NE(back.m_pathStored.GetPathString(), fill.m_pathStored.GetPathString());

  // A data length beyond the block is refused.
  std::vector<uint8_t> bytes(stream.GetBuffer(), stream.GetBuffer() + head);
  bytes[head - 1] = 0x7F;
  CDV_BitReaderLittleEndian bad;
  ASSERT_TRUE(bad.OpenMemory(bytes.data(), bytes.size(), 0));
  CDV_VrimPatternFill refused;
  EXPECT_FALSE(refused.ReadBinary(bad));
}

// Pixel colour at (x, y) as 0xRRGGBB (fully opaque surfaces only).
uint32_t Rgb(CDV_DrawContext& dc, int x, int y)
{
  dc.Flush();
  DV_SURFACEPIXELS px;
  EXPECT_TRUE(dc.GetSurfacePixels(px));
  const uint8_t* p = px.data + y * px.stride + x * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

TEST_F(PatternFillTest, RenderTilesLaysTheGridAndShiftsOddRows)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 16, 16)), nullptr));
  fill.SetWidth(0.5);  // 48-pixel tiles: red 0..23, blue 24..47
  fill.SetHeight(0.5);
  fill.SetOffsetType(1);
  fill.SetOffset(0.125);  // 12 px: odd rows start at -36
  CDV_DrawContext surface;
  ASSERT_TRUE(fill.RenderTiles(surface, nullptr, 1));
  EXPECT_EQ(surface.GetWidth(), 96);
  EXPECT_EQ(Rgb(surface, 5, 5), 0xFF0000u);
  EXPECT_EQ(Rgb(surface, 30, 5), 0x0000FFu);
  EXPECT_EQ(Rgb(surface, 53, 5), 0xFF0000u);
  // Row 1 (y 48..95) starts at -36: red -36..-13, blue -12..11, red 12..35.
  EXPECT_EQ(Rgb(surface, 5, 60), 0x0000FFu);
  EXPECT_EQ(Rgb(surface, 20, 60), 0xFF0000u);
  EXPECT_EQ(fill.m_nChangeCount, 0);
  // Nothing changed: the old picture stays.
  EXPECT_TRUE(fill.RenderTiles(surface, nullptr, 1));
}

TEST_F(PatternFillTest, MirroredOddColumns)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 16, 16)), nullptr));
  fill.SetWidth(0.5);
  fill.SetHeight(0.5);
  fill.SetMirrorH(1);
  CDV_DrawContext surface;
  ASSERT_TRUE(fill.RenderTiles(surface, nullptr, 1));
  EXPECT_EQ(Rgb(surface, 5, 5), 0xFF0000u);
  EXPECT_EQ(Rgb(surface, 53, 5), 0x0000FFu);  // column 1 flipped left to right
  EXPECT_EQ(Rgb(surface, 90, 5), 0xFF0000u);
}

// The owner's fill opacity counts once: a 50 % owner shows its tiles at 50 %.
TEST_F(PatternFillTest, PatternObjectAppliesTheOwnerOpacityOnce)
{
  CDV_VrimObjectShape owner;
  owner.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
  owner.ReapplyTransform(0);
  owner.SetFillAlpha(0.5);
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 16, 16)), nullptr));
  CDV_VrimObjectPattern pattern;
  ASSERT_TRUE(pattern.InitFromFill(fill, &owner));
  EXPECT_EQ(pattern.m_fill.m_pathStored.GetPathString(), fill.m_pathStored.GetPathString());
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(96, 96, 1));
  ctx.Clear();
  pattern.DrawTiles(ctx);
  ctx.Flush();
  DV_SURFACEPIXELS px;
  ASSERT_TRUE(ctx.GetSurfacePixels(px));
  const uint8_t alpha = px.data[10 * px.stride + 10 * 4 + 3];
  EXPECT_NEAR(alpha, 128, 2);
}

// A screen that shows the owner four times larger gets tiles rendered at its own resolution:
// the edges inside a tile stay sharp (no picture of 96 pixels an inch blown up).
TEST_F(PatternFillTest, ZoomedScreenDrawingRendersAtTheScreensResolution)
{
  CDV_VrimObjectShape owner;
  owner.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
  owner.ReapplyTransform(0);
  CDV_VrimPatternFill fill;
  // 192 pixels for half an inch: one pixel of the picture is one pixel of the screen.
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 192, 192)), nullptr));
  fill.SetWidth(0.5);
  fill.SetHeight(0.5);
  CDV_VrimObjectPattern pattern;
  ASSERT_TRUE(pattern.InitFromFill(fill, &owner));
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(384, 384, 1));
  ctx.Clear();
  ctx.Scale(4, 4);
  ctx.m_fUserFactor = 4;
  pattern.DrawTiles(ctx);
  // Red 0..95 and blue 96..191 of each tile, to the pixel.
  EXPECT_EQ(Rgb(ctx, 95, 10), 0xFF0000u);
  EXPECT_EQ(Rgb(ctx, 96, 10), 0x0000FFu);
  EXPECT_EQ(Rgb(ctx, 287, 200), 0xFF0000u);
  EXPECT_EQ(Rgb(ctx, 288, 200), 0x0000FFu);
}

// An object filled with a pattern shows the pattern's picture inside its outline, on screen and
// in printed output, and nothing outside it.
TEST_F(PatternFillTest, PatternFilledObjectDrawsItsTilesInsideItsOutline)
{
  InstallPatternObjectHooks();
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 16, 16)), nullptr));
  fill.SetWidth(0.5);  // 48-pixel tiles: red 0..23, blue 24..47
  fill.SetHeight(0.5);
  CDV_VrimObjectShape owner;
  owner.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 72, 72});
  owner.ReapplyTransform(0);
  owner.SetFillType(2);
  owner.SetStrokeType(0);
  ASSERT_TRUE(owner.SetPatternFill(&fill));
  for (const uint32_t flags : {0x2u, 0x2u | 0x80000u})
  {
    SCOPED_TRACE(flags);
    CDV_DrawContext ctx;
    ASSERT_TRUE(ctx.Create(96, 96, 1));
    ctx.Clear();
    owner.Draw(&ctx, flags, nullptr, nullptr);
    ctx.Flush();
    DV_SURFACEPIXELS px;
    ASSERT_TRUE(ctx.GetSurfacePixels(px));
    auto at = [&px](int x, int y) {
      const uint8_t* p = px.data + y * px.stride + x * 4;
      return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    EXPECT_EQ(at(5, 5), 0xFFFF0000u);    // first tile, left half
    EXPECT_EQ(at(30, 5), 0xFF0000FFu);   // first tile, right half
    EXPECT_EQ(at(53, 60), 0xFFFF0000u);  // second row and column
    EXPECT_EQ(at(85, 5), 0u);            // outside the outline
    EXPECT_EQ(at(5, 85), 0u);
  }
}

TEST_F(PatternFillTest, LegacyElementWithWrongDataSizeGivesABlankPicture)
{
  CDV_VrimPatternFill fill;
  // 3 x 2 at 24 bits needs 18 bytes; "AAAA" decodes to 3.
  ASSERT_TRUE(
      ReadElement("<pattern_fill img_src=\"/nowhere/x.png\" img_w=\"3\" img_h=\"2\" img_d=\"24\" "
                  "img_data=\"AAAA\" offset_type=\"Row\" />",
                  m_dir.File("l.xml"), fill));
  EXPECT_EQ(fill.m_pathSource.GetPathString(), "/nowhere/x.png");
  EXPECT_EQ(fill.m_nOffsetType, 1);
  CDV_Image picture;
  ASSERT_TRUE(fill.LoadStoredImage(picture));
  EXPECT_EQ(picture.m_nWidth, 3);
  EXPECT_EQ(picture.m_nHeight, 2);
  EXPECT_TRUE(fill.m_pathThumbnail.FileExists());
}

TEST_F(PatternFillTest, TurnedRenderUsesTheEnlargedSurface)
{
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(WritePng("tile.png", 16, 16)), nullptr));
  fill.SetRotate(45);
  CDV_DrawContext surface;
  ASSERT_TRUE(fill.RenderTiles(surface, nullptr, 1));
  EXPECT_EQ(surface.GetWidth(), 288);
  EXPECT_EQ(surface.GetHeight(), 288);
  // The centre of the turned grid is covered by tiles.
  surface.Flush();
  DV_SURFACEPIXELS px;
  ASSERT_TRUE(surface.GetSurfacePixels(px));
  EXPECT_EQ(px.data[144 * px.stride + 144 * 4 + 3], 255);
}

}  // namespace

}  // namespace pattern_test
