// Single-precision B-spline curves: the C-style core and its throwing wrapper.
#include "geometry/CDV_BSpline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// The largest number of float values one array may hold: its byte size must fit a size_t
// and a signed 64-bit offset.
const uint64_t kMaxFloatValues = static_cast<uint64_t>(INT64_MAX) / sizeof(float);

float* AllocFloats(uint64_t count)
{
    // A count of 0 also answers null, so callers that treat null as a failed allocation must not
    // ask for an empty array.
    if (count == 0 || count > kMaxFloatValues)
        return nullptr;
    // Zeroed, so that values a caller leaves unset never read as garbage.
    return static_cast<float*>(std::calloc(static_cast<size_t>(count), sizeof(float)));
}

// Overwrites the pointers without freeing them, so the arrays must already be freed or belong to
// another curve.
void ZeroCurve(BSplineCurve* c)
{
    *c = BSplineCurve();
}

// Frees out's arrays and moves tmp's content into out (tmp is left zeroed).
void ReplaceCurve(BSplineCurve* out, BSplineCurve* tmp)
{
    // `tmp` is complete before the old arrays go, which lets callers pass one curve as both input
    // and output. Zeroing tmp afterwards leaves a single owner for the arrays.
    BSplineFree(out);
    *out = *tmp;
    ZeroCurve(tmp);
}

void WriteKnots(BSplineCurve* c, int layout)
{
    if (layout == kBSplineKnotsUnset)
        return;
    const uint64_t n = c->knotCount;
    if (layout == kBSplineKnotsOpen) {
        // Evenly spaced from 0 to 1. BSplineCreate's counts give at least two knots, so n - 1 is
        // not zero.
        for (uint64_t i = 0; i < n; ++i)
            c->knots[i] = static_cast<float>(i) / static_cast<float>(n - 1);
        return;
    }
    const uint64_t order = c->order;
    // The inner knots between `order` zeros and `order` ones. Having more control points than the
    // degree keeps this from going below zero. Degree 2 with 5 points has 8 knots and m = 2: 0, 0,
    // 0, 1/3, 2/3, 1, 1, 1.
    const uint64_t m = n - 2 * order;
    for (uint64_t i = 0; i < order; ++i) {
        c->knots[i] = 0.0f;
        c->knots[n - 1 - i] = 1.0f;
    }
    for (uint64_t i = 1; i <= m; ++i)
        c->knots[order + i - 1] = static_cast<float>(i) / static_cast<float>(m + 1);
}

// The knot span of u: k and the multiplicity s of u among the knots.
int FindSpan(const BSplineCurve* c, float u, uint64_t* k, uint64_t* s)
{
    // The scan stops at the first knot clearly above u, so k is the last knot at or below it. With
    // knots 0, 0, 0, 1/3, 2/3, 1, 1, 1, u = 0.5 gives k = 3 and s = 0, and u = 1 gives k = 7 and s
    // = 3.
    uint64_t mult = 0;
    uint64_t j = 0;
    for (; j < c->knotCount; ++j) {
        const float knot = c->knots[j];
        // Near equality is tested first, so a knot a rounding error above u still counts as u and
        // does not end the scan.
        if (FloatNearlyEqual(knot, u))
            ++mult;
        else if (knot > u)
            break;
    }
    *s = mult;
    if (mult > c->order)
        return kBSplineMultiplicityAboveOrder;
    // Evaluation reads control points from k - degree on, so k must be at least the degree.
    if (j <= c->degree)
        return kBSplineUndefinedAtU;
    if (j == c->knotCount && mult == 0)
        return kBSplineUndefinedAtU;
    // Written with sums because the subtraction in unsigned numbers could wrap.
    if (j + c->degree + 1 > c->knotCount + mult)  // j > knotCount − degree + s − 1
        return kBSplineUndefinedAtU;
    *k = j - 1;
    return kBSplineOk;
}

const float* ControlPoint(const BSplineCurve* c, uint64_t i)
{
    // Points are stored one after another, each as `dimension` consecutive floats.
    return c->controlPoints + i * c->dimension;
}

// Offset of level r's first point in a de Boor net with h insertions.
uint64_t LevelOffset(uint64_t h, uint64_t r)
{
    // Level q holds h + 1 - q points. For h = 2 the levels have 3, 2 and 1 points and start at 0,
    // 3 and 5.
    uint64_t offset = 0;
    for (uint64_t q = 0; q < r; ++q)
        offset += h + 1 - q;
    return offset;
}

