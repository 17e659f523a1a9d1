/*
 * Turns a photo of a sheet into a straight, cropped picture in three steps that Run calls in a
 * fixed order. FindSheet locates the outline on a shrunken grey copy, FindMarks collects the dark
 * marks near its edges, and FindCropRect places the canvas and the crop by them. The steps hand
 * results on through members such as m_ReduceScale and the mark lists, so each relies on those
 * before it. Searching happens at reduced size, while both maps are scaled up to fit the full
 * photo, which Run then warps in colour.
 */
#include "printcut/scan/CDV_VrimIScanAnalysis.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "foundation/CDV_FileReplacement.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "image/CDV_Image.h"
#include "image/opencvio/CDV_OpenCvIo.h"

namespace {

using Points = std::vector<cv::Point2f>;

// Sorts along one axis and keeps the points within `tolerance` of the first on the other.
void KeepInLine(Points& points, bool byY, float tolerance)
{
  // The order outlives the filter, and FindCropRect indexes by it: entry 0 is the topmost mark of
  // a side edge or the leftmost of the top or bottom one.
  std::stable_sort(points.begin(), points.end(),
                   [byY](const cv::Point2f& a, const cv::Point2f& b) { return byY ? a.y < b.y : a.x < b.x; });
  if (points.empty())
    return;
  // The first point after sorting is the yardstick for the rest. With tolerance 15 and a first x
  // of 40, a point at x 54 stays and one at 55 is dropped.
  const cv::Point2f first = points.front();
  Points kept;
  for (const cv::Point2f& p : points)
    if (std::fabs(byY ? p.x - first.x : p.y - first.y) < tolerance)
      kept.push_back(p);
  points.swap(kept);
}

cv::Point RoundedPoint(double x, double y) { return cv::Point(int(std::lround(x)), int(std::lround(y))); }

}  // namespace

