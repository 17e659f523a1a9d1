// The path class of the polygon kernel: a list of drawing commands and, beside it, a buffer
// of polyline points computed from them by the flattening operations.
//
// Shared formulas (QuadPointAt / QuadraticPoint, CubicDerivativeAt / CubicTangent,
// ArcAngles / ArcEndAngles) and the LivarotPoint record live in LivarotCurveHelpers.h; the
// balanced tree node of the sweep tree (LinkedAvlNode, also named BalancedNode) in
// LinkedAvlNode.h. The Shape half may call the commands under the names it uses (Clear,
// CubicTo, SplineTo, AddSplinePoint, EndSpline, AddForcedPoint, Close, KeepOrigins,
// PointBefore, AddJoinRight, AddJoinLeft): they are listed at the end of the class.
//
// Every command returns the index of the command record it appended, or -1. Arrays grow to
// 2 x count + 1 records; an allocation that fails appends nothing (the command answers -1).
// Nothing here throws.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "geometry/internal/LivarotCurveHelpers.h"

class Shape;
class LineRaster;

// One entry of a dash pattern: a dash (or, with isGap, a gap) of the given length along the
// centre line.
struct DashEntry
{
    bool isGap = false;
    double length = 0.0;
};

// Command kinds, in the low four bits of PathCommand::head.
enum PathCommandKind : int
{
    kPathMoveTo = 0,
    kPathLineTo = 1,
    kPathCurveTo = 2, // cubic in Hermite form: end point, start and end derivatives
    kPathQuadRun = 3, // head of a quadratic run
    kPathArcTo = 4,
    kPathCloseSubpath = 5,
    kPathRunPoint = 6, // a control point of the open quadratic run
    kPathCorner = 7,
};

constexpr int kPathKindMask = 0xF;
constexpr int kPathWeightedBit = 16;

// One command. Only the fields of its kind are meaningful.
struct PathCommand
{
    int32_t head = 0;       // kind | kPathWeightedBit for a weighted variant
    int32_t associated = -1; // index of its last polyline point after Flatten, or a source command
    double tStart = 0.0;    // parameter range within the associated command
    double tEnd = 1.0;

    double x = 0.0; // end point (MoveTo, LineTo, CurveTo, QuadRun, ArcTo, RunPoint)
    double y = 0.0;
    int32_t count = 0; // MoveTo: commandsInSubpath; QuadRun: runPointCount
    double startDx = 0.0; // CurveTo derivatives
    double startDy = 0.0;
    double endDx = 0.0;
    double endDy = 0.0;
    double rx = 0.0; // ArcTo
    double ry = 0.0;
    double angle = 0.0; // radians
    bool largeArc = false;
    bool sweep = false;
    double weight = 1.0; // weighted variants

    int Kind() const { return head & kPathKindMask; }
    bool IsWeighted() const { return (head & kPathWeightedBit) != 0; }
    LivarotPoint Point() const { return {x, y}; }
    LivarotPoint StartDerivative() const { return {startDx, startDy}; }
    LivarotPoint EndDerivative() const { return {endDx, endDy}; }
    // MoveTo's count of commands in its subpath (0 until the subpath ends).
    int CommandsInSubpath() const { return count; }
    // QuadRun's count of run points.
    int RunPointCount() const { return count; }
};

// Kinds of polyline points.
enum PolyPointKind : int
{
    kPolyLinePoint = 0,
    kPolyStartPoint = 1, // starts a subpath
    kPolyCornerPoint = 2, // copy of the previous point that marks a corner to keep
};

// One polyline point. The weight is 1.0 unless the buffer is weighted; piece -1 and t 0.0
// unless it carries origins.
struct PolyPoint
{
    int32_t kind = kPolyLinePoint;
    double x = 0.0;
    double y = 0.0;
    double weight = 1.0;
    int32_t piece = -1; // index of the command the point came from
    double t = 0.0;     // parameter within that command

    LivarotPoint Point() const { return {x, y}; }
};

