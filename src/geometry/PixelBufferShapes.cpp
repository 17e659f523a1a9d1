// Rasterising shapes into a PixelBuffer, one pixel row at a time, through exact ramps, exact
// area steps or 4 x 4 sub-pixel samples; and painting line rasters.
#include "geometry/internal/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "geometry/internal/AlphaLigne.h"
#include "geometry/internal/IntLigne.h"
#include "geometry/internal/LineRaster.h"
#include "geometry/internal/LinearLigne.h"
#include "geometry/internal/MaskLigne.h"
#include "geometry/Shape.h"

namespace {

// ---- what differs between the paint modes ----

void PassStart(const SolidPaint&, int, int) {}
void PassStart(const LinearGradientPaint&, int, int) {}
void PassStart(const RadialGradientPaint&, int, int) {}
// Only the hook paint has callbacks, each of them optional; the empty overloads let the templates
// below call PassStart and RowValue for any paint. A new paint mode needs its own overload of
// both.
void PassStart(HookPaint& paint, int firstX, int firstRow)
{
    if (paint.passStart != nullptr)
        paint.passStart(&paint, firstX, firstRow);
}

int RowValue(const SolidPaint&, int) { return 0; }
int RowValue(const LinearGradientPaint&, int) { return 0; }
int RowValue(const RadialGradientPaint&, int) { return 0; }
// The templates call this once per row, from top to bottom, even when the row turns out to have
// nothing to paint.
int RowValue(HookPaint& paint, int rowIndex)
{
    return paint.rowValue != nullptr ? paint.rowValue(&paint, rowIndex) : 0;
}

template <class Paint>
void PaintRuns(const IntLigne& line, const PixelRow& row, Paint& paint, int)
{
    line.Paint(row, paint);
}
// For a hook paint this plain function wins over the template, so the row value reaches
// line.Paint; the template drops it.
void PaintRuns(const IntLigne& line, const PixelRow& row, HookPaint& paint, int rowValue)
{
    line.Paint(row, paint, rowValue);
}

// ---- the shape's scan, tree or quick ----

class Scanner
{
public:
    // Starts the shape's scan and leaves the destructor to end it, so the scan is closed even when
    // an allocation fails halfway through the rows. m_pos and m_curPoint already hold their
    // initial values when this body runs, and they go along with every later call.
    Scanner(Shape* shape, bool quick, double step) : m_shape(shape), m_quick(quick), m_step(step)
    {
        if (m_quick)
            m_shape->StartQuickScan(m_pos, m_curPoint, m_step);
        else
            m_shape->StartScan(m_pos, m_curPoint, m_step);
    }
    ~Scanner()
    {
        if (m_quick)
            m_shape->FinishQuickScan();
        else
            m_shape->FinishScan();
    }
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // Advances without a line to fill: the operations use it to pass the part of the shape above
    // their first row, so that the first Into covers just that row's band.
    void To(double to)
    {
        if (m_quick)
            m_shape->QuickScanTo(m_pos, m_curPoint, true, to, m_step);
        else
            m_shape->ScanTo(m_pos, m_curPoint, to, m_step);
    }
    void Into(LinearLigne* line, bool exact, double to)
    {
        if (m_quick)
            m_shape->QuickScanIntoFloatLine(m_pos, m_curPoint, line, exact, to, m_step);
        else
            m_shape->ScanIntoFloatLine(m_pos, m_curPoint, line, exact, to, m_step);
    }
    void Into(AlphaLigne* line, bool exact, double to)
    {
        if (m_quick)
            m_shape->QuickScanIntoAlphaLine(m_pos, m_curPoint, line, exact, to, m_step);
        else
            m_shape->ScanIntoAlphaLine(m_pos, m_curPoint, line, exact, to, m_step);
    }
    void Into(MaskLigne* line, int fillKind, bool exact, double to)
    {
        if (m_quick)
            m_shape->QuickScanIntoBitLine(m_pos, m_curPoint, line, fillKind, exact, to, m_step);
        else
            m_shape->ScanIntoBitLine(m_pos, m_curPoint, line, fillKind, exact, to, m_step);
    }
    // The runs of pixel row y through `line`: the band down to y + 1, placed exactly on every
    // fourth row.
    void RowRuns(int y, LinearLigne& line, IntLigne& runs)
    {
        // The line is reused for each row, so the last row's content has to go before the new band
        // is added. The band must be complete before it is swept, and swept before it is turned
        // into runs.
        line.Clear();
        Into(&line, y % 4 == 0, y + 1.0);
        line.Sweep();
        runs.FromLinear(line);
    }

private:
    Shape* m_shape;
    bool m_quick;
    double m_step;
    double m_pos = 0.0;
    int m_curPoint = 0;
};

// The pixels a shape's bounds cover within the buffer: columns [x0, x1), rows [y0, y1).
struct Area
{
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
};

// False when the area is empty. Partly covered rows and columns at negative coordinates are
// included (the bounds are rounded outwards).
bool ShapeArea(const PixelBuffer& buffer, Shape* shape, Area& area)
{
    if (shape == nullptr || buffer.Pixels() == nullptr)
        return false;
    shape->ComputeBounds();
    // Clipping happens in double, so far-off bounds never overflow the int casts below. A shape
    // from -0.5 to 10.2, in a buffer wide enough on both sides, covers columns -1 to 10.
    const double x0 = std::max(std::floor(shape->m_left), static_cast<double>(buffer.XOrigin()));
    const double x1 = std::min(std::ceil(shape->m_right),
                               static_cast<double>(buffer.XOrigin()) + buffer.Width());
    const double y0 = std::max(std::floor(shape->m_top), static_cast<double>(buffer.YOrigin()));
    const double y1 = std::min(std::ceil(shape->m_bottom),
                               static_cast<double>(buffer.YOrigin()) + buffer.Height());
    // Written with negations so that a NaN bound counts as empty as well.
    if (!(x0 < x1) || !(y0 < y1))
        return false;
    area.x0 = static_cast<int>(x0);
    area.x1 = static_cast<int>(x1);
    area.y0 = static_cast<int>(y0);
    area.y1 = static_cast<int>(y1);
    return true;
}

// The shape operations return this value on every path, painted or not, so it doesn't tell the
// caller whether pixels changed.
int RightEdge(const PixelBuffer& buffer) { return buffer.XOrigin() + buffer.Width(); }

// The raster's coverage for pixel row y: its sub-lines for the row summed when a row holds
// several, else the one sub-line the row falls in; null when the row has none.
const LinearLigne* RasterRow(const LineRaster& raster, int y, LinearLigne& a, LinearLigne& b)
{
    const int64_t p = raster.PixelsPerStep();
    const int64_t q = raster.SubRowsPerStep();
    const int64_t rel = static_cast<int64_t>(y) - raster.Start();
    if (rel < 0)
        return nullptr;
    if (p < q) {
        const int64_t k0 = q * rel / p;
        const int64_t k1 = std::min<int64_t>(q * (rel + 1) / p, raster.LineCount());
        if (k0 >= k1)
            return nullptr;
        // A lone sub-line is returned as the raster's own object, without a copy. Further ones are
        // added with a and b taking turns, because the running sum is an input of Combine and the
        // result goes into the other one. An answer in a or b holds only until the next call that
        // uses them.
        const LinearLigne* sum = raster.Line(static_cast<int>(k0));
        LinearLigne* out = &a;
        for (int64_t k = k0 + 1; k < k1; k++) {
            out->Combine(*sum, *raster.Line(static_cast<int>(k)), 0);
            sum = out;
            out = (out == &a) ? &b : &a;
        }
        return sum;
    }
    const int64_t k = q * rel / p;
    return k < raster.LineCount() ? raster.Line(static_cast<int>(k)) : nullptr;
}

// ---- the operations, for any paint mode ----

template <class Paint>
int PaintRamps(PixelBuffer& buffer, Shape* shape, Paint& paint, bool quick)
{
    Area area;
    if (!ShapeArea(buffer, shape, area))
        return RightEdge(buffer);
    try {
        LinearLigne line;
        IntLigne runs;
        Scanner scan(shape, quick, 1.0);
        scan.To(area.y0);
        PassStart(paint, area.x0, area.y0);
        for (int y = area.y0; y < area.y1; y++) {
            scan.RowRuns(y, line, runs);
            // Rows count from the area's top, so the first painted row is 0 even when the shape
            // begins above the buffer.
            const int value = RowValue(paint, y - area.y0);
            PaintRuns(runs, buffer.Row(y, area.x0, area.x1), paint, value);
        }
    } catch (const std::bad_alloc&) {
        // Rows painted so far stay; the scan was ended by the scanner.
    }
    return RightEdge(buffer);
}

// Follows the same path as PaintRamps, but gathers coverage as steps in an AlphaLigne bounded to
// the area's columns, and that line paints itself without a conversion to runs.
template <class Paint>
int PaintSteps(PixelBuffer& buffer, Shape* shape, Paint& paint, bool quick)
{
    Area area;
    if (!ShapeArea(buffer, shape, area))
        return RightEdge(buffer);
    try {
        AlphaLigne line(area.x0, area.x1);
        Scanner scan(shape, quick, 1.0);
        scan.To(area.y0);
        PassStart(paint, area.x0, area.y0);
        for (int y = area.y0; y < area.y1; y++) {
            line.Clear();
            scan.Into(&line, y % 4 == 0, y + 1.0);
            line.SortSteps();
            RowValue(paint, y - area.y0);
            line.Paint(buffer.Row(y, area.x0, area.x1), paint);
        }
    } catch (const std::bad_alloc&) {
    }
    return RightEdge(buffer);
}

// Samples each pixel on a 4 x 4 grid: four masks with cells a quarter pixel wide hold one quarter
// row each, and FromMasks turns them into the runs of one pixel row.
template <class Paint>
int PaintSamples(PixelBuffer& buffer, Shape* shape, Paint& paint, int fillKind, bool quick)
{
    Area area;
    if (!ShapeArea(buffer, shape, area))
        return RightEdge(buffer);
    try {
        MaskLigne l0(area.x0, area.x1, 0.25);
        MaskLigne l1(area.x0, area.x1, 0.25);
        MaskLigne l2(area.x0, area.x1, 0.25);
        MaskLigne l3(area.x0, area.x1, 0.25);
        MaskLigne* lines[4] = {&l0, &l1, &l2, &l3};
        IntLigne runs;
        Scanner scan(shape, quick, 0.25);
        scan.To(area.y0);
        PassStart(paint, area.x0, area.y0);
        for (int y = area.y0; y < area.y1; y++) {
            for (int k = 0; k < 4; k++) {
                lines[k]->Clear();
                // The bands of row 7 end at 7.25, 7.5, 7.75 and 8.0, in step with the scan's 0.25.
                // The exact flag is the same for all four bands of a row.
                scan.Into(lines[k], fillKind, y % 4 == 0, y + 0.25 * (k + 1));
            }
            runs.FromMasks(4, lines);
            const int value = RowValue(paint, y - area.y0);
            PaintRuns(runs, buffer.Row(y, area.x0, area.x1), paint, value);
        }
    } catch (const std::bad_alloc&) {
    }
    return RightEdge(buffer);
}

// Combines each row of the shape with the raster's row for the same y. Rows outside the shape's
// area or the raster are skipped, and the hook's row 0 is the first one left after both cuts. A
// missing raster paints nothing.
template <class Paint>
int PaintMasked(PixelBuffer& buffer, Shape* shape, const LineRaster* raster, Paint& paint)
{
    Area area;
    if (raster == nullptr || !ShapeArea(buffer, shape, area))
        return RightEdge(buffer);
    area.y0 = std::max(area.y0, raster->Start());
    area.y1 = std::min(area.y1, raster->End());
    if (area.y0 >= area.y1)
        return RightEdge(buffer);
    try {
        LinearLigne line;
        LinearLigne sumA;
        LinearLigne sumB;
        IntLigne shapeRuns;
        IntLigne maskRuns;
        IntLigne runs;
        Scanner scan(shape, false, 1.0);
        scan.To(area.y0);
        PassStart(paint, area.x0, area.y0);
        for (int y = area.y0; y < area.y1; y++) {
            scan.RowRuns(y, line, shapeRuns);
            // The runs are reused, so without the Clear a row that has no sub-lines would be
            // combined with the mask of the row above.
            if (const LinearLigne* mask = RasterRow(*raster, y, sumA, sumB))
                maskRuns.FromLinear(*mask);
            else
                maskRuns.Clear();
            runs.Combine(shapeRuns, maskRuns, 1);
            const int value = RowValue(paint, y - area.y0);
            PaintRuns(runs, buffer.Row(y, area.x0, area.x1), paint, value);
        }
    } catch (const std::bad_alloc&) {
    }
    return RightEdge(buffer);
}

// Unlike the shape operations, this returns the row after the raster's last touched one, even when
// the buffer shows none of it, and 0 for a missing raster.
template <class Paint>
int PaintRaster(PixelBuffer& buffer, const LineRaster* raster, Paint& paint)
{
    if (raster == nullptr)
        return 0;
    const int64_t p = raster->PixelsPerStep();
    const int64_t q = raster->SubRowsPerStep();
    const int64_t s0 = raster->TouchedFirst();
    const int64_t s1 = raster->TouchedEnd();
    const int64_t start = raster->Start();
    // Rounded up, so a partly used row counts: with p = 1, q = 4 and s1 = 10, the end is three
    // rows after the start. The top row y0 is rounded down for the same reason.
    const int64_t end = start + (s1 > 0 ? (p * s1 + q - 1) / q : 0);
    const int result = static_cast<int>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
    if (s0 >= s1 || buffer.Pixels() == nullptr)
        return result;
    const int64_t y0 = std::max<int64_t>(start + p * s0 / q, buffer.YOrigin());
    const int64_t y1 = std::min<int64_t>(end, static_cast<int64_t>(buffer.YOrigin()) + buffer.Height());
    if (y0 >= y1)
        return result;
    try {
        LinearLigne sumA;
        LinearLigne sumB;
        IntLigne runs;
        const int x0 = buffer.XOrigin();
        const int x1 = buffer.XOrigin() + buffer.Width();
        // Pass start and row values count from the buffer's top here, not from the first painted
        // row: if painting begins five rows down, the first value asked for is that of row 5.
        PassStart(paint, x0, buffer.YOrigin());
        for (int y = static_cast<int>(y0); y < y1; y++) {
            if (const LinearLigne* line = RasterRow(*raster, y, sumA, sumB))
                runs.FromLinear(*line);
            else
                runs.Clear();
            const int value = RowValue(paint, y - buffer.YOrigin());
            PaintRuns(runs, buffer.Row(y, x0, x1), paint, value);
        }
    } catch (const std::bad_alloc&) {
    }
    return result;
}

} // namespace

