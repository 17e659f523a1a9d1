// What the OpenCV module exports: two functions of C linkage, looked up by name when the module
// is loaded. The module links OpenCV's codecs and capture and nothing of the program.
#pragma once

#include <cstdint>
#include <vector>

namespace cv {
class Mat;
class VideoCapture;
}  // namespace cv

constexpr const char* kVrimOpenCvIoEncodeSymbol = "VrimOpenCvIoEncode";
constexpr const char* kVrimOpenCvIoNewCaptureSymbol = "VrimOpenCvIoNewCapture";

// cv::imencode(extension, *image, *bytes) with the default parameters; OpenCV's exceptions pass.
using VrimOpenCvIoEncodeFunction = bool (*)(const char* extension, const cv::Mat* image, std::vector<uint8_t>* bytes);
// new cv::VideoCapture(): the caller deletes it (its destructor is virtual).
using VrimOpenCvIoNewCaptureFunction = cv::VideoCapture* (*)();
