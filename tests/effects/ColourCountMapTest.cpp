// The colour count map: packing, ascending order and merging.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "effects/internal/ColourCountMap.h"
#include "foundation/CDV_Color.h"

namespace colour_count_map_test {

namespace {

std::vector<std::pair<uint64_t, int64_t>> Entries(const ColourCountMap& map)
{
    return {map.begin(), map.end()};
}

const CDV_Color kRed(1.0, 0.0, 0.0);
const CDV_Color kBlue(0.0, 0.0, 1.0);

}  // namespace

TEST(ColourCountMap, RedRedBlueGiveTwoEntriesInKeyOrder)
{
    ColourCountMap map;
    map.Add(kRed);
    map.Add(kRed);
    map.Add(kBlue);
    EXPECT_EQ(Entries(map), (std::vector<std::pair<uint64_t, int64_t>>{{0xFF0000FFull, 2}, {0xFFFF0000ull, 1}}));
}

TEST(ColourCountMap, ComponentsGivingTheSameBytesAreOneEntry)
{
    ColourCountMap map;
    // 0.999 x 255 + 0.5 = 255.245, truncated 255: the same byte as 1.0.
    map.Add(CDV_Color(0.999, 0.5, 0.0));
    map.Add(CDV_Color(1.0, 0.5, 0.0));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first, 0xFF0080FFull);
    EXPECT_EQ(map.begin()->second, 2);
    EXPECT_EQ(map.CountOf(0xFF0080FFull), 2);
    EXPECT_EQ(map.CountOf(0xFF0000FFull), 0);
}

TEST(ColourCountMap, MergeAddsCountsAndInsertsNewKeys)
{
    ColourCountMap mine;
    mine.Add(kRed);
    mine.Add(kBlue);
    ColourCountMap other;
    other.Add(kRed);
    other.Add(kRed);
    mine.Merge(&other);
    EXPECT_EQ(Entries(mine), (std::vector<std::pair<uint64_t, int64_t>>{{0xFF0000FFull, 3}, {0xFFFF0000ull, 1}}));
    // The other map is not changed.
    EXPECT_EQ(Entries(other), (std::vector<std::pair<uint64_t, int64_t>>{{0xFF0000FFull, 2}}));
    ColourCountMap fresh;
    fresh.Merge(&other);
    EXPECT_EQ(Entries(fresh), Entries(other));
}

TEST(ColourCountMap, MergingNullOrEmptyChangesNothing)
{
    ColourCountMap map;
    map.Add(kBlue);
    const auto before = Entries(map);
    map.Merge(nullptr);
    EXPECT_EQ(Entries(map), before);
    ColourCountMap empty;
    map.Merge(&empty);
    EXPECT_EQ(Entries(map), before);
}

}  // namespace colour_count_map_test
