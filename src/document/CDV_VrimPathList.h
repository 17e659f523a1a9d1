// The path list: the geometry of every document object, an ordered list of subpaths.
//
// Besides the list itself the class holds a builder: one subpath under construction that MoveTo,
// LineTo, CurveTo and the shape helpers extend until EndSubpath hands it to the list. The list
// owns its subpaths; CDV_VrimPathListReference only refers to subpaths owned by other lists.
//
// Coordinates are internal units (g_dUnitsPerInch of them to a document unit). Rectangles are
// CDV_Box2d records read as left = minX, top = minY, right = maxX, bottom = maxY; y grows down.
// Matrices are nine doubles in rows; (x, y) maps to (x·m[0] + y·m[3] + m[6], x·m[1] + y·m[4] + m[7]).
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimSubpath.h"

class CDV_VrimObject;
class CDV_VrimPathPoint;
class CDV_VrimSubpath;
struct CDV_VrimSegmentHit;

class CDV_VrimPathList : public CDV_VrimSubpathOwner
{
public:
    explicit CDV_VrimPathList(CDV_VrimObject* owner = nullptr);
    CDV_VrimPathList(const CDV_VrimPathList&) = delete;
    CDV_VrimPathList& operator=(const CDV_VrimPathList&) = delete;

    // ---- Virtual operations, in slot order ----

    ~CDV_VrimPathList() override;
    // Deletes every subpath and the subpath under construction, zeroes both boxes and marks the
    // list dirty. A reference list only forgets its subpaths.
    virtual void Clear();
    // Removes and deletes the subpath, recomputes both boxes, marks the list dirty and notifies
    // the owner; false when the subpath is not in the list.
    virtual bool RemoveSubpath(CDV_VrimSubpath* subpath);
    virtual bool RemoveSubpathAt(int64_t index);
    // Containment states: 1 for a lone subpath; 2 for a subpath inside another closed subpath of
    // the list; 0 otherwise.
    virtual void ComputeContainment();
    // Deletes the subpaths in containment state 2 (computing the states first when dirty).
    virtual void RemoveContainedSubpaths();
    // The same two operations under the names the object utilities use: every subpath outer or
    // inner (kind 2 for one inside another closed subpath of the list), and the inner ones
    // deleted.
    void ClassifySubpaths() { ComputeContainment(); }
    void RemoveInnerSubpaths() { RemoveContainedSubpaths(); }

    // ---- What the subpaths ask of the list that holds them ----

    // A subpath's boxes changed: the list's boxes become the union again and the owner is told.
    void RecomputeOwnBounds() override;
    bool GetOwnerFillType(int& fillType) const override;

    // ---- Counts and access ----

    int64_t GetSubpathCount() const { return static_cast<int64_t>(m_vecSubpaths.size()); }
    CDV_VrimSubpath* GetSubpath(int64_t index) const;
    int64_t IndexOfSubpath(const CDV_VrimSubpath* subpath) const;
    int64_t GetTotalPointCount() const;
    // Anchors per subpath, one less for a closed subpath; summed.
    int64_t GetNodeCount() const;
    bool HasMultiPointSubpath() const;
    CDV_VrimObject* GetOwner() const { return m_pOwner; }
    bool IsReference() const { return m_bReference != 0; }

    // Compacts a vector of pointers in place, dropping null entries and keeping the order.
    template <class T>
    static void RemoveNullPointers(std::vector<T*>& vec)
    {
        size_t to = 0;
        for (size_t from = 0; from < vec.size(); ++from)
            if (vec[from])
                vec[to++] = vec[from];
        vec.resize(to);
    }

    // ---- Building (on the subpath under construction) ----

