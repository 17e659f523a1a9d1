// The polygon half of the path kernel: a directed graph of points and straight edges.
//
// A flattened `LivarotPath` is added to a `Shape` as raw edges; `BuildClean` turns a raw
// shape into a clean polygon under a fill rule; `BuildBoolean` and `BuildOffset` build new
// shapes from clean ones; `ToPath` traces a clean shape back into a path; the scan operations
// move a horizontal line through a shape.
//
// Points and edges are addressed by int index, -1 meaning none. The record arrays grow to
// 2n + 1 records when full and never shrink; the work arrays exist only while an algorithm
// runs. A clean shape has every point on the 1/32 grid and its inside on the left of every
// edge, with winding +1. Nothing here throws: the building operations answer a ShapeResult.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

class Shape;
class LivarotPath;
class ActiveEdgeNode;
class ActiveEdgeTree;
class CrossingEventHeap;
struct ShapeSweepRow;
class ShapeLineRecorder;
class LinearLigne;
class MaskLigne;
class CoverageLigne;
class AlphaLigne;

enum ShapeKind : int
{
    kShapeRaw = 0,
    kShapeClean = 1,
};

enum ShapeFlags : unsigned
{
    kPointsUnsorted = 0x1,
    kEdgesUnsorted = 0x2,
    kHasPointWork = 0x4,
    kHasEdgeWork = 0x8,
    kHasSweepInput = 0x10,
    kHasSweepOutput = 0x20,
    kHasSweepStructures = 0x40,
    kHasRasterWork = 0x80,
    kHasQuickRaster = 0x100,
    kHasOrigins = 0x200,
    kHasFaceData = 0x400,
    kHasResultWork = 0x800,
};

enum ShapeResult : int
{
    kShapeOk = 0,
    kShapeNotClosed = 4, // the result was not a union of closed contours; it was emptied
    kShapeBadInput = 5,  // an input was missing, not closed or not clean
};

enum ShapeFillRule : int
{
    kFillParity = 0,
    kFillWinding = 1,
    kFillSigned = 2,
    kFillAll = 3, // any other value keeps every edge as it is
};

enum ShapeBooleanOp : int
{
    kOpUnite = 0,
    kOpIntersect = 1,
    kOpSubtract = 2, // first minus second
    kOpExclude = 3,  // in exactly one
};

enum ShapeJoin : int
{
    kJoinBevel = 0,
    kJoinRound = 1,
    kJoinMiter = 2,
};

enum SweepChangeKind : int
{
    kEdgeStarts = 0,
    kEdgeEnds = 1,
    kEdgesCross = 2,
};

struct ShapePoint
{
    double x;
    double y;
    int inDegree;    // edges ending here
    int outDegree;   // edges starting here
    int firstEdge;   // head of the incidence list
    int lastEdge;    // tail of the incidence list
    int savedDegree; // inDegree + outDegree, stored by the clean-up before the windings

    int TotalDegree() const { return inDegree + outDegree; }
};

struct ShapeEdge
{
    double dx; // end point minus start point
    double dy;
    int start;
    int end;
    int nextAtStart; // neighbours in the start point's incidence list
    int prevAtStart;
    int nextAtEnd; // neighbours in the end point's incidence list
    int prevAtEnd;
};

struct PointWork
{
    int originalIndex;
    int newIndex;
    // On a source during a sweep: the queued crossings whose edge has this point as its later
    // end. On a result while points are merged: the index the point merges into.
    int pending;
    int nextWaiting; // next point waiting for a winding from the same edge
    Shape* leftShape; // the edge immediately left of the point when it was created
    int leftEdge;
    double gridX; // the point snapped to the 1/32 grid
    double gridY;
};

struct EdgeWork
{
    int weight; // 1 for a fresh edge; the sum of merged duplicates; negated by ReverseEdge
    double gridDx;
    double gridDy;
    double squaredLength;
    double length;
    double inverseSquaredLength;
    double inverseLength;
    double sine;   // gridDy / length, never negative
    double cosine; // gridDx / length, negated together with the sine
};

struct SweepInput
{
    ActiveEdgeNode* node; // the edge's active node while it is in the tree
    int firstWaiting;     // head of the waiting-point list
    int startPoint;       // result points emitted for the edge's ends
    int endPoint;
    int leftRound; // first and last result point of the current row lying on the edge
    int rightRound;
    Shape* nextShape; // chain of the edges touched in the current row
    int nextEdge;
    int currentPoint; // last result point reached along the edge
    int doneTo;       // result point up to which pieces were emitted
};

