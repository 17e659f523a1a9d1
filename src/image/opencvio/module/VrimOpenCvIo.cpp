/*
 * Wraps cv::imencode and the creation of a cv::VideoCapture in two exported functions whose C
 * linkage keeps their names unmangled for dlsym.
 */
#include "image/opencvio/module/VrimOpenCvIo.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

extern "C" {

// Default visibility keeps the symbol in the dynamic table even when the module is built with
// hidden visibility.
__attribute__((visibility("default"))) bool VrimOpenCvIoEncode(const char* extension, const cv::Mat* image,
                                                               std::vector<uint8_t>* bytes)
{
  return cv::imencode(extension, *image, *bytes);
}

__attribute__((visibility("default"))) cv::VideoCapture* VrimOpenCvIoNewCapture()
{
  return new cv::VideoCapture();
}

}  // extern "C"

// The functions have the types the loader looks them up as.
[[maybe_unused]] constexpr VrimOpenCvIoEncodeFunction kEncodeType = &VrimOpenCvIoEncode;
[[maybe_unused]] constexpr VrimOpenCvIoNewCaptureFunction kNewCaptureType = &VrimOpenCvIoNewCapture;
