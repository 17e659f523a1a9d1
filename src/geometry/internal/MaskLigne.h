// A sub-pixel bit line: for one horizontal sample line, which cells a polygon's spans touch.
//
// Two bit sets: the full set holds cells wholly inside a span, the partial set cells that a
// span boundary passes through; a cell is never both. Cell k of the line (counted from the
// first cell) is bit 31 - (k mod 32) of word k / 32, so the first cell of a word is its most
// significant bit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

class MaskLigne
{
public:
    // A cell size that is not positive becomes 0.25 (four cells per pixel). A line whose words
    // cannot be allocated has no words and marks nothing.
    MaskLigne(int firstPixel, int endPixel, double cellSize);
    ~MaskLigne();
    MaskLigne(const MaskLigne&) = delete;
    MaskLigne& operator=(const MaskLigne&) = delete;

    void Clear();
    // Marks the span [x0, x1): touched cells partial, and with `full` the inner cells full.
    int AddEdge(bool full, double x0, double x1);
    // Text dump to `stream`, or to standard output when it is null.
    void Dump(FILE* stream) const;

    int FirstPixel() const { return m_firstPixel; }
    int EndPixel() const { return m_endPixel; }
    int FirstCell() const { return m_firstCell; }
    int EndCell() const { return m_endCell; }
    int WordCount() const { return m_wordCount; }
    int TouchedFirst() const { return m_touchedFirst; }
    int TouchedEnd() const { return m_touchedEnd; }
    double CellSize() const { return m_cellSize; }
    double CellsPerPixel() const { return m_cellsPerPixel; }
    uint32_t FullWord(int i) const { return m_full[static_cast<size_t>(i)]; }
    uint32_t PartialWord(int i) const { return m_partial[static_cast<size_t>(i)]; }
    // Whether cell k (counted from the first cell) is full, partial, or either; false outside.
    bool IsFull(int k) const;
    bool IsPartial(int k) const;
    bool IsMarked(int k) const { return IsFull(k) || IsPartial(k); }

private:
    // Sets (on) or clears the bits of cells [from, to) in `words`.
    void SetRange(std::vector<uint32_t>& words, int from, int to, bool on);

    int32_t m_firstPixel = 0;
    int32_t m_endPixel = 1;
    int32_t m_firstCell = 0;
    int32_t m_endCell = 0;
    int32_t m_wordCount = 0;
    std::vector<uint32_t> m_full;
    std::vector<uint32_t> m_partial;
    int32_t m_touchedFirst = 0;
    int32_t m_touchedEnd = 0;
    double m_cellSize = 0.25;
    double m_cellsPerPixel = 4.0;
};