// What the result of a sweep keeps per edge while it is built: the few fields of EdgeWork and
// SweepInput it reads, so that the pieces (many more than the sources' edges) stay small.
struct ResultEdgeWork
{
    int weight;       // as EdgeWork::weight
    int firstWaiting; // as SweepInput::firstWaiting
    int piece;        // the sweep's count of pieces made when this edge was made
};

struct SweepOutput
{
    int visited;
    int next; // links along the traced contour
    int previous;
    int leftWinding;
    int rightWinding;
    int contour;
};

struct RasterWork
{
    ActiveEdgeNode* node; // the edge's active node while active
    double lastX;         // position at the previous scan position
    double lastY;
    double currentX; // position at the current one
    double currentY;
    bool direction; // start index smaller than end index
    double x;       // x at the current scan position, for incremental stepping
    double dxdy;    // 0 when |dy| < 1e-5
    double dydx;    // 0 when |dx| < 1e-5
    int guess;      // index last returned by the line for this edge, -1 at start
};

// One record per edge slot: x and edge are read by list position, position by edge number.
struct QuickRasterEntry
{
    double x;
    int edge;
    int position;
};

struct EdgeOrigin
{
    int pathNumber; // -1 at creation
    int pieceNumber;
    double startParameter;
    double endParameter;
};

struct PointFaceData
{
    double value; // 0 at creation
    int face;     // -2 at creation
};

struct EdgeFaceData
{
    int leftFace; // -1 at creation
    int rightFace;
    int reserved[2];
};

struct SweepChange
{
    int kind;  // SweepChangeKind
    int point; // result point, renumbered after merging
    Shape* shape; // the edge that starts or ends, or the left edge of a crossing pair
    int edge;
    Shape* otherShape; // the right edge of a crossing pair
    int otherEdge;
    Shape* leftShape; // the active edge left of the change when it was recorded
    int leftEdge;
    Shape* rightShape; // the active edge right of it
    int rightEdge;
};

struct EdgeCrossing
{
    int next; // next record of the same edge
    int point;
    double parameter; // along the edge, in [0, 1]
};

// Rounds v, taken in single precision, to the nearest multiple of 1/32 (halves away from 0).
double SnapToGrid(double v);

// Orders two direction vectors clockwise (y down) starting from (0, -1); a zero vector comes
// first. Answers -1 when a comes before b, 1 when after, 0 when they are equal in that order.
int CompareDirections(double ax, double ay, double bx, double by);

class Shape
{
public:
    Shape();
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // ---- graph ----

    // Counts to 0, kind clean, unsorted flags cleared; capacities grow to at least `capacity`.
    void Clear(int capacity = 0);
    // Drops every work array and copies the source's points, edges, kind and unsorted flags;
    // a missing source clears.
    void CopyFrom(const Shape* source);

    int NewPoint(double x, double y);
    void DeletePoint(int point);
    // -1 when from == to, or either end is negative or past the point count.
    int NewEdge(int from, int to);
    // The edge that joins the two points either way (the first found), or -1.
    int EdgeBetween(int a, int b) const;
    // As NewEdge, but -1 when an edge already joins the two points either way.
    int NewEdgeOnce(int from, int to, int leftFace, int rightFace);
    void DeleteEdge(int edge);
    // Deletes every edge marked in `marked` (one entry per edge) in one pass, leaving the records
    // and incidence lists exactly as DeleteEdge on each marked edge in turn would: from the first
    // slot up, a slot taken over by the last record being looked at again.
    void DeleteMarkedEdges(const std::vector<char>& marked);
    // Moves the record of every edge e < newIndex.size() to slot newIndex[e] (a permutation of
    // those slots), with its work arrays and every link to it.
    void MoveEdgeRecords(const std::vector<int>& newIndex);

    void AttachStart(int edge, int point);
    void AttachEnd(int edge, int point);
    void DetachStart(int edge);
    void DetachEnd(int edge);

    void ExchangePoints(int a, int b);
    void ExchangeEdges(int a, int b);
    void RotatePoints(int a, int b, int c);
    void RotateEdges(int a, int b, int c);

    void OrderPoints();
    void OrderPointRange(int first, int last);
    void OrderPointsOnGrid();
    void OrderPointsWithIndex(int first, int last);
    void OrderEdgesAtPoints();

