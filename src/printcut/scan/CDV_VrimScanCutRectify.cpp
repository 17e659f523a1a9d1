/*
 * Straightens a quadrilateral of a picture into an upright JPEG and supplies the geometry around
 * that step: default handles, sheet sizes, size texts and page marks. CDV_VrimScanCutRectify
 * checks its input first, then warps, encodes in memory and replaces the output file, reporting a
 * failure code at the first step that fails. The functions share no state. Corner arrays run
 * top-left, top-right, bottom-left, bottom-right, and the outline steps swap the last two to walk
 * round the shape.
 */
#include "printcut/scan/CDV_VrimScanCutRectify.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "printcut/scan/CDV_VrimIScanAnalysis.h"
#include "image/CDV_Image.h"
#include "image/opencvio/CDV_OpenCvIo.h"

namespace {

// Stores the code when the caller wants one and returns false, so each check can fail in a single
// return.
bool RectifyFailed(int* failure, int code)
{
  if (failure != nullptr)
    *failure = code;
  return false;
}

// The z component of (b - a) x (c - b).
double TurnAt(const double a[2], const double b[2], const double c[2])
{
  return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
}

}  // namespace

CDV_VrimScanCutRectifyParams::CDV_VrimScanCutRectifyParams() = default;

// Deletes the path, so the caller must hand over one made with new, or leave it null.
CDV_VrimScanCutRectifyParams::~CDV_VrimScanCutRectifyParams()
{
  delete m_pOutputPath;
  m_pOutputPath = nullptr;
}

CDV_VrimScanCutDetectParams::~CDV_VrimScanCutDetectParams() { ReleaseImagePath(); }

void CDV_VrimScanCutDetectParams::ReleaseImagePath()
{
  delete m_pImagePath;
  // Cleared so that the destructor's own call after an earlier release deletes nothing twice.
  m_pImagePath = nullptr;
}

bool IsScanCutQuadValid(const double corners[4][2])
{
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(corners[i][0]) || !std::isfinite(corners[i][1]))
      return false;
  // Walk round the outline: top-left, top-right, bottom-right, bottom-left.
  const double* ring[4] = {corners[0], corners[1], corners[3], corners[2]};
  // Four turns of one sign mean a convex outline; a crossed one has both signs, and three corners
  // in line give 0. Either direction passes, so a mirrored quadrilateral is accepted.
  int sign = 0;
  double area = 0.0;
  for (int i = 0; i < 4; ++i)
  {
    const double turn = TurnAt(ring[i], ring[(i + 1) % 4], ring[(i + 2) % 4]);
    const int s = turn > 0.0 ? 1 : (turn < 0.0 ? -1 : 0);
    if (s == 0 || (sign != 0 && s != sign))
      return false;
    sign = s;
    area += ring[i][0] * ring[(i + 1) % 4][1] - ring[(i + 1) % 4][0] * ring[i][1];
  }
  // The sum is twice the area: a 100 x 100 square adds up to 20000, giving 10000. Less than one
  // square pixel is refused.
  return std::fabs(area) / 2.0 >= 1.0;
}

