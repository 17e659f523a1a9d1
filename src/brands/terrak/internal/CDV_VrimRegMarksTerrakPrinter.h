// The Terrak printer-cutters' auto-scan mark sets: 1.2 mm lines, 10 mm offset and the four-mark
// correction with the four-point data; the second set scans in mode 2.
#pragma once

#include "printcut/regmarks/CDV_VrimRegMarks.h"

class CDV_VrimRegMarks_TerrakPrinter : public CDV_VrimRegMarks_AutoScan
{
public:
    explicit CDV_VrimRegMarks_TerrakPrinter(CDV_VrimCutter* cutter = nullptr);

    // Thickness, size and offset from their defaults; nothing else (the mark type keeps the offset).
    void SetDefaults() override;
    // Four marks: scales of the top and right edges, offset of the diagonals' crossings, rotation
    // the mean of the top and bottom edges' turns, centre the expected top-left mark; also the
    // four-point data. Marks that cannot give a usable correction leave the identity.
    void ComputeCorrection(CDV_VrimDocument* document) override;
};

class CDV_VrimRegMarks_TerrakPrinter2 : public CDV_VrimRegMarks_TerrakPrinter
{
public:
    explicit CDV_VrimRegMarks_TerrakPrinter2(CDV_VrimCutter* cutter = nullptr);
};

// The Terrak printer's four-mark correction (points in inches, TL, TR, BL, BR); false when the
// marks coincide or give a result that is not finite.
bool CalculateTerrakPrinterCorrection(const CDV_VrimCutPoint expected[4], const CDV_VrimCutPoint measured[4],
                                      CDV_VrimCutPlacementTransform& out);
