/*
 * Adds stone counts into a table keyed by colour and then by diameter, merges one page's table
 * into another and checks the texts shown for a key. Colours and diameters both come back in
 * ascending order, which the tests use when they read the first entry.
 */
#include <gtest/gtest.h>

#include "effects/CDV_VrimObjectUtilsRhinestoneCounter.h"
#include "foundation/CDV_Color.h"

namespace rhinestone_counter_test {

namespace {

TEST(RhinestoneCounter, EqualColourAndSizeAddUp)
{
    CDV_VrimStoneCountTable table;
    const CDV_Color red(1.0, 0.0, 0.0);
    AddStoneCount(table, red, 3.2, 40);
    AddStoneCount(table, red, 3.2, 25);
    ASSERT_EQ(table.size(), 1u);
    const auto& sizes = table.begin()->second;
    ASSERT_EQ(sizes.size(), 1u);
    // Looking up a double by value works because both additions used the identical 3.2.
    EXPECT_EQ(sizes.at(3.2), 65);
    // The key holds alpha, blue, green and red from the high byte down, so pure red ends in FF
    // while its text reads "FF 00 00".
    EXPECT_EQ(table.begin()->first, 0xFF0000FFu);
    EXPECT_EQ(StoneColourText(table.begin()->first), "FF 00 00");
    EXPECT_EQ(StoneDiameterText(3.2), "3.20 mm");
    EXPECT_EQ(TotalStoneCount(table), 65);
}

TEST(RhinestoneCounter, ZeroCountsMakeEntriesAndPagesMerge)
{
    CDV_VrimStoneCountTable page1, page2, all;
    AddStoneCount(page1, 0xFF0000FFu, 3.2, 10);
    // A count of zero still creates the colour and size entry.
    AddStoneCount(page1, 0xFFFF0000u, 2.8, 0);
    AddStoneCount(page2, 0xFF0000FFu, 3.2, 5);
    AddStoneCount(page2, 0xFF0000FFu, 4.0, 7);
    ASSERT_EQ(page1.at(0xFFFF0000u).size(), 1u);
    EXPECT_EQ(page1.at(0xFFFF0000u).at(2.8), 0);
    MergeStoneCounts(all, page1);
    MergeStoneCounts(all, page2);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at(0xFF0000FFu).at(3.2), 15);
    EXPECT_EQ(all.at(0xFF0000FFu).at(4.0), 7);
    // 10 + 5 stones of 3.2 mm, 7 of 4.0 mm and 0 of 2.8 mm.
    EXPECT_EQ(TotalStoneCount(all), 22);
    // Colours in ascending key order, sizes ascending.
    EXPECT_EQ(all.begin()->first, 0xFF0000FFu);
    EXPECT_EQ(all.begin()->second.begin()->first, 3.2);
    EXPECT_EQ(StoneColourText(0xFFFF8000u), "00 80 FF");
}

}  // namespace

}  // namespace rhinestone_counter_test
