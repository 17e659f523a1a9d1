// AlphaLigne: exact per-pixel coverage steps and their painting.
#include "geometry/internal/AlphaLigne.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "foundation/CDV_NumberText.h"
#include "geometry/internal/LigneHelpers.h"
#include "geometry/internal/PixelBuffer.h"

namespace {

// floor taken in single precision, then brought into the int32 range.
int64_t FloorFloat(double v)
{
    // Rounding to float first makes a value just below a whole number count as that number:
    // 2.99999999 gives 3, where a double floor would give 2. The fractions AddEdge takes from the
    // result can therefore be slightly negative.
    return ClampToInt32(std::floor(static_cast<double>(static_cast<float>(v))));
}

int64_t CeilClamped(double v)
{
    // Works on the full double, so 3.00000001 gives 4 here while FloorFloat gives 3.
    return ClampToInt32(std::ceil(v));
}

} // namespace

AlphaLigne::AlphaLigne(int firstPixel, int endPixel)
{
    // An empty or reversed range is widened to one pixel, except at INT32_MAX, where adding 1
    // would overflow and the range stays empty.
    if (endPixel <= firstPixel)
        endPixel = firstPixel == INT32_MAX ? firstPixel : firstPixel + 1;
    m_firstPixel = firstPixel;
    m_endPixel = endPixel;
    Clear();
}

AlphaLigne::~AlphaLigne()
{
    m_stepCount = 0;
    m_stepCapacity = 0;
}

void AlphaLigne::Clear()
{
    m_stepCount = 0;
    m_leftX = m_firstPixel - 1;
    m_leftValue = 0.0;
    m_rightX = m_endPixel + 1;
    m_rightValue = 0.0;
    // The touched span starts inverted, so the first edge sets it through min and max, and
    // PaintWith paints nothing for a row without edges.
    m_touchedFirst = m_endPixel;
    m_touchedEnd = m_firstPixel;
}

bool AlphaLigne::Reserve(int k)
{
    if (k <= 0)
        return k >= 0;
    return GrowRecords(m_steps, m_stepCapacity, static_cast<int64_t>(m_stepCount) + k,
                       2 * static_cast<int64_t>(m_stepCount) + k);
}

// Records that coverage changes by `value` from pixel px rightwards. Left of the range the change
// holds for the whole range and goes into m_leftValue; from m_endPixel on it is dropped. A full
// buffer drops it too, so Reserve must come first. px is 64-bit because it can be one past
// INT32_MAX.
void AlphaLigne::AddShare(int64_t px, double value)
{
    if (px < m_firstPixel) {
        m_leftValue += value;
        return;
    }
    if (px >= m_endPixel || m_stepCount >= m_stepCapacity)
        return;
    m_steps[static_cast<size_t>(m_stepCount++)] = {static_cast<int32_t>(px), value};
}

