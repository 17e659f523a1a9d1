#include "document/CDV_FontUseCounter.h"

#include <gtest/gtest.h>

#include "foundation/CDV_String.h"

namespace font_use_counter_test {

namespace {

TEST(FontUseCounter, AddingThreeTimesCountsUpAndFlagsOnlyTheFirst)
{
    CDV_FontUseCounter counter;
    const CDV_String font("Helvetica");
    EXPECT_EQ(counter.AddFont(&font), 1);
    EXPECT_TRUE(counter.TakeChanged());
    EXPECT_EQ(counter.AddFont(&font), 2);
    EXPECT_EQ(counter.AddFont(&font), 3);
    EXPECT_EQ(counter.m_bChanged, 0);
    EXPECT_EQ(counter.m_Counts.at("Helvetica"), 3);

    EXPECT_EQ(counter.RemoveFont(&font), 2);
    EXPECT_EQ(counter.RemoveFont(&font), 1);
    EXPECT_EQ(counter.m_bChanged, 0);
    EXPECT_EQ(counter.RemoveFont(&font), 0);
    EXPECT_EQ(counter.m_bChanged, 1);
    EXPECT_TRUE(counter.m_Counts.empty());
    EXPECT_EQ(counter.RemoveFont(&font), -1);
}

TEST(FontUseCounter, UnknownOrMissingNamesChangeNothing)
{
    CDV_FontUseCounter counter;
    const CDV_String known("Futura");
    const CDV_String unknown("Gill Sans");
    counter.AddFont(&known);
    counter.TakeChanged();
    EXPECT_EQ(counter.RemoveFont(&unknown), -1);
    EXPECT_EQ(counter.RemoveFont(nullptr), -1);
    EXPECT_EQ(counter.AddFont(nullptr), -1);
    EXPECT_EQ(counter.m_bChanged, 0);
    EXPECT_EQ(counter.m_Counts.size(), 1u);
    // Names are plain bytes: case matters.
    const CDV_String upper("FUTURA");
    EXPECT_EQ(counter.AddFont(&upper), 1);
    EXPECT_EQ(counter.m_Counts.size(), 2u);
}

TEST(FontUseCounter, ClearingFlagsOnlyANonEmptyCounter)
{
    CDV_FontUseCounter counter;
    counter.Clear();
    EXPECT_EQ(counter.m_bChanged, 0);
    const CDV_String font("Arial");
    counter.AddFont(&font);
    counter.TakeChanged();
    counter.Clear();
    EXPECT_EQ(counter.m_bChanged, 1);
    EXPECT_TRUE(counter.m_Counts.empty());
    EXPECT_TRUE(counter.TakeChanged());
    EXPECT_FALSE(counter.TakeChanged());
    counter.AddFont(&font);
    counter.Init();
    EXPECT_EQ(counter.m_bChanged, 0);
    EXPECT_TRUE(counter.m_Counts.empty());
}

TEST(FontUseCounter, MergingAddsCountsByName)
{
    CDV_FontUseCounter first;
    CDV_FontUseCounter second;
    const CDV_String a("A");
    const CDV_String b("B");
    first.AddFont(&a);
    first.AddFont(&a);
    first.AddFont(&b);
    for (int i = 0; i < 3; ++i)
        second.AddFont(&b);
    CDV_FontUseMap total;
    MergeFontCounts(total, &first);
    MergeFontCounts(total, &second);
    MergeFontCounts(total, nullptr);
    EXPECT_EQ(total, (CDV_FontUseMap{{"A", 2}, {"B", 4}}));
}

}  // namespace

}  // namespace font_use_counter_test