    // Removes the points no edge uses (the others keep their order, so sorted points stay
    // sorted) and, when no work array is on, frees the records beyond the counts. Answers how
    // many points went.
    int DropUnusedPoints();
    // Removes from a clean shape the holes narrower on average than `width` (twice their area
    // over their perimeter), with their points: each closed walk along unused edges that turns
    // against the whole shape is a hole (a hole touching another contour at a point may be
    // walked together with it, and then stays). Answers how many holes went.
    int DropNarrowHoles(double width);
    bool IsBalanced(bool directed) const;
    void ReverseEdge(int edge);
    void ComputeBounds();

    void EnablePointWork(bool on);
    void EnableEdgeWork(bool on);
    void EnableSweepInput(bool on);
    void EnableSweepOutput(bool on);
    void EnableRasterWork(bool on);
    void EnableQuickRaster(bool on);
    void EnableOrigins(bool on);
    void EnableFaceData(bool on);
    void EnableResultWork(bool on);

    bool HasFlags(unsigned mask) const { return (m_flags & mask) == mask; }
    void SetFlags(unsigned mask, bool on = true)
    {
        if (on)
            m_flags |= mask;
        else
            m_flags &= ~mask;
    }

    // Text dump to `stream`, or to standard output when it is null.
    void Dump(FILE* stream) const;

    int PointCount() const { return m_pointCount; }
    int EdgeCount() const { return m_edgeCount; }
    int PointCapacity() const { return static_cast<int>(m_points.size()); }
    int EdgeCapacity() const { return static_cast<int>(m_edges.size()); }
    const ShapePoint& Point(int i) const { return m_points[static_cast<size_t>(i)]; }
    const ShapeEdge& Edge(int i) const { return m_edges[static_cast<size_t>(i)]; }
    ShapePoint& Point(int i) { return m_points[static_cast<size_t>(i)]; }
    ShapeEdge& Edge(int i) { return m_edges[static_cast<size_t>(i)]; }
    EdgeOrigin& Origin(int edge) { return m_origins[static_cast<size_t>(edge)]; }
    const EdgeOrigin& Origin(int edge) const { return m_origins[static_cast<size_t>(edge)]; }
    bool IsClean() const { return m_kind == kShapeClean; }
    void SetKind(int kind) { m_kind = kind; }

    // ---- clean-up under a fill rule ----

    // Makes this shape the clean version of `source` (which must be another shape).
    int BuildClean(Shape* source, int fillRule, bool negative);
    // For a balanced source without crossings: snaps it and keeps its edges by parity.
    int BuildParityFromClean(Shape* source);
    void ComputeWindings(bool ray);
    int WindingAt(double x, double y) const;
    int WindingLeftOf(int point) const;
    void MergeDuplicateEdges();
    int MergeCoincidentPoints(int first, int last);
    void MergePointsAndRemap();
    // Whether result point `point` of this shape lies on `edge` of the sweep source `source`.
    bool PointOnEdge(Shape* source, int edge, int point, bool record = false);
    bool SegmentsIntersect(int edgeA, Shape* other, int edgeB, double& x, double& y, double& tA,
                           double& tB) const;
    void PrintSelfIntersections();
    int AddEdgeCrossing(int edge, int point, double t);
    int AddEdgeCrossingAt(int edge, int point);

    void PrepareSweepSource();
    void ReleaseSweepSource();

    // ---- boolean operations ----

    int BuildBoolean(Shape* a, Shape* b, int operation);

    // ---- offset ----

    int BuildOffset(Shape* source, int join, double distance, double miterLimit);
    // The clean outset (distance > 0) of a clean source, the region cleaning BuildOffset's raw
    // result with the signed rule gives, built as the union of the source and of the offset's
    // pieces `groupSize` edges at a time, and then of `fanIn` of those unions at a time. Any other distance is refused (kShapeBadInput); a
    // failing step empties the shape and answers its failure.
    int BuildOutsetUnion(Shape* source, int join, double distance, double miterLimit,
                         int groupSize, int fanIn);

    // ---- back to a path ----

    void ToPath(LivarotPath* destination);
    void ToPathWithOrigins(LivarotPath* destination, int pathCount, LivarotPath* const* paths);

    // ---- scan conversion ----

