/*
 * Provides the dithering state that a filter uses while it walks a picture. BeginRun loads the
 * pattern or error kernel for the chosen method and prepares its buffers; the filter then visits
 * the pixels row by row, and EndRun frees the error rows. Error diffusion keeps just the current
 * row and the rows its kernel reaches, in a ring that AdvanceToRow moves down the picture.
 */
#include "image/filters/internal/CDV_ImageFilterDitherBase.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "image/CDV_Image.h"

namespace {

// Row 0 of the table starts at the pixel to the right of the current one; later rows start at
// offset left. The weights of each kernel loaded here add up to its divisor, so the whole error is
// passed on away from the edges.
void LoadKernel(ErrorKernel& kernel, int64_t left, int64_t right, int64_t rows,
                std::initializer_list<std::initializer_list<double>> table, double divisor)
{
  // Clears weights left by a larger kernel.
  kernel = ErrorKernel{};
  kernel.left = left;
  kernel.right = right;
  kernel.rows = rows;
  size_t r = 0;
  for (const auto& row : table)
  {
    size_t k = 0;
    for (double w : row)
      kernel.weights[r][k++] = w / divisor;
    ++r;
  }
}

}  // namespace

CDV_ImageFilterDitherBase::CDV_ImageFilterDitherBase() = default;

CDV_ImageFilterDitherBase::~CDV_ImageFilterDitherBase() = default;

