/*
 * Sorts boxes into the cells of a uniform grid, stored as one flat item array with a start offset
 * per cell, and answers a rectangle query from the covered cells alone. Build sets the geometry,
 * the offsets and a separate list of oversized boxes; Query reads all three and tests each
 * candidate exactly. Results are positions in the copied box list. Query also writes per-box
 * stamps, so two queries on one object must not run at the same time.
 */
#include "workspace/mat/CDV_VrimMatBoxGrid.h"

#include <algorithm>
#include <cmath>

namespace {

bool BoxGridHasArea(const DV_RECT& box)
{
  return box.right > box.left && box.bottom > box.top;
}

// The strict comparisons keep boxes that merely touch apart: with spans 0 to 10 and 10 to 20, 10 <
// 10 fails.
bool BoxGridMeets(const DV_RECT& a, const DV_RECT& b)
{
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

void CDV_VrimMatBoxGrid::Clear()
{
  m_vBoxes.clear();
  m_vCellStart.clear();
  m_vCellItems.clear();
  m_vWide.clear();
  m_vSeen.clear();
  m_nCols = m_nRows = 0;
}

void CDV_VrimMatBoxGrid::Build(const std::vector<DV_RECT>& boxes)
{
  Clear();
  m_vBoxes = boxes;
  m_vSeen.assign(boxes.size(), 0);
  m_nQuery = 0;
  // The grid covers the boxes of ordinary size, with about one cell per box (at most 256 a
  // side) but cells no smaller than the boxes on average, so that a box lists in a few cells.
  std::vector<int64_t> listed;
  DV_RECT all;
  bool any = false;
  double sumW = 0, sumH = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const DV_RECT& box = boxes[i];
    if (!BoxGridHasArea(box))
      continue;
    // Boxes this wide or tall (the fallback for what cannot be bounded closely) are few.
    if (box.right - box.left > (int64_t{1} << 40) || box.bottom - box.top > (int64_t{1} << 40)) {
      m_vWide.push_back(static_cast<int64_t>(i));
      continue;
    }
    listed.push_back(static_cast<int64_t>(i));
    sumW += static_cast<double>(box.right - box.left);
    sumH += static_cast<double>(box.bottom - box.top);
    if (!any) {
      all = box;
      any = true;
    } else {
      all = DV_RECT{std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
                    std::max(all.bottom, box.bottom)};
    }
  }
  // m_nCols is still 0 here, which makes Query skip the cells and test the wide list only.
  if (!any)
    return;
  const int64_t side = std::clamp<int64_t>(static_cast<int64_t>(std::sqrt(static_cast<double>(listed.size()))), 1, 256);
  m_nLeft = all.left;
  m_nTop = all.top;
  const double n = static_cast<double>(listed.size());
  // Rounding up makes `side` cells span the extent. For 100 boxes of width 10 over 0 to 1000, side
  // is 10 and the width is max(1, 100, 10) = 100, giving 10 columns.
  m_nCellW = std::max<int64_t>({1, (all.right - all.left + side - 1) / side, static_cast<int64_t>(sumW / n)});
  m_nCellH = std::max<int64_t>({1, (all.bottom - all.top + side - 1) / side, static_cast<int64_t>(sumH / n)});
  m_nCols = std::min(side, (all.right - all.left + m_nCellW - 1) / m_nCellW);
  m_nRows = std::min(side, (all.bottom - all.top + m_nCellH - 1) / m_nCellH);
  // A box over more than 64 cells goes to the list checked by every query.
  std::vector<int64_t> counts(static_cast<size_t>(m_nCols * m_nRows) + 1, 0);
  auto span = [&](const DV_RECT& box, int64_t& c0, int64_t& c1, int64_t& r0, int64_t& r1) {
    // The last covered unit is right - 1. With cells of 100 from 0, a box ending at 100 stays in
    // column 0, and one ending at the grid's edge does not index past the last column.
    c0 = (box.left - m_nLeft) / m_nCellW, c1 = (box.right - 1 - m_nLeft) / m_nCellW;
    r0 = (box.top - m_nTop) / m_nCellH, r1 = (box.bottom - 1 - m_nTop) / m_nCellH;
  };
  std::vector<int64_t> gridded;
  for (int64_t i : listed) {
    int64_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    span(m_vBoxes[static_cast<size_t>(i)], c0, c1, r0, r1);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > 64) {
      m_vWide.push_back(i);
      continue;
    }
    gridded.push_back(i);
    for (int64_t r = r0; r <= r1; ++r)
      for (int64_t c = c0; c <= c1; ++c)
        ++counts[static_cast<size_t>(r * m_nCols + c)];
  }
  std::sort(m_vWide.begin(), m_vWide.end());
  // Running sums turn counts into offsets: counts 2, 0, 3 and the spare 0 give starts 0, 2, 2, 5,
  // the last being the total.
  m_vCellStart.assign(counts.size(), 0);
  for (size_t cell = 1; cell < counts.size(); ++cell)
    m_vCellStart[cell] = m_vCellStart[cell - 1] + counts[cell - 1];
  m_vCellItems.assign(static_cast<size_t>(m_vCellStart.back()), 0);
  // These are write cursors, copied so that the starts stay intact.
  std::vector<int64_t> fill(m_vCellStart.begin(), m_vCellStart.end() - 1);
  for (int64_t i : gridded) {
    int64_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    span(m_vBoxes[static_cast<size_t>(i)], c0, c1, r0, r1);
    for (int64_t r = r0; r <= r1; ++r)
      for (int64_t c = c0; c <= c1; ++c)
        m_vCellItems[static_cast<size_t>(fill[static_cast<size_t>(r * m_nCols + c)]++)] = i;
  }
}