// The templates are local to this file, so these overloads, one for each paint type, are how
// callers reach them. HookPaint comes without const, as PaintHookRun requires.
int PixelBuffer::PaintShape(Shape* shape, const SolidPaint& paint, bool quick)
{
    return PaintRamps(*this, shape, paint, quick);
}
int PixelBuffer::PaintShape(Shape* shape, const LinearGradientPaint& paint, bool quick)
{
    return PaintRamps(*this, shape, paint, quick);
}
int PixelBuffer::PaintShape(Shape* shape, const RadialGradientPaint& paint, bool quick)
{
    return PaintRamps(*this, shape, paint, quick);
}
int PixelBuffer::PaintShape(Shape* shape, HookPaint& paint, bool quick)
{
    return PaintRamps(*this, shape, paint, quick);
}

int PixelBuffer::PaintShapeAlpha(Shape* shape, const SolidPaint& paint, bool quick)
{
    return PaintSteps(*this, shape, paint, quick);
}
int PixelBuffer::PaintShapeAlpha(Shape* shape, const LinearGradientPaint& paint, bool quick)
{
    return PaintSteps(*this, shape, paint, quick);
}
int PixelBuffer::PaintShapeAlpha(Shape* shape, const RadialGradientPaint& paint, bool quick)
{
    return PaintSteps(*this, shape, paint, quick);
}
int PixelBuffer::PaintShapeAlpha(Shape* shape, HookPaint& paint, bool quick)
{
    return PaintSteps(*this, shape, paint, quick);
}

