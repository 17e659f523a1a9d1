// Real roots of polynomials of degree one to three, in closed form.
#pragma once

#include <vector>

// coefficients: lowest order first. Trailing (highest-order) coefficients of magnitude at
// most 1e-8 are dropped first, as long as any remain. Two, three or four remaining
// coefficients are solved as a linear, quadratic or cubic equation (the cubic by Cardano's
// method) and their real roots replace the content of roots; with one or six and more
// remaining coefficients roots is emptied, with five it is left as it was. Returns the
// number of values in roots.
int PolynomialRealRoots(const std::vector<double>& coefficients, std::vector<double>& roots);