void CDV_VrimMatBoxGrid::Query(const DV_RECT& area, std::vector<int64_t>& found)
{
  found.clear();
  if (!BoxGridHasArea(area))
    return;
  // A stamp equal to the query number means already taken. Zero is kept for never, so when the
  // counter wraps the old stamps are wiped.
  if (++m_nQuery == 0) {
    std::fill(m_vSeen.begin(), m_vSeen.end(), 0);
    m_nQuery = 1;
  }
  for (int64_t i : m_vWide)
    if (BoxGridMeets(m_vBoxes[static_cast<size_t>(i)], area))
      found.push_back(i);
  if (m_nCols > 0) {
    // The cells the area covers, clamped to the grid.
    const int64_t right = m_nLeft + m_nCols * m_nCellW, bottom = m_nTop + m_nRows * m_nCellH;
    if (area.right > m_nLeft && area.left < right && area.bottom > m_nTop && area.top < bottom) {
      const int64_t c0 = (std::max(area.left, m_nLeft) - m_nLeft) / m_nCellW;
      const int64_t c1 = (std::min(area.right, right) - 1 - m_nLeft) / m_nCellW;
      const int64_t r0 = (std::max(area.top, m_nTop) - m_nTop) / m_nCellH;
      const int64_t r1 = (std::min(area.bottom, bottom) - 1 - m_nTop) / m_nCellH;
      for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c) {
          const size_t cell = static_cast<size_t>(r * m_nCols + c);
          for (int64_t k = m_vCellStart[cell]; k < m_vCellStart[cell + 1]; ++k) {
            const int64_t i = m_vCellItems[static_cast<size_t>(k)];
            // A box listed in several covered cells is tested and reported once.
            if (m_vSeen[static_cast<size_t>(i)] == m_nQuery)
              continue;
            m_vSeen[static_cast<size_t>(i)] = m_nQuery;
            if (BoxGridMeets(m_vBoxes[static_cast<size_t>(i)], area))
              found.push_back(i);
          }
        }
    }
  }
  std::sort(found.begin(), found.end());
}
