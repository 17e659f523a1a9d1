/*
 * Runs tables of SVG attribute texts through the parsers for paths, points, transforms, lengths,
 * viewBoxes and aspect ratios, and compares return codes and stored values. A result of 0 means
 * the text was taken, 6 that it was refused; what was read before a fault can remain in the
 * output, so the tables check both. Paths are compared as the one-line text that Dump builds,
 * matrices by where they send a point.
 */
#include "import/svg/CDV_SvgAttributes.h"

#include "foundation/CDV_NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace svg_attributes_test {

namespace {

// Commands and numbers of a path as one line: "0:10,20 2:30,40".
std::string Dump(const SvgPathData& path)
{
  // The number list has no command boundaries, so n runs on across commands and
  // SvgPathCommandArity says how many numbers belong to each; a close (18) takes none.
  std::string out;
  size_t n = 0;
  for (int command : path.m_commands)
  {
    if (!out.empty())
      out += ' ';
    out += std::to_string(command) + ':';
    for (int i = 0; i < SvgPathCommandArity(command); ++i)
    {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, i ? ",%g" : "%g", path.m_numbers[n++]);
      out += buffer;
    }
  }
  return out;
}

struct PathCase
{
  const char* d;
  int result;
  const char* stored;
  int64_t refused = 0;  // numbers read and refused as not finite
};

TEST(SvgPathData, StoresAbsoluteCommands)
{
  // Stored coordinates are absolute: in "m10 20 30 40" the second pair is a relative line to
  // 10+30, 20+40. S mirrors the last control point only after a cubic (2,2 about 3,3 gives 4,4)
  // and T only after a quadratic; otherwise the current point serves. A command whose arguments
  // run out is dropped without an error.
  const PathCase cases[] = {
      {"M10 20 30 40", 0, "0:10,20 2:30,40"},
      {"m10 20 30 40", 0, "0:10,20 2:40,60"},
      {"M0,0L10,10,20,20", 0, "0:0,0 2:10,10 2:20,20"},
      {"M0 0 L10", 0, "0:0,0"},
      {"10 20", 6, ""},
      // After a close a new subpath starts at the closed one's first point.
      {"M1 2 h3 v4 H0 V0 z l1 1", 0, "0:1,2 2:4,2 2:4,6 2:0,6 2:0,0 18: 0:1,2 2:2,3"},
      {"M1 2 L3 4 Z Z m1 1 L9 9 z L5 5", 0, "0:1,2 2:3,4 18: 18: 0:2,3 2:9,9 18: 0:2,3 2:5,5"},
      {"M1 2 L3 4 Z L", 0, "0:1,2 2:3,4 18:"},
      {"M0 0 C1 1 2 2 3 3 S5 5 6 6", 0, "0:0,0 8:1,1,2,2,3,3 8:4,4,5,5,6,6"},
      {"M0 0 Q1 1 2 2 S5 5 6 6", 0, "0:0,0 12:1,1,2,2 8:2,2,5,5,6,6"},
      {"M0 0 C1 1 2 2 3 3 T6 6", 0, "0:0,0 8:1,1,2,2,3,3 12:3,3,6,6"},
      {"M0 0 Q1 1 2 2 T4 0", 0, "0:0,0 12:1,1,2,2 12:3,3,4,0"},
      // An arc's flags are the characters 0 and 1, separated or not; anything else there ends
      // the path data.
      {"M1 1 a5 6 30 1 0 10 10", 0, "0:1,1 16:5,6,30,1,0,11,11"},
      {"M1 1a5 6 30 1010 10", 0, "0:1,1 16:5,6,30,1,0,11,11"},
      {"M1 1a5 6 30 01-10-10", 0, "0:1,1 16:5,6,30,0,1,-9,-9"},
      {"M1 1a5 6 30 1,1,10,10", 0, "0:1,1 16:5,6,30,1,1,11,11"},
      {"M0 0a7 7 0 1014 0 7 7 0 1 0-14 0z", 0, "0:0,0 16:7,7,0,1,0,14,0 16:7,7,0,1,0,0,0 18:"},
      {"M0 0a2 2 0 00.5.5", 0, "0:0,0 16:2,2,0,0,0,0.5,0.5"},
      {"M1 1 a5 6 30 1.7 0 10 10", 6, "0:1,1"},
      {"M1 1 L2 2 a5 6 30 2 0 10 10 L9 9", 6, "0:1,1 2:2,2"},
      {"M1 1 a5 6 30 1 L9 9", 0, "0:1,1 2:9,9"},
      {"M0 0 L1 1 # L2 2", 6, "0:0,0 2:1,1"},
      {"M0 0 L1e400 5", 6, "0:0,0", 1},
      // Of the letters only those of "inf" and "nan" (any case) start a number.
      {"M0 0 Linf 5", 6, "0:0,0", 1},
      {"M0 0 LINFINITY 5", 6, "0:0,0", 1},
      {"M0 0 L1 1 inf", 6, "0:0,0 2:1,1", 1},
      {"M0 0 Lnan 5", 6, "0:0,0", 1},
      {"M0 0 L5 NaN", 6, "0:0,0", 1},
      {"M0 0 L1 1 H2V3z", 0, "0:0,0 2:1,1 2:2,1 2:2,3 18:"},
  };
  for (const PathCase& c : cases)
  {
    SvgPathData path;
    // Rows expecting 0 follow rows expecting 1, so the count must not carry over between rows.
    CDV_RefusedNumbers refused;
    EXPECT_EQ(ParseSvgPathData(path, c.d), c.result) << c.d;
    EXPECT_EQ(Dump(path), c.stored) << c.d;
    EXPECT_EQ(refused.Count(), c.refused) << c.d;
  }
}

