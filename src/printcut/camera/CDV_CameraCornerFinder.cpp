/*
 * Converts the picture to grey through a BGR copy, scores each pixel with OpenCV's Harris detector
 * and scans the normalised scores for the highest one above the threshold.
 */
#include "printcut/camera/CDV_CameraCornerFinder.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "image/CDV_Image.h"

bool FindStrongestHarrisCorner(const CDV_Image& image, double point[2])
{
    const int64_t bytesPerPixel = image.GetBitsPerPixel() / 8;
    const int64_t width = image.GetWidth();
    const int64_t height = image.GetHeight();
    if ((bytesPerPixel != 3 && bytesPerPixel != 4) || width <= 0 || height <= 0 || image.GetPixels() == nullptr)
        return false;
    try {
        cv::Mat bgr(static_cast<int>(height), static_cast<int>(width), CV_8UC3);
        for (int64_t y = 0; y < height; ++y) {
            const uint8_t* source = image.GetPixelPtr(0, y);
            uint8_t* target = bgr.ptr<uint8_t>(static_cast<int>(y));
            for (int64_t x = 0; x < width; ++x, source += bytesPerPixel, target += 3) {
                // The conversion below expects blue first, so red and blue swap places; a fourth
                // source byte is stepped over by bytesPerPixel.
                target[0] = source[2];
                target[1] = source[1];
                target[2] = source[0];
            }
        }
        cv::Mat grey;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        cv::Mat response = cv::Mat::zeros(grey.size(), CV_32FC1);
        cv::cornerHarris(grey, response, 7, 5, 0.05);
        cv::Mat normalised;
        // Scores are stretched per picture, so the 200 below is relative to this picture's own
        // range. A flat picture has equal scores, which all map to 0 and yield no corner.
        cv::normalize(response, normalised, 0, 255, cv::NORM_MINMAX, CV_32FC1, cv::Mat());
        int best = -1;
        for (int y = 0; y < normalised.rows; ++y) {
            const float* row = normalised.ptr<float>(y);
            for (int x = 0; x < normalised.cols; ++x) {
                // Truncation comes before the test: 200.9 becomes 200 and fails, while 250.2 and
                // 250.9 tie at 250 and the earlier pixel wins.
                const int value = static_cast<int>(row[x]);
                if (value > 200 && value > best) {
                    best = value;
                    point[0] = x;
                    point[1] = y;
                }
            }
        }
        return best >= 0;
    } catch (const cv::Exception&) {
        return false;
    }
}
