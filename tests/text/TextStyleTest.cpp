#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "TextTestFonts.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimTextStyle.h"

namespace text_style_test {

namespace {

// The values a fake glyph carries, and whether it sits in a text.
struct GlyphValues
{
    const char* font = "DejaVuSans";
    double size = 1.0, tracking = 1.0, verticalOffset = 0, width = 1.0, rotation = 0, skew = 0;
    int32_t link = 0, sizeMode = 0;
    bool inText = true;
    int32_t alignment = 0;
    double lineSpacing = 0;
};

class TextStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vrimtest::UseTextTestFonts().empty());
        GetTextStyleHooks().readGlyph = [this](const CDV_VrimObject* glyph, CDV_VrimTextStyle& style) {
            const GlyphValues& v = m_values.at(glyph);
            CDV_VrimFont font;
            font.SetSystemFontByName(v.font);
            style.SetFont(font);
            style.SetSize(v.size);
            style.SetTracking(v.tracking);
            style.SetVerticalOffset(v.verticalOffset);
            style.SetFontWidth(v.width);
            style.SetRotation(v.rotation);
            style.SetSkew(v.skew);
            style.SetAngleLink(v.link);
            style.SetSizeMode(v.sizeMode);
            if (v.inText) {
                style.SetAlignment(v.alignment);
                style.SetLineSpacing(v.lineSpacing);
            }
            return v.inText;
        };
    }
    void TearDown() override { GetTextStyleHooks().readGlyph = nullptr; }

    CDV_VrimObject* Glyph(const GlyphValues& values)
    {
        m_objects.emplace_back(CDV_VrimObjectShape::Create());
        m_values[m_objects.back().get()] = values;
        return m_objects.back().get();
    }

    std::vector<std::unique_ptr<CDV_VrimObject>> m_objects;
    std::map<const CDV_VrimObject*, GlyphValues> m_values;
};

TEST_F(TextStyleTest, TheConstructorGivesTheDefaults)
{
    CDV_VrimTextStyle style;
    EXPECT_EQ(style.GetFont().GetKind(), kVrimFontKindSystem);
    // No Arial on the test system: the sans-serif font.
    EXPECT_STREQ(style.GetFont().GetName().GetBuffer(), "DejaVu Sans");
    EXPECT_EQ(style.GetSize(), 1.0);
    EXPECT_EQ(style.GetTracking(), 1.0);
    EXPECT_EQ(style.GetLineSpacing(), 0.0);
    EXPECT_EQ(style.GetVerticalOffset(), 0.0);
    EXPECT_EQ(style.GetFontWidth(), 1.0);
    EXPECT_EQ(style.GetRotation(), 0.0);
    EXPECT_EQ(style.GetSkew(), 0.0);
    EXPECT_EQ(style.GetAngleLink(), 0);
    EXPECT_EQ(style.GetAlignment(), 0);
    EXPECT_EQ(style.GetSizeMode(), 0);
    EXPECT_FALSE(style.IsAnyMixed());
    EXPECT_TRUE(style.GetGlyphs().empty());
    EXPECT_EQ(&CDV_VrimCurrentTextStyle(), &CDV_VrimCurrentTextStyle());
}

TEST_F(TextStyleTest, TwoFontsWithEqualSizesSetTheFontFlagOnly)
{
    CDV_VrimTextStyle style;
    style.AddGlyph(Glyph({"DejaVuSans", 2.0}));
    style.AddGlyph(Glyph({"DejaVuSerif", 2.0}));
    style.Compute();
    EXPECT_TRUE(style.IsFontMixed());
    EXPECT_FALSE(style.IsSizeMixed());
    EXPECT_EQ(style.GetSize(), 2.0);
    EXPECT_STREQ(style.GetFont().GetName().GetBuffer(), "DejaVu Sans");
    EXPECT_FALSE(style.IsTrackingMixed() || style.IsLineSpacingMixed() || style.IsVerticalOffsetMixed() ||
                 style.IsFontWidthMixed() || style.IsAngleLinkMixed() || style.IsRotationMixed() ||
                 style.IsSkewMixed() || style.IsAlignmentMixed() || style.IsSizeModeMixed());
}

