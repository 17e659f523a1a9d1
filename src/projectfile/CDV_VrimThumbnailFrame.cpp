/*
 * Makes the preview PNG of a project, either from its first page or as a drawing of an empty mat.
 * InstallVrimProjectPreview registers MakeVrimProjectPreview with the project writers and sets the
 * page renderer that it consults. For the mat picture, Layout turns the mat size into whole inch
 * cells, creates the surface and calls DrawMat, after which SavePng writes the result. The scale
 * must be set before Layout, since all pixel sizes come from GetCellSize, and after Init, which
 * puts it back to 1.
 */
#include "projectfile/CDV_VrimThumbnailFrame.h"

#include <cmath>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPagePreview.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnV6.h"

namespace
{
// Shared by all previews; while it is null, requests for the first page get the mat picture.
FDV_VrimPagePreviewRenderer g_pagePreviewRenderer = nullptr;

// Whole part of a pixel position.
int64_t Whole(double v)
{
    return static_cast<int64_t>(v);
}
}  // namespace

CDV_VrimThumbnailFrame::CDV_VrimThumbnailFrame()
{
    Init(1);
}

void CDV_VrimThumbnailFrame::Init(int32_t mode)
{
    m_nCellsAcross = 0;
    m_nCellsDown = 0;
    m_rcFrame = DV_RECT{};
    m_nOriginX = 0;
    m_nOriginY = 0;
    m_nMode = mode;
    m_dScale = 1.0;
}

void CDV_VrimThumbnailFrame::SetScale(double scale)
{
    m_dScale = scale;
}

// Also stores the cell counts, which DrawGrid and DrawMat read later, so it has to run before
// either. At scale 0.5 a cell is 48 pixels, and 12 by 24 cells give a frame of 576 by 1152.
void CDV_VrimThumbnailFrame::ComputeFrame(int64_t across, int64_t down, DV_RECT& frame)
{
    const double c = GetCellSize();
    frame.left = 0;
    frame.top = 0;
    frame.right = Whole(static_cast<double>(across) * c);
    frame.bottom = Whole(static_cast<double>(down) * c);
    m_nCellsAcross = across;
    m_nCellsDown = down;
    m_nOriginX = 0;
    m_nOriginY = 0;
}

// Returns nothing: when the surface cannot be made no drawing takes place, and the caller finds
// out through IsValid.
void CDV_VrimThumbnailFrame::Layout(bool notVertical, CDV_VrimDocument* document, double matWidth,
                                    double matHeight)
{
    m_bNotVertical = notVertical ? 1 : 0;
    m_nTickLength = 6;
    const double across = notVertical ? matWidth : matHeight;
    const double down = notVertical ? matHeight : matWidth;
    // Fractions of an inch are dropped; a mat under one inch gives the smallest surface.
    const int64_t n = std::isfinite(across) && across > 0.0 && across < 1e6 ? Whole(across) : 0;
    // The limits keep NaN, infinite and huge sizes away from the cast in Whole, which is undefined
    // for values outside the integer's range. They count as 0 cells, while 12.5 inches count as
    // 12.
    const int64_t m = std::isfinite(down) && down > 0.0 && down < 1e6 ? Whole(down) : 0;
    ComputeFrame(n, m, m_rcFrame);
    if (!Create(m_rcFrame.right - m_rcFrame.left, m_rcFrame.bottom - m_rcFrame.top, 1))
        return;
    DrawMat(document);
}

