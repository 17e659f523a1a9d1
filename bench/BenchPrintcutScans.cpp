// The photo scans of print-and-cut: the mat photo scan of a 4032 x 3024 phone photo, and
// scan-and-cut straightening an A4 sheet from a 300 dpi scan.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "foundation/CDV_Path.h"
#include "printcut/scan/CDV_VrimIScanAnalysis.h"
#include "printcut/scan/CDV_VrimScanCutRectify.h"
#include "support/BenchSupport.h"
#include "image/CDV_Image.h"

namespace {

// Copies pixel by pixel and reverses the channel order, since OpenCV keeps blue first and the
// image takes red first. The source must be CV_8UC3, as each pixel is read as a cv::Vec3b.
void ToImage(const cv::Mat& bgr, CDV_Image& image)
{
  image.Create(bgr.cols, bgr.rows, 24, nullptr, false);
  for (int y = 0; y < bgr.rows; ++y)
    for (int x = 0; x < bgr.cols; ++x)
    {
      const cv::Vec3b p = bgr.at<cv::Vec3b>(y, x);
      uint8_t* t = image.GetPixelPtr(x, y);
      t[0] = p[2];
      t[1] = p[1];
      t[2] = p[0];
    }
}

// A marked mat (edge marks, a grey working area) photographed askew, 4032 x 3024.
void MakeMatPhoto(CDV_Image& image)
{
  // Scales the layout to pixels: 1014 x 1207 units become a sheet of 2332 x 2776.
  const float s = 2.3f;
  cv::Mat sheet(int(1207 * s), int(1014 * s), CV_8UC3, cv::Scalar(255, 255, 255));
  const cv::Point2f tl(50, 50), tr(964, 50), br(958, 1157), bl(56, 1157);
  const cv::Point2f canvasCorners[4] = {{0, 0}, {870.2362f, 0}, {870.2362f, 1054.4882f}, {0, 1054.4882f}};
  const cv::Point2f marks4[4] = {tl * s, tr * s, br * s, bl * s};
  // The transform is solved from marks to canvas and then inverted, so the working area can be
  // given in canvas units and still follow the marks, whose bottom edge is narrower (902 units
  // against 914).
  const cv::Mat canvasToSheet = cv::getPerspectiveTransform(marks4, canvasCorners).inv();
  std::vector<cv::Point2f> canvas = {{50, 180}, {828, 180}, {828, 954}, {50, 954}}, onSheet;
  cv::perspectiveTransform(canvas, onSheet, canvasToSheet);
  std::vector<cv::Point> area;
  for (const cv::Point2f& p : onSheet)
    area.emplace_back(int(std::lround(p.x)), int(std::lround(p.y)));
  cv::fillConvexPoly(sheet, area, cv::Scalar(150, 150, 150));
  const cv::Point2f marks[] = {tl, tr, br, bl, {53, 604}, {961, 604}, {355, 50}, {660, 50}, {510, 1157}};
  // Each mark is centred on its point: 18 pixels either side plus the middle one make 37.
  for (const cv::Point2f& m : marks)
    cv::rectangle(sheet, cv::Rect(int(m.x * s) - 18, int(m.y * s) - 18, 37, 37), cv::Scalar(0, 0, 0), cv::FILLED);
  cv::Mat photo(3024, 4032, CV_8UC3, cv::Scalar(30, 30, 30));
  const cv::Point2f sheetCorners[4] = {{0, 0}, {float(sheet.cols), 0}, {float(sheet.cols), float(sheet.rows)},
                                       {0, float(sheet.rows)}};
  const cv::Point2f photoCorners[4] = {{900, 60}, {3250, 140}, {3180, 2950}, {840, 2880}};
  // The transparent border leaves the dark background already in the photo wherever the warped
  // sheet does not reach; a constant border would paint over it.
  cv::warpPerspective(sheet, photo, cv::getPerspectiveTransform(sheetCorners, photoCorners), photo.size(),
                      cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  ToImage(photo, image);
}

void BM_MatPhotoScan(benchmark::State& state)
{
  CDV_Image photo;
  MakeMatPhoto(photo);
  std::string png;
  CDV_VrimIScanAnalysis::GetOutputPath(png);
  for (auto _ : state)
  {
    // A new analysis for each iteration carries no result over from the last, so its construction
    // and destruction are timed too.
    CDV_VrimIScanAnalysis analysis;
    if (!analysis.Run(photo, png))
    {
      state.SkipWithError("the mat was not found");
      // Leaves the loop rather than the function, so the output file is still removed below.
      break;
    }
    benchmark::DoNotOptimize(analysis.m_Cropped.data);
  }
  std::remove(png.c_str());
}
BENCHMARK(BM_MatPhotoScan)->Unit(benchmark::kMillisecond);

void BM_ScanCutRectifyA4(benchmark::State& state)
{
  // An A4 sheet at 300 dpi (2480 x 3508) lying askew in a 2700 x 3700 scan.
  cv::Mat scan(3700, 2700, CV_8UC3, cv::Scalar(200, 200, 200));
  cv::rectangle(scan, cv::Rect(150, 120, 2400, 3450), cv::Scalar(250, 250, 250), cv::FILLED);
  CDV_Image picture;
  ToImage(scan, picture);
  CDV_VrimScanCutRectifyParams params;
  // Corners go row by row (top left, top right, bottom left, bottom right), not around the sheet.
  // The drawn sheet is upright; the skew comes from these points, as the top edge drops from 100
  // to 140.
  const double corners[4][2] = {{110, 100}, {2560, 140}, {130, 3590}, {2590, 3570}};
  for (int i = 0; i < 4; ++i)
  {
    params.m_corners[i][0] = corners[i][0];
    params.m_corners[i][1] = corners[i][1];
  }
  GetScanCutSheetSize(4, params.m_dWidth, params.m_dHeight);
  std::string jpg;
  GetScanCutOutputPath(jpg);
  params.m_pOutputPath = new CDV_Path(jpg);
  for (auto _ : state)
  {
    // Every iteration gets the same picture, corners and output path, so the passes repeat the
    // same work.
    if (!CDV_VrimScanCutRectify(picture, params))
    {
      state.SkipWithError("rectification failed");
      break;
    }
  }
  std::remove(jpg.c_str());
}
BENCHMARK(BM_ScanCutRectifyA4)->Unit(benchmark::kMillisecond);

}  // namespace