// The de Boor net at u for the knot insertions; on failure `out`, when it is another curve,
// is freed.
int EvaluateOrFree(const BSplineCurve* spline, float u, BSplineNet* net, BSplineCurve* out)
{
    const int status = BSplineEvaluate(spline, u, net);
    // When the call works in place the input survives, so a failed insertion leaves the caller's
    // curve as it was.
    if (status != kBSplineOk && out != spline)
        BSplineFree(out);
    return status;
}

// Makes `out` a copy of `spline` unless it is the same curve.
int CopyIntoOut(const BSplineCurve* spline, BSplineCurve* out)
{
    // The test is needed because BSplineCopy refuses a curve as its own output.
    return spline == out ? kBSplineOk : BSplineCopy(spline, out);
}

} // namespace

bool FloatNearlyEqual(float a, float b)
{
    const float diff = std::fabs(a - b);
    if (diff <= 1e-7f)
        return true;
    // Not zero in the division below, since two zeros have already passed the absolute test.
    const float larger = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
    return diff / larger <= 1e-5f;
}

int BSplineCheckCounts(uint64_t degree, uint64_t dimension, uint64_t controlPointCount)
{
    if (dimension == 0)
        return kBSplineDimZero;
    // This also refuses a curve without control points, whatever the degree.
    if (degree >= controlPointCount)
        return kBSplineDegreeTooHigh;
    // knot count = count + degree + 1 must not wrap.
    if (controlPointCount > UINT64_MAX - degree - 1)
        return kBSplineOverflow;
    if (controlPointCount + degree + 1 > kMaxFloatValues)
        return kBSplineOverflow;
    // Dividing instead of multiplying keeps the test itself from overflowing; BSplineCreate relies
    // on it when it forms the product.
    if (controlPointCount > kMaxFloatValues / dimension)
        return kBSplineOverflow;
    return kBSplineOk;
}

// Checks that a curve's counts agree and that its knots are finite and do not decrease. Repeated
// knots are fine. Every failure gives the same status, kBSplineOverflow.
int BSplineCheckKnots(const BSplineCurve* spline)
{
    if (!spline || !spline->knots || !spline->controlPoints)
        return kBSplineOverflow;
    if (BSplineCheckCounts(spline->degree, spline->dimension, spline->controlPointCount) != kBSplineOk)
        return kBSplineOverflow;
    if (spline->order != spline->degree + 1 || spline->knotCount != spline->controlPointCount + spline->order)
        return kBSplineOverflow;
    for (uint64_t i = 0; i < spline->knotCount; ++i) {
        // A NaN compares false with everything, so the order test below would let it through.
        if (!std::isfinite(spline->knots[i]))
            return kBSplineOverflow;
        if (i > 0 && spline->knots[i] < spline->knots[i - 1])
            return kBSplineOverflow;
    }
    return kBSplineOk;
}

// `out` must be a valid or zeroed curve, because its old arrays are freed first. The counts and
// pointers are set only after both allocations succeed, so on failure `out` stays empty. Control
// points start at zero.
int BSplineCreate(uint64_t degree, uint64_t dimension, uint64_t controlPointCount, int layout, BSplineCurve* out)
{
    BSplineFree(out);
    const int status = BSplineCheckCounts(degree, dimension, controlPointCount);
    if (status != kBSplineOk)
        return status;
    const uint64_t knotCount = controlPointCount + degree + 1;
    float* points = AllocFloats(controlPointCount * dimension);
    float* knots = AllocFloats(knotCount);
    if (!points || !knots) {
        std::free(points);
        std::free(knots);
        return kBSplineMallocFailed;
    }
    out->degree = degree;
    out->order = degree + 1;
    out->dimension = dimension;
    out->controlPointCount = controlPointCount;
    out->knotCount = knotCount;
    out->controlPoints = points;
    out->knots = knots;
    WriteKnots(out, layout);
    return kBSplineOk;
}

void BSplineFree(BSplineCurve* spline)
{
    if (!spline)
        return;
    std::free(spline->controlPoints);
    std::free(spline->knots);
    // Clearing the pointers makes a second call on the same curve harmless.
    ZeroCurve(spline);
}