void CDV_VrimThumbnailFrame::DrawGrid(CDV_DrawContext& dc, const DV_RECT& r)
{
    const double c = GetCellSize();
    const int64_t n = m_nCellsAcross;
    const int64_t m = m_nCellsDown;
    const double left = static_cast<double>(r.left);
    const double top = static_cast<double>(r.top);
    const double right = left + static_cast<double>(n) * c;
    const double bottom = top + static_cast<double>(m) * c;

    dc.SetLineWidth(1.0);
    dc.SetColor(kVrimThumbLightBlue);
    // Runs to n inclusive, because n cells have n + 1 border lines.
    for (int64_t k = 0; k <= n; ++k)
    {
        // The half pixel puts a line of width 1 over a single pixel column instead of half over
        // two.
        const double x = static_cast<double>(Whole(left + static_cast<double>(k) * c)) + 0.5;
        dc.MoveTo(x, top);
        dc.LineTo(x, bottom);
    }
    for (int64_t k = 0; k <= m; ++k)
    {
        const double y = static_cast<double>(Whole(top + static_cast<double>(k) * c)) + 0.5;
        dc.MoveTo(left, y);
        dc.LineTo(right, y);
    }
    dc.Stroke(0);

    dc.Save();
    dc.SetLineWidth(1.0);
    dc.SetColor(kVrimThumbMidBlue);
    for (int j = 0; j < 3; ++j)
    {
        // n / 2 is a whole-number division: 12 cells give lines at 0, 6 and 12, the two edges and
        // the centre.
        const double x = static_cast<double>(Whole(left + static_cast<double>(j * (n / 2)) * c)) + 0.5;
        dc.MoveTo(x, top);
        dc.LineTo(x, bottom);
        const double y = static_cast<double>(Whole(top + static_cast<double>(j * (m / 2)) * c)) + 0.5;
        dc.MoveTo(left, y);
        dc.LineTo(right, y);
    }
    dc.Stroke(0);
    dc.Restore();
}

// Paints from back to front, so the order of the steps decides what stays visible: background,
// mat, grid, cuttable area, ticks, markers. Save and Restore enclose the drawing settings changed
// on the way.
void CDV_VrimThumbnailFrame::DrawMat(CDV_VrimDocument* document)
{
    if (!IsValid())
        return;
    const double W = static_cast<double>(GetWidth());
    const double H = static_cast<double>(GetHeight());
    const int64_t n = m_nCellsAcross;
    const int64_t m = m_nCellsDown;
    const double c = GetCellSize();
    const double h = c / 2.0;

    Save();
    FillAll(kVrimThumbCream);
    SetFillRule(0);
    FillRoundRect(DV_REALRECT{-1.0, -1.0, W + 1.0, H + 1.0}, kVrimThumbBlack, 10.0);
    FillRoundRect(DV_REALRECT{0.0, 0.0, W, H}, kVrimThumbLightBlue, 10.0);
    FillRoundRect(DV_REALRECT{0.0, 0.0, W, H}, kVrimThumbWhite, 8.0);

    DrawGrid(*this, DV_RECT{0, 0, GetWidth(), GetHeight()});

    // The cuttable area, inset by the cut area's left and top edges.
    const double L = document ? document->GetCutAreaLeft() : 0.0;
    const double T = document ? document->GetCutAreaTop() : 0.0;
    const double x1 = static_cast<double>(Whole(L * c));
    const double y1 = static_cast<double>(Whole(T * c));
    // The left inset is used on the right as well, and the top one at the bottom. With an inset of
    // 0.5 inch, 48-pixel cells and W = 576, the outline runs from x = 24 to 552. Without a
    // document both insets are 0 and it follows the mat's edge.
    const double x2 = static_cast<double>(Whole(W - L * c));
    const double y2 = static_cast<double>(Whole(H - T * c));
    SetLineWidth(1.0);
    SetColor(kVrimThumbMidBlue);
    const double dash[2] = {2.0, 2.0};
    SetDash(dash, 2);
    MoveTo(x1, y1);
    LineTo(x2, y1);
    LineTo(x2, y2);
    LineTo(x1, y2);
    LineTo(x1, y1);
    Stroke(0);
    // Ends the dashes, so that the ticks are drawn solid.
    SetDash(nullptr, 0);

    // Ruler ticks: every quarter inch, the whole inches wider and darker.
    auto tick = [this](int64_t i, double x0, double y0, double x1e, double y1e) {
        const bool inch = i % 4 == 0;
        SetLineWidth(inch ? 2.0 : 1.0);
        SetColor(inch ? kVrimThumbMidBlue : kVrimThumbLightBlue);
        MoveTo(x0, y0);
        LineTo(x1e, y1e);
        // Strokes each tick by itself, because width and colour change from one to the next.
        Stroke(0);
    };
    const double len = static_cast<double>(m_nTickLength);
    // The mat's two edges get no tick: 12 cells have i from 1 to 47, of which 4, 8 and so on up to
    // 44 are whole inches.
    for (int64_t i = 1; n > 0 && i <= 4 * n - 1; ++i)
    {
        const double x = static_cast<double>(i) * c / 4.0;
        tick(i, x, 1.0, x, 1.0 + len);
    }
    for (int64_t i = 1; m > 0 && i <= 4 * m - 1; ++i)
    {
        const double y = static_cast<double>(i) * c / 4.0;
        tick(i, 1.0, y, 1.0 + len, y);
    }

    // Orientation markers.
    SetColor(kVrimThumbMidBlue);
    if (!m_bNotVertical)
    {
        const double mx = static_cast<double>(Whole(W / 2.0));
        MoveTo(mx - h, 4.0);
        // The tip lies above the surface, so only the part from y = 0 to 4 can show. With h = 24
        // that part is 36 pixels wide at the edge and widens to 48.
        LineTo(mx, -12.0);
        LineTo(mx + h, 4.0);
        ClosePath();
        Fill(0);
        MoveTo(0.0, H);
        LineTo(h, H);
        LineTo(0.0, H - h);
        ClosePath();
        Fill(0);
    }
    else
    {
        const double my = static_cast<double>(Whole(H / 2.0));
        MoveTo(8.0, my + h);
        // Here the tip lies left of the surface; with h = 24 the marker is 24 pixels high at the
        // edge.
        LineTo(-8.0, my);
        LineTo(8.0, my - h);
        ClosePath();
        Fill(0);
        MoveTo(W, H);
        LineTo(W - h, H);
        LineTo(W, H - h);
        ClosePath();
        Fill(0);
    }
    Restore();
}

