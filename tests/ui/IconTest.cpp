// Icons, their image holder and the bitmap canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "support/TestSupport.h"
#include "ui/CDV_IconImageHolder.h"
#include "ui/internal/CDV_BitmapCanvas.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_Icon.h"

namespace icon_test {

namespace {

// A resources folder for the test, with PNG files rendered by the program itself.
class IconResources : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetResourceFolderPath(m_dir.Str());
    WritePng("grip_move.png", 0x0000FF, 8, 8);
    WritePng("layer_eye3.png", 0x00FF00, 16, 16);
    WritePng("layer_cut.png", 0xFF0000, 12, 12);
    WritePng("truetype.png", 0x00FFFF, 6, 6);
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("truetype.icns"), "icns\0\0\0\x08"));
  }
  void TearDown() override { SetResourceFolderPath(""); }

  void WritePng(const char* name, uint32_t colour, int w, int h)
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(w, h, 1));
    dc.FillAll(colour);
    ASSERT_TRUE(dc.SavePng(CDV_Path(m_dir.File(name))));
  }

  vrimtest::TempDir m_dir;
};

TEST(Icon, SizeClasses)
{
  const int64_t sides[] = {8, 16, 24, 32, 64, 96, 128};
  for (int64_t c = 0; c <= 6; ++c)
  {
    CDV_Icon icon(c);
    EXPECT_EQ(icon.GetWidth(), sides[c]);
    EXPECT_EQ(icon.GetHeight(), sides[c]);
    EXPECT_EQ(icon.GetType(), 1);
  }
  for (int64_t c : {-1, 7, 9})
  {
    CDV_Icon icon(c);
    EXPECT_EQ(icon.GetWidth(), 0);
    EXPECT_EQ(icon.GetHeight(), 0);
  }
}

TEST(Icon, ColorSwatch)
{
  std::unique_ptr<CDV_Icon> icon(CDV_Icon::CreateColorSwatchIcon(0x0000FF, 16));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->GetWidth(), 16);
  const CDV_CGImageRef image = icon->GetCGImage();
  ASSERT_TRUE(image);
  ASSERT_EQ(image->GetWidth(), 16);
  ASSERT_EQ(image->GetHeight(), 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
    {
      const uint8_t* p = image->GetData() + y * image->GetStride() + x * 4;
      ASSERT_EQ(p[2], 255);  // red
      ASSERT_EQ(p[1], 0);
      ASSERT_EQ(p[0], 0);
    }
  struct Case
  {
    int64_t side, nominal;
  };
  for (const Case& c : {Case{24, 128}, Case{32, 32}, Case{16, 16}, Case{1, 128}})
  {
    std::unique_ptr<CDV_Icon> swatch(CDV_Icon::CreateColorSwatchIcon(0x123456, c.side));
    ASSERT_TRUE(swatch) << c.side;
    EXPECT_EQ(swatch->GetWidth(), c.nominal) << c.side;
    EXPECT_EQ(swatch->GetCGImage()->GetWidth(), c.side);
  }
  EXPECT_EQ(CDV_Icon::CreateColorSwatchIcon(0x123456, 0), nullptr);
  EXPECT_EQ(CDV_Icon::CreateColorSwatchIcon(0x123456, 1 << 20), nullptr);
}

TEST_F(IconResources, LoadFilePicksDistinctIdsAndLoadsBitmaps)
{
  CDV_Icon a(1), b(1);
  ASSERT_TRUE(a.LoadFile("grip_move.png", 0));
  ASSERT_TRUE(b.LoadFile("grip_move.png", 0));
  EXPECT_NE(a.GetIconId(), 0u);
  EXPECT_NE(a.GetIconId(), b.GetIconId());
  ASSERT_TRUE(a.GetCGImage());
  EXPECT_EQ(a.GetCGImage()->GetWidth(), 8);

  // A window loads its icons in a row, many within one millisecond: every one has an id of its
  // own, each above the one before.
  std::vector<std::unique_ptr<CDV_Icon>> row;
  for (int i = 0; i < 1000; ++i)
  {
    row.push_back(std::make_unique<CDV_Icon>(1));
    ASSERT_TRUE(row.back()->LoadFile("grip_move.png", 0));
    if (i > 0)
      ASSERT_GT(row[i]->GetIconId(), row[i - 1]->GetIconId()) << i;
  }
  EXPECT_GT(row[0]->GetIconId(), b.GetIconId());

  CDV_Icon eye(1);
  ASSERT_TRUE(eye.LoadFile("layer_eye3.png", 77));
  EXPECT_EQ(eye.GetIconId(), 77u);
  EXPECT_TRUE(eye.GetCGImage());
  EXPECT_EQ(eye.GetType(), 1);
  EXPECT_EQ(eye.GetIconRef(), nullptr);

  CDV_Icon missing(1);
  EXPECT_FALSE(missing.LoadFile("no_such_icon.png", 5));
  EXPECT_FALSE(missing.LoadFile("../outside.png", 5));
  EXPECT_FALSE(missing.GetCGImage());
}