TEST_F(TextStyleTest, EachPropertyHasItsOwnFlagAndTheFirstGlyphsValues)
{
    struct Case { GlyphValues second; bool (CDV_VrimTextStyle::*flag)() const; };
    GlyphValues base;
    auto with = [&](auto change) { GlyphValues v = base; change(v); return v; };
    const std::vector<Case> cases = {
        {with([](GlyphValues& v) { v.size = 3; }), &CDV_VrimTextStyle::IsSizeMixed},
        {with([](GlyphValues& v) { v.tracking = 1.5; }), &CDV_VrimTextStyle::IsTrackingMixed},
        {with([](GlyphValues& v) { v.verticalOffset = 0.1; }), &CDV_VrimTextStyle::IsVerticalOffsetMixed},
        {with([](GlyphValues& v) { v.width = 0.5; }), &CDV_VrimTextStyle::IsFontWidthMixed},
        {with([](GlyphValues& v) { v.rotation = 10; }), &CDV_VrimTextStyle::IsRotationMixed},
        {with([](GlyphValues& v) { v.skew = 5; }), &CDV_VrimTextStyle::IsSkewMixed},
        {with([](GlyphValues& v) { v.link = 1; }), &CDV_VrimTextStyle::IsAngleLinkMixed},
        {with([](GlyphValues& v) { v.sizeMode = 2; }), &CDV_VrimTextStyle::IsSizeModeMixed},
        {with([](GlyphValues& v) { v.alignment = 1; }), &CDV_VrimTextStyle::IsAlignmentMixed},
        {with([](GlyphValues& v) { v.lineSpacing = 0.2; }), &CDV_VrimTextStyle::IsLineSpacingMixed},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        CDV_VrimTextStyle style;
        style.AddGlyph(Glyph(base));
        style.AddGlyph(Glyph(cases[i].second));
        style.Compute();
        EXPECT_TRUE((style.*cases[i].flag)()) << i;
        EXPECT_FALSE(style.IsFontMixed()) << i;
        // The values stay those of the first glyph.
        EXPECT_EQ(style.GetSize(), 1.0) << i;
        EXPECT_EQ(style.GetTracking(), 1.0) << i;
        EXPECT_EQ(style.GetAlignment(), 0) << i;
        int flags = 0;
        for (const Case& c : cases)
            flags += (style.*c.flag)() ? 1 : 0;
        EXPECT_EQ(flags, 1) << i;
    }
    // Outside a text the alignment and line spacing are not compared.
    CDV_VrimTextStyle loose;
    loose.AddGlyph(Glyph(base));
    loose.AddGlyph(Glyph(with([](GlyphValues& v) { v.inText = false; v.alignment = 2; })));
    loose.Compute();
    EXPECT_FALSE(loose.IsAlignmentMixed());
}

TEST_F(TextStyleTest, AnEmptyListKeepsTheValuesAndClearsTheFlags)
{
    CDV_VrimTextStyle style;
    style.AddGlyph(Glyph({"DejaVuSans", 2.0}));
    style.AddGlyph(Glyph({"DejaVuSans", 4.0}));
    style.Compute();
    EXPECT_TRUE(style.IsSizeMixed());
    style.ClearGlyphs();
    style.Compute();
    EXPECT_FALSE(style.IsAnyMixed());
    EXPECT_EQ(style.GetSize(), 2.0);
}

TEST_F(TextStyleTest, SettersRefuseSizesAndWidthsNotAboveZeroAndClearTheirFlag)
{
    CDV_VrimTextStyle style;
    style.AddGlyph(Glyph({"DejaVuSans", 2.0, 1.0, 0, 0.5}));
    style.AddGlyph(Glyph({"DejaVuSans", 4.0, 1.0, 0, 0.7}));
    style.Compute();
    ASSERT_TRUE(style.IsSizeMixed());
    EXPECT_FALSE(style.SetSize(0));
    EXPECT_FALSE(style.SetSize(-1));
    EXPECT_FALSE(style.SetFontWidth(-1));
    EXPECT_EQ(style.GetSize(), 2.0);
    EXPECT_EQ(style.GetFontWidth(), 0.5);
    EXPECT_TRUE(style.IsSizeMixed());
    EXPECT_TRUE(style.IsFontWidthMixed());
    EXPECT_TRUE(style.SetSize(3.5));
    EXPECT_TRUE(style.SetFontWidth(0.8));
    EXPECT_EQ(style.GetSize(), 3.5);
    EXPECT_FALSE(style.IsSizeMixed());
    EXPECT_FALSE(style.IsFontWidthMixed());
}

TEST_F(TextStyleTest, AssignmentCopiesValuesAndFlagsButNotTheGlyphs)
{
    CDV_VrimTextStyle source;
    source.AddGlyph(Glyph({"DejaVuSerif", 2.0}));
    source.AddGlyph(Glyph({"DejaVuSans", 2.0}));
    source.Compute();
    source.SetTracking(1.25);
    CDV_VrimTextStyle target;
    target.AddGlyph(Glyph({}));
    target = source;
    EXPECT_STREQ(target.GetFont().GetName().GetBuffer(), "DejaVu Serif");
    EXPECT_TRUE(target.IsFontMixed());
    EXPECT_EQ(target.GetTracking(), 1.25);
    EXPECT_EQ(target.GetGlyphs().size(), 1u);
    // Reset: the constructor's values, the glyphs kept.
    target.Reset();
    EXPECT_STREQ(target.GetFont().GetName().GetBuffer(), "DejaVu Sans");
    EXPECT_EQ(target.GetTracking(), 1.0);
    EXPECT_FALSE(target.IsAnyMixed());
    EXPECT_EQ(target.GetGlyphs().size(), 1u);
}

}  // namespace

}  // namespace text_style_test
