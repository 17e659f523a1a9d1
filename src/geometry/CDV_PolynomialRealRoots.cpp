// Real roots of polynomials of degree one to three, in closed form.
#include "geometry/CDV_PolynomialRealRoots.h"

#include <cmath>
#include <numbers>

namespace {

void SolveQuadratic(double c0, double c1, double c2, std::vector<double>& roots)
{
    const double disc = c1 * c1 - 4.0 * c2 * c0;
    if (disc < 0.0)
        return;
    if (disc == 0.0) {
        roots.push_back(-c1 / (2.0 * c2));
        return;
    }
    const double root = std::sqrt(disc);
    roots.push_back((-c1 + root) / (2.0 * c2));
    roots.push_back((-c1 - root) / (2.0 * c2));
}

void SolveCubic(double c0, double c1, double c2, double c3, std::vector<double>& roots)
{
    const double a = c2 / c3;
    const double b = c1 / c3;
    const double c = c0 / c3;
    const double shift = a / 3.0;
    // Depressed cubic t³ + p·t + q = 0 with x = t − a/3.
    const double p = b - a * a / 3.0;
    const double q = 2.0 * a * a * a / 27.0 - a * b / 3.0 + c;
    const double halfQ = q / 2.0;
    const double thirdP = p / 3.0;
    const double disc = halfQ * halfQ + thirdP * thirdP * thirdP;
    if (disc > 0.0) {
        const double root = std::sqrt(disc);
        roots.push_back(std::cbrt(-halfQ + root) + std::cbrt(-halfQ - root) - shift);
    } else if (disc == 0.0) {
        if (halfQ == 0.0) {
            roots.push_back(-shift);
        } else {
            const double u = std::cbrt(-halfQ);
            roots.push_back(2.0 * u - shift);
            roots.push_back(-u - shift);
        }
    } else {
        const double r = std::sqrt(-thirdP * thirdP * thirdP);
        double cosPhi = -halfQ / r;
        if (cosPhi > 1.0)
            cosPhi = 1.0;
        if (cosPhi < -1.0)
            cosPhi = -1.0;
        const double phi = std::acos(cosPhi);
        const double m = 2.0 * std::cbrt(r);
        for (int k = 0; k < 3; ++k)
            roots.push_back(m * std::cos((phi + 2.0 * std::numbers::pi * k) / 3.0) - shift);
    }
}

} // namespace

int PolynomialRealRoots(const std::vector<double>& coefficients, std::vector<double>& roots)
{
    size_t count = coefficients.size();
    while (count > 1 && std::fabs(coefficients[count - 1]) <= 1e-8)
        --count;
    switch (count) {
    case 2:
        roots.clear();
        roots.push_back(-coefficients[0] / coefficients[1]);
        break;
    case 3:
        roots.clear();
        SolveQuadratic(coefficients[0], coefficients[1], coefficients[2], roots);
        break;
    case 4:
        roots.clear();
        SolveCubic(coefficients[0], coefficients[1], coefficients[2], coefficients[3], roots);
        break;
    case 5:
        break;
    default:
        roots.clear();
        break;
    }
    return static_cast<int>(roots.size());
}
