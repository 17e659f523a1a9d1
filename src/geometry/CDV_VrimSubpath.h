// A subpath: one connected run of path points, open or closed.
//
// Points are owned heap records kept in path order; prev/next links mirror the vector
// order. A cubic segment is two control points followed by an anchor; an anchor directly
// after an anchor is a straight segment. A closed subpath stores its start point twice.
// Coordinates are in path units (1/96 inch).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimColorSlot.h"

class CDV_VrimSubpath;
class CDV_VrimFlatSubpath;

// What a subpath needs of the path list that holds it. The document's path lists implement
// it; the subpath keeps one pointer for the owning list (slot 0) and one for a referring
// list (slot 1).
class CDV_VrimSubpathOwner
{
public:
    virtual ~CDV_VrimSubpathOwner() = default;
    // Recomputes the list's own boxes from the boxes of its subpaths (after a subpath's
    // own boxes changed).
    virtual void RecomputeOwnBounds() = 0;
    // Writes the fill type of the list's owner object (0 means no fill); false when the
    // list has no owner object.
    virtual bool GetOwnerFillType(int& fillType) const = 0;
};

// Filled by NearestSegment (and, start and end only, HitTestOutline).
struct CDV_VrimSegmentHit
{
    int isCurve = 0;  // 1 cubic, 0 straight
    CDV_VrimPathPoint* start = nullptr;
    CDV_VrimPathPoint* end = nullptr;
    CDV_VrimPathPoint* control1 = nullptr;  // cubic only
    CDV_VrimPathPoint* control2 = nullptr;
    double x = 0.0;  // nearest point
    double y = 0.0;
};

class CDV_VrimSubpath
{
public:
    // Subpath kinds (m_nContainment).
    static constexpr int64_t kUnclassified = 0;
    static constexpr int64_t kOuter = 1;
    static constexpr int64_t kInner = 2;

    // The colour the subpath carries (white unless set); copies take it, nothing else reads it.
    CDV_VrimColorSlot<0xFFFFFF> m_clrColor;
    std::vector<CDV_VrimPathPoint*> m_vecPoints;  // owned, in path order
    int64_t m_nContainment = 0;  // kind: 0 unclassified, 1 outer, 2 inner (a hole)
    int64_t m_nEditMark = 0;  // link value the path list sets and reads
    bool m_bClosed = false;
    bool m_bPierce = false;  // cut as a row of pierce points
    double m_dFactor = 1.0;
    double m_dLength = 0.0;  // stored by FlattenInPlace
    CDV_Box2d m_rcControlBounds;  // box of all points, control points included
    CDV_Box2d m_rcBounds;  // box of the outline (cubic extrema)
    CDV_VrimSubpathOwner* m_pOwnerList = nullptr;  // slot 0: the owning list (not owned)
    CDV_VrimSubpathOwner* m_pReferenceList = nullptr;  // slot 1: a referring list
    CDV_VrimPathPoint* m_pActivePoint = nullptr;  // pen tool: anchor being dragged
    CDV_VrimPathPoint* m_pPrevActivePoint = nullptr;  // pen tool: anchor before it
    uint8_t m_nPathListMark = 0xFF;

    explicit CDV_VrimSubpath(int64_t kind = 0);
    ~CDV_VrimSubpath();
    CDV_VrimSubpath(const CDV_VrimSubpath&) = delete;
    CDV_VrimSubpath& operator=(const CDV_VrimSubpath&) = delete;

    // ---- Building, copying and accessors ----

    // Bit 0: null for an inner subpath; bit 1: copies take their base from the current
    // position. Colour white, factor 1, length 0, no path lists, no pen anchors.
    CDV_VrimSubpath* Clone(int flags) const;
    // Copies every point placed at its base position; colour, closed, pierce, link and
    // both boxes copied; kind 0.
    CDV_VrimSubpath* CloneAtBase() const;
    void DeleteAllPoints();
    // Moves all points into the target (whose own points are deleted); this becomes empty.
    void MovePointsTo(CDV_VrimSubpath* target);
    // Replaces the points with copies of the given ones (bit 1: base from current).
    void AssignCopies(const std::vector<CDV_VrimPathPoint*>& points, int flags);
    // The subpath takes ownership of the appended or inserted point.
    void AppendPoint(CDV_VrimPathPoint* point);
    void AppendFirstPoint(CDV_VrimPathPoint* point);
    void AppendPolylinePoint(CDV_VrimPathPoint* point);
    // Inserts before the point at position pos (at the end when pos is the size); returns
    // the inserted point's position.
    int InsertPointBefore(int pos, CDV_VrimPathPoint* point);
    // Puts the points, in their order, before the first point in one step (the subpath takes
    // them over); the same as inserting each before the first's old position one by one.
    void InsertPointsAtStart(const std::vector<CDV_VrimPathPoint*>& points);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void QuadTo(double qx, double qy, double x, double y);
    // Appends two control points and an end anchor as one cubic; false (the records stay
    // the caller's) when the subpath is empty.
    bool AppendCurvePoints(CDV_VrimPathPoint* c1, CDV_VrimPathPoint* c2, CDV_VrimPathPoint* end);
    void SetLastPoint(double x, double y);
    // Rectangles are minX = left, minY = top, maxX = right, maxY = bottom.
    void AddRectangle(const CDV_Box2d& rect);
    void AddDiamond(const CDV_Box2d& rect);
    // A circle of radius half the rectangle's width about its centre.
    void AddCircle(const CDV_Box2d& rect);

