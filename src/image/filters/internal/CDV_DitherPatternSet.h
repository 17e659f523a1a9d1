// The ordered-dither pattern sets: for each pattern kind and matrix size n, an n x n threshold
// matrix. A cell (column x, row y) is on (white) at level l when its threshold is at most l, so
// level 0 has no cell on and the last level has every cell on.
//
// Kinds: 0 Dot (a dot growing from the middle of the cell), 1 Bayer (dispersed dots), 2 Corner
// (cells filling diagonally from the top-left corner), 3 45 degree (two dots per cell). Dot,
// Bayer and Corner come in the sizes 2 to 8 with n^2 + 1 levels, 45 degree in 4, 6, 8 and 10 with
// n^2 / 2 + 1 levels. The sets are immutable and shared.
#pragma once

#include <cstdint>

enum DitherPatternKind : int32_t
{
  kDitherPatternDot = 0,
  kDitherPatternBayer = 1,
  kDitherPatternCorner = 2,
  kDitherPattern45Degree = 3,
};

class CDV_DitherPatternSet
{
public:
  CDV_DitherPatternSet(int32_t kind, int64_t size, int64_t levels, const uint8_t* thresholds);

  int32_t GetKind() const { return m_nKind; }
  int64_t GetSize() const { return m_nSize; }
  int64_t GetLevelCount() const { return m_nLevels; }
  // The threshold of the cell at (column, row), both within 0 .. n - 1.
  int64_t GetThreshold(int64_t column, int64_t row) const;
  // True (white) when the cell is on at the level; levels outside 0 .. L - 1 and cells outside
  // the matrix answer false.
  bool DitherPatternTest(int64_t level, int64_t column, int64_t row) const;

private:
  int32_t m_nKind;
  int64_t m_nSize;
  int64_t m_nLevels;
  const uint8_t* m_pThresholds;  // n x n, row after row; static data
};

// The set of the kind and size, or null when there is none (for instance 45 degree of size 2).
const CDV_DitherPatternSet* DV_FindDitherPatternSet(int32_t kind, int64_t size);
