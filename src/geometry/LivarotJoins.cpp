// Corner builders of the polygon kernel: one-sided joins for offsets, two-sided joins and caps
// for strokes, and flattened quadratic arcs of edges.
#include <algorithm>
#include <cmath>

#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace {

constexpr double kParallel = 0.0001;
constexpr double kStraightOn = 0.9999;
constexpr int kArcDepth = 8;
constexpr double kArcThreshold = 5.0;

// n(v) = (-vy, vx), scaled by the side's sign.
LivarotPoint Normal(const LivarotPoint& v, double sign) { return LivarotPoint(-v.y, v.x) * sign; }

int NewPoint(Shape* shape, const LivarotPoint& p) { return shape->AddPoint(p.x, p.y); }

// Adds the edges along `chain` (point indices), from first to last, or from last to first when
// `reverse` is set. Returns the last edge added.
int AddChain(Shape* shape, const int* chain, int count, bool reverse)
{
    int last = -1;
    for (int i = 0; i + 1 < count; i++) {
        const int from = reverse ? chain[count - 1 - i] : chain[i];
        const int to = reverse ? chain[count - 2 - i] : chain[i + 1];
        const int edge = shape->AddEdge(from, to);
        if (edge >= 0)
            last = edge;
    }
    return last;
}

// The point where the line through `p` along `dir` crosses the line at distance `limit` from
// `vertex` along `outward` (a unit vector), perpendicular to it. `p` itself when the two are
// parallel.
LivarotPoint CrossCutLine(const LivarotPoint& p, const LivarotPoint& dir, const LivarotPoint& vertex,
                          const LivarotPoint& outward, double limit)
{
    const double along = Dot(dir, outward);
    if (std::fabs(along) < 1e-12)
        return p;
    const double lambda = (limit - Dot(p - vertex, outward)) / along;
    return p + dir * lambda;
}

// One side of a join: sign +1 for the side along +n, -1 for the side along -n. Edges run from
// start to end on the positive side and from end to start on the negative side.
int AddOneSidedJoin(Shape* shape, int joinKind, int& startIndex, int& endIndex, double width,
                    const LivarotPoint& v, const LivarotPoint& a, const LivarotPoint& b,
                    double miterLimit, double sign)
{
    startIndex = -1;
    endIndex = -1;
    if (!shape)
        return -1;
    const bool reverse = sign < 0.0;
    const double c = Cross(a, b);
    const double s = Dot(a, b);
    const LivarotPoint startPoint = v + Normal(a, sign) * width;
    const LivarotPoint endPoint = v + Normal(b, sign) * width;

    if (std::fabs(c) < kParallel) {
        if (s > kStraightOn) {
            const int p = NewPoint(shape, startPoint);
            startIndex = endIndex = p;
            return p;
        }
        startIndex = NewPoint(shape, startPoint);
        endIndex = NewPoint(shape, v - Normal(a, sign) * width);
        const int chain[2] = {startIndex, endIndex};
        return AddChain(shape, chain, 2, reverse);
    }

    startIndex = NewPoint(shape, startPoint);
    endIndex = NewPoint(shape, endPoint);
    if (c * sign > 0.0) {
        // Inner side: through the vertex itself.
        const int vi = NewPoint(shape, v);
        const int chain[3] = {startIndex, vi, endIndex};
        return AddChain(shape, chain, 3, reverse);
    }

    // Outer side. The bisector is a unit vector however sharp the corner: left short, it would
    // put a sharp corner's round join at the vertex and its cut mitre thousands of times the
    // limit away (the cut divides by the bisector's length). The corner is not a reversal here
    // (that was handled above), so the bisector is never zero.
    LivarotPoint bis(a.y + b.y, -(a.x + b.x));
    if (Dot(bis, bis) > 0.0)
        bis = bis / Length(bis);
    bis = bis * sign;
    const LivarotPoint outward = -bis;
    const double k = Dot(bis, LivarotPoint(b.y, -b.x)) * sign;

    if (joinKind == LivarotPath::kJoinRound) {
        if (s >= 0.0) {
            const LivarotPoint control = (k != 0.0) ? v - bis * (width / k) : v;
            if (reverse)
                return LivarotPath::AddQuadArcEdges(shape, endIndex, startIndex, kArcDepth,
                                                    control, endPoint, startPoint, kArcThreshold);
            return LivarotPath::AddQuadArcEdges(shape, startIndex, endIndex, kArcDepth, control,
                                                startPoint, endPoint, kArcThreshold);
        }
        const LivarotPoint mid = v - bis * width;
        const int mi = NewPoint(shape, mid);
        const LivarotPoint c1 = CrossCutLine(startPoint, a, v, outward, width);
        const LivarotPoint c2 = CrossCutLine(endPoint, -b, v, outward, width);
        if (reverse) {
            LivarotPath::AddQuadArcEdges(shape, endIndex, mi, kArcDepth, c2, endPoint, mid,
                                         kArcThreshold);
            return LivarotPath::AddQuadArcEdges(shape, mi, startIndex, kArcDepth, c1, mid,
                                                startPoint, kArcThreshold);
        }
        LivarotPath::AddQuadArcEdges(shape, startIndex, mi, kArcDepth, c1, startPoint, mid,
                                     kArcThreshold);
        return LivarotPath::AddQuadArcEdges(shape, mi, endIndex, kArcDepth, c2, mid, endPoint,
                                            kArcThreshold);
    }

    if (joinKind == LivarotPath::kJoinMiter && k > 0.0) {
        const double length = width / k;
        const double limit = std::max(miterLimit, k * width);
        if (limit >= length) {
            const int tip = NewPoint(shape, v - bis * length);
            const int chain[3] = {startIndex, tip, endIndex};
            return AddChain(shape, chain, 3, reverse);
        }
        const int first = NewPoint(shape, CrossCutLine(startPoint, a, v, outward, limit));
        const int second = NewPoint(shape, CrossCutLine(endPoint, -b, v, outward, limit));
        const int chain[4] = {startIndex, first, second, endIndex};
        return AddChain(shape, chain, 4, reverse);
    }

    // Bevel.
    const int chain[2] = {startIndex, endIndex};
    return AddChain(shape, chain, 2, reverse);
}

} // namespace

