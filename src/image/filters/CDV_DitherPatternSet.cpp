/*
 * Holds the threshold matrices for ordered dithering and decides whether a cell of the repeating
 * tile is on at a given level. A caller looks up a set by kind and size, then asks
 * DitherPatternTest about single cells; CDV_ImageFilterDitherBase does so in BeginRun and keeps
 * the answers in a table. A cell is on when its threshold is at most the level, so level 0 leaves
 * the tile empty and the top level fills it.
 */
#include "image/filters/internal/CDV_DitherPatternSet.h"

#include <array>

namespace {

// Threshold matrices, row after row (T(x, y) at index y * n + x).
constexpr uint8_t kDot2[] = {
     1,  4,
     2,  3,
};

// The numbers grow outwards from the centre: level 5 lights a plus shape (1 to 5), and the corners
// follow with 6 to 9.
constexpr uint8_t kDot3[] = {
     7,  4,  6,
     5,  1,  3,
     8,  2,  9,
};

// The four middle cells repeat kDot2 and the corners come last, so one dot grows from the middle
// of the tile.
constexpr uint8_t kDot4[] = {
    13,  5,  9, 16,
    10,  1,  4,  8,
     6,  2,  3, 12,
    14, 11,  7, 15,
};

constexpr uint8_t kDot5[] = {
    24, 19, 11, 15, 23,
    16,  8,  4,  7, 18,
    12,  5,  1,  3, 10,
    20,  9,  2,  6, 14,
    25, 17, 13, 21, 22,
};

constexpr uint8_t kDot6[] = {
    34, 29, 25, 21, 17, 33,
    18, 14,  9,  5, 13, 32,
    22,  6,  1,  4, 12, 28,
    26, 10,  2,  3,  8, 24,
    30, 15,  7, 11, 16, 20,
    35, 19, 23, 27, 31, 36,
};

constexpr uint8_t kDot7[] = {
    46, 38, 30, 26, 34, 42, 49,
    43, 23, 14, 10, 18, 22, 41,
    35, 19,  7,  2,  6, 17, 33,
    27, 11,  3,  1,  5, 13, 29,
    31, 15,  8,  4,  9, 21, 37,
    39, 24, 20, 12, 16, 25, 45,
    47, 44, 36, 28, 32, 40, 48,
};

constexpr uint8_t kDot8[] = {
    61, 53, 45, 37, 41, 49, 57, 64,
    58, 34, 25, 17, 21, 29, 33, 56,
    50, 30, 13,  9,  5, 16, 28, 48,
    42, 22,  6,  1,  4, 12, 20, 40,
    38, 18, 10,  2,  3,  8, 24, 44,
    46, 26, 14,  7, 11, 15, 32, 52,
    54, 35, 31, 23, 19, 27, 36, 60,
    62, 59, 51, 43, 39, 47, 55, 63,
};

constexpr uint8_t kBayer2[] = {
     1,  3,
     4,  2,
};

constexpr uint8_t kBayer3[] = {
     1,  8,  4,
     6,  5,  7,
     3,  9,  2,
};

// Neighbouring numbers lie apart: level 4 lights columns 0 and 2 of rows 0 and 2, an even grid
// instead of one dot.
constexpr uint8_t kBayer4[] = {
     1, 13,  4, 16,
     9,  5, 12,  8,
     3, 15,  2, 14,
    11,  7, 10,  6,
};

// The upper left 4 x 4 cells equal kBayer4, so the last row and column stay off up to level 16.
constexpr uint8_t kBayer5[] = {
     1, 13,  4, 16, 21,
     9,  5, 12,  8, 23,
     3, 15,  2, 14, 19,
    11,  7, 10,  6, 25,
    20, 22, 18, 24, 17,
};

constexpr uint8_t kBayer6[] = {
     1, 16,  7, 19,  5, 24,
    12,  8, 15, 11, 30, 28,
     6, 18,  2, 17, 26, 33,
    14, 10, 13,  9, 32, 21,
     4, 29, 25, 34,  3, 36,
    23, 27, 31, 20, 35, 19,
};

constexpr uint8_t kBayer7[] = {
     1, 33,  6, 41, 10, 39, 16,
    26, 17, 30, 21, 42, 25, 45,
     5, 40,  2, 34,  9, 38, 15,
    29, 20, 27, 18, 43, 24, 47,
     8, 37,  7, 36,  3, 35, 14,
    32, 23, 31, 22, 28, 19, 49,
    13, 44, 12, 46, 11, 48,  4,
};

constexpr uint8_t kBayer8[] = {
     1, 31,  4, 34, 53, 45, 62, 49,
    21,  5, 24,  8, 55, 54, 57, 64,
     3, 33,  2, 32, 11, 48, 37, 47,
    23,  7, 22,  6, 27, 14, 62, 60,
    50, 56, 10, 36,  9, 35, 17, 40,
    41, 63, 26, 13, 25, 12, 30, 20,
    52, 44, 51, 58, 16, 39, 15, 38,
    43, 59, 42, 61, 29, 19, 28, 18,
};

// In the 45-degree matrices each number occurs twice, because the lower half is the upper half
// shifted sideways by half the width. Here level 1 lights (2, 0) and (0, 2), which puts the dots
// on diagonals once the tile repeats.
constexpr uint8_t kDeg454[] = {
     8,  4,  1,  7,
     3,  6,  5,  2,
     1,  7,  8,  4,
     5,  2,  3,  6,
};

constexpr uint8_t kDeg456[] = {
    18, 14,  6,  1, 11, 17,
    13,  5,  9,  8,  2, 12,
     4, 10, 16, 15,  7,  3,
     1, 11, 17, 18, 14,  6,
     8,  2, 12, 13,  5,  9,
    15,  7,  3,  4, 10, 16,
};

constexpr uint8_t kDeg458[] = {
    32, 28, 20,  8,  1, 15, 25, 31,
    27, 19,  7, 12, 11,  2, 16, 26,
    18,  6, 13, 23, 22, 10,  3, 17,
     5, 14, 24, 30, 29, 21,  9,  4,
     1, 15, 25, 31, 32, 28, 20,  8,
    11,  2, 16, 26, 27, 19,  7, 12,
    22, 10,  3, 17, 18,  6, 13, 23,
    29, 21,  9,  4,  5, 14, 24, 30,
};

constexpr uint8_t kDeg4510[] = {
    50, 46, 38, 26, 10,  1, 19, 33, 43, 49,
    45, 37, 25,  9, 15, 14,  2, 20, 34, 44,
    36, 24,  8, 16, 30, 29, 13,  3, 21, 35,
    23,  7, 17, 31, 41, 40, 28, 12,  4, 22,
     6, 18, 32, 42, 48, 47, 39, 27, 11,  5,
     1, 19, 33, 43, 49, 50, 46, 38, 26, 10,
    14,  2, 20, 34, 44, 45, 37, 25,  9, 15,
    29, 13,  3, 21, 35, 36, 24,  8, 16, 30,
    40, 28, 12,  4, 22, 23,  7, 17, 31, 41,
    47, 39, 27, 11,  5,  6, 18, 32, 42, 48,
};

// Corner sets: the cells numbered 1 to n^2 by increasing x + y, then increasing x.
struct CornerMatrix
{
  uint8_t values[64] = {};
};

// Needs n <= 8, since the array has 64 cells; rows are packed n apart, not 8. For n = 2 the rows
// become 1, 3 and 2, 4.
CornerMatrix MakeCornerMatrix(int64_t n)
{
  CornerMatrix m;
  int number = 1;
  for (int64_t sum = 0; sum <= 2 * (n - 1); ++sum)
    for (int64_t x = 0; x < n; ++x)
    {
      const int64_t y = sum - x;
      if (y >= 0 && y < n)
        m.values[y * n + x] = static_cast<uint8_t>(number++);
    }
  return m;
}

// Indexed by the matrix size, so entries 0 and 1 are only fillers. kSets points into this array,
// which must therefore stay in place.
const std::array<CornerMatrix, 9> kCorner = {
    CornerMatrix{},      CornerMatrix{},      MakeCornerMatrix(2), MakeCornerMatrix(3),
    MakeCornerMatrix(4), MakeCornerMatrix(5), MakeCornerMatrix(6), MakeCornerMatrix(7),
    MakeCornerMatrix(8)};

// The third value is the highest threshold plus one, to count level 0: 16 + 1 = 17 for the 4 x 4
// dot, but 8 + 1 = 9 for the 4 x 4 45-degree set. The matrix length is not stored, so it must be
// size x size.
const CDV_DitherPatternSet kSets[] = {
    {kDitherPatternDot, 2, 5, kDot2},
    {kDitherPatternDot, 3, 10, kDot3},
    {kDitherPatternDot, 4, 17, kDot4},
    {kDitherPatternDot, 5, 26, kDot5},
    {kDitherPatternDot, 6, 37, kDot6},
    {kDitherPatternDot, 7, 50, kDot7},
    {kDitherPatternDot, 8, 65, kDot8},
    {kDitherPatternBayer, 2, 5, kBayer2},
    {kDitherPatternBayer, 3, 10, kBayer3},
    {kDitherPatternBayer, 4, 17, kBayer4},
    {kDitherPatternBayer, 5, 26, kBayer5},
    {kDitherPatternBayer, 6, 37, kBayer6},
    {kDitherPatternBayer, 7, 50, kBayer7},
    {kDitherPatternBayer, 8, 65, kBayer8},
    {kDitherPatternCorner, 2, 5, kCorner[2].values},
    {kDitherPatternCorner, 3, 10, kCorner[3].values},
    {kDitherPatternCorner, 4, 17, kCorner[4].values},
    {kDitherPatternCorner, 5, 26, kCorner[5].values},
    {kDitherPatternCorner, 6, 37, kCorner[6].values},
    {kDitherPatternCorner, 7, 50, kCorner[7].values},
    {kDitherPatternCorner, 8, 65, kCorner[8].values},
    {kDitherPattern45Degree, 4, 9, kDeg454},
    {kDitherPattern45Degree, 6, 19, kDeg456},
    {kDitherPattern45Degree, 8, 33, kDeg458},
    {kDitherPattern45Degree, 10, 51, kDeg4510},
};

}  // namespace