bool CDV_VrimThumbnailFrame::SavePng(const CDV_Path& path, int64_t maxWidth, int64_t maxHeight)
{
    return SaveThumbnailPng(path, maxWidth, maxHeight);
}

void SetVrimPagePreviewRenderer(FDV_VrimPagePreviewRenderer renderer)
{
    g_pagePreviewRenderer = renderer;
}

// A first-page request that fails answers false and does not fall back to the mat picture; that is
// drawn only when the page was not asked for or no renderer is set.
bool MakeVrimProjectPreview(CDV_VrimDocument* document, bool fromFirstPage, const CDV_Path& png)
{
    if (!document)
        return false;
    if (fromFirstPage && g_pagePreviewRenderer)
    {
        CDV_DrawContext context;
        if (!context.Create(kVrimThumbMaxSide, kVrimThumbMaxSide, 1))
            return false;
        if (!g_pagePreviewRenderer(document, 0, context))
            return false;
        return context.SaveThumbnailPng(png, kVrimThumbMaxSide, kVrimThumbMaxSide);
    }
    CDV_VrimThumbnailFrame frame;
    frame.Init(1);
    // The document's zoom is changed for the drawing, so no return may come between here and the
    // restoring step below; a failed save is carried in saved instead.
    const double zoom = document->m_dZoom;
    document->SetZoom(0.5);
    frame.SetScale(0.5);
    double w = 0.0;
    double h = 0.0;
    document->GetMatSize(&w, &h);
    frame.Layout(document->m_nOrientation != kVrimOrientationVertical, document, w, h);
    const bool saved = frame.IsValid() && frame.SavePng(png, kVrimThumbMaxSide, kVrimThumbMaxSide);
    // Should SetZoom refuse the former value, it is written straight into the field, so the
    // document keeps its zoom either way.
    if (!document->SetZoom(zoom))
        document->m_dZoom = zoom;
    return saved;
}

void InstallVrimProjectPreview()
{
    SetJurnPreviewMaker(&MakeVrimProjectPreview);
    SetVrimPagePreviewRenderer(&RenderProjectPagePreview);
}
