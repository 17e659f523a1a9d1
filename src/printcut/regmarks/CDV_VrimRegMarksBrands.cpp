/*
 * Builds a four-mark set of L shapes pointing into the marked area, and sets up a second set that
 * differs from the common base only in its default thickness. A build computes the area, records
 * each corner's expected position, puts an L there and then numbers the marks to suit the
 * document's orientation. The offset in the first set is always derived from the mark size.
 */
#include "printcut/regmarks/internal/CDV_VrimRegMarksBrands.h"

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

// ---------------------------------------------------------------- Graphtec

CDV_VrimRegMarks_Graphtec::CDV_VrimRegMarks_Graphtec(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
    m_nMarkType = kVrimMarks4;
    SetThickAndSizeLimits(1.0, 1.0, 2.0, 20.0, 10.0, 50.0);
    // This is 20 mm in inches (20 / 25.4), the value SetDefaults derives again from the default
    // size.
    m_dOffsetDefault = m_dOffset = 0.7874015748031497;
}

void CDV_VrimRegMarks_Graphtec::SetDefaults()
{
    m_dThick = m_dThickDefault;
    m_dSize = m_dSizeDefault;
    m_dOffset = m_dSizeDefault / kVrimMillimetresPerInch;
}

bool CDV_VrimRegMarks_Graphtec::SetOffset(double)
{
    // Uses the size held at this moment, so a new size has to be stored before this call.
    m_dOffset = m_dSize / kVrimMillimetresPerInch;
    return true;
}

bool CDV_VrimRegMarks_Graphtec::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    // Clearing comes before the area check, so a false return leaves the earlier marks already
    // cleared.
    ClearMarks(0);
    CDV_VrimCutPoint corners[4];
    if (!ComputeMarkedArea(document, page, corners))
        return false;
    GetMarkedAreaCorners(corners);
    const double S = MarkMillimetresToUnits(m_dSize);
    const double width = MarkMillimetresToUnits(m_dThick);
    for (int corner : {kTL, kTR, kBR, kBL}) {
        StoreExpected(corner, corners[corner].x, corners[corner].y);
        CornerSlot(corner) = NewInwardL(corner, corners[corner].x, corners[corner].y, S, width);
    }
    // Without a document the vertical numbering applies.
    const bool vertical = !document || document->m_nOrientation == kVrimOrientationVertical;
    // Indexed by corner constant. Both numberings run the same way round the sheet and differ in
    // where they start: bottom right when vertical, top right otherwise.
    const char* names[4];   // TL, TR, BL, BR
    if (vertical) {
        names[kBR] = "1";
        names[kTR] = "2";
        names[kTL] = "3";
        names[kBL] = "4";
    } else {
        names[kTR] = "1";
        names[kTL] = "2";
        names[kBL] = "3";
        names[kBR] = "4";
    }
    for (int corner : {kTL, kTR, kBL, kBR})
        CornerSlot(corner)->SetName(names[corner]);
    return true;
}

void CDV_VrimRegMarks_Graphtec::ComputeCorrection(CDV_VrimDocument*)
{
    ApplyMarkCorrection(kVrimCornerTL | kVrimCornerTR | kVrimCornerBR, false);
}

// ---------------------------------------------------------------- Terrak

CDV_VrimRegMarksTerrak::CDV_VrimRegMarksTerrak(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
    m_dThickDefault = 0.7;
}
