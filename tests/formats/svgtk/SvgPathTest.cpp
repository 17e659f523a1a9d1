// Path data: the command texts and the tidying rules of AddCommand.
#include <gtest/gtest.h>

#include <memory>

#include "SvgTestSupport.h"
#include "formats/svgtk/CDV_SvgClipPath.h"
#include "formats/svgtk/CDV_SvgGradient.h"
#include "formats/svgtk/CDV_SvgPath.h"

namespace svg_path_test {

using namespace svgtk;

namespace {

// The d attribute's value as the path writes it.
std::string PathData(CDV_SvgPath& path)
{
  // The search takes the first d=" in the text. Use this only on paths without an id: the end of
  // id=" would match first.
  std::string text = svgtest::Written(path);
  size_t start = text.find("d=\"");
  // Searched from the back, so the cut ends at the close of the element itself.
  size_t end = text.rfind("\"/>");
  if (start == std::string::npos || end == std::string::npos)
    return "<none>";
  return text.substr(start + 3, end - start - 3);
}

// These helpers build absolute commands on the heap. The tests hand them to AddCommand and do not
// delete them afterwards, not even those that tidying drops.
CDV_SvgPathCommand* Move(double x, double y) { return new CDV_SvgPathCommandMoveTo(true, x, y); }
CDV_SvgPathCommand* Line(double x, double y) { return new CDV_SvgPathCommandLineTo(true, x, y); }
CDV_SvgPathCommand* Close() { return new CDV_SvgPathCommandClosePath(true); }

}  // namespace

// Six calls leave three commands. The move to 5 5 replaces the one to 0 0, the line to 5 5 goes
// nowhere from there and is dropped, and the second close has nothing left to close.
TEST(SvgPath, AddCommandDropsEmptyPieces)
{
  CDV_SvgPath path;
  path.AddCommand(Move(0, 0));
  path.AddCommand(Move(5, 5));
  path.AddCommand(Line(5, 5));
  path.AddCommand(Line(10, 5));
  path.AddCommand(Close());
  path.AddCommand(Close());
  EXPECT_EQ(PathData(path), "M 5 5 L 10 5 z");
  EXPECT_EQ(path.GetCommands().size(), 3u);
}

// A close directly after a move takes the move away. What happens to the close itself depends on
// what stood before: in an empty path it stays, after a closed subpath it goes as well.
TEST(SvgPath, CloseAfterAMoveRemovesTheMove)
{
  CDV_SvgPath alone;
  alone.AddCommand(Move(1, 1));
  alone.AddCommand(Close());
  ASSERT_EQ(alone.GetCommands().size(), 1u);
  EXPECT_EQ(alone.GetCommands()[0]->GetType(), CDV_SvgPathCommand::kClosePath);
  EXPECT_EQ(PathData(alone), "z");

  // After a closed subpath the lone move and its close both vanish.
  CDV_SvgPath closed;
  closed.AddCommand(Move(0, 0));
  closed.AddCommand(Line(1, 0));
  closed.AddCommand(Line(1, 1));
  closed.AddCommand(Close());
  closed.AddCommand(Move(7, 7));
  closed.AddCommand(Close());
  closed.AddCommand(Move(5, 5));
  closed.AddCommand(Line(6, 5));
  closed.AddCommand(Line(6, 6));
  closed.AddCommand(Close());
  // No space stands between z and M, because a close writes its letter alone while the other
  // commands end with a space.
  EXPECT_EQ(PathData(closed), "M 0 0 L 1 0 L 1 1 zM 5 5 L 6 5 L 6 6 z");
}

// The trailing space in both results belongs to the last line command. Trimming it in the writer
// would break these texts.
TEST(SvgPath, AnOpenSubpathEndsWithASpaceAndTwoMovesLeaveTheSecond)
{
  CDV_SvgPath open;
  open.AddCommand(Move(0, 0));
  open.AddCommand(Line(1, 1));
  EXPECT_EQ(PathData(open), "M 0 0 L 1 1 ");

  // The first move has drawn nothing when the second arrives, so only the start at 2 3 counts.
  CDV_SvgPath moves;
  moves.AddCommand(Move(0, 0));
  moves.AddCommand(Move(2, 3));
  moves.AddCommand(Line(4, 3));
  EXPECT_EQ(PathData(moves), "M 2 3 L 4 3 ");
}

// A difference of 0.0001 is enough to keep a line after a move. The repeated line is kept too,
// although it has no length: here the point before it was set by a line and not by a move.
TEST(SvgPath, ALineElsewhereAfterAMoveIsKept)
{
  CDV_SvgPath path;
  path.AddCommand(Move(2, 3));
  path.AddCommand(Line(2, 3.0001));
  path.AddCommand(Line(2, 3.0001));
  EXPECT_EQ(PathData(path), "M 2 3 L 2 3.0001 L 2 3.0001 ");
}

// One row of the command table: how to build a command, and the type and text expected of it.
struct CommandCase
{
  // A factory and not a finished command, so that each run hands the path a fresh object and the
  // static table holds none.
  std::function<CDV_SvgPathCommand*()> make;
  // The number GetType answers. It is the same for the absolute and the relative form of a
  // command.
  int32_t type;
  // The exact text, with the trailing space that all commands but the close leave behind.
  const char* text;
};

class SvgCommandTable : public testing::TestWithParam<CommandCase>
{
};

// Each command is the only one in its path. A lone close or a line without a move before it is
// therefore written as it stands.
TEST_P(SvgCommandTable, WritesLetterAndNumbers)
{
  CDV_SvgPath path;
  CDV_SvgPathCommand* command = GetParam().make();
  // The type is read before AddCommand, while the test still holds the command itself.
  EXPECT_EQ(command->GetType(), GetParam().type);
  path.AddCommand(command);
  EXPECT_EQ(PathData(path), GetParam().text);
}

// Absolute commands write a capital letter and relative ones a small letter, with the close
// writing z here as it does for the absolute form above. Numbers carry six significant digits, so
// 0.1 + 0.2 comes out as 0.3 and 1.0 / 3.0 as 0.333333.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgCommandTable,
    testing::Values(
        CommandCase{[] { return new CDV_SvgPathCommandMoveTo(false, -1.5, 2); }, 1, "m -1.5 2 "},
        CommandCase{[] { return new CDV_SvgPathCommandClosePath(false); }, 2, "z"},
        CommandCase{[] { return new CDV_SvgPathCommandLineTo(true, 3, 4); }, 3, "L 3 4 "},
        CommandCase{[] { return new CDV_SvgPathCommandLineTo(false, 3, 4); }, 3, "l 3 4 "},
        CommandCase{[] { return new CDV_SvgPathCommandHorizontalLineTo(true, 7); }, 4, "H 7 "},
        CommandCase{[] { return new CDV_SvgPathCommandHorizontalLineTo(false, 7); }, 4, "h 7 "},
        CommandCase{[] { return new CDV_SvgPathCommandVerticalLineTo(true, 8); }, 5, "V 8 "},
        CommandCase{[] { return new CDV_SvgPathCommandVerticalLineTo(false, 8); }, 5, "v 8 "},
        CommandCase{[] { return new CDV_SvgPathCommandCubicCurve(true, 1, 2, 3, 4, 5, 6); }, 6,
                    "C 1 2 3 4 5 6 "},
        CommandCase{[] { return new CDV_SvgPathCommandCubicCurve(false, 0.1 + 0.2, 1, 2, 3, 4,
                                                                 1.0 / 3.0); },
                    6, "c 0.3 1 2 3 4 0.333333 "},
        CommandCase{[] { return new CDV_SvgPathCommandQuadraticCurve(true, 1, 2, 3, 4); }, 7,
                    "Q 1 2 3 4 "},
        CommandCase{[] { return new CDV_SvgPathCommandQuadraticCurve(false, 1, 2, 3, 4); }, 7,
                    "q 1 2 3 4 "}));