TEST(SvgPathData, PointsMoveThenLineAndAPolygonCloses)
{
  SvgPathData polygon;
  EXPECT_EQ(ParseSvgPoints(polygon, "0,0 10,0 10,10"), 0);
  // Closing also moves the current point from 10,10 back to the first vertex.
  CloseSvgPath(polygon);
  EXPECT_EQ(Dump(polygon), "0:0,0 2:10,0 2:10,10 18:");
  EXPECT_EQ(polygon.m_currentX, 0.0);

  SvgPathData odd;
  // Stricter than path data: an unpaired number gives 6 here, while "M0 0 L10" gives 0. Complete
  // pairs stay stored.
  EXPECT_EQ(ParseSvgPoints(odd, "1 2 3 4 5"), 6);
  EXPECT_EQ(Dump(odd), "0:1,2 2:3,4");
  SvgPathData comma;
  EXPECT_EQ(ParseSvgPoints(comma, "1 2 3 4,"), 6);
  EXPECT_EQ(Dump(comma), "0:1,2 2:3,4");
  // A part holding commands already ignores path data.
  EXPECT_EQ(ParseSvgPathData(comma, "M9 9"), 0);
  EXPECT_EQ(Dump(comma), "0:1,2 2:3,4");
}

struct TransformCase
{
  const char* text;
  int result;
  double x, y;        // point mapped
  double outX, outY;  // where it lands
};

