/*
 * Lays out a grid of file thumbnails and maps mouse positions back to cells. The free functions do
 * the arithmetic; the control keeps the size, scroll and hovered cell, and subclasses supply the
 * cells. Paint rebuilds the whole frame list and then asks for a native redraw, and both layout
 * and hover changes go through it. Previews are read from the project files on first use and kept
 * by path.
 */
#include "app/internal/CDV_VrimThumbGrid.h"

#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

// With the margin of 16 and step of 116 given in ThumbGridHitTest, a width of 400 holds (400 - 16)
// / 116 = 3 columns.
int64_t ThumbGridColumns(int64_t width)
{
  return width < kDV_ThumbMargin ? 0 : (width - kDV_ThumbMargin) / kDV_ThumbStep;
}

// Rounds up, so a part-filled row counts: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows. Zero
// columns give 0 instead of a division by zero.
int64_t ThumbGridRows(int64_t count, int64_t columns)
{
  return columns > 0 ? (count + columns - 1) / columns : 0;
}

int64_t ThumbGridContentHeight(int64_t rows, int64_t caption)
{
  return (kDV_ThumbCell + caption) * rows + kDV_ThumbMargin;
}

int64_t ThumbGridHitTest(int64_t x, int64_t y, int64_t scroll, int64_t columns, int64_t count, int64_t caption)
{
  if (scroll >= 1)
    y += scroll;
  if (x < 0 || y < 0)
    return -1;
  // Cell k spans 16 + 116 k to 116 + 116 k; the margin or gap before it belongs to it. A row
  // also holds the captions under its cells.
  const int64_t column = x / kDV_ThumbStep;
  const int64_t row = y / (kDV_ThumbStep + caption);
  if (column >= columns)
    return -1;
  // The last row may be part empty: with 3 columns and 7 cells, row 2 column 1 is index 7, which
  // is no cell.
  const int64_t index = row * columns + column;
  return index < count ? index : -1;
}

CDV_VrimThumbGridControl::CDV_VrimThumbGridControl()
    : m_nWidth(400), m_nHeight(0), m_nColumns(ThumbGridColumns(400)), m_nContentHeight(1), m_nHovered(-1),
      m_nScroll(0), m_bInteractionEnabled(true)
{
}

CDV_VrimThumbGridControl::~CDV_VrimThumbGridControl() = default;

void CDV_VrimThumbGridControl::OnLayout(int64_t width, int64_t height)
{
  // An empty size keeps the last usable geometry.
  if (width > 0 && height > 0)
  {
    m_nWidth = width;
    m_nHeight = height;
    m_nColumns = ThumbGridColumns(width);
  }
  Paint();
}

void CDV_VrimThumbGridControl::Paint()
{
  // Runs before the cells are counted and read, so what it changes shows in this same paint.
  BeforePaint();
  m_vFrames.clear();
  // From this width on there is at least one column, which the division and remainder by
  // m_nColumns below rely on.
  if (m_nWidth < kDV_ThumbMargin + kDV_ThumbStep)
    return;
  const int64_t count = GetCellCount();
  m_nContentHeight = ThumbGridContentHeight(ThumbGridRows(count, m_nColumns), kDV_ThumbCaption);
  for (int64_t i = 0; i < count; ++i)
  {
    const bool hovered = i == m_nHovered;
    // Positions are unscrolled. The row pitch must stay the one ThumbGridHitTest divides by, or
    // clicks would land on other cells than those drawn.
    m_vFrames.push_back({kDV_ThumbMargin + (i % m_nColumns) * kDV_ThumbStep,
                         kDV_ThumbMargin + (i / m_nColumns) * (kDV_ThumbStep + kDV_ThumbCaption),
                         hovered ? kDV_ThumbFrameRed : kDV_ThumbFrameGrey, hovered ? 2 : 1, GetPreview(i),
                         GetCellName(i), GetCellToolTip(i)});
  }
  RedrawNative();
}

void CDV_VrimThumbGridControl::RedrawNative()
{
  if (m_Redraw)
    m_Redraw();
}

void CDV_VrimThumbGridControl::OnHover(int64_t x, int64_t y, bool inside)
{
  if (!m_bInteractionEnabled)
    return;
  m_nHovered = inside ? ThumbGridHitTest(x, y, m_nScroll, m_nColumns, GetCellCount(), kDV_ThumbCaption) : -1;
  if (m_HoverText)
    m_HoverText(m_nHovered >= 0 ? GetCellName(m_nHovered) : std::string());
  Paint();
}

void CDV_VrimThumbGridControl::OnClick(int64_t x, int64_t y)
{
  if (!m_bInteractionEnabled)
    return;
  const int64_t index = ThumbGridHitTest(x, y, m_nScroll, m_nColumns, GetCellCount(), kDV_ThumbCaption);
  if (index >= 0)
    OnCellClicked(index);
}

std::string CDV_VrimThumbGridControl::GetCellToolTip(int64_t index)
{
  return GetCellFile(index).GetPathString();
}

std::string CDV_VrimThumbGridControl::GetToolTipAt(int64_t x, int64_t y)
{
  const int64_t index = ThumbGridHitTest(x, y, m_nScroll, m_nColumns, GetCellCount(), kDV_ThumbCaption);
  return index >= 0 ? GetCellToolTip(index) : std::string();
}

const CDV_Image* CDV_VrimThumbGridControl::GetPreview(int64_t index)
{
  const CDV_Path file = GetCellFile(index);
  const std::string key = file.GetPathString();
  auto found = m_Previews.find(key);
  if (found == m_Previews.end())
  {
    auto picture = std::make_shared<CDV_Image>();
    // A failed read is stored too, as null, so that an unreadable file is not opened again at each
    // hover. The cache owns the picture; callers get a plain pointer.
    found = m_Previews.emplace(key, ReadThumbPreview(file, *picture) ? picture : nullptr).first;
  }
  return found->second.get();
}

bool ReadThumbPreview(const CDV_Path& file, CDV_Image& out)
{
  CDV_ImagePng png;
  CDV_VrimJurnReader reader;
  if (file.IsEmpty() || !reader.ReadPreview(file, png) || png.m_nWidth <= 0 || png.m_nHeight <= 0)
    return false;
  if (!out.Create32(png.m_nWidth, png.m_nHeight, png.m_nBitsPerPixel, png.m_pPixels))
    return false;
  if (out.m_nWidth > kDV_ThumbCell || out.m_nHeight > kDV_ThumbCell)
    out.Resize(kDV_ThumbCell, kDV_ThumbCell, true);
  return true;
}
