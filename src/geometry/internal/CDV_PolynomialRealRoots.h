// Real roots of polynomials of degree one to three, in closed form.
#pragma once

#include <vector>

// coefficients: lowest order first. Trailing (highest-order) coefficients of magnitude at most
// 1e-8 are dropped from the vector first, as long as any remain. Two, three or four remaining
// coefficients are solved as a linear, quadratic or cubic equation and their real roots replace
// the content of roots; any other count empties roots. Returns the number of roots.
int SolvePolynomial(std::vector<double>& coefficients, std::vector<double>& roots);

// The solvers append their roots to `roots` (it is not emptied) and return how many they found.
// No root when the highest coefficient is 0.
int SolveLinear(double c0, double c1, std::vector<double>& roots);
// With b = c1/c2 and d = b² − 4·c0/c2: (√d − b)/2 then (−b − √d)/2 for d > 0, −b/2 for d = 0.
int SolveQuadratic(double c0, double c1, double c2, std::vector<double>& roots);
// Cardano's method; a discriminant of magnitude at most 1e-8 counts as 0 (two roots 2u − a/3 and
// −u − a/3). Three real roots come as 2r·cos θ − a/3, −a/3 − r(cos θ + √3 sin θ),
// −a/3 − r(cos θ − √3 sin θ).
int SolveCubic(double c0, double c1, double c2, double c3, std::vector<double>& roots);

// SolvePolynomial on a copy of the coefficients.
int PolynomialRealRoots(const std::vector<double>& coefficients, std::vector<double>& roots);
