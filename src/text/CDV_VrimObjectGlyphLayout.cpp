// The layout attributes of a glyph: each operation stores the new value and changes the geometry
// relative to the old one, so an attribute can change any number of times without rebuilding the
// outline. The highlight box always receives the same change.
#include <cmath>

#include "document/CDV_VrimHighlightBox.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_Matrix3x3.h"
#include "text/CDV_VrimObjectGlyph.h"

namespace {

const double kDegreesToRadians = 0.017453292519943295;

// translate(−anchor) · [cos(−a), −sin(−b); sin(−a), cos(−b)] · translate(anchor).
void TurnAbout(double out[9], double rotation, double skew, double ax, double ay)
{
    // Equal angles give a plain rotation; different ones turn the two axes by different amounts
    // and so shear the glyph. With 90 for both, a and b are −π/2 and the upper block becomes [0,
    // 1; −1, 0]. Its determinant is cos(a − b), so angles 90 degrees apart flatten the glyph to a
    // line.
    const double a = -rotation * kDegreesToRadians, b = -skew * kDegreesToRadians;
    double R[9];
    SetIdentityMatrix(R);
    R[0] = std::cos(a);
    R[1] = -std::sin(b);
    R[3] = std::sin(a);
    R[4] = std::cos(b);
    double A[9], B[9];
    SetAffine(A, 1.0, 0.0, 0.0, 1.0, -ax, -ay);
    MultiplyMatrix(A, R, B);
    SetAffine(A, 1.0, 0.0, 0.0, 1.0, ax, ay);
    MultiplyMatrix(B, A, out);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Size

bool CDV_VrimObjectGlyph::SetFontSize(bool force, int flags, double size)
{
    // force lets SetSizeMode run the whole sequence again with an unchanged size.
    if (!force && size == m_dFontSize)
        return true;
    // Written as a negated comparison so that NaN is refused too. Nothing has been changed at this
    // point, so a refused size leaves the glyph as it was.
    if (!(size > 0.0) || !std::isfinite(size))
        return false;
    Invalidate();
    // Flag 2 makes the ratio start from 1 instead of the stored size: a size of 12 then gives a
    // ratio of 12. The size argument is a copy, so it survives this even when the caller passed
    // m_dFontSize itself.
    if (flags & 2)
        m_dFontSize = 1.0;
    const double old = m_dFontSize;
    const double ratio = size / old;
    // This may rescale m_dAdvanceWidth for the fit; the multiplication by ratio below then works
    // on the fitted width.
    ApplySizeMode(old != size);
    m_dFontSize = size;
    // Kept because the baseline shift below needs the growth of the ascent, not its new value.
    const double oldAscent = m_dAscent;
    m_dAscent *= ratio;
    m_dDescent *= ratio;
    m_dLeading *= ratio;
    m_dAdvanceWidth *= ratio;
    m_dInkDepth *= ratio;

    // S · T · translate(0, −ascent growth): scaled about the origin, the baseline kept.
    double S[9], L[9], A[9], T[9];
    SetAffine(S, ratio, 0.0, 0.0, ratio, 0.0, 0.0);
    // With an identity transform, a baseline at y = 10 and a ratio of 2 lands at 20; the ascent
    // has grown by the same 10, and taking that off puts the baseline back at 10.
    SetAffine(L, 1.0, 0.0, 0.0, 1.0, 0.0, -(m_dAscent - oldAscent) * g_dUnitsPerInch);
    MultiplyMatrix(S, m_mtxTransform, A);
    MultiplyMatrix(A, L, T);
    m_mtxTransform.Set(T);
    // m_mtxGlyph takes the scale without the baseline shift. ResetLayoutTransform starts again
    // from this matrix, so it has to follow the size.
    MultiplyMatrix(S, m_mtxGlyph, A);
    CopyMatrix(A, m_mtxGlyph);
    ApplyFullMatrix(0);
    return true;
}

// Changes the mode by forcing SetFontSize with the present size. Without reset the ratio is 1, so
// the metrics keep their size and just the fit made by ApplySizeMode changes. m_nPrevSizeMode
// differs from m_nSizeMode only while that call runs.
bool CDV_VrimObjectGlyph::SetSizeMode(int32_t mode, bool reset)
{
    if (mode == m_nSizeMode)
        return true;
    m_nPrevSizeMode = m_nSizeMode;
    m_nSizeMode = mode;
    SetFontSize(true, reset ? 3 : 1, m_dFontSize);
    m_nPrevSizeMode = m_nSizeMode;
    return true;
}

// Takes the previous fit off the outline and puts the one for m_nSizeMode on. The m_dFix fields
// describe the fit now contained in the outline, with scale 1 and shift 0 meaning none, so they
// must change together with it.
bool CDV_VrimObjectGlyph::ApplySizeMode(bool /*sizeChanged*/)
{
    Invalidate();
    // A glyph without height or width keeps its outline and its stored fit.
    if (GetHeight() == 0.0 || GetWidth() == 0.0)
        return true;
    // Undo the previous fit.
    if (m_dFixScaleX != 1.0 || m_dFixScaleY != 1.0) {
        const double sx = m_dFixScaleX;
        // The fit was put on as scale, then shift, so it comes off in reverse. A coordinate 2
        // scaled by 3 and shifted by 1 is 7; (7 − 1) / 3 gives 2 again, while dividing first would
        // give 1.33.
        ShiftOutline(-m_dFixShiftX, -m_dFixShiftY);
        ScaleOutline(1.0 / m_dFixScaleX, 1.0 / m_dFixScaleY);
        if (m_nGlyphType != kVrimGlyphVertical)
            m_dAdvanceWidth /= sx;
    }
    m_dFixScaleX = 1.0;
    m_dFixScaleY = 1.0;
    m_dFixShiftX = 0.0;
    m_dFixShiftY = 0.0;
    // The fit of the current mode goes on again whether or not the size changed, so that a
    // fitted glyph stays fitted.
    const double h = (m_rcGlyphBounds.maxY - m_rcGlyphBounds.minY) / g_dUnitsPerInch;
    double sx = 1.0, sy = 1.0;
    // The fit brings the height to 1: a height of 0.5 gives a factor of 2. A zero height keeps
    // both factors at 1, which avoids the division and ends in the early return below.
    if (h > 0.0) {
        if (m_nSizeMode == kVrimSizeModeFitHeight) {
            sy = 1.0 / h;
        } else if (m_nSizeMode == kVrimSizeModeProportional) {
            sx = 1.0 / h;
            sy = 1.0 / h;
        }
    }
    if (sx == 1.0 && sy == 1.0)
        return true;
    m_dFixScaleX = sx;
    m_dFixScaleY = sy;
    // Scaling moves the outline as well as resizing it, so the left edge and the maxY edge are
    // measured before and after and put back. If the left edge goes from 2 to 4 and maxY from 10
    // to 20, the shift is −2, −10.
    CDV_Box2d before, after;
    m_pathList.GetBaseBounds(before);
    ScaleOutline(sx, sy);
    m_pathList.GetBaseBounds(after);
    m_dFixShiftX = before.minX - after.minX;
    m_dFixShiftY = before.maxY - after.maxY;
    ShiftOutline(m_dFixShiftX, m_dFixShiftY);
    if (m_nGlyphType != kVrimGlyphVertical)
        m_dAdvanceWidth *= sx;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Width, tracking and vertical offset

bool CDV_VrimObjectGlyph::SetFontWidth(bool apply, double factor)
{
    if (factor == m_dWidthFactor)
        return true;
    if (!(factor > 0.0) || !std::isfinite(factor))
        return false;
    Invalidate();
    // The glyph already carries the old factor, so just the quotient is applied: going from 1.5 to
    // 3 stretches by 2.
    const double ratio = factor / m_dWidthFactor;
    m_dWidthFactor = factor;
    // Without apply the factor is merely stored; ResetLayoutTransform later puts it into the base
    // matrix in full.
    if (!apply)
        return true;
    double x = 0.0, y = 0.0;
    GetPosition(&x, &y);
    // Stretching between two translations holds the glyph's own x in place. With X = 100 and a
    // ratio of 2, a point at 110 goes to 10, 20 and then 120, while 100 stays at 100.
    const double X = x * g_dUnitsPerInch;
    double A[9], B[9], C[9], M[9];
    SetAffine(A, 1.0, 0.0, 0.0, 1.0, -X, 0.0);
    SetAffine(B, ratio, 0.0, 0.0, 1.0, 0.0, 0.0);
    MultiplyMatrix(A, B, C);
    SetAffine(A, 1.0, 0.0, 0.0, 1.0, X, 0.0);
    MultiplyMatrix(C, A, M);
    Transform(M, 5);
    return true;
}

bool CDV_VrimObjectGlyph::SetTracking(double factor)
{
    if (factor == m_dTracking)
        return true;
    Invalidate();
    // The advance width already contains the old factor: from 1.2 to 1.5 it grows by 1.25. The
    // outline is not touched.
    if (m_dTracking != 0.0)
        m_dAdvanceWidth *= factor / m_dTracking;
    m_dTracking = factor;
    return true;
}

bool CDV_VrimObjectGlyph::SetVerticalOffset(bool apply, double offset)
{
    if (offset == m_dVerticalOffset)
        return true;
    Invalidate();
    // Moving by the difference keeps repeated calls from adding up: from 2 to 5 a horizontal glyph
    // moves by −3 in y. A vertical glyph moves along x instead, and other types move only when
    // apply is set.
    const double change = offset - m_dVerticalOffset;
    m_dVerticalOffset = offset;
    if (m_nGlyphType == kVrimGlyphHorizontal)
        Translate(5, 0.0, -change);
    else if (m_nGlyphType == kVrimGlyphVertical)
        Translate(5, change, 0.0);
    else if (apply)
        Translate(5, 0.0, -change);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rotation, skew and the angle on a path

void CDV_VrimObjectGlyph::GetAnchor(bool bend, double* x, double* y) const
{
    // The anchor is in em units, so the ascent is converted: an ascent of 9 at size 12 with an em
    // of 1000 gives 750. Arched glyphs use this baseline point only when bend is set, and
    // otherwise turn about the centre of the em box.
    const bool baselinePoint = m_nGlyphType == kVrimGlyphOnPath || (bend && m_nGlyphType == kVrimGlyphArched);
    if (baselinePoint) {
        *x = m_dEmXMin;
        *y = m_dFontSize != 0.0 ? m_dAscent * m_dEmSize / m_dFontSize : 0.0;
    } else {
        *x = (m_dEmXMin + m_dEmXMax) / 2.0;
        *y = (m_dEmYMin + m_dEmYMax) / 2.0;
    }
}

// Rebuilds m_mtxPre from the total angles, so calling it twice with the same angles does not turn
// the glyph twice. The anchor follows the horizontal shift SetAlignOffset gave the outline.
void CDV_VrimObjectGlyph::RotateAbout(double rotation, double skew)
{
    double ax = 0.0, ay = 0.0;
    GetAnchor(false, &ax, &ay);
    ax += m_dAlignX;
    TurnAbout(m_mtxPre.Edit(), rotation, skew, ax, ay);
    ApplyFullMatrix(0);
}

// Writes to m_mtxAux, which keeps the angle on a path apart from the glyph's own rotation in
// m_mtxPre; either can be replaced without disturbing the other.
void CDV_VrimObjectGlyph::RotateAboutAnchor(double rotation, double skew)
{
    double ax = 0.0, ay = 0.0;
    GetAnchor(true, &ax, &ay);
    TurnAbout(m_mtxAux.Edit(), rotation, skew, ax, ay);
    ApplyFullMatrix(0);
}

bool CDV_VrimObjectGlyph::SetRotation(double angle)
{
    // Both angles are compared because an unlinked skew can differ while the rotation already
    // matches.
    if (m_dRotation == angle && m_dSkew == angle)
        return true;
    Invalidate();
    m_dRotation = angle;
    // Link mode 1 lets the skew keep its own value; in other modes it follows the rotation.
    if (m_nAngleLink != 1)
        m_dSkew = angle;
    m_ptRotationCenter.x -= m_dAlignX / g_dUnitsPerInch;
    m_pHiliteBox->SetRotationCenter(m_ptRotationCenter.x, m_ptRotationCenter.y);
    RotateAbout(m_dRotation, m_dSkew);
    return true;
}

bool CDV_VrimObjectGlyph::SetSkew(double angle)
{
    if (m_dRotation == angle && m_dSkew == angle)
        return true;
    Invalidate();
    m_dSkew = angle;
    m_pHiliteBox->SetRotationCenter(m_ptRotationCenter.x, m_ptRotationCenter.y);
    RotateAbout(m_dRotation, m_dSkew);
    return true;
}

bool CDV_VrimObjectGlyph::SetAngleLink(int32_t mode)
{
    if (mode != m_nAngleLink)
        AddChangeCount(1);
    m_nAngleLink = mode;
    // Mode 0 drops a separate skew at once: rotation 30 with skew 10 becomes 30 and 30. Other
    // modes leave the skew until the next angle change.
    if (mode == 0)
        m_dSkew = m_dRotation;
    RotateAbout(m_dRotation, m_dSkew);
    return true;
}

bool CDV_VrimObjectGlyph::SetPathAngle(double angle)
{
    // The steps below run even for an unchanged angle, so the centre and the matrix follow the
    // current position and ascent.
    if (angle != m_dPathAngle) {
        Invalidate();
        m_dPathAngle = angle;
    }
    double x = 0.0, y = 0.0;
    GetPosition(&x, &y);
    m_ptRotationCenter = CDV_Point(0.0, m_dAscent * g_dUnitsPerInch);
    m_pHiliteBox->SetRotationCenter(x, y + m_dAscent);
    RotateAboutAnchor(angle, angle);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Layout transform and offsets

bool CDV_VrimObjectGlyph::ResetLayoutTransform()
{
    // Goes back to the sized glyph: the matrix of the path angle is cleared, while the rotation in
    // m_mtxPre stays. The base matrix is rebuilt from the full width factor and offset, not from
    // changes.
    m_mtxTransform.Set(m_mtxGlyph);
    m_mtxAux.Reset();
    m_mtxPost.Reset();
    double S[9], L[9];
    SetAffine(S, m_dWidthFactor, 0.0, 0.0, 1.0, 0.0, 0.0);
    // The offset is turned into em units: 3 at size 12 with an em of 1000 gives −250.
    SetAffine(L, 1.0, 0.0, 0.0, 1.0, 0.0, m_dFontSize != 0.0 ? -m_dVerticalOffset * m_dEmSize / m_dFontSize : 0.0);
    MultiplyMatrix(S, L, m_mtxBase.Edit());
    ApplyFullMatrix(0);
    return true;
}

double CDV_VrimObjectGlyph::SetAlignOffset(double x, double y)
{
    const double nx = m_dFontSize != 0.0 ? x * g_dUnitsPerInch / m_dFontSize : 0.0;
    const double ny = y * g_dUnitsPerInch;
    // The outline already holds the old alignment and justification, so both come off as the new
    // alignment goes on: with 10 and 4 stored, a new 25 moves it by 11.
    ShiftOutline(nx - m_dAlignX - m_dJustifyX, ny - m_dAlignY - m_dJustifyY);
    m_dAlignX = nx;
    m_dAlignY = ny;
    m_dJustifyX = 0.0;
    m_dJustifyY = 0.0;
    return ny;
}

// SetAlignOffset clears the justification, so a layout using both has to call this one second.
bool CDV_VrimObjectGlyph::SetJustifyOffset(double x, double y)
{
    // The stored offset is the one asked for; the outline moves by the difference.
    const double nx = m_dFontSize != 0.0 ? x * g_dUnitsPerInch / m_dFontSize : 0.0;
    const double ny = y * g_dUnitsPerInch;
    const double dx = nx - m_dJustifyX, dy = ny - m_dJustifyY;
    m_dJustifyX = nx;
    m_dJustifyY = ny;
    ShiftOutline(dx, dy);
    return true;
}
