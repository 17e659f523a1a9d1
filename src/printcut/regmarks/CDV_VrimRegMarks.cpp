/*
 * Builds the corner marks of the standard and auto-scan sets, records where each corner is
 * expected, and later starts the correction from those positions. A build resets the result,
 * clears old marks, finds the marked area, fills the four corner slots and then removes or names
 * marks according to mark type and orientation. The slots are the link between the two phases:
 * ComputeCorrection3 uses the corners whose slots are filled, so a build should come first. The
 * auto-scan set adds segment marks along two opposite edges and an optional arrow. Lengths such as
 * size and thickness are kept in millimetres, offsets in inches, and geometry is in internal
 * units.
 */
#include "printcut/regmarks/CDV_VrimRegMarks.h"

#include <cmath>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlWriter.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingsXml.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double kArmGapInches = 1.0 / 16.0;            // arms start this far from the corner
constexpr double kDotSideInches = kArmGapInches / 6.0;  // the corner dot
constexpr double kCrossHairGapInches = 0.07;
constexpr double kCrossHairDotInches = 0.02;
constexpr unsigned kArrowGrey = 0xAAAAAA;

void SetName(CDV_VrimObject* object, const char* name)
{
    if (object)
        object->SetName(name);
}

}  // namespace

unsigned StandardLayoutCorners(int32_t markType, bool vertical)
{
    switch (markType) {
    case kVrimMarks3t:
    case kVrimMarks3tbr:
        // The corner left out depends on orientation: vertical keeps TL, TR, BR and horizontal
        // keeps BL, TL, TR. These are the same corners that BuildMarks names.
        return kAllMarkCorners & ~(vertical ? kVrimCornerBL : kVrimCornerBR);
    case kVrimMarks3b:
        return kAllMarkCorners & ~(vertical ? kVrimCornerTR : kVrimCornerTL);
    default:
        return kAllMarkCorners;
    }
}

// ---------------------------------------------------------------- standard set

CDV_VrimRegMarks::CDV_VrimRegMarks(CDV_VrimCutter* cutter) : CDV_VrimRegMarksBase(cutter)
{
    m_nMarkType = kVrimMarks3t;
}

void CDV_VrimRegMarks::SetDefaults()
{
    m_nMarkType = kVrimMarks3t;
    m_bShow = false;
    // The offset is in inches, while thickness and size below are in millimetres.
    m_dOffset = 0.25;
    m_dThick = 0.25;
    m_dSize = 20.0;
}

// Returns a reference to the member pointer, so callers can assign or null the slot through it.
// Any value other than kTL, kTR or kBL selects the bottom-right slot.
CDV_VrimObject*& CDV_VrimRegMarks::CornerSlot(int corner)
{
    switch (corner) {
    case kTL:
        return m_pMarkTL;
    case kTR:
        return m_pMarkTR;
    case kBL:
        return m_pMarkBL;
    default:
        return m_pMarkBR;
    }
}