CDV_DitherPatternSet::CDV_DitherPatternSet(int32_t kind, int64_t size, int64_t levels,
                                           const uint8_t* thresholds)
    : m_nKind(kind), m_nSize(size), m_nLevels(levels), m_pThresholds(thresholds)
{
}

// Does no range check; DitherPatternTest tests the indices before it calls this.
int64_t CDV_DitherPatternSet::GetThreshold(int64_t column, int64_t row) const
{
  return m_pThresholds[row * m_nSize + column];
}

// Anything out of range counts as off. The special cell of the size 7 dot has threshold 25, so it
// is on at levels 25 to 27, off at 28 to 30 and on again from 31.
bool CDV_DitherPatternSet::DitherPatternTest(int64_t level, int64_t column, int64_t row) const
{
  if (level < 0 || level >= m_nLevels || column < 0 || column >= m_nSize || row < 0 ||
      row >= m_nSize)
    return false;
  // The dot of size 7 leaves its cell (5, 5) off from level 28 to 30.
  if (m_nKind == kDitherPatternDot && m_nSize == 7 && column == 5 && row == 5 && level >= 28 &&
      level <= 30)
    return false;
  return GetThreshold(column, row) <= level;
}

// Returns a pointer to static data that the caller must not delete, or null for a pair without a
// set, such as a 45-degree pattern of size 5.
const CDV_DitherPatternSet* DV_FindDitherPatternSet(int32_t kind, int64_t size)
{
  for (const CDV_DitherPatternSet& set : kSets)
    if (set.GetKind() == kind && set.GetSize() == size)
      return &set;
  return nullptr;
}