// Turns an edge piece with x0 <= x1 into steps whose running sum from the left is the signed
// coverage of a pixel. `slope` is the height gained per pixel, dy / (x1 - x0).
int AlphaLigne::AddEdge(double x0, double y0, double x1, double y1, double slope)
{
    const double dy = y1 - y0;
    if (dy == 0.0 || !std::isfinite(dy) || !std::isfinite(x0) || !std::isfinite(x1))
        return 0;
    const int64_t ix0 = FloorFloat(x0);
    const int64_t ix1 = FloorFloat(x1);
    const double f0 = x0 - static_cast<double>(ix0);
    const double f1 = x1 - static_cast<double>(ix1);
    if (ix0 >= m_endPixel) {
        // A piece with negative dy would end coverage begun further left. Lying beyond the range
        // it makes no step, so the touched span must reach m_endPixel or PaintWith would stop too
        // early.
        if (y0 > y1)
            m_touchedEnd = m_endPixel;
        return 0;
    }
    m_touchedFirst = static_cast<int32_t>(std::min<int64_t>(m_touchedFirst, ix0));
    const int64_t c1 = CeilClamped(x1);
    if (c1 > m_touchedEnd)
        m_touchedEnd = static_cast<int32_t>(c1);
    if (m_touchedEnd > m_endPixel)
        m_touchedEnd = m_endPixel;
    if (m_touchedFirst < m_firstPixel)
        m_touchedFirst = m_firstPixel;
    if (ix1 < m_firstPixel) {
        m_leftValue += dy;
        return 0;
    }
    // Steps about to be made: the pixels from ix0 to ix1 + 1 that lie in the range.
    const int64_t from = std::max<int64_t>(ix0, m_firstPixel);
    // The pixel after ix1 gets a step as well: it receives what is left of dy once the crossed
    // pixels have their partial areas.
    const int64_t to = std::min<int64_t>(ix1 + 1, m_endPixel - 1);
    if (!Reserve(static_cast<int>(std::max<int64_t>(0, to - from + 1))))
        return 0;
    const int64_t p0 = ix0;
    const int64_t p1 = ix1;
    const double e = slope;
    if (ix0 == ix1) {
        // Within one pixel the covered share is dy times the mean distance to the pixel's right
        // side. From x 2.25 to 2.75 with dy 1, pixel 2 gets 0.5 and pixel 3 the other 0.5.
        const double first = dy * (static_cast<double>(ix0) + 1.0 - 0.5 * (x0 + x1));
        AddShare(p0, first);
        AddShare(p0 + 1, dy - first);
        return 0;
    }
    if (ix1 == ix0 + 1) {
        // Two pixels crossed: a is the triangle in the first. From x 0.5 to 1.5 with dy 1 and
        // slope 1, the steps are 0.125, 0.75 and 0.125, giving coverages 0.125, 0.875 and 1.
        const double a = 0.5 * e * (1.0 - f0) * (1.0 - f0);
        const double b = e - 0.5 * e * ((1.0 - f1) * (1.0 - f1) + f0 * f0);
        AddShare(p0, a);
        AddShare(p1, b);
        AddShare(p1 + 1, dy - a - b);
        return 0;
    }
    const double a = 0.5 * e * (1.0 - f0) * (1.0 - f0);
    const double b = e - 0.5 * e * f0 * f0;
    const double c = e - 0.5 * e * (1.0 - f1) * (1.0 - f1);
    const int64_t middle = ix1 - ix0 - 2; // pixels from ix0 + 2 to ix1 - 1, each e
    // Taken as the remainder, so that the steps add up to dy even when rounding has crept into a,
    // b and c.
    const double rest = dy - a - b - c - static_cast<double>(middle) * e;
    AddShare(p0, a);
    AddShare(p0 + 1, b);
    // The middle pixels: those left of the range go into the left value together.
    const int64_t midFirst = ix0 + 2;
    const int64_t midLast = ix1 - 1;
    const int64_t leftLast = std::min<int64_t>(midLast, static_cast<int64_t>(m_firstPixel) - 1);
    if (leftLast >= midFirst)
        m_leftValue += static_cast<double>(leftLast - midFirst + 1) * e;
    const int64_t inFirst = std::max<int64_t>(midFirst, m_firstPixel);
    const int64_t inLast = std::min<int64_t>(midLast, static_cast<int64_t>(m_endPixel) - 1);
    for (int64_t px = inFirst; px <= inLast; px++)
        AddShare(px, e);
    AddShare(p1, c);
    AddShare(p1 + 1, rest);
    return 0;
}

int AlphaLigne::AddVerticalEdge(double x0, double y0, double x1, double y1)
{
    if (!std::isfinite(x0) || !std::isfinite(x1))
        return 0;
    const int64_t ix0 = FloorFloat(x0);
    if (ix0 >= m_endPixel) {
        if (y0 > y1)
            m_touchedEnd = m_endPixel;
        return 0;
    }
    const double dy = y1 - y0;
    if (FloorFloat(x1) < m_firstPixel) {
        // The whole piece lies left of the range: its height counts once, in the left value.
        m_leftValue += dy;
        return 0;
    }
    // Pieces here count as upright: x1 serves for the range tests only, and the whole height is
    // placed at x0.
    m_touchedFirst = static_cast<int32_t>(std::min<int64_t>(m_touchedFirst, ix0));
    const int64_t c1 = CeilClamped(x1);
    // The extra pixel is needed for a whole-number x: at x0 = x1 = 3 the ceiling is 3, and an end
    // of 3 would leave out pixel 3, where the step lies.
    if (c1 > static_cast<int64_t>(m_touchedEnd) - 1)
        m_touchedEnd = static_cast<int32_t>(std::min<int64_t>(c1 + 1, INT32_MAX));
    if (ix0 < m_firstPixel) {
        m_leftValue += dy;
        return 0;
    }
    if (!Reserve(2))
        return 0;
    const int64_t p0 = ix0;
    AddShare(p0, (static_cast<double>(ix0) + 1.0 - x0) * dy);
    AddShare(p0 + 1, (x0 - static_cast<double>(ix0)) * dy);
    return 0;
}

