/*
 * Shows stone templates as pictures in a grid of square cells and keeps track of the chosen one.
 * Resize derives the number of columns from the width, and drawing, hit testing and content height
 * all depend on that number. Render draws every entry of the list into an off-screen surface, and
 * OnDraw merely copies the surface to the view. Selection changes therefore need Render before
 * Redraw to become visible.
 */
#include "effects/internal/CDV_VrimControlRhinestoneStones.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/fills/CDV_VrimStoneTemplates.h"

namespace {

constexpr uint32_t kStoneChooserSurfaceKind = 2;
constexpr uint32_t kStoneChooserWhite = 0xFFFFFFu;
// Blue in 0x00BBGGRR order.
constexpr uint32_t kStoneChooserFrame = 0xFFFF0000u;
// Room left around a picture inside its cell.
constexpr double kStoneChooserMargin = 4.0;

}  // namespace

CDV_VrimControlRhinestoneStones::CDV_VrimControlRhinestoneStones(CDV_VrimFxWorkspace* workspace,
                                                                 CDV_VrimRhinestoneDialog* owner)
    : m_pWorkspace(workspace), m_pOwner(owner)
{
}

CDV_VrimControlRhinestoneStones::~CDV_VrimControlRhinestoneStones() = default;

void CDV_VrimControlRhinestoneStones::WrapNative(CDV_NativeView view)
{
    WrapNativeView(kVrimStoneChooserPeerClass, view);
}

CDV_VrimStoneTemplateList* CDV_VrimControlRhinestoneStones::List() const
{
    // A list set on the control takes precedence over the looked-up one; callers handle null.
    return m_pList ? m_pList : FindStoneTemplates(nullptr);
}

void CDV_VrimControlRhinestoneStones::Resize(int64_t width, int64_t height)
{
    m_nWidth = width;
    m_nHeight = height;
    // Whole cells only: a remainder at the right stays blank, and a width below one cell gives 0
    // columns.
    m_nColumns = width / kCellSize;
    // The flag is true only for a non-empty size whose surface was created; Render and OnDraw rely
    // on it.
    m_bSurface = width > 0 && height > 0 && m_dc.Create(width, height, kStoneChooserSurfaceKind);
}

bool CDV_VrimControlRhinestoneStones::OnInit()
{
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    Resize(width, height);
    Render();
    return true;
}

int64_t CDV_VrimControlRhinestoneStones::OnSize(int64_t width, int64_t height)
{
    Resize(width, height);
    Render();
    Redraw();
    return 0;
}

void CDV_VrimControlRhinestoneStones::GetContentSize(int64_t& width, int64_t& height)
{
    // A fixed height would leave the rows past it out of reach.
    const CDV_VrimStoneTemplateList* list = List();
    const int64_t count = list ? static_cast<int64_t>(list->m_vEntries.size()) : 0;
    // Rounds up so that a part-filled last row counts: 7 entries in 3 columns give (7 + 2) / 3 = 3
    // rows.
    const int64_t rows = m_nColumns > 0 ? (count + m_nColumns - 1) / m_nColumns : 0;
    width = m_nWidth;
    height = rows * kCellSize;
}

void CDV_VrimControlRhinestoneStones::OnDraw(CDV_NativeGraphicsContext context)
{
    if (m_bSurface)
        m_dc.DrawToCGContext(context, m_nWidth, m_nHeight);
}

void CDV_VrimControlRhinestoneStones::OnViewMouseDown(int64_t x, int64_t y, uint64_t /*flags*/)
{
    SelectAt(x, y);
}

// A null entry means the first template of the list, or no selection when the list is missing or
// empty. With redraw false the picture stays old until the next Render.
void CDV_VrimControlRhinestoneStones::SelectTemplate(CDV_VrimStoneTemplate* entry, bool redraw)
{
    if (!entry) {
        const CDV_VrimStoneTemplateList* list = List();
        entry = list && !list->m_vEntries.empty() ? list->m_vEntries.front() : nullptr;
    }
    m_pSelected = entry;
    if (redraw) {
        Render();
        Redraw();
    }
}

bool CDV_VrimControlRhinestoneStones::SelectAt(int64_t x, int64_t y)
{
    const CDV_VrimStoneTemplateList* list = List();
    if (!list || x < 0 || y < 0 || m_nColumns <= 0)
        return false;
    const int64_t column = x / kCellSize;
    // A click right of the last column is not in a cell.
    if (column >= m_nColumns)
        return false;
    // With 4 columns, a click in column 1 of row 2 gives 1 + 2 * 4 = 9. Clicks past the last entry
    // return false and keep the selection.
    const int64_t index = column + (y / kCellSize) * m_nColumns;
    if (index >= static_cast<int64_t>(list->m_vEntries.size()))
        return false;
    m_pSelected = list->m_vEntries[static_cast<size_t>(index)];
    Render();
    Redraw();
    return true;
}

// The reverse of the index sum in SelectAt: with 4 columns, index 9 is column 1 of row 2. The
// minimum of one column avoids a division by zero.
DV_RECT CDV_VrimControlRhinestoneStones::CellOf(int64_t index) const
{
    const int64_t columns = std::max<int64_t>(m_nColumns, 1);
    const int64_t left = kCellSize * (index % columns);
    const int64_t top = kCellSize * (index / columns);
    return DV_RECT{left, top, left + kCellSize, top + kCellSize};
}

void CDV_VrimControlRhinestoneStones::Render()
{
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    // Catches a client size that changed without a call to OnSize; an empty client size keeps the
    // last layout.
    if (width > 0 && height > 0 && (width != m_nWidth || height != m_nHeight))
        Resize(width, height);
    if (!m_bSurface)
        return;
    m_dc.FillAll(kStoneChooserWhite);
    const CDV_VrimStoneTemplateList* list = List();
    if (!list || m_nWidth < kCellSize)
        return;
    for (size_t k = 0; k < list->m_vEntries.size(); ++k) {
        CDV_VrimStoneTemplate* entry = list->m_vEntries[k];
        const DV_RECT cell = CellOf(static_cast<int64_t>(k));
        if (entry && entry->m_pDrawing) {
            const CDV_Box2d box = entry->m_pDrawing->GetBounds();
            const double w = box.maxX - box.minX, h = box.maxY - box.minY;
            const double room = kCellSize - 2.0 * kStoneChooserMargin;
            // The longer side fills the room, and a drawing without extent keeps scale 1 to avoid
            // dividing by zero.
            const double scale = std::max(w, h) > 0.0 ? room / std::max(w, h) : 1.0;
            m_dc.Save();
            // The calls act on the drawing in reverse order: its corner moves to the origin, it is
            // scaled, then it is centred in the cell. A picture twice as wide as high fills the
            // width and gets a quarter of the room above and below.
            m_dc.Translate(cell.left + kStoneChooserMargin + (room - w * scale) / 2.0,
                           cell.top + kStoneChooserMargin + (room - h * scale) / 2.0);
            m_dc.Scale(scale, scale);
            m_dc.Translate(-box.minX, -box.minY);
            entry->Draw(&m_dc);
            m_dc.Restore();
        }
        // Drawn after Restore, so the frame is not scaled with the picture.
        if (entry == m_pSelected)
            m_dc.FrameRect(cell, kStoneChooserFrame);
    }
}
