// The trace window's image state and its preparation: the source picture, the working picture
// each trace mode traces (black and white, colour layers, single colour, point outline, and the
// foreground cut-out with GrabCut), the crop rectangle and the GrabCut model. The window owns one
// and runs PrepareWorkingImage at once or on its worker (NeedsWorker decides).
#pragma once

#include <cstdint>

#include <opencv2/core.hpp>

#include "image/CDV_Image.h"

class CDV_Path;
class CDV_TraceOptions;

// Pictures above this many pixels (after resampling) are prepared on the worker.
constexpr double kTracePrepareAtOncePixels = 10000000.0;
// GrabCut runs on crop rectangles of at least this many pixels a side.
constexpr int64_t kTraceGrabCutMinSide = 2;
constexpr int kTraceGrabCutIterations = 5;

// Labels of the GrabCut mask.
constexpr uint8_t kTraceMaskBackground = 0;
constexpr uint8_t kTraceMaskForeground = 1;
constexpr uint8_t kTraceMaskProbableBackground = 2;
constexpr uint8_t kTraceMaskProbableForeground = 3;

struct CDV_TraceCropRect
{
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

class CDV_VrimAutotrace4Prepare
{
public:
  explicit CDV_VrimAutotrace4Prepare(CDV_TraceOptions& options) : m_Options(options) {}
  virtual ~CDV_VrimAutotrace4Prepare() = default;
  CDV_VrimAutotrace4Prepare(const CDV_VrimAutotrace4Prepare&) = delete;
  CDV_VrimAutotrace4Prepare& operator=(const CDV_VrimAutotrace4Prepare&) = delete;

  // Takes a loaded picture (converted to 32 bits a pixel) as the source: the crop becomes the
  // whole picture, the GrabCut matrix is dropped and the state is dirty. False for a picture
  // without pixels (nothing changes).
  bool SetSource(const CDV_Image& picture);
  // Loads a picture file through the loader the file-type registration finds for it, at 32 bits
  // a pixel, with the file's resolution (72 when it gives none), and takes it as the source.
  // False, with the load-failed flag set and the previous state kept, when no loader reads it.
  bool LoadSourceFile(const CDV_Path& path);

  // Whether preparing a width x height picture at the percentage in that mode belongs on the
  // worker: more than 10,000,000 pixels after resampling, or mode 1 or 4.
  static bool NeedsWorker(int64_t width, int64_t height, int64_t resamplePercent, int32_t mode);
  bool NeedsWorker() const;

  // Prepares the working picture for the options' mode (see the trace window's modes). Runs on
  // whichever thread calls it; the caller keeps the preview off the pictures meanwhile.
  void PrepareWorkingImage();

  // The source's first three bytes of each pixel, reversed, into a rows x columns matrix of
  // three 8-bit channels; the model must be built afresh.
  void CopySourceToMatrix();
  // The rectangle GrabCut is given for the crop rectangle: (left, top, width, height), the width
  // one less when the crop reaches the matrix's right and bottom edges.
  static cv::Rect GrabCutRect(const CDV_TraceCropRect& crop, int columns, int rows);
  // Five GrabCut iterations (from the rectangle the first time and after the user moved the
  // crop, keeping the user's definite labels; from the mask otherwise), then the working picture
  // shows the foreground black. False, with nothing run, for a crop under 2 x 2 pixels or outside
  // the picture, and when OpenCV reports an error.
  bool RunGrabCut();

  // Resamples the source to the options' percentage of the loaded picture and rebuilds the crop
  // rectangle from its fractions of the size.
  void ApplyResample();
  // Remembers the crop rectangle as fractions of the source size.
  void StoreCropFractions();

  CDV_TraceOptions& m_Options;
  CDV_Image m_Loaded;   // the picture as loaded (32 bits)
  CDV_Image m_Source;   // resampled when asked
  CDV_Image m_Working;  // 8 bits a pixel, or the quantised picture with its palette (mode 1)
  CDV_TraceCropRect m_Crop;
  double m_CropFractions[4] = {0.0, 0.0, 1.0, 1.0};
  int64_t m_nAppliedPercent = 100;

  cv::Mat m_Matrix;
  cv::Mat m_BackgroundModel;
  cv::Mat m_ForegroundModel;
  cv::Mat m_Mask;
  uint8_t m_bMatrixMade = 0;
  uint8_t m_bModelInitialised = 0;

  int64_t m_nResolutionX = 72;
  int64_t m_nResolutionY = 72;
  uint8_t m_bLoadFailed = 0;
  uint8_t m_bDirty = 1;
  uint8_t m_bCropChanged = 0;
  uint8_t m_bResampleChanged = 0;

private:
  void FillWorkingFromMask();
};