bool CDV_VrimRegMarks::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    m_nBuildResult = 0;
    // Has to come before the corner loop, which overwrites the slots without deleting what they
    // held.
    ClearMarks(0);
    CDV_VrimCutPoint corners[4];
    bool fromPage = false;
    if (!ComputeMarkedArea(document, page, corners, &fromPage))
        return false;
    const double u = GetUnitsPerInch();
    const double S = MarkMillimetresToUnits(m_dSize);
    const double Wd = MarkMillimetresToUnits(m_dThick);
    const double g = kArmGapInches * u;
    const double d = kDotSideInches * u / 2.0;
    for (int corner : {kTL, kTR, kBR, kBL}) {
        const double X = corners[corner].x, Y = corners[corner].y;
        // Stored for all four corners, including those whose mark is deleted further down; the
        // filled slots later decide which positions count.
        StoreExpected(corner, X, Y);
        const bool left = corner == kTL || corner == kBL;
        const bool top = corner == kTL || corner == kTR;
        // Each arm leaves a gap g at both ends, so its length is S - 2g. At 20 mm, S is about
        // 0.787 inch and the arm runs from 0.0625 to about 0.725 inch from the corner, towards the
        // inside of the area.
        std::vector<CDV_Point> horizontal = left ? std::vector<CDV_Point>{{X + g, Y}, {X - g + S, Y}}
                                                 : std::vector<CDV_Point>{{X + g - S, Y}, {X - g, Y}};
        std::vector<CDV_Point> vertical = top ? std::vector<CDV_Point>{{X, Y + g}, {X, Y - g + S}}
                                              : std::vector<CDV_Point>{{X, Y + g - S}, {X, Y - g}};
        // NewMarkLines draws open lines, so the square closes itself by returning to its first
        // point. The nine points go round it twice.
        std::vector<CDV_Point> dot = {{X - d, Y - d}, {X + d, Y - d}, {X + d, Y + d}, {X - d, Y + d},
                                      {X - d, Y - d}, {X + d, Y - d}, {X + d, Y + d}, {X - d, Y + d},
                                      {X - d, Y - d}};
        CDV_VrimObject* mark = NewMarkLines({horizontal, vertical, dot}, Wd);
        CornerSlot(corner) = mark;
    }
    // Positions taken from the page keep all four marks, unnamed, whatever the mark type says.
    if (fromPage)
        return true;
    const bool verticalDoc = IsVerticalMarkDocument(document);
    const unsigned kept = StandardLayoutCorners(m_nMarkType, verticalDoc);
    for (int corner : {kTL, kTR, kBL, kBR})
        if (!(kept & (1u << corner))) {
            delete CornerSlot(corner);
            // The null is what tells GetBuiltCorners that this corner has no mark, besides
            // avoiding a dangling pointer.
            CornerSlot(corner) = nullptr;
        }
    if (m_bNameMarks && (m_nMarkType == kVrimMarks3t || m_nMarkType == kVrimMarks3tbr)) {
        // Both types keep the same corners and differ only in numbering direction: on a vertical
        // document kVrimMarks3t runs 1, 2, 3 over TL, TR, BR and kVrimMarks3tbr runs 3, 2, 1.
        const char* first = m_nMarkType == kVrimMarks3t ? "1" : "3";
        const char* last = m_nMarkType == kVrimMarks3t ? "3" : "1";
        if (verticalDoc) {
            SetName(m_pMarkTL, first);
            SetName(m_pMarkTR, "2");
            SetName(m_pMarkBR, last);
        } else {
            SetName(m_pMarkBL, first);
            SetName(m_pMarkTL, "2");
            SetName(m_pMarkTR, last);
        }
    }
    return true;
}

unsigned CDV_VrimRegMarks::GetLayoutCorners(bool vertical) const
{
    return StandardLayoutCorners(m_nMarkType, vertical);
}

unsigned CDV_VrimRegMarks::GetBuiltCorners(CDV_VrimDocument* document) const
{
    unsigned built = 0;
    // The array order must follow the corner bits. Marks at TL, TR and BR set bits 0, 1 and 3,
    // which gives 11.
    const CDV_VrimObject* marks[4] = {m_pMarkTL, m_pMarkTR, m_pMarkBL, m_pMarkBR};
    for (int i = 0; i < 4; ++i)
        if (marks[i])
            built |= 1u << i;
    return built ? built : GetLayoutCorners(IsVerticalMarkDocument(document));
}

void CDV_VrimRegMarks::ComputeCorrection(CDV_VrimDocument* document)
{
    CDV_VrimPage* page = document ? document->GetCurrentPage() : nullptr;
    // Only page type 2 uses all four corners regardless of the slots. Without a document or a
    // current page the built corners decide.
    if (page && page->m_nRegMarkType == 2) {
        ComputeCorrection4();
        return;
    }
    ComputeCorrection3(document);
}

bool CDV_VrimRegMarks::ComputeCorrection3(CDV_VrimDocument* document)
{
    return ApplyMarkCorrection(GetBuiltCorners(document), false);
}

bool CDV_VrimRegMarks::ComputeCorrection4() { return ApplyMarkCorrection(kAllMarkCorners, true); }

bool CDV_VrimRegMarks::ReadSettingsElement(const CDV_XmlNode&) { return true; }

