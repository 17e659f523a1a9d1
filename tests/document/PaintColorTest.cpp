// The SVG paint-colour parser and the current style.
#include <gtest/gtest.h>

#include "document/CDV_SvgPaintColor.h"
#include "document/CDV_VrimCurrentStyle.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectStyleRecord.h"
#include "document/CDV_VrimPathList.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "support/TestSupport.h"

namespace paint_color_test {

namespace {

struct PaintCase
{
    const char* text;
    int32_t value;
    int32_t kind;
};

class PaintColorCases : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PaintColorCases, GivesValueAndKind)
{
    const PaintCase& c = GetParam();
    CDV_SvgPaint paint;
    paint.m_nKind = 7;
    paint.m_nValue = 0x123456;
    EXPECT_EQ(ParseSvgPaintColor(paint, c.text), 0) << c.text;
    EXPECT_EQ(paint.m_nValue, c.value) << c.text;
    EXPECT_EQ(paint.m_nKind, c.kind) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PaintColorCases,
    ::testing::Values(PaintCase{"#F80", 0xFF8800, 0}, PaintCase{"#12345", 0x112233, 0},
                      PaintCase{"#1", 0x000000, 0}, PaintCase{"#1a2B3c", 0x1A2B3C, 0},
                      PaintCase{"#zz0000", 0x000000, 0},
                      PaintCase{"rgb(100%, 50%, 0%)", 0xFF7F00, 0},
                      PaintCase{"rgb(300,-5,10)", 0xFF000A, 0},
                      PaintCase{"rgb 10 20 30", 0x0A141E, 0},
                      PaintCase{"  rgb((1.5,,2e1,3)))", 0x011403, 0},
                      PaintCase{"MidnightBlue", 0x191970, 0}, PaintCase{"grey", 0x808080, 0},
                      PaintCase{"Gray", 0x808080, 0}, PaintCase{"none", 0x000000, 0},
                      PaintCase{"aliceblue", 0xF0F8FF, 0}, PaintCase{"YELLOWGREEN", 0x9ACD32, 0},
                      PaintCase{"green", 0x008000, 0}, PaintCase{"currentcolor", 0x000000, 0},
                      PaintCase{"currentColor", 0x000000, 1}));

TEST(PaintColor, EmptyTextGivesZeroAndKeepsKind)
{
    CDV_SvgPaint paint;
    paint.m_nKind = 1;
    paint.m_nValue = 0xABCDEF;
    EXPECT_EQ(ParseSvgPaintColor(paint, ""), 0);
    EXPECT_EQ(paint.m_nValue, 0);
    EXPECT_EQ(paint.m_nKind, 1);
    paint.m_nValue = 5;
    EXPECT_EQ(ParseSvgPaintColor(paint, nullptr), 0);
    EXPECT_EQ(paint.m_nValue, 0);
}

TEST(PaintColor, ComponentWithoutNumberFailsAndKeepsValue)
{
    CDV_SvgPaint paint;
    paint.m_nValue = 0x010203;
    EXPECT_EQ(ParseSvgPaintColor(paint, "rgb(10, x, 3)"), 6);
    EXPECT_EQ(paint.m_nValue, 0x010203);
    EXPECT_EQ(ParseSvgPaintColor(paint, "rgb(10, 20)"), 6);
    EXPECT_EQ(paint.m_nValue, 0x010203);
}

TEST(PaintColor, NumbersIgnoreTheLocale)
{
    vrimtest::ScopedCommaLocale comma;
    CDV_SvgPaint paint;
    EXPECT_EQ(ParseSvgPaintColor(paint, "rgb(10.9%, 0.5, 254.99)"), 0);
    EXPECT_EQ(paint.m_nValue, (27 << 16) | (0 << 8) | 254);
}

TEST(PaintColor, HelpersAndChannels)
{
    EXPECT_EQ(ParseHexPair("fF"), 255);
    EXPECT_EQ(ParseHexPair("g1"), 1);
    const char* cursor = " 50% ,";
    int value = -1;
    EXPECT_EQ(ParseColorComponent(cursor, value), 0);
    EXPECT_EQ(value, 127);
    EXPECT_EQ(*cursor, ',');
    CDV_SvgPaint paint;
    paint.SetRGB(1, 2, 3);
    EXPECT_EQ(paint.m_nValue, 0x010203);
    EXPECT_EQ(paint.GetRed(), 1);
    EXPECT_EQ(paint.GetGreen(), 2);
    EXPECT_EQ(paint.GetBlue(), 3);
}

TEST(CurrentStyle, ResetStyleAppliesBlackFillAndStroke)
{
    CDV_VrimObjectStyle style;
    style.m_nFillType = 3;
    style.m_dStrokeWidth = 7;
    style.m_clrFill.SetFromRgbValue(0x123456);
    ResetObjectStyle(style);
    CDV_VrimObjectShape shape;
    shape.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 10, 10});
    shape.ReapplyTransform(0);
    shape.SetFillType(0);
    shape.SetStrokeWidth(3);
    ApplyObjectStyleTo(style, &shape);
    int type = -1;
    shape.GetFillType(type);
    EXPECT_EQ(type, 1);
    CDV_Color fill;
    shape.GetFillColor(fill);
    EXPECT_EQ(fill.ToARGB(), 0xFF000000u);
    double value = 0;
    shape.GetFillAlpha(value);
    EXPECT_DOUBLE_EQ(value, 1.0);
    shape.GetStrokeWidth(value);
    EXPECT_DOUBLE_EQ(value, 1.0);
    shape.GetStrokeMiter(value);
    EXPECT_DOUBLE_EQ(value, 10.0);
    const CDV_VrimPatternFill* pattern = nullptr;
    shape.GetPatternFillInto(pattern);
    EXPECT_EQ(pattern, nullptr);
}

TEST(CurrentStyle, PatternTypeWithoutAFillAppliesOnlyColourTypeAndAlpha)
{
    CDV_VrimObjectStyle style;
    style.m_nFillType = 2;
    style.m_dFillAlpha = 0.25;
    CDV_VrimObjectShape shape;
    shape.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 10, 10});
    shape.ReapplyTransform(0);
    ApplyFillStyleTo(style, &shape);
    int type = -1;
    shape.GetFillType(type);
    EXPECT_EQ(type, 2);
    double alpha = 0;
    shape.GetFillAlpha(alpha);
    EXPECT_DOUBLE_EQ(alpha, 0.25);
    const CDV_VrimPatternFill* pattern = nullptr;
    shape.GetPatternFillInto(pattern);
    EXPECT_EQ(pattern, nullptr);
}

}  // namespace

}  // namespace paint_color_test
