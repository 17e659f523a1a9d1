#include "text/internal/CDV_VrimObjectGroupTextVertical.h"

#include <algorithm>

#include "document/CDV_VrimHighlightBox.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

constexpr double kVerticalUnitsPerInch = 96.0;

}  // namespace

CDV_VrimObjectGroupTextVertical::CDV_VrimObjectGroupTextVertical()
{
    m_nLayoutKind = kVrimTextLayoutVertical;
}

CDV_VrimObject* CDV_VrimObjectGroupTextVertical::NewInstance()
{
    return new CDV_VrimObjectGroupTextVertical();
}

double CDV_VrimObjectGroupTextVertical::Pitch(const CDV_VrimObjectGlyph* glyph)
{
    return glyph ? glyph->m_dFontSize * glyph->m_dTracking : 0.0;
}

void CDV_VrimObjectGroupTextVertical::Reflow(double)
{
    double y = m_dOriginY;
    for (int64_t i = 0; i < GetChildCount(); ++i) {
        CDV_VrimObjectGlyph* glyph = GetGlyphAt(i);
        if (!glyph)
            continue;
        glyph->SetLine(1);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        glyph->GetHiliteBox()->GetTopEdge(&x1, &y1, &x2, &y2);
        const double cellWidth = std::abs(x2 - x1) / kVerticalUnitsPerInch;
        double x = 0, top = 0;
        GetCellCorner(glyph, &x, &top);
        // The vertical offset of a column glyph moves it to the right of the column line.
        const double left = m_dOriginX - cellWidth * 0.5 + glyph->m_dVerticalOffset;
        MoveGlyph(glyph, left - x / kVerticalUnitsPerInch, y - top / kVerticalUnitsPerInch);
        y += Pitch(glyph);
    }
    SettleAll();
}

void CDV_VrimObjectGroupTextVertical::GetCaretRect(double* x1, double* y1, double* x2, double* y2)
{
    const int64_t count = GetChildCount();
    if (count == 0) {
        *x1 = m_rcEmptyCaret[0];
        *y1 = m_rcEmptyCaret[1];
        *x2 = m_rcEmptyCaret[2];
        *y2 = m_rcEmptyCaret[3];
        return;
    }
    const int64_t cursor = std::clamp<int64_t>(m_nCursor, 0, count);
    CDV_VrimObjectGlyph* glyph = GetGlyphAt(cursor < count ? cursor : count - 1);
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (cursor < count)
        glyph->GetHiliteBox()->GetTopEdge(&ax, &ay, &bx, &by);
    else
        glyph->GetHiliteBox()->GetBottomEdge(&ax, &ay, &bx, &by);
    const double cx = (ax + bx) * 0.5, cy = (ay + by) * 0.5;
    const double half = glyph->m_dFontSize * kVerticalUnitsPerInch * 0.5;
    *x1 = cx - half;
    *y1 = cy;
    *x2 = cx + half;
    *y2 = cy;
}
