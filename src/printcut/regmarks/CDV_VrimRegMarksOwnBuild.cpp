// The common frame of the auto-scan brand sets that build their own layouts.
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"

// Page types 1 and 2 bring their own segment settings; with another type or no page the set keeps
// its own. A length is copied only when its flag is on, so switching a flag off leaves the earlier
// length in place.
void CDV_VrimRegMarks_AutoScan::TakePageSegments(CDV_VrimPage* page)
{
    if (!page || (page->m_nRegMarkType != 1 && page->m_nRegMarkType != 2))
        return;
    m_bUseSegmentsX = page->m_bRegUseSegX;
    if (m_bUseSegmentsX)
        m_dSegmentX = page->m_dRegSegX;
    m_bUseSegmentsY = page->m_bRegUseSegY;
    if (m_bUseSegmentsY)
        m_dSegmentY = page->m_dRegSegY;
}

// Narrower than TakePageSegments: a type 1 page changes the segments but not these fields. Number
// and text are copied even when the barcode flag is off.
void CDV_VrimRegMarks_AutoScan::TakePageJobCode(CDV_VrimPage* page)
{
    if (!page || page->m_nRegMarkType != 2)
        return;
    m_bUseBarcode = page->m_bRegUseBarcode;
    m_nBarcodeNumber = page->m_nRegJobNumber;
    m_strBarcodeText = page->m_strRegBarcodeText;
}

bool CDV_VrimRegMarks_AutoScan::BeginOwnBuild(CDV_VrimDocument* document, CDV_VrimPage* page, int printable,
                                              double grow, CDV_VrimMarkedArea* areaOut)
{
    m_nBuildResult = 0;
    ClearMarks(0);
    CDV_VrimMarkedAreaRule rule;
    rule.m_nPrintable = printable;
    CDV_VrimMarkedArea area;
    CDV_VrimCutPoint corners[4];
    if (!ComputeMarkedArea(document, page, rule, area, corners))
        return false;
    // Only an area that did not come from the page is widened: edges 1, 1, 5, 4 with a grow of 0.5
    // become 0.5, 0.5, 5.5, 4.5. The copy in areaOut does not include this growth.
    if (!area.m_bFromPage && grow != 0.0) {
        m_rcMarkedArea[0] -= grow;
        m_rcMarkedArea[1] -= grow;
        m_rcMarkedArea[2] += grow;
        m_rcMarkedArea[3] += grow;
    }
    if (areaOut)
        *areaOut = area;
    return true;
}

bool CDV_VrimRegMarks_AutoScan::BeginCornerBuild(CDV_VrimDocument* document, CDV_VrimPage* page, int printable,
                                                 double grow, double units[4])
{
    if (!BeginOwnBuild(document, page, printable, grow))
        return false;
    StoreAreaCornersExpected();
    // Read after BeginOwnBuild, so units holds the widened edges. On failure units is not written.
    GetMarkedAreaUnits(units);
    return true;
}

void CDV_VrimRegMarks_AutoScan::StoreAreaCornersExpected()
{
    CDV_VrimCutPoint corners[4];
    GetMarkedAreaCorners(corners);
    for (int corner : {kTL, kTR, kBL, kBR})
        StoreExpected(corner, corners[corner].x, corners[corner].y);
}

// Thins out marks that are already built, so it has to run after they are created. Vertical keeps
// BL and BR, otherwise TR and BR stay.
void CDV_VrimRegMarks_AutoScan::ApplyTwoMarkLayout(bool vertical)
{
    if (m_nMarkType != kVrimMarks2bl)
        return;
    delete m_pMarkTL;
    m_pMarkTL = nullptr;
    // A reference to the member pointer, so the null assigned below reaches the member and no
    // dangling pointer remains.
    CDV_VrimObject*& other = vertical ? m_pMarkTR : m_pMarkBL;
    delete other;
    other = nullptr;
    delete m_pExtraShape;
    m_pExtraShape = nullptr;
}

void CDV_VrimRegMarks_AutoScan::GetMarkedAreaUnits(double area[4]) const
{
    const double u = GetUnitsPerInch();
    for (int i = 0; i < 4; ++i)
        area[i] = m_rcMarkedArea[i] * u;
}
