// Scan-and-cut: a scanned sheet straightened from its four corners to its true size at 72 dots
// per inch and written as a JPEG picture, with the handle placement and sheet sizes the window
// offers.
#pragma once

#include <cstdint>
#include <string>

class CDV_Image;
class CDV_Path;

// Sheet sizes beyond this (inches a side) or beyond the pixel cap are refused.
inline constexpr double kVrimScanCutMaxSheetInches = 120.0;
inline constexpr int64_t kVrimScanCutMaxPixels = int64_t(120) * 1000 * 1000;

// The rectification request: corners top-left, top-right, bottom-left, bottom-right in source
// pixels, the sheet size in inches, where the result goes and its resolution.
struct CDV_VrimScanCutRectifyParams
{
  CDV_VrimScanCutRectifyParams();
  ~CDV_VrimScanCutRectifyParams();
  CDV_VrimScanCutRectifyParams(const CDV_VrimScanCutRectifyParams&) = delete;
  CDV_VrimScanCutRectifyParams& operator=(const CDV_VrimScanCutRectifyParams&) = delete;

  double m_corners[4][2] = {};
  double m_dWidth = 1.0;
  double m_dHeight = 1.0;
  CDV_Path* m_pOutputPath = nullptr;  // owned; null writes nothing
  double m_dDpi = 72.0;
};

// The parameters of a sheet detection: four points, a further pair, the picture to examine
// (owned) and the resolution.
struct CDV_VrimScanCutDetectParams
{
  CDV_VrimScanCutDetectParams() = default;
  // Releases the picture location.
  ~CDV_VrimScanCutDetectParams();
  CDV_VrimScanCutDetectParams(const CDV_VrimScanCutDetectParams&) = delete;
  CDV_VrimScanCutDetectParams& operator=(const CDV_VrimScanCutDetectParams&) = delete;

  // Deletes the picture location, if any, and clears it.
  void ReleaseImagePath();

  double m_points[4][2] = {};
  double m_pair[2] = {1.0, 1.0};
  CDV_Path* m_pImagePath = nullptr;  // owned
  double m_dDpi = 72.0;
};

// Why a rectification failed (0 when it did not).
enum CDV_VrimScanCutFailure : int
{
  kVrimScanCutOk = 0,
  kVrimScanCutBadPicture = 1,   // no pixels, or a depth other than 24 or 32 bits
  kVrimScanCutBadCorners = 2,   // a crossed, folded or degenerate quadrilateral, or not finite
  kVrimScanCutBadSize = 3,      // a size of 0 or less, too large, or too many pixels
  kVrimScanCutNoOutput = 4,     // no output path
  kVrimScanCutWriteFailed = 5,  // encoding or writing the picture failed
};

// Straightens the picture's quadrilateral onto columns = width x dpi by rows = height x dpi
// (each truncated) and writes it to the output path (JPEG, replaced in one step). True on
// success; `failure` (when given) tells why not; `size` (when given) gets columns and rows.
bool CDV_VrimScanCutRectify(const CDV_Image& picture, const CDV_VrimScanCutRectifyParams& params,
                            int* failure = nullptr, int64_t size[2] = nullptr);

// True when the four corners (top-left, top-right, bottom-left, bottom-right) form a simple
// convex quadrilateral of some area with finite coordinates.
bool IsScanCutQuadValid(const double corners[4][2]);

// The handles of a w x h picture: 25 % of the shorter side (truncated) in from each corner.
void GetScanCutDefaultHandles(int64_t width, int64_t height, double handles[4][2]);

// The fixed sheet sizes of the size list, width x height in inches: 0 "8.5 x 11", 1 "12 x 12",
// 2 "12 x 24", 3 A3, 4 A4. False for other indexes (the custom entry).
bool GetScanCutSheetSize(int index, double& width, double& height);

// A size in inches as the fields show it: times the unit factor, three decimals, C locale.
std::string FormatScanCutSize(double inches, double unitFactor);

// The page's registration marks after scan-and-cut, in inches (top-left, top-right, bottom-left,
// bottom-right) and their bounds (left, top, right, bottom): with custom marks the placed points
// (pixels at `dpi`) divided by `dpi`, otherwise the sheet's corners.
void ComputeScanCutPageMarks(bool customMarks, const double points[4][2], double dpi, double width, double height,
                             double marks[4][2], double bounds[4]);

// Where the rectified picture goes: "scancut.jpg" in the program's own private temporary
// folder. False when that folder cannot be had.
bool GetScanCutOutputPath(std::string& path);
