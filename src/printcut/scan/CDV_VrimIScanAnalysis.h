// The mat photo scan's picture analysis: the mat found in a photo, the registration marks along
// its edges found and fitted, and the photo straightened in two perspective steps onto the
// fixed 307 x 372 mm canvas and cropped to the mat's working area.
#pragma once

#include <string>
#include <vector>

#include <opencv2/core.hpp>

class CDV_Image;
class CDV_VrimObject;

class CDV_VrimIScanAnalysis
{
public:
  // Canvas and placement of the result, in inches.
  static constexpr double kCanvasWidth = 12.086614173228346;
  static constexpr double kCanvasHeight = 14.645669291338583;
  static constexpr double kCropInset = 28.34645669291339;  // 10 mm at 72 dpi
  static constexpr double kImageSize = 10.354330708661418;
  static constexpr double kImageOffset = 0.7874015748031497;
  static constexpr int kMaxRows = 1500;

  virtual ~CDV_VrimIScanAnalysis() = default;

  // Finds the sheet and its marks and straightens the photo; true with `m_Cropped` holding the
  // working area. With an output path the picture is also written there as PNG (replaced in
  // one step). False for a photo of other depths, without a sheet, marks or a sound crop.
  virtual bool Run(const CDV_Image& photo, const std::string& pngPath = std::string());
  // The group holding one image object loaded from the written picture: the image 10.354 in
  // square at (0.787, 0.787) in, the group at the origin. Null when the picture does not load.
  // The caller owns the group.
  static CDV_VrimObject* BuildResult(const std::string& pngPath);
  // Where the picture goes: "iscan.png" in the program's own private temporary folder.
  static bool GetOutputPath(std::string& path);
  // The four-cornered sheet of the photo, seen from above (grey) in `sheet`.
  virtual bool FindSheet(const cv::Mat& photo, cv::Mat& sheet);
  // The marks of the four edges; draws the fitted edge lines into the sheet image.
  virtual bool FindMarks(cv::Mat& sheet);
  // The canvas map, the corners of the working area and the crop; false when a corner window
  // has no corner or the crop is empty or leaves the canvas.
  virtual bool FindCropRect(const cv::Mat& sheet);
  // Least-squares line y = slope x + intercept with its correlation; false when all x agree.
  static bool FitLine(const std::vector<cv::Point2f>& points, double& slope, double& intercept, double& r);
  static cv::Mat ImageToMat(const CDV_Image& image);
  static bool MatToImage(const cv::Mat& mat, CDV_Image& image);

  double dpi = 72.0;
  cv::Mat m_ImageToSheet;
  cv::Mat m_SheetToCanvas;
  std::vector<cv::Point2f> m_LeftMarks, m_RightMarks, m_TopMarks, m_BottomMarks;
  cv::Point2f m_CornerTL, m_CornerTR, m_CornerBL, m_CornerBR;
  cv::Rect m_AreaRect;
  cv::Rect m_CropRect;
  double m_DetectScale = 1.0;
  double m_ReduceScale = 1.0;
  cv::Mat m_Cropped;  // the straightened working area (BGR)
};
