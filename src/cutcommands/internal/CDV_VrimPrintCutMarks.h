// The registration-mark positions that the cut runner and its print-and-cut dialogs share for
// one run: the four positions of the cutter's mark set, then the four positions the dialogs
// find while the user steps through the marks.
#pragma once

#include <cstdint>

struct CDV_VrimPrintCutMarks
{
    struct Point
    {
        double x;
        double y;
    };

    // Set by the runner before it repeats a print-and-cut run.
    uint8_t m_bRepeated = 0;
    // 0-3: from the mark set; 4-7: written by the dialogs.
    Point m_Points[8] = {};

    // Flag false, all sixteen coordinates 0.
    void Reset();
};