void CDV_ImageFilterDitherBase::Configure()
{
  switch (m_nMethod)
  {
    case kDitherOrdered:
      // If no set matches, the previous one stays in place, which is why BeginRun compares kind
      // and size again.
      if (const CDV_DitherPatternSet* set = DV_FindDitherPatternSet(m_nPatternKind, m_nMatrixSize))
      {
        m_pPatternSet = set;
        m_nPatternLevels = set->GetLevelCount();
      }
      break;
    case kDitherFloydSteinberg:
      LoadKernel(m_Kernel, -1, 1, 1, {{7}, {3, 5, 1}}, 16.0);
      break;
    case kDitherJarvisJudiceNinke:
      LoadKernel(m_Kernel, -2, 2, 2, {{7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}}, 48.0);
      break;
    case kDitherStucki:
      LoadKernel(m_Kernel, -2, 2, 2, {{8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}, 42.0);
      break;
    default:
      break;
  }
}

bool CDV_ImageFilterDitherBase::BeginRun(int64_t width, int64_t height)
{
  EndRun();
  m_nRunWidth = std::max<int64_t>(width, 0);
  m_nRunHeight = std::max<int64_t>(height, 0);
  m_nRunMethod = kDitherNone;
  if (m_nMethod == kDitherNone)
    return true;
  Configure();
  if (m_nMethod == kDitherOrdered)
  {
    // Only a set that matches the settings of this run screens it; otherwise plain threshold.
    if (m_pPatternSet != nullptr && m_pPatternSet->GetKind() == m_nPatternKind &&
        m_pPatternSet->GetSize() == m_nMatrixSize)
    {
      m_nRunMethod = kDitherOrdered;
      const int64_t n = m_pPatternSet->GetSize();
      m_nCellSize = static_cast<uint32_t>(n);
      // One byte per level and cell: for n = 4, level 2, row 1, column 3 lies at (2 * 4 + 1) * 4 +
      // 3 = 39.
      m_orderedCells.assign(static_cast<size_t>(m_nPatternLevels * n * n), 0);
      for (int64_t level = 0; level < m_nPatternLevels; ++level)
        for (int64_t row = 0; row < n; ++row)
          for (int64_t column = 0; column < n; ++column)
            m_orderedCells[static_cast<size_t>((level * n + row) * n + column)] =
                m_pPatternSet->DitherPatternTest(level, column, row) ? 1 : 0;
      // Maps grey to the nearest level: with 17 levels, 127 gives 7.97 + 0.5, cut to 8, and 255
      // gives 16.
      for (int g = 0; g < 256; ++g)
        m_orderedLevel[g] = std::clamp<int64_t>(
            static_cast<int64_t>(g / 255.0 * static_cast<double>(m_nPatternLevels - 1) + 0.5), 0,
            m_nPatternLevels - 1);
    }
    return true;
  }
  // Relies on the error methods having consecutive values; any other method runs as a plain
  // threshold.
  if (m_nMethod < kDitherFloydSteinberg || m_nMethod > kDitherStucki)
    return true;
  // The current row plus those below it: 2 for Floyd-Steinberg, 3 for the other two.
  m_nErrorRows = m_Kernel.rows + 1;
  uint64_t bytes = 0;
  if (!DV_ImageByteCount(m_nRunWidth, m_nErrorRows, sizeof(float) * 8, bytes))
    return false;
  try
  {
    m_errors.assign(static_cast<size_t>(m_nRunWidth * m_nErrorRows), 0.0f);
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  m_nCurrentRow = 0;
  // Must follow the allocation, since it takes pointers into the buffer.
  PointRows();
  m_nRunMethod = m_nMethod;
  return true;
}

void CDV_ImageFilterDitherBase::AdvanceToRow(int64_t y)
{
  // Entering a new row frees the ring slot of the row that no pixel reaches any more.
  while (m_nCurrentRow < y)
  {
    ++m_nCurrentRow;
    // With two slots, entering row 1 clears the slot of row 2, which held row 0.
    float* stale = ErrorRow(m_nCurrentRow + m_nErrorRows - 1);
    std::fill(stale, stale + m_nRunWidth, 0.0f);
  }
  PointRows();
}

void CDV_ImageFilterDitherBase::PointRows()
{
  for (int64_t r = 0; r < 3; ++r)
    m_pRows[r] = r < m_nErrorRows ? ErrorRow(m_nCurrentRow + r) : nullptr;
}

// Shares that fall outside the picture are dropped. For Floyd-Steinberg an error of -105 adds
// about -45.9 to the right, then -19.7, -32.8 and -6.6 to the three pixels below.
void CDV_ImageFilterDitherBase::DiffuseError(int64_t x, int64_t y, int64_t error)
{
  if (m_errors.empty() || error == 0 || x < 0 || x >= m_nRunWidth || y < 0 || y >= m_nRunHeight)
    return;
  const double e = static_cast<double>(error);
  const bool current = y == m_nCurrentRow;
  float* row = current ? m_pRows[0] : ErrorRow(y);
  // Cuts the reach at the right edge: at width 10 and x = 8, a reach of 2 becomes 1.
  const int64_t sameRow = std::min(m_Kernel.right, m_nRunWidth - x - 1);
  for (int64_t k = 0; k < sameRow; ++k)
    row[x + 1 + k] = static_cast<float>(m_Kernel.weights[0][k] * e + row[x + 1 + k]);
  const int64_t below = std::min(m_Kernel.rows, m_nRunHeight - y - 1);
  for (int64_t r = 1; r <= below; ++r)
  {
    float* target = current ? m_pRows[r] : ErrorRow(y + r);
    for (int64_t l = 0; l <= m_Kernel.right - m_Kernel.left; ++l)
    {
      const int64_t c = x + m_Kernel.left + l;
      if (c >= 0 && c < m_nRunWidth)
        target[c] = static_cast<float>(m_Kernel.weights[r][l] * e + target[c]);
    }
  }
}

void CDV_ImageFilterDitherBase::EndRun()
{
  // Swapping with an empty vector releases the memory, which clear would keep; the row pointers
  // are then reset because they would dangle.
  std::vector<float>().swap(m_errors);
  m_nErrorRows = 0;
  m_nCurrentRow = 0;
  m_pRows[0] = m_pRows[1] = m_pRows[2] = nullptr;
}
