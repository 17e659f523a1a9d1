// OpenCV's picture codecs and video capture, in a module of the program's own that is loaded at
// their first use. The two libraries bring some 130 others with them (GDAL and its formats, the
// video codecs, GStreamer): linked into the program, every start maps and binds them all, some
// 0.18 s of processor time, where only the scan-and-cut pictures and the camera need them.
//
// The module is "vrim-opencv-io.so": beside the executable in a build tree, in the installed
// folder (kDV_InstalledOpenCvIoFolder, relative to the executable's folder) otherwise.
// Every function here may be called from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cv {
class Mat;
class VideoCapture;
}  // namespace cv

constexpr const char* kDV_OpenCvIoModuleName = "vrim-opencv-io.so";

// Where an installed program's module is, relative to the folder of its executable (the build
// sets it from the installation's folders: "../lib/vrim/modules" for "<prefix>/bin/vrim").
extern const char* const kDV_InstalledOpenCvIoFolder;

// The paths the module is looked for at, in order, for an executable in `executableFolder`:
// beside it, then in the installed folder. Empty for an empty folder.
std::vector<std::string> GetOpenCvIoModulePaths(const std::string& executableFolder);

// Loads the module at the first call and says whether it is loaded. When it is not, `error`
// (when given) gets the reason: the paths tried and the system's message for each. The first
// failure also writes that reason to the program log, once in the life of the process.
bool DV_LoadOpenCvIo(std::string* error = nullptr);

// Encodes `image` in the format of the file-name extension (".png", ".jpg") with OpenCV's
// default parameters, as cv::imencode does. False when OpenCV cannot, or when the module does not
// load. OpenCV's exceptions pass through.
bool DV_EncodeImage(const char* extension, const cv::Mat& image, std::vector<uint8_t>& bytes);

// A new video capture, not yet opened; null when the module does not load. Its member
// functions are virtual and reach OpenCV through the module.
std::unique_ptr<cv::VideoCapture> DV_NewVideoCapture();
