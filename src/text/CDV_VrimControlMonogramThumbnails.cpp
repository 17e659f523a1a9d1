// The monogram thumbnail grid.

#include "text/internal/CDV_VrimControlMonogramThumbnails.h"

#include <cairo.h>

#include <algorithm>

#include "text/CDV_VrimMonogram.h"
#include "text/CDV_VrimMonogramDialog.h"

namespace {

constexpr uint32_t kGrey = 0xDDDDDD;
constexpr int64_t kSquare = 100;  // one thumbnail of the strip
constexpr int64_t kBorder = 4;  // points near a cell's border hit nothing

// Paints the source rectangle of one context into another at (x, y), scaled.
void PaintScaled(CDV_DrawContext& source, double sx, double sy, double sw, double sh, CDV_DrawContext& target,
                 double x, double y, double scale)
{
    cairo_t* cr = target.GetCairo();
    cairo_t* src = source.GetCairo();
    if (!cr || !src)
        return;
    cairo_surface_t* surface = cairo_get_target(src);
    // Cairo requires pending drawing to be flushed before a surface's pixels are read elsewhere.
    cairo_surface_flush(surface);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, sw * scale, sh * scale);
    // The strip holds thumbnails side by side, so without the clip the neighbours of the wanted
    // rectangle would be painted too.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The offset is in source pixels because the scale is already set: source x = 200 at scale 0.5
    // lands exactly at the target x, and 100 source pixels fill 50.
    cairo_set_source_surface(cr, surface, -sx, -sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void CDV_VrimControlMonogramThumbScrollView::GetContentSize(int64_t& width, int64_t& height)
{
    if (m_pGrid)
        m_pGrid->GetContentSize(width, height);
    else
        width = height = 0;
}

CDV_VrimControlMonogramThumbnails::CDV_VrimControlMonogramThumbnails() = default;

CDV_VrimControlMonogramThumbnails::~CDV_VrimControlMonogramThumbnails() = default;

int64_t CDV_VrimControlMonogramThumbnails::GetCellSize() const
{
    // The fraction is cut off: a scale of 0.755 gives 75. A tiny scale can give 0, which is why
    // users of the cell size test for it before dividing.
    return static_cast<int64_t>(m_dScale * 100.0);
}

int64_t CDV_VrimControlMonogramThumbnails::EntryCount() const
{
    return m_pFolder ? m_pFolder->GetEntryCount() : 0;
}

CDV_VrimMonogramSource* CDV_VrimControlMonogramThumbnails::GetItem(int64_t index) const
{
    // A HitTest miss of -1 also ends up here as null, so callers can pass its result straight on.
    if (!m_pFolder || index < 0 || index >= m_pFolder->GetEntryCount())
        return nullptr;
    return m_pFolder->GetEntry(index);
}

void CDV_VrimControlMonogramThumbnails::WrapNative(CDV_NativeView view)
{
    WrapNativeView(kVrimMonogramThumbPeerClass, view);
}

bool CDV_VrimControlMonogramThumbnails::OnInit()
{
    m_nFirst = -1;
    m_nCount = 0;
    m_Holder.LoadFile("shape_holder_128.png", 0);
    m_Item.Create(kSquare, kSquare, 1);
    // A starting size only; Relayout replaces it, and the buffers, as soon as the view reports a
    // different visible area.
    m_nVisibleWidth = 600;
    m_nVisibleHeight = 600;
    m_GridBuffer.Create(600, 600, 1);
    m_GridBuffer.FillAll(kGrey);
    m_CleanGrid.Create(600, 600, 1);
    m_CleanGrid.FillAll(kGrey);
    Relayout(false, true);
    return true;
}

void CDV_VrimControlMonogramThumbnails::GetContentSize(int64_t& width, int64_t& height)
{
    width = 600;
    height = m_nContentHeight;
}

// Draws the thumbnails in view side by side into one strip, each 100 pixels square whatever the
// scale. The grid and the enlarged thumbnail under the pointer are both copied from it, so entries
// are not drawn again for either.
void CDV_VrimControlMonogramThumbnails::FillStrip(bool force)
{
    const int64_t cell = GetCellSize();
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    // Index of the first entry in the top visible row: a scroll of 250 with cells of 100 and 6
    // columns gives 2 * 6 = 12.
    const int64_t first = cell > 0 ? (std::max<int64_t>(sy, 0) / cell) * m_nVisibleColumns : 0;
    // While the same row is on top the strip can be reused, unless the caller knows that the
    // content or layout changed.
    if (!force && first == m_nFirst && m_nCount >= 0 && m_Strip.GetWidth() > 0)
        return;
    const int64_t n = EntryCount();
    m_nFirst = first;
    // With 20 entries, first 12 and room for 48, this is 8. It is 0 when the scroll position lies
    // past the last entry.
    m_nCount = std::max<int64_t>(0, std::min(n - first, std::max<int64_t>(m_nVisibleColumns, 1) * m_nVisibleRows));
    m_Strip.Create(std::max<int64_t>(m_nCount, 1) * kSquare, kSquare, 6);
    m_Strip.FillAll(kGrey);
    for (int64_t i = 0; i < m_nCount; ++i) {
        CDV_VrimMonogramSource* entry = GetItem(first + i);
        // The slot stays grey, and the following ones keep their positions.
        if (!entry)
            continue;
        m_Item.FillAll(0xFFFFFFu);
        m_Item.SetColor(0x000000u);
        m_Item.SetLineWidth(2.0);
        entry->DrawThumbnail(m_Item, DV_RECT{0, 0, kSquare, kSquare});
        const int64_t left = i * kSquare;
        m_Strip.FillRect(DV_RECT{left, 0, left + kSquare, kSquare}, 0xFFFFFFu);
        if (m_Holder.GetWidth() > 0)
            m_Strip.DrawIcon(m_Holder, left + 2, 2, 96, 96);
        // Shrinks the drawing to 80 pixels and centres it in the slot, leaving 10 on each side for
        // the holder picture.
        PaintScaled(m_Item, 0, 0, kSquare, kSquare, m_Strip, static_cast<double>(left) + 10.0, 10.0, 0.8);
    }
}

void CDV_VrimControlMonogramThumbnails::PaintCleanGrid()
{
    const int64_t cell = GetCellSize();
    m_CleanGrid.FillAll(kGrey);
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    if (cell > 0 && m_nVisibleColumns > 0) {
        const int64_t firstRow = std::max<int64_t>(sy, 0) / cell;
        const double scale = static_cast<double>(cell) / kSquare;
        // Shifts the rows by the part of the top row that is scrolled away: with a scroll of 250
        // and cells of 100 this is 200 - 250 + 2 = -48.
        const int64_t top = firstRow * cell - std::max<int64_t>(sy, 0) + 2;
        for (int64_t start = 0, row = 0; start < m_nCount; start += m_nVisibleColumns, ++row) {
            // The last row may be shorter than the others.
            const int64_t run = std::min(m_nVisibleColumns, m_nCount - start);
            PaintScaled(m_Strip, static_cast<double>(start * kSquare), 0, static_cast<double>(run * kSquare), kSquare,
                        m_CleanGrid, 2.0, static_cast<double>(top + row * cell), scale);
        }
    }
    // The clean copy never gets the enlarged thumbnail, so OnMouseMove can restore the grid from
    // it without drawing entries.
    m_CleanGrid.DrawInto(m_GridBuffer, 0, 0);
}

void CDV_VrimControlMonogramThumbnails::Relayout(bool redraw, bool forceStrip)
{
    DV_RECT visible;
    GetVisibleRect(visible);
    const int64_t vw = visible.right - visible.left, vh = visible.bottom - visible.top;
    if (vw > 0 && vh > 0 && (vw != m_nVisibleWidth || vh != m_nVisibleHeight || m_GridBuffer.GetWidth() != vw)) {
        m_nVisibleWidth = vw;
        m_nVisibleHeight = vh;
        m_GridBuffer.Create(vw, vh, 1);
        m_CleanGrid.Create(vw, vh, 1);
        // The new buffers are blank and the number of thumbnails in view may differ.
        forceStrip = true;
    }
    const int64_t cell = GetCellSize();
    const int64_t visibleColumns = cell > 0 ? m_nVisibleWidth / cell : 0;
    // Leaves room for rows cut off at both edges: a height of 600 with cells of 100 gives 6.99 +
    // 1.5, cut to 8.
    const int64_t visibleRows =
        cell > 0 ? static_cast<int64_t>(static_cast<double>(m_nVisibleHeight + cell - 1) / cell + 1.5) : 0;
    if (visibleColumns != m_nVisibleColumns || visibleRows != m_nVisibleRows)
        forceStrip = true;
    m_nVisibleColumns = visibleColumns;
    m_nVisibleRows = visibleRows;
    m_nGridWidth = visibleColumns * cell;
    const int64_t n = EntryCount();
    // 20 entries in 6 visible columns make 4 rows. When all entries fit side by side there is a
    // single row with one column for each entry.
    if (visibleColumns > 0 && visibleColumns < n) {
        m_nColumns = visibleColumns;
        m_nRows = (n + m_nColumns - 1) / m_nColumns;
    } else {
        m_nColumns = n;
        m_nRows = n > 0 ? 1 : 0;
    }
    m_nContentHeight = m_nRows * cell;
    if (m_pScrollView)
        m_pScrollView->SetVerticalLineStep(1);
    // The strip depends on the column and row counts above, and the grid is painted from the
    // strip, so this order is fixed.
    FillStrip(forceStrip);
    PaintCleanGrid();
    // Painting the grid has wiped out the enlarged thumbnail, so the next mouse move must be free
    // to draw it again.
    m_pHovered = nullptr;
    if (redraw)
        Redraw();
}

int64_t CDV_VrimControlMonogramThumbnails::HitTest(int64_t x, int64_t y, int64_t* cellLeft, int64_t* cellTop)
{
    const int64_t cell = GetCellSize();
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    // Points arrive relative to the visible area: the scroll offsets make them grid points.
    x += std::max<int64_t>(sx, 0);
    const int64_t gy = y - GetHeaderOffset() + std::max<int64_t>(sy, 0);
    if (cell <= 0 || y < kBorder || x < kBorder || x > m_nGridWidth)
        return -1;
    if (m_nColumns > 0 && x >= m_nColumns * cell)
        return -1;  // right of the last column
    const int64_t column = x / cell, row = gy / cell;
    const int64_t dx = x - column * cell, dy = gy - row * cell;
    // With cells of 100, x = 205 is 5 into column 2 and can hit, while x = 202 is only 2 in and
    // misses.
    if (dx < kBorder || dx > cell - kBorder || dy < kBorder || dy > cell - kBorder)
        return -1;
    const int64_t index = row * m_nColumns + column;
    if (index < 0 || index >= EntryCount())
        return -1;
    // The corner is returned relative to the visible area, the coordinates in which the grid
    // buffer is painted.
    if (cellLeft)
        *cellLeft = column * cell - std::max<int64_t>(sx, 0);
    if (cellTop)
        *cellTop = row * cell - std::max<int64_t>(sy, 0);
    return index;
}

int64_t CDV_VrimControlMonogramThumbnails::OnMouseDown(int64_t x, int64_t y, uint64_t modifiers)
{
    (void)modifiers;
    m_nLastX = x;
    m_nLastY = y;
    CDV_VrimMonogramSource* entry = GetItem(HitTest(x, y));
    if (entry && m_pDialog)
        m_pDialog->OnThumbnailChosen(entry);
    return entry ? 1 : 0;
}

void CDV_VrimControlMonogramThumbnails::OnMouseUp(int64_t x, int64_t y)
{
    m_nLastX = x;
    m_nLastY = y;
}

void CDV_VrimControlMonogramThumbnails::OnMouseMove(int64_t x, int64_t y)
{
    m_nLastX = x;
    m_nLastY = y;
    int64_t left = 0, top = 0;
    const int64_t index = HitTest(x, y, &left, &top);
    CDV_VrimMonogramSource* entry = GetItem(index);
    // Moving within one thumbnail, or over empty space, changes nothing and needs no repaint.
    if (entry == m_pHovered)
        return;
    const int64_t cell = GetCellSize();
    if (m_pHovered)  // take the enlarged one away
        m_CleanGrid.DrawInto(m_GridBuffer, 0, 0);
    m_pHovered = entry;
    if (entry) {
        // Together this puts the picture 6 pixels left of and above the cell, so it overlaps the
        // edges.
        m_nHoverLeft = left + kBorder - 10;
        m_nHoverTop = top + kBorder - 10;
        const int64_t slot = index - m_nFirst;
        // Copied at full size whatever the scale: a cell of 50 shows the same 96-pixel picture as
        // one of 100. An entry outside the strip gets no enlargement.
        if (slot >= 0 && slot < m_nCount)
            PaintScaled(m_Strip, static_cast<double>(slot * kSquare + 2), 2, 96, 96, m_GridBuffer,
                        static_cast<double>(m_nHoverLeft), static_cast<double>(m_nHoverTop), 1.0);
        m_bHoverTimer = true;
    }
    (void)cell;
    Redraw();
}

void CDV_VrimControlMonogramThumbnails::ShowFolder(CDV_VrimMonogramFolder* folder)
{
    // Just the pointer is kept, so the folder has to stay alive while it is shown.
    m_pFolder = folder;
    m_nState = folder ? 4 : 0;
    if (!folder)
        m_GridBuffer.FillAll(kGrey);
    Relayout(false, true);
    Redraw();
    ScrollTo(0, 0);
    // Comes after Relayout, which works out the content height that the scroll view asks for.
    if (m_pScrollView)
        m_pScrollView->FitDocumentView();
}

void CDV_VrimControlMonogramThumbnails::SetScale(double scale)
{
    m_dScale = scale;
    // A new cell size changes the rows and columns, so the strip is rebuilt along with the grid.
    Relayout(true, true);
    ScrollTo(0, 0);
}

void CDV_VrimControlMonogramThumbnails::OnViewResized()
{
    Relayout(true);
}

void CDV_VrimControlMonogramThumbnails::OnDraw(CDV_NativeGraphicsContext context)
{
    if (!context)
        return;
    int64_t sx = 0, sy = 0;
    GetScrollOffset(sx, sy);
    const DV_RECT source{0, 0, m_nVisibleWidth, m_nVisibleHeight};
    // The buffer holds just the visible part, so it is drawn at the scroll position; a negative
    // vertical offset counts as 0, as in painting and hit testing.
    const DV_RECT dest{sx, std::max<int64_t>(sy, 0), sx + m_nVisibleWidth, std::max<int64_t>(sy, 0) + m_nVisibleHeight};
    m_GridBuffer.DrawRectToCGContext(source, context, dest);
}