bool CDV_VrimRegMarks::WriteSettingsElement(const char* name, CDV_XmlWriter& writer)
{
    // A null name falls back to "regmarks". The offset is written under the attribute name
    // "margin", in inches, next to size and thickness in millimetres.
    writer.WriteString("<").WriteString(name ? name : "regmarks");
    WriteMarkAttribute(writer, "show", m_bShow);
    WriteMarkAttribute(writer, "margin", m_dOffset);
    WriteMarkAttribute(writer, "size", m_dSize);
    WriteMarkAttribute(writer, "thick", m_dThick);
    writer.WriteString(" />\n");
    return true;
}

void CDV_VrimRegMarks::DrawCrossHair(CDV_DrawContext* ctx, double x, double y)
{
    if (!ctx)
        return;
    const double u = GetUnitsPerInch();
    // a is half the mark size in inches. At 20 mm it is about 0.394, so each arm runs from 0.07 to
    // about 0.464 inch from the centre.
    const double g = kCrossHairGapInches, a = m_dSize / kVrimMillimetresPerInch / 2.0;
    ctx->Save();
    ctx->MoveTo((x - g - a) * u, y * u);
    ctx->LineTo((x - g) * u, y * u);
    ctx->MoveTo((x + g) * u, y * u);
    ctx->LineTo((x + g + a) * u, y * u);
    ctx->MoveTo(x * u, (y - g - a) * u);
    ctx->LineTo(x * u, (y - g) * u);
    ctx->MoveTo(x * u, (y + g) * u);
    ctx->LineTo(x * u, (y + g + a) * u);
    ctx->Stroke(0);
    DV_REALRECT dot;
    // The dot's edges are cut to whole units, whereas the arms keep their fractions.
    dot.left = std::trunc((x - kCrossHairDotInches) * u);
    dot.top = std::trunc((y - kCrossHairDotInches) * u);
    dot.right = std::trunc((x + kCrossHairDotInches) * u);
    dot.bottom = std::trunc((y + kCrossHairDotInches) * u);
    ctx->FillRect(dot, 0u);
    ctx->Restore();
}

CDV_VrimObject* CDV_VrimRegMarks::NewInwardL(int corner, double X, double Y, double S, double width) const
{
    // Y grows downward, so the top corners add S and the bottom corners subtract it. The corner
    // point is always in the middle, as NewMarkL expects.
    switch (corner) {
    case kTL:
        return NewMarkL({X, Y + S}, {X, Y}, {X + S, Y}, width);
    case kTR:
        return NewMarkL({X - S, Y}, {X, Y}, {X, Y + S}, width);
    case kBR:
        return NewMarkL({X - S, Y}, {X, Y}, {X, Y - S}, width);
    default:
        return NewMarkL({X, Y - S}, {X, Y}, {X + S, Y}, width);
    }
}

// ---------------------------------------------------------------- auto-scan set

CDV_VrimRegMarks_AutoScan::CDV_VrimRegMarks_AutoScan(CDV_VrimCutter* cutter) : CDV_VrimRegMarks(cutter)
{
    m_nMarkType = kVrimMarks4;
    SetThickAndSizeLimits(0.38, 0.38, 5.0, 20.0, 1.0, 100.0);
    m_dOffsetDefault = m_dOffset = 0.7874015748031497;
    m_bNameMarks = false;
    m_bDirectionArrow = false;
}

void CDV_VrimRegMarks_AutoScan::SetDefaults()
{
    m_dThick = m_dThickDefault;
    m_dSize = m_dSizeDefault;
    // The offset depends on the current mark type, so the type has to be set before the defaults.
    // The two-mark layout gets 1 / 2.54 = 0.394 inch; the others get the default mark size
    // converted to inches.
    m_dOffset = m_nMarkType == kVrimMarks2bl ? 1.0 / 2.54 : m_dSizeDefault / kVrimMillimetresPerInch;
}

bool CDV_VrimRegMarks_AutoScan::Clamp(double& field, double value, double low, double high)
{
    // NaN would pass both range tests and be stored, so it is refused here and the field keeps its
    // value. This is the one refusal that changes nothing: 25 in a range of 5 to 20 also answers
    // false but stores 20.
    if (std::isnan(value))
        return false;
    if (value < low) {
        field = low;
        return false;
    }
    if (value > high) {
        field = high;
        return false;
    }
    field = value;
    return true;
}