int LivarotPath::AddJoinPositiveSide(Shape* shape, int joinKind, int& startIndex, int& endIndex,
                                     double width, const LivarotPoint& vertex,
                                     const LivarotPoint& a, const LivarotPoint& b,
                                     double miterLimit)
{
    return AddOneSidedJoin(shape, joinKind, startIndex, endIndex, width, vertex, a, b, miterLimit,
                           1.0);
}

int LivarotPath::AddJoinNegativeSide(Shape* shape, int joinKind, int& startIndex, int& endIndex,
                                     double width, const LivarotPoint& vertex,
                                     const LivarotPoint& a, const LivarotPoint& b,
                                     double miterLimit)
{
    return AddOneSidedJoin(shape, joinKind, startIndex, endIndex, width, vertex, a, b, miterLimit,
                           -1.0);
}

void LivarotPath::AddStrokeJoin(Shape* shape, int joinKind, int& positiveStart, int& positiveEnd,
                                int& negativeStart, int& negativeEnd, double halfWidth,
                                const LivarotPoint& vertex, const LivarotPoint& a,
                                const LivarotPoint& b, double miterLimit, double incomingLength,
                                double outgoingLength)
{
    positiveStart = positiveEnd = negativeStart = negativeEnd = -1;
    if (!shape)
        return;
    const double c = Cross(a, b);
    const double s = Dot(a, b);
    if (std::fabs(c) < kParallel) {
        const int p = NewPoint(shape, vertex + Normal(a, 1.0) * halfWidth);
        const int q = NewPoint(shape, vertex - Normal(a, 1.0) * halfWidth);
        if (s > kStraightOn) {
            positiveStart = positiveEnd = p;
            negativeStart = negativeEnd = q;
            return;
        }
        positiveStart = p;
        positiveEnd = q;
        negativeStart = q;
        negativeEnd = p;
        shape->AddEdge(p, q);
        return;
    }
    // The outer side is the positive side when the path turns towards -n (c < 0).
    const double outerSign = (c < 0.0) ? 1.0 : -1.0;
    const double innerSign = -outerSign;
    int outerStart = -1;
    int outerEnd = -1;
    AddOneSidedJoin(shape, joinKind, outerStart, outerEnd, halfWidth, vertex, a, b, miterLimit,
                    outerSign);

    const LivarotPoint pa = vertex + Normal(a, innerSign) * halfWidth;
    const LivarotPoint pb = vertex + Normal(b, innerSign) * halfWidth;
    // pa + lambda a = pb + mu b
    const double lambda = Cross(pb - pa, b) / c;
    const double mu = Cross(pb - pa, a) / c;
    int innerStart;
    int innerEnd;
    if (std::fabs(lambda) <= incomingLength / 2.0 && std::fabs(mu) <= outgoingLength / 2.0) {
        const LivarotPoint x = pa + a * lambda;
        innerStart = innerEnd = NewPoint(shape, x);
    } else {
        innerStart = NewPoint(shape, pa);
        innerEnd = NewPoint(shape, pb);
        if (innerSign > 0.0)
            shape->AddEdge(innerStart, innerEnd);
        else
            shape->AddEdge(innerEnd, innerStart);
    }
    if (outerSign > 0.0) {
        positiveStart = outerStart;
        positiveEnd = outerEnd;
        negativeStart = innerStart;
        negativeEnd = innerEnd;
    } else {
        positiveStart = innerStart;
        positiveEnd = innerEnd;
        negativeStart = outerStart;
        negativeEnd = outerEnd;
    }
}

