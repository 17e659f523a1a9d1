/*
 * Builds the printed registration marks as drawing shapes for three machine kinds that share one
 * class and differ by m_kind. BuildMarks finds the mark rectangle in inches, scales it to drawing
 * units, then adds the corner marks, the job code and the tick runs, and names the corners last.
 * Each corner's position is also stored as an expected mark, so the drawn shape and the stored
 * point must stay together. An i-Drell page with a scan attachment takes its own path through
 * BuildSheetMarks.
 */
#include "brands/vzk/internal/CDV_VrimRegMarks_AutoScanVzk.h"

#include <cmath>
#include <vector>

#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"

namespace {

constexpr double kOvershoot = 10.0;                     // drawing units past a cross's corner
constexpr double kPageEdgeInset = 30.0 / 25.4;          // inches (offset type 2)
constexpr double kSheetSide = 305.0 / 25.4;             // the i-Drell calibration sheet (inches)
constexpr double kSheetInset = 10.0 / 25.4;
constexpr double kSheetArm = 10.0 / 25.4;

using Lines = std::vector<std::vector<CDV_Point>>;

}  // namespace

CDV_VrimRegMarks_AutoScanVzkFamily::CDV_VrimRegMarks_AutoScanVzkFamily(CDV_VrimCutter* cutter, Kind kind,
                                                                       double sizeDefault)
    : CDV_VrimRegMarks_AutoScan(cutter), m_kind(kind)
{
    m_nMarkType = kVrimMarks4;
    SetThickAndSizeLimits(1.0, 1.0, 2.0, sizeDefault, 10.0, 50.0);
    // Offsets are held in inches while size and thickness are in millimetres, so the default of 5
    // mm is stored as about 0.197.
    m_dOffsetDefault = m_dOffset = 5.0 / kVrimMillimetresPerInch;
    m_dOffsetMin = 0.0;
    m_dOffsetMax = 50.0 / kVrimMillimetresPerInch;
    // Has to agree with the end of BuildMarks, which has no corner names for kVzk2.
    m_bNameMarks = kind != kVzk2;
}

void CDV_VrimRegMarks_AutoScanVzkFamily::SetDefaults()
{
    m_nMarkType = kVrimMarks4;
    m_dThick = m_dThickDefault;
    m_dSize = m_dSizeDefault;
    m_dOffset = m_dOffsetDefault;
    m_bUseSegmentsX = true;
    m_dSegmentX = m_dSegmentXDefault;
    m_dSegmentY = m_dSegmentYDefault;
}

// Takes inches, unlike SetSize and SetThick, which take millimetres. The allowed range is 0 to 50
// mm.
bool CDV_VrimRegMarks_AutoScanVzkFamily::SetOffset(double inches)
{
    return StoreInRange(m_dOffset, inches, m_dOffsetMin, m_dOffsetMax);
}
bool CDV_VrimRegMarks_AutoScanVzkFamily::SetSize(double mm) { return StoreInRange(m_dSize, mm, m_dSizeMin, m_dSizeMax); }
bool CDV_VrimRegMarks_AutoScanVzkFamily::SetThick(double mm)
{
    return StoreInRange(m_dThick, mm, m_dThickMin, m_dThickMax);
}

void CDV_VrimRegMarks_AutoScanVzkFamily::SetOffsetType(int32_t type)
{
    m_nOffsetType = type;
    // Page edges force a 30 mm offset. Changing to another type later does not bring the earlier
    // offset back.
    if (type == kVrimMarksInPageEdges)
        m_dOffset = kPageEdgeInset;
}

