/*
 * Returns a mark record to its unrepeated state with zeroed positions.
 */
#include "cutcommands/internal/CDV_VrimPrintCutMarks.h"

void CDV_VrimPrintCutMarks::Reset()
{
    m_bRepeated = 0;
    for (Point& p : m_Points)
        p = Point{0.0, 0.0};
}
