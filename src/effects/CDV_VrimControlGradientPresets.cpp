/*
 * Draws a scrolling list of gradient presets into an off-screen surface and turns clicks into a
 * selection that is reported to the owner. The vertical scroll offset counts rows, not points, and
 * DrawRows, OnDraw and OnMouseDown read it the same way. DrawRows paints from the first visible
 * row downwards and records that row, so OnDraw can tell whether the surface still matches the
 * scroll position before copying it to the view. Presets, selection and owner are held as plain
 * pointers that this class does not delete.
 */
#include "effects/internal/CDV_VrimControlGradientPresets.h"

#include "document/fills/CDV_VrimGradientPresets.h"
#include "ui/CDV_FontInfo.h"

namespace {

constexpr uint32_t kPresetSurfaceKind = 2;
constexpr uint32_t kSelectedRow = 0xFFD5B5u;  // red 181, green 213, blue 255 (0x00BBGGRR)
constexpr uint32_t kRowFrame = 0xCCCCCCu;

}  // namespace

CDV_VrimControlGradientPresets::CDV_VrimControlGradientPresets(CDV_VrimGradientPresetsListener* owner)
    : m_pOwner(owner)
{
}

CDV_VrimControlGradientPresets::~CDV_VrimControlGradientPresets() = default;

CDV_VrimGradientPresetSet* CDV_VrimControlGradientPresets::Presets() const
{
    // A set given through SetPresetSet wins; the result can still be null, so callers test it.
    return m_pSet ? m_pSet : FindGradientPresetSet(nullptr);
}

void CDV_VrimControlGradientPresets::WrapNative(CDV_NativeView view)
{
    if (view != nullptr)
        WrapNativeView(kVrimGradientPresetsPeerClassName, view);
}

bool CDV_VrimControlGradientPresets::OnInit()
{
    if (m_pScrollView)
        m_pScrollView->SetVerticalLineStep(kRowHeight);
    // Sizing comes before scrolling, because it creates the surface and draws the first rows.
    OnViewResized();
    ScrollTo(0, 0);
    return true;
}

void CDV_VrimControlGradientPresets::OnViewResized()
{
    DV_RECT visible;
    GetVisibleRect(visible);
    OnSize(visible.right - visible.left, visible.bottom - visible.top);
}

int64_t CDV_VrimControlGradientPresets::OnSize(int64_t width, int64_t height)
{
    m_nWidth = width;
    m_nHeight = height;
    // An empty size keeps the old surface, and DrawRows then returns at once because it tests the
    // stored size.
    if (width > 0 && height > 0)
        m_dc.Create(width, height, kPresetSurfaceKind);
    DrawRows();
    return 0;
}

void CDV_VrimControlGradientPresets::GetContentSize(int64_t& width, int64_t& height)
{
    const CDV_VrimGradientPresetSet* set = Presets();
    width = m_nRowWidth;
    // Height is a number of rows, in step with the row-based scroll offset.
    height = set ? static_cast<int64_t>(set->m_vPresets.size()) : 0;
}

void CDV_VrimControlGradientPresets::Refresh(bool redraw)
{
    if (!redraw)
        return;
    DrawRows();
    Redraw();
}

void CDV_VrimControlGradientPresets::OnDraw(CDV_NativeGraphicsContext context)
{
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return;
    int64_t x = 0, first = 0;
    GetScrollOffset(x, first);
    // Scrolling can move the list without a call to Refresh, so stale rows are redrawn here.
    if (first != m_nDrawnFirst)
        DrawRows();
    // The surface holds the visible rows; the view is the whole list.
    m_dc.DrawToCGContextAt(context, static_cast<double>(x), static_cast<double>(first * kRowHeight));
}

void CDV_VrimControlGradientPresets::SetScrollPosition(int64_t position)
{
    ScrollTo(0, position);
    Refresh(true);
}

void CDV_VrimControlGradientPresets::SetSelected(CDV_VrimGradient* preset)
{
    // The owner is not told from here; OnMouseDown does that after a click.
    m_pSelected = preset;
    Refresh(true);
}

void CDV_VrimControlGradientPresets::DrawRows()
{
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return;
    m_dc.FillAll(0xFFFFFFu);
    CDV_VrimGradientPresetSet* set = Presets();
    int64_t sx = 0, first = 0;
    GetScrollOffset(sx, first);
    m_nDrawnFirst = first;
    DV_RECT visible;
    GetVisibleRect(visible);
    // Without a usable visible rectangle the whole surface is filled with rows.
    if (visible.right <= visible.left || visible.bottom <= visible.top) {
        visible.right = m_nWidth;
        visible.bottom = m_nHeight;
    }
    m_nRowWidth = visible.right - visible.left;
    if (!set || first < 0 || first >= static_cast<int64_t>(set->m_vPresets.size()))
        return;
    CDV_FontInfo font;
    font.SetSize(10);
    m_dc.SetFont(font);
    int64_t r = 0;
    for (size_t i = static_cast<size_t>(first); i < set->m_vPresets.size() && r <= visible.bottom; ++i, r += kRowHeight) {
        CDV_VrimGradient* preset = set->m_vPresets[i];
        DV_RECT row{0, r, m_nRowWidth, r + kRowHeight};
        // Ids are compared instead of pointers, so another object with the same id is highlighted
        // too.
        if (m_pSelected && preset->m_nId == m_pSelected->m_nId)
            m_dc.FillRect(row, kSelectedRow);
        m_dc.FrameRect(row, kRowFrame);
        DV_RECT swatch{4, r + 4, 28, r + 28};
        preset->DrawInRect(m_dc, swatch, true);
        m_dc.FrameRect(swatch, 0x000000u);
        m_dc.SetColor(0x000000u);
        m_dc.DrawText(preset->m_strName, 40, r + 21);
    }
}

void CDV_VrimControlGradientPresets::OnMouseDown(int64_t x, int64_t y)
{
    (void)x;
    CDV_VrimGradientPresetSet* set = Presets();
    int64_t sx = 0, first = 0;
    GetScrollOffset(sx, first);
    // Division rounds towards zero, so a small negative y would otherwise hit the first visible
    // row.
    if (!set || y < 0)
        return;
    // With first = 3 and y = 70, 70 / 32 is 2 and the click picks row 5.
    const int64_t row = first + y / kRowHeight;
    if (row < 0 || row >= static_cast<int64_t>(set->m_vPresets.size()))
        return;
    CDV_VrimGradient* preset = set->m_vPresets[static_cast<size_t>(row)];
    SetSelected(preset);
    if (m_pOwner)
        m_pOwner->OnPresetPicked(preset);
}

void CDV_VrimControlGradientPresets::OnViewMouseDown(int64_t x, int64_t y, uint64_t)
{
    OnMouseDown(x, y);
}
