/*
 * Carries device points through a 3x3 projective matrix solved from four point pairs, and keeps
 * that matrix between points. Map compares its inputs with the kept copy through SameInputs, calls
 * Solve only when they differ, then applies the matrix or reports why it cannot. Solve sets
 * m_bEmpty and m_bUsable, which choose the outcome, so Map reads them only after that check.
 * VrimFourPointTransformToDevice wraps this for a cutter and settles dx and dy for each outcome.
 */
#include "cutters/CDV_VrimFourPointTransform.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"

// A NaN scale never equals itself, so with such units every call solves again.
bool CDV_VrimFourPointTransform::SameInputs(const CDV_VrimPerspectiveCorrection& store, double unitsX,
                                            double unitsY) const
{
    // Bit for bit: a store that differs only in the sign of a zero is solved again, which is
    // harmless.
    return m_bSolved && unitsX == m_dUnitsX && unitsY == m_dUnitsY &&
           std::memcmp(&store, &m_Store, sizeof(CDV_VrimPerspectiveCorrection)) == 0;
}

void CDV_VrimFourPointTransform::Solve(const CDV_VrimPerspectiveCorrection& store, double unitsX, double unitsY)
{
    m_Store = store;
    m_dUnitsX = unitsX;
    m_dUnitsY = unitsY;
    // Set before anything can fail, so a failed solve is remembered as well: each early return
    // after the empty check leaves m_bUsable false, and the next point with the same inputs gets
    // NoPoint without another solve.
    m_bSolved = true;
    m_bUsable = false;
    m_bEmpty = store.IsEmpty();
    if (m_bEmpty)
        return;

    cv::Point2f reference[4];
    cv::Point2f measured[4];
    for (int i = 0; i < 4; ++i) {
        reference[i] = cv::Point2f(static_cast<float>(store.m_ptExpected[i].x * unitsX),
                                   static_cast<float>(store.m_ptExpected[i].y * unitsY));
        measured[i] = cv::Point2f(static_cast<float>(store.m_ptMeasured[i].x * unitsX),
                                  static_cast<float>(store.m_ptMeasured[i].y * unitsY));
    }
    cv::Mat matrix;
    try {
        // The argument order sets the direction, reference to measured; swapped, it would give the
        // inverse mapping.
        matrix = cv::getPerspectiveTransform(reference, measured, cv::DECOMP_LU);
    } catch (const cv::Exception&) {
        return;
    }
    if (matrix.rows != 3 || matrix.cols != 3 || matrix.type() != CV_64F)
        return;
    // A singular system leaves every solved element 0: no transform.
    bool anySolved = false;
    for (int i = 0; i < 9; ++i) {
        m_dMatrix[i] = matrix.at<double>(i / 3, i % 3);
        if (!std::isfinite(m_dMatrix[i]))
            return;
        // OpenCV fixes the ninth element at 1, so testing it too would make a singular result pass
        // as solved.
        if (i < 8 && m_dMatrix[i] != 0.0)
            anySolved = true;
    }
    m_bUsable = anySolved;
}

CDV_VrimFourPointTransform::Outcome CDV_VrimFourPointTransform::Map(const CDV_VrimPerspectiveCorrection& store,
                                                                    double unitsX, double unitsY, double x, double y,
                                                                    double& outX, double& outY)
{
    if (!SameInputs(store, unitsX, unitsY))
        Solve(store, unitsX, unitsY);
    if (m_bEmpty)
        return Outcome::Empty;
    if (!m_bUsable)
        return Outcome::NoPoint;
    // The point goes through as a single-precision point, as cv::perspectiveTransform takes a
    // float point with a double matrix: products in double, the quotient narrowed to float.
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    const double* m = m_dMatrix;
    double w = px * m[6] + py * m[7] + m[8];
    // Written as a negated greater-than so that a NaN w is refused too; a plain less-or-equal test
    // would let it through.
    if (!(std::fabs(w) > FLT_EPSILON))
        return Outcome::NoPoint;
    w = 1.0 / w;
    const float mx = static_cast<float>((px * m[0] + py * m[1] + m[2]) * w);
    const float my = static_cast<float>((px * m[3] + py * m[4] + m[5]) * w);
    if (!std::isfinite(mx) || !std::isfinite(my))
        return Outcome::NoPoint;
    outX = mx;
    outY = my;
    return Outcome::Mapped;
}

void VrimFourPointTransformToDevice(CDV_VrimCutter& cutter, CDV_VrimFourPointTransform& transform, double x,
                                    double y, double& dx, double& dy)
{
    const double X = cutter.DesignToDeviceX(x);
    const double Y = cutter.DesignToDeviceY(y);
    CDV_VrimCutterSettings* settings = cutter.GetCurrentSettings();
    const double unitsX = settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
    const double unitsY = settings ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
    switch (transform.Map(PerspectiveCorrection(), unitsX, unitsY, X, Y, dx, dy)) {
    case CDV_VrimFourPointTransform::Outcome::Empty:
        dx = X;
        dy = Y;
        return;
    case CDV_VrimFourPointTransform::Outcome::Mapped:
        return;
    case CDV_VrimFourPointTransform::Outcome::NoPoint:
        // Takes the design point x, y, not the already converted X, Y. The qualified name bypasses
        // virtual dispatch, so a family override that calls this function is not entered again.
        cutter.CDV_VrimCutter::TransformToDevice(x, y, dx, dy);
        return;
    }
}