int BSplineCopy(const BSplineCurve* source, BSplineCurve* out)
{
    if (source == out)
        return kBSplineInputIsOutput;
    BSplineCurve tmp;
    // An empty curve copies as an empty one; BSplineCreate would refuse its zero control points.
    if (source->controlPointCount == 0) {
        BSplineFree(out);
        return kBSplineOk;
    }
    const int status = BSplineCreate(source->degree, source->dimension, source->controlPointCount,
                                     kBSplineKnotsUnset, &tmp);
    if (status != kBSplineOk) {
        BSplineFree(out);
        return status;
    }
    std::memcpy(tmp.controlPoints, source->controlPoints,
                static_cast<size_t>(source->controlPointCount * source->dimension) * sizeof(float));
    std::memcpy(tmp.knots, source->knots, static_cast<size_t>(source->knotCount) * sizeof(float));
    ReplaceCurve(out, &tmp);
    return kBSplineOk;
}

int BSplineSetupKnots(const BSplineCurve* spline, int layout, BSplineCurve* out)
{
    const int status = CopyIntoOut(spline, out);
    if (status != kBSplineOk)
        return status;
    // An empty curve has no knots to write and counts as success. Control points are left as they
    // are.
    if (out->knots)
        WriteKnots(out, layout);
    return kBSplineOk;
}

// Finds the point at u by de Boor's algorithm and keeps the intermediate points in the net,
// because knot insertion reuses them. For degree 2, knots 0, 0, 0, 1, 1, 1, points 0, 1, 0 and u =
// 0.5, the levels are 0, 1, 0, then 0.5, 0.5, then 0.5.
int BSplineEvaluate(const BSplineCurve* spline, float u, BSplineNet* net)
{
    BSplineNetFree(net);
    uint64_t k = 0;
    uint64_t s = 0;
    const int status = FindSpan(spline, u, &k, &s);
    if (status != kBSplineOk)
        return status;
    const uint64_t degree = spline->degree;
    const uint64_t dim = spline->dimension;
    // The number of insertions that would raise u to multiplicity `degree`, where the curve passes
    // through a control point. A knot of multiplicity `order` needs none.
    const uint64_t h = s > degree ? 0 : degree - s;
    // A u that matched a knot only nearly is replaced by the knot itself, so the weights and
    // inserted knots use one exact value.
    const float param = s > 0 ? spline->knots[k] : u;

    uint64_t pointCount;
    // At full multiplicity the curve may jump, so the net holds the points on both sides, or just
    // one at either end of the curve. Otherwise it is a triangle of points: h = 2 gives 6.
    if (s == spline->order)
        pointCount = (k == degree || k == spline->knotCount - 1) ? 1 : 2;
    else
        pointCount = (h + 1) * (h + 2) / 2;
    float* points = AllocFloats(pointCount * dim);
    if (!points)
        return kBSplineMallocFailed;
    const size_t pointBytes = static_cast<size_t>(dim) * sizeof(float);

    if (s == spline->order) {
        if (k == degree) {
            std::memcpy(points, ControlPoint(spline, 0), pointBytes);
        } else if (k == spline->knotCount - 1) {
            std::memcpy(points, ControlPoint(spline, k - s), pointBytes);
        } else {
            std::memcpy(points, ControlPoint(spline, k - s), pointBytes);
            std::memcpy(points + dim, ControlPoint(spline, k - s + 1), pointBytes);
        }
    } else {
        // Only the control points k - degree to k - s influence the curve at u; these h + 1 points
        // form level 0.
        const uint64_t base = k - degree;
        for (uint64_t i = 0; i <= h; ++i)
            std::memcpy(points + i * dim, ControlPoint(spline, base + i), pointBytes);
        for (uint64_t r = 1; r <= h; ++r) {
            const uint64_t prevOffset = LevelOffset(h, r - 1);
            const uint64_t offset = LevelOffset(h, r);
            for (uint64_t i = base + r; i <= k - s; ++i) {
                // For ascending knots the divisor is positive: i is at most k - s, so knots[i]
                // lies below u, while the other index is at least k + 1, so that knot lies above
                // u.
                const float alpha =
                    (param - spline->knots[i]) / (spline->knots[i + degree - r + 1] - spline->knots[i]);
                const float* left = points + (prevOffset + (i - (base + r))) * dim;
                const float* right = left + dim;
                float* target = points + (offset + (i - (base + r))) * dim;
                for (uint64_t c = 0; c < dim; ++c)
                    target[c] = (1.0f - alpha) * left[c] + alpha * right[c];
            }
        }
    }
    net->parameter = param;
    net->span = k;
    net->multiplicity = s;
    net->insertions = h;
    net->dimension = dim;
    net->pointCount = pointCount;
    net->points = points;
    // Points into `points` and must not be freed on its own. At an inner knot of multiplicity
    // `order` it is the point after the jump.
    net->result = points + (pointCount - 1) * dim;
    return kBSplineOk;
}