TEST(SvgPath, WritesIdReferencesStyleAndData)
{
  // The clip path and the mask are declared before the path and so are destroyed after it. The
  // path is given their addresses and must not outlive them.
  CDV_SvgClipPath clip;
  CDV_SvgMask mask;
  CDV_SvgPath path;
  path.SetId("Circle");
  auto* style = new CDV_SvgStyle;
  style->SetStrokeColorOnly(0x000000);
  // Setting the value alone is not enough: the width is written for its flag, so both are set.
  style->m_nFlags |= CDV_SvgStyle::kStrokeWidth;
  style->m_dStrokeWidth = 0.75;
  path.SetStyle(style);
  path.AddCommand(Move(10, 20));
  path.AddCommand(Line(30, 20));
  path.AddCommand(new CDV_SvgPathCommandCubicCurve(true, 35, 25, 35, 30, 30, 35));
  path.AddCommand(Close());
  EXPECT_EQ(svgtest::Written(path),
            "<path id=\"Circle\" style=\"fill-rule:evenodd;fill:none;stroke:#000000;"
            "stroke-width:0.75;\" d=\"M 10 20 L 30 20 C 35 25 35 30 30 35 z\"/>\n");

  // The second round changes the same path. The quote in the id must come out as &quot; or it
  // would end the attribute early.
  path.SetId("a\"b");
  path.SetClipPath(&clip);
  path.SetMask(&mask);
  // A null style removes the whole style attribute; the path data stays as it was.
  path.SetStyle(nullptr);
  EXPECT_EQ(svgtest::Written(path),
            "<path id=\"a&quot;b\" clip-path=\"url(#" + clip.m_Id + ")\" mask=\"url(#" +
                mask.m_Id + ")\" d=\"M 10 20 L 30 20 C 35 25 35 30 30 35 z\"/>\n");

  // A path without commands still writes its d attribute, with an empty value.
  CDV_SvgPath empty;
  EXPECT_EQ(svgtest::Written(empty), "<path d=\"\"/>\n");
}

