// What the origin flips of the families read: the mat (width and height in inches and its
// rotation, as the cut runner stored them for the run) and the current record's units per inch.
#pragma once

#include "cutters/CDV_VrimCutter.h"

struct TDV_VrimFlipFrame
{
    double m_dWidth = 0.0;   // W
    double m_dHeight = 0.0;  // H
    double m_dUnitsX = 1016.0;
    double m_dUnitsY = 1016.0;
    bool m_bTurned = false;  // the mat rotation is not 0
};

TDV_VrimFlipFrame VrimGetFlipFrame(CDV_VrimCutter& cutter);

// The flip of a machine whose origin lies at the mat's first corner: unturned, y' = H·uiy − y;
// turned, x and y are exchanged.
void VrimFlipFromFirstCorner(CDV_VrimCutter& cutter, double& x, double& y);