// Inserts u `count` times without changing the curve's shape, taking the new control points from
// the edges of the de Boor net. `index` becomes the position of the last inserted knot, or k for a
// count of 0.
int BSplineInsertKnot(const BSplineCurve* spline, float u, uint64_t count, BSplineCurve* out, uint64_t* index)
{
    *index = 0;
    BSplineNet net;
    int status = EvaluateOrFree(spline, u, &net, out);
    if (status != kBSplineOk)
        return status;
    const uint64_t k = net.span;
    const uint64_t s = net.multiplicity;
    const uint64_t h = net.insertions;
    // More than `order` equal knots is not allowed. When s is already `order`, only a count of 0
    // gets past this test.
    if (count + s > spline->order) {
        BSplineNetFree(&net);
        if (out != spline)
            BSplineFree(out);
        return kBSplineMultiplicityAboveOrder;
    }
    if (count == 0) {
        BSplineNetFree(&net);
        status = BSplineResize(spline, 0, true, out);
        if (status == kBSplineOk)
            *index = k;
        return status;
    }
    const uint64_t degree = spline->degree;
    const uint64_t dim = spline->dimension;
    BSplineCurve tmp;
    status = BSplineCreate(degree, dim, spline->controlPointCount + count, kBSplineKnotsUnset, &tmp);
    if (status != kBSplineOk) {
        BSplineNetFree(&net);
        if (out != spline)
            BSplineFree(out);
        return status;
    }
    const size_t pointBytes = static_cast<size_t>(dim) * sizeof(float);
    float* target = tmp.controlPoints;
    auto put = [&](const float* p) {
        std::memcpy(target, p, pointBytes);
        target += dim;
    };
    // The points before the affected group stay. The group is then replaced by the net's left edge
    // going down, the level reached by `count` insertions, and the right edge going up. Points 0,
    // 1, 0 of degree 2 with 0.5 inserted once become 0, 0.5, 0.5, 0.
    for (uint64_t i = 0; i < k - degree; ++i)
        put(ControlPoint(spline, i));
    for (uint64_t r = 0; r < count; ++r)
        put(net.points + LevelOffset(h, r) * dim);
    // For count = h + 1 there is no such level: both edges then end in the net's last point, which
    // is stored twice, and the curve can be cut there.
    if (count <= h) {
        const uint64_t offset = LevelOffset(h, count);
        for (uint64_t i = 0; i < h - count + 1; ++i)
            put(net.points + (offset + i) * dim);
    }
    for (uint64_t r = count; r-- > 0;)
        put(net.points + (LevelOffset(h, r) + (h - r)) * dim);
    for (uint64_t i = k - s + 1; i < spline->controlPointCount; ++i)
        put(ControlPoint(spline, i));

    for (uint64_t i = 0; i <= k; ++i)
        tmp.knots[i] = spline->knots[i];
    // The net's parameter is used and not u, so an existing knot that u nearly equals is repeated
    // exactly.
    for (uint64_t i = 0; i < count; ++i)
        tmp.knots[k + 1 + i] = net.parameter;
    for (uint64_t i = k + 1; i < spline->knotCount; ++i)
        tmp.knots[i + count] = spline->knots[i];

    BSplineNetFree(&net);
    // The last step, because `out` may be `spline` itself, whose arrays are read up to here.
    ReplaceCurve(out, &tmp);
    *index = k + count;
    return kBSplineOk;
}

