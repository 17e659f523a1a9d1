// The point mapper of the shape effects.
//
// Carries every point of a path list through a mapping (MapPoint) into a new path list. Lines are
// halved until each piece is shorter than the tolerance in input coordinates; cubics are halved
// until the mapped end point moves less than the tolerance from the last mapped point. Each
// mapping effect embeds a subclass that overrides MapPoint.
//
// Subdivision is bounded: a piece is not split below kVrimTranslateMaxDepth halvings, a whole
// translation emits at most kVrimTranslateSegmentBudget segments before it stops splitting, and a
// point that maps to a non-finite position has no image.
#pragma once

#include <cstdint>

#include "geometry/CDV_Point.h"

class CDV_VrimObject;
class CDV_VrimObjectShape;
class CDV_VrimPathList;
class CDV_VrimSubpath;

// The attachment flags of CDV_VrimObject::GetPathList under which every attachment kind may
// stand for an object's geometry.
constexpr int kVrimFxAnyAttachment = 0x1F;
// The default tolerance in path units.
constexpr double kVrimTranslateTolerance = 2.0;
// The deepest halving of one segment.
constexpr int kVrimTranslateMaxDepth = 24;
// Segments one translation may emit before it stops splitting (it then maps piece ends only).
constexpr int64_t kVrimTranslateSegmentBudget = 1000000;

class CDV_VrimTranslateCurve
{
public:
    CDV_VrimTranslateCurve() = default;
    CDV_VrimTranslateCurve(const CDV_VrimTranslateCurve&) = delete;
    CDV_VrimTranslateCurve& operator=(const CDV_VrimTranslateCurve&) = delete;

    // ---- Virtual operations, in slot order ----

    virtual ~CDV_VrimTranslateCurve();
    // A new path list (the caller's) with the translation of every subpath; null without a list.
    // The bounds are in inches (left, top, right, bottom).
    virtual CDV_VrimPathList* TranslatePathList(const CDV_VrimPathList* paths, const CDV_Box2d& bounds);
    // A new shape (the caller's) whose own list holds the translation of the object's effective
    // path list; null without an object.
    virtual CDV_VrimObjectShape* TranslateObject(CDV_VrimObject* object, const CDV_Box2d& bounds);
    virtual bool AcceptObject(CDV_VrimObject* object);
    // Writes the image of (x, y); false when the point has none. The base is the identity.
    virtual bool MapPoint(double& outX, double& outY, double x, double y);
    virtual void TranslateSubpath(const CDV_VrimSubpath* subpath);
    virtual void MoveTo(double x, double y);
    virtual void LineTo(double x, double y);
    virtual void CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // m_centre := the middle of m_bounds in path units.
    virtual void ComputeCentre();
    virtual bool BeginTranslate();
    virtual bool EndTranslate();
    virtual void EmitMoveTo(double x, double y);
    virtual void EmitLineTo(double x, double y);
    virtual void EmitCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);

    // ---- Plain helpers ----

    void ExtendBounds(double x, double y);
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }
    void SetSubdivide(bool on) { m_bSubdivide = on; }
    const CDV_Point& GetCentre() const { return m_centre; }
    const CDV_Box2d& GetBounds() const { return m_bounds; }
    // The splitting limits (kVrimTranslateMaxDepth and kVrimTranslateSegmentBudget by default).
    void SetLimits(int maxDepth, int64_t segmentBudget)
    {
        m_nMaxDepth = maxDepth;
        m_nSegmentBudget = segmentBudget;
    }
    // Segments emitted by the current (or last) translation.
    int64_t GetEmittedSegments() const { return m_nEmitted; }

    CDV_Point m_start;
    CDV_Point m_current;
    CDV_Point m_lastMapped;
    double m_tolerance = kVrimTranslateTolerance;
    bool m_bSubdivide = true;
    // min x, max x, min y, max y of the input subpaths translated so far
    double m_inputBounds[4] = {99999999.0, -99999999.0, 99999999.0, -99999999.0};
    CDV_VrimPathList* m_pOutput = nullptr;  // being written; the caller's once returned
    CDV_Box2d m_bounds;  // inches
    CDV_Point m_centre;  // path units

protected:
    // Maps whatever MapPoint answers; false only when the image is not finite.
    bool MapAny(double& outX, double& outY, double x, double y);
    void ResetInputBounds();
    // The splitting steps with their depth.
    void LineToDepth(double x, double y, int depth);
    void CurveToDepth(double c1x, double c1y, double c2x, double c2y, double x, double y, int depth);
    // Whether splitting may go on at this depth.
    bool MaySplit(int depth) const;

    bool m_bOutputStarted = false;  // the output subpath has its first point
    int64_t m_nEmitted = 0;
    int m_nMaxDepth = kVrimTranslateMaxDepth;
    int64_t m_nSegmentBudget = kVrimTranslateSegmentBudget;
};
