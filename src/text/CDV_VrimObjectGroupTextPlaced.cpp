#include "text/internal/CDV_VrimObjectGroupTextPlaced.h"

#include <algorithm>
#include <cmath>

#include "document/CDV_VrimHighlightBox.h"
#include "geometry/CDV_Matrix3x3.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

constexpr double kPlacedUnitsPerInch = 96.0;

}  // namespace

void CDV_VrimObjectGroupTextPlaced::SetSizeMode(int32_t mode, bool all)
{
    CDV_VrimObjectGroupText::SetSizeMode(mode, all);
    Relayout();
}

void CDV_VrimObjectGroupTextPlaced::SetFont(const CDV_VrimFont& font, const CDV_ContentKey* key, bool all)
{
    CDV_VrimObjectGroupText::SetFont(font, key, all);
    Relayout();
}

void CDV_VrimObjectGroupTextPlaced::SetFontSize(int flags, bool all, double size)
{
    CDV_VrimObjectGroupText::SetFontSize(flags, all, size);
    Relayout();
}

void CDV_VrimObjectGroupTextPlaced::SetFontWidth(int flags, bool all, double factor)
{
    CDV_VrimObjectGroupText::SetFontWidth(flags, all, factor);
    Relayout();
}

void CDV_VrimObjectGroupTextPlaced::SetTracking(bool all, double factor)
{
    CDV_VrimObjectGroupText::SetTracking(all, factor);
    Relayout();
}

void CDV_VrimObjectGroupTextPlaced::SetVerticalOffset(bool all, double offset)
{
    CDV_VrimObjectGroupText::SetVerticalOffset(all, offset);
    Relayout();
}

void CDV_VrimObjectGroupTextPlaced::Relayout()
{
    const int64_t cursor = m_nCursor, anchor = m_nAnchor;
    Invalidate();
    Reflow(0.0);
    m_nCursor = cursor;
    m_nAnchor = anchor;
}

void CDV_VrimObjectGroupTextPlaced::ApplyRequestedSize(CDV_VrimObjectGlyph* glyph)
{
    const double before = glyph ? glyph->m_dFontSize : 0.0;
    CDV_VrimObjectGroupText::ApplyRequestedSize(glyph);
    if (glyph && glyph->m_dFontSize != before)
        Relayout();
}

void CDV_VrimObjectGroupTextPlaced::GetCaretRect(double* x1, double* y1, double* x2, double* y2)
{
    const int64_t count = GetChildCount();
    if (count == 0)
        return;
    const int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
    if (cursor < count)
        GetGlyphAt(cursor)->GetCaretEdge(true, x1, y1, x2, y2);
    else
        GetGlyphAt(count - 1)->GetCaretEdge(false, x1, y1, x2, y2);
}

double CDV_VrimObjectGroupTextPlaced::GetAdvanceLength(int64_t n) const
{
    n = std::clamp<int64_t>(n, 0, GetChildCount());
    double sum = 0.0;
    for (int64_t i = 0; i < n; ++i)
        if (const CDV_VrimObjectGlyph* glyph = GetGlyphAt(i))
            sum += glyph->m_dAdvanceWidth;
    return sum * kPlacedUnitsPerInch;
}

void CDV_VrimObjectGroupTextPlaced::ResetGlyph(CDV_VrimObjectGlyph* glyph)
{
    glyph->Invalidate();
    glyph->ResetLayoutTransform();
    SettleGlyph(glyph);
}

void CDV_VrimObjectGroupTextPlaced::GetBaselineOrigin(CDV_VrimObjectGlyph* glyph, double* x, double* y) const
{
    GetCellCorner(glyph, x, y);
    *y += glyph->m_dAscent * kPlacedUnitsPerInch;
}

double CDV_VrimObjectGroupTextPlaced::InkMiddle(const CDV_VrimObjectGlyph* glyph)
{
    const double left = std::fabs(glyph->m_dLeftBearing);
    const double right = std::fabs(glyph->m_dRightBearing);
    return kPlacedUnitsPerInch * (left + (glyph->m_dAdvanceWidth - left - right) * 0.5);
}

void CDV_VrimObjectGroupTextPlaced::PlaceGlyphAt(CDV_VrimObjectGlyph* glyph, double fromX, double fromY, double toX,
                                                 double toY, double angle)
{
    glyph->Invalidate();
    TranslateAfter(glyph->m_mtxTransform.Edit(), toX - fromX, toY - fromY);
    // The matrices turn the x axis towards −y for a positive angle; the layout's angles turn it
    // towards +y (y grows downwards).
    RotateAboutAfter(glyph->m_mtxTransform.Edit(), -angle, toX, toY);
    glyph->m_dPathAngle = angle;
    SettleGlyph(glyph);
}