bool CDV_VrimScanCutRectify(const CDV_Image& picture, const CDV_VrimScanCutRectifyParams& params, int* failure,
                            int64_t size[2])
{
  const int bytesPerPixel = picture.GetBitsPerPixel() / 8;
  if (picture.GetPixels() == nullptr || picture.GetWidth() <= 0 || picture.GetHeight() <= 0 ||
      (bytesPerPixel != 3 && bytesPerPixel != 4))
    return RectifyFailed(failure, kVrimScanCutBadPicture);
  if (!IsScanCutQuadValid(params.m_corners))
    return RectifyFailed(failure, kVrimScanCutBadCorners);
  // The negated comparisons also refuse NaN, which would slip through a test for <= 0.
  if (!(params.m_dWidth > 0.0) || !(params.m_dHeight > 0.0) || !(params.m_dDpi > 0.0) ||
      params.m_dWidth > kVrimScanCutMaxSheetInches || params.m_dHeight > kVrimScanCutMaxSheetInches ||
      params.m_dDpi > 1200.0)
    return RectifyFailed(failure, kVrimScanCutBadSize);
  // Letter size at 72 dpi gives 612 x 792; A4 gives 595.28 x 841.89, cut to 595 x 841.
  const int columns = static_cast<int>(params.m_dWidth * params.m_dDpi);
  const int rows = static_cast<int>(params.m_dHeight * params.m_dDpi);
  // Multiplied in 64 bits because sides within the limits can overflow an int: 120 inches at 1200
  // dpi is 144000 a side.
  if (columns <= 0 || rows <= 0 || int64_t(columns) * rows > kVrimScanCutMaxPixels)
    return RectifyFailed(failure, kVrimScanCutBadSize);
  if (params.m_pOutputPath == nullptr || params.m_pOutputPath->GetPathString().empty())
    return RectifyFailed(failure, kVrimScanCutNoOutput);
  try
  {
    const cv::Mat source = CDV_VrimIScanAnalysis::ImageToMat(picture);
    if (source.empty())
      return RectifyFailed(failure, kVrimScanCutBadPicture);
    const double (*c)[2] = params.m_corners;
    // Points are paired by index, so both arrays go round the outline and c[3] comes before c[2].
    const cv::Point2f from[4] = {{float(c[0][0]), float(c[0][1])},
                                 {float(c[1][0]), float(c[1][1])},
                                 {float(c[3][0]), float(c[3][1])},
                                 {float(c[2][0]), float(c[2][1])}};
    const cv::Point2f to[4] = {{0.0f, 0.0f}, {float(columns), 0.0f}, {float(columns), float(rows)}, {0.0f, float(rows)}};
    const cv::Mat map = cv::getPerspectiveTransform(from, to, cv::DECOMP_LU);
    cv::Mat result(rows, columns, CV_8UC3, cv::Scalar(0, 0, 0));
    // Where the quadrilateral reaches outside the source, the result is black.
    cv::warpPerspective(source, result, map, result.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
    std::vector<uint8_t> bytes;
    if (!DV_EncodeImage(".jpg", result, bytes))
      return RectifyFailed(failure, kVrimScanCutWriteFailed);
    // The JPEG is complete in memory by now, so a failed encoding never touches the output file.
    CDV_FileReplacement file;
    if (!file.Begin(params.m_pOutputPath->GetPathString()) || !file.Write(bytes.data(), bytes.size()) ||
        !file.Commit(true))
      return RectifyFailed(failure, kVrimScanCutWriteFailed);
  }
  catch (const cv::Exception&)
  {
    // OpenCV exceptions from the warp end up with this code too, not just those from encoding.
    return RectifyFailed(failure, kVrimScanCutWriteFailed);
  }
  if (size != nullptr)
  {
    size[0] = columns;
    size[1] = rows;
  }
  if (failure != nullptr)
    *failure = kVrimScanCutOk;
  return true;
}

void GetScanCutDefaultHandles(int64_t width, int64_t height, double handles[4][2])
{
  // An 850 x 1100 picture gives trunc(212.5) = 212, so the handles start at (212, 212) and (638,
  // 888) on one diagonal.
  const double inset = std::trunc(double(std::min(width, height)) * 0.25);
  const double w = double(width);
  const double h = double(height);
  const double points[4][2] = {{inset, inset}, {w - inset, inset}, {inset, h - inset}, {w - inset, h - inset}};
  for (int i = 0; i < 4; ++i)
  {
    handles[i][0] = points[i][0];
    handles[i][1] = points[i][1];
  }
}

bool GetScanCutSheetSize(int index, double& width, double& height)
{
  // The A sizes are millimetres over 25.4, such as 210 / 25.4 for the A4 width. An index outside
  // the table leaves width and height untouched.
  static const double sizes[5][2] = {{8.5, 11.0},
                                     {12.0, 12.0},
                                     {12.0, 24.0},
                                     {11.69291338582677, 16.53543307086614},
                                     {8.26771653543307, 11.69291338582677}};
  if (index < 0 || index >= 5)
    return false;
  width = sizes[index][0];
  height = sizes[index][1];
  return true;
}

std::string FormatScanCutSize(double inches, double unitFactor) { return FormatCLocale("%.3f", inches * unitFactor); }

void ComputeScanCutPageMarks(bool customMarks, const double points[4][2], double dpi, double width, double height,
                             double marks[4][2], double bounds[4])
{
  // A dpi of 0 or less falls through to the sheet's corners, which avoids dividing by zero.
  if (customMarks && dpi > 0.0)
  {
    for (int i = 0; i < 4; ++i)
    {
      marks[i][0] = points[i][0] / dpi;
      marks[i][1] = points[i][1] / dpi;
    }
    // Placed marks need not be square to the page, so each side takes the outermost of its two
    // marks: left marks at 72 and 80 pixels with 72 dpi put the left bound at 1.0.
    bounds[0] = std::min(marks[0][0], marks[2][0]);
    bounds[1] = std::min(marks[0][1], marks[1][1]);
    bounds[2] = std::max(marks[1][0], marks[3][0]);
    bounds[3] = std::max(marks[2][1], marks[3][1]);
    return;
  }
  const double corners[4][2] = {{0.0, 0.0}, {width, 0.0}, {0.0, height}, {width, height}};
  for (int i = 0; i < 4; ++i)
  {
    marks[i][0] = corners[i][0];
    marks[i][1] = corners[i][1];
  }
  bounds[0] = 0.0;
  bounds[1] = 0.0;
  bounds[2] = width;
  bounds[3] = height;
}

bool GetScanCutOutputPath(std::string& path)
{
  std::string folder;
  if (!GetProgramTempFolder(folder))
    return false;
  // The name is fixed, so each rectification replaces the picture before it. On failure path keeps
  // its former value.
  path = folder + "/scancut.jpg";
  return true;
}
