/*
 * Checks the fitting of cubic Béziers to digitised points through its three outlets: a plain list
 * of cubics, a subpath of path points, and a fitter object that prints diagnostics and can hand
 * cubics to a callback. CurveRun supplies points sampled from a known cubic, and FirstFitError
 * repeats the first pass by hand, so that tests can pick tolerances on either side of the branch
 * they want. Tests that run the fitter object wrap each printing call in a pair of stdout capture
 * calls.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "geometry/CDV_BezierProximity.h"
#include "geometry/CDV_CurveFit.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace curve_fit_test {

namespace {

// Twelve points on a cubic, bunched towards its start by t^power; scaled by factor.
std::vector<CDV_Point> CurveRun(double factor, double power = 1.0)
{
    CDV_VrimBezier c;
    c.Set(0, 0, 10, 40, 60, 40, 70, 0);
    std::vector<CDV_Point> d;
    for (int i = 0; i < 12; ++i) {
        // Dividing by 11 makes t run from 0 to 1 inclusive, so the run holds both ends of the
        // cubic. The four control points are passed as an array that starts at p0.
        const CDV_Point p = DeCasteljau(3, &c.p0, std::pow(i / 11.0, power));
        d.emplace_back(p.x * factor, p.y * factor);
    }
    return d;
}

// Largest squared deviation of a single least-squares cubic under chord-length parameters, before
// any Newton step refines them.
double FirstFitError(const std::vector<CDV_Point>& d)
{
    // The fitting helpers take the index of the last point, not a count. The split index that
    // comes back is required by the call but not needed here.
    const int last = static_cast<int>(d.size()) - 1;
    const std::vector<double> u = ChordLengthParams(d, 0, last);
    CDV_VrimBezier b;
    FitCubicLeastSquares(d, 0, last, u, StartTangent(d, 0), EndTangent(d, last), b);
    int split = 0;
    return MaxFitDeviation(d, 0, last, b, u, split);
}

} // namespace

TEST(CurveFit, TwoPointsGiveOneCubicWithThirdHandles)
{
    // The handles lie a third of the chord in from each end: 9 / 3 = 3, and 9 - 3 = 6.
    const std::vector<CDV_Point> d = {CDV_Point(0, 0), CDV_Point(9, 0)};
    const auto cubics = FitFreehandCubics(d, 1.0);
    ASSERT_EQ(cubics.size(), 1u);
    EXPECT_EQ(cubics[0].p0, CDV_Point(0, 0));
    EXPECT_EQ(cubics[0].p1, CDV_Point(3, 0));
    EXPECT_EQ(cubics[0].p2, CDV_Point(6, 0));
    EXPECT_EQ(cubics[0].p3, CDV_Point(9, 0));

    // One cubic becomes four path points: anchor, two controls, anchor. The caller owns the
    // subpath and deletes it.
    CDV_VrimSubpath* sp = FitFreehandPoints(d, 1.0);
    ASSERT_NE(sp, nullptr);
    ASSERT_EQ(sp->GetPointCount(), 4);
    EXPECT_TRUE(sp->GetPoint(0)->IsAnchor());
    EXPECT_TRUE(sp->GetPoint(1)->IsControlPoint());
    EXPECT_EQ(sp->GetPoint(1)->m_dX, 3.0);
    EXPECT_EQ(sp->GetPoint(2)->m_dX, 6.0);
    delete sp;
}

TEST(CurveFit, SubpathFormEdgeCases)
{
    // Only an empty run gives null; a single point still gives a subpath, with one point.
    EXPECT_EQ(FitFreehandPoints({}, 1.0), nullptr);
    CDV_VrimSubpath* single = FitFreehandPoints({CDV_Point(4, 5)}, 1.0);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetPointCount(), 1);
    delete single;

    // From path points: every point's position counts, whatever its type.
    CDV_VrimPathPoint a(0, 0), b(5, 5, CDV_VrimPathPoint::kControl), c(10, 10);
    // The result comes back twice, through the out pointer and as the return value. Both name one
    // object, so it is deleted once.
    CDV_VrimSubpath* out = nullptr;
    CDV_VrimSubpath* sp = FitFreehandSubpath(&out, {&a, &b, &c}, 1.0);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(out, sp);
    ASSERT_EQ(sp->GetPointCount(), 4);  // one straight cubic through three collinear points
    EXPECT_EQ(sp->GetLastPoint()->m_dX, 10.0);
    delete sp;
}

TEST(CurveFit, CollinearPointsFitExactly)
{
    const std::vector<CDV_Point> d = {CDV_Point(0, 0), CDV_Point(5, 0), CDV_Point(10, 0)};
    const auto cubics = FitFreehandCubics(d, 1.0);
    ASSERT_EQ(cubics.size(), 1u);
    // The parameters are 0, 0.5 and 1, and by symmetry the cubic passes through x = 5 at 0.5, so
    // an exact zero can be expected.
    EXPECT_EQ(FirstFitError(d), 0.0);
}

TEST(CurveFit, SplitKeepsTangentContinuity)
{
    // A right-angle corner cannot be fitted by one cubic within 0.5.
    std::vector<CDV_Point> d;
    for (int i = 0; i <= 10; ++i)
        d.emplace_back(i * 5.0, 0.0);
    // Starts at 1 so that the corner (50, 0), already added above, is not repeated; the run has 21
    // points.
    for (int i = 1; i <= 10; ++i)
        d.emplace_back(50.0, i * 5.0);
    const auto cubics = FitFreehandCubics(d, 0.5);
    ASSERT_GE(cubics.size(), 2u);
    for (size_t i = 1; i < cubics.size(); ++i) {
        // Neighbouring cubics share the split point itself, so exact equality holds.
        EXPECT_EQ(cubics[i].p0, cubics[i - 1].p3);
        // The handles at the joint are collinear with it.
        const double ax = cubics[i - 1].p3.x - cubics[i - 1].p2.x, ay = cubics[i - 1].p3.y - cubics[i - 1].p2.y;
        const double bx = cubics[i].p1.x - cubics[i].p0.x, by = cubics[i].p1.y - cubics[i].p0.y;
        // A zero cross product alone would also accept handles that fold back on each other; the
        // dot product below rules that out.
        EXPECT_NEAR(ax * by - ay * bx, 0.0, 1e-6);
        EXPECT_GE(ax * bx + ay * by, 0.0);
    }
    EXPECT_EQ(cubics.back().p3, CDV_Point(50, 50));
}

TEST(CurveFit, ToleranceActsAsSquaredAndGatesReparameterisation)
{
    // The same run at two scales: squared first-fit errors of about 7 and 21, which one
    // Newton step brings below 4 (to about 1.3 and, after two steps, 2.7).
    const std::vector<CDV_Point> small = CurveRun(1.0);
    // Scaling lengths by sqrt(3) multiplies squared errors by 3, which takes 7 to 21.
    const std::vector<CDV_Point> large = CurveRun(std::sqrt(3.0));
    // These guard the table below: if the first-fit errors left their ranges, the cases would no
    // longer reach the branches they name.
    ASSERT_GE(FirstFitError(small), 4.0);
    ASSERT_LT(FirstFitError(small), 16.0);
    ASSERT_GE(FirstFitError(large), 16.0);

    struct Case
    {
        const std::vector<CDV_Point>* run;
        // Used in two ways: a squared error below the tolerance itself is accepted, while one
        // below the tolerance squared is only worth reparameterising. With 5, an error of 21 is
        // under 25 and is then brought to about 2.7, under 5.
        double tolerance;
        bool single;  // one cubic: accepted after reparameterising
    } cases[] = {
        {&small, 4.0, true},  // error in [4, 16): reparameterised
        {&small, 2.5, false},  // error 7 ≥ 2.5² = 6.25: split without trying
        {&large, 4.0, false},  // error 21 ≥ 16: split without trying
        {&large, 5.0, true},  // error 21 < 25: reparameterised
    };
    for (const Case& c : cases) {
        const auto cubics = FitFreehandCubics(*c.run, c.tolerance);
        EXPECT_EQ(cubics.size() == 1, c.single) << c.tolerance << " " << cubics.size();
    }
}

TEST(CurveFit, ListFormPrintsItsDiagnostics)
{
    DigitisedCurveFitter fitter;
    // One point is too few for a curve, so the fit reports false.
    EXPECT_FALSE(fitter.Fit({CDV_Point(1, 1)}, 1.0));

    testing::internal::CaptureStdout();
    ASSERT_TRUE(fitter.Fit({CDV_Point(0, 0), CDV_Point(3, 0)}, 1.0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "pt2; 1.000000\n");
    ASSERT_EQ(fitter.m_vecCurves.size(), 1u);

    testing::internal::CaptureStdout();
    ASSERT_TRUE(fitter.Fit({CDV_Point(0, 0), CDV_Point(5, 0), CDV_Point(10, 0)}, 1.0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Point(5.000000, 0.000000)\nPoint(5.000000, 0.000000)\nmaxerr: 0.000000\n");
    ASSERT_EQ(fitter.m_vecCurves.size(), 1u);  // emptied when a fit starts

    testing::internal::CaptureStdout();
    fitter.Fit(CurveRun(1.0), 4.0);
    const std::string out = testing::internal::GetCapturedStdout();
    // Same run and tolerance as the first case of the table above, so the reparameterising branch
    // must print. Only the label is searched for, since the number depends on the fit.
    EXPECT_NE(out.find("re maxerr: "), std::string::npos);

    // With a callback the cubics go there instead of the vector.
    struct Count
    {
        int calls = 0;
    } count;
    // The lambda captures nothing; its counter reaches it through m_pUserData, which must point to
    // a live Count during the fit.
    fitter.m_pCallback = [](CDV_VrimBezier*, void* user) { ++static_cast<Count*>(user)->calls; };
    fitter.m_pUserData = &count;
    testing::internal::CaptureStdout();
    fitter.Fit({CDV_Point(0, 0), CDV_Point(3, 0)}, 1.0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(count.calls, 1);
    // Also shows that cubics left by the earlier fits are dropped when a callback is set.
    EXPECT_TRUE(fitter.m_vecCurves.empty());
}

TEST(CurveFit, LongRunsNeedNoFixedTable)
{
    // Far more than 1000 points in one run.
    std::vector<CDV_Point> d;
    for (int i = 0; i < 5000; ++i)
        d.emplace_back(i * 0.1, std::sin(i * 0.001) * 50.0);
    const auto cubics = FitFreehandCubics(d, 1.0);
    ASSERT_FALSE(cubics.empty());
    EXPECT_EQ(cubics.front().p0, d.front());
    EXPECT_EQ(cubics.back().p3, d.back());
    DigitisedCurveFitter fitter;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(fitter.Fit(d, 1.0));
    testing::internal::GetCapturedStdout();
    // Both forms must split the run in the same number of places.
    EXPECT_EQ(fitter.m_vecCurves.size(), cubics.size());
}

}  // namespace curve_fit_test