TEST(SvgStyle, WritesTheDeclarationsOfItsFlags)
{
  CDV_SvgStyle style;
  // The nine low flag bits without the gradient one, so that the fill is written from
  // m_nFillColor.
  style.m_nFlags = 0x1FF & ~CDV_SvgStyle::kGradientFill;
  style.m_nFillColor = 0x00336699;  // blue 0x33, green 0x66, red 0x99
  // Colors keep red in the lowest byte, while the text puts red first: 0x000000FF is written as
  // #FF0000.
  style.m_nStrokeColor = 0x000000FF;
  style.m_dStrokeWidth = 2.5;
  style.m_dFillOpacity = 0.5;
  style.m_dStrokeOpacity = 0.25;
  style.m_nFontSize = 12;
  style.m_FontFamily = "DejaVu Sans";
  style.SetDashArray({4, 2.5});
  // The text ends with a space and has no line break, because a style is written as an attribute
  // inside an element's tag.
  EXPECT_EQ(svgtest::Written(style),
            "style=\"fill-rule:evenodd;fill:#996633;fill-opacity:0.5;stroke:#FF0000;"
            "stroke-opacity:0.25;stroke-width:2.5;font-size:12;font-family:DejaVu Sans;"
            "stroke-dasharray:4,2.5;\" ");

  // Declared before the style that will point to it, so it is still there whenever the style is
  // written.
  CDV_SvgGradient fill;
  fill.m_nNumber = 3;
  CDV_SvgStyle gradient;
  gradient.m_nFlags = CDV_SvgStyle::kGradientFill;
  // The gradient flag without a gradient gives fill:none. The stroke is none as well, since no
  // stroke flag is set.
  EXPECT_EQ(svgtest::Written(gradient), "style=\"fill-rule:evenodd;fill:none;stroke:none;\" ");
  // With the pointer set, the reference is built from the gradient's number: 3 becomes #grad3.
  gradient.m_pFillGradient = &fill;
  EXPECT_EQ(svgtest::Written(gradient),
            "style=\"fill-rule:evenodd;fill:url(#grad3);stroke:none;\" ");
}

}  // namespace svg_path_test