int AlphaLigne::CmpStep(const void* a, const void* b)
{
    const AlphaStep& sa = *static_cast<const AlphaStep*>(a);
    const AlphaStep& sb = *static_cast<const AlphaStep*>(b);
    return sa.x < sb.x ? -1 : (sa.x > sb.x ? 1 : 0);
}

// Must run after the last edge and before Paint, because PaintWith walks the steps from left to
// right. Steps on the same pixel may end up in any order, since they are summed.
void AlphaLigne::SortSteps()
{
    if (m_stepCount <= 0)
        return;
    std::sort(m_steps.begin(), m_steps.begin() + m_stepCount,
              [](const AlphaStep& a, const AlphaStep& b) { return CmpStep(&a, &b) < 0; });
}

double AlphaLigne::CoverageAt(int x) const
{
    double sum = m_leftValue;
    for (int i = 0; i < m_stepCount; i++)
        if (m_steps[static_cast<size_t>(i)].x <= x)
            sum += m_steps[static_cast<size_t>(i)].value;
    return sum;
}

// Cuts the row into runs of constant coverage between steps and hands each run with a positive sum
// to paintRun. Steps of 0.5 at pixel 2 and -0.5 at pixel 5 give one run from 2 to 5 at 0.5. A
// run's end can lie past row.endX, so paintRun has to cope with that.
template <class PaintRun>
void AlphaLigne::PaintWith(const PixelRow& row, PaintRun&& paintRun) const
{
    if (m_touchedFirst >= m_touchedEnd || m_touchedFirst >= row.endX || row.firstX >= m_touchedEnd)
        return;
    double sum = m_leftValue;
    const int limit = std::min(row.endX, m_touchedEnd);
    int i = 0;
    if (m_touchedFirst < row.firstX) {
        // Steps left of the row are not painted but still count towards the coverage at its first
        // pixel.
        while (i < m_stepCount && m_steps[static_cast<size_t>(i)].x < row.firstX)
            sum += m_steps[static_cast<size_t>(i++)].value;
        if (i >= m_stepCount) {
            if (sum > 0.0)
                paintRun(row.firstX, m_endPixel, sum);
            return;
        }
    }
    int x = row.firstX;
    for (; i < m_stepCount && x < limit; i++) {
        const AlphaStep& step = m_steps[static_cast<size_t>(i)];
        if (sum > 0.0 && step.x > x)
            paintRun(x, step.x, sum);
        x = step.x;
        sum += step.value;
    }
    if (sum > 0.0 && x < limit)
        paintRun(x, m_endPixel, sum);
}

void AlphaLigne::Paint(const PixelRow& row, const SolidPaint& paint) const
{
    PaintWith(row, [&](int x0, int x1, double v) { PaintSolidRun(row, paint, x0, x1, v, v); });
}

void AlphaLigne::Paint(const PixelRow& row, const LinearGradientPaint& paint) const
{
    PaintWith(row,
              [&](int x0, int x1, double v) { PaintLinearGradientRun(row, paint, x0, x1, v, v); });
}

void AlphaLigne::Paint(const PixelRow& row, const RadialGradientPaint& paint) const
{
    PaintWith(row,
              [&](int x0, int x1, double v) { PaintRadialGradientRun(row, paint, x0, x1, v, v); });
}

void AlphaLigne::Paint(const PixelRow& row, HookPaint& paint) const
{
    PaintWith(row, [&](int x0, int x1, double v) { PaintHookRun(row, paint, x0, x1, v, v); });
}

void AlphaLigne::Dump(FILE* stream) const
{
    FILE* out = stream != nullptr ? stream : stdout;
    // The decimal separator of %f follows the current locale, so this object has to live until the
    // last fprintf.
    CDV_ScopedCLocale cLocale;
    fprintf(out, "%i steps\n", m_stepCount);
    for (int i = 0; i < m_stepCount; i++)
        fprintf(out, "(%i %f) ", m_steps[static_cast<size_t>(i)].x,
                m_steps[static_cast<size_t>(i)].value);
    fprintf(out, "\n");
}