    CDV_VrimPathPoint* GetFirstPoint() const;
    CDV_VrimPathPoint* GetLastPoint() const;
    CDV_VrimPathPoint* GetPoint(int index) const;
    CDV_VrimPathPoint* GetAnchor(int n) const;
    CDV_VrimPathPoint* GetAnchorFromEnd(int n) const;
    int GetPointCount() const { return static_cast<int>(m_vecPoints.size()); }
    // Anchors, the closing duplicate of a closed subpath not counted.
    int GetAnchorCount() const;
    bool HasAtMostOneAnchor() const;
    bool IsClosedOrEndsMeet() const;
    bool CloseIfEndsMeet();
    void ClosePath();

    // ---- Bounds ----

    void RecomputeBounds();
    // RecomputeBounds, then the owning path list recomputes its own boxes.
    void UpdateBounds();
    void ComputeTightBounds(CDV_Box2d& out) const;
    void RecomputeTightBounds();
    void ComputeBaseTightBounds(CDV_Box2d& out) const;
    // Whether the owning list's object is filled; false without such an object.
    bool IsFilled() const;
    CDV_VrimSubpathOwner* GetPathList() const;
    // Length of the segments from the first anchor on (cubics by 50 chords).
    static double GetSubpathLength(const std::vector<CDV_VrimPathPoint*>& points);

    // ---- Point removal and trimming ----

    int RemoveDuplicatePoints();
    void RemoveLeadingControlPoints();
    bool PopFrontPoint();
    bool PopBackPoint();
    void DropFirstCurve();
    // Removes the last point without deleting it (the caller owns it); returns the new
    // last point, or null.
    CDV_VrimPathPoint* DetachLastPoint();
    int TrimBefore(CDV_VrimPathPoint* point);
    void DeleteAfter(CDV_VrimPathPoint* point);
    bool RemoveLastSegment();
    void DeselectAllPoints();
    static bool IsFirstPointOf(const std::vector<CDV_VrimPathPoint*>& points, const CDV_VrimPathPoint* point);
    static bool IsLastPointOf(const std::vector<CDV_VrimPathPoint*>& points, const CDV_VrimPathPoint* point);
    // Position of the point, or the vector's size when absent.
    static size_t FindPointIn(const std::vector<CDV_VrimPathPoint*>& points, const CDV_VrimPathPoint* point);
    static void DeleteSubpaths(std::vector<CDV_VrimSubpath*>& subpaths);

    // ---- Transforms (matrices of nine doubles, row vectors) ----

    void Translate(double dx, double dy);
    void Rebase(bool flip, double x0, double y0, double height);
    void TransformBase(const double M[9]);
    void TransformCurrent(const double M[9]);
    // The points of TransformCurrent, without its boxes: they keep their old values until the
    // caller recomputes them (RecomputeBounds).
    void TransformCurrentPoints(const double M[9]);
    // Current positions from the base positions through the projective map. A point whose
    // homogeneous weight is 0 has no image: the subpath is then left unchanged and false
    // is returned.
    bool TransformProjective(const double M[9]);

    // ---- Queries, flattening and simplification ----

