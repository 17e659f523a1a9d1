// The most corner-like point of a camera picture, by the Harris detector.
#pragma once

class CDV_Image;

// Column and row of the strongest Harris corner of a 24- or 32-bit RGB(A) picture whose
// response, normalised to 0..255, exceeds 200 (the first of equal ones in row order). False,
// and the point left untouched, when there is none, for other depths and on OpenCV errors.
bool FindStrongestHarrisCorner(const CDV_Image& image, double point[2]);