bool CDV_VrimRegMarks_AutoScan::SetOffset(double inches) { return Clamp(m_dOffset, inches, m_dOffsetMin, m_dOffsetMax); }
bool CDV_VrimRegMarks_AutoScan::SetSize(double mm) { return Clamp(m_dSize, mm, m_dSizeMin, m_dSizeMax); }
bool CDV_VrimRegMarks_AutoScan::SetThick(double mm) { return Clamp(m_dThick, mm, m_dThickMin, m_dThickMax); }

bool CDV_VrimRegMarks_AutoScan::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    m_nBuildResult = 0;
    ClearMarks(0);
    // The segment settings must be taken before BuildSegmentMarks reads them further down.
    TakePageSegments(page);
    TakePageJobCode(page);
    CDV_VrimMarkedAreaRule rule;
    rule.m_nPrintable = 1;
    CDV_VrimMarkedArea area;
    CDV_VrimCutPoint corners[4];
    if (!ComputeMarkedArea(document, page, rule, area, corners))
        return false;
    // The corners are always those of the marked area.
    GetMarkedAreaCorners(corners);
    const double u = GetUnitsPerInch();
    const double* a = m_rcMarkedArea;
    const double S = MarkMillimetresToUnits(m_dSize);
    const double width = MarkMillimetresToUnits(m_dThick);
    const bool vertical = IsVerticalMarkDocument(document);
    for (int corner : {kTL, kTR, kBR, kBL}) {
        const double X = corners[corner].x, Y = corners[corner].y;
        StoreExpected(corner, X, Y);
        // A circle has S as its diameter and is centred on the corner, so it reaches S / 2 beyond
        // the area, while the lines of an L run along the area's edges.
        if (m_nMarkType == kVrimMarks4c)
            CornerSlot(corner) = NewMarkCircle(X - S / 2, Y - S / 2, X + S / 2, Y + S / 2);
        else
            CornerSlot(corner) = NewInwardL(corner, X, Y, S, width);
    }
    if (m_bDirectionArrow) {
        if (!vertical) {
            const double X = corners[kTR].x, Y = corners[kTR].y;
            // The offsets are plain internal units and do not follow the mark size. The tip lies
            // 30 units right of and below the corner and points left; on a vertical document the
            // arrow sits below BR and points up.
            m_pExtraShape = NewMarkPolygon({{X + 30, Y + 30}, {X + 50, Y + 20}, {X + 50, Y + 40}}, kArrowGrey);
        } else {
            const double X = corners[kBR].x, Y = corners[kBR].y;
            m_pExtraShape = NewMarkPolygon({{X - 30, Y + 30}, {X - 20, Y + 50}, {X - 40, Y + 50}}, kArrowGrey);
        }
    }
    // The marked area is held in inches; the segment functions expect left, top, right, bottom in
    // internal units.
    const double areaUnits[4] = {a[0] * u, a[1] * u, a[2] * u, a[3] * u};
    AddSegmentMarks(areaUnits, document, page);
    AdjustSegmentArea(areaUnits, document);
    if (m_bNameMarks) {
        if (vertical) {
            // The numbers run counter-clockwise, from BR on a vertical document and from TR on a
            // horizontal one. The two-mark type names only the pair that its layout keeps.
            if (m_nMarkType == kVrimMarks2bl) {
                SetName(m_pMarkBL, "2");
                SetName(m_pMarkBR, "1");
            } else {
                SetName(m_pMarkBR, "1");
                SetName(m_pMarkTR, "2");
                SetName(m_pMarkTL, "3");
                SetName(m_pMarkBL, "4");
            }
        } else if (m_nMarkType == kVrimMarks2bl) {
            SetName(m_pMarkTR, "1");
            SetName(m_pMarkBR, "2");
        } else {
            SetName(m_pMarkTR, "1");
            SetName(m_pMarkTL, "2");
            SetName(m_pMarkBL, "3");
            SetName(m_pMarkBR, "4");
        }
    }
    // Runs last because the loop above fills all four slots whatever the type, and the marks left
    // afterwards decide which corners the correction uses.
    ApplyTwoMarkLayout(vertical);
    return true;
}

// Unlike the standard set, a page of type 2 does not switch to ComputeCorrection4 here; the built
// corners decide in each case.
void CDV_VrimRegMarks_AutoScan::ComputeCorrection(CDV_VrimDocument* document) { ComputeCorrection3(document); }