TEST_F(IconResources, OtherIconFilesAreRegisteredThroughTheirPngForm)
{
  CDV_Icon icon(1);
  ASSERT_TRUE(icon.LoadFile("truetype.icns", 0));
  EXPECT_FALSE(icon.GetCGImage());
  ASSERT_NE(icon.GetIconRef(), nullptr);
  EXPECT_EQ(icon.GetIconRef()->GetCreator(), icon.GetIconId());
  ASSERT_TRUE(icon.GetIconRef()->GetImage());

  // Plotted centred at its own size (6 x 6 in a 16 x 16 rectangle: from 5 to 10).
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(16, 16, 2));
  dc.DrawIcon(icon, 0, 0, 16, 16);
  DV_SURFACEPIXELS px;
  ASSERT_TRUE(dc.GetSurfacePixels(px));
  EXPECT_EQ(px.data[5 * px.stride + 5 * 4 + 1], 255);   // yellow: green and red
  EXPECT_EQ(px.data[4 * px.stride + 4 * 4 + 1], 0);     // outside: black
  EXPECT_EQ(px.data[10 * px.stride + 10 * 4 + 1], 255);
  EXPECT_EQ(px.data[11 * px.stride + 11 * 4 + 1], 0);

  EXPECT_TRUE(icon.Release());
  EXPECT_EQ(icon.GetIconRef(), nullptr);
  EXPECT_EQ(icon.GetIconId(), 0u);
}

TEST_F(IconResources, ImageNamesAndTheHolder)
{
  CDV_Icon icon(2);
  icon.SetImageName("layer_cut");
  EXPECT_EQ(icon.GetType(), 1);
  EXPECT_TRUE(icon.GetNSImage());  // found with ".png" added
  icon.SetImageName("layer_cut.png");
  EXPECT_EQ(icon.GetType(), 2);

  CDV_ResourceImageHolder holder;
  EXPECT_FALSE(holder.Load("not_in_the_resources"));
  EXPECT_EQ(holder.CreateCGImage(), nullptr);

  // Type 2 draws the holder's image into the canvas, scaled into the rectangle.
  CDV_BitmapCanvas canvas;
  ASSERT_TRUE(canvas.Create(24, 24, 24));
  icon.DrawToCanvas(canvas, DV_RECT{0, 0, 24, 24});
  EXPECT_TRUE(icon.GetCGImage());
  const uint8_t* p = canvas.GetPixelBuffer() + 20 * canvas.GetRowBytes() + 20 * 4;
  EXPECT_EQ(p[0], 255);  // blue
  EXPECT_EQ(p[2], 0);

  // The canvas's own icon drawing at a point.
  std::unique_ptr<CDV_Icon> swatch(CDV_Icon::CreateColorSwatchIcon(0x0000FF, 16));
  swatch->DrawToCanvasAt(canvas, 2, 4);  // top 2, left 4
  p = canvas.GetPixelBuffer() + 2 * canvas.GetRowBytes() + 4 * 4;
  EXPECT_EQ(p[2], 255);
  p = canvas.GetPixelBuffer() + 1 * canvas.GetRowBytes() + 4 * 4;
  EXPECT_EQ(p[2], 0);
}

TEST(BitmapCanvas, CreateAndRelease)
{
  CDV_BitmapCanvas canvas;
  EXPECT_FALSE(canvas.HasBitmap());
  EXPECT_EQ(canvas.m_nCanvasDepth, 24);
  ASSERT_TRUE(canvas.Create(0, 3, 32));
  int64_t w = 0, h = 0;
  canvas.GetSize(w, h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(canvas.GetRowBytes(), 4);
  EXPECT_STREQ(canvas.m_canvasFont.m_szFaceName, "Helvetica");
  EXPECT_FALSE(canvas.Create(40000, 40000, 32));
  EXPECT_FALSE(canvas.HasBitmap());
  canvas.Release();
  EXPECT_EQ(canvas.GetPixelBuffer(), nullptr);
}

}  // namespace

}  // namespace icon_test
