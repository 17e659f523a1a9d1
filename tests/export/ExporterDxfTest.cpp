// The DXF writer over a page: the square's four lines in millimetres from the bottom-left of
// its bounds, an empty page with no entities, curves as joined lines, and failures reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportPageFixture.h"
#include "export/internal/CDV_DxfWriter.h"
#include "export/internal/CDV_VrimObjectExporterDxf.h"

namespace exporter_dxf_test {

using exporttest::CountOf;
using exporttest::PageFixture;

namespace {

struct Line
{
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The LINE entities of a drawing by their group codes 10, 20, 11 and 21.
std::vector<Line> ReadLines(const std::string& text)
{
  // The text is cut at newlines into a flat list in which group codes and values alternate. A last
  // line without its newline is dropped.
  std::vector<std::string> items;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos)
      break;
    items.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  std::vector<Line> lines;
  bool inLine = false;
  // Items are taken in pairs, code first and value second, so one odd item at the end is ignored.
  // std::stoi skips leading blanks, which lets padded codes such as "  0" or " 70" parse, and it
  // throws on text that is no number.
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    const int code = std::stoi(items[i]);
    const std::string& value = items[i + 1];
    if (code == 0) {
      // Code 0 opens the next entity or marker, so another value such as ENDSEC ends the current
      // line. Without the flag, coordinates of other entities would land in lines.back(), which is
      // invalid while the list is still empty.
      inLine = value == "LINE";
      if (inLine)
        lines.emplace_back();
      continue;
    }
    if (!inLine)
      continue;
    switch (code) {
      case 10: lines.back().x0 = std::stod(value); break;
      case 20: lines.back().y0 = std::stod(value); break;
      case 11: lines.back().x1 = std::stod(value); break;
      case 21: lines.back().y1 = std::stod(value); break;
      default: break;
    }
  }
  return lines;
}

std::string ExportDxf(PageFixture& f)
{
  CDV_VrimObjectExporterDxf exporter;
  EXPECT_TRUE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("out.dxf"), &f.m_Options));
  return f.Read("out.dxf");
}

}  // namespace

TEST(ExporterDxf, SquareGivesFourLinesInMillimetres)
{
  PageFixture f;
  f.AddInchSquare();
  const std::string text = ExportDxf(f);
  const std::vector<Line> lines = ReadLines(text);
  ASSERT_EQ(lines.size(), 4u);
  // One inch is 25.4 mm and Y grows upwards here, so the walk starts at the top left (0, 25.4),
  // goes right, down, left and back up to its start.
  const Line expected[] = {{0, 25.4, 25.4, 25.4}, {25.4, 25.4, 25.4, 0}, {25.4, 0, 0, 0}, {0, 0, 0, 25.4}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(lines[i].x0, expected[i].x0) << i;
    EXPECT_DOUBLE_EQ(lines[i].y0, expected[i].y0) << i;
    EXPECT_DOUBLE_EQ(lines[i].x1, expected[i].x1) << i;
    EXPECT_DOUBLE_EQ(lines[i].y1, expected[i].y1) << i;
  }
  EXPECT_EQ(text.substr(0, 9), "999\nVRIM\n");
  EXPECT_NE(text.find("$INSUNITS\n 70\n4\n"), std::string::npos);
  EXPECT_NE(text.find("$ACADVER\n  1\nAC1027\n"), std::string::npos);
  EXPECT_EQ(f.m_Options.m_dPageWidth, 12.0);
}

TEST(ExporterDxf, EmptyPageHasTheHeaderAndNoEntities)
{
  PageFixture f;
  const std::string text = ExportDxf(f);
  EXPECT_NE(text.find("  2\nENTITIES\n  0\nENDSEC\n"), std::string::npos);
  // The newlines on both sides make the search match a whole line, so a longer word ending in LINE
  // would not count.
  EXPECT_EQ(CountOf(text, "\nLINE\n"), 0u);
  EXPECT_NE(text.find("$ACADVER"), std::string::npos);
}

TEST(ExporterDxf, CurvesBecomeJoinedLines)
{
  PageFixture f;
  // The lengths are 99 − 96 = 3 and 144 − 96 = 48 design units, both starting at x = 96, which
  // becomes the left edge of the drawing.
  f.AddStraightCurve(96, 99, 96, 0.5);
  f.AddStraightCurve(96, 144, 192, 0.5);
  const std::vector<Line> lines = ReadLines(ExportDxf(f));
  // Three lines for the short curve, one per design unit for the long one.
  ASSERT_EQ(lines.size(), 3u + 48u);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (i == 3)
      continue;  // the second curve starts afresh
    EXPECT_DOUBLE_EQ(lines[i].x0, lines[i - 1].x1) << i;
    EXPECT_DOUBLE_EQ(lines[i].y0, lines[i - 1].y1) << i;
  }
  // Three units from the left edge are 3 / 96 × 25.4 = 0.79375 mm, and the long curve ends at 12.7
  // mm.
  EXPECT_NEAR(lines[2].x1, 3.0 / 96.0 * 25.4, 1e-9);
  EXPECT_NEAR(lines.back().x1, 48.0 / 96.0 * 25.4, 1e-9);
}

TEST(ExporterDxf, FailuresAreReported)
{
  PageFixture f;
  f.AddInchSquare();
  CDV_VrimObjectExporterDxf exporter;
  EXPECT_FALSE(exporter.Export(&f.m_Document, nullptr, f.FilePath("a.dxf"), &f.m_Options));
  EXPECT_FALSE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("missing/a.dxf"), &f.m_Options));
}

TEST(DxfWriter, CollectsLinesFromTheCurrentPointAndWritesOnlyWhenOpened)
{
  CDV_DxfWriter writer;
  // Writing before Open must fail, yet the lines collected before Open still have to reach the
  // file written further down.
  EXPECT_FALSE(writer.Write());
  writer.MoveTo(1, 2);
  writer.LineTo(3, 4);
  writer.LineTo(5, 6);
  // MoveTo only sets the current point and adds no entity. Each LineTo adds one line and advances
  // the point, so the second line starts at (3, 4).
  ASSERT_EQ(writer.GetEntities().size(), 2u);
  const auto& second = static_cast<const CDV_DxfLine&>(*writer.GetEntities()[1]);
  EXPECT_EQ(second.m_Start.x, 3);
  EXPECT_EQ(second.m_Start.y, 4);
  EXPECT_EQ(second.m_End.x, 5);
  EXPECT_EQ(second.m_End.y, 6);
  EXPECT_EQ(second.m_strLayer, "0");
  vrimtest::TempDir dir;
  ASSERT_TRUE(writer.Open(CDV_Path(dir.File("w.dxf"))));
  EXPECT_TRUE(writer.Write());
  EXPECT_EQ(CountOf(vrimtest::ReadBytes(dir.File("w.dxf")), "\nLINE\n"), 2u);
}

}  // namespace exporter_dxf_test