// Fills rect with left, top, right and bottom in inches. After false its contents must not be
// used. fromPage is set only when the page supplies finished mark positions.
bool CDV_VrimRegMarks_AutoScanVzkFamily::FindRectangle(CDV_VrimDocument* document, CDV_VrimPage* page,
                                                       double rect[4], bool& fromPage) const
{
    fromPage = false;
    const double size = m_dSize / kVrimMillimetresPerInch;
    const bool vertical = IsVerticalMarkDocument(document);
    // Stored marks win over all other settings. Three corners are enough because the rectangle is
    // taken to lie parallel to the axes.
    if (page && page->m_nRegMarkType == 2) {
        rect[0] = page->m_ptRegTL.x;
        rect[1] = page->m_ptRegTL.y;
        rect[2] = page->m_ptRegTR.x;
        rect[3] = page->m_ptRegBL.y;
        fromPage = true;
        return true;
    }
    double inset[4];
    // A page's own distances include the mark size, so it is taken off here and the design case
    // adds it again: 1.0 with a 0.5 inch mark gives an inset of 0.5 and a total of 1.0. Otherwise
    // the fixed page-edge inset or the set's offset applies.
    for (int i = 0; i < 4; ++i)
        inset[i] = page && page->m_nRegMarkType == 1 ? page->m_rcReg[i] - size
                                                      : (m_nOffsetType == kVrimMarksInPageEdges ? kPageEdgeInset : m_dOffset);
    double matW = 0.0, matH = 0.0;
    if (document)
        document->GetOrientedMatSize(&matW, &matH);
    switch (m_nOffsetType) {
    case kVrimMarksAroundDesign: {
        std::vector<CDV_VrimObject*> objects;
        if (page && page->GetRoot())
            page->GetRoot()->CollectLeaves(objects, 1);
        // When only the selection is cut, the marks are placed around the selected objects alone.
        if (RegMarksCutSelectionOnly(m_pCutter))
            DropUnselected(objects);
        if (objects.empty())
            return false;
        CDV_Box2d box{0, 0, 0, 0};
        CDV_VrimObject::GetObjectsBounds(objects, box);
        // Written with a negation so that bounds that are not numbers fail too. A single point is
        // refused, but a straight line with no width or no height is accepted.
        if (!(box.maxX >= box.minX && box.maxY >= box.minY) || (box.maxX == box.minX && box.maxY == box.minY))
            return false;
        // The marks stand outside the design by the inset plus their own size: a left edge at 2
        // inches with an inset of 0.2 and a size of 0.6 gives 1.2.
        rect[0] = box.minX - (inset[0] + size);
        rect[1] = box.minY - (inset[1] + size);
        rect[2] = box.maxX + (inset[2] + size);
        rect[3] = box.maxY + (inset[3] + size);
        return true;
    }
    case kVrimMarksInPrintableArea: {
        const CDV_VrimPrinterPageFormat f = GetRegMarksPrinterPageFormat();
        const double pw = f.m_dWidth, ph = f.m_dHeight, H = matH;
        const double ml = f.m_dMarginLeft, mt = f.m_dMarginTop, mr = f.m_dMarginRight, mb = f.m_dMarginBottom;
        double r[4];
        // This kind uses the whole sheet and ignores the printer margins. In a horizontal document
        // the sheet is turned and lies against the bottom of the mat: with H = 12 and a sheet of
        // 8.5 by 11 the rectangle is 0, 3.5, 11, 12.
        if (m_kind == kVzk2) {
            const double v[4] = {0, 0, pw, ph}, h[4] = {0, H - pw, ph, H};
            for (int i = 0; i < 4; ++i)
                r[i] = vertical ? v[i] : h[i];
        } else if (vertical && m_kind == kVzk) {
            // In a vertical document this kind stays inside the printer margins, while the i-Drell
            // below starts from the full sheet.
            const double v[4] = {ml, mt, pw - mr, ph - mb};
            for (int i = 0; i < 4; ++i)
                r[i] = v[i];
        } else if (vertical) {
            const double v[4] = {0, 0, pw, ph};
            for (int i = 0; i < 4; ++i)
                r[i] = v[i];
        } else {
            const double h[4] = {mt, H - pw - mr, ph - mb, H - ml};
            for (int i = 0; i < 4; ++i)
                r[i] = h[i];
        }
        // Here the insets go inward on all four sides, the opposite of the design case.
        rect[0] = r[0] + inset[0];
        rect[1] = r[1] + inset[1];
        rect[2] = r[2] - inset[2];
        rect[3] = r[3] - inset[3];
        return true;
    }
    case kVrimMarksInPageEdges: {
        // One edge also takes its inset: the left (horizontal) or top (vertical) one, on the
        // i-Drell the right or bottom one.
        int edge = vertical ? 1 : 0;
        if (m_kind == kVzkIDrell)
            edge = vertical ? 3 : 2;
        double grow[4];
        // With a size of 0.6 and an inset of 1.2 inches the chosen edge is kept 1.8 clear and the
        // other three 0.6.
        for (int i = 0; i < 4; ++i)
            grow[i] = size + (i == edge ? inset[i] : 0.0);
        rect[0] = grow[0];
        rect[1] = grow[1];
        rect[2] = matW - grow[2];
        rect[3] = matH - grow[3];
        return true;
    }
    default:
        // An offset type not handled above gives no rectangle, so BuildMarks makes no marks.
        return false;
    }
}

