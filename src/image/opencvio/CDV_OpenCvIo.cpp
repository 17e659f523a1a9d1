/*
 * Loads the OpenCV module on first use and forwards encoding and capture creation to the two
 * functions found in it. The three DV_ functions go through Module(), which makes one attempt per
 * process and keeps the outcome in a shared record that does not change afterwards. A failed
 * attempt is not repeated: later calls answer false or null from the stored record.
 */
#include "image/opencvio/CDV_OpenCvIo.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Resources.h"
#include "image/opencvio/module/VrimOpenCvIo.h"

#ifndef VRIM_INSTALLED_OPENCV_IO
#define VRIM_INSTALLED_OPENCV_IO "../lib/vrim/modules"
#endif

const char* const kDV_InstalledOpenCvIoFolder = VRIM_INSTALLED_OPENCV_IO;

namespace {

// Outcome of the single load attempt. Both function pointers are set before `loaded` becomes true,
// so `loaded` is the one test needed before calling them.
struct OpenCvIo
{
  std::once_flag once;
  bool loaded = false;
  std::string error;
  VrimOpenCvIoEncodeFunction encode = nullptr;
  VrimOpenCvIoNewCaptureFunction newCapture = nullptr;
};

OpenCvIo& Module()
{
  static OpenCvIo module;
  // call_once makes concurrent first callers wait until the attempt has ended, so the fields can
  // be read without a lock.
  std::call_once(module.once, [] {
    const std::vector<std::string> paths = GetOpenCvIoModulePaths(GetExecutableFolderPath());
    if (paths.empty())
      module.error = "the program's folder is not known";
    for (const std::string& path : paths)
    {
      // Kept for the life of the process: OpenCV's libraries are not made to be unloaded.
      void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr)
      {
        // dlerror reports the latest dl failure and clears it, so it is read before the next path
        // is tried.
        const char* why = dlerror();
        module.error += (module.error.empty() ? "" : "; ") + std::string(why != nullptr ? why : path);
        continue;
      }
      auto encode = reinterpret_cast<VrimOpenCvIoEncodeFunction>(dlsym(handle, kVrimOpenCvIoEncodeSymbol));
      auto newCapture = reinterpret_cast<VrimOpenCvIoNewCaptureFunction>(dlsym(handle, kVrimOpenCvIoNewCaptureSymbol));
      // A library that lacks either function is closed and counts as a failure of that path; the
      // search goes on with the next one.
      if (encode == nullptr || newCapture == nullptr)
      {
        module.error += (module.error.empty() ? "" : "; ") + path + " lacks the module's functions";
        dlclose(handle);
        continue;
      }
      module.encode = encode;
      module.newCapture = newCapture;
      module.loaded = true;
      // Drops the reasons collected from an earlier path, so `error` is empty after a success.
      module.error.clear();
      return;
    }
    // Said once: the scan and the camera only tell the user that their step failed.
    WriteProgramLog(GetProgramLog(), "Picture codecs and camera unavailable: %s", module.error.c_str());
  });
  return module;
}

}  // namespace

std::vector<std::string> GetOpenCvIoModulePaths(const std::string& executableFolder)
{
  if (executableFolder.empty())
    return {};
  namespace fs = std::filesystem;
  const fs::path folder(executableFolder);
  // The ".." is resolved in the text alone, without touching the disk: "/opt/bin" with
  // "../lib/vrim/modules" gives "/opt/lib/vrim/modules/vrim-opencv-io.so".
  return {(folder / kDV_OpenCvIoModuleName).string(),
          (folder / kDV_InstalledOpenCvIoFolder / kDV_OpenCvIoModuleName).lexically_normal().string()};
}

bool DV_LoadOpenCvIo(std::string* error)
{
  const OpenCvIo& module = Module();
  if (!module.loaded && error != nullptr)
    *error = module.error;
  return module.loaded;
}

bool DV_EncodeImage(const char* extension, const cv::Mat& image, std::vector<uint8_t>& bytes)
{
  const OpenCvIo& module = Module();
  return module.loaded && extension != nullptr && module.encode(extension, &image, &bytes);
}

std::unique_ptr<cv::VideoCapture> DV_NewVideoCapture()
{
  const OpenCvIo& module = Module();
  // The capture's code lives in the module, which stays loaded, so the caller may destroy the
  // capture at any later time.
  return std::unique_ptr<cv::VideoCapture>(module.loaded ? module.newCapture() : nullptr);
}
