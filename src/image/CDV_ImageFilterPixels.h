// Pixel services that the image filters share, on 24- and 32-bit bitmaps: a window fetch into a
// scratch buffer, the odd kernel size of a radius or sigma, a square-kernel convolution and
// three comparators of 4-byte pixel entries by one channel.
#pragma once

#include <cstdint>

class CDV_Image;

// A new[] buffer of w x h 4-byte entries (row after row). Entry (i, j) gets bytes 0..2 of image
// pixel (x + j, y + i) when that pixel lies inside the image (an 8-bit pixel's byte three
// times); other entries are not written.
// Null for an empty window or one too large to hold. The caller frees it with delete[].
uint8_t* CopyPixelWindow(const CDV_Image& image, int64_t x, int64_t y, int64_t w, int64_t h);

// The odd kernel size: 2 x ceil(radius) + 1 when radius > 0, else the widest size whose outer
// tap still carries at least 1/255 of a Gaussian of the sigma.
int GetGaussianKernelSize(double radius, double sigma);

// Convolves the first three bytes of every pixel with a size x size kernel (row-major, not
// mirrored), normalised to sum 1 unless its sum is 0; a fourth byte is kept. Samples outside
// the image repeat the nearest edge pixel. False, with the image unchanged, when size is even
// or not positive, the image is smaller than the kernel or not 24 or 32 bits a pixel.
bool ApplyConvolutionKernel(CDV_Image& image, int size, const double* weights);

// qsort comparators over 4-byte pixel entries: the difference of byte 0, 1 or 2.
int CompareFirstChannel(const void* a, const void* b);
int CompareSecondChannel(const void* a, const void* b);
int CompareThirdChannel(const void* a, const void* b);