TEST(SvgTransform, ListsApplyRightToLeft)
{
  // In "translate(10) scale(2)" the point (1, 1) is scaled to (2, 2), then moved to (12, 2). On a
  // fault the functions already read stay in force: "translate(5) bogus(1)" still moves by 5, and
  // the second 1e300 scale, whose product would overflow, leaves the first.
  const TransformCase cases[] = {
      {"translate(10) scale(2)", 0, 1, 1, 12, 2},
      {"rotate(90 10 10)  ", 0, 20, 10, 10, 20},
      {"rotate(90, 5)", 0, 1, 0, 0, 1},
      {"matrix(1 2 3 4 5 6)", 0, 1, 1, 9, 12},
      {"scale(2,3),translate(1 1)", 0, 0, 0, 2, 3},
      {"skewX(45)", 0, 0, 1, 1, 1},
      {"rotate()", 6, 3, 4, 3, 4},
      {"translate(5) bogus(1)", 6, 0, 0, 5, 0},
      {"translate(1 2 3)", 6, 0, 0, 0, 0},
      {"scale(1e300) scale(1e300)", 6, 1, 1, 1e300, 1e300},
      {"translate(nan)", 6, 0, 0, 0, 0},
  };
  for (const TransformCase& c : cases)
  {
    CDV_SvgMatrix m;
    EXPECT_EQ(ParseSvgTransform(c.text, m), c.result) << c.text;
    double x = 0, y = 0;
    m.Apply(c.x, c.y, x, y);
    // The tolerance grows with the expected value, since at 1e300 a fixed 1e-9 would demand exact
    // equality.
    EXPECT_NEAR(x, c.outX, 1e-9 * (1 + std::abs(c.outX))) << c.text;
    EXPECT_NEAR(y, c.outY, 1e-9 * (1 + std::abs(c.outY))) << c.text;
  }
}

TEST(SvgLength, UnitSuffixes)
{
  const struct
  {
    const char* text;
    int result;
    double value;
    int unit;
  } cases[] = {
      {"5cm", 0, 5, 0}, {"5 cm", 0, 5, 8}, {"5cmx", 0, 5, 8}, {"50%", 0, 50, 6},     {"2.5in ", 0, 2.5, 3},
      {"3pt", 0, 3, 7}, {"1pc", 0, 1, 5},  {"4mm", 0, 4, 4},  {"7", 0, 7, 8},        {"1em", 0, 1, 1},
      {"1ex", 0, 1, 2}, {"9px", 0, 9, 8},  {"cm", 6, -1, 4},  {"1e999mm", 6, -1, 4},
  };
  for (const auto& c : cases)
  {
    CDV_SvgLength length;
    // Presets that a refused text must leave alone: "cm" and "1e999mm" keep -1 and 4. A suffix
    // counts only when it is known and directly follows the number, so "5 cm" and "5cmx" get unit
    // 8, as a bare number does.
    length.m_dValue = -1;
    length.m_nUnit = 4;
    EXPECT_EQ(length.Parse(c.text), c.result) << c.text;
    EXPECT_EQ(length.m_dValue, c.value) << c.text;
    EXPECT_EQ(length.m_nUnit, c.unit) << c.text;
  }
}

TEST(SvgViewBox, FourNumbersAndAlignment)
{
  double box[4] = {0, 0, 0, 0};
  uint8_t flags = 0;
  EXPECT_EQ(ParseSvgViewBox("0, 10 ,20,\t30", box, flags), 0);
  EXPECT_EQ(box[3], 30.0);
  EXPECT_EQ(flags, 1);
  double three[4] = {0, 0, 0, -1};
  uint8_t threeFlags = 0;
  // Numbers read before the shortage are written to the array and the flag is set, so only the
  // result tells that the box is incomplete.
  EXPECT_EQ(ParseSvgViewBox("1 2 3", three, threeFlags), 6);
  EXPECT_EQ(three[2], 3.0);
  EXPECT_EQ(threeFlags, 1);

  const struct
  {
    const char* text;
    uint8_t flags;
  } aspects[] = {
      {"none", 1},           {"xMidYMid", 6},       {"xMinYMax slice", 8 | 0x20}, {"xMaxYMax meet", 10 | 0x10},
      {"defer xMidYMid", 1}, {"xMinYMin  bogus", 2}};
  for (const auto& a : aspects)
  {
    uint8_t f = 1;
    ParseSvgAspectRatio(a.text, f);
    EXPECT_EQ(f, a.flags) << a.text;
  }
}

