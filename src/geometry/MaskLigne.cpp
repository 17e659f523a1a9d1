// MaskLigne: marking spans in sub-pixel cells.
#include "geometry/internal/MaskLigne.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "geometry/internal/LigneHelpers.h"

// Spans are kept on a grid of cells counted from m_firstCell, in two bitmaps of equal length:
// m_full for cells wholly inside a full span, m_partial for cells that are merely touched. Pixels
// 10 to 12 with a cell size of 0.25 give cells 40 to 48, so eight bits in one word. A cell size
// that is zero, negative or NaN becomes 0.25, and an empty pixel range becomes one pixel wide.
MaskLigne::MaskLigne(int firstPixel, int endPixel, double cellSize)
{
    if (!(cellSize > 0.0))
        cellSize = 0.25;
    if (endPixel <= firstPixel)
        endPixel = firstPixel + 1;
    m_firstPixel = firstPixel;
    m_endPixel = endPixel;
    m_cellSize = cellSize;
    m_cellsPerPixel = 1.0 / cellSize;
    m_firstCell = ClampToInt32(std::floor(firstPixel / cellSize));
    m_endCell = ClampToInt32(std::ceil(endPixel / cellSize));
    const int64_t cells = static_cast<int64_t>(m_endCell) - m_firstCell;
    const int64_t words = cells > 0 ? (cells + 31) / 32 : 0;
    try {
        m_full.assign(static_cast<size_t>(words), 0u);
        m_partial.assign(static_cast<size_t>(words), 0u);
        m_wordCount = static_cast<int32_t>(words);
    } catch (const std::bad_alloc&) {
        m_full.clear();
        m_partial.clear();
        m_wordCount = 0;
        // With no words and an empty cell range, AddEdge clamps each index to 0 and SetRange
        // returns at once, so the object acts as an empty mask.
        m_endCell = m_firstCell;
    }
    // The touched range starts inside out, so that the first edge can move both limits.
    m_touchedFirst = m_endPixel;
    m_touchedEnd = m_firstPixel;
}

MaskLigne::~MaskLigne()
{
    m_wordCount = 0;
}

void MaskLigne::Clear()
{
    m_touchedFirst = m_endPixel;
    m_touchedEnd = m_firstPixel;
    std::fill(m_full.begin(), m_full.end(), 0u);
    std::fill(m_partial.begin(), m_partial.end(), 0u);
}

void MaskLigne::SetRange(std::vector<uint32_t>& words, int from, int to, bool on)
{
    const int limit = m_wordCount * 32;
    from = std::max(from, 0);
    to = std::min(to, limit);
    if (from >= to)
        return;
    const int firstWord = from / 32;
    const int lastWord = (to - 1) / 32;
    for (int w = firstWord; w <= lastWord; w++) {
        const int lo = w == firstWord ? from % 32 : 0;       // first cell in the word
        const int hi = w == lastWord ? (to - 1) % 32 + 1 : 32; // cell after the last one
        // Cells lo..hi-1 are bits 31-lo down to 32-hi.
        const uint64_t span = ((uint64_t{1} << (hi - lo)) - 1) << (32 - hi);
        // A whole word needs a shift by 32, hence the 64-bit span; lo 4 and hi 8 give 0x0F000000.
        const uint32_t mask = static_cast<uint32_t>(span);
        if (on)
            words[static_cast<size_t>(w)] |= mask;
        else
            words[static_cast<size_t>(w)] &= ~mask;
    }
}

int MaskLigne::AddEdge(bool full, double x0, double x1)
{
    if (!(x0 < x1))
        return 0;
    if (x0 < m_touchedFirst)
        m_touchedFirst = ClampToInt32(std::trunc(x0));
    const int32_t ceilEnd = ClampToInt32(std::ceil(x1));
    if (ceilEnd > m_touchedEnd)
        m_touchedEnd = ceilEnd;
    const double s = m_cellsPerPixel;
    auto clampCell = [this](double c) {
        const int64_t v = std::clamp<int64_t>(ClampToInt32(c), m_firstCell, m_endCell);
        return static_cast<int>(v - m_firstCell);
    };
    const int touchedFrom = clampCell(std::floor(s * x0));
    const int touchedTo = clampCell(std::ceil(s * x1));
    const int innerFrom = clampCell(std::ceil(s * x0));
    const int innerTo = clampCell(std::floor(s * x1));
    // The whole touched stretch turns partial first and the inner cells turn full afterwards, so
    // no cell is set in both maps and the latest edge wins. With 0.25 cells from pixel 0, a full
    // span from 1.1 to 2.0 touches cells 4 to 7 and fills 5 to 7.
    SetRange(m_full, touchedFrom, touchedTo, false);
    SetRange(m_partial, touchedFrom, touchedTo, true);
    if (full) {
        SetRange(m_full, innerFrom, innerTo, true);
        SetRange(m_partial, innerFrom, innerTo, false);
    }
    return 0;
}

// k counts from m_firstCell, not from pixel 0, and cell 0 is the top bit of word 0; an index
// outside the grid reads as false.
bool MaskLigne::IsFull(int k) const
{
    if (k < 0 || k >= m_wordCount * 32)
        return false;
    return (m_full[static_cast<size_t>(k / 32)] >> (31 - k % 32)) & 1u;
}

bool MaskLigne::IsPartial(int k) const
{
    if (k < 0 || k >= m_wordCount * 32)
        return false;
    return (m_partial[static_cast<size_t>(k / 32)] >> (31 - k % 32)) & 1u;
}

void MaskLigne::Dump(FILE* stream) const
{
    FILE* out = stream != nullptr ? stream : stdout;
    for (int i = 0; i < m_wordCount; i++)
        fprintf(out, " %.8x", m_full[static_cast<size_t>(i)]);
    fprintf(out, "\n");
    for (int i = 0; i < m_wordCount; i++)
        fprintf(out, " %.8x", m_partial[static_cast<size_t>(i)]);
    fprintf(out, "\n\n");
}