    double SignedArea() const;
    bool IsNegativeArea() const { return SignedArea() < 0.0; }
    void MakeAreaNonNegative();
    void MakeAreaNegative();
    void Reverse();
    bool PointInPolygon(double x, double y) const;
    // B lies inside closed A; B is then marked inner.
    static bool Contains(const CDV_VrimSubpath* A, CDV_VrimSubpath* B, bool loose);
    // The strict containment above against A flattened once (see CDV_VrimFlatSubpath).
    static bool Contains(const CDV_VrimFlatSubpath& A, CDV_VrimSubpath* B);
    // Marks inner every subpath of the list that lies, by the loose test of Contains, inside
    // another closed subpath of the list; the others keep their kind. The answer of testing
    // every pair, from the pairs whose boxes allow it (found through a tree of the boxes'
    // centres), each closed subpath flattened once.
    static void MarkInnerSubpaths(const std::vector<CDV_VrimSubpath*>& subpaths);
    static bool Intersects(const CDV_VrimSubpath* A, const CDV_VrimSubpath* B);
    // The crossing test above against B flattened once.
    static bool Intersects(const CDV_VrimSubpath* A, const CDV_VrimFlatSubpath& B);
    bool NearestSegment(CDV_VrimSegmentHit* hit, double* distance, double x, double y, double tolerance) const;
    bool HitTestOutline(CDV_VrimSegmentHit* hit, int flags, double x, double y, double scale,
                        double tolerance) const;
    static bool NearestPointAlong(const std::vector<CDV_VrimPathPoint*>& points, const CDV_Point& q,
                                  CDV_Point& nearest, double& squaredDistance, double* lengthAlong);
    static double FarthestDistance(const std::vector<CDV_VrimPathPoint*>& points, double x, double y);
    // New polyline subpaths (null for an empty source), owned by the caller.
    CDV_VrimSubpath* FlattenAtBase(bool resample, double step, double scale) const;
    CDV_VrimSubpath* FlattenCurrent(bool resample, double step, double scale) const;
    // Appends new anchors (owned by the caller) and returns the path length.
    double FlattenToVector(std::vector<CDV_VrimPathPoint*>& out, bool resample, double step, double scale) const;
    void FlattenInPlace(bool resample, double step, double scale);
    static void FlattenPointsAtBase(const std::vector<CDV_VrimPathPoint*>& points,
                                    std::vector<CDV_VrimPathPoint*>& out, double step, double scale);
    // The cubic at t by de Casteljau, t in single precision.
    static void EvaluateCubic(CDV_Point& out, const CDV_Point& p0, const CDV_Point& p1, const CDV_Point& p2,
                              const CDV_Point& p3, double t);
    bool SimplifySubpath();
    void FitFreehand(double tolerance);

    // ---- Node editing ----

    bool MakeNodePlain(CDV_VrimPathPoint* anchor);
    bool ConvertNode(CDV_VrimPathPoint* anchor, uint32_t kind);
    bool DeleteNode(CDV_VrimPathPoint* anchor);
    bool DeleteNodeJoining(CDV_VrimPathPoint* point);
    void DeleteInteriorNodes();
    bool RotateStartTo(CDV_VrimPathPoint* anchor);
    // The names the node-editing callers use.
    bool MakeCorner(CDV_VrimPathPoint* anchor) { return MakeNodePlain(anchor); }
    bool SetNodeType(CDV_VrimPathPoint* anchor, uint32_t type) { return ConvertNode(anchor, type); }
    int CountAnchors() const { return GetAnchorCount(); }

    // ---- Pen-tool building ----

    void BeginPenCurve(double x, double y);
    void BeginPenLine(bool straight, double x, double y);
    void PenCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void AddPenNode(bool straight, double x, double y);
    void AddPenNodeAfter(bool drop, double x, double y);
    void DragPen(double x, double y);
    void MoveLastHandle(bool flag, double x, double y);
    void MovePenAnchor(double dx, double dy);
    void SetPenNodeKind(uint32_t kind);
    CDV_VrimPathPoint* EndPenSegment(bool continuePath, bool closeAllowed);
    void FinishPenPath(bool drop);
    void ClosePenPathSmooth();
    // Moves a control point; the opposite handle of a smooth or symmetric node follows.
    static void MoveHandle(CDV_VrimPathPoint* handle, double x, double y);

private:
    int IndexOf(const CDV_VrimPathPoint* point) const;
    void RelinkAll();
    // Deletes the points at the given positions and relinks the rest.
    void DeletePointsAt(const std::vector<int>& indexes);
    // Deletes one point record, forgetting it as a pen anchor.
    void DestroyPoint(CDV_VrimPathPoint* point);
};

// A subpath flattened once, for testing many subpaths against it (a lasso loop over a page)
// with the same results as the tests that flatten it each time.
class CDV_VrimFlatSubpath
{
public:
    explicit CDV_VrimFlatSubpath(const CDV_VrimSubpath* source);
    ~CDV_VrimFlatSubpath();
    CDV_VrimFlatSubpath(const CDV_VrimFlatSubpath&) = delete;
    CDV_VrimFlatSubpath& operator=(const CDV_VrimFlatSubpath&) = delete;

    const CDV_VrimSubpath* GetSource() const { return m_pSource; }
    const std::vector<CDV_VrimPathPoint*>& GetPoints() const { return m_vecPoints; }

private:
    const CDV_VrimSubpath* m_pSource;
    std::vector<CDV_VrimPathPoint*> m_vecPoints;
};

// The angle at b between a and c, in degrees (law of cosines).
double AngleAtVertex(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c);
// a + distance·unit(b − a).
CDV_Point PointToward(const CDV_Point& a, const CDV_Point& b, double distance);