class LivarotPath
{
public:
    // The most points even flattening cuts one straight segment into.
    static constexpr double kMaxLineCuts = 1 << 20;
    // The most points even flattening gives a whole path by cutting segments.
    static constexpr int kMaxEvenPoints = 1 << 20;

    // State bits.
    enum : int
    {
        QuadRunOpen = 1,
        SubpathOpen = 2,
        QuadEndPending = 4,
    };

    // Join kinds (any other value is a bevel) and cap kinds (any other value is butt).
    enum : int
    {
        kJoinBevel = 0,
        kJoinRound = 1,
        kJoinMiter = 2,
    };
    enum : int
    {
        kCapButt = 0,
        kCapSquare = 1,
        kCapRound = 2,
        kCapPointed = 3,
    };

    LivarotPath();
    ~LivarotPath();
    LivarotPath(const LivarotPath&) = delete;
    LivarotPath& operator=(const LivarotPath&) = delete;

    // ---- commands ----

    // Commands emptied, state idle; the point buffer and its flags are kept.
    void Reset();
    // Empties the point buffer and copies the other's commands and weighted flag.
    void CopyFrom(const LivarotPath& other);

    int MoveTo(double x, double y);
    int LineTo(double x, double y);
    int CurveTo(double x, double y, double startDx, double startDy, double endDx, double endDy);
    int ArcTo(bool largeArc, bool sweep, double x, double y, double rx, double ry, double angle);
    int CloseSubpath();
    int AddCorner();
    int BeginQuadRun(double x, double y);
    int BeginQuadRun();
    int AddRunPoint(double x, double y);
    int EndQuadRun(double x, double y);
    void CancelQuadRun();
    int FinishQuadRun();

    int MoveTo(double x, double y, double weight);
    int LineTo(double x, double y, double weight);
    int CurveTo(double x, double y, double startDx, double startDy, double endDx, double endDy,
                double weight);
    int ArcTo(bool largeArc, bool sweep, double x, double y, double rx, double ry, double angle,
              double weight);
    int BeginQuadRun(double x, double y, double weight);
    int BeginQuadRun(double weight); // no end point (it comes with EndQuadRun)
    int AddRunPoint(double x, double y, double weight);
    int EndQuadRun(double x, double y, double weight);

    // Counts the commands from the current subpath's MoveTo to the end, adds `extra`, stores
    // the sum as that MoveTo's commandsInSubpath and leaves the subpath.
    void EndSubpath(int extra);

    // Prints the commands to `file`, or to standard output when it is null.
    void Dump(FILE* file = nullptr) const;
    // 1 when the polygon through all buffer points has a positive signed sum, else -1.
    int Orientation() const;

    int CommandCount() const { return m_commandCount; }
    int CommandCapacity() const { return m_commandCapacity; }
    const PathCommand& Command(int i) const { return m_commands[static_cast<size_t>(i)]; }
    PathCommand& Command(int i) { return m_commands[static_cast<size_t>(i)]; }
    int State() const { return m_state; }
    int RunHead() const { return m_runHead; }
    int LastMoveTo() const { return m_lastMoveTo; }

    // ---- point buffer ----

    void ResetPoints(int n);
    // Gives back the buffer's room beyond its points (after a flattening far finer than the
    // next one).
    void TrimPoints();
    void SetWeighted(bool on);
    void SetOrigins(bool on);
    bool IsWeighted() const { return m_weighted; }
    bool HasOrigins() const { return m_origins; }
    // Appends a point; a point that is not a subpath start and repeats the last point exactly
    // is refused (-1). Values the buffer's layout does not carry are dropped.
    int AddPoint(double x, double y, bool startsSubpath, int piece = -1, double t = 0.0,
                 double weight = 1.0);
    // Copies the last point as a corner point; -1 when empty or the last is not a line point.
    int AddCornerPoint();

    int PointCount() const { return m_pointCount; }
    int PointCapacity() const { return m_pointCapacity; }
    const PolyPoint& Point(int i) const { return m_points[static_cast<size_t>(m_windowStart + i)]; }

