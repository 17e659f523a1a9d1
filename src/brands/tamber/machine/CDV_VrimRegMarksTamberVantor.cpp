/*
 * Builds, names and draws the registration marks around a design, and turns the measured mark
 * positions into a placement correction. BuildMarks makes a cross at each of the four corners,
 * stores its expected position and then deletes those the chosen layout leaves out.
 * ComputeCorrection later compares the expected with the measured positions. Both take the same
 * view of which corners count for a document's orientation, so a layout change has to be made for
 * both.
 */
#include "brands/tamber/internal/CDV_VrimRegMarksTamberVantor.h"

#include <cmath>
#include <vector>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Color.h"
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"
#include "printcut/regmarks/CDV_VrimRegMarkShapes.h"
#include "ui/CDV_DrawContext.h"

namespace {

constexpr double kArmGap = 6.0;           // drawing units between the centre and each arm
constexpr double kOutwardShare = 0.6;     // arms pointing away from the area

}  // namespace

// The limits given here are repeated as literals in SetOffset, SetSize and SetThick, and the
// default values in SetDefaults; change them together.
CDV_VrimRegMarksTamberVantor::CDV_VrimRegMarksTamberVantor(CDV_VrimCutter* cutter) : CDV_VrimRegMarksBase(cutter)
{
    m_nMarkType = kVrimMarks3t;
    m_dOffsetDefault = m_dOffset = 0.25;
    m_dOffsetMin = 0.0;
    m_dOffsetMax = 100.0;
    SetThickAndSizeLimits(0.25, 0.2, 4.0, 3.0, 2.0, 100.0);
}

void CDV_VrimRegMarksTamberVantor::SetDefaults()
{
    m_bShow = false;
    m_dOffset = 0.25;
    m_dThick = 0.25;
    m_dSize = 3.0;
}

bool CDV_VrimRegMarksTamberVantor::SetOffset(double inches) { return StoreInRange(m_dOffset, inches, 0.0, 100.0); }
bool CDV_VrimRegMarksTamberVantor::SetSize(double mm) { return StoreInRange(m_dSize, mm, 2.0, 100.0); }
bool CDV_VrimRegMarksTamberVantor::SetThick(double mm) { return StoreInRange(m_dThick, mm, 0.2, 4.0); }

// Returns a bit set of the corners a layout keeps. The dropped corner depends on orientation:
// kVrimMarks3t leaves out the bottom right on a horizontal document and the bottom left on a
// vertical one. Two marks always stand on a diagonal, and an unknown type keeps all four.
unsigned CDV_VrimRegMarksTamberVantor::LayoutCorners(int32_t markType, bool vertical)
{
    switch (markType) {
    case kVrimMarks2:
        return vertical ? (kVrimCornerTL | kVrimCornerBR) : (kVrimCornerBL | kVrimCornerTR);
    case kVrimMarks3t:
        return kAllMarkCorners & ~(vertical ? kVrimCornerBL : kVrimCornerBR);
    case kVrimMarks3b:
        return kAllMarkCorners & ~(vertical ? kVrimCornerTR : kVrimCornerTL);
    default:
        return kAllMarkCorners;
    }
}

