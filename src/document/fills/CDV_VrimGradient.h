// A gradient fill record: linear (start and end point) or radial (start and end circle, each
// radius stored as a point on its circle), its colour stops, and the three point sets that place
// it on an object: the origin set (as laid out), the base set (with the committed transforms)
// and the drawn set (with the transform being previewed). Coordinates are internal units.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Point.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_Gradient.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;

// The largest gradient file read, and the most stops it may hold.
constexpr uint64_t kDV_MaxGradientFileBytes = 1024 * 1024;
constexpr size_t kDV_MaxGradientStops = 1024;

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
    // A new linear gradient, built-in or not (the presets' form); the caller owns it.
    static CDV_VrimGradient* Create(bool builtIn);

    // ---- Stops ----

    void InitTwoStops(const CDV_Color& a, const CDV_Color& b, float opacityA, float opacityB);
    void ClearStops();
    // Replaces the stop at exactly this offset, or adds one and keeps the stops sorted.
    CDV_VrimGradientStop* SetStop(const CDV_Color& color, float offset, float opacity);
    // A stop with the colour interpolated at the offset; null (nothing added) without stops.
    CDV_VrimGradientStop* AddStopAt(float offset) { return GradientAddStopAt(m_vStops, offset); }
    // Deletes the stop only while three or more remain; answers the stop before it.
    CDV_VrimGradientStop* RemoveStop(CDV_VrimGradientStop* stop) { return GradientRemoveStop(m_vStops, stop); }
    void Reverse() { GradientReverse(m_vStops); }
    void SetStopsFrom(const CDV_VrimGradient& source) { GradientSetStopsFrom(m_vStops, source.m_vStops); }
    void SetStopsFrom(const CDV_Gradient& source) { GradientSetStopsFrom(m_vStops, source.m_vStops); }
    void SetName(const CDV_String& name) { m_strName = name; }

    // ---- Geometry ----

    void SetKind(int kind) { m_nKind = kind; }
    void SetLinearPoints(double x1, double y1, double x2, double y2);
    void SetRadialPoints(double cx1, double cy1, double r1, double cx2, double cy2, double r2)
    {
        GradientSetRadialPoints(*this, cx1, cy1, r1, cx2, cy2, r2);
    }
    void SetStartRadius(double r) { GradientSetRadius(*this, 0, r); }
    void SetEndRadius(double r) { GradientSetRadius(*this, 1, r); }
    // Distances from the drawn start and end points to their drawn radius points.
    double GetStartRadius() const { return GradientGetRadius(*this, 0); }
    double GetEndRadius() const { return GradientGetRadius(*this, 1); }
    // Coordinates in document units; the transform becomes the identity.
    void SetPointsInches(double a, double b, double c, double d);
    // Lays the origin points across the rectangle; the transform becomes the identity.
    void FitToRect(double left, double top, double right, double bottom);
    // The same for a rectangle of whole units.
    void FitToRect(const DV_RECT& r) { FitToRect(double(r.left), double(r.top), double(r.right), double(r.bottom)); }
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
    // Stops, kind and origin points (radius points too for radial); names, ids and matrices
    // are not compared.
    bool operator==(const CDV_VrimGradient& other) const { return GradientEqual(*this, other); }
    bool operator!=(const CDV_VrimGradient& other) const { return !(*this == other); }

    // ---- Drawing ----

    // Fills the rectangle with the drawn points as they are, or with `fit` laid across the
    // rectangle, the gradient left exactly as it was.
    void DrawInRect(CDV_DrawContext& dc, const DV_RECT& rect, bool fit);
    // An image of the gradient laid across width × height; null when no context can be made.
    CDV_CGImageRef CreatePreviewImage(int64_t width, int64_t height);

    // ---- File ----

    // Reads a gradient file. False, and the gradient unchanged, when the file cannot be read,
    // is larger than kDV_MaxGradientFileBytes, has no root or no child elements, or yields fewer
    // than two or more than kDV_MaxGradientStops stops.
    bool LoadFile(const CDV_Path& path);
    // Writes the gradient to `path` (which becomes the file) or, without one, to its file.
    bool SaveFile(const CDV_Path* path = nullptr);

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
    CDV_String m_strName;
    CDV_Path m_pathFile;
};