int BSplineSplit(const BSplineCurve* spline, float u, BSplineCurve* out, uint64_t* index)
{
    *index = 0;
    BSplineNet net;
    int status = EvaluateOrFree(spline, u, &net, out);
    if (status != kBSplineOk)
        return status;
    const uint64_t k = net.span;
    const uint64_t s = net.multiplicity;
    const uint64_t h = net.insertions;
    // BSplineInsertKnot builds a net of its own, so this one served only to learn k, s and h.
    BSplineNetFree(&net);
    if (s == spline->order) {
        status = CopyIntoOut(spline, out);
        if (status != kBSplineOk)
            return status;
        *index = k;
        return kBSplineOk;
    }
    // h + 1 equals order - s, just enough to bring u to multiplicity `order`. A cubic with one
    // knot at u has h = 2 and gets 3 more.
    return BSplineInsertKnot(spline, u, h + 1, out, index);
}

// Drops -change control points or adds `change` of them, with as many knots, at the back or the
// front. The degree stays. Added points and knots are zero, so the caller has to fill in the knots
// before evaluating the curve.
int BSplineResize(const BSplineCurve* spline, int64_t change, bool back, BSplineCurve* out)
{
    if (change == 0)
        return CopyIntoOut(spline, out);
    const uint64_t count = spline->controlPointCount;
    uint64_t newCount;
    int status = kBSplineOk;
    if (change < 0) {
        // Negating INT64_MIN directly would overflow; adding 1 first avoids that. For -3 this
        // gives 2 + 1 = 3.
        const uint64_t magnitude = static_cast<uint64_t>(-(change + 1)) + 1;
        if (magnitude > count)
            status = kBSplineOverflow;
        newCount = count - (status == kBSplineOk ? magnitude : 0);
    } else {
        const uint64_t magnitude = static_cast<uint64_t>(change);
        // The knot count exceeds the control point count, so this one test covers both sums.
        if (spline->knotCount > UINT64_MAX - magnitude)
            status = kBSplineOverflow;
        newCount = count + magnitude;
    }
    if (status == kBSplineOk && spline->degree >= newCount)
        status = kBSplineDegreeTooHigh;
    BSplineCurve tmp;
    if (status == kBSplineOk)
        status = BSplineCreate(spline->degree, spline->dimension, newCount, kBSplineKnotsUnset, &tmp);
    if (status != kBSplineOk) {
        if (out != spline)
            BSplineFree(out);
        return status;
    }
    const uint64_t dim = spline->dimension;
    if (change < 0) {
        // Shrinking at the front keeps the tail of both arrays. One knot goes with each point, so
        // the two skips are equal.
        const uint64_t skipPoints = back ? 0 : count - newCount;
        const uint64_t skipKnots = back ? 0 : spline->knotCount - tmp.knotCount;
        std::memcpy(tmp.controlPoints, spline->controlPoints + skipPoints * dim,
                    static_cast<size_t>(newCount * dim) * sizeof(float));
        std::memcpy(tmp.knots, spline->knots + skipKnots, static_cast<size_t>(tmp.knotCount) * sizeof(float));
    } else {
        const uint64_t n = static_cast<uint64_t>(change);
        std::memset(tmp.controlPoints, 0, static_cast<size_t>(newCount * dim) * sizeof(float));
        std::memset(tmp.knots, 0, static_cast<size_t>(tmp.knotCount) * sizeof(float));
        const uint64_t pointStart = back ? 0 : n;
        std::memcpy(tmp.controlPoints + pointStart * dim, spline->controlPoints,
                    static_cast<size_t>(count * dim) * sizeof(float));
        std::memcpy(tmp.knots + pointStart, spline->knots, static_cast<size_t>(spline->knotCount) * sizeof(float));
    }
    ReplaceCurve(out, &tmp);
    return kBSplineOk;
}

// Blends each control point with its place on the straight line from the first to the last: factor
// 1 keeps the curve, 0 flattens it. Points 0, 4, 2 with factor 0.5 have 1 on the line for the
// middle, which becomes 2.5.
int BSplineStraighten(const BSplineCurve* spline, float factor, BSplineCurve* out)
{
    const int status = CopyIntoOut(spline, out);
    if (status != kBSplineOk)
        return status;
    const uint64_t n = out->controlPointCount;
    const uint64_t dim = out->dimension;
    // With fewer than two points there is no line, and n - 1 could not serve as a divisor.
    if (n < 2)
        return kBSplineOk;
    float* cp = out->controlPoints;
    const float* last = cp + (n - 1) * dim;
    for (uint64_t i = 0; i < n; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(n - 1);
        for (uint64_t c = 0; c < dim; ++c) {
            // The first and last points lie on the line themselves, so apart from rounding they
            // keep their values and the loop can read them while it writes in place.
            const float line = cp[c] + share * (last[c] - cp[c]);
            cp[i * dim + c] = factor * cp[i * dim + c] + (1.0f - factor) * line;
        }
    }
    return kBSplineOk;
}