// Draws the four corners from coordinates in drawing units. Each kind has at least one corner that
// differs from the plain L and moves with the orientation, so the pattern is not the same at all
// corners.
void CDV_VrimRegMarks_AutoScanVzkFamily::BuildCornerMarks(bool vertical, double L, double T, double R, double B)
{
    const double S = MarkMillimetresToUnits(m_dSize);
    const double W = MarkMillimetresToUnits(m_dThick);
    const double o = kOvershoot;
    // Shapes per corner; an empty entry is the plain inward L.
    Lines shapes[4];   // TL, TR, BL, BR
    // The arms run inward by the mark size and outward by the overshoot. With R = 8000, T = 1000
    // and S = 400 the flat arm runs from 7600 to 8010 and the upright one from 990 to 1400.
    const Lines crossTR = {{{R - S, T}, {R + o, T}}, {{R, T - o}, {R, T + S}}};
    const Lines crossBR = {{{R - S, B}, {R + o, B}}, {{R, B + o}, {R, B - S}}};
    switch (m_kind) {
    case kVzk2:
        if (vertical) {
            // Three sides of a square with its left side open. The other square corners are made
            // the same way: the order of the points decides which side stays open.
            shapes[kTR] = {{{R - S, T}, {R, T}, {R, T + S}, {R - S, T + S}}};
            shapes[kBL] = {{{L, B - S}, {L, B}, {L + S, B}, {L + S, B - S}}};
            shapes[kBR] = crossBR;
        } else {
            shapes[kTL] = {{{L + S, T}, {L, T}, {L, T + S}, {L + S, T + S}}};
            shapes[kTR] = crossTR;
            shapes[kBR] = {{{R - S, B - S}, {R - S, B}, {R, B}, {R, B - S}}};
        }
        break;
    case kVzk:
        if (vertical)
            shapes[kBR] = crossBR;
        else
            shapes[kTR] = crossTR;
        break;
    case kVzkIDrell:
        if (vertical)
            shapes[kTL] = {{{L, T + S}, {L, T - o}}, {{L - o, T}, {L + S, T}}};
        else
            shapes[kBL] = {{{L, B - S}, {L, B + o}}, {{L - o, B}, {L + S, B}}};
        break;
    }
    // The array is indexed by the corner constants, so its order has to stay top left, top right,
    // bottom left, bottom right, as in shapes.
    const CDV_VrimCutPoint corners[4] = {{L, T}, {R, T}, {L, B}, {R, B}};
    for (int corner : {kTL, kTR, kBR, kBL}) {
        // The expected point is the exact corner, whichever shape is drawn there; the overshoot of
        // a cross does not move it.
        StoreExpected(corner, corners[corner].x, corners[corner].y);
        CornerSlot(corner) = shapes[corner].empty() ? NewInwardL(corner, corners[corner].x, corners[corner].y, S, W)
                                                    : NewMarkLines(shapes[corner], W);
    }
}

// Makes a T: a bar of twice the mark size centred on the edge and a stem of one mark size into the
// area. With x = 1000 and S = 400 the bar runs from 600 to 1400; inward is 1 or -1 and turns the
// stem to higher or lower coordinates.
CDV_VrimObjectShape* CDV_VrimRegMarks_AutoScanVzkFamily::NewTick(double x, double y, bool alongX, double inward) const
{
    const double S = MarkMillimetresToUnits(m_dSize);
    const double W = MarkMillimetresToUnits(m_dThick);
    if (alongX)
        return NewMarkLines({{{x - S, y}, {x + S, y}}, {{x, y}, {x, y + inward * S}}}, W);
    return NewMarkLines({{{x, y - S}, {x, y + S}}, {{x, y}, {x + inward * S, y}}}, W);
}