    // ---- flattening ----

    void FlattenWithOrigins(double tolerance);
    void Flatten(double tolerance);
    // As Flatten; no segment of a line or cubic is longer than 4 x tolerance.
    void FlattenEvenly(double tolerance);
    // Flattens commands that stand for stretches of `source` offset by `distance`.
    void FlattenAlongSource(const LivarotPath& source, double tolerance, double distance);

    // ---- evaluation ----

    void EvalPoint(int i, double t, LivarotPoint& position) const;
    void EvalPointAndTangent(int i, double t, LivarotPoint& position, LivarotPoint& tangent) const;
    // Position, unit tangent, speed (length of the derivative) and signed radius of curvature;
    // `endSide` reverses the tangent when t falls on a cusp.
    void EvalFull(int i, double t, bool endSide, LivarotPoint& position, LivarotPoint& tangent,
                  double& speed, double& radius) const;
    // The point of the nearest command at or before i that carries one; false when none.
    bool CommandStart(int i, double& x, double& y) const;

    // ---- into a Shape ----

    void AddToShape(Shape* shape, int pathId, bool append, bool closeSubpaths, bool prepareOnly);

    // ---- refitting ----

    void RefitCurves(double tolerance);
    void RefitSubpath(double tolerance);
    // Fits one cubic to the points of the current narrowing; `result` (a CurveTo record) is
    // written only on success. A fit whose control points lie outside the box of the points
    // grown by half its diagonal fails (it would swing far from the points between them).
    bool FitCubic(double tolerance, PathCommand& result);
    // With false, RefitSubpath tries every run point by point even where the points are straight
    // (the same result, much slower on long straight stretches; for comparisons).
    void SetRefitStraightRuns(bool on) { m_bRefitStraightRuns = on; }
    // Runs longer than this many points find their end by doubling and halving steps instead of
    // one point at a time.
    void SetRefitLongRun(int points) { m_nRefitLongRun = points; }
    // With true, RefitSubpath gives a LineTo, not a straight cubic, for a straight run that ends
    // where the next point certainly breaks the fit: the polyline of any later flattening is the
    // same, and the run's fit is not computed. Off by default.
    void SetRefitStraightLines(bool on) { m_bRefitStraightLines = on; }
    void MergeCommands(double tolerance);

    // ---- joins and caps ----

    static int AddJoinPositiveSide(Shape* shape, int joinKind, int& startIndex, int& endIndex,
                                   double width, const LivarotPoint& vertex, const LivarotPoint& a,
                                   const LivarotPoint& b, double miterLimit);
    static int AddJoinNegativeSide(Shape* shape, int joinKind, int& startIndex, int& endIndex,
                                   double width, const LivarotPoint& vertex, const LivarotPoint& a,
                                   const LivarotPoint& b, double miterLimit);
    // Out indices: positive side start and end, negative side start and end.
    static void AddStrokeJoin(Shape* shape, int joinKind, int& positiveStart, int& positiveEnd,
                              int& negativeStart, int& negativeEnd, double halfWidth,
                              const LivarotPoint& vertex, const LivarotPoint& a,
                              const LivarotPoint& b, double miterLimit, double incomingLength,
                              double outgoingLength);
    static void AddStrokeCap(Shape* shape, int capKind, int& leftIndex, int& rightIndex,
                             double halfWidth, const LivarotPoint& end, const LivarotPoint& d);
    // Edges along a flattened quadratic arc from point fromIndex to point toIndex; returns the
    // last edge added.
    static int AddQuadArcEdges(Shape* shape, int fromIndex, int toIndex, int depth,
                               const LivarotPoint& control, const LivarotPoint& from,
                               const LivarotPoint& to, double threshold);