// Splits the curve at every distinct knot of its domain, so that each run of `order` control
// points is one Bezier segment. The steps work in place on `out`, so a failure midway leaves it
// partly converted.
int BSplineToBeziers(const BSplineCurve* spline, BSplineCurve* out)
{
    int status = CopyIntoOut(spline, out);
    if (status != kBSplineOk)
        return status;
    BSplineCurve* c = out;
    if (c->controlPointCount == 0)
        return kBSplineOk;
    uint64_t index = 0;
    // A curve that is not clamped starts at knots[degree]. Splitting there and dropping index -
    // degree points leaves exactly `order` equal knots at the front.
    if (!FloatNearlyEqual(c->knots[0], c->knots[c->degree])) {
        status = BSplineSplit(c, c->knots[c->degree], c, &index);
        if (status != kBSplineOk)
            return status;
        status = BSplineResize(c, -static_cast<int64_t>(index - c->degree), false, c);
        if (status != kBSplineOk)
            return status;
    }
    // The same at the other end, where the domain stops at knots[knotCount - order]; what follows
    // the split knots is dropped.
    if (!FloatNearlyEqual(c->knots[c->knotCount - 1], c->knots[c->knotCount - c->order])) {
        status = BSplineSplit(c, c->knots[c->knotCount - c->order], c, &index);
        if (status != kBSplineOk)
            return status;
        status = BSplineResize(c, -static_cast<int64_t>(c->knotCount - 1 - index), true, c);
        if (status != kBSplineOk)
            return status;
    }
    // The first `order` knots are done. After a split, `index` is the last copy of that knot, so
    // index + 1 is the next distinct one. The knot count grows with each split and is read again
    // on each pass.
    uint64_t k = c->order;
    while (k < c->knotCount - c->order) {
        status = BSplineSplit(c, c->knots[k], c, &index);
        if (status != kBSplineOk)
            return status;
        // Knots out of order could make the walk turn back; it must always advance.
        if (index + 1 <= k)
            return kBSplineOverflow;
        k = index + 1;
    }
    return kBSplineOk;
}