// Places matching ticks on two opposite edges at equal steps from one corner. The step comes in
// millimetres, the rectangle in drawing units.
void CDV_VrimRegMarks_AutoScanVzkFamily::AddTickRun(bool useX, bool vertical, double L, double T, double R, double B,
                                                    double stepMm)
{
    const double s = MarkMillimetresToUnits(stepMm);
    // A step under one unit gives no ticks (its whole part would be 0).
    if (!(s >= 1.0) || !std::isfinite(s))
        return;
    // Along the top and bottom edges (true) or the left and right ones; direction of the run.
    bool alongTopBottom;
    bool forward;   // left to right, or top to bottom
    // The i-Drell counts from the top or left whatever the orientation. For the others a
    // horizontal document swaps which edges the X and Y runs use.
    if (m_kind == kVzkIDrell) {
        alongTopBottom = useX;
        forward = true;
    } else if (vertical) {
        alongTopBottom = useX;
        forward = false;   // from the right corner leftward, or from the bottom corner upward
    } else {
        alongTopBottom = !useX;
        forward = useX;    // X: from the top corner downward; Y: from the right corner leftward
    }
    const double D = alongTopBottom ? R - L : B - T;
    // At least one step must fit before the far corner. Whole parts are compared as well, so a
    // step of 2000.2 on an edge of 2000.7 gives no ticks.
    if (!(D > s) || std::trunc(s) >= std::trunc(D))
        return;
    std::vector<CDV_VrimObject*>& first = useX ? m_vSegmentMarksX1 : m_vSegmentMarksY1;
    std::vector<CDV_VrimObject*>& second = useX ? m_vSegmentMarksX2 : m_vSegmentMarksY2;
    std::vector<CDV_VrimCutPoint>& firstPoints = useX ? m_vSegmentPointsX1 : m_vSegmentPointsY1;
    std::vector<CDV_VrimCutPoint>& secondPoints = useX ? m_vSegmentPointsX2 : m_vSegmentPointsY2;
    const double start = alongTopBottom ? (forward ? L : R) : (forward ? T : B);
    const double direction = forward ? 1.0 : -1.0;
    for (int64_t k = 1;; ++k) {
        // Multiplied afresh for each tick, so rounding errors do not add up along a long edge.
        const double distance = static_cast<double>(k) * s;
        // This kind places ticks right up to the far corner; the others stop when less than half a
        // step would remain. With steps of 2000 on an edge of 4900 it has ticks at 2000 and 4000,
        // the others only at 2000.
        if (m_kind == kVzk) {
            if (std::trunc(distance) >= std::trunc(D))
                break;
        } else if (std::trunc(D - distance) < s / 2.0) {
            break;
        }
        // A backward run subtracts: from R = 8000 the first tick with a step of 2000 stands at
        // 6000.
        const double p = start + direction * distance;
        if (alongTopBottom) {
            // The lists grow in pairs, so the same index names ticks opposite each other, both
            // with stems pointing inward.
            first.push_back(NewTick(p, T, true, 1.0));
            second.push_back(NewTick(p, B, true, -1.0));
            // Only this kind also records the tick positions as points; for the others the point
            // lists get nothing here.
            if (m_kind == kVzk) {
                firstPoints.push_back({p, T});
                secondPoints.push_back({p, B});
            }
        } else {
            first.push_back(NewTick(L, p, false, 1.0));
            second.push_back(NewTick(R, p, false, -1.0));
            if (m_kind == kVzk) {
                firstPoints.push_back({L, p});
                secondPoints.push_back({R, p});
            }
        }
    }
}

// Builds the four corners of the i-Drell's calibration sheet without ticks, names or job code. The
// page is used without a check, so it must not be null.
bool CDV_VrimRegMarks_AutoScanVzkFamily::BuildSheetMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    ClearMarks(0);
    const bool vertical = IsVerticalMarkDocument(document);
    const double u = GetUnitsPerInch();
    double rect[4];
    // Positions stored on the page win; otherwise the marks sit 10 mm inside a square sheet of 305
    // mm.
    if (page->m_nRegMarkType == 2) {
        rect[0] = page->m_ptRegTL.x;
        rect[1] = page->m_ptRegTL.y;
        rect[2] = page->m_ptRegTR.x;
        rect[3] = page->m_ptRegBL.y;
    } else {
        double matW = 0.0, matH = 0.0;
        if (document)
            document->GetOrientedMatSize(&matW, &matH);
        // In a horizontal document the sheet lies against the bottom of the mat, so the rest of
        // the mat height is above it.
        const double top = vertical ? 0.0 : matH - kSheetSide;
        rect[0] = kSheetInset;
        rect[1] = top + kSheetInset;
        rect[2] = kSheetSide - kSheetInset;
        rect[3] = top + kSheetSide - kSheetInset;
    }
    for (int i = 0; i < 4; ++i)
        m_rcMarkedArea[i] = rect[i];
    const double L = rect[0] * u, T = rect[1] * u, R = rect[2] * u, B = rect[3] * u;
    const double S = kSheetArm * u;
    const double W = MarkMillimetresToUnits(m_dThick);
    const double o = kOvershoot;
    const CDV_VrimCutPoint corners[4] = {{L, T}, {R, T}, {L, B}, {R, B}};
    // The same corner that carries the cross in the i-Drell's ordinary marks.
    const int crossCorner = vertical ? kTL : kBL;
    for (int corner : {kTL, kTR, kBR, kBL}) {
        const double X = corners[corner].x, Y = corners[corner].y;
        StoreExpected(corner, X, Y);
        if (corner != crossCorner)
            CornerSlot(corner) = NewInwardL(corner, X, Y, S, W);
        else if (vertical)
            CornerSlot(corner) = NewMarkLines({{{X, Y + S}, {X, Y - o}}, {{X - o, Y}, {X + S, Y}}}, W);
        else
            CornerSlot(corner) = NewMarkLines({{{X, Y - S}, {X, Y + o}}, {{X - o, Y}, {X + S, Y}}}, W);
    }
    return true;
}

