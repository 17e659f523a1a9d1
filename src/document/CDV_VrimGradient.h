// A gradient fill record: linear (start and end point) or radial (start and end circle, each
// radius stored as a point on its circle), its colour stops, and the three point sets that place
// it on an object: the origin set (as laid out), the base set (with the committed transforms)
// and the drawn set (with the transform being previewed). Coordinates are internal units.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"

struct CDV_VrimGradientStop
{
    float m_fOffset = 0.0f;  // 0 at the start, 1 at the end
    CDV_Color m_color;
    float m_fOpacity = 1.0f;
};

class CDV_VrimGradient
{
public:
    // Linear, all points zero, black at 0 and white at 1, the next gradient id.
    explicit CDV_VrimGradient(bool builtIn = false);
    virtual ~CDV_VrimGradient();
    CDV_VrimGradient(const CDV_VrimGradient&) = delete;
    CDV_VrimGradient& operator=(const CDV_VrimGradient&) = delete;

    // A new gradient of the kind (0 linear, 1 radial); the caller owns it.
    static CDV_VrimGradient* Create(int kind);

    // ---- Stops ----

    void InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB);
    void ClearStops();
    // Replaces the stop at exactly this offset, or adds one and keeps the stops sorted.
    CDV_VrimGradientStop* SetStop(const CDV_Color& color, float offset, float opacity);

    // ---- Geometry ----

    void SetKind(int kind) { m_nKind = kind; }
    void SetLinearPoints(double x1, double y1, double x2, double y2);
    // Coordinates in document units; the transform becomes the identity.
    void SetPointsInches(double a, double b, double c, double d);
    // Lays the origin points across the rectangle; the transform becomes the identity.
    void FitToRect(double left, double top, double right, double bottom);
    // Drawn points := M applied to the base points; with flag 4 the base points take them too
    // and the transform becomes transform·M.
    void Transform(const double M[9], int flags);
    // Origin and base points take the drawn points; the transform becomes the identity.
    void BakeTransform();
    void SaveOriginal();
    // Transform and origin points from the saved copies; base and drawn points recomputed.
    void RestoreOriginal();
    // Stops, kind, the twelve points, id, built-in flag, transform and gradient matrix.
    void CopyFrom(const CDV_VrimGradient& other);

    double m_matTransform[9];
    double m_matSavedTransform[9];
    double m_matGradient[9];
    std::vector<CDV_VrimGradientStop*> m_vStops;  // owned, sorted by offset
    int32_t m_nKind = 0;  // 0 linear, 1 radial
    CDV_Point m_ptBase[2];
    CDV_Point m_ptDraw[2];
    CDV_Point m_ptBaseRadius[2];
    CDV_Point m_ptDrawRadius[2];
    CDV_Point m_ptOrigin[2];
    CDV_Point m_ptOriginRadius[2];
    CDV_Point m_ptSaved[12];
    int64_t m_nId = 0;
    uint8_t m_bBuiltIn = 0;
};
