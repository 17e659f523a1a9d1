/*
 * Shows the trace palette as a grid of colour cells and switches an entry on or off when its cell
 * is clicked. DrawPalette paints the visible rows into an off-screen buffer and OnDraw copies that
 * buffer to the view, so a change needs both a repaint of the buffer and a redraw of the view.
 * Vertical scrolling counts in rows of cells, not pixels; kCellSize converts between the two.
 * CellAt reverses the layout of DrawPalette: both rely on m_nColumns and the first visible row and
 * must change together.
 */
#include "trace/internal/CDV_VrimControlAutotrace4Palette.h"

#include <algorithm>

CDV_VrimControlAutotrace4Palette::CDV_VrimControlAutotrace4Palette(CDV_VrimAutotrace4PaletteSource* source)
    : m_pSource(source)
{
}

CDV_VrimControlAutotrace4Palette::~CDV_VrimControlAutotrace4Palette() = default;

void CDV_VrimControlAutotrace4Palette::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassAutotracePaletteView, view);
}

void CDV_VrimControlAutotrace4Palette::VisibleSize(int64_t& width, int64_t& height)
{
  DV_RECT visible;
  GetClientRect(visible);
  width = visible.Width();
  height = visible.Height();
}

int64_t CDV_VrimControlAutotrace4Palette::FirstVisibleRow()
{
  int64_t x = 0, row = 0;
  GetScrollOffset(x, row);
  // A negative scroll position counts as row 0, so the palette index worked out from it cannot
  // become negative.
  return std::max<int64_t>(row, 0);
}

bool CDV_VrimControlAutotrace4Palette::OnInit()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->SetVerticalLineStep(kCellSize);
  int64_t width = 0, height = 0;
  VisibleSize(width, height);
  m_nViewWidth = width;
  m_nViewHeight = height;
  m_nColumns = width / kCellSize;
  ResizeBuffer(width, height);
  DrawPalette();
  return true;
}

void CDV_VrimControlAutotrace4Palette::GetClientRect(DV_RECT& rect)
{
  if (m_pScrollView != nullptr) {
    m_pScrollView->GetVisibleRect(rect);
    return;
  }
  CDV_ControlScrollViewContent::GetClientRect(rect);
}

void CDV_VrimControlAutotrace4Palette::GetContentSize(int64_t& width, int64_t& height)
{
  width = m_nViewWidth;
  // The height is a number of rows, matching the row-based scroll offset. It is the count that the
  // last DrawPalette worked out.
  height = m_nRows;
}

void CDV_VrimControlAutotrace4Palette::ScrollTo(int64_t x, int64_t y)
{
  CDV_ControlScrollViewContent::ScrollTo(x, y);
  Redraw();
}

void CDV_VrimControlAutotrace4Palette::Redraw()
{
  DrawPalette();
  RedrawView();
}

void CDV_VrimControlAutotrace4Palette::RedrawView()
{
  CDV_Control::Redraw();
}

void CDV_VrimControlAutotrace4Palette::OnDraw(CDV_NativeGraphicsContext context)
{
  if (context == nullptr || !m_Buffer.IsValid())
    return;
  DV_RECT visible;
  GetClientRect(visible);
  int64_t x = 0, row = 0;
  GetScrollOffset(x, row);
  // The buffer holds just the visible part, so it is placed at the scroll position in the content.
  // The row offset becomes pixels here: row 3 puts it 3 * kCellSize down.
  const DV_RECT dest{x, row * kCellSize, x + visible.Width(), row * kCellSize + visible.Height()};
  m_Buffer.DrawRectToCGContext(visible, context, dest);
}

void CDV_VrimControlAutotrace4Palette::AttachScrollView(CDV_ControlScrollView* scrollView)
{
  CDV_ControlScrollViewContent::AttachScrollView(scrollView);
  if (scrollView != nullptr)
    scrollView->SetVerticalLineStep(kCellSize);
}

void CDV_VrimControlAutotrace4Palette::Refresh(bool redraw)
{
  if (redraw)
    Redraw();
}

void CDV_VrimControlAutotrace4Palette::UpdateContentSize()
{
  if (m_pScrollView != nullptr)
    m_pScrollView->FitDocumentView();
}

void CDV_VrimControlAutotrace4Palette::OnViewResized()
{
  int64_t width = 0, height = 0;
  VisibleSize(width, height);
  m_nColumns = width / kCellSize;
  m_nViewWidth = width;
  m_nViewHeight = height;
  ResizeBuffer(width, height);
  DrawPalette();
  RedrawView();
}

