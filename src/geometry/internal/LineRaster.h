// A stack of ramp scan lines, one per sub-row of a band of pixel rows.
//
// One sub-row is pixelsPerStep / subRowsPerStep pixel rows tall; line k holds the band from
// start + k h to start + (k + 1) h. Every sub-row index of this class (the lines, the touched
// range, firstSubRow and endSubRow) counts from `start`, so the touched range names the lines
// directly whatever the first row is.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class LinearLigne;
class Shape;

class LineRaster
{
public:
    // A ratio term that is not positive becomes 1; an end not above start becomes start + 1.
    // A raster whose lines cannot be allocated has none (LineCount() 0).
    LineRaster(int start, int end, int pixelsPerStep, int subRowsPerStep);
    ~LineRaster();
    LineRaster(const LineRaster&) = delete;
    LineRaster& operator=(const LineRaster&) = delete;

    // Clears every line and empties the touched range.
    void Clear();
    // Adds the shape's coverage to the lines it crosses (as ramps: SweepAll turns them into
    // runs) and widens the touched range to them. The shape's points are put in scan order.
    void ScanShape(Shape* shape);
    // Turns every line's ramps into runs.
    void SweepAll();
    // Caps every line's values at pixelsPerStep / subRowsPerStep, keeping the flat parts.
    void CapAll();
    // Widens the touched range to include the lines [first, end).
    void Touch(int first, int end);

    int Start() const { return m_start; }
    int End() const { return m_end; }
    int PixelsPerStep() const { return m_pixelsPerStep; }
    int SubRowsPerStep() const { return m_subRowsPerStep; }
    int FirstSubRow() const { return m_firstSubRow; }
    int EndSubRow() const { return m_endSubRow; }
    int TouchedFirst() const { return m_touchedFirst; }
    int TouchedEnd() const { return m_touchedEnd; }
    int LineCount() const { return m_lineCount; }
    // The height of one sub-row in pixel rows.
    double SubRowHeight() const
    {
        return static_cast<double>(m_pixelsPerStep) / static_cast<double>(m_subRowsPerStep);
    }
    LinearLigne* Line(int k) const
    {
        return k >= 0 && k < m_lineCount ? m_lines[static_cast<size_t>(k)].get() : nullptr;
    }

private:
    int32_t m_start = 0;
    int32_t m_end = 1;
    int32_t m_pixelsPerStep = 1;
    int32_t m_subRowsPerStep = 1;
    int32_t m_firstSubRow = 0;
    int32_t m_endSubRow = 0;
    int32_t m_touchedFirst = 0;
    int32_t m_touchedEnd = 0;
    int32_t m_lineCount = 0;
    std::vector<std::unique_ptr<LinearLigne>> m_lines;
};
