// The G-code writer, read back by a small G-code reader of the test: the thirteen lines of a
// square, six lines for an empty page, truncated anchors, curve moves, the tool heights and the
// C locale.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ExportPageFixture.h"
#include "export/CDV_VrimObjectExporterGCode.h"
#include "foundation/CDV_NumberText.h"

namespace exporter_g_code_test {

using exporttest::PageFixture;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
  // std::getline yields no extra empty entry after a final newline, so the size is the number of
  // lines written.
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

// A reader of the subset the writer uses: G00/G01 with X, Y, Z and F words, G21/G54/G90, M05,
// M30 and comments in parentheses. It follows the tool and records every cutting segment (a G01
// move in X/Y while the tool is at or below the cut height).
struct GCodeMachine
{
  struct Segment
  {
    double x0, y0, x1, y1;
  };

  // Answers false at the first empty line, unclosed comment, malformed word or unknown letter or
  // code. Position and flags live in the members and start at zero, so a fresh machine is needed
  // for each program.
  bool Run(const std::string& text, double cutZ)
  {
    for (const std::string& raw : Lines(text)) {
      std::string line = raw;
      if (line.empty())
        return false;
      if (line.front() == '(') {
        if (line.back() != ')')
          return false;
        ++m_comments;
        continue;
      }
      std::istringstream words(line);
      std::string word;
      // The motion applies to its own line only: a line with coordinates but no G00 or G01 moves
      // the tool without being recorded as a cut or a rapid.
      int motion = -1;
      // Axes that a line doesn't name keep their last value, so "G01 Z2.000 F1000" changes the
      // height and leaves X and Y alone.
      double x = m_x, y = m_y, z = m_z;
      while (words >> word) {
        const char letter = word[0];
        const char* end = nullptr;
        const double value = CStringToDouble(word.c_str() + 1, &end);
        // The number must use up the whole word. A bare letter or trailing characters make the
        // program invalid.
        if (end == word.c_str() + 1 || *end != '\0')
          return false;
        switch (letter) {
          case 'G':
            // G54 is accepted without effect, while a G code outside this short list stops the
            // run.
            if (value == 0 || value == 1)
              motion = static_cast<int>(value);
            else if (value == 21)
              m_millimetres = true;
            else if (value == 90)
              m_absolute = true;
            else if (value != 54)
              return false;
            break;
          case 'M':
            if (value == 30)
              m_ended = true;
            else if (value != 5)
              return false;
            break;
          case 'X': x = value; break;
          case 'Y': y = value; break;
          case 'Z': z = value; break;
          case 'F': m_feed = value; break;
          default: return false;
        }
      }
      // The height after the line's own Z word decides, and the segment starts at the position
      // before the line. A pure plunge changes neither X nor Y and gives no segment.
      if (motion == 1 && z <= cutZ && (x != m_x || y != m_y))
        m_segments.push_back({m_x, m_y, x, y});
      // Lifts such as "G00 Z5.000" are not counted, nor is a rapid to the place where the tool
      // already stands.
      if (motion == 0 && (x != m_x || y != m_y))
        ++m_rapids;
      m_x = x;
      m_y = y;
      m_z = z;
    }
    return true;
  }

  double m_x = 0, m_y = 0, m_z = 0, m_feed = 0;
  bool m_millimetres = false, m_absolute = false, m_ended = false;
  int m_comments = 0, m_rapids = 0;
  std::vector<Segment> m_segments;
};

// A failed export is recorded but doesn't stop the test, so the caller then compares whatever
// could be read.
std::string ExportGCode(PageFixture& f)
{
  CDV_VrimObjectExporterGCode exporter;
  EXPECT_TRUE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("out.nc"), &f.m_Options));
  return f.Read("out.nc");
}

}  // namespace

TEST(ExporterGCode, InchSquareGivesTheThirteenLines)
{
  PageFixture f;
  f.AddInchSquare();
  const std::string text = ExportGCode(f);
  EXPECT_EQ(text,
            "( Quorvane )\nG54\nG21\nG90\nG00 Z2.000\nG00 X0.000 Y25.400\nG01 Z2.000 F1000\n"
            "G01 X25.400 Y25.400\nG01 X25.400 Y0.000\nG01 X0.000 Y0.000\nG01 X0.000 Y25.400\nM05\nM30\n");
  EXPECT_EQ(Lines(text).size(), 13u);
  GCodeMachine machine;
  // Travel and cut height are both 2.000 in this program, so height alone can't tell them apart:
  // the reader relies on G00 against G01.
  ASSERT_TRUE(machine.Run(text, 2.0));
  EXPECT_TRUE(machine.m_millimetres && machine.m_absolute && machine.m_ended);
  EXPECT_EQ(machine.m_feed, 1000);
  ASSERT_EQ(machine.m_segments.size(), 4u);
  double perimeter = 0;
  for (const auto& s : machine.m_segments)
    perimeter += std::hypot(s.x1 - s.x0, s.y1 - s.y0);
  EXPECT_NEAR(perimeter, 4 * 25.4, 1e-9);
}