bool CDV_VrimRegMarksTamberVantor::BuildMarks(CDV_VrimDocument* document, CDV_VrimPage* page)
{
    ClearMarks(0);
    m_nBuildResult = kVrimTamberMarksBuilt;
    // The marks always surround the design (or stand on the page's stored positions).
    const int32_t offsetType = m_nOffsetType;
    // The member is overridden just for this call, because ComputeMarkedArea takes no such
    // argument; it is put back before the result is tested, so the early return cannot leave it
    // changed.
    m_nOffsetType = kVrimMarksAroundDesign;
    CDV_VrimCutPoint corners[4];
    bool fromPage = false;
    const bool found = ComputeMarkedArea(document, page, corners, &fromPage);
    m_nOffsetType = offsetType;
    if (!found) {
        m_nBuildResult = kVrimTamberNoObjects;
        return false;
    }
    const bool vertical = IsVerticalMarkDocument(document);
    double mw = 0.0, mh = 0.0, H = 0.0, matW = 0.0;
    if (document) {
        document->GetOrientedMaterialSize(&mw, &mh);
        document->GetOrientedMatSize(&matW, &H);
    }
    // On a horizontal document the material ends at the mat's height rather than starting at 0:
    // with H = 12 and mh = 10 the valid range is 2 to 12. On a vertical one it is 0 to mh.
    const double u0 = vertical ? 0.0 : H - mh;
    const double V = vertical ? mh : H;
    const double* a = m_rcMarkedArea;
    // Each check overwrites the one before, so an area that sticks out both left and below is
    // reported as below. The marks are still built in that case; just the return value turns
    // false.
    if (a[0] < 0.0)
        m_nBuildResult = kVrimTamberLeftOfMaterial;
    if (a[1] < u0)
        m_nBuildResult = kVrimTamberAboveMaterial;
    if (a[2] > mw)
        m_nBuildResult = kVrimTamberRightOfMaterial;
    if (a[3] > V)
        m_nBuildResult = kVrimTamberBelowMaterial;

    // Half the mark size in drawing units. At 254 units per inch, 3 mm gives h = 15 and an outward
    // arm of 9, each starting kArmGap away from the centre.
    const double h = m_dSize / kVrimMillimetresPerInch * GetUnitsPerInch() / 2.0;
    const double out = kOutwardShare * h;
    CDV_VrimObject** slots[4] = {&m_pMarkTL, &m_pMarkTR, &m_pMarkBL, &m_pMarkBR};
    for (int corner : {kTL, kTR, kBR, kBL}) {
        const double X = corners[corner].x, Y = corners[corner].y;
        StoreExpected(corner, X, Y);
        // The two arms that point towards the marked area get the full length h and the other two
        // the shorter one. Y grows downwards here, so a top corner has its long arm at Y + g.
        const bool left = corner == kTL || corner == kBL;
        const bool top = corner == kTL || corner == kTR;
        const double right = left ? h : out, leftArm = left ? out : h;
        const double down = top ? h : out, up = top ? out : h;
        const double g = kArmGap;
        const double d = 0.5;   // the centre dot: a closed square of one unit
        *slots[corner] = NewMarkOutline({{{X + g, Y}, {X + g + right, Y}},
                                         {{X - g, Y}, {X - g - leftArm, Y}},
                                         {{X, Y + g}, {X, Y + g + down}},
                                         {{X, Y - g}, {X, Y - g - up}}},
                                        {{{X - d, Y - d}, {X + d, Y - d}, {X + d, Y + d}, {X - d, Y + d}}});
    }
    const unsigned kept = LayoutCorners(m_nMarkType, vertical);
    // Corner constants must equal 1 shifted by the corner's index, or the wrong marks would go.
    // The null pointer left behind is what the naming below and DrawOnMat test for.
    for (int corner : {kTL, kTR, kBL, kBR})
        if (!(kept & (1u << corner))) {
            delete *slots[corner];
            *slots[corner] = nullptr;
        }
    auto name = [](CDV_VrimObject* o, const char* text) {
        if (o)
            o->SetName(text);
    };
    // Numbers follow a path round the design, starting at the bottom left, or at the top left on a
    // vertical document: clockwise for kVrimMarks3t, counterclockwise for kVrimMarks3b. Four marks
    // get no names here.
    switch (m_nMarkType) {
    case kVrimMarks2:
        name(vertical ? m_pMarkTL : m_pMarkBL, "1");
        name(vertical ? m_pMarkBR : m_pMarkTR, "2");
        break;
    case kVrimMarks3t:
        name(vertical ? m_pMarkTL : m_pMarkBL, "1");
        name(vertical ? m_pMarkTR : m_pMarkTL, "2");
        name(vertical ? m_pMarkBR : m_pMarkTR, "3");
        break;
    case kVrimMarks3b:
        name(vertical ? m_pMarkTL : m_pMarkBL, "1");
        name(vertical ? m_pMarkBL : m_pMarkBR, "2");
        name(vertical ? m_pMarkBR : m_pMarkTR, "3");
        break;
    default:
        break;
    }
    (void)fromPage;
    return m_nBuildResult == kVrimTamberMarksBuilt;
}

