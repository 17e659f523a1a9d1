/*
 * Builds single mark objects, places and measures them, and turns expected and measured mark
 * positions into the cut correction held in the calibration store. The builders hand their object
 * to the caller, which can then turn, place or measure it with the functions here that accept
 * null. Both correction functions take the same path: positions go to inches, edges that are too
 * short are refused, scale, offset, rotation and centre are derived, and StoreIfUsable writes the
 * result. Each refusal resets the store, so a failed measurement does not leave an earlier
 * correction in force.
 */
#include "printcut/regmarks/CDV_VrimRegMarkBuildHelpers.h"

#include <cmath>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimTextObjectRegistration.h"

namespace {

CDV_Color Black()
{
    CDV_Color c;
    c.SetFromRgbValue(0);
    return c;
}

double Distance(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

CDV_VrimCutPoint Middle(const CDV_VrimCutPoint& a, const CDV_VrimCutPoint& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// atan2(left − right) of an edge, degrees.
double EdgeDegrees(const CDV_VrimCutPoint& left, const CDV_VrimCutPoint& right)
{
    // Because the vector runs from right to left, a level edge gives 180 degrees rather than 0,
    // and a slight tilt gives a value near +180 or near -180 depending on its direction.
    return std::atan2(left.y - right.y, left.x - right.x) * kVrimDegreesPerRadian;
}

// Crossing of the lines a1–a2 and b1–b2; false when they are parallel or degenerate.
bool Crossing(const CDV_VrimCutPoint& a1, const CDV_VrimCutPoint& a2, const CDV_VrimCutPoint& b1,
              const CDV_VrimCutPoint& b2, CDV_VrimCutPoint& out)
{
    const double dax = a2.x - a1.x, day = a2.y - a1.y, dbx = b2.x - b1.x, dby = b2.y - b1.y;
    const double det = dax * dby - day * dbx;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12)
        return false;
    // t is the position of the crossing along a1–a2, 0 at a1 and 1 at a2. For (0,0)–(2,2) and
    // (2,0)–(0,2), det is 8 and t is 4 / 8 = 0.5, so the crossing is (1,1).
    const double t = ((b1.x - a1.x) * dby - (b1.y - a1.y) * dbx) / det;
    out = {a1.x + t * dax, a1.y + t * day};
    return std::isfinite(out.x) && std::isfinite(out.y);
}

constexpr double kShortestEdge = 1e-6;   // inches

void ToInches(const CDV_VrimCutPoint in[4], CDV_VrimCutPoint out[4])
{
    for (int i = 0; i < 4; ++i)
        out[i] = {in[i].x / kVrimSensorUnitsPerInch, in[i].y / kVrimSensorUnitsPerInch};
}

bool StoreIfUsable(const CDV_VrimCutPlacementTransform& t)
{
    if (!IsUsableCorrection(t)) {
        ResetCutCalibrationTransform();
        return false;
    }
    StoreCutCalibrationTransform(t);
    return true;
}

}  // namespace

bool IsVerticalMarkDocument(CDV_VrimDocument* document)
{
    // A null document counts as vertical, so the layout code can ask without checking first.
    return !document || document->m_nOrientation == kVrimOrientationVertical;
}

void StartFixedMarkBuild(CDV_VrimRegMarksBase& marks, CDV_VrimDocument* document, bool& vertical, double& W,
                         double& H)
{
    marks.m_nBuildResult = 0;
    marks.ClearMarks(0);
    vertical = IsVerticalMarkDocument(document);
    // Without a document both sizes stay 0, so callers must be ready for an empty mat.
    W = H = 0.0;
    if (document)
        document->GetOrientedMatSize(&W, &H);
}

CDV_VrimObjectShape* NewMarkCircles(const std::vector<CDV_Point>& centres, double diameter)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    const double r = diameter / 2.0;
    for (const CDV_Point& c : centres)
        shape->GetOwnPathList().AddEllipse(CDV_Box2d{c.x - r, c.y - r, c.x + r, c.y + r});
    // The bounds come from the paths, so this has to follow the last ellipse; placing and
    // measuring work on those bounds.
    shape->RecomputeBoundsFromPaths();
    shape->SetFillColor(Black());
    shape->SetFillType(1);
    shape->SetStrokeColor(Black());
    shape->SetStrokeType(0);
    return shape;
}

void TurnMarkObject(CDV_VrimObject* object, double degrees)
{
    if (object)
        object->RotateAboutCenter(degrees);
}

void PlaceMarkObject(CDV_VrimObject* object, double x, double y)
{
    if (object) {
        // Callers work in internal units while SetPosition is given inches, hence the division.
        const double u = GetUnitsPerInch();
        object->SetPosition(x / u, y / u);
    }
}

void GetMarkObjectBox(CDV_VrimObject* object, double* left, double* top, double* width, double* height)
{
    // A null object reports a box of zeros. Each output pointer may be null when the caller does
    // not need that value.
    CDV_Box2d box{0, 0, 0, 0};
    if (object)
        box = object->GetBounds();
    if (left)
        *left = box.minX;
    if (top)
        *top = box.minY;
    if (width)
        *width = box.maxX - box.minX;
    if (height)
        *height = box.maxY - box.minY;
}

CDV_VrimObject* NewBlackJobQrCode(CDV_VrimRegMarksBase& marks, int64_t number, double x, double y)
{
    CDV_VrimObject* code = marks.MakeJobQrCode(number, x, y);
    if (code) {
        code->SetFillColor(Black());
        code->SetFillType(1);
        code->SetStrokeType(0);
    }
    return code;
}