// fillKind goes unchanged to the scan, which takes it only when filling masks; the ramp and step
// methods therefore have no such argument.
int PixelBuffer::PaintShapeSampled(Shape* shape, const SolidPaint& paint, int fillKind, bool quick)
{
    return PaintSamples(*this, shape, paint, fillKind, quick);
}
int PixelBuffer::PaintShapeSampled(Shape* shape, const LinearGradientPaint& paint, int fillKind,
                                   bool quick)
{
    return PaintSamples(*this, shape, paint, fillKind, quick);
}
int PixelBuffer::PaintShapeSampled(Shape* shape, const RadialGradientPaint& paint, int fillKind,
                                   bool quick)
{
    return PaintSamples(*this, shape, paint, fillKind, quick);
}
int PixelBuffer::PaintShapeSampled(Shape* shape, HookPaint& paint, int fillKind, bool quick)
{
    return PaintSamples(*this, shape, paint, fillKind, quick);
}

// Paints the runs of a combined with those of b under operation 2. The area and its rows come from
// a alone, so b may lie anywhere; without b nothing is painted, not the whole of a.
int PixelBuffer::PaintShapeMinusShape(Shape* a, Shape* b, const SolidPaint& paint)
{
    Area area;
    if (b == nullptr || !ShapeArea(*this, a, area))
        return RightEdge(*this);
    try {
        LinearLigne lineA;
        LinearLigne lineB;
        IntLigne runsA;
        IntLigne runsB;
        IntLigne runs;
        Scanner scanA(a, false, 1.0);
        Scanner scanB(b, false, 1.0);
        // Both scans have to stand at the same row before the loop, because each RowRuns call
        // takes the band from where its scan is down to y + 1.
        scanA.To(area.y0);
        scanB.To(area.y0);
        for (int y = area.y0; y < area.y1; y++) {
            scanA.RowRuns(y, lineA, runsA);
            scanB.RowRuns(y, lineB, runsB);
            runs.Combine(runsA, runsB, 2);
            runs.Paint(Row(y, area.x0, area.x1), paint);
        }
    } catch (const std::bad_alloc&) {
    }
    return RightEdge(*this);
}