    void StartScan(double& pos, int& curPoint, double step);
    void FinishScan();
    void StartQuickScan(double& pos, int& curPoint, double step);
    void FinishQuickScan();
    double ScanTo(double& pos, int& curPoint, double to, double step);
    double QuickScanTo(double& pos, int& curPoint, bool sort, double to, double step);
    void AddRasterEdge(int edge, double to, double step);
    void AdvanceRasterEdge(int edge, bool exact, double to, double step);
    static int CmpQuickRaster(const QuickRasterEntry& a, const QuickRasterEntry& b);

    // ---- scan conversion into scan lines ----
    //
    // Each moves the scan line down to `to` (nothing when `to` is not below pos) like ScanTo
    // (tree form) or QuickScanTo (quick form, which keeps its list sorted by x) and records
    // the band between the previous position and `to` into the line. With `exact` the edges
    // are placed exactly at `to`, otherwise stepped by `step`. The answer is that of ScanTo.

    // Coverage heights: the value at x is the height of the band inside the shape there.
    double ScanIntoFloatLine(double& pos, int& curPoint, LinearLigne* line, bool exact, double to,
                             double step);
    double QuickScanIntoFloatLine(double& pos, int& curPoint, LinearLigne* line, bool exact,
                                  double to, double step);
    // Spans inside at the top of the band as full cells (fill kind 0 parity, 1 non-zero,
    // 2 positive winding), and the cells the edges cross as partial cells.
    double ScanIntoBitLine(double& pos, int& curPoint, MaskLigne* line, int fillKind, bool exact,
                           double to, double step);
    double QuickScanIntoBitLine(double& pos, int& curPoint, MaskLigne* line, int fillKind,
                                bool exact, double to, double step);
    // The x intervals the edges cross in the band.
    double ScanIntoCoverageLine(double& pos, int& curPoint, CoverageLigne* line, bool exact,
                                double to, double step);
    double QuickScanIntoCoverageLine(double& pos, int& curPoint, CoverageLigne* line, bool exact,
                                     double to, double step);
    // Exact area steps of every edge piece of the band.
    double ScanIntoAlphaLine(double& pos, int& curPoint, AlphaLigne* line, bool exact, double to,
                             double step);
    double QuickScanIntoAlphaLine(double& pos, int& curPoint, AlphaLigne* line, bool exact,
                                  double to, double step);

    // ---- the same operations under the names the path half calls ----

    // Empties the shape, marks it clean and grows the point and edge arrays to the rooms.
    void Reset(int pointRoom, int edgeRoom);
    void SetEdgeOrigins(bool on) { EnableOrigins(on); }
    int AddPoint(double x, double y) { return NewPoint(x, y); }
    int AddEdge(int from, int to) { return NewEdge(from, to); }
    void DetachEdgeEnd(int edge) { DetachEnd(edge); }
    void AttachEdgeEnd(int point, int edge) { AttachEnd(edge, point); }
    void MarkReady() { m_kind = kShapeClean; }
    void WriteToPath(LivarotPath* path) { ToPath(path); }
    int OffsetOf(Shape* source, double distance, int join, double miterLimit)
    {
        return BuildOffset(source, join, distance, miterLimit);
    }
    int CleanFrom(Shape* source, int fillRule, bool negative)
    {
        return BuildClean(source, fillRule, negative);
    }
    int BooleanOf(Shape* a, Shape* b, int operation) { return BuildBoolean(a, b, operation); }

    // ---- fields ----

    double m_left = 0.0; // bounds from ComputeBounds
    double m_top = 0.0;
    double m_right = 0.0;
    double m_bottom = 0.0;

    int m_pointCount = 0;
    std::vector<ShapePoint> m_points; // size is the point capacity
    int m_edgeCount = 0;
    std::vector<ShapeEdge> m_edges; // size is the edge capacity

    int m_kind = kShapeClean;
    unsigned m_flags = 0;

    std::vector<EdgeWork> m_edgeWork;       // with kHasEdgeWork
    std::vector<SweepInput> m_sweepInput;   // with kHasSweepInput
    std::vector<SweepOutput> m_sweepOutput; // with kHasSweepOutput
    std::vector<RasterWork> m_rasterWork;   // with kHasRasterWork
    std::vector<PointWork> m_pointWork;     // with kHasPointWork, per point capacity
    std::vector<EdgeOrigin> m_origins;      // with kHasOrigins
    std::vector<PointFaceData> m_pointFaces; // with kHasFaceData
    std::vector<EdgeFaceData> m_edgeFaces;
    std::vector<ResultEdgeWork> m_resultWork; // with kHasResultWork