void DrawMarkContainers(CDV_DrawContext* ctx, std::initializer_list<CDV_VrimObject*> objects, uint32_t flags)
{
    if (!ctx)
        return;
    for (CDV_VrimObject* object : objects)
        if (object && object->GetChildCount() > 0)
            object->Draw(ctx, flags | kVrimDrawChildren, nullptr, nullptr);
}

CDV_VrimObject* NewJobNumberText(const std::string& text, double glyphSize)
{
    CDV_VrimFont font;
    font.SetDefaultSystemFont();
    CDV_VrimObject* object = NewVrimTextInFont(text.c_str(), font, glyphSize);
    if (object) {
        object->SetFillColor(Black());
        object->SetFillType(1);
        object->SetStrokeType(0);
    }
    return object;
}

int64_t CountSegmentSteps(double extent, double step)
{
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones.
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(extent))
        return 0;
    // A step between 0 and 1 truncates to 0 and would divide by zero below.
    const int64_t wholeStep = static_cast<int64_t>(std::trunc(step));
    if (wholeStep <= 0)
        return 0;
    const int64_t wholeExtent = extent > 0.0 ? static_cast<int64_t>(std::trunc(extent)) : 0;
    // Rounds up on whole parts: extent 2500.7 and step 1000.9 become 2500 / 1000 = 2 with
    // remainder 500, so 3 steps. An extent of zero or less gives 0 here and is raised to 1 on
    // return.
    const int64_t n = wholeExtent / wholeStep + (wholeExtent % wholeStep != 0 ? 1 : 0);
    return n < 1 ? 1 : n;
}

bool StoreDiagonalFourMarkCorrection(const CDV_VrimCutPoint expectedUnits[4], const CDV_VrimCutPoint measuredUnits[4])
{
    constexpr int TL = 0, TR = 1, BL = 2, BR = 3;
    CDV_VrimCutPoint E[4], M[4];
    ToInches(expectedUnits, E);
    ToInches(measuredUnits, M);
    const double a = Distance(E[TL], E[TR]), b = Distance(E[TR], E[BR]);
    const double a2 = Distance(M[TL], M[TR]), b2 = Distance(M[TR], M[BR]);
    CDV_VrimCutPoint ce, cm;
    // The lengths are divisors below. A NaN length fails its comparison and lands in the reset
    // too, as do diagonals that do not cross at one finite point.
    if (!(a > kShortestEdge && b > kShortestEdge && a2 > kShortestEdge && b2 > kShortestEdge) ||
        !Crossing(E[TL], E[BR], E[TR], E[BL], ce) || !Crossing(M[TL], M[BR], M[TR], M[BL], cm)) {
        ResetCutCalibrationTransform();
        return false;
    }
    CDV_VrimCutPlacementTransform t;
    // Scale is measured over expected: an edge expected at 10 inches and measured at 10.1 gives
    // 1.01.
    t.m_dScaleX = a2 / a;
    t.m_dScaleY = b2 / b;
    t.m_dOffsetX = cm.x - ce.x;
    t.m_dOffsetY = cm.y - ce.y;
    // The rotation is expected minus measured, averaged over the top and bottom edges so that an
    // error in one mark counts only half.
    t.m_dRotation = ((EdgeDegrees(E[TL], E[TR]) - EdgeDegrees(M[TL], M[TR])) +
                     (EdgeDegrees(E[BL], E[BR]) - EdgeDegrees(M[BL], M[BR]))) / 2.0;
    t.m_dCenterX = E[TL].x;
    t.m_dCenterY = E[TL].y;
    // The quad is written only after the transform was accepted, so the store does not get mark
    // points from a refused measurement. Both arrays are in inches by then.
    if (!StoreIfUsable(t))
        return false;
    SetCutCalibrationQuad(E, M);
    return true;
}

bool StoreNormalisedThreeMarkCorrection(const CDV_VrimCutPoint expectedUnits[4], const CDV_VrimCutPoint measuredUnits[4])
{
    // Slot 2 (BL) takes no part in the result, but ToInches still reads it, so callers must pass
    // four filled entries.
    constexpr int TL = 0, TR = 1, BR = 3;
    CDV_VrimCutPoint P[4], M[4];
    ToInches(expectedUnits, P);
    ToInches(measuredUnits, M);
    const double a = Distance(P[TL], P[TR]), b = Distance(P[TR], P[BR]);
    const double a2 = Distance(M[TL], M[TR]), b2 = Distance(M[TR], M[BR]);
    if (!(a > kShortestEdge && b > kShortestEdge && a2 > kShortestEdge && b2 > kShortestEdge)) {
        ResetCutCalibrationTransform();
        return false;
    }
    // With BL unused there is no second diagonal to cross, so the middle of TL–BR stands for the
    // centre of the area. It serves as both the offset reference and the centre of rotation.
    const CDV_VrimCutPoint C = Middle(P[TL], P[BR]), D = Middle(M[TL], M[BR]);
    double angleE = EdgeDegrees(P[TL], P[TR]);
    double angleM = EdgeDegrees(M[TL], M[TR]);
    // Brings both angles to the same side of the ±180 jump. Expected 180 and measured -179.5 would
    // differ by 359.5; with -179.5 turned into 180.5 the rotation is -0.5.
    while (angleE < 0.0)
        angleE += 360.0;
    while (angleM < 0.0)
        angleM += 360.0;
    CDV_VrimCutPlacementTransform t;
    t.m_dOffsetX = D.x - C.x;
    t.m_dOffsetY = D.y - C.y;
    t.m_dScaleX = a2 / a;
    t.m_dScaleY = b2 / b;
    t.m_dRotation = angleE - angleM;
    t.m_dCenterX = C.x;
    t.m_dCenterY = C.y;
    return StoreIfUsable(t);
}
