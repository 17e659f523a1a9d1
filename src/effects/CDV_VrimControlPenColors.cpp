/*
 * Lists the pens of a pen set as rows with a colour square and a name, and lets a click choose
 * one. Render builds the visible rows in an off-screen image, starting at the scroll offset, which
 * counts rows. Resizing, scrolling, a new set and a click all end in Render, and OnDraw runs it
 * once more before copying the image to the view. The set and the selected pen are plain pointers
 * that this class does not delete.
 */
#include "effects/internal/CDV_VrimControlPenColors.h"

#include <algorithm>

#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "ui/CDV_FontInfo.h"

namespace {

constexpr uint32_t kPenListSurfaceKind = 1;  // a 32-bit image, drawn into the view
constexpr uint32_t kPenListWhite = 0xFFFFFFu;
constexpr uint32_t kPenListSelected = 0xFFD5B5u;  // red 181, green 213, blue 255 (0x00BBGGRR)
constexpr uint32_t kPenListFrame = 0xCCCCCCu;
constexpr uint32_t kPenListText = 0x000000u;

}  // namespace

CDV_VrimControlPenColors::CDV_VrimControlPenColors(CDV_Dialog* owner) : m_pOwner(owner) {}

CDV_VrimControlPenColors::~CDV_VrimControlPenColors() = default;

void CDV_VrimControlPenColors::WrapNative(CDV_NativeView view)
{
    WrapNativeView(kVrimPenColorsPeerClass, view);
}

bool CDV_VrimControlPenColors::OnInit()
{
    if (m_pScrollView)
        m_pScrollView->SetVerticalLineStep(kRowHeight);
    int64_t width = 0, height = 0;
    GetClientSize(width, height);
    OnSize(width, height);
    return true;
}

int64_t CDV_VrimControlPenColors::OnSize(int64_t width, int64_t height)
{
    // Both sizes are raised to at least 1, so the image is not requested with an empty size before
    // the view is laid out.
    m_nWidth = std::max<int64_t>(width, 1);
    m_nHeight = std::max<int64_t>(height, 1);
    m_dc.Create(m_nWidth, m_nHeight, kPenListSurfaceKind);
    Render();
    return 0;
}

void CDV_VrimControlPenColors::GetContentSize(int64_t& width, int64_t& height)
{
    width = m_nContentWidth;
    // The height is the number of pens, not points, to match the row-based scroll offset.
    height = m_pSet ? m_pSet->GetPenCount() : 0;
}

void CDV_VrimControlPenColors::ScrollTo(int64_t x, int64_t y)
{
    // The base class must move the offset first, because Render reads it back to find the first
    // row.
    CDV_ControlScrollViewContent::ScrollTo(x, y);
    Refresh(true);
}

void CDV_VrimControlPenColors::Refresh(bool redraw)
{
    if (!redraw)
        return;
    Render();
    Redraw();
}

void CDV_VrimControlPenColors::OnDraw(CDV_NativeGraphicsContext context)
{
    // Rendering at paint time picks up pen colours and names changed since the last Refresh.
    Render();
    m_dc.DrawToCGContext(context, m_nWidth, m_nHeight);
}

void CDV_VrimControlPenColors::OnViewMouseDown(int64_t x, int64_t y, uint64_t /*flags*/)
{
    SelectAt(x, y);
}

void CDV_VrimControlPenColors::SetPenSet(CDV_VrimPenSet* set, CDV_VrimPen* pen)
{
    m_pSet = set;
    m_pPen = pen;
    if (m_pScrollView)
        m_pScrollView->SetScrollOffset(0, 0);
    Refresh(true);
}

void CDV_VrimControlPenColors::SelectAt(int64_t /*x*/, int64_t y)
{
    if (!m_pSet || y < 0)
        return;
    int64_t sx = 0, first = 0;
    GetScrollOffset(sx, first);
    // The clicked row is counted from the first visible one: with first = 4, a click in the third
    // visible row asks for pen 6. A null result leaves the selection as it was.
    CDV_VrimPen* pen = m_pSet->GetPen(y / kRowHeight + first);
    if (!pen)
        return;
    m_pPen = pen;
    Refresh(true);
}

void CDV_VrimControlPenColors::Render()
{
    if (!m_dc.IsValid())
        return;
    m_dc.FillAll(kPenListWhite);
    if (!m_pSet)
        return;
    int64_t sx = 0, first = 0;
    GetScrollOffset(sx, first);
    // An offset outside the set leaves the image white.
    if (first < 0 || first >= m_pSet->GetPenCount())
        return;
    DV_RECT visible;
    GetVisibleRect(visible);
    int64_t width = visible.right - visible.left, height = visible.bottom - visible.top;
    if (width <= 0 || height <= 0) {
        width = m_nWidth;
        height = m_nHeight;
    }
    // Kept for GetContentSize, which reports it as the content width.
    m_nContentWidth = width;
    CDV_FontInfo font;
    font.SetSize(10);
    m_dc.SetFont(font);
    // The selected pen is highlighted only while it belongs to the shown set.
    const bool selectedHere = m_pPen && m_pSet->IndexOf(m_pPen) >= 0;
    int64_t top = 0;
    // The test on top lets a last row that is only partly visible be drawn too.
    for (int64_t i = first; i < m_pSet->GetPenCount() && top < height; ++i, top += kRowHeight) {
        CDV_VrimPen* pen = m_pSet->GetPen(i);
        const DV_RECT row{0, top, width, top + kRowHeight};
        if (selectedHere && pen == m_pPen)
            m_dc.FillRect(row, kPenListSelected);
        m_dc.FrameRect(row, kPenListFrame);
        m_dc.FillRect(DV_RECT{4, top + 4, 20, top + 20}, pen->m_clrPen);
        m_dc.SetColor(kPenListText);
        m_dc.DrawText(pen->m_strName, 32, top + 17);
    }
}