    // ---- strokes of the polyline ----
    //
    // The outline of the stroke of the point buffer at the given half-width (scaled by each
    // point's weight when the buffer is weighted): rings of points and edges whose inside lies
    // on their left. Points closer than the square root of 0.001 count as one. With `closed`
    // every subpath is stroked as a ring (two outlines, no caps).

    // Unless `append`, the shape is emptied first.
    void StrokeToShape(Shape* shape, bool closed, int joinKind, int capKind, bool append,
                       double halfWidth, double miterLimit) const;
    // The same cut by a dash pattern used cyclically from its first entry of positive length;
    // the strips end square across the stroke where a dash meets a gap. With dashCount <= 0
    // or no pattern it is StrokeToShape.
    void DashedStrokeToShape(Shape* shape, bool closed, int joinKind, int capKind, int dashCount,
                             double halfWidth, double miterLimit, const DashEntry* dashes,
                             bool append) const;
    // Every piece of the stroke (segment, outer join, cap) scanned into the raster on its own;
    // where pieces overlap their coverage adds up (LineRaster::CapAll caps it).
    void StrokeToRaster(LineRaster* raster, bool closed, int joinKind, int capKind,
                        double halfWidth, double miterLimit) const;

    // ---- outlines with curves ----
    //
    // Each writes into `target` (reset first, without weights or origins) the offset of the
    // commands at halfWidth along their left normal (-dy, dx), as LineTo, CurveTo and ArcTo
    // commands, with joins at the vertices. A CurveTo made from a curve command carries that
    // command's index in `associated` and the parameter range in tStart and tEnd. Nothing is
    // done unless this path has at least 3 commands and a target is given; an open quadratic
    // run of this path is cancelled and an open subpath ended. The curve tolerance is
    // 0.0025 x halfWidth^2.

    // The closed outline of the whole stroke: every subpath forwards then backwards; open
    // subpaths joined at both ends by caps, closed ones giving two rings.
    void OutlineToPath(LivarotPath* target, double halfWidth, int joinKind, int capKind,
                       double miterLimit);
    // The offset of every subpath walked backwards, closed.
    void OffsetReversedToPath(LivarotPath* target, double halfWidth, int joinKind,
                              double miterLimit);
    // The offset of every subpath in the direction of its commands.
    void OffsetToPath(LivarotPath* target, double halfWidth, int joinKind, double miterLimit);

    // ---- the same operations under the names the Shape half uses ----

    void Clear() { Reset(); }
    void KeepOrigins(bool on) { SetOrigins(on); }
    int CubicTo(double x, double y, double startDx, double startDy, double endDx, double endDy)
    {
        return CurveTo(x, y, startDx, startDy, endDx, endDy);
    }
    int ArcTo(double x, double y, double rx, double ry, double angle, bool large, bool clockwise)
    {
        return ArcTo(large, clockwise, x, y, rx, ry, angle);
    }
    int SplineTo(double x, double y) { return BeginQuadRun(x, y); }
    int AddSplinePoint(double x, double y) { return AddRunPoint(x, y); }
    int EndSpline() { return FinishQuadRun(); }
    int AddForcedPoint() { return AddCorner(); }
    int Close() { return CloseSubpath(); }
    void PointBefore(int index, double& x, double& y) const { CommandStart(index, x, y); }
    static int AddJoinRight(Shape* shape, int joinKind, int& endOfIncoming, int& startOfOutgoing,
                            double width, double vx, double vy, double ax, double ay, double bx,
                            double by, double miterLimit)
    {
        return AddJoinPositiveSide(shape, joinKind, endOfIncoming, startOfOutgoing, width,
                                   {vx, vy}, {ax, ay}, {bx, by}, miterLimit);
    }
    static int AddJoinLeft(Shape* shape, int joinKind, int& endOfIncoming, int& startOfOutgoing,
                           double width, double vx, double vy, double ax, double ay, double bx,
                           double by, double miterLimit)
    {
        return AddJoinNegativeSide(shape, joinKind, endOfIncoming, startOfOutgoing, width,
                                   {vx, vy}, {ax, ay}, {bx, by}, miterLimit);
    }

private:
    int AppendCommand(int kind, bool weighted, double weight);
    int Prologue(double x, double y, bool weighted, double weight);
    // The two forms of each adder in one: `weighted` chooses the form with a weight.
    int AddMoveTo(double x, double y, bool weighted, double weight);
    // A drawing command of `kind` ending at (x, y) after the prologue (a MoveTo instead when no
    // subpath is open); fill(cmd, index) completes the fresh record.
    template <class Fill>
    int AddDrawingCommand(int kind, double x, double y, bool weighted, double weight, Fill&& fill);
    int BeginQuadRunAs(double x, double y, bool weighted, double weight);
    int OpenPendingQuadRun(bool weighted, double weight);
    int AddRunPointAs(double x, double y, bool weighted, double weight);
    int EndQuadRunAs(double x, double y, bool weighted, double weight);
    bool GrowPoints(int records);

