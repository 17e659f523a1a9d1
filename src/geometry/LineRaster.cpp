// LineRaster: the stack of ramp lines of a band of pixel rows.
#include "geometry/internal/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "geometry/internal/LinearLigne.h"
#include "geometry/Shape.h"

namespace {

// Lines are allocated one by one; a band needing more than this many is refused.
constexpr int64_t kMaxLines = 1 << 24;

} // namespace

LineRaster::LineRaster(int start, int end, int pixelsPerStep, int subRowsPerStep)
{
    if (subRowsPerStep <= 0)
        subRowsPerStep = 1;
    if (pixelsPerStep <= 0)
        pixelsPerStep = 1;
    // An empty or reversed band becomes one row high. At INT32_MAX adding 1 would overflow, so
    // that band keeps zero rows and gets no lines.
    if (end <= start)
        end = start == INT32_MAX ? start : start + 1;
    m_start = start;
    m_end = end;
    m_pixelsPerStep = pixelsPerStep;
    m_subRowsPerStep = subRowsPerStep;
    const int64_t q = subRowsPerStep;
    const int64_t p = pixelsPerStep;
    const int64_t rows = static_cast<int64_t>(end) - start;
    const int64_t lines = (q * rows + p - 1) / p; // ceiling of q (end - start) / p
    // Sub-rows count from start: the first is 0 and the last line is lineCount - 1.
    m_firstSubRow = 0;
    // The count is worked out in 64 bits and checked before anything is allocated. Ten rows with 4
    // sub-rows per 3 pixels give (40 + 2) / 3 = 14 lines. A refused or failed allocation leaves
    // zero lines, on which ScanShape returns at once.
    if (lines > 0 && lines <= kMaxLines) {
        try {
            m_lines.reserve(static_cast<size_t>(lines));
            for (int64_t k = 0; k < lines; k++)
                m_lines.push_back(std::make_unique<LinearLigne>());
        } catch (const std::bad_alloc&) {
            m_lines.clear();
        }
    }
    m_lineCount = static_cast<int32_t>(m_lines.size());
    m_endSubRow = m_lineCount;
    // The touched range starts inverted, which means empty, so the minimum and maximum in Touch
    // work from the first call on.
    m_touchedFirst = m_endSubRow;
    m_touchedEnd = m_firstSubRow;
}

LineRaster::~LineRaster() = default;

void LineRaster::Clear()
{
    for (auto& line : m_lines)
        line->Clear();
    m_touchedFirst = m_endSubRow;
    m_touchedEnd = m_firstSubRow;
}

void LineRaster::SweepAll()
{
    for (auto& line : m_lines)
        line->Sweep();
}

// Replaces each line by a copy limited to the sub-row height, because CapAt cannot read from the
// line it writes. The copies have runs but no borders, so SweepAll must run before this: sweeping
// a capped line would empty it.
void LineRaster::CapAll()
{
    const double cap = SubRowHeight();
    for (auto& line : m_lines) {
        std::unique_ptr<LinearLigne> capped;
        try {
            capped = std::make_unique<LinearLigne>();
        } catch (const std::bad_alloc&) {
            return;
        }
        capped->CapAt(*line, true, cap);
        line = std::move(capped);
    }
}

void LineRaster::Touch(int first, int end)
{
    first = std::clamp(first, m_firstSubRow, m_endSubRow);
    end = std::clamp(end, m_firstSubRow, m_endSubRow);
    if (first >= end)
        return;
    m_touchedFirst = std::min(m_touchedFirst, first);
    m_touchedEnd = std::max(m_touchedEnd, end);
}

void LineRaster::ScanShape(Shape* shape)
{
    if (shape == nullptr || m_lineCount <= 0)
        return;
    // The bounds must be brought up to date before top and bottom are read.
    shape->ComputeBounds();
    const double top = shape->m_top;
    const double bottom = shape->m_bottom;
    if (top >= m_end || bottom <= m_start)
        return;
    const double p = m_pixelsPerStep;
    const double q = m_subRowsPerStep;
    const double h = p / q;
    const double first = (std::max<double>(m_start, top) - m_start) * q / p;
    const double last = (std::min<double>(m_end, bottom) - m_start) * q / p;
    const int k0 = static_cast<int>(std::trunc(first));
    const int k1 = std::min(m_lineCount, static_cast<int>(std::ceil(static_cast<float>(last))));
    if (k0 >= k1)
        return;
    Touch(k0, k1);

    double pos = 0.0;
    int curPoint = 0;
    // The early returns come before this call, so a started scan reaches FinishScan. The lower
    // edge is computed from k instead of by repeated adding, which keeps rounding errors from
    // building up.
    shape->StartScan(pos, curPoint, h);
    shape->ScanTo(pos, curPoint, m_start + k0 * h, h);
    for (int k = k0; k < k1; k++)
        shape->ScanIntoFloatLine(pos, curPoint, m_lines[static_cast<size_t>(k)].get(), k % 4 == 0,
                                 m_start + (k + 1) * h, h);
    shape->FinishScan();
}