TEST(SvgTransform, CssTransformsTakeUnitsAndTheirOwnFunctions)
{
  // Unlike the SVG attribute, these take units; a percentage or a missing closing bracket leaves
  // the identity, so (1, 0) stays put.
  const struct
  {
    const char* text;
    int result;
    double x, y;  // where (1, 0) goes
  } cases[] = {
      {"translate(10px, 20px)", 0, 11, 20},
      {"translateX(5px) translateY(-2px)", 0, 6, -2},
      {"rotate(90deg)", 0, 0, 1},
      {"rotate(0.25turn)", 0, 0, 1},
      {"rotate(3.141592653589793rad)", 0, -1, 0},
      {"scaleX(3) scaleY(2)", 0, 3, 0},
      {"skew(0deg, 45deg)", 0, 1, 1},
      {"none", 0, 1, 0},
      {"translate(10%, 0)", 6, 1, 0},
      {"rotate(90deg", 6, 1, 0},
  };
  for (const auto& c : cases)
  {
    CDV_SvgMatrix m;
    EXPECT_EQ(ParseCssTransform(c.text, m), c.result) << c.text;
    double x = 0, y = 0;
    m.Apply(1, 0, x, y);
    EXPECT_NEAR(x, c.x, 1e-9) << c.text;
    EXPECT_NEAR(y, c.y, 1e-9) << c.text;
  }
}

TEST(SvgViewBox, AspectRatiosAsRenderersTakeThem)
{
  const struct
  {
    const char* text;
    uint8_t flags;
  } aspects[] = {{nullptr, 6},
                 {"none", 1},
                 {" none ", 1},
                 {"xMinYMax slice", 8 | 0x20},
                 {"defer xMinYMin slice", 2 | 0x20},
                 {"bogus", 6},
                 {"xMaxYMid meet", 7 | 0x10}};
  for (const auto& a : aspects)
  {
    uint8_t f = 1 | kDV_SvgAlignClips;
    // Here "defer" is skipped and the rest read, whereas ParseSvgAspectRatio stops at it. Absent
    // or unknown text gives 6, and the clip bit set beforehand must survive.
    ReadSvgAspectRatio(a.text, f);
    EXPECT_EQ(f, a.flags | kDV_SvgAlignClips) << (a.text ? a.text : "(none)");
  }
  // A 10 by 10 viewBox at (-5, 0) into 40 by 20: meet halves, slice doubles the smaller factor.
  const double box[4] = {-5, 0, 10, 10};
  // For align 6 the factors are 40/10 = 4 and 20/10 = 2, and meet takes 2. The box is then 20
  // wide, half of the spare 20 goes left, and removing its origin adds 5 * 2, so tx = 20. For 9
  // with slice, factor 4 makes it 40 high and the excess 20 goes above: ty = -20.
  const struct
  {
    uint8_t align;
    double sx, sy, tx, ty;
  } fits[] = {{6, 2, 2, 20, 0}, {2, 2, 2, 10, 0},        {4, 2, 2, 30, 0},
              {1, 4, 2, 20, 0}, {3 | 0x20, 4, 4, 20, 0}, {9 | 0x20, 4, 4, 20, -20}};
  for (const auto& f : fits)
  {
    double sx = 0, sy = 0, tx = 0, ty = 0;
    ASSERT_TRUE(SvgViewBoxTransform(box, f.align, 40, 20, sx, sy, tx, ty));
    EXPECT_DOUBLE_EQ(sx, f.sx) << int(f.align);
    EXPECT_DOUBLE_EQ(sy, f.sy) << int(f.align);
    EXPECT_DOUBLE_EQ(tx, f.tx) << int(f.align);
    EXPECT_DOUBLE_EQ(ty, f.ty) << int(f.align);
  }
  const double empty[4] = {0, 0, 0, 10};
  double sx, sy, tx, ty;
  // A box without width has no scale factor; the outputs are uninitialised here, so only the
  // return value is checked.
  EXPECT_FALSE(SvgViewBoxTransform(empty, 6, 40, 20, sx, sy, tx, ty));
}

}  // namespace

}  // namespace svg_attributes_test
