// Copying, comparing and drawing line styles.
#include <cmath>

#include "document/CDV_VrimLineStyle.h"
#include "ui/CDV_DrawContext.h"

void CopyLineStyle(CDV_VrimLineStyle& destination, const CDV_VrimLineStyle& source)
{
    // Copies the count as it stands, without normalising the record again.
    destination.m_bCustom = source.m_bCustom;
    destination.m_nCount = source.m_nCount;
    for (int i = 0; i < kVrimDashLengthCount; ++i)
        destination.m_dLengths[i] = source.m_dLengths[i];
}

bool LineStyleEqual(const CDV_VrimLineStyle& a, const CDV_VrimLineStyle& b)
{
    return a == b;
}

std::vector<std::pair<double, double>> LineStyleSegments(const CDV_VrimLineStyle& style, const DV_RECT& rect,
                                                         bool needWidth)
{
    std::vector<std::pair<double, double>> segments;
    const double left = static_cast<double>(rect.left + 4);
    const double right = static_cast<double>(rect.right - 4);
    const int64_t count = style.m_nCount;
    // A count outside the array is drawn as a solid line, which also keeps the index into the
    // lengths valid in the loop below.
    if (count <= 0 || count > kVrimDashLengthCount) {
        segments.emplace_back(left, right);
        return segments;
    }
    // Solid styles have already returned, so a narrow rectangle loses only its dashes.
    if (needWidth && rect.right - rect.left <= 8)
        return segments;
    double x = left;
    double cycleStart = x;
    bool drawing = true;
    int64_t i = 0;
    while (x < right) {
        // Positions are cut to whole units. For 6/3 in a rectangle from 0 to 30 the walk starts at
        // 4 and gives (4, 10), (13, 19), (22, 28); the last dash is not clipped to the bound of
        // 26.
        const double next = x + style.m_dLengths[i];
        if (!std::isfinite(next))
            break;
        if (drawing)
            segments.emplace_back(x, std::trunc(next));
        drawing = !drawing;
        x = std::trunc(next);
        if (++i == count) {
            i = 0;
            // With lengths 0.5/0.5 from 4, both steps are cut back to 4, so the first cycle ends
            // where it began and the walk stops.
            if (x <= cycleStart)
                break;  // a cycle that does not advance would never end
            cycleStart = x;
        }
    }
    return segments;
}

namespace {

void StrokeSegments(CDV_DrawContext& dc, const std::vector<std::pair<double, double>>& segments, double y)
{
    dc.SetColor(0x000000u);
    dc.SetLineWidth(1.0);
    // Each segment starts with its own MoveTo, so the gaps stay blank although one Stroke call
    // paints them all.
    for (const auto& [from, to] : segments) {
        dc.MoveTo(from, y);
        dc.LineTo(to, y);
    }
    dc.Stroke(0);
}

}  // namespace

void DrawLineStyle(const CDV_VrimLineStyle& style, CDV_DrawContext& dc)
{
    DV_RECT rect;
    rect.right = dc.GetWidth();
    rect.bottom = dc.GetHeight();
    dc.FillAll(0xFFFFFFu);
    StrokeSegments(dc, LineStyleSegments(style, rect, true), static_cast<double>(rect.bottom / 2));
}

CDV_CGImageRef CreateLineStyleImage(const CDV_VrimLineStyle& style, int64_t width, int64_t height)
{
    CDV_DrawContext dc;
    if (width <= 0 || height <= 0 || !dc.Create(width, height, 6))
        return nullptr;
    dc.Clear();
    DV_RECT rect;
    rect.right = width;
    rect.bottom = height;
    // The division is on integers: a height of 15 puts the line at 7.
    StrokeSegments(dc, LineStyleSegments(style, rect, true), static_cast<double>(height / 2));
    return dc.CreateCGImage();
}

void DrawLineStyleCG(const CDV_VrimLineStyle& style, CDV_CGContext& context, const DV_RECT& rect)
{
    const int64_t width = rect.right - rect.left, height = rect.bottom - rect.top;
    CDV_DrawContext dc;
    if (width <= 0 || height <= 0 || !dc.Create(width, height, 6))
        return;
    dc.Clear();
    // The dashes are laid out on a surface of the rectangle's size, with coordinates local to it;
    // DrawImage then moves the result to the rectangle's own left and top.
    DV_RECT local;
    local.right = width;
    local.bottom = height;
    StrokeSegments(dc, LineStyleSegments(style, local, false), static_cast<double>(height / 2));
    if (CDV_CGImageRef image = dc.CreateCGImage())
        context.DrawImage(*image, double(rect.left), double(rect.top), double(width), double(height));
}
