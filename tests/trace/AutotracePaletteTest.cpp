#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "trace/internal/CDV_VrimControlAutotrace4Palette.h"
#include "ui/CDV_ControlScrollView.h"

namespace autotrace_palette_test {

namespace
{

struct Rgb
{
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Pixel(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
  DV_SURFACEPIXELS pixels;
  if (!ctx.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return {-1, -1, -1};
  uint32_t value = 0;
  std::memcpy(&value, pixels.data + y * pixels.stride + x * 4, 4);
  return {int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

class FakePalette : public CDV_VrimAutotrace4PaletteSource
{
public:
  bool HasTracePalette() override { return m_bHas; }
  size_t GetTracePaletteCount() override { return m_Colors.size(); }
  uint32_t GetTracePaletteColor(size_t i) override { return m_Colors[i]; }
  uint8_t GetTracePaletteEnable(size_t i) override { return m_Enable[i]; }
  void SetTracePaletteEnable(size_t i, uint8_t e) override { m_Enable[i] = e; }

  // Colour i is (i * 10, 100, 200) as 0x00BBGGRR.
  void Fill(size_t count)
  {
    m_Colors.clear();
    for (size_t i = 0; i < count; ++i)
      m_Colors.push_back(uint32_t(i * 10) | (100u << 8) | (200u << 16));
    m_Enable.assign(count, 1);
  }

  bool m_bHas = true;
  std::vector<uint32_t> m_Colors;
  std::vector<uint8_t> m_Enable;
};

struct PaletteFixture : ::testing::Test
{
  void SetUp(int64_t width, int64_t height, size_t colours)
  {
    source.Fill(colours);
    scroll.SetDetachedVisibleSize(width, height);
    palette.AttachScrollView(&scroll);
    scroll.SetContent(&palette);
    palette.OnInit();
  }

  FakePalette source;
  CDV_ControlScrollView scroll;
  CDV_VrimControlAutotrace4Palette palette{&source};
};

TEST_F(PaletteFixture, ThirteenColoursInTwelveColumnsNeedTwoRows)
{
  SetUp(384, 64, 13);
  EXPECT_EQ(palette.GetColumns(), 12);
  EXPECT_EQ(palette.GetRows(), 2);
  EXPECT_EQ(scroll.GetVerticalLineStep(), 32);
  int64_t w = 0, h = 0;
  palette.GetContentSize(w, h);
  EXPECT_EQ(w, 384);
  EXPECT_EQ(h, 2);
  // The second row holds one swatch: colour 12 at its left, white after it.
  EXPECT_EQ(Pixel(palette.GetBuffer(), 16, 48), (Rgb{120, 100, 200}));
  EXPECT_EQ(Pixel(palette.GetBuffer(), 48, 48), (Rgb{255, 255, 255}));
}

TEST_F(PaletteFixture, ClickingTwiceSwitchesOffAndOnWithTheDiagonal)
{
  SetUp(384, 64, 13);
  EXPECT_EQ(Pixel(palette.GetBuffer(), 48, 16), (Rgb{10, 100, 200}));
  palette.OnClick(40, 10);
  EXPECT_EQ(source.m_Enable[1], 0);
  // The red diagonal crosses the cell's centre; the corner off it keeps the colour.
  const Rgb centre = Pixel(palette.GetBuffer(), 48, 16);
  EXPECT_NE(centre, (Rgb{10, 100, 200}));
  EXPECT_GT(centre.r, 100);
  EXPECT_EQ(Pixel(palette.GetBuffer(), 58, 6), (Rgb{10, 100, 200}));
  palette.OnClick(40, 10);
  EXPECT_EQ(source.m_Enable[1], 1);
  EXPECT_EQ(Pixel(palette.GetBuffer(), 48, 16), (Rgb{10, 100, 200}));
}

TEST_F(PaletteFixture, ClickAfterTheLastSwatchChangesNothing)
{
  SetUp(384, 64, 13);
  palette.OnClick(40, 40);
  EXPECT_EQ(source.m_Enable, std::vector<uint8_t>(13, 1));
}

TEST_F(PaletteFixture, ScrolledClickTogglesTheCellDrawnUnderIt)
{
  // 4 columns, 10 rows, two rows visible; scrolled down by three rows.
  SetUp(128, 64, 40);
  EXPECT_EQ(palette.GetRows(), 10);
  palette.ScrollTo(0, 3);
  // The top-left visible cell is colour 12.
  EXPECT_EQ(Pixel(palette.GetBuffer(), 16, 16), (Rgb{120, 100, 200}));
  palette.OnClick(40, 40);  // visible row 1, column 1 → index (3 + 1) * 4 + 1
  std::vector<uint8_t> expected(40, 1);
  expected[17] = 0;
  EXPECT_EQ(source.m_Enable, expected);
  EXPECT_NE(Pixel(palette.GetBuffer(), 48, 48), (Rgb{170, 100, 200}));
}

TEST_F(PaletteFixture, WideningReflowsAndNarrowViewHasNoRows)
{
  SetUp(128, 64, 13);
  EXPECT_EQ(palette.GetRows(), 4);
  scroll.SetDetachedVisibleSize(256, 64);
  palette.OnViewResized();
  EXPECT_EQ(palette.GetColumns(), 8);
  EXPECT_EQ(palette.GetRows(), 2);
  scroll.SetDetachedVisibleSize(20, 64);
  palette.OnViewResized();
  EXPECT_EQ(palette.GetColumns(), 0);
  EXPECT_EQ(palette.GetRows(), 0);
  palette.OnClick(5, 5);
  EXPECT_EQ(source.m_Enable, std::vector<uint8_t>(13, 1));
}

TEST_F(PaletteFixture, WithoutPaletteTheViewIsWhite)
{
  source.m_bHas = false;
  SetUp(128, 64, 4);
  EXPECT_EQ(Pixel(palette.GetBuffer(), 16, 16), (Rgb{255, 255, 255}));
  palette.OnClick(5, 5);
  EXPECT_EQ(source.m_Enable, std::vector<uint8_t>(4, 1));
}

}  // namespace

}  // namespace autotrace_palette_test