cv::Mat CDV_VrimIScanAnalysis::ImageToMat(const CDV_Image& image)
{
  // 24 bits give 3 bytes and 32 give 4; other depths return an empty matrix, which Run takes as
  // failure.
  const int bytes = image.GetBitsPerPixel() / 8;
  if (image.GetPixels() == nullptr || image.GetWidth() <= 0 || image.GetHeight() <= 0 || (bytes != 3 && bytes != 4))
    return cv::Mat();
  cv::Mat mat(int(image.GetHeight()), int(image.GetWidth()), CV_8UC3);
  for (int y = 0; y < mat.rows; ++y)
  {
    const uint8_t* from = image.GetPixelPtr(0, y);
    uint8_t* to = mat.ptr<uint8_t>(y);
    for (int x = 0; x < mat.cols; ++x, from += bytes, to += 3)
    {
      // The outer two channels trade places, giving the BGR order that FindSheet's grey conversion
      // expects; a fourth byte is skipped by the step of `from`.
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  return mat;
}

bool CDV_VrimIScanAnalysis::MatToImage(const cv::Mat& mat, CDV_Image& image)
{
  if (mat.empty() || mat.type() != CV_8UC3 || !image.Create(mat.cols, mat.rows, 24, nullptr, false))
    return false;
  for (int y = 0; y < mat.rows; ++y)
  {
    const uint8_t* from = mat.ptr<uint8_t>(y);
    uint8_t* to = image.GetPixelPtr(0, y);
    for (int x = 0; x < mat.cols; ++x, from += 3, to += 3)
    {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  return true;
}

bool CDV_VrimIScanAnalysis::FitLine(const Points& points, double& slope, double& intercept, double& r)
{
  double n = double(points.size()), sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  for (const cv::Point2f& p : points)
  {
    sx += p.x;
    sy += p.y;
    sxx += double(p.x) * p.x;
    syy += double(p.y) * p.y;
    sxy += double(p.x) * p.y;
  }
  // No points, a single point or a shared x make this zero, and the fit is refused. For (0,1) and
  // (2,5) it is 2*4 - 2*2 = 4, which gives slope 2, intercept 1 and r 1.
  const double d = n * sxx - sx * sx;
  if (d == 0.0)
  {
    slope = intercept = r = 0.0;
    return false;
  }
  slope = (n * sxy - sx * sy) / d;
  intercept = (sy * sxx - sx * sxy) / d;
  // When all y agree the spread is 0, and r becomes 0 instead of a division by zero.
  const double spread = (sxx - sx * sx / n) * (syy - sy * sy / n);
  r = spread > 0.0 ? (sxy - sx * sy / n) / std::sqrt(spread) : 0.0;
  return true;
}

bool CDV_VrimIScanAnalysis::FindSheet(const cv::Mat& photo, cv::Mat& sheet)
{
  cv::Mat grey;
  cv::cvtColor(photo, grey, cv::COLOR_BGR2GRAY);
  cv::Mat reduced = grey;
  m_ReduceScale = 1.0;
  // A photo of 3000 rows gets scale 2 and shrinks to 1500 rows; smaller ones keep scale 1.
  if (grey.rows > kMaxRows)
  {
    m_ReduceScale = double(grey.rows) / kMaxRows;
    cv::resize(grey, reduced, cv::Size(int(grey.cols / m_ReduceScale + 0.5), kMaxRows), 0, 0, cv::INTER_LINEAR);
  }
  // Outlines are sought at a height of 500 rows, so the pixel thresholds below mean the same for
  // every photo. From 1500 rows the scale is 3; below 500 rows the picture is enlarged.
  m_DetectScale = double(reduced.rows) / 500.0;
  cv::Mat detect;
  cv::resize(reduced, detect,
             cv::Size(int(reduced.cols / m_DetectScale + 0.5), int(reduced.rows / m_DetectScale + 0.5)), 0, 0,
             cv::INTER_LINEAR);
  cv::GaussianBlur(detect, detect, cv::Size(5, 5), 0);
  cv::Mat edges;
  cv::Canny(detect, edges, 30, 50, 3, false);
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(edges.clone(), contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  std::vector<cv::Point> best;
  double bestArea = -1.0;
  for (const auto& contour : contours)
  {
    std::vector<cv::Point> approx;
    cv::approxPolyDP(contour, approx, 0.02 * cv::arcLength(contour, true), true);
    const double area = std::fabs(cv::contourArea(contour));
    // The largest outline that simplifies to four corners wins; the lower limit drops specks.
    if (area >= 10.0 && approx.size() == 4 && area > bestArea)
    {
      bestArea = area;
      best = approx;
    }
  }
  if (best.empty())
    return false;
  // Corners are told apart by x + y and y - x, whatever order the contour lists them in. For
  // (10,20), (410,30), (20,520) and (400,510) the sums are 30, 440, 540 and 910, the differences
  // 10, -380, 500 and 110: smallest sum is top left, largest bottom right, smallest difference top
  // right, largest bottom left.
  cv::Point2f tl, tr, bl, br;
  float minSum = 0, maxSum = 0, minDiff = 0, maxDiff = 0;
  for (size_t i = 0; i < 4; ++i)
  {
    const cv::Point2f p(float(best[i].x * m_DetectScale), float(best[i].y * m_DetectScale));
    const float sum = p.x + p.y, diff = p.y - p.x;
    if (i == 0 || sum < minSum) { minSum = sum; tl = p; }
    if (i == 0 || sum > maxSum) { maxSum = sum; br = p; }
    if (i == 0 || diff < minDiff) { minDiff = diff; tr = p; }
    if (i == 0 || diff > maxDiff) { maxDiff = diff; bl = p; }
  }
  // The longer of two opposite sides sets the size, so the side foreshortened by the camera is
  // stretched rather than the other squeezed.
  const double width = std::max(cv::norm(br - bl), cv::norm(tr - tl));
  const double height = std::max(cv::norm(tr - br), cv::norm(tl - bl));
  if (width < 1.0 || height < 1.0)
    return false;
  const cv::Point2f from[4] = {tl, tr, br, bl};
  const cv::Point2f to[4] = {{0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}};
  const cv::Mat map = cv::getPerspectiveTransform(from, to, cv::DECOMP_LU);
  sheet = cv::Mat(int(height), int(width), CV_8UC1, cv::Scalar(0));
  cv::warpPerspective(reduced, sheet, map, sheet.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
  // The grey sheet uses reduced coordinates, but Run warps the original photo, so both corner sets
  // are multiplied by the reduction before the stored map is made.
  cv::Point2f fullFrom[4], fullTo[4];
  for (int i = 0; i < 4; ++i)
  {
    fullFrom[i] = from[i] * float(m_ReduceScale);
    fullTo[i] = to[i] * float(m_ReduceScale);
  }
  m_ImageToSheet = cv::getPerspectiveTransform(fullFrom, fullTo, cv::DECOMP_LU);
  return true;
}

bool CDV_VrimIScanAnalysis::FindMarks(cv::Mat& sheet)
{
  cv::Mat binary, inverted;
  cv::threshold(sheet, binary, 128, 255, cv::THRESH_BINARY);
  if (binary.empty())
    return false;
  // findContours traces non-zero pixels, so the dark marks have to become white first.
  cv::threshold(binary, inverted, 128, 255, cv::THRESH_BINARY_INV);
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(inverted.clone(), contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  const int W = sheet.cols, H = sheet.rows;
  m_LeftMarks.clear();
  m_RightMarks.clear();
  m_TopMarks.clear();
  m_BottomMarks.clear();
  for (const auto& contour : contours)
  {
    std::vector<cv::Point> approx;
    // The tolerance is five times that of FindSheet, so a small mark with ragged or rounded
    // corners still comes down to four points.
    cv::approxPolyDP(contour, approx, 0.1 * cv::arcLength(contour, true), true);
    if (std::fabs(cv::contourArea(contour)) < 20.0 || approx.size() != 4 || !cv::isContourConvex(approx))
      continue;
    const cv::Moments m = cv::moments(contour);
    if (m.m00 == 0.0)
      continue;
    const cv::Point2f centre(float(m.m10 / m.m00), float(m.m01 / m.m00));
    if (centre.x < 100)
      m_LeftMarks.push_back(centre);
    else if (centre.x > W - 100)
      m_RightMarks.push_back(centre);
    // Tested apart from the side edges, so a mark in a sheet corner counts for both: (50,60) lands
    // in the left and the top list.
    if (centre.y < 100)
      m_TopMarks.push_back(centre);
    else if (centre.y > H - 100)
      m_BottomMarks.push_back(centre);
  }
  struct Edge
  {
    Points* points;
    bool vertical;
    size_t minCount, maxCount;
  };
  const Edge edges[4] = {{&m_LeftMarks, true, 3, 4}, {&m_RightMarks, true, 3, 3}, {&m_TopMarks, false, 4, 4},
                         {&m_BottomMarks, false, 3, 3}};
  for (size_t i = 0; i < 4; ++i)
  {
    const Edge& edge = edges[i];
    // Strays leave before the fit and the count, so one mark out of line need not fail the edge.
    KeepInLine(*edge.points, edge.vertical, edge.vertical ? 15.0f : 10.0f);
    double slope = 0, intercept = 0, r = 0;
    const bool fitted = FitLine(*edge.points, slope, intercept, r);
    const size_t count = edge.points->size();
    if (count < edge.minCount || count > edge.maxCount)
      return false;
    if (i == 0 && std::fabs(r) < 0.2)
      return false;
    // A failed fit (a perfectly upright edge) draws no line.
    if (!fitted)
      continue;
    if (edge.vertical)
    {
      // The line is solved for x at the top and bottom of the sheet, which a slope of 0 would not
      // allow. Slope 50 and intercept -2000 on a height of 1000 give x 40 and x 60.
      if (slope == 0.0)
        continue;
      cv::line(sheet, RoundedPoint(-intercept / slope, 0), RoundedPoint((H - intercept) / slope, H), cv::Scalar(0), 1,
               cv::LINE_8);
    }
    else
    {
      // Lines go into the sheet itself, so they are part of the picture FindCropRect searches for
      // corners.
      cv::line(sheet, RoundedPoint(0, intercept), RoundedPoint(W, slope * W + intercept), cv::Scalar(0), 1, cv::LINE_8);
    }
  }
  return true;
}

bool CDV_VrimIScanAnalysis::FindCropRect(const cv::Mat& sheet)
{
  // These sizes cover the entries 0 and 2 read below.
  if (m_LeftMarks.empty() || m_RightMarks.size() < 3 || m_BottomMarks.empty())
    return false;
  const cv::Point2f from[4] = {m_LeftMarks[0], m_RightMarks[0], m_RightMarks[2], m_BottomMarks[0]};
  // The target is the canvas at 72 dpi: 12.0866 in * 72 = 870.2362.
  const cv::Point2f to[4] = {{0, 0}, {870.2362f, 0}, {870.2362f, 1054.4882f}, {0, 1054.4882f}};
  const cv::Mat map = cv::getPerspectiveTransform(from, to, cv::DECOMP_LU);
  cv::Mat warped(1054, 870, CV_8UC1, cv::Scalar(0));
  cv::warpPerspective(sheet, warped, map, warped.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
  // Order is top left, top right, bottom left, bottom right, matching `chosen` below.
  const cv::Rect windows[4] = {cv::Rect(14, 144, 73, 73), cv::Rect(792, 144, 73, 73), cv::Rect(14, 918, 73, 73),
                               cv::Rect(792, 918, 73, 73)};
  cv::Mat mask(warped.size(), CV_8UC1, cv::Scalar(0));
  for (const cv::Rect& window : windows)
    mask(window).setTo(255);
  std::vector<cv::Point2f> corners;
  cv::goodFeaturesToTrack(warped, corners, 40, 0.1, 14.173228346456694, mask, 3, false, 0.04);
  cv::Point2f* chosen[4] = {&m_CornerTL, &m_CornerTR, &m_CornerBL, &m_CornerBR};
  bool found[4] = {false, false, false, false};
  double distance[4] = {-1, -1, -1, -1};
  // Within each window the corner farthest from this inner point wins, which favours the outermost
  // one. At top left, (20,150) lies about 591 away and beats (80,210) at about 506.
  const cv::Point2f reference(439, 567);
  for (const cv::Point2f& corner : corners)
    for (int w = 0; w < 4; ++w)
    {
      const cv::Rect& r = windows[w];
      if (corner.x < r.x || corner.x > r.x + r.width - 1 || corner.y < r.y || corner.y > r.y + r.height - 1)
        continue;
      const double d = cv::norm(corner - reference);
      if (d > distance[w])
      {
        distance[w] = d;
        *chosen[w] = corner;
        found[w] = true;
      }
    }
  if (!(found[0] && found[1] && found[2] && found[3]))
    return false;
  // Left edge and width come from the bottom corners, top edge and height from the right ones.
  // With BL (20,980), TR (850,160) and BR (850,985) the area is 830 x 825 at (20,160), and the
  // crop 773 x 768 at (48,188).
  m_AreaRect = cv::Rect(int(m_CornerBL.x), int(m_CornerTR.y), int(m_CornerBR.x - m_CornerBL.x),
                        int(m_CornerBR.y - m_CornerTR.y));
  m_CropRect = cv::Rect(int(m_AreaRect.x + kCropInset), int(m_AreaRect.y + kCropInset),
                        int(m_AreaRect.width - 2 * kCropInset), int(m_AreaRect.height - 2 * kCropInset));
  cv::Point2f fullFrom[4];
  for (int i = 0; i < 4; ++i)
    fullFrom[i] = from[i] * float(m_ReduceScale);
  const float cw = float(kCanvasWidth * dpi), ch = float(kCanvasHeight * dpi);
  const cv::Point2f fullTo[4] = {{0, 0}, {cw, 0}, {cw, ch}, {0, ch}};
  m_SheetToCanvas = cv::getPerspectiveTransform(fullFrom, fullTo, cv::DECOMP_LU);
  // The rectangles were measured at 72 dpi and move to the canvas resolution; at dpi 72 the factor
  // is 1.
  const double f = dpi / 72.0;
  auto scaled = [f](const cv::Rect& r) {
    return cv::Rect(int(r.x * f), int(r.y * f), int(r.width * f), int(r.height * f));
  };
  m_AreaRect = scaled(m_AreaRect);
  m_CropRect = scaled(m_CropRect);
  const cv::Rect canvas(0, 0, int(kCanvasWidth * dpi), int(kCanvasHeight * dpi));
  // The intersection equals the crop just when the crop lies wholly inside the canvas, which Run
  // needs to cut it out.
  return m_CropRect.width > 0 && m_CropRect.height > 0 && (m_CropRect & canvas) == m_CropRect;
}

bool CDV_VrimIScanAnalysis::Run(const CDV_Image& photo, const std::string& pngPath)
{
  try
  {
    const cv::Mat mat = ImageToMat(photo);
    if (mat.empty())
      return false;
    // Set before FindCropRect, which sizes the canvas map by it; a value stored earlier by a
    // caller is overwritten.
    dpi = 72.0;
    cv::Mat sheet;
    if (!FindSheet(mat, sheet) || !FindMarks(sheet) || !FindCropRect(sheet))
      return false;
    cv::Mat straight(mat.size(), CV_8UC3, cv::Scalar(0, 0, 0));
    cv::warpPerspective(mat, straight, m_ImageToSheet, straight.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar());
    cv::Mat canvas(int(kCanvasHeight * dpi), int(kCanvasWidth * dpi), CV_8UC3, cv::Scalar(0, 0, 0));
    cv::warpPerspective(straight, canvas, m_SheetToCanvas, canvas.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar());
    // The clone owns its pixels, where a plain view would keep the whole canvas in memory. It is
    // set before any writing, so it stays filled even if the file fails.
    m_Cropped = canvas(m_CropRect).clone();
    if (pngPath.empty())
      return true;
    std::vector<uint8_t> bytes;
    if (!DV_EncodeImage(".png", m_Cropped, bytes))
      return false;
    CDV_FileReplacement file;
    return file.Begin(pngPath) && file.Write(bytes.data(), bytes.size()) && file.Commit(true);
  }
  catch (const cv::Exception&)
  {
    // An OpenCV error in any step counts as a failed analysis; other exceptions pass through to
    // the caller.
    return false;
  }
}

CDV_VrimObject* CDV_VrimIScanAnalysis::BuildResult(const std::string& pngPath)
{
  auto* image = new CDV_VrimObjectImage();
  if (!image->LoadFromFile(CDV_Path(pngPath), nullptr))
  {
    delete image;
    return nullptr;
  }
  image->SetSize(kImageSize, kImageSize);
  auto* group = new CDV_VrimObjectGroup();
  // Until the group accepts the image, both are separate and must be deleted one by one;
  // afterwards just the group is handed out.
  if (!group->AddChild(image))
  {
    delete image;
    delete group;
    return nullptr;
  }
  group->SetPosition(0.0, 0.0);
  image->SetPosition(kImageOffset, kImageOffset);
  return group;
}

bool CDV_VrimIScanAnalysis::GetOutputPath(std::string& path)
{
  std::string folder;
  // On failure `path` keeps its old content.
  if (!GetProgramTempFolder(folder))
    return false;
  path = folder + "/iscan.png";
  return true;
}
