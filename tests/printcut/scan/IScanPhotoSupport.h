// A photo of a marked mat for the mat photo scan tests: the mat seen from above (1014 x 1207):
// white, dark square marks along its edges (the side ones slightly slanted, as in any photo, so
// that their lines fit), a grey working area whose corners lie at canvas (50, 180), (828, 180),
// (828, 954), (50, 954) and a dark dot at canvas (439, 567); photographed askew on a dark
// background (1400 x 1500) and slightly blurred.
#pragma once

#include <cmath>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "image/CDV_Image.h"

namespace iscantest {

inline cv::Mat MarkedMatPhoto()
{
  cv::Mat sheet(1207, 1014, CV_8UC3, cv::Scalar(255, 255, 255));
  const cv::Point2f tl(50, 50), tr(964, 50), br(958, 1157), bl(56, 1157);
  const cv::Point2f canvasCorners[4] = {{0, 0}, {870.2362f, 0}, {870.2362f, 1054.4882f}, {0, 1054.4882f}};
  const cv::Point2f marks4[4] = {tl, tr, br, bl};
  const cv::Mat sheetToCanvas = cv::getPerspectiveTransform(marks4, canvasCorners);
  const cv::Mat canvasToSheet = sheetToCanvas.inv();
  std::vector<cv::Point2f> canvas = {{50, 180}, {828, 180}, {828, 954}, {50, 954}, {439, 567}}, onSheet;
  cv::perspectiveTransform(canvas, onSheet, canvasToSheet);
  std::vector<cv::Point> area;
  for (int i = 0; i < 4; ++i)
    area.emplace_back(int(std::lround(onSheet[i].x)), int(std::lround(onSheet[i].y)));
  cv::fillConvexPoly(sheet, area, cv::Scalar(150, 150, 150));
  cv::circle(sheet, cv::Point(int(onSheet[4].x), int(onSheet[4].y)), 6, cv::Scalar(0, 0, 0), cv::FILLED);
  const cv::Point2f marks[] = {tl, tr, br, bl, {53, 604}, {961, 604}, {355, 50}, {660, 50}, {510, 1157}};
  for (const cv::Point2f& m : marks)
    cv::rectangle(sheet, cv::Rect(int(m.x) - 8, int(m.y) - 8, 17, 17), cv::Scalar(0, 0, 0), cv::FILLED);
  cv::Mat photo(1500, 1400, CV_8UC3, cv::Scalar(30, 30, 30));
  const cv::Point2f sheetCorners[4] = {{0, 0}, {1014, 0}, {1014, 1207}, {0, 1207}};
  const cv::Point2f photoCorners[4] = {{180, 120}, {1230, 160}, {1200, 1420}, {150, 1380}};
  cv::warpPerspective(sheet, photo, cv::getPerspectiveTransform(sheetCorners, photoCorners), photo.size(),
                      cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  cv::GaussianBlur(photo, photo, cv::Size(3, 3), 0);
  return photo;
}

// The BGR matrix as a 24-bit RGB picture.
inline bool MatToRgbImage(const cv::Mat& mat, CDV_Image& image)
{
  if (!image.Create(mat.cols, mat.rows, 24, nullptr, false))
    return false;
  for (int y = 0; y < mat.rows; ++y)
    for (int x = 0; x < mat.cols; ++x)
    {
      const cv::Vec3b p = mat.at<cv::Vec3b>(y, x);
      uint8_t* t = image.GetPixelPtr(x, y);
      t[0] = p[2];
      t[1] = p[1];
      t[2] = p[0];
    }
  return true;
}

}  // namespace iscantest
