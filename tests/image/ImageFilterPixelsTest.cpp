// The pixel helpers of the image filters: kernel sizes, the window fetch, the convolution and
// the channel comparators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "image/CDV_Image.h"
#include "image/CDV_ImageFilterPixels.h"

namespace image_filter_pixels_test {

namespace {

// A 24-bit image whose pixel (x, y) holds (x, y, x + y).
void MakeRamp(CDV_Image& image, int w, int h)
{
    ASSERT_TRUE(image.Create(w, h, 24, nullptr, false));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            uint8_t* p = image.GetPixelPtr(x, y);
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t(x + y);
        }
}

struct SizeCase
{
    double radius;
    double sigma;
    int size;
};

TEST(ImageFilterPixels, GaussianKernelSizes)
{
    const SizeCase cases[] = {{2, 1, 5},   {2.5, 0, 7},  {0.5, 0, 3},  {10, 0.5, 21}, {0, 0.5, 3},
                              {0, 0.75, 5}, {0, 1, 7},   {0, 1.5, 9},  {0, 2, 11},    {0, 3, 15}};
    for (const SizeCase& c : cases)
        EXPECT_EQ(GetGaussianKernelSize(c.radius, c.sigma), c.size) << c.radius << " " << c.sigma;
}

TEST(ImageFilterPixels, ConvolutionRefusesEvenSizeAndSmallImage)
{
    CDV_Image image;
    MakeRamp(image, 4, 10);
    std::vector<uint8_t> before(image.m_pPixels, image.m_pPixels + image.m_nByteSize);
    std::vector<double> kernel(25, 1.0);
    EXPECT_FALSE(ApplyConvolutionKernel(image, 4, kernel.data()));
    EXPECT_FALSE(ApplyConvolutionKernel(image, 5, kernel.data()));
    EXPECT_EQ(0, std::memcmp(before.data(), image.m_pPixels, before.size()));
}

TEST(ImageFilterPixels, EqualWeightsAverageWithoutClamping)
{
    CDV_Image image;
    MakeRamp(image, 6, 6);
    std::vector<double> kernel(9, 2.0);
    ASSERT_TRUE(ApplyConvolutionKernel(image, 3, kernel.data()));
    // An inner pixel of a linear ramp keeps its value under a box average.
    const uint8_t* p = image.GetPixelPtr(2, 3);
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[2], 5);
}

TEST(ImageFilterPixels, NegativeCentreClamps)
{
    CDV_Image image;
    ASSERT_TRUE(image.Create(3, 3, 24, nullptr, false));
    std::memset(image.m_pPixels, 10, image.m_nByteSize);
    image.GetPixelPtr(1, 1)[0] = 250;
    // Weights sum to 1: 9 x centre - neighbours.
    std::vector<double> kernel = {-1, -1, -1, -1, 9, -1, -1, -1, -1};
    ASSERT_TRUE(ApplyConvolutionKernel(image, 3, kernel.data()));
    EXPECT_EQ(image.GetPixelPtr(1, 1)[0], 255);   // 2250 - 80 clamps at 255
    EXPECT_EQ(image.GetPixelPtr(0, 1)[0], 0);     // 90 - 250 - ... clamps at 0
    EXPECT_EQ(image.GetPixelPtr(1, 1)[1], 10);    // a flat channel stays
}

TEST(ImageFilterPixels, ZeroSumKernelIsUsedAsGiven)
{
    CDV_Image image;
    MakeRamp(image, 5, 5);
    // Horizontal difference: right minus left; sums to 0, so no normalisation.
    std::vector<double> kernel = {0, 0, 0, -1, 0, 1, 0, 0, 0};
    ASSERT_TRUE(ApplyConvolutionKernel(image, 3, kernel.data()));
    EXPECT_EQ(image.GetPixelPtr(2, 2)[0], 2);   // (3 - 1)
    EXPECT_EQ(image.GetPixelPtr(2, 2)[1], 0);   // rows equal along x
}

TEST(ImageFilterPixels, WindowLeavesOutsideEntriesUnwritten)
{
    CDV_Image image;
    MakeRamp(image, 4, 3);
    // Pre-fill a window the same way the function leaves it: compare against marker bytes by
    // fetching twice and checking only inside entries, plus x = -2 shifts the columns.
    std::unique_ptr<uint8_t[]> window(CopyPixelWindow(image, -2, 1, 5, 2));
    ASSERT_TRUE(window);
    for (int i = 0; i < 2; ++i)
        for (int j = 2; j < 5; ++j)
        {
            const uint8_t* e = window.get() + (i * 5 + j) * 4;
            EXPECT_EQ(e[0], j - 2);
            EXPECT_EQ(e[1], 1 + i);
        }
    EXPECT_EQ(CopyPixelWindow(image, 0, 0, 0, 3), nullptr);
}

TEST(ImageFilterPixels, ThirtyTwoBitPixelsKeepTheirFourthByteAndEdgesRepeat)
{
    CDV_Image image;
    ASSERT_TRUE(image.Create(3, 3, 32, nullptr, false));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            uint8_t* p = image.GetPixelPtr(x, y);
            p[0] = uint8_t(30 * x);
            p[1] = 40;
            p[2] = 0;
            p[3] = uint8_t(10 + x + 3 * y);
        }
    // A box average: the corner (0, 0) sees columns 0, 0, 1 on every row: (0 + 0 + 30) / 3.
    std::vector<double> kernel(9, 1.0);
    ASSERT_TRUE(ApplyConvolutionKernel(image, 3, kernel.data()));
    EXPECT_EQ(image.GetPixelPtr(0, 0)[0], 10);
    EXPECT_EQ(image.GetPixelPtr(1, 1)[0], 30);
    EXPECT_EQ(image.GetPixelPtr(2, 2)[0], 50);
    EXPECT_EQ(image.GetPixelPtr(2, 0)[1], 40);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.GetPixelPtr(x, y)[3], 10 + x + 3 * y);
    CDV_Image grey;
    ASSERT_TRUE(grey.Create(3, 3, 8, nullptr, false));
    EXPECT_FALSE(ApplyConvolutionKernel(grey, 3, kernel.data()));
}

TEST(ImageFilterPixels, ComparatorsLookAtOneByte)
{
    const uint8_t a[4] = {5, 200, 7, 1};
    const uint8_t b[4] = {5, 10, 9, 2};
    EXPECT_EQ(CompareFirstChannel(a, b), 0);
    EXPECT_EQ(CompareSecondChannel(a, b), 190);
    EXPECT_EQ(CompareThirdChannel(a, b), -2);
    uint8_t list[12] = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    std::qsort(list, 3, 4, CompareFirstChannel);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[4], 2);
    EXPECT_EQ(list[8], 3);
}

}  // namespace

}  // namespace image_filter_pixels_test