    int m_quickCount = 0;
    std::vector<QuickRasterEntry> m_quickList; // with kHasQuickRaster

    int m_changeCount = 0;
    std::vector<SweepChange> m_changes; // size is the change capacity
    int m_crossingCount = 0;
    std::vector<EdgeCrossing> m_crossings;

    std::unique_ptr<ActiveEdgeTree> m_activeEdges; // with kHasSweepStructures
    std::unique_ptr<CrossingEventHeap> m_events;

    // ---- internals shared by the sweeps ----

    // Creates the active-edge tree and the event heap for `capacity` edges when absent.
    void CreateSweepStructures(int capacity);
    void ReleaseSweepStructures();

private:
    // The sweep shared by BuildClean (b null) and BuildBoolean.
    int RunSweep(Shape* a, Shape* b, int rule, bool negative, int operation);
    // RunSweep; when its result is not closed, once more with exact squares round the points
    // (see PointOnEdge).
    int RunSweepWithFallback(Shape* a, Shape* b, int rule, bool negative, int operation);
    int NewSweepPoint(ShapeSweepRow& row, double x, double y);
    int FinishRow(ShapeSweepRow& row);
    // Processes the row's group of coincident source points at `resultPoint`.
    void ProcessSourcePoint(ShapeSweepRow& row, int resultPoint);
    void ProcessCrossing(ShapeSweepRow& row, ActiveEdgeNode* left, ActiveEdgeNode* right,
                         int resultPoint);
    void RecordChange(ShapeSweepRow& row, int kind, int point, Shape* shape, int edge,
                      Shape* otherShape, int otherEdge, ActiveEdgeNode* left,
                      ActiveEdgeNode* right);
    void TouchEdge(ShapeSweepRow& row, Shape* shape, int edge, int point);
    void FindPointsOnEdges(ShapeSweepRow& row);
    void EmitRowEdges(ShapeSweepRow& row);
    void EmitEdgeUpTo(ShapeSweepRow& row, Shape* source, int edge);
    void EmitEdgePiece(ShapeSweepRow& row, Shape* source, int edge, int point, bool forward);
    void QueueCrossing(ActiveEdgeNode* left, ActiveEdgeNode* right);
    // Keeps, reverses or deletes every edge by its windings; rule < 0 means boolean `operation`.
    void ApplyWindingRule(int rule, bool negative, int operation);
    int FinishBuild();

    // Scan conversion: passes point `point` downwards or upwards with the tree or the list;
    // a recorder receives the last piece of every active edge that ends there.
    void ScanPoint(int point, bool down, bool quick, double to, double step,
                   ShapeLineRecorder* recorder = nullptr);
    void RemoveQuickEntry(int edge);
    bool IsQuickActive(int edge) const;
    // Advances every active edge to `to` (exactly or by `step`), handing each piece to the
    // recorder, and sets pos; answers to while edges are active, else pos.
    double FinishScanStep(double& pos, int& curPoint, bool quick, bool sort, bool exact, double to,
                          double step, ShapeLineRecorder* recorder = nullptr);
    // The point walk shared by ScanTo and QuickScanTo, in either direction.
    double ScanPointsTo(double& pos, int& curPoint, bool quick, bool sort, double to,
                        double step);
    // The downward scan shared by the ScanInto operations.
    double ScanIntoLine(double& pos, int& curPoint, bool quick, bool exact, double to, double step,
                        ShapeLineRecorder& recorder);
    // The active edges from left to right.
    void ActiveEdgesInOrder(bool quick, std::vector<int>& edges) const;

    void GrowPoints(int capacity);
    void GrowEdges(int capacity);
    void SortPoints(int first, int last, int mode);
    int ComparePoints(int a, int b, int mode) const;
    // Removes `drop` after its weight went to `keep`; answers keep's index afterwards.
    int RemoveMergedEdge(int keep, int drop);

    // The pieces of a sweep that retraced an edge already made, as {piece count, that edge}.
    void PutEdgesInMergeOrder();
    std::vector<std::pair<int, int>> m_retraced;
    int m_pieceCount = 0;
    bool m_bFuseRetraced = false; // this sweep fuses retraced pieces (large sources)

    std::vector<int> m_scratch;       // merge map of MergeCoincidentPoints
    bool m_bExactHotPixels = false;   // PointOnEdge tests the exact square (the fallback sweep)
    std::vector<int> m_crossingHeads; // first EdgeCrossing of every edge
};