TEST(ExporterGCode, EmptyPageGivesSixLines)
{
  PageFixture f;
  EXPECT_EQ(ExportGCode(f), "( Quorvane )\nG54\nG21\nG90\nM05\nM30\n");
}

TEST(ExporterGCode, AnchorsAreTruncatedToWholeDesignUnits)
{
  PageFixture f;
  f.AddPolygon({{96, 96}, {100.9, 96}, {100.9, 192}}, false);
  const std::vector<std::string> lines = Lines(ExportGCode(f));
  // Four opening lines, three to lift, travel and lower, two cuts and two closing lines make 11.
  // Index 7 is therefore the first cut.
  ASSERT_EQ(lines.size(), 11u);
  // 100 − 96 = 4 units: 1.058 mm, not the 1.296 mm of 100.9.
  EXPECT_EQ(lines[7], "G01 X1.058 Y25.400");
  EXPECT_EQ(lines[8], "G01 X1.058 Y0.000");
}

TEST(ExporterGCode, ToolHeightsFrameEveryRapidMove)
{
  PageFixture f;
  f.AddInchSquare();
  f.AddPolygon({{288, 96}, {384, 96}}, false);
  f.m_Options.m_dTravelZ = 5.0;
  f.m_Options.m_dCutZ = -0.5;
  const std::vector<std::string> lines = Lines(ExportGCode(f));
  // The count is 4 opening lines, 3 + 4 for the square, 3 + 1 for the open line and 2 at the end,
  // which is 17. The rapids to the two starts stand at indexes 5 and 12.
  ASSERT_EQ(lines.size(), 17u);
  for (size_t at : {size_t(5), size_t(12)}) {
    EXPECT_EQ(lines[at - 1], "G00 Z5.000");
    EXPECT_EQ(lines[at].substr(0, 4), "G00 ");
    EXPECT_EQ(lines[at + 1], "G01 Z-0.500 F1000");
  }
  // Positions are measured from the joint bounds of both shapes: 288 − 96 = 192 units are two
  // inches, 50.8 mm, and the top edge lies one inch above the bottom.
  EXPECT_EQ(lines[12], "G00 X50.800 Y25.400");
}

TEST(ExporterGCode, CurvesBecomeOneMovePerDesignUnit)
{
  struct Case
  {
    double length;
    size_t moves;
  };
  for (const Case c : {Case{960.0, 960}, Case{3.0, 3}, Case{10.0, 10}}) {
    // The page is built anew for each case, so curves of earlier cases can't add moves.
    PageFixture f;
    // Lifted a little so that the measured length lies just above the whole number.
    f.AddStraightCurve(96, 96 + c.length, 96, 0.5);
    const std::string text = ExportGCode(f);
    GCodeMachine machine;
    ASSERT_TRUE(machine.Run(text, 2.0));
    EXPECT_EQ(machine.m_segments.size(), c.moves) << c.length;
    // One rapid means that the curve is cut in a single run. It is counted because the start
    // differs from the reader's initial position (0, 0).
    EXPECT_EQ(machine.m_rapids, 1);
    ASSERT_FALSE(machine.m_segments.empty());
    // Three decimals are written, so a value may be off by half of the last one: 3 units are
    // 0.79375 mm and appear as 0.794.
    EXPECT_NEAR(machine.m_segments.back().x1, c.length / 96.0 * 25.4, 0.0005);
  }
}

TEST(ExporterGCode, NumbersUseAPointUnderACommaLocale)
{
  vrimtest::ScopedCommaLocale comma;
  // The check needs an installed locale with a decimal comma. Without one it would pass and prove
  // nothing, so it is skipped.
  if (!comma.Available())
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  PageFixture f;
  f.AddInchSquare();
  const std::string text = ExportGCode(f);
  EXPECT_NE(text.find("G01 X25.400 Y25.400\n"), std::string::npos) << text;
  // The expected program contains no comma at all, so a single one anywhere reveals a number
  // written under the locale.
  EXPECT_EQ(text.find(','), std::string::npos);
}

TEST(ExporterGCode, FailuresAnswerFalse)
{
  PageFixture f;
  f.AddInchSquare();
  CDV_VrimObjectExporterGCode exporter;
  // Two separate causes are tried: no page to export, and a target in a folder that this test
  // doesn't create.
  EXPECT_FALSE(exporter.Export(&f.m_Document, nullptr, f.FilePath("a.nc"), &f.m_Options));
  EXPECT_FALSE(exporter.Export(&f.m_Document, f.m_pPage, f.FilePath("missing/a.nc"), &f.m_Options));
}

}  // namespace exporter_g_code_test