void CDV_VrimControlAutotrace4Palette::ResizeBuffer(int64_t width, int64_t height)
{
  // Releasing first means an empty view leaves no valid buffer, which is the condition DrawPalette
  // and OnDraw test before they touch it.
  m_Buffer.ReleaseSurface();
  if (width > 0 && height > 0)
    m_Buffer.Create(width, height, 2);
}

void CDV_VrimControlAutotrace4Palette::DrawPalette()
{
  const int64_t first = FirstVisibleRow();
  int64_t width = 0, height = 0;
  VisibleSize(width, height);
  // The view may have changed size without OnViewResized having run. The column count is renewed
  // with the buffer, since the cell layout and the click test both depend on it.
  if (width > 0 && height > 0 && (width != m_nViewWidth || height != m_nViewHeight || !m_Buffer.IsValid())) {
    m_nViewWidth = width;
    m_nViewHeight = height;
    m_nColumns = width / kCellSize;
    ResizeBuffer(width, height);
  }
  if (!m_Buffer.IsValid())
    return;
  // Filling before the source is checked blanks the view when there is no palette, instead of
  // leaving old cells in it.
  m_Buffer.FillAll(0xFFFFFFu);
  if (m_pSource == nullptr || !m_pSource->HasTracePalette())
    return;
  const int64_t count = static_cast<int64_t>(m_pSource->GetTracePaletteCount());
  if (m_nColumns <= 0) {
    // Narrower than one cell: no column, no row.
    m_nRows = 0;
    return;
  }
  // Rounds up so that a part-filled last row counts: 10 colours in 4 columns give 2 + 1 = 3 rows.
  m_nRows = count / m_nColumns + (count % m_nColumns != 0 ? 1 : 0);
  int64_t top = 0;
  // Starts at the first entry of the first visible row. A row that begins above the lower edge is
  // still drawn, even if it is cut off there.
  for (int64_t index = first * m_nColumns; index < count && top < m_nViewHeight; top += kCellSize) {
    for (int64_t column = 0; column < m_nColumns && index < count; ++column, ++index) {
      const int64_t left = column * kCellSize;
      const DV_RECT cell{left, top, left + kCellSize, top + kCellSize};
      m_Buffer.FillRect(cell, m_pSource->GetTracePaletteColor(static_cast<size_t>(index)) & 0xFFFFFFu);
      // A disabled entry keeps its colour and gets a diagonal stroke across the cell.
      if (m_pSource->GetTracePaletteEnable(static_cast<size_t>(index)) == 0) {
        m_Buffer.SetLineWidth(1.0);
        m_Buffer.SetColor(0xFFFFFFu);
        m_Buffer.MoveTo(double(cell.left - 2), double(cell.top - 2));
        m_Buffer.LineTo(double(cell.right - 2), double(cell.bottom - 2));
        m_Buffer.Stroke(0);
        m_Buffer.SetColor(0x0000FFu);
        m_Buffer.MoveTo(double(cell.left), double(cell.top));
        m_Buffer.LineTo(double(cell.right), double(cell.bottom));
        m_Buffer.Stroke(0);
      }
      m_Buffer.DrawSunkenFrame(cell);
    }
  }
}

// Returns the palette index under a point, or -1 outside the cells. With 8 columns and first
// visible row 5, a point in the third column of the second row shown gives 2 + (1 + 5) * 8 = 50.
int64_t CDV_VrimControlAutotrace4Palette::CellAt(int64_t x, int64_t y)
{
  if (m_pSource == nullptr || !m_pSource->HasTracePalette() || m_nColumns <= 0 || x < 0 || y < 0 ||
      x / kCellSize >= m_nColumns)
    return -1;
  // The point is relative to the visible area, whose top row is the first visible row: the
  // index counts from there, as the cells are drawn.
  const int64_t index = x / kCellSize + (y / kCellSize + FirstVisibleRow()) * m_nColumns;
  // The last row may be part-filled, and its empty places are no entries.
  if (index >= static_cast<int64_t>(m_pSource->GetTracePaletteCount()))
    return -1;
  return index;
}

void CDV_VrimControlAutotrace4Palette::OnClick(int64_t x, int64_t y)
{
  const int64_t index = CellAt(x, y);
  if (index < 0)
    return;
  const size_t i = static_cast<size_t>(index);
  m_pSource->SetTracePaletteEnable(i, m_pSource->GetTracePaletteEnable(i) == 0 ? 1 : 0);
  DrawPalette();
  RedrawView();
}