bool CDV_VrimRegMarks_AutoScanVzkFamily::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    if (m_kind == kVzkIDrell && page && page->m_pScanAttachment)
        return BuildSheetMarks(document, page);
    // The old marks go before the rectangle is looked for, so a false return leaves the set
    // without marks instead of with outdated ones.
    ClearMarks(m_kind == kVzk2 ? 1 : 0);
    if (m_kind != kVzkIDrell)
        m_bMarksFromPage = false;
    double rect[4];
    bool fromPage = false;
    if (!FindRectangle(document, page, rect, fromPage))
        return false;
    bool useX = m_bUseSegmentsX, useY = m_bUseSegmentsY;
    double stepX = m_dSegmentX, stepY = m_dSegmentY;
    // Both kinds remember the page's segment settings, but only kVzk2 draws its ticks by them. For
    // kVzk the set's own switches and steps stay in use.
    if (fromPage && m_kind != kVzkIDrell) {
        m_bMarksFromPage = true;
        m_bPageUseSegmentsX = page->m_bRegUseSegX;
        m_bPageUseSegmentsY = page->m_bRegUseSegY;
        m_dPageSegmentX = page->m_dRegSegX;
        m_dPageSegmentY = page->m_dRegSegY;
        if (m_kind == kVzk2) {
            useX = m_bPageUseSegmentsX;
            useY = m_bPageUseSegmentsY;
            stepX = m_dPageSegmentX;
            stepY = m_dPageSegmentY;
        }
    }
    // The marked area is kept in inches, before the scaling, because the devices'
    // AdjustRegMarksOrigin reads it in that unit.
    for (int i = 0; i < 4; ++i)
        m_rcMarkedArea[i] = rect[i];
    const double u = GetUnitsPerInch();
    const double L = rect[0] * u, T = rect[1] * u, R = rect[2] * u, B = rect[3] * u;
    const bool vertical = IsVerticalMarkDocument(document);
    BuildCornerMarks(vertical, L, T, R, B);
    PlaceJobCode(document, page, rect, vertical);
    if (useY)
        AddTickRun(false, vertical, L, T, R, B, stepY);
    if (useX)
        AddTickRun(true, vertical, L, T, R, B, stepX);
    const char* names[4] = {nullptr, nullptr, nullptr, nullptr};   // TL, TR, BL, BR
    // The corner named 1 is the one drawn as a cross, so these tables and BuildCornerMarks have to
    // change together. The numbers turn with the orientation.
    if (m_kind == kVzk) {
        if (vertical)
            names[kTL] = "3", names[kTR] = "4", names[kBR] = "1", names[kBL] = "2";
        else
            names[kBL] = "3", names[kTL] = "4", names[kTR] = "1", names[kBR] = "2";
    } else if (m_kind == kVzkIDrell) {
        if (vertical)
            names[kTL] = "1", names[kTR] = "2", names[kBR] = "3", names[kBL] = "4";
        else
            names[kBL] = "1", names[kTL] = "2", names[kTR] = "3", names[kBR] = "4";
    }
    // Corners without a name or without a shape are passed over, so for kVzk2 this loop changes
    // nothing.
    for (int corner : {kTL, kTR, kBL, kBR})
        if (names[corner] && CornerSlot(corner))
            CornerSlot(corner)->SetName(names[corner]);
    return true;
}

CDV_VrimRegMarks_AutoScanVzk::CDV_VrimRegMarks_AutoScanVzk(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScanVzkFamily(cutter, kVzk, 15.0)
{
}

CDV_VrimRegMarks_AutoScanVzkIDrell::CDV_VrimRegMarks_AutoScanVzkIDrell(CDV_VrimCutter* cutter)
    : CDV_VrimRegMarks_AutoScanVzkFamily(cutter, kVzkIDrell, 15.0)
{
}