void CDV_VrimRegMarksTamberVantor::DrawOnMat(CDV_DrawContext* ctx)
{
    if (!ctx)
        return;
    ctx->Save();
    ctx->SetColor(0u);
    const std::pair<CDV_VrimObject*, int> marks[] = {{m_pMarkTL, kTL}, {m_pMarkTR, kTR}, {m_pMarkBR, kBR}, {m_pMarkBL, kBL}};
    for (const auto& [mark, corner] : marks) {
        if (!mark)
            continue;
        mark->Draw(ctx, kVrimDrawStroke, nullptr, nullptr);
        DrawMarkName(ctx, mark, corner, false);
    }
    ctx->Restore();
}

// Takes the scale from the two distances, the offset from the two midpoints and the rotation, in
// degrees, from the direction of the first mark seen from its midpoint. Expected (0,0) and (10,0),
// measured (1,2) and (12,2), give scale 11 / 10 = 1.1, offset (1.5, 2) and rotation 0, about the
// centre (5, 0).
bool CalculateTwoMarkCorrection(const CDV_VrimCutPoint& e0, const CDV_VrimCutPoint& e1, const CDV_VrimCutPoint& m0,
                                const CDV_VrimCutPoint& m1, CDV_VrimCutPlacementTransform& out)
{
    const double a = std::hypot(e1.x - e0.x, e1.y - e0.y);
    const double a2 = std::hypot(m1.x - m0.x, m1.y - m0.y);
    // Marks that coincide would cause a division by zero below. The negated comparison also
    // catches NaN, which a plain "a <= 1e-6" would let through.
    if (!(a > 1e-6) || !(a2 > 1e-6) || !std::isfinite(a) || !std::isfinite(a2))
        return false;
    const CDV_VrimCutPoint ce{(e0.x + e1.x) / 2.0, (e0.y + e1.y) / 2.0};
    const CDV_VrimCutPoint cm{(m0.x + m1.x) / 2.0, (m0.y + m1.y) / 2.0};
    CDV_VrimCutPlacementTransform t;
    t.m_dScaleX = t.m_dScaleY = a2 / a;
    t.m_dOffsetX = cm.x - ce.x;
    t.m_dOffsetY = cm.y - ce.y;
    t.m_dRotation = std::atan2(e0.y - ce.y, e0.x - ce.x) * kVrimDegreesPerRadian -
                    std::atan2(m0.y - cm.y, m0.x - cm.x) * kVrimDegreesPerRadian;
    t.m_dCenterX = ce.x;
    t.m_dCenterY = ce.y;
    if (!IsUsableCorrection(t))
        return false;
    // The caller's transform is written just on success; on failure it keeps its old value.
    out = t;
    return true;
}

void CDV_VrimRegMarksTamberVantor::ComputeCorrection(CDV_VrimDocument* document)
{
    CDV_VrimCutPoint expected[4], measured[4];
    GetMarkPositionsInInches(expected, measured);
    const bool vertical = IsVerticalMarkDocument(document);
    CDV_VrimCutPlacementTransform t;
    bool ok = false;
    if (m_nMarkType == kVrimMarks3t || m_nMarkType == kVrimMarks3b) {
        // Only the corners the layout keeps were measured.
        ok = CalculateThreeMarkCorrection(expected, measured, LayoutCorners(m_nMarkType, vertical), t);
    } else {
        // Reached for two marks and for every type other than the two three-mark ones, so four
        // marks are corrected from this diagonal as well. The pair matches the names "1" and "2"
        // that BuildMarks gives in the two-mark layout.
        const int first = vertical ? kTL : kBL, second = vertical ? kBR : kTR;
        ok = CalculateTwoMarkCorrection(expected[first], expected[second], measured[first], measured[second], t);
    }
    StoreCorrectionIfUsable(ok, t);
}