int PixelBuffer::PaintShapeMasked(Shape* shape, const LineRaster* raster, const SolidPaint& paint)
{
    return PaintMasked(*this, shape, raster, paint);
}
int PixelBuffer::PaintShapeMasked(Shape* shape, const LineRaster* raster,
                                  const LinearGradientPaint& paint)
{
    return PaintMasked(*this, shape, raster, paint);
}
int PixelBuffer::PaintShapeMasked(Shape* shape, const LineRaster* raster,
                                  const RadialGradientPaint& paint)
{
    return PaintMasked(*this, shape, raster, paint);
}
int PixelBuffer::PaintShapeMasked(Shape* shape, const LineRaster* raster, HookPaint& paint)
{
    return PaintMasked(*this, shape, raster, paint);
}

// The result is a row, the raster's lower end, whereas the shape methods return a column.
int PixelBuffer::PaintLineRaster(const LineRaster* raster, const SolidPaint& paint)
{
    return PaintRaster(*this, raster, paint);
}
int PixelBuffer::PaintLineRaster(const LineRaster* raster, const LinearGradientPaint& paint)
{
    return PaintRaster(*this, raster, paint);
}
int PixelBuffer::PaintLineRaster(const LineRaster* raster, const RadialGradientPaint& paint)
{
    return PaintRaster(*this, raster, paint);
}
int PixelBuffer::PaintLineRaster(const LineRaster* raster, HookPaint& paint)
{
    return PaintRaster(*this, raster, paint);
}
