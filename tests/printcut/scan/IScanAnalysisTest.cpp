// The mat photo scan's analysis steps on pictures the test draws: the line fit, the reduction
// of tall photos, and the mark counts each edge of the mat must show.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_TempFolder.h"

#include "IScanPhotoSupport.h"
#include "printcut/scan/CDV_VrimIScanAnalysis.h"
#include "image/CDV_Image.h"

namespace i_scan_analysis_test {

namespace iscan_analysis_test {

TEST(IScanFitLine, GivesSlopeInterceptAndCorrelation)
{
  double slope = 9, intercept = 9, r = 9;
  ASSERT_TRUE(CDV_VrimIScanAnalysis::FitLine({{0, 1}, {1, 3}, {2, 5}}, slope, intercept, r));
  EXPECT_DOUBLE_EQ(slope, 2.0);
  EXPECT_DOUBLE_EQ(intercept, 1.0);
  EXPECT_DOUBLE_EQ(r, 1.0);
  ASSERT_TRUE(CDV_VrimIScanAnalysis::FitLine({{0, 4}, {2, 2}, {4, 0}}, slope, intercept, r));
  EXPECT_DOUBLE_EQ(slope, -1.0);
  EXPECT_DOUBLE_EQ(intercept, 4.0);
  EXPECT_DOUBLE_EQ(r, -1.0);
  EXPECT_FALSE(CDV_VrimIScanAnalysis::FitLine({{5, 1}, {5, 7}, {5, 9}}, slope, intercept, r));
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 0.0);
  EXPECT_EQ(r, 0.0);
}

// A light sheet on a dark background in a photo of the given rows.
cv::Mat SheetPhoto(int rows)
{
  cv::Mat photo(rows, 1200, CV_8UC3, cv::Scalar(40, 40, 40));
  cv::rectangle(photo, cv::Point(200, rows / 6), cv::Point(1000, rows - rows / 6), cv::Scalar(235, 235, 235),
                cv::FILLED);
  return photo;
}

TEST(IScanFindSheet, PhotosAbove1500RowsAreReduced)
{
  struct Row
  {
    int rows;
    double reduce;
  };
  for (const Row& row : {Row{1500, 1.0}, Row{1501, 1501.0 / 1500.0}, Row{3000, 2.0}, Row{900, 1.0}})
  {
    CDV_VrimIScanAnalysis analysis;
    cv::Mat sheet;
    ASSERT_TRUE(analysis.FindSheet(SheetPhoto(row.rows), sheet)) << row.rows;
    EXPECT_DOUBLE_EQ(analysis.m_ReduceScale, row.reduce) << row.rows;
    EXPECT_DOUBLE_EQ(analysis.m_DetectScale, std::min(row.rows, 1500) / 500.0) << row.rows;
    // The sheet seen from above: about 800 x (2/3 of the rows) at the reduced scale.
    EXPECT_NEAR(sheet.cols, 800.0 / row.reduce, 12.0) << row.rows;
    EXPECT_NEAR(sheet.rows, (row.rows - 2 * (row.rows / 6)) / row.reduce, 12.0) << row.rows;
  }
}

TEST(IScanFindSheet, APhotoWithoutASheetFails)
{
  CDV_VrimIScanAnalysis analysis;
  cv::Mat sheet;
  EXPECT_FALSE(analysis.FindSheet(cv::Mat(600, 800, CV_8UC3, cv::Scalar(128, 128, 128)), sheet));
}

// A white 600 x 800 sheet image with 12-pixel dark square marks centred at the given points.
cv::Mat MarkedSheet(const std::vector<cv::Point>& centres)
{
  cv::Mat sheet(800, 600, CV_8UC1, cv::Scalar(255));
  for (const cv::Point& c : centres)
    cv::rectangle(sheet, cv::Point(c.x - 6, c.y - 6), cv::Point(c.x + 6, c.y + 6), cv::Scalar(0), cv::FILLED);
  return sheet;
}

std::vector<cv::Point> OtherEdges()
{
  return {{560, 150}, {561, 400}, {562, 650},                 // right: 3
          {150, 40},  {250, 41},  {350, 42},  {450, 43},      // top: 4
          {150, 760}, {300, 761}, {450, 762}};                // bottom: 3
}

struct LeftCase
{
  std::vector<cv::Point> left;
  bool passes;
};

class IScanLeftEdge : public testing::TestWithParam<LeftCase>
{
};

TEST_P(IScanLeftEdge, NeedsThreeOrFourMarksInLine)
{
  std::vector<cv::Point> centres = OtherEdges();
  centres.insert(centres.end(), GetParam().left.begin(), GetParam().left.end());
  cv::Mat sheet = MarkedSheet(centres);
  CDV_VrimIScanAnalysis analysis;
  EXPECT_EQ(analysis.FindMarks(sheet), GetParam().passes);
  if (GetParam().passes)
  {
    EXPECT_EQ(analysis.m_LeftMarks.size(), GetParam().left.size());
    EXPECT_EQ(analysis.m_RightMarks.size(), 3u);
    EXPECT_EQ(analysis.m_TopMarks.size(), 4u);
    EXPECT_EQ(analysis.m_BottomMarks.size(), 3u);
    EXPECT_FLOAT_EQ(analysis.m_LeftMarks[0].y, 150.0f);
    EXPECT_FLOAT_EQ(analysis.m_TopMarks[0].x, 150.0f);
    EXPECT_FLOAT_EQ(analysis.m_TopMarks[0].y, 40.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, IScanLeftEdge,
    testing::Values(LeftCase{{{40, 150}, {42, 300}, {44, 450}}, true},
                    LeftCase{{{40, 150}, {42, 300}, {44, 450}, {46, 600}}, true},
                    LeftCase{{{40, 150}, {42, 300}, {44, 450}, {46, 600}, {48, 700}}, false},
                    LeftCase{{{40, 150}, {42, 300}}, false},
                    // 99 is still the left band, 100 is not.
                    LeftCase{{{97, 150}, {98, 300}, {99, 450}}, true},
                    LeftCase{{{97, 150}, {98, 300}, {100, 450}}, false},
                    // Upright marks fit no line of y on x: the correlation fails the edge.
                    LeftCase{{{40, 150}, {40, 300}, {40, 450}}, false}));

TEST(IScanMarks, TheOtherEdgesNeedExactCounts)
{
  const std::vector<cv::Point> left = {{40, 150}, {42, 300}, {44, 450}};
  struct Change
  {
    const char* what;
    cv::Point extra;
  };
  for (const Change& change : {Change{"fourth right", {563, 500}}, Change{"fifth top", {500, 44}},
                               Change{"fourth bottom", {400, 762}}})
  {
    std::vector<cv::Point> centres = OtherEdges();
    centres.insert(centres.end(), left.begin(), left.end());
    centres.push_back(change.extra);
    cv::Mat sheet = MarkedSheet(centres);
    CDV_VrimIScanAnalysis analysis;
    EXPECT_FALSE(analysis.FindMarks(sheet)) << change.what;
  }
}

TEST(IScanMarks, SmallOrThreeCorneredShapesAreNoMarks)
{
  std::vector<cv::Point> centres = OtherEdges();
  const std::vector<cv::Point> left = {{40, 150}, {42, 300}, {44, 450}};
  centres.insert(centres.end(), left.begin(), left.end());
  cv::Mat sheet = MarkedSheet(centres);
  cv::rectangle(sheet, cv::Point(45, 600), cv::Point(48, 603), cv::Scalar(0), cv::FILLED);  // 16 square pixels
  const std::vector<cv::Point> triangle = {{30, 690}, {60, 690}, {45, 715}};
  cv::fillConvexPoly(sheet, triangle, cv::Scalar(0));
  CDV_VrimIScanAnalysis analysis;
  EXPECT_TRUE(analysis.FindMarks(sheet));
  EXPECT_EQ(analysis.m_LeftMarks.size(), 3u);
}

TEST(IScanRun, PhotosOfOtherDepthsOrWithoutASheetFail)
{
  CDV_Image grey;
  ASSERT_TRUE(grey.Create(50, 40, 8, nullptr, false));
  CDV_VrimIScanAnalysis analysis;
  EXPECT_FALSE(analysis.Run(grey));
  CDV_Image plain;
  ASSERT_TRUE(plain.Create(80, 60, 24, nullptr, false));
  plain.Fill(0x808080u);
  EXPECT_FALSE(analysis.Run(plain));
  EXPECT_TRUE(analysis.m_Cropped.empty());
}

// A mat seen from above (1014 x 1207): white, dark square marks along its edges (the side ones
// slightly slanted, as in any photo, so that their lines fit), a grey working
// area and a dark dot whose places on the canvas are known through the marks; photographed
// askew on a dark background.
class IScanPhoto : public testing::Test
{
protected:
  void SetUp() override { m_photo = iscantest::MarkedMatPhoto(); }
  cv::Mat m_photo;
};

TEST_F(IScanPhoto, IsStraightenedOntoTheCanvasAndCroppedToTheWorkingArea)
{
  CDV_Image photo;
  ASSERT_TRUE(iscantest::MatToRgbImage(m_photo, photo));
  CDV_VrimIScanAnalysis analysis;
  ASSERT_TRUE(analysis.Run(photo));
  EXPECT_EQ(analysis.m_ReduceScale, 1.0);
  EXPECT_EQ(analysis.m_LeftMarks.size(), 3u);
  EXPECT_NEAR(analysis.m_CornerTL.x, 50, 2.0);
  EXPECT_NEAR(analysis.m_CornerTL.y, 180, 2.0);
  EXPECT_NEAR(analysis.m_CornerTR.x, 828, 2.0);
  EXPECT_NEAR(analysis.m_CornerTR.y, 180, 2.0);
  EXPECT_NEAR(analysis.m_CornerBL.x, 50, 2.0);
  EXPECT_NEAR(analysis.m_CornerBL.y, 954, 2.0);
  EXPECT_NEAR(analysis.m_CornerBR.x, 828, 2.0);
  EXPECT_NEAR(analysis.m_CornerBR.y, 954, 2.0);
  const cv::Rect area = analysis.m_AreaRect;
  const cv::Rect crop = analysis.m_CropRect;
  // 10 mm at 72 dpi, 28.346 px, in from each side, truncated.
  EXPECT_EQ(crop.x, area.x + 28);
  EXPECT_EQ(crop.y, area.y + 28);
  EXPECT_EQ(crop.width, area.width - 57);
  EXPECT_EQ(crop.height, area.height - 57);
  ASSERT_EQ(analysis.m_Cropped.cols, crop.width);
  ASSERT_EQ(analysis.m_Cropped.rows, crop.height);
  // The dot at canvas (439, 567) dark, the working area around it grey.
  const cv::Vec3b dot = analysis.m_Cropped.at<cv::Vec3b>(567 - crop.y, 439 - crop.x);
  const cv::Vec3b area1 = analysis.m_Cropped.at<cv::Vec3b>(567 - crop.y, 439 - crop.x + 40);
  EXPECT_LT(dot[1], 60);
  EXPECT_NEAR(area1[1], 150, 12);

  // Written to the private temporary folder and placed as one image in a group.
  std::string path;
  ASSERT_TRUE(CDV_VrimIScanAnalysis::GetOutputPath(path));
  EXPECT_EQ(path.substr(path.size() - 10), "/iscan.png");
  EXPECT_TRUE(IsInsidePrivateTempRoot(path));
  CDV_VrimIScanAnalysis second;
  ASSERT_TRUE(second.Run(photo, path));
  const cv::Mat written = cv::imread(path, cv::IMREAD_COLOR);
  EXPECT_EQ(written.cols, crop.width);
  EXPECT_EQ(written.rows, crop.height);
  std::unique_ptr<CDV_VrimObject> group(CDV_VrimIScanAnalysis::BuildResult(path));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetChildCount(), 1);
  CDV_VrimObject* image = group->GetChild(0);
  double x = 0, y = 0, w = 0, h = 0;
  image->GetPosition(&x, &y);
  image->GetSize(&w, &h);
  EXPECT_NEAR(x, 0.7874015748031497, 1e-9);
  EXPECT_NEAR(y, 0.7874015748031497, 1e-9);
  EXPECT_NEAR(std::max(w, h), 10.354330708661418, 1e-9);
  std::filesystem::remove(path);
  EXPECT_EQ(CDV_VrimIScanAnalysis::BuildResult(path), nullptr);
}

}  // namespace iscan_analysis_test

}  // namespace i_scan_analysis_test
