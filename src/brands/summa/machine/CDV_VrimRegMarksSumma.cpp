/*
 * Builds and draws the Summa marks: four filled corner squares and, in the OPOS XY set, a bar
 * along one edge. The OPOS XY set runs the square build first and then lays the bar out from the
 * marked area; drawing keeps the same order. That set alone owns m_pBar: ClearMarks and the
 * destructor delete it, and copies do not take it over.
 */
#include "brands/summa/internal/CDV_VrimRegMarksSumma.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"
#include "ui/CDV_DrawContext.h"

namespace {

// Filled without a stroke, so no outline widens the mark beyond the given box.
CDV_VrimObject* NewFilledSquare(double left, double top, double right, double bottom)
{
    CDV_VrimObjectShape* square = NewMarkSquare(left, top, right, bottom);
    square->SetFillType(1);
    square->SetStrokeType(0);
    return square;
}

}  // namespace

CDV_VrimRegMarks_AutoScanSumma::CDV_VrimRegMarks_AutoScanSumma(CDV_VrimCutter* cutter)
    : TDV_VrimSensorMarkSet<CDV_VrimRegMarks_AutoScan>(cutter)
{
    m_nMarkType = kVrimMarks4;
    m_nScanMode = 2;
    m_bProgramStartsScan = false;
    SetThickAndSizeLimits(1.0, 1.0, 1.0, 3.0, m_dSizeMin, m_dSizeMax);
    m_dOffsetDefault = m_dOffset = 0.3937;
}

bool CDV_VrimRegMarks_AutoScanSumma::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    // The squares lie inside the corners: the area grows by their size.
    double a[4];
    if (!BeginCornerBuild(document, page, 2, MarkMillimetresToInches(m_dSize), a))
        return false;
    const double L = a[0], T = a[1], R = a[2], B = a[3];
    // The same size again, now in the internal units of the corners; the call above takes it in
    // inches.
    const double s = MarkMillimetresToUnits(m_dSize);
    // Each square grows inward from its corner. With 3 mm marks on an area of 100 by 60 mm, the
    // bottom right one covers 97 to 100 across and 57 to 60 down.
    m_pMarkTL = NewFilledSquare(L, T, L + s, T + s);
    m_pMarkTR = NewFilledSquare(R - s, T, R, T + s);
    m_pMarkBR = NewFilledSquare(R - s, B - s, R, B);
    m_pMarkBL = NewFilledSquare(L, B - s, L + s, B);
    return true;
}

void CDV_VrimRegMarks_AutoScanSumma::DrawOnMat(CDV_DrawContext* ctx)
{
    if (!ctx)
        return;
    for (CDV_VrimObject* mark : {m_pMarkTL, m_pMarkTR, m_pMarkBR, m_pMarkBL})
        if (mark)
            mark->Draw(ctx, kVrimDrawFill, nullptr, nullptr);
}

// ---------------------------------------------------------------- OPOS XY

CDV_VrimRegMarks_AutoScanSummaOposXY::CDV_VrimRegMarks_AutoScanSummaOposXY(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScanSumma(cutter)
{
    m_nMarkType = kVrimMarksOpos;
}

// The bar pointer keeps its null default. Copying it would make two sets delete the same object.
CDV_VrimRegMarks_AutoScanSummaOposXY::CDV_VrimRegMarks_AutoScanSummaOposXY(
    const CDV_VrimRegMarks_AutoScanSummaOposXY& other)
    : CDV_VrimRegMarks_AutoScanSumma(other), m_dBarInset(other.m_dBarInset), m_dBarDistance(other.m_dBarDistance)
{
}

CDV_VrimRegMarks_AutoScanSummaOposXY& CDV_VrimRegMarks_AutoScanSummaOposXY::operator=(
    const CDV_VrimRegMarks_AutoScanSummaOposXY& other)
{
    if (this != &other) {
        // As in the copy constructor, only values are taken; m_pBar is left out of the assignment.
        CDV_VrimRegMarksBase::operator=(other);
        m_dBarInset = other.m_dBarInset;
        m_dBarDistance = other.m_dBarDistance;
    }
    return *this;
}

CDV_VrimRegMarks_AutoScanSummaOposXY::~CDV_VrimRegMarks_AutoScanSummaOposXY()
{
    // Deleted here because a virtual call made from a base destructor no longer reaches this
    // class's ClearMarks.
    delete m_pBar;
    m_pBar = nullptr;
}

void CDV_VrimRegMarks_AutoScanSummaOposXY::ClearMarks(int flags)
{
    CDV_VrimRegMarksBase::ClearMarks(flags);
    delete m_pBar;
    // Null after the delete, so a second clear or the destructor has nothing to free and DrawOnMat
    // skips the bar.
    m_pBar = nullptr;
}

bool CDV_VrimRegMarks_AutoScanSummaOposXY::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    // If the squares cannot be built, no bar is made either.
    if (!CDV_VrimRegMarks_AutoScanSumma::BuildMarks(document, page))
        return false;
    double a[4];
    GetMarkedAreaUnits(a);
    const double i = MarkMillimetresToUnits(m_dBarInset), d = MarkMillimetresToUnits(m_dBarDistance);
    // Half the bar's fixed 3 mm width, which does not follow the mark size.
    const double half = MarkMillimetresToUnits(1.5);
    // A vertical document has the bar along the bottom edge, others along the right. With the
    // default inset and distance, a vertical area of 200 by 300 mm gets a bar from 10 to 190
    // across and 293.5 to 296.5 down.
    if (IsVerticalMarkDocument(document))
        m_pBar = NewFilledSquare(a[0] + i, a[3] - d - half, a[2] - i, a[3] - d + half);
    else
        m_pBar = NewFilledSquare(a[2] - d - half, a[1] + i, a[2] - d + half, a[3] - i);
    return true;
}

void CDV_VrimRegMarks_AutoScanSummaOposXY::DrawOnMat(CDV_DrawContext* ctx)
{
    CDV_VrimRegMarks_AutoScanSumma::DrawOnMat(ctx);
    // The context is tested again because the base method returns quietly on null and control
    // still arrives here.
    if (ctx && m_pBar)
        m_pBar->Draw(ctx, kVrimDrawFill, nullptr, nullptr);
}
