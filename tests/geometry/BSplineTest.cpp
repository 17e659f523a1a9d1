/*
 * Checks the BSpline functions and the CDV_BSpline wrapper around them against values worked out
 * by hand. The functions fill a curve or a net through a pointer and report a status code, while
 * the wrapper throws a std::runtime_error whose text the tests read through ThrownText. Control
 * points lie flat in one float array, so in two dimensions point i occupies elements 2i and 2i +
 * 1. Several tests share one clamped cubic, changed in place or compared with a second curve, and
 * release curves and nets with the matching free function.
 */
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "geometry/CDV_BSpline.h"

namespace b_spline_test {

namespace {

std::vector<float> Knots(const BSplineCurve& c)
{
    // The values are copied into a vector so that == compares whole knot sequences, and the copy
    // stays valid when the curve is later changed or freed.
    return std::vector<float>(c.knots, c.knots + c.knotCount);
}

// A clamped cubic in two dimensions with 5 control points (i·10, (i % 2)·10).
void MakeClampedCubic(BSplineCurve& c)
{
    // ASSERT_EQ leaves only the function it stands in, and it needs a void return type there,
    // which is why the curve comes back through a reference.
    ASSERT_EQ(BSplineCreate(3, 2, 5, kBSplineKnotsClamped, &c), kBSplineOk);
    for (int i = 0; i < 5; ++i) {
        c.controlPoints[2 * i] = static_cast<float>(i * 10);
        c.controlPoints[2 * i + 1] = static_cast<float>((i % 2) * 10);
    }
}

std::string ThrownText(const std::function<void()>& f)
{
    // Only std::runtime_error is turned into text; an exception of another type passes through to
    // GoogleTest and fails the test.
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(BSpline, ErrorTexts)
{
    struct Case
    {
        int status;
        const char* text;
    } cases[] = {
        {0, "unkown error"},
        {1, "unkown error"},
        {-8, "unkown error"},
        {-1, "malloc failed"},
        {-2, "over/underflow detected"},
        {-3, "dim == 0"},
        {-4, "deg >= number of control points"},
        {-5, "spline is undefined at given u"},
        {-6, "s > order"},
        {-7, "input == output"},
    };
    // EXPECT_STREQ compares characters, not pointers, so the spelling in the table has to match
    // the library's text exactly. Codes outside -1 to -7 share one fallback text, here tried with
    // 0, 1 and -8.
    for (const Case& c : cases)
        EXPECT_STREQ(BSplineErrorText(c.status), c.text) << c.status;
}

TEST(BSpline, CreateAndKnotLayouts)
{
    BSplineCurve c;
    // A cubic needs at least 4 control points, because the degree must stay below their number; 3
    // are refused.
    EXPECT_EQ(BSplineCreate(3, 2, 3, kBSplineKnotsClamped, &c), kBSplineDegreeTooHigh);
    EXPECT_EQ(BSplineCreate(5, 0, 3, kBSplineKnotsClamped, &c), kBSplineDimZero);  // dimension first
    EXPECT_EQ(c.knots, nullptr);

    ASSERT_EQ(BSplineCreate(3, 2, 5, kBSplineKnotsClamped, &c), kBSplineOk);
    // The order is degree + 1 = 4 and the knot count is control points + order = 5 + 4 = 9.
    // Clamping repeats each end value 4 times, which leaves one interior knot at 0.5.
    EXPECT_EQ(c.order, 4u);
    EXPECT_EQ(c.knotCount, 9u);
    EXPECT_EQ(Knots(c), (std::vector<float>{0, 0, 0, 0, 0.5f, 1, 1, 1, 1}));
    // The same curve is input and output, so the knots are rewritten in place. The open layout
    // spaces 9 knots evenly as i / 8, and eighths are exact in binary, so exact comparison works.
    ASSERT_EQ(BSplineSetupKnots(&c, kBSplineKnotsOpen, &c), kBSplineOk);
    EXPECT_EQ(Knots(c), (std::vector<float>{0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1}));
    ASSERT_EQ(BSplineSetupKnots(&c, 7, &c), kBSplineOk);  // any other layout is clamped
    EXPECT_EQ(Knots(c)[4], 0.5f);
    EXPECT_EQ(Knots(c)[3], 0.0f);
    BSplineFree(&c);
    EXPECT_EQ(c.controlPointCount, 0u);
    EXPECT_EQ(c.knots, nullptr);
}

TEST(BSpline, CountsFromOutsideAreCheckedBeforeAllocating)
{
    BSplineCurve c;
    // count × dimension and the knot count would not fit: refused, nothing allocated.
    EXPECT_EQ(BSplineCreate(3, 1ull << 40, 1ull << 40, kBSplineKnotsClamped, &c), kBSplineOverflow);
    // Adding the order 4 to UINT64_MAX - 1 would wrap around to 2, so a test made after the
    // addition would see a small, plausible knot count.
    EXPECT_EQ(BSplineCreate(3, 2, UINT64_MAX - 1, kBSplineKnotsClamped, &c), kBSplineOverflow);
    EXPECT_EQ(c.controlPoints, nullptr);
    EXPECT_EQ(BSplineCheckCounts(3, 2, 5), kBSplineOk);
    EXPECT_EQ(BSplineCheckCounts(3, 0, 5), kBSplineDimZero);
    EXPECT_EQ(BSplineCheckCounts(3, 2, 2), kBSplineDegreeTooHigh);

    MakeClampedCubic(c);
    EXPECT_EQ(BSplineCheckKnots(&c), kBSplineOk);
    // Knot 4 is 0.5, so 0.25 after it breaks the rule that knots never decrease.
    c.knots[5] = 0.25f;  // decreasing
    EXPECT_EQ(BSplineCheckKnots(&c), kBSplineOverflow);
    // Comparisons with NaN are false, so a check that only asks whether a knot is smaller than the
    // one before would let this value through.
    c.knots[5] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(BSplineCheckKnots(&c), kBSplineOverflow);
    BSplineFree(&c);
}

TEST(BSpline, Evaluate)
{
    BSplineCurve c;
    MakeClampedCubic(c);
    BSplineNet net;
    // At an end of a clamped curve the knot already has multiplicity 4, the full order. No
    // insertion is needed and the net is a single control point: the first at 0, the last at 1.
    ASSERT_EQ(BSplineEvaluate(&c, 0.0f, &net), kBSplineOk);
    ASSERT_EQ(net.pointCount, 1u);
    EXPECT_EQ(net.result[0], 0.0f);
    ASSERT_EQ(BSplineEvaluate(&c, 1.0f, &net), kBSplineOk);
    ASSERT_EQ(net.pointCount, 1u);
    EXPECT_EQ(net.result[0], 40.0f);
    EXPECT_EQ(net.result[1], 0.0f);
    // Within the near-equality tolerance of 0 counts as 0.
    ASSERT_EQ(BSplineEvaluate(&c, 1e-8f, &net), kBSplineOk);
    // The stored parameter is the snapped knot value, not the 1e-8 passed in.
    EXPECT_EQ(net.parameter, 0.0f);
    EXPECT_EQ(BSplineEvaluate(&c, -0.1f, &net), kBSplineUndefinedAtU);
    EXPECT_EQ(net.points, nullptr);
    EXPECT_EQ(BSplineEvaluate(&c, 1.1f, &net), kBSplineUndefinedAtU);
    // An interior knot of multiplicity 1: h = 2 insertions, a net of 6 points.
    ASSERT_EQ(BSplineEvaluate(&c, 0.5f, &net), kBSplineOk);
    // Knot 4 holds 0.5, hence the span. Insertions are degree - multiplicity = 3 - 1 = 2, and the
    // triangular net starts with 3 affected points, giving 3 + 2 + 1 = 6.
    EXPECT_EQ(net.span, 4u);
    EXPECT_EQ(net.multiplicity, 1u);
    EXPECT_EQ(net.insertions, 2u);
    EXPECT_EQ(net.pointCount, 6u);
    EXPECT_FLOAT_EQ(net.result[0], 20.0f);  // symmetric control polygon: the middle
    BSplineNet copy;
    ASSERT_EQ(BSplineNetCopy(&net, &copy), kBSplineOk);
    // The copy must have its own storage, since both nets are freed separately below.
    EXPECT_NE(copy.points, net.points);
    EXPECT_EQ(copy.result[0], net.result[0]);
    EXPECT_EQ(BSplineNetCopy(&net, &net), kBSplineInputIsOutput);
    BSplineNetFree(&copy);
    BSplineNetFree(&net);
    BSplineFree(&c);

    CDV_BSpline w(3, 2, 5, kBSplineKnotsClamped);
    EXPECT_EQ(ThrownText([&] { w.Evaluate(-0.1f); }), "spline is undefined at given u");
    EXPECT_EQ(w.GetControlPointCount(), 5u);  // a failed evaluation leaves the spline
}

TEST(BSpline, ToBeziersGivesSegmentsOfOrderPoints)
{
    BSplineCurve c;
    MakeClampedCubic(c);
    BSplineCurve before;
    // The conversion below overwrites c, so the original shape is kept here for the comparison at
    // 0.3.
    ASSERT_EQ(BSplineCopy(&c, &before), kBSplineOk);
    ASSERT_EQ(BSplineToBeziers(&c, &c), kBSplineOk);
    // Raising the knot 0.5 from multiplicity 1 to 4 inserts 3 knots, and each adds one control
    // point: 5 + 3 = 8, two segments of 4.
    EXPECT_EQ(c.controlPointCount, 8u);
    EXPECT_EQ(Knots(c), (std::vector<float>{0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1}));
    // The first segment ends where the second starts, on the curve at 0.5.
    EXPECT_EQ(c.controlPoints[6], c.controlPoints[8]);
    EXPECT_FLOAT_EQ(c.controlPoints[6], 20.0f);
    BSplineNet a, b;
    // Conversion must change the description but not the shape. The two evaluations take different
    // float paths, so they are compared with a tolerance.
    ASSERT_EQ(BSplineEvaluate(&before, 0.3f, &a), kBSplineOk);
    ASSERT_EQ(BSplineEvaluate(&c, 0.3f, &b), kBSplineOk);
    EXPECT_NEAR(a.result[0], b.result[0], 1e-4);
    EXPECT_NEAR(a.result[1], b.result[1], 1e-4);
    BSplineNetFree(&a);
    BSplineNetFree(&b);
    BSplineFree(&before);
    BSplineFree(&c);

    CDV_BSpline w(3, 2, 5, kBSplineKnotsClamped);
    w.ToBeziers();
    EXPECT_EQ(w.GetControlPointCount(), 8u);
}

TEST(BSpline, OpenSplineToBeziers)
{
    BSplineCurve c;
    // Six points of order 4 give 10 knots at i / 9. An open cubic is defined only from knot 3 to
    // knot 6, so the conversion also has to trim both ends.
    ASSERT_EQ(BSplineCreate(3, 1, 6, kBSplineKnotsOpen, &c), kBSplineOk);
    for (int i = 0; i < 6; ++i)
        c.controlPoints[i] = static_cast<float>(i * i);
    BSplineCurve out;
    ASSERT_EQ(BSplineToBeziers(&c, &out), kBSplineOk);
    EXPECT_EQ(out.controlPointCount % out.order, 0u);
    EXPECT_EQ(out.controlPointCount, 12u);  // three segments between the knots 3/9 .. 6/9
    // Ninths are not exact in binary, so the trimmed ends are compared with a tolerance.
    EXPECT_TRUE(FloatNearlyEqual(out.knots[0], c.knots[3]));
    EXPECT_TRUE(FloatNearlyEqual(out.knots[out.knotCount - 1], c.knots[6]));
    BSplineFree(&out);
    BSplineFree(&c);
}

TEST(BSpline, FailedConversionLeavesNothingHalfDone)
{
    // A damaged file: an interior knot repeated more often than the order. The split at
    // 0.25 succeeds, the one at 0.5 fails with −6.
    CDV_BSpline w(3, 1, 10, kBSplineKnotsUnset);
    // The 14 knots match 10 control points + order 4. The value 0.5 occurs five times, one more
    // than the order allows.
    const float knots[14] = {0, 0, 0, 0, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1};
    std::memcpy(w.GetKnots(), knots, sizeof knots);
    for (int i = 0; i < 10; ++i)
        w.GetControlPoints()[i] = static_cast<float>(i);
    EXPECT_EQ(ThrownText([&] { w.ToBeziers(); }), "s > order");
    // After the throw the wrapper is empty, with a zero count and null pointers, so callers never
    // see a partly converted spline.
    EXPECT_EQ(w.GetControlPointCount(), 0u);
    EXPECT_EQ(w.GetControlPoints(), nullptr);
    EXPECT_EQ(w.GetKnots(), nullptr);

    // The core alone leaves the half-converted spline where it failed.
    BSplineCurve c;
    ASSERT_EQ(BSplineCreate(3, 1, 10, kBSplineKnotsUnset, &c), kBSplineOk);
    std::memcpy(c.knots, knots, sizeof knots);
    EXPECT_EQ(BSplineToBeziers(&c, &c), kBSplineMultiplicityAboveOrder);
    // The split at 0.25 raised its multiplicity from 1 to 4, so 3 points joined the original 10
    // before the failure.
    EXPECT_EQ(c.controlPointCount, 13u);
    BSplineFree(&c);
}

TEST(BSpline, SplitInsertResizeStraighten)
{
    BSplineCurve c;
    MakeClampedCubic(c);
    uint64_t index = 0;
    BSplineCurve split;
    ASSERT_EQ(BSplineSplit(&c, 0.5f, &split, &index), kBSplineOk);
    // After the split, 0.5 fills knots 4 to 7, and the index reported is the last of them.
    EXPECT_EQ(index, 7u);
    // Splitting again at the same knot copies and answers the span.
    BSplineCurve again;
    ASSERT_EQ(BSplineSplit(&split, 0.5f, &again, &index), kBSplineOk);
    EXPECT_EQ(index, 7u);
    EXPECT_EQ(again.controlPointCount, split.controlPointCount);
    // The knot 0.5 already occurs 4 times, so a fifth is refused and the output is left with no
    // points.
    EXPECT_EQ(BSplineInsertKnot(&split, 0.5f, 1, &again, &index), kBSplineMultiplicityAboveOrder);
    EXPECT_EQ(again.controlPointCount, 0u);

    ASSERT_EQ(BSplineInsertKnot(&c, 0.25f, 1, &again, &index), kBSplineOk);
    // The new knot goes behind the four zeros, which makes its index 4.
    EXPECT_EQ(index, 4u);
    EXPECT_EQ(again.controlPointCount, 6u);
    EXPECT_EQ(again.knots[4], 0.25f);

    ASSERT_EQ(BSplineResize(&c, 2, false, &again), kBSplineOk);
    EXPECT_EQ(again.controlPointCount, 7u);
    // With false as the third argument the new points go in front, so old point 0 becomes point 2,
    // whose x is element 4.
    EXPECT_EQ(again.controlPoints[4], c.controlPoints[0]);  // old values after two new points
    // Removing 2 of 5 points leaves 3, too few for degree 3. Removing 9 would take the unsigned
    // count below zero, which is reported as an overflow instead.
    EXPECT_EQ(BSplineResize(&c, -2, true, &again), kBSplineDegreeTooHigh);
    EXPECT_EQ(BSplineResize(&c, -9, true, &again), kBSplineOverflow);

    ASSERT_EQ(BSplineStraighten(&c, 1.0f, &again), kBSplineOk);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(again.controlPoints[i], c.controlPoints[i]);
    ASSERT_EQ(BSplineStraighten(&c, 0.0f, &again), kBSplineOk);
    // Factor 1 keeps the points and factor 0 moves them onto the chord. Point 1 of 0 to 4 lands a
    // quarter of the way along it, at (10, 0).
    EXPECT_FLOAT_EQ(again.controlPoints[2], 10.0f);  // on the line from (0, 0) to (40, 0)
    EXPECT_FLOAT_EQ(again.controlPoints[3], 0.0f);
    BSplineFree(&again);
    BSplineFree(&split);
    BSplineFree(&c);
}

TEST(BSpline, Interpolate)
{
    const float two[4] = {0, 0, 9, 3};
    BSplineCurve c;
    ASSERT_EQ(BSplineInterpolate(two, 2, 2, &c), kBSplineOk);
    ASSERT_EQ(c.controlPointCount, 4u);
    // Two points give a straight cubic whose inner control points sit at thirds of the chord: (9,
    // 3) / 3 = (3, 1), then (6, 2).
    const float expected[8] = {0, 0, 3, 1, 6, 2, 9, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(c.controlPoints[i], expected[i]);

    // Three points: the curve passes through the middle one at the knot 0.5.
    const float three[3] = {0, 6, 0};
    ASSERT_EQ(BSplineInterpolate(three, 3, 1, &c), kBSplineOk);
    ASSERT_EQ(c.controlPointCount, 8u);
    // In one dimension element 3 is the last control point of the first segment, which lies on the
    // curve.
    EXPECT_FLOAT_EQ(c.controlPoints[3], 6.0f);
    EXPECT_EQ(Knots(c), (std::vector<float>{0, 0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1}));
    EXPECT_EQ(BSplineInterpolate(three, 1, 1, &c), kBSplineDegreeTooHigh);
    EXPECT_EQ(BSplineInterpolate(three, 3, 0, &c), kBSplineDimZero);
    BSplineFree(&c);

    CDV_BSpline w(two, 2, 2);
    EXPECT_EQ(w.GetDegree(), 3u);
    EXPECT_EQ(ThrownText([&] { CDV_BSpline bad(two, 1, 2); }), "deg >= number of control points");
}

TEST(BSpline, WrapperCopiesAndOrder)
{
    CDV_BSpline a(3, 2, 5, kBSplineKnotsClamped);
    CDV_BSpline b(a);
    EXPECT_NE(b.GetKnots(), a.GetKnots());
    EXPECT_EQ(b.GetKnotCount(), 9u);
    CDV_BSpline c;
    c = a;
    // Self-assignment must keep the data; releasing the old arrays before copying would lose it.
    c = c;
    EXPECT_EQ(c.GetControlPointCount(), 5u);
    c.SetDegree(2);
    EXPECT_EQ(c.GetOrder(), 3u);
    EXPECT_EQ(c.GetKnotCount(), 9u);  // knots and counts untouched
    // Order 6 means degree 5, which is not below the 5 control points. The refused call must leave
    // the degree at 2.
    EXPECT_EQ(ThrownText([&] { c.SetOrder(6); }), "deg >= number of control points");
    EXPECT_EQ(c.GetDegree(), 2u);
    EXPECT_EQ(ThrownText([] { CDV_BSpline bad(3, 2, 3, kBSplineKnotsClamped); }),
              "deg >= number of control points");
}

}  // namespace b_spline_test
