/*
 * Checks the threshold tables of ordered dithering, which are looked up by kind and matrix size.
 * Level 0 has no cell on and the last level has all of them on; in between, a cell comes on once
 * the level reaches its threshold. The tests count cells per level, compare single thresholds, and
 * pin down the tables whose steps are uneven.
 */
#include "image/filters/internal/CDV_DitherPatternSet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dither_pattern_set_test {

namespace {

// Counts over exactly one matrix. In an even table the result equals the level, so a difference
// shows a step that is double or empty.
int64_t CellsOn(const CDV_DitherPatternSet& set, int64_t level)
{
  int64_t count = 0;
  for (int64_t y = 0; y < set.GetSize(); ++y)
    for (int64_t x = 0; x < set.GetSize(); ++x)
      count += set.DitherPatternTest(level, x, y) ? 1 : 0;
  return count;
}

TEST(DitherPatternSetTest, TwentyFiveSetsWithTheirLevelCounts)
{
  // A square table has n x n + 1 levels, one for each cell and one for all off: 2 gives 5 and 8
  // gives 65.
  const std::vector<int64_t> squareLevels = {5, 10, 17, 26, 37, 50, 65};
  int sets = 0;
  for (int32_t kind = 0; kind <= 2; ++kind)
    for (int64_t n = 2; n <= 8; ++n)
    {
      const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kind, n);
      ASSERT_NE(set, nullptr) << kind << " " << n;
      EXPECT_EQ(set->GetLevelCount(), squareLevels[static_cast<size_t>(n - 2)]);
      ++sets;
    }
  // The 45 degree tables turn cells on in pairs, so they have n x n / 2 + 1 levels: 4 gives 9 and
  // 10 gives 51.
  const std::vector<std::pair<int64_t, int64_t>> diagonal = {{4, 9}, {6, 19}, {8, 33}, {10, 51}};
  for (const auto& [n, levels] : diagonal)
  {
    const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kDitherPattern45Degree, n);
    ASSERT_NE(set, nullptr) << n;
    EXPECT_EQ(set->GetLevelCount(), levels);
    ++sets;
  }
  // Three kinds with seven sizes each make 21, and the four diagonal sets complete the 25.
  EXPECT_EQ(sets, 25);
  EXPECT_EQ(DV_FindDitherPatternSet(kDitherPattern45Degree, 2), nullptr);
  EXPECT_EQ(DV_FindDitherPatternSet(kDitherPattern45Degree, 5), nullptr);
  EXPECT_EQ(DV_FindDitherPatternSet(kDitherPatternDot, 9), nullptr);
  // Kinds run from 0 to 3; a number past them finds no set.
  EXPECT_EQ(DV_FindDitherPatternSet(4, 4), nullptr);
}

TEST(DitherPatternSetTest, FirstLevelAllOffLastLevelAllOn)
{
  for (int32_t kind = 0; kind <= 3; ++kind)
    for (int64_t n = 2; n <= 10; ++n)
    {
      const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kind, n);
      // The loops also visit pairs that have no table, such as the 45 degree kind with an odd
      // size.
      if (set == nullptr)
        continue;
      EXPECT_EQ(CellsOn(*set, 0), 0) << kind << " " << n;
      EXPECT_EQ(CellsOn(*set, set->GetLevelCount() - 1), n * n) << kind << " " << n;
      // The level count itself is one past the last level. There a cell is reported as off, not as
      // on.
      EXPECT_FALSE(set->DitherPatternTest(set->GetLevelCount(), 0, 0));
    }
}

TEST(DitherPatternSetTest, DotSevenKeepsOneCellOffFromLevel28To30)
{
  const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kDitherPatternDot, 7);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(CellsOn(*set, 27), 27);
  // One cell fewer than the level, because (5, 5) is held back until level 31, where the count
  // catches up.
  EXPECT_EQ(CellsOn(*set, 29), 28);
  EXPECT_FALSE(set->DitherPatternTest(30, 5, 5));
  EXPECT_EQ(CellsOn(*set, 31), 31);
  EXPECT_TRUE(set->DitherPatternTest(31, 5, 5));
}