void CDV_VrimRegMarks_AutoScan::AddSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage* page)
{
    // Preparation comes first so that a derived set can adjust its settings before the marks are
    // built; both steps can be overridden separately.
    PrepareSegmentMarks(area, document, page);
    BuildSegmentMarks(area, document, page);
}

void CDV_VrimRegMarks_AutoScan::PrepareSegmentMarks(const double*, CDV_VrimDocument*, CDV_VrimPage*) {}
void CDV_VrimRegMarks_AutoScan::AdjustSegmentArea(const double*, CDV_VrimDocument*) {}

void CDV_VrimRegMarks_AutoScan::BuildSegmentMarks(const double area[4], CDV_VrimDocument* document, CDV_VrimPage*)
{
    if (!m_bUseSegmentsY)
        return;
    const double step = MarkMillimetresToUnits(m_dSegmentY);
    // A step under one unit counts as no step (its whole part would divide by zero).
    const int64_t wholeStep = static_cast<int64_t>(std::trunc(step));
    if (!(step > 0.0) || wholeStep <= 0)
        return;
    // Orientation alone selects the axis. On a horizontal document the Y flag and the Y step
    // therefore control marks spaced along X.
    const bool alongY = IsVerticalMarkDocument(document);
    const double startEdge = alongY ? area[1] : area[0];
    const double endEdge = alongY ? area[3] : area[2];
    const double L = endEdge - startEdge;
    const int64_t wholeLength = static_cast<int64_t>(std::trunc(L));
    if (wholeLength <= 0)
        return;
    // Rounds up so that the real spacing does not exceed the requested step, apart from the
    // truncated fractions. A length of 2500 and a step of 1000 give n = 3 and a spacing of about
    // 833.3.
    const int64_t n = wholeLength / wholeStep + (wholeLength % wholeStep != 0 ? 1 : 0);
    double used = L / static_cast<double>(n);
    // Keeps the real spacing in millimetres, not the requested one. It is taken before the sign
    // change below, so it stays positive, and it is set even when no mark follows.
    m_dSegmentStep = used / GetUnitsPerInch() * kVrimMillimetresPerInch;
    double start = startEdge;
    // Counting starts at the far edge here. The marks fall on the same places, but the lists fill
    // in reverse: over 0 to 2500 with n = 3 the first mark is at about 1666.7 instead of 833.3.
    if (m_pCutter && m_pCutter->GetOriginKind() == 3) {
        used = -used;
        start = endEdge;
    }
    if (n <= 1)
        return;
    const double S = MarkMillimetresToUnits(m_dSize);
    const double width = MarkMillimetresToUnits(m_dThick);
    // Leaves out 0 and n, which are the area's ends where the corner marks stand, so n segments
    // give n - 1 pairs.
    for (int64_t i = 1; i < n; ++i) {
        const double p = start + static_cast<double>(i) * used;
        if (alongY) {
            const double left = area[0], right = area[2];
            // Each mark is a T: a bar of length 2S along the edge and a stem of length S pointing
            // into the area.
            m_vSegmentMarksY1.push_back(NewMarkLines({{{left, p - S}, {left, p + S}}, {{left, p}, {left + S, p}}}, width));
            m_vSegmentMarksY2.push_back(
                NewMarkLines({{{right, p - S}, {right, p + S}}, {{right, p}, {right - S, p}}}, width));
            // Points are added in step with the marks, so equal indexes in the mark and point
            // lists belong together, and so do the lists of the two opposite edges.
            m_vSegmentPointsY1.push_back({left, p});
            m_vSegmentPointsY2.push_back({right, p});
        } else {
            const double top = area[1], bottom = area[3];
            m_vSegmentMarksX1.push_back(NewMarkLines({{{p - S, top}, {p + S, top}}, {{p, top}, {p, top + S}}}, width));
            m_vSegmentMarksX2.push_back(
                NewMarkLines({{{p - S, bottom}, {p + S, bottom}}, {{p, bottom}, {p, bottom - S}}}, width));
            m_vSegmentPointsX1.push_back({p, top});
            m_vSegmentPointsX2.push_back({p, bottom});
        }
    }
}