// Builds a cubic through the points. It solves x[i-1] + 4 x[i] + x[i+1] = 6 P[i] for the inner
// points, with the end points fixed, and writes each stretch between neighbours as a Bezier
// segment.
int BSplineInterpolate(const float* points, uint64_t pointCount, uint64_t dimension, BSplineCurve* out)
{
    if (dimension == 0) {
        BSplineFree(out);
        return kBSplineDimZero;
    }
    if (pointCount < 2) {
        BSplineFree(out);
        return kBSplineDegreeTooHigh;
    }
    // The curve gets 4 * (n - 1) control points; the division by 4 keeps that count in range
    // before the arrays are allocated.
    if (pointCount > kMaxFloatValues / dimension / 4) {
        BSplineFree(out);
        return kBSplineOverflow;
    }
    const uint64_t n = pointCount;
    const uint64_t dim = dimension;
    float* x = AllocFloats(n * dim);
    float* r = AllocFloats(n * dim);
    float* m = AllocFloats(n);
    if (!x || !r || !m) {
        std::free(x);
        std::free(r);
        std::free(m);
        BSplineFree(out);
        return kBSplineMallocFailed;
    }
    // Sets the two fixed ends of x. With just two points nothing is left to solve, and the result
    // is a straight line.
    std::memcpy(x, points, static_cast<size_t>(n * dim) * sizeof(float));
    if (n > 2) {
        // Elimination factors of the tridiagonal system, shared by all dimensions: 1/4, then 1 /
        // (4 - 1/4), and so on.
        m[0] = 0.25f;
        for (uint64_t j = 1; j + 2 < n; ++j)
            m[j] = 1.0f / (4.0f - m[j - 1]);
        for (uint64_t c = 0; c < dim; ++c) {
            auto P = [&](uint64_t i) { return points[i * dim + c]; };
            r[1 * dim + c] = 6.0f * P(1) - P(0);
            for (uint64_t i = 2; i + 1 < n; ++i)
                r[i * dim + c] = 6.0f * P(i) - m[i - 2] * r[(i - 1) * dim + c];
            // The last inner equation also has a known neighbour, the end point. For points 0, 1,
            // 0 this leaves 6, and x[1] = 6 * 0.25 = 1.5.
            r[(n - 2) * dim + c] -= P(n - 1);
            x[(n - 2) * dim + c] = r[(n - 2) * dim + c] * m[n - 3];
            // Back substitution from n - 3 down to 1; the decrement in the test makes the first
            // pass use n - 3 and spares the fixed x[0].
            for (uint64_t i = n - 2; i-- > 1;)
                x[i * dim + c] = (r[i * dim + c] - x[(i + 1) * dim + c]) * m[i - 1];
        }
    }
    std::free(r);
    std::free(m);

    BSplineCurve tmp;
    const int status = BSplineCreate(3, dim, (n - 1) * 4, kBSplineKnotsClamped, &tmp);
    if (status != kBSplineOk) {
        std::free(x);
        BSplineFree(out);
        return status;
    }
    for (uint64_t c = 0; c < dim; ++c) {
        auto X = [&](uint64_t i) { return x[i * dim + c]; };
        auto S = [&](uint64_t i) {
            if (i == 0 || i == n - 1)
                return X(i);
            // By the equation solved above this is the data point itself, up to rounding: for x =
            // 0, 1.5, 0 it gives 1.
            return X(i - 1) / 6.0f + 2.0f * X(i) / 3.0f + X(i + 1) / 6.0f;
        };
        for (uint64_t i = 0; i + 1 < n; ++i) {
            float* seg = tmp.controlPoints + i * 4 * dim;
            seg[0 * dim + c] = S(i);
            seg[1 * dim + c] = 2.0f / 3.0f * X(i) + 1.0f / 3.0f * X(i + 1);
            seg[2 * dim + c] = 1.0f / 3.0f * X(i) + 2.0f / 3.0f * X(i + 1);
            seg[3 * dim + c] = S(i + 1);
        }
    }
    std::free(x);
    // Replaces the evenly spread inner knots by four equal ones at each joint, matching the four
    // points stored per segment. Three data points give 12 knots with 0.5 at positions 4 to 7.
    for (uint64_t i = 1; i + 1 < n; ++i)
        for (uint64_t q = 0; q < 4; ++q)
            tmp.knots[4 * i + q] = static_cast<float>(i) / static_cast<float>(n - 1);
    ReplaceCurve(out, &tmp);
    return kBSplineOk;
}

void BSplineNetFree(BSplineNet* net)
{
    if (!net)
        return;
    std::free(net->points);
    *net = BSplineNet();
}

int BSplineNetCopy(const BSplineNet* source, BSplineNet* out)
{
    if (source == out)
        return kBSplineInputIsOutput;
    BSplineNetFree(out);
    // A net without points keeps its numbers, but its pointers are cleared so that nothing is
    // shared.
    if (!source->points || source->pointCount == 0) {
        *out = *source;
        out->points = nullptr;
        out->result = nullptr;
        return kBSplineOk;
    }
    const uint64_t values = source->pointCount * source->dimension;
    float* points = AllocFloats(values);
    if (!points)
        return kBSplineMallocFailed;
    std::memcpy(points, source->points, static_cast<size_t>(values) * sizeof(float));
    *out = *source;
    out->points = points;
    // Must point into the new array; the value copied from the source would refer to memory the
    // source frees.
    out->result = points + (source->pointCount - 1) * source->dimension;
    return kBSplineOk;
}

const char* BSplineErrorText(int status)
{
    // The texts are literals, so callers must not free them.
    switch (status) {
    case kBSplineMallocFailed:
        return "malloc failed";
    case kBSplineOverflow:
        return "over/underflow detected";
    case kBSplineDimZero:
        return "dim == 0";
    case kBSplineDegreeTooHigh:
        return "deg >= number of control points";
    case kBSplineUndefinedAtU:
        return "spline is undefined at given u";
    case kBSplineMultiplicityAboveOrder:
        return "s > order";
    case kBSplineInputIsOutput:
        return "input == output";
    default:
        return "unkown error";
    }
}