TEST(DitherPatternSetTest, BayerSixHasDoubleAndEmptySteps)
{
  const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kDitherPatternBayer, 6);
  ASSERT_NE(set, nullptr);
  // By level 19 one step has already turned on two cells, so the count is one ahead. Level 22 then
  // adds none, which brings count and level together again.
  EXPECT_EQ(CellsOn(*set, 19), 20);
  EXPECT_EQ(CellsOn(*set, 21), 22);
  EXPECT_EQ(CellsOn(*set, 22), 22);
  // Equal counts could hide two cells that changed places, so levels 21 and 22 are compared cell
  // by cell.
  for (int64_t y = 0; y < 6; ++y)
    for (int64_t x = 0; x < 6; ++x)
      EXPECT_EQ(set->DitherPatternTest(21, x, y), set->DitherPatternTest(22, x, y));
}

TEST(DitherPatternSetTest, FortyFiveDegreeFourLevelOneTurnsOnTwoCells)
{
  const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kDitherPattern45Degree, 4);
  ASSERT_NE(set, nullptr);
  std::vector<std::pair<int64_t, int64_t>> on;
  for (int64_t y = 0; y < 4; ++y)
    for (int64_t x = 0; x < 4; ++x)
      if (set->DitherPatternTest(1, x, y))
        on.emplace_back(x, y);
  // Pairs are x first and gathered row by row, so (2, 0) comes before (0, 2).
  EXPECT_EQ(on, (std::vector<std::pair<int64_t, int64_t>>{{2, 0}, {0, 2}}));
}

TEST(DitherPatternSetTest, CornerThreeNumbersCellsDiagonally)
{
  const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(kDitherPatternCorner, 3);
  ASSERT_NE(set, nullptr);
  // Rows come first here, hence expected[y][x]. The numbers climb each diagonal from lower left to
  // upper right: 1, then 2 and 3, then 4, 5 and 6.
  const int64_t expected[3][3] = {{1, 3, 6}, {2, 5, 8}, {4, 7, 9}};
  for (int64_t y = 0; y < 3; ++y)
    for (int64_t x = 0; x < 3; ++x)
      EXPECT_EQ(set->GetThreshold(x, y), expected[y][x]) << x << "," << y;
  const CDV_DitherPatternSet* two = DV_FindDitherPatternSet(kDitherPatternCorner, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->GetThreshold(0, 0), 1);
  EXPECT_EQ(two->GetThreshold(0, 1), 2);
  EXPECT_EQ(two->GetThreshold(1, 0), 3);
  EXPECT_EQ(two->GetThreshold(1, 1), 4);
}

TEST(DitherPatternSetTest, SpotChecksOfTheTables)
{
  struct Case
  {
    int32_t kind;
    int64_t n, x, y, threshold;
  };
  // Thresholds need not be unique: the Bayer table of size 8 has 62 at both (6, 0) and (6, 3), and
  // the diagonal one of size 10 starts with a pair of ones.
  const Case cases[] = {
      {kDitherPatternDot, 5, 2, 2, 1},        {kDitherPatternDot, 8, 7, 0, 64},
      {kDitherPatternBayer, 8, 6, 0, 62},     {kDitherPatternBayer, 8, 6, 3, 62},
      {kDitherPatternBayer, 7, 6, 6, 4},      {kDitherPattern45Degree, 10, 5, 0, 1},
      {kDitherPattern45Degree, 10, 0, 5, 1},  {kDitherPattern45Degree, 8, 4, 4, 32},
  };
  for (const Case& c : cases)
  {
    const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(c.kind, c.n);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetThreshold(c.x, c.y), c.threshold) << c.kind << " " << c.n;
  }
}

}  // namespace

}  // namespace dither_pattern_set_test