    // EndSubpath(flags), then a new subpath with one anchor at (x, y); returns it.
    CDV_VrimSubpath* MoveTo(int flags, double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void QuadTo(double cx, double cy, double x, double y);
    void QuadCurveTo(double cx, double cy, double x, double y);
    // Appends the record as a line segment, or starts a new subpath with it (the list takes it).
    void AddPoint(CDV_VrimPathPoint* point);
    // Appends the three records as one cubic segment; false, and the records stay the caller's,
    // without a current subpath holding a point.
    bool AddCurvePoints(CDV_VrimPathPoint* c1, CDV_VrimPathPoint* c2, CDV_VrimPathPoint* anchor);
    // Finishes the current subpath (EndSubpath's flags) and starts a new one at the point (the
    // list takes it), with room for `capacity` points when given, so that a reader that knows
    // the size of the subpath ahead makes its point list once.
    CDV_VrimSubpath* BeginSubpathAt(CDV_VrimPathPoint* point, int flags, size_t capacity = 0);
    // Finishes the subpath under construction. Bit 0 closes it with a line, else bit 1 closes
    // it when its ends meet, else bit 2 detaches it (the caller owns it); otherwise, and after
    // closing, it is added to the list and the owner notified. Null without a current subpath.
    CDV_VrimSubpath* EndSubpath(int flags);
    CDV_VrimPathPoint* GetCurrentPoint(double* x, double* y) const;
    CDV_VrimPathPoint* GetFirstPoint(double* x, double* y) const;
    void SetLastPoint(double x, double y);
    CDV_VrimSubpath* GetCurrentSubpath() const { return m_pCurrentSubpath; }

    // Closed shapes (every one first ends the subpath under construction).
    CDV_VrimSubpath* AddRectangle(const CDV_Box2d& rect);
    CDV_VrimSubpath* AddRoundedRectangle(const CDV_Box2d& rect, double rx, double ry);
    // A circle of radius half the rectangle's width, centred in the rectangle.
    CDV_VrimSubpath* AddCircle(const CDV_Box2d& rect);
    CDV_VrimSubpath* AddEllipse(const CDV_Box2d& rect);

    // ---- Collection ----

    // Drops the subpath's leading control points, links it to this list, appends it and widens
    // the boxes; marks the list dirty. Does not notify.
    void AddSubpath(CDV_VrimSubpath* subpath);
    // Appends copies of the other list's subpaths (bit 0 skips subpaths in state 2 and removes
    // contained subpaths afterwards; bit 1 takes base positions from the current positions);
    // notifies; returns the other list's subpath count.
    int64_t AppendCopy(const CDV_VrimPathList* other, int flags);
    bool AppendCopyOf(const CDV_VrimPathList* other, int64_t index, int flags);
    // Adds the subpaths themselves (not copies) to the target, stamped with the owner's stroke
    // colour; bit 0 skips subpaths in state 2.
    void ShareInto(CDV_VrimPathList* target, int flags);
    // Moves every subpath into the target (appended with AddSubpath) without freeing it; this
    // list is left empty.
    void MoveSubpathsTo(CDV_VrimPathList* target);

    // ---- Bounds and transforms ----

    void RecomputeBounds();
    void UpdateBoundsAndNotify();
    void GetBaseBounds(CDV_Box2d& rect) const;
    void Translate(double dx, double dy);
    void ShiftPoints(bool flip, double x0, double ignored, double y0, double height);
    void TransformBase(const double matrix[9]);
    void ApplyMatrix(const double matrix[9]);
    // The points of ApplyMatrix; the boxes are left for RecomputeBounds.
    void ApplyMatrixToPoints(const double matrix[9]);
    void ApplyPerspective(const double matrix[9]);
    void BakePositions();

    // ---- Whole-list edits ----

    int64_t CloseWhereEndsMeet();
    int64_t CloseOpenSubpaths();
    int64_t ReverseAll();
    void FlattenAll(int mode, double step, double scale);
    // Effects: every subpath resampled into points 0.03 apart and fitted with cubics within 0.2
    // (SimplifySubpath); a subpath that cannot be fitted stays as it was. True.
    bool RefitCurves();
    void Resmooth();
    void ClearPointSelection();
    void SetFirstSubpathEditMark(int64_t value);

    // ---- Hit testing ----

    // Bit 0 skips subpaths in state 2; bit 1 adds the pick tolerance to the 4-unit tolerance;
    // bit 3 tests the outline of closed subpaths of an unfilled owner. Closed subpaths otherwise
    // count by the even-odd rule.
    bool HitTest(int flags, double x, double y);
    bool HitTestOutline(CDV_VrimSegmentHit* segment, int flags, double x, double y, double zoom,
                        double tolerance);
    bool FindNearestSegment(CDV_VrimSegmentHit* hit, int flags, double* distance, double x, double y,
                            double tolerance);
    // Rectangle and positions in document units.
    int64_t CollectPointsInRect(std::vector<CDV_VrimPathPoint*>& points, int flags, double x, double y,
                                double w, double h);
    CDV_VrimPathPoint* FindNearestPoint(int flags, double* distance, double x, double y);
    CDV_VrimPathPoint* FindPointAt(int flags, double x, double y);

    // ---- Pen-tool support ----

    void BeginPenSubpath(double x, double y);
    void FinishPenSubpath(int flags);
    void PenCommitPoint(int flag, double x, double y);
    void PenMoveEnd(int flag, double x, double y);
    bool PenTryClose(int merge, int close);
    void PenDropFirstSegment();
    // The records receive copies of the positions, types and node types.
    bool PopLastCurve(CDV_VrimPathPoint* c1, CDV_VrimPathPoint* c2, CDV_VrimPathPoint* end);
    void PushCurve(const CDV_VrimPathPoint& c1, const CDV_VrimPathPoint& c2, const CDV_VrimPathPoint& end);
    void ContinueFromEnd(CDV_VrimPathPoint* point, int flag);
    void ResumeAtPoint(CDV_VrimPathPoint* point, int flag);
    bool IsActivePoint(const CDV_VrimPathPoint* point) const;
    CDV_VrimPathPoint* GetActivePoint(double* x, double* y) const;
    void SetActiveNodeType(uint32_t type);
    void MoveActivePointBy(double dx, double dy);

    // ---- Fields ----

    std::vector<CDV_VrimSubpath*> m_vecSubpaths;
    CDV_Box2d m_rcControlBounds;  // union of the subpaths' control boxes
    CDV_Box2d m_rcBounds;  // union of the subpaths' exact boxes
    uint8_t m_bDirty = 1;  // containment states must be recomputed
    uint8_t m_bReference = 0;  // the subpaths are not owned
    CDV_VrimSubpath* m_pCurrentSubpath = nullptr;  // under construction
    CDV_VrimObject* m_pOwner = nullptr;  // notified of changes; may be null

protected:
    // The owner's RefreshBounds (never for a reference list or without an owner).
    void NotifyOwner();
    // Both boxes as the union of the stored subpath boxes (zero when empty).
    void UnionSubpathBounds();
    // Makes the subpath current after the pen operations picked it.
    void MakeCurrent(CDV_VrimSubpath* subpath) { m_pCurrentSubpath = subpath; }
    // Shared by the point picks.
    void CollectCandidates(std::vector<CDV_VrimPathPoint*>& out, int flags);
    static bool IsZeroBox(const CDV_Box2d& box);
};

// A list that refers to subpaths owned by other lists.
class CDV_VrimPathListReference : public CDV_VrimPathList
{
public:
    explicit CDV_VrimPathListReference(CDV_VrimObject* owner = nullptr);
    ~CDV_VrimPathListReference() override;

    void Clear() override;
    bool RemoveSubpath(CDV_VrimSubpath* subpath) override;
    void RemoveContainedSubpaths() override;
};
