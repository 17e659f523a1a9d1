/*
 * Builds, places and copies gradient fills. Points pass through three stages: layout writes the
 * origin set and copies it to the base and drawn sets, Transform derives the drawn set from the
 * base set, and a commit moves the result back into the base set while m_matTransform records it.
 * The sets therefore stay related as base = transform applied to origin, which RestoreOriginal
 * relies on to rebuild everything from the saved origin and matrix. Stops are heap objects owned
 * by the gradient.
 */
#include "document/CDV_VrimGradient.h"

#include <algorithm>
#include <cmath>

#include "document/CDV_VrimObjectGlobals.h"
#include "geometry/CDV_Matrix3x3.h"

namespace {

// Incremented before use, so the first gradient gets id 1. It is a plain counter without locking.
int64_t g_nLastGradientId = 0;

CDV_Point Mapped(const double M[9], const CDV_Point& p)
{
    double x = p.x, y = p.y;
    TransformPoint(M, x, y);
    return CDV_Point(x, y);
}

// The midline of a rectangle sits on a whole unit: the integer part of the extent, halved by
// an arithmetic shift.
double HalfExtentFloor(double low, double high)
{
    // For low 10 and high 15.8 the extent is cut to 5, the shift gives 2 and the result is 12, not
    // 12.9.
    const int64_t extent = static_cast<int64_t>(high - low);
    return low + static_cast<double>(extent >> 1);
}

}  // namespace

CDV_VrimGradient::CDV_VrimGradient(bool builtIn) : m_nId(++g_nLastGradientId), m_bBuiltIn(builtIn ? 1 : 0)
{
    // The matrices have no initialisers in the class, so they hold garbage until these calls.
    SetIdentityMatrix(m_matTransform);
    SetIdentityMatrix(m_matSavedTransform);
    SetIdentityMatrix(m_matGradient);
    CDV_Color black, white;
    black.SetStandardColor(kDV_StandardBlack);
    white.SetStandardColor(kDV_StandardWhite);
    InitTwoStops(black, white, 1.0f, 1.0f);
}

CDV_VrimGradient::~CDV_VrimGradient()
{
    ClearStops();
}

CDV_VrimGradient* CDV_VrimGradient::Create(int kind)
{
    CDV_VrimGradient* g = new CDV_VrimGradient(false);
    g->m_nKind = kind;
    return g;
}

void CDV_VrimGradient::InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB)
{
    ClearStops();
    SetStop(a, 0.0f, opacityA);
    SetStop(b, 1.0f, opacityB);
}

void CDV_VrimGradient::ClearStops()
{
    for (CDV_VrimGradientStop* s : m_vStops)
        delete s;
    m_vStops.clear();
}

CDV_VrimGradientStop* CDV_VrimGradient::SetStop(const CDV_Color& color, float offset, float opacity)
{
    // Offsets are compared exactly, so only a bit-for-bit equal value such as 0.5 set twice
    // replaces a stop; a nearly equal one adds a second.
    for (CDV_VrimGradientStop* s : m_vStops)
        if (s->m_fOffset == offset) {
            s->m_color = color;
            s->m_fOpacity = opacity;
            return s;
        }
    CDV_VrimGradientStop* stop = new CDV_VrimGradientStop;
    stop->m_fOffset = offset;
    stop->m_color = color;
    stop->m_fOpacity = opacity;
    m_vStops.push_back(stop);
    // Only the pointers are reordered, so stops returned earlier stay valid until ClearStops
    // deletes them.
    std::sort(m_vStops.begin(), m_vStops.end(),
              [](const CDV_VrimGradientStop* a, const CDV_VrimGradientStop* b) { return a->m_fOffset < b->m_fOffset; });
    return stop;
}

void CDV_VrimGradient::SetLinearPoints(double x1, double y1, double x2, double y2)
{
    for (CDV_Point* set : {m_ptOrigin, m_ptBase, m_ptDraw}) {
        set[0] = CDV_Point(x1, y1);
        set[1] = CDV_Point(x2, y2);
    }
}

void CDV_VrimGradient::SetPointsInches(double a, double b, double c, double d)
{
    const double s = g_dUnitsPerInch;
    // Any other kind leaves the points alone, yet the transform is still reset below.
    if (m_nKind == 0) {
        SetLinearPoints(a * s, b * s, c * s, d * s);
    } else if (m_nKind == 1) {
        for (int i = 0; i < 3; ++i) {
            CDV_Point* pts = i == 0 ? m_ptOrigin : i == 1 ? m_ptBase : m_ptDraw;
            CDV_Point* rad = i == 0 ? m_ptOriginRadius : i == 1 ? m_ptBaseRadius : m_ptDrawRadius;
            // Both circles share the centre and the start radius is zero. (c, d) is a point on the
            // end circle, not a radius: 1, 1, 3, 1 gives a radius of 2 inches.
            pts[0] = pts[1] = rad[0] = CDV_Point(a * s, b * s);
            rad[1] = CDV_Point(c * s, d * s);
        }
    }
    SetIdentityMatrix(m_matTransform);
}

