// The file tracer: picture to SVG through a private BMP and potrace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "foundation/CDV_VrimProcess.h"
#include "support/TestSupport.h"
#include "trace/CDV_TraceBitmap.h"
#include "trace/internal/CDV_TraceSvgText.h"
#include "image/CDV_ImageBmp.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"
#include "TraceSvgPath.h"

namespace trace_bitmap_test {

namespace {

// A white 24-bit picture; Fill paints rectangles (right and bottom exclusive).
struct Picture24
{
  Picture24(int w, int h)
  {
    image.Create(w, h, 24, nullptr, false);
    // The fill is one run of w * h * 3 bytes, so it counts on 24-bit rows that follow each other
    // without padding.
    std::memset(image.GetPixels(), 255, static_cast<size_t>(w * h * 3));
  }
  void Fill(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b)
  {
    // Nothing clips the rectangle, so callers keep it inside the picture.
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
      {
        uint8_t* p = image.GetPixelPtr(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = b;
      }
  }
  CDV_Image image;
};

class TraceBitmapTest : public ::testing::Test
{
protected:
  // Traces into m_svg and returns the file's text. A wrong result is reported but does not stop
  // the test. Each call overwrites the same file, so a test that compares two traces keeps the
  // returned strings.
  std::string TraceToText(const CDV_Image& image, int64_t expected = 0)
  {
    EXPECT_EQ(m_tracer.Trace(image, CDV_Path(m_svg), m_options), expected);
    return vrimtest::ReadBytes(m_svg);
  }
  // This member must stay first: members are built in order of declaration, and m_cache and m_svg
  // both ask it for a path.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
  std::string m_svg = m_dir.File("out.svg");
  CDV_TraceBitmap m_tracer;
  CDV_TraceOptions m_options;
};

// Compares the box around the start and end points of the subpaths with the given one. Control
// points of curves are not kept in Subpath, so a bulge between two end points would go unseen.
void ExpectBounds(const std::vector<tracetest::Subpath>& paths, double left, double top,
                  double right, double bottom)
{
  ASSERT_FALSE(paths.empty());
  // The box starts inside out, so the first point replaces all four sides.
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  for (const auto& path : paths)
    for (const auto& p : path.points)
    {
      l = std::min(l, p.x);
      r = std::max(r, p.x);
      t = std::min(t, p.y);
      b = std::max(b, p.y);
    }
  // Path data has three decimals and the relative steps add up their rounding, hence the small
  // tolerance.
  EXPECT_NEAR(l, left, 0.002);
  EXPECT_NEAR(t, top, 0.002);
  EXPECT_NEAR(r, right, 0.002);
  EXPECT_NEAR(b, bottom, 0.002);
}

TEST_F(TraceBitmapTest, NoPixelsTouchesNoFile)
{
  CDV_Image empty;
  EXPECT_EQ(m_tracer.Trace(empty, CDV_Path(m_svg), m_options), 1);
  EXPECT_FALSE(std::filesystem::exists(m_svg));
  // Now the output file exists already: opening it for writing before looking at the picture would
  // empty it.
  ASSERT_TRUE(vrimtest::WriteBytes(m_svg, "keep"));
  EXPECT_EQ(m_tracer.Trace(empty, CDV_Path(m_svg), m_options), 1);
  EXPECT_EQ(vrimtest::ReadBytes(m_svg), "keep");
}

TEST_F(TraceBitmapTest, AllWhiteWritesOneEmptyPath)
{
  Picture24 picture(4, 3);
  EXPECT_EQ(TraceToText(picture.image),
            "<?xml version=\"1.0\" standalone=\"no\"?>\n"
            "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20010904//EN\"\n"
            " \"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\">\n"
            "<svg version=\"1.0\" xmlns=\"http://www.w3.org/2000/svg\"\n"
            " width=\"4pt\" height=\"3pt\" viewBox=\"0 0 4 3\"\n"
            " >\n"
            "<g transform=\"translate(0,3) scale(1.000000,-1.000000)\"\n"
            "fill=\"#000000\" stroke=\"none\">\n"
            "<path d=\"\"/>\n"
            "</g>\n"
            "</svg>\n");
}

TEST_F(TraceBitmapTest, SpecksOfTwoPixelsGoThreeStay)
{
  Picture24 two(20, 20);
  two.Fill(5, 5, 7, 6, 0, 0, 0);
  EXPECT_EQ(tracetest::PathData(TraceToText(two.image)), "");
  Picture24 three(20, 20);
  three.Fill(5, 5, 8, 6, 0, 0, 0);
  const auto paths = tracetest::ParsePathData(tracetest::PathData(TraceToText(three.image)));
  ASSERT_EQ(paths.size(), 1u);
  // Rows are bottom-up in the file: picture row 5 is y 14..15.
  for (const auto& p : paths[0].points)
  {
    EXPECT_GE(p.x, 5.0);
    EXPECT_LE(p.x, 8.0);
    EXPECT_GE(p.y, 14.0);
    EXPECT_LE(p.y, 15.0);
  }
}

TEST_F(TraceBitmapTest, BlackLevelSplitsAt382)
{
  Picture24 black(10, 10);
  // The sum 128 + 127 + 127 = 382 is still black, while 128 + 128 + 127 = 383 in the second
  // picture is white. Half of the full sum 765 lies between them, at 382.5.
  black.Fill(2, 2, 6, 6, 128, 127, 127);
  EXPECT_EQ(tracetest::ParsePathData(tracetest::PathData(TraceToText(black.image))).size(), 1u);
  Picture24 white(10, 10);
  white.Fill(2, 2, 6, 6, 128, 128, 127);
  EXPECT_EQ(tracetest::PathData(TraceToText(white.image)), "");
}

TEST_F(TraceBitmapTest, SquareWithHoleAndResolution)
{
  Picture24 picture(20, 10);
  picture.Fill(2, 1, 12, 9, 0, 0, 0);
  picture.Fill(5, 3, 9, 6, 255, 255, 255);
  const std::string text = TraceToText(picture.image);
  const auto paths = tracetest::ParsePathData(tracetest::PathData(text));
  ASSERT_EQ(paths.size(), 2u);
  ExpectBounds({paths[0]}, 2, 1, 12, 9);
  // The path's y axis points up, so the hole's rows 3 to 6 of 10 become y 10 - 6 = 4 to 10 - 3 =
  // 7. The outer box, rows 1 to 9, mirrors onto itself.
  ExpectBounds({paths[1]}, 5, 4, 9, 7);
  EXPECT_NE(tracetest::PathData(text).find("M"), std::string::npos);
  EXPECT_NE(tracetest::PathData(text).find("m"), std::string::npos);

  // Doubling the resolution from 72 to 144 doubles the numbers in the path, while the page size
  // and the view box keep the pixel counts.
  m_options.resolution = 144.0;
  const std::string doubled = TraceToText(picture.image);
  EXPECT_NE(doubled.find(" width=\"20pt\" height=\"10pt\" viewBox=\"0 0 20 10\""),
            std::string::npos);
  const auto big = tracetest::ParsePathData(tracetest::PathData(doubled));
  ASSERT_EQ(big.size(), 2u);
  for (size_t i = 0; i < big.size(); ++i)
  {
    // The loop below indexes both lists with k, so unequal lengths must stop the test here.
    ASSERT_EQ(big[i].points.size(), paths[i].points.size());
    EXPECT_EQ(big[i].letters, paths[i].letters);
    for (size_t k = 0; k < big[i].points.size(); ++k)
    {
      EXPECT_NEAR(big[i].points[k].x, 2 * paths[i].points[k].x, 0.01);
      EXPECT_NEAR(big[i].points[k].y, 2 * paths[i].points[k].y, 0.01);
    }
  }
}

TEST_F(TraceBitmapTest, RepeatedLettersAreWrittenOnce)
{
  Picture24 picture(10, 10);
  picture.Fill(2, 2, 8, 8, 0, 0, 0);
  // A small square is smoothed into four curves under a single letter.
  EXPECT_EQ(tracetest::PathData(TraceToText(picture.image)),
            "M2.000 5.000 c0.000 -2.667 0.333 -3.000 3.000 -3.000 2.667 0.000 3.000 0.333 3.000 "
            "3.000 0.000 2.667 -0.333 3.000 -3.000 3.000 -2.667 0.000 -3.000 -0.333 -3.000 -3.000 "
            "z ");
  Picture24 box(20, 10);
  box.Fill(2, 1, 12, 9, 0, 0, 0);
  const std::string d = tracetest::PathData(TraceToText(box.image));
  // A larger box keeps its corners: two line steps each, one letter for all of them.
  EXPECT_EQ(std::count(d.begin(), d.end(), 'l'), 1) << d;
  EXPECT_EQ(d.find('c'), std::string::npos) << d;
  // Each number and the z are followed by one space: 2 for the start, 4 corners x 2 steps x 2
  // numbers = 16, and 1 for the z.
  EXPECT_EQ(std::count(d.begin(), d.end(), ' '), 2 + 16 + 1) << d;
}

TEST_F(TraceBitmapTest, NumbersIgnoreTheUserLocale)
{
  vrimtest::ScopedCommaLocale comma;
  if (!comma.Available())
    GTEST_SKIP() << "no comma locale installed";
  Picture24 picture(10, 10);
  picture.Fill(2, 2, 8, 8, 0, 0, 0);
  const std::string text = TraceToText(picture.image);
  EXPECT_EQ(tracetest::PathData(text).find(','), std::string::npos);
  EXPECT_NE(text.find("scale(1.000000,-1.000000)"), std::string::npos);
}

// The file tracer fills potrace's bitmap straight from the picture: bit for bit what a 24-bit BMP
// of the picture read back gives, for every depth, at black levels that split the greys, in rows
// that end inside a word.
TEST_F(TraceBitmapTest, TheBitmapIsThatOfTheSameBmpReadBack)
{
  // A row of 67 pixels leaves 3 bits in its last word, whether words have 32 or 64 bits. In the
  // BMP a 24-bit row of 201 bytes is padded to 204.
  const int w = 67, h = 13;
  // The fixed seed gives the same pixels on every run, so a failure can be repeated.
  std::mt19937 random(20270101u);
  for (const int bits : {8, 24, 32})
  {
    CDV_Image image;
    ASSERT_TRUE(image.Create(w, h, static_cast<uint16_t>(bits), nullptr, false));
    uint8_t* p = image.GetPixels();
    for (int64_t i = 0; i < image.GetByteSize(); ++i)
      p[i] = static_cast<uint8_t>(random() % 256);
    // A pixel exactly at the limit of level 0.5 (sum 382) and one just past it.
    if (bits >= 24)
    {
      uint8_t* at = image.GetPixelPtr(1, 0);
      at[0] = 128, at[1] = 127, at[2] = 127;
      uint8_t* past = image.GetPixelPtr(2, 0);
      past[0] = 128, past[1] = 128, past[2] = 127;
    }
    const std::string bmp = m_dir.File("picture.bmp");
    ASSERT_TRUE(WriteBmpFile(w, h, bits, image.GetPixels(), CDV_Path(bmp)));
    for (const double level : {0.5, 0.2, 0.0, 1.0})
    {
      SCOPED_TRACE(std::to_string(bits) + " bits, level " + std::to_string(level));
      CDV_PotraceBitmap read, filled;
      ASSERT_EQ(ReadTraceBmp(read, CDV_Path(bmp), level), 0);
      ASSERT_EQ(FillTraceBitmapFromPicture(filled, image, level), 0);
      ASSERT_EQ(filled.GetWidth(), w);
      ASSERT_EQ(filled.GetHeight(), h);
      // Differences are counted and reported once per level, not as up to 67 x 13 = 871 separate
      // failures.
      int differ = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          differ += read.Get(x, y) != filled.Get(x, y) ? 1 : 0;
      EXPECT_EQ(differ, 0);
    }
  }
  CDV_PotraceBitmap none;
  EXPECT_EQ(FillTraceBitmapFromPicture(none, CDV_Image(), 0.5), 1);
}

// The path writer writes each number as "%.3f " does, negative zero and halves included.
TEST_F(TraceBitmapTest, TheWritersNumbersAreThoseOfPrintf)
{
  const double values[] = {0.0,     -0.0,      0.0005,    -0.0005,    0.00049999,  1.0005,     2.5,
                           -2.0625, 1234.5675, 7999.9995, -7999.9996, 1e7 + 0.125, 123.456789, -0.0004};
  for (const double x : values)
  {
    // For a corner, potrace keeps the vertex in the second point and the segment's end in the
    // third; the first is not used. With a single segment its end is also where the closed path
    // starts, so the text is M to the end, l to the vertex, then back.
    potrace_dpoint_t c[1][3] = {{{0, 0}, {x, -x}, {x / 3, x * 7}}};
    int tag[1] = {POTRACE_CORNER};
    potrace_path_t path{};
    path.curve.n = 1;
    path.curve.tag = tag;
    path.curve.c = c;
    CDV_TraceSvgState writer;
    // At 72 the coordinates are written unscaled, so the expected text can use them as they are.
    writer.m_dResolution = 72.0;
    const std::string d = tracetest::PathData(MakeTracedPathsSvgText(writer, &path, 1, 1, false));
    const double ex = x / 3, ey = x * 7;
    const std::string expected =
        FormatCLocale("M%.3f %.3f l%.3f %.3f %.3f %.3f z ", ex, ey, x - ex, -x - ey, ex - x, ey + x);
    EXPECT_EQ(d, expected) << x;
  }
}

TEST_F(TraceBitmapTest, TheTemporaryBitmapIsRemoved)
{
  Picture24 picture(10, 10);
  picture.Fill(2, 2, 8, 8, 0, 0, 0);
  TraceToText(picture.image);
  std::string folder;
  ASSERT_TRUE(GetProgramTempFolder(folder));
  // Searching backwards from position 0 can match only at the start, so this tests that the
  // folder's path begins with the test's own cache folder.
  EXPECT_EQ(folder.rfind(m_dir.File("cache"), 0), 0u);
  // The folder's own run lock stays while the program runs; the trace leaves nothing else.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != kDV_RunLockName)
      ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(TraceBitmapTest, ParallelTracesUseTheirOwnTemporaryFiles)
{
  Picture24 square(30, 30);
  square.Fill(4, 4, 20, 20, 0, 0, 0);
  Picture24 bar(30, 30);
  bar.Fill(2, 10, 28, 14, 0, 0, 0);
  // The expected paths come from traces run one after the other, before any thread starts.
  const std::string expectedSquare = tracetest::PathData(TraceToText(square.image));
  const std::string expectedBar = tracetest::PathData(TraceToText(bar.image));
  ASSERT_NE(expectedSquare, expectedBar);
  const std::string first = m_dir.File("a.svg"), second = m_dir.File("b.svg");
  int64_t resultA = -9, resultB = -9;
  for (int round = 0; round < 10; ++round)
  {
    // Each thread has its own tracer, picture, output file and result variable; they share
    // m_options and the temporary folder.
    std::thread a([&] {
      CDV_TraceBitmap tracer;
      resultA = tracer.Trace(square.image, CDV_Path(first), m_options);
    });
    std::thread b([&] {
      CDV_TraceBitmap tracer;
      resultB = tracer.Trace(bar.image, CDV_Path(second), m_options);
    });
    // Both threads are joined before the first ASSERT can leave the test, since destroying a
    // joinable std::thread ends the program. The joins also make the two results readable here.
    a.join();
    b.join();
    ASSERT_EQ(resultA, 0);
    ASSERT_EQ(resultB, 0);
    EXPECT_EQ(tracetest::PathData(vrimtest::ReadBytes(first)), expectedSquare);
    EXPECT_EQ(tracetest::PathData(vrimtest::ReadBytes(second)), expectedBar);
  }
}

}  // namespace

}  // namespace trace_bitmap_test
