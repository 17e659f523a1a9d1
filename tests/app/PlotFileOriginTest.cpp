// The plot file of File > Export read by another program: hp2xx draws the "Bottom Left" origin's
// file upright, the small square that lies at the top of the mat at the top of its picture, and
// the "Top Left" origin's file (the window's first choice, for cutters that count from the top)
// upside down. The README and the user guide say which to choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "export/CDV_VrimExportPltOptionsDialog.h"
#include "support/TestSupport.h"
#include "support/oracle/OracleCompare.h"
#include "support/oracle/OracleRenderers.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace plot_file_origin_test {

namespace {

using apptest::DesignFixture;

// The widest run of ink along the rows of the picture's upper and lower tenth, in pixels.
struct InkWidths
{
  int64_t top = 0;
  int64_t bottom = 0;
};
InkWidths WidthsAtTheEnds(const vrimoracle::SDV_OracleRaster& picture, const vrimoracle::SDV_OracleExtent& drawn)
{
  InkWidths widths;
  const int64_t first = static_cast<int64_t>(drawn.top), last = static_cast<int64_t>(drawn.bottom);
  const int64_t band = std::max<int64_t>(1, (last - first) / 10);
  for (int64_t y = first; y <= last && y < picture.height; ++y)
  {
    int64_t left = -1, right = -1;
    for (int64_t x = 0; x < picture.width; ++x)
      if (picture.At(x, y) >= 128)
      {
        if (left < 0)
          left = x;
        right = x;
      }
    if (left < 0)
      continue;
    if (y < first + band)
      widths.top = std::max(widths.top, right - left);
    if (y > last - band)
      widths.bottom = std::max(widths.bottom, right - left);
  }
  return widths;
}

}  // namespace

// A 1-inch square at the top of the mat and a 6-inch wide bar at its bottom, exported with
// Ctrl+E to ".plt" files, one for each origin picked in the options window.
TEST_F(DesignFixture, PlotFileOriginBottomLeftReadsUprightInHp2xx)
{
  if (vrimoracle::FindOracleProgram("hp2xx").empty())
    GTEST_SKIP() << "hp2xx is not installed";
  DrawShape(kDV_ToolShapeRect, 1.0, 1.0, 2.0, 2.0);
  DrawShape(kDV_ToolShapeRect, 1.0, 8.0, 7.0, 9.0);
  vrimtest::TempDir dir;
  const struct
  {
    const char* origin;
    bool upright;
  } cases[] = {{"Bottom Left", true}, {"Top Left", false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.origin);
    const std::string file = dir.File(std::string(c.origin) + ".plt");
    bool chosen = false;
    WhenShown(kVrimExportPltOptionsControllerClass, [&] {
      chosen = ChooseEntry("mOri", c.origin);
      uitest::Click("ok  ");
    });
    m_panels.answers.push_back(file);
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return std::filesystem::exists(file); }));
    ASSERT_TRUE(chosen);
    // The file selects no pen ("P0;"): the reader draws what pen 0 draws with pen 1.
    const std::string png = file + ".png";
    VRIM_ORACLE_REQUIRE(vrimoracle::RenderHpglToPng(file, png, 20.0, {"-M", "1"}), "hp2xx");
    vrimoracle::SDV_OracleRaster picture;
    std::string error;
    ASSERT_TRUE(vrimoracle::LoadPngCoverage(png, vrimoracle::EDV_OracleCoverage::kInk, picture, &error)) << error;
    vrimoracle::SDV_OracleExtent drawn;
    ASSERT_TRUE(vrimoracle::DrawnExtent(picture, drawn));
    // Eight inches from the square's top to the bar's bottom, at 20 pixels an inch.
    EXPECT_NEAR(drawn.Height(), 160.0, 4.0);
    const InkWidths widths = WidthsAtTheEnds(picture, drawn);
    // The square is 20 pixels wide, the bar 120.
    const int64_t square = c.upright ? widths.top : widths.bottom;
    const int64_t bar = c.upright ? widths.bottom : widths.top;
    EXPECT_NEAR(static_cast<double>(square), 20.0, 3.0);
    EXPECT_NEAR(static_cast<double>(bar), 120.0, 3.0);
  }
}

}  // namespace plot_file_origin_test
