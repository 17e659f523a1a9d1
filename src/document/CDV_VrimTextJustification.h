// CDV_VrimTextJustification: the full-justification settings that every text object holds and the
// justification dialog edits.
#pragma once

#include <cstdint>

struct CDV_VrimTextJustification
{
    // 0 "Char and word", 1 "word", 2 "char width", 3 "char size".
    int32_t m_nMode = 1;
    // 0 "Custom" (m_dWidth is the target width), 1 "Longest line" (the longest line is).
    int32_t m_nWidthMode = 1;
    // How the last line of a paragraph sits: 0 "Full", 1 "left", 2 "center", 3 "right".
    int32_t m_nLastLine = 0;
    // Target width of "Custom" (inches); "Longest line" overwrites it with the longest line's width.
    double m_dWidth = 1.0;
    // Carried along with the record and not otherwise used.
    double m_dExtra1 = 0.0;
    double m_dExtra2 = 0.0;
    uint8_t m_bExtra = 0;

    // Equal when mode, width mode, last line and width are equal.
    bool operator==(const CDV_VrimTextJustification& other) const
    {
        return m_nMode == other.m_nMode && m_nWidthMode == other.m_nWidthMode && m_nLastLine == other.m_nLastLine &&
               m_dWidth == other.m_dWidth;
    }
    bool operator!=(const CDV_VrimTextJustification& other) const { return !(*this == other); }
};
