// Real roots of polynomials of degree one to three, in closed form.
#include "geometry/internal/CDV_PolynomialRealRoots.h"

#include <cmath>

namespace {

constexpr double kNegligible = 1e-8;

}  // namespace

int SolveLinear(double c0, double c1, std::vector<double>& roots)
{
    if (c1 == 0.0)
        return 0;
    roots.push_back(-c0 / c1);
    return 1;
}

int SolveQuadratic(double c0, double c1, double c2, std::vector<double>& roots)
{
    if (c2 == 0.0)
        return 0;
    const double b = c1 / c2;
    const double d = b * b - 4.0 * c0 / c2;
    if (d > 0.0) {
        const double root = std::sqrt(d);
        roots.push_back((root - b) / 2.0);
        roots.push_back((-b - root) / 2.0);
        return 2;
    }
    if (d == 0.0) {
        roots.push_back(-b / 2.0);
        return 1;
    }
    return 0;
}

int SolveCubic(double c0, double c1, double c2, double c3, std::vector<double>& roots)
{
    if (c3 == 0.0)
        return 0;
    const double a = c2 / c3;
    const double b = c1 / c3;
    const double c = c0 / c3;
    const double shift = a / 3.0;
    // Depressed cubic t³ + p·t + q = 0 with x = t − a/3.
    const double p = (3.0 * b - a * a) / 3.0;
    const double q = (27.0 * c + 2.0 * a * a * a - 9.0 * a * b) / 27.0;
    double d = p * p * p / 27.0 + q * q / 4.0;
    if (std::fabs(d) <= kNegligible)
        d = 0.0;
    if (d > 0.0) {
        const double root = std::sqrt(d);
        roots.push_back(std::cbrt(-q / 2.0 + root) + std::cbrt(-q / 2.0 - root) - shift);
        return 1;
    }
    if (d < 0.0) {
        const double r = std::sqrt(-p / 3.0);
        const double th = std::atan2(std::sqrt(-d), -q / 2.0) / 3.0;
        const double cosTh = std::cos(th);
        const double sinTh = std::sqrt(3.0) * std::sin(th);
        roots.push_back(2.0 * r * cosTh - shift);
        roots.push_back(-shift - r * (cosTh + sinTh));
        roots.push_back(-shift - r * (cosTh - sinTh));
        return 3;
    }
    const double u = std::cbrt(-q / 2.0);
    roots.push_back(2.0 * u - shift);
    roots.push_back(-u - shift);
    return 2;
}

int SolvePolynomial(std::vector<double>& coefficients, std::vector<double>& roots)
{
    while (coefficients.size() > 1 && std::fabs(coefficients.back()) <= kNegligible)
        coefficients.pop_back();
    roots.clear();
    const std::vector<double>& k = coefficients;
    switch (k.size()) {
    case 2:
        return SolveLinear(k[0], k[1], roots);
    case 3:
        return SolveQuadratic(k[0], k[1], k[2], roots);
    case 4:
        return SolveCubic(k[0], k[1], k[2], k[3], roots);
    default:
        // No closed form here (four and more degrees): no roots rather than stale ones.
        return 0;
    }
}

int PolynomialRealRoots(const std::vector<double>& coefficients, std::vector<double>& roots)
{
    std::vector<double> copy = coefficients;
    return SolvePolynomial(copy, roots);
}
