/*
 * Forwards copying and pasting to the copy list and lays out the grid of a paste fill. A fill
 * takes two steps: ComputeFillGrid measures the held copies and counts the cells, then BuildFill
 * clones each copy into each cell. Both read the list as it stands, so the grid must come from the
 * same buffer content that BuildFill clones.
 */
#include "workspace/CDV_VrimObjectCopyBuffer.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "geometry/CDV_Point.h"

namespace {

// Every attribute group of a clone.
constexpr int kCloneAllAttributes = 0xFFFF;

// Whole cells that fit into a length: (length − s) / (size + s), truncated; none for sizes that
// give no finite count.
int64_t CellCount(double length, double size)
{
  // n cells need n + 1 gaps: n·(size + s) + s ≤ length. With s = 0.1, a length of 10 and a size of
  // 2 give 9.9 / 2.1 = 4.71, so 4 cells.
  double cells = (length - kDV_PasteFillSpacing) / (size + kDV_PasteFillSpacing);
  if (!std::isfinite(cells) || cells < 1.0)
    return 0;
  // The cap keeps the cast within the range of int64_t when the quotient is huge.
  return static_cast<int64_t>(std::min(cells, 1.0e9));
}

}  // namespace

int64_t CDV_VrimObjectCopyBuffer::CopySelection(CDV_VrimSelection* selection)
{
  if (!selection)
  {
    m_list.Clear();
    return 0;
  }
  m_list.FillFromSelection(selection);
  return m_list.GetCount();
}

bool CDV_VrimObjectCopyBuffer::PasteInto(CDV_VrimPage* page, bool offset, CDV_UndoAction* action)
{
  if (!page || IsEmpty())
    return false;
  return m_list.PasteIntoPage(page, offset, action, kVrimAddTakeLayerColor);
}

bool CDV_VrimObjectCopyBuffer::ComputeFillGrid(double left, double top, double right, double bottom,
                                               DV_PASTEFILLGRID& grid) const
{
  grid = DV_PASTEFILLGRID();
  if (IsEmpty())
    return false;
  const double k = g_dUnitsPerInch;
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  for (int64_t i = 0; i < GetCount(); ++i)
  {
    const CDV_Box2d& b = GetObject(i)->GetBounds();
    if (i == 0 || b.minX < minX)
      minX = b.minX;
    if (i == 0 || b.minY < minY)
      minY = b.minY;
    if (i == 0 || b.maxX > maxX)
      maxX = b.maxX;
    if (i == 0 || b.maxY > maxY)
      maxY = b.maxY;
  }
  grid.minX = minX / k;
  grid.minY = minY / k;
  grid.width = (maxX - minX) / k;
  grid.height = (maxY - minY) / k;
  grid.columns = CellCount(right - left, grid.width);
  grid.rows = CellCount(bottom - top, grid.height);
  // Multiplied as doubles, because two capped axes alone reach 1e18 and the object count could
  // push an int64_t product past its range.
  double copies = static_cast<double>(grid.columns) * static_cast<double>(grid.rows) * static_cast<double>(GetCount());
  grid.copies = copies > 1.0e15 ? static_cast<int64_t>(1.0e15) : static_cast<int64_t>(copies);
  return true;
}

CDV_VrimObject* CDV_VrimObjectCopyBuffer::BuildFill(double left, double top, const DV_PASTEFILLGRID& grid) const
{
  auto* folder = new CDV_VrimObjectGroupFolder();
  folder->SetName("<Fill>");
  const double s = kDV_PasteFillSpacing;
  for (int64_t i = 0; i < GetCount(); ++i)
  {
    CDV_VrimObject* source = GetObject(i);
    double x = 0.0, y = 0.0;
    source->GetPosition(&x, &y);
    // The offset inside the combined bounds keeps the copies' arrangement to each other in every
    // cell.
    const double dx = x - grid.minX;
    const double dy = y - grid.minY;
    for (int64_t r = 0; r < grid.rows; ++r)
    {
      for (int64_t c = 0; c < grid.columns; ++c)
      {
        CDV_VrimObject* copy = source->Clone(kVrimCloneGeometry, kCloneAllAttributes);
        if (!copy)
          continue;
        copy->SetPosition(left + s + static_cast<double>(c) * (grid.width + s) + dx,
                          top + s + static_cast<double>(r) * (grid.height + s) + dy);
        // A clone the folder refuses still belongs to this loop and is deleted here.
        if (!folder->AddChild(copy))
          delete copy;
      }
    }
  }
  return folder;
}