void LivarotPath::AddStrokeCap(Shape* shape, int capKind, int& leftIndex, int& rightIndex,
                               double halfWidth, const LivarotPoint& end, const LivarotPoint& d)
{
    leftIndex = rightIndex = -1;
    if (!shape)
        return;
    const LivarotPoint side = LivarotPoint(d.y, -d.x) * halfWidth;
    const LivarotPoint l = end + side;
    const LivarotPoint r = end - side;
    const LivarotPoint ahead = d * halfWidth;
    leftIndex = NewPoint(shape, l);
    rightIndex = NewPoint(shape, r);
    switch (capKind) {
    case kCapSquare: {
        const int ra = NewPoint(shape, r + ahead);
        const int la = NewPoint(shape, l + ahead);
        const int chain[4] = {rightIndex, ra, la, leftIndex};
        AddChain(shape, chain, 4, false);
        break;
    }
    case kCapRound: {
        const LivarotPoint f = end + ahead;
        const int fi = NewPoint(shape, f);
        AddQuadArcEdges(shape, rightIndex, fi, kArcDepth, r + ahead, r, f, kArcThreshold);
        AddQuadArcEdges(shape, fi, leftIndex, kArcDepth, l + ahead, f, l, kArcThreshold);
        break;
    }
    case kCapPointed: {
        const int fi = NewPoint(shape, end + ahead);
        const int chain[3] = {rightIndex, fi, leftIndex};
        AddChain(shape, chain, 3, false);
        break;
    }
    default:
        shape->AddEdge(rightIndex, leftIndex);
        break;
    }
}

int LivarotPath::AddQuadArcEdges(Shape* shape, int fromIndex, int toIndex, int depth,
                                 const LivarotPoint& control, const LivarotPoint& from,
                                 const LivarotPoint& to, double threshold)
{
    if (!shape)
        return -1;
    LivarotPoint p0 = from;
    LivarotPoint c = control;
    int p0Index = fromIndex;
    while (depth > 0 && !(std::fabs(Cross(c - p0, to - p0)) < threshold)) {
        const LivarotPoint m = (p0 + 2.0 * c + to) / 4.0;
        const int mIndex = NewPoint(shape, m);
        AddQuadArcEdges(shape, p0Index, mIndex, depth - 1, (p0 + c) * 0.5, p0, m, threshold);
        p0 = m;
        p0Index = mIndex;
        c = (c + to) * 0.5;
        depth--;
    }
    return shape->AddEdge(p0Index, toIndex);
}