    void FlattenCommon(int mode, double tolerance, const LivarotPath* source, double distance);
    void FlattenCubic(int mode, double tolerance, double step, int piece, LivarotPoint p0,
                      LivarotPoint d0, LivarotPoint p1, LivarotPoint d1, double t0, double t1,
                      double w0, double w1, int depth, const LivarotPath* source, double distance);
    void FlattenQuad(double tolerance, double step, int piece, LivarotPoint p0, LivarotPoint c,
                     LivarotPoint p2, double t0, double t1, double w0, double wc, double w2,
                     int depth);
    void FlattenArc(int piece, const PathCommand& cmd, LivarotPoint start, double w0, double w1);
    void AddLineCuts(double step, LivarotPoint from, LivarotPoint to, double w0, double w1);
    int EvenCutsOfLines(double step) const;
    int StraightRunReach(int start, int first, int limit);
    bool NextPointBreaksStraightRun(int start, int last, double tolerance);
    // FitCubic, reusing the lengths along the run kept from the last call at the same start.
    bool FitRun(double tolerance, PathCommand& result);
    void EvalAt(int i, double t, bool endSide, int redirects, LivarotPoint& position,
                LivarotPoint& derivative, LivarotPoint& second, LivarotPoint& third) const;

    int m_state = 0;
    int m_commandCapacity = 0;
    int m_commandCount = 0;
    std::vector<PathCommand> m_commands; // size is the capacity
    int m_runHead = -1;
    int m_lastMoveTo = -1;
    bool m_weighted = false;
    bool m_origins = false;
    int m_pointCount = 0;
    int m_pointCapacity = 0;         // in records
    std::vector<PolyPoint> m_points; // size is the capacity
    // Narrowing of the buffer to one subpath while refitting: Point(i) reads record
    // m_windowStart + i and PointCount() answers the narrowed count.
    int m_windowStart = 0;
    // Room for the points and parameters of FitCubic, kept between its many calls.
    std::vector<LivarotPoint> m_fitPoints;
    std::vector<double> m_fitParameters;
    std::vector<double> m_fitLengths;       // lengths along the run from its first point
    std::vector<LivarotPoint> m_fitLows;    // corners of the box of the run's points up to each
    std::vector<LivarotPoint> m_fitHighs;
    std::vector<double> m_fitMisses;        // squared misses of the first fit's inner points
    std::vector<double> m_fitNewMisses;     // and of the refined fit's
    std::vector<double> m_fitSteps;         // their parameters after one Newton step, unclamped
    std::vector<double> m_fitB1;            // Bernstein weights of the inner control points
    std::vector<double> m_fitB2;
    std::vector<LivarotPoint> m_fitRests;   // each point less its end points' share
    int m_fitLengthsStart = -1;             // buffer index of the run those lengths start at
    int m_fitLengthsCount = 0;
    bool m_bRefitStraightRuns = true;
    int m_nRefitLongRun = 1024;
    bool m_bRefitStraightLines = false;
    // Lengths along the straight run StraightRunReach measures.
    std::vector<double> m_straightLengths;
};