void CDV_VrimGradient::FitToRect(double left, double top, double right, double bottom)
{
    const double midY = HalfExtentFloor(top, bottom);
    if (m_nKind == 0) {
        m_ptOrigin[0] = CDV_Point(left, midY);
        m_ptOrigin[1] = CDV_Point(right, midY);
    } else if (m_nKind == 1) {
        const double midX = HalfExtentFloor(left, right);
        m_ptOrigin[0] = m_ptOrigin[1] = m_ptOriginRadius[0] = CDV_Point(midX, midY);
        // The radius is half the width whatever the height: for 0 to 200 by 0 to 100 the centre is
        // (100, 50) and the radius 100.
        m_ptOriginRadius[1] = CDV_Point(right, midY);
    }
    for (int i = 0; i < 2; ++i) {
        m_ptBase[i] = m_ptDraw[i] = m_ptOrigin[i];
        m_ptBaseRadius[i] = m_ptDrawRadius[i] = m_ptOriginRadius[i];
    }
    SetIdentityMatrix(m_matTransform);
}

void CDV_VrimGradient::Transform(const double M[9], int flags)
{
    // Starts from the base points each time, so previews replace one another: a shift by 5
    // followed by one by 8 shows 8, not 13.
    for (int i = 0; i < 2; ++i) {
        m_ptDraw[i] = Mapped(M, m_ptBase[i]);
        m_ptDrawRadius[i] = Mapped(M, m_ptBaseRadius[i]);
    }
    if (flags & 4) {
        for (int i = 0; i < 2; ++i) {
            m_ptBase[i] = m_ptDraw[i];
            m_ptBaseRadius[i] = m_ptDrawRadius[i];
        }
        // Must accompany the base points, or the matrix would no longer lead from origin to base.
        PostMultiply(m_matTransform, M);
    }
}

void CDV_VrimGradient::BakeTransform()
{
    for (int i = 0; i < 2; ++i) {
        m_ptOrigin[i] = m_ptBase[i] = m_ptDraw[i];
        m_ptOriginRadius[i] = m_ptBaseRadius[i] = m_ptDrawRadius[i];
    }
    SetIdentityMatrix(m_matTransform);
}

void CDV_VrimGradient::SaveOriginal()
{
    CopyMatrix(m_matTransform, m_matSavedTransform);
    // The order fixes the slots: RestoreOriginal reads the origin points from 8 and 9 and the
    // origin radii from 10 and 11.
    const CDV_Point* sets[6] = {m_ptBase, m_ptDraw, m_ptBaseRadius, m_ptDrawRadius, m_ptOrigin, m_ptOriginRadius};
    for (int s = 0; s < 6; ++s)
        for (int i = 0; i < 2; ++i)
            m_ptSaved[s * 2 + i] = sets[s][i];
}

void CDV_VrimGradient::RestoreOriginal()
{
    CopyMatrix(m_matSavedTransform, m_matTransform);
    for (int i = 0; i < 2; ++i) {
        m_ptOrigin[i] = m_ptSaved[8 + i];
        m_ptOriginRadius[i] = m_ptSaved[10 + i];
        m_ptBase[i] = m_ptDraw[i] = Mapped(m_matTransform, m_ptOrigin[i]);
        m_ptBaseRadius[i] = m_ptDrawRadius[i] = Mapped(m_matTransform, m_ptOriginRadius[i]);
    }
}

void CDV_VrimGradient::CopyFrom(const CDV_VrimGradient& other)
{
    // Without this test, ClearStops would delete the very stops about to be copied.
    if (this == &other)
        return;
    ClearStops();
    for (const CDV_VrimGradientStop* s : other.m_vStops)
        SetStop(s->m_color, s->m_fOffset, s->m_fOpacity);
    m_nKind = other.m_nKind;
    for (int i = 0; i < 2; ++i) {
        m_ptBase[i] = other.m_ptBase[i];
        m_ptDraw[i] = other.m_ptDraw[i];
        m_ptBaseRadius[i] = other.m_ptBaseRadius[i];
        m_ptDrawRadius[i] = other.m_ptDrawRadius[i];
        m_ptOrigin[i] = other.m_ptOrigin[i];
        m_ptOriginRadius[i] = other.m_ptOriginRadius[i];
    }
    // The copy shares the source's id and gives up the one drawn at construction. The saved matrix
    // and points are not copied, so call SaveOriginal before a RestoreOriginal that should return
    // to this state.
    m_nId = other.m_nId;
    m_bBuiltIn = other.m_bBuiltIn;
    CopyMatrix(other.m_matTransform, m_matTransform);
    CopyMatrix(other.m_matGradient, m_matGradient);
}
