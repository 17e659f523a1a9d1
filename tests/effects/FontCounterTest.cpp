// The font counter: one use per character, by font name, at any depth.
#include <gtest/gtest.h>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "effects/CDV_VrimObjectUtilsFontCounter.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace font_counter_test {

namespace {

// A group of `count` glyph objects whose font is named `name`.
CDV_VrimObject* Text(const char* name, int count)
{
    CDV_VrimFont font;
    font.SetNames(CDV_String(name));
    auto* group = new CDV_VrimObjectGroup();
    for (int i = 0; i < count; ++i)
    {
        auto* glyph = new CDV_VrimObjectGlyph();
        glyph->AssignFont(font);
        group->AddChild(glyph);
    }
    return group;
}

TEST(FontCounter, CountsCharactersPerFont)
{
    CDV_VrimPage page(nullptr);
    page.GetRoot()->AddChild(Text("Alpha", 5));
    // A second text inside a further group, and an object of another kind.
    auto* outer = new CDV_VrimObjectGroup();
    outer->AddChild(Text("Beta", 3));
    outer->AddChild(new CDV_VrimObjectShape());
    page.GetRoot()->AddChild(outer);

    CDV_VrimObjectUtilsFontCounter counter;
    CDV_VrimFontUsage usage;
    ASSERT_TRUE(counter.CountFonts(&page, &usage));
    EXPECT_EQ(usage.m_Counts, (CDV_FontUseMap{{"Alpha", 5}, {"Beta", 3}}));
    EXPECT_TRUE(usage.m_bChanged);
    usage.m_bChanged = 0;
    // Counting again adds to the set.
    ASSERT_TRUE(counter.CountFonts(&page, &usage));
    EXPECT_EQ(usage.m_Counts, (CDV_FontUseMap{{"Alpha", 10}, {"Beta", 6}}));
    EXPECT_FALSE(usage.m_bChanged);
}

TEST(FontCounter, EmptyPageAndNullArguments)
{
    CDV_VrimPage page(nullptr);
    page.GetRoot()->AddChild(new CDV_VrimObjectShape());
    CDV_VrimObjectUtilsFontCounter counter;
    CDV_VrimFontUsage usage;
    EXPECT_TRUE(counter.CountFonts(&page, &usage));
    EXPECT_TRUE(usage.m_Counts.empty());
    usage.m_Counts["Kept"] = 2;
    EXPECT_FALSE(counter.CountFonts(nullptr, &usage));
    EXPECT_FALSE(counter.CountFonts(&page, nullptr));
    EXPECT_EQ(usage.m_Counts, (CDV_FontUseMap{{"Kept", 2}}));
}

}  // namespace

}  // namespace font_counter_test
