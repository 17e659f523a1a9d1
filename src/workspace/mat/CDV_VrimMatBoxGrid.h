// A uniform grid over a list of integer boxes, telling which of them meet a rectangle. The mat
// view keeps one over the boxes its page's top-level objects may paint in, so that a strip of
// the view coming into view by a scroll looks at the few objects that can reach it instead of
// every object of the page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/CDV_UiTypes.h"

class CDV_VrimMatBoxGrid
{
public:
  // Replaces the boxes (half-open: right and bottom excluded). A box without area is met by
  // nothing.
  void Build(const std::vector<DV_RECT>& boxes);
  void Clear();
  size_t GetBoxCount() const { return m_vBoxes.size(); }
  // The positions (in the list given to Build) of the boxes that share some area with `area`,
  // in ascending order.
  void Query(const DV_RECT& area, std::vector<int64_t>& found);

private:
  std::vector<DV_RECT> m_vBoxes;
  int64_t m_nLeft = 0, m_nTop = 0, m_nCellW = 1, m_nCellH = 1, m_nCols = 0, m_nRows = 0;
  std::vector<int64_t> m_vCellStart;  // the cells' runs in m_vCellItems (one more than cells)
  std::vector<int64_t> m_vCellItems;
  std::vector<int64_t> m_vWide;  // boxes over too many cells to list in each: always checked
  std::vector<uint32_t> m_vSeen;  // per box: the last query that took it
  uint32_t m_nQuery = 0;
};