// ---- Wrapper ----

CDV_BSplineNet::CDV_BSplineNet(const CDV_BSplineNet& other)
{
    const int status = BSplineNetCopy(&other.m_net, &m_net);
    if (status < 0)
        throw std::runtime_error(BSplineErrorText(status));
}

CDV_BSplineNet& CDV_BSplineNet::operator=(const CDV_BSplineNet& other)
{
    // Needed because the core reports a net copied onto itself as an error, which would throw
    // here.
    if (this == &other)
        return *this;
    const int status = BSplineNetCopy(&other.m_net, &m_net);
    if (status < 0)
        throw std::runtime_error(BSplineErrorText(status));
    return *this;
}

CDV_BSplineNet::~CDV_BSplineNet()
{
    BSplineNetFree(&m_net);
}

CDV_BSpline::CDV_BSpline(const CDV_BSpline& other)
{
    // Emptying on failure matters in the constructors: when one throws, the destructor does not
    // run and could not free the arrays.
    Check(BSplineCopy(&other.m_curve, &m_curve), true);
}

CDV_BSpline::CDV_BSpline(uint64_t degree, uint64_t dimension, uint64_t controlPointCount, int layout)
{
    Check(BSplineCreate(degree, dimension, controlPointCount, layout, &m_curve), true);
}

CDV_BSpline::CDV_BSpline(const float* points, uint64_t pointCount, uint64_t dimension)
{
    Check(BSplineInterpolate(points, pointCount, dimension, &m_curve), true);
}

CDV_BSpline& CDV_BSpline::operator=(const CDV_BSpline& other)
{
    if (this == &other)
        return *this;
    Check(BSplineCopy(&other.m_curve, &m_curve), true);
    return *this;
}

CDV_BSpline::~CDV_BSpline()
{
    BSplineFree(&m_curve);
}

// Turns a negative status into an exception. `emptyOnError` frees the curve first; the editing
// methods pass false, since their core functions leave a curve edited in place unchanged on
// failure.
void CDV_BSpline::Check(int status, bool emptyOnError)
{
    if (status >= 0)
        return;
    if (emptyOnError)
        BSplineFree(&m_curve);
    throw std::runtime_error(BSplineErrorText(status));
}

CDV_BSplineNet CDV_BSpline::Evaluate(float u) const
{
    CDV_BSplineNet net;
    const int status = BSplineEvaluate(&m_curve, u, &net.GetNet());
    if (status < 0) {
        BSplineNetFree(&net.GetNet());
        throw std::runtime_error(BSplineErrorText(status));
    }
    return net;
}

void CDV_BSpline::SetOrder(uint64_t order)
{
    // An order of 0 or above the number of control points throws and leaves the curve as it was.
    if (order >= 1 && order - 1 < m_curve.controlPointCount) {
        m_curve.order = order;
        m_curve.degree = order - 1;
        return;
    }
    Check(kBSplineDegreeTooHigh, false);
}

void CDV_BSpline::SetDegree(uint64_t degree)
{
    // The largest uint64_t wraps to order 0, which SetOrder refuses.
    SetOrder(degree + 1);
}

void CDV_BSpline::SetupKnots(int layout)
{
    Check(BSplineSetupKnots(&m_curve, layout, &m_curve), false);
}

uint64_t CDV_BSpline::InsertKnot(float u, uint64_t count)
{
    uint64_t index = 0;
    Check(BSplineInsertKnot(&m_curve, u, count, &m_curve, &index), false);
    return index;
}

void CDV_BSpline::Resize(int64_t change, bool back)
{
    Check(BSplineResize(&m_curve, change, back, &m_curve), false);
}

uint64_t CDV_BSpline::Split(float u)
{
    uint64_t index = 0;
    Check(BSplineSplit(&m_curve, u, &m_curve, &index), false);
    return index;
}

void CDV_BSpline::Straighten(float factor)
{
    Check(BSplineStraighten(&m_curve, factor, &m_curve), false);
}

void CDV_BSpline::ToBeziers()
{
    // Emptied on failure, because the conversion may stop with some knots split and others not.
    Check(BSplineToBeziers(&m_curve, &m_curve), true);
}
