// A homography solved independently of the code under test (double precision, Gaussian
// elimination with partial pivoting), for checking the four-point correction of cut points.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace cuttertest {

// Four reference (expected) and four measured points in inches.
struct Quad
{
    CDV_VrimCutPoint reference[4];
    CDV_VrimCutPoint measured[4];
};

inline CDV_VrimPerspectiveCorrection StoreOf(const Quad& quad)
{
    CDV_VrimPerspectiveCorrection store;
    for (int i = 0; i < 4; ++i) {
        store.m_ptExpected[i] = quad.reference[i];
        store.m_ptMeasured[i] = quad.measured[i];
    }
    return store;
}

// The homography that maps the four reference points onto the measured ones (last element 1),
// solved by Gaussian elimination with partial pivoting in double precision.
inline std::vector<double> SolveHomography(const Quad& quad, double ux, double uy)
{
    double a[8][9] = {};
    for (int i = 0; i < 4; ++i) {
        const double x = quad.reference[i].x * ux, y = quad.reference[i].y * uy;
        const double u = quad.measured[i].x * ux, v = quad.measured[i].y * uy;
        const double r1[9] = {x, y, 1, 0, 0, 0, -x * u, -y * u, u};
        const double r2[9] = {0, 0, 0, x, y, 1, -x * v, -y * v, v};
        for (int c = 0; c < 9; ++c) {
            a[2 * i][c] = r1[c];
            a[2 * i + 1][c] = r2[c];
        }
    }
    for (int c = 0; c < 8; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 8; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        for (int k = 0; k < 9; ++k)
            std::swap(a[c][k], a[pivot][k]);
        for (int r = 0; r < 8; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < 9; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    std::vector<double> h(9, 1.0);
    for (int i = 0; i < 8; ++i)
        h[i] = a[i][8] / a[i][i];
    return h;
}

inline void ApplyHomography(const std::vector<double>& h, double x, double y, double& u, double& v)
{
    const double w = h[6] * x + h[7] * y + h[8];
    u = (h[0] * x + h[1] * y + h[2]) / w;
    v = (h[3] * x + h[4] * y + h[5]) / w;
}

}  // namespace cuttertest
