// Scan-and-cut's rectification: a sheet the test draws, photographed askew on a larger
// background by a known perspective, straightened back to its true size at 72 dpi.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "printcut/scan/CDV_VrimScanCutRectify.h"
#include "image/CDV_Image.h"

namespace scan_cut_rectify_test {

namespace fs = std::filesystem;

// Where the sheet's corners land in the 1000 x 1200 scan: TL, TR, BL, BR.
constexpr double kCorners[4][2] = {{120, 80}, {780, 140}, {90, 1050}, {820, 1100}};

// An 8.5 x 11 inch sheet at 72 dpi (612 x 792): white, a black square at (100, 200) and a red
// one at (400, 600), each 100 pixels, warped into a grey scan.
cv::Mat MakeScan()
{
  cv::Mat sheet(792, 612, CV_8UC3, cv::Scalar(255, 255, 255));
  cv::rectangle(sheet, cv::Rect(100, 200, 100, 100), cv::Scalar(0, 0, 0), cv::FILLED);
  cv::rectangle(sheet, cv::Rect(400, 600, 100, 100), cv::Scalar(0, 0, 255), cv::FILLED);
  // The pairs run clockwise, TL, TR, BR, BL, while kCorners ends with BL, BR. The numbers in the
  // second list must stay those of kCorners with its last two entries swapped, or the fixture
  // would describe another sheet than the one drawn.
  const cv::Point2f from[4] = {{0, 0}, {612, 0}, {612, 792}, {0, 792}};
  const cv::Point2f to[4] = {{120, 80}, {780, 140}, {820, 1100}, {90, 1050}};
  cv::Mat scan(1200, 1000, CV_8UC3, cv::Scalar(90, 90, 90));
  // BORDER_TRANSPARENT leaves the pixels outside the sheet untouched, so the grey background
  // survives. For that, scan must already have its size and type before the call.
  cv::warpPerspective(sheet, scan, cv::getPerspectiveTransform(from, to), scan.size(), cv::INTER_LINEAR,
                      cv::BORDER_TRANSPARENT);
  cv::GaussianBlur(scan, scan, cv::Size(3, 3), 0);
  return scan;
}

// Copies a BGR matrix into a red-first image of 24 or 32 bits. It returns void because ASSERT_TRUE
// can only be used in a void function.
void ToImage(const cv::Mat& bgr, CDV_Image& image, int bits)
{
  ASSERT_TRUE(image.Create(bgr.cols, bgr.rows, static_cast<uint16_t>(bits), nullptr, false));
  const int bytes = bits / 8;
  for (int y = 0; y < bgr.rows; ++y)
    for (int x = 0; x < bgr.cols; ++x)
    {
      const cv::Vec3b pixel = bgr.at<cv::Vec3b>(y, x);
      uint8_t* target = image.GetPixelPtr(x, y);
      target[0] = pixel[2];
      target[1] = pixel[1];
      target[2] = pixel[0];
      // 32 / 8 gives 4 bytes a pixel, the fourth set to 255. At 24 bits there are 3, and a fourth
      // write would land in the next pixel.
      if (bytes == 4)
        target[3] = 255;
    }
}

class Rectify : public testing::Test
{
protected:
  void SetUp() override
  {
    // The process id keeps test programs that run side by side out of each other's folder; the
    // tests of one process reuse the name in turn.
    m_folder = fs::temp_directory_path() / ("vrim_scancut_" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    m_output = (m_folder / "scancut.jpg").string();
    for (int i = 0; i < 4; ++i)
    {
      m_params.m_corners[i][0] = kCorners[i][0];
      m_params.m_corners[i][1] = kCorners[i][1];
    }
    m_params.m_dWidth = 8.5;
    m_params.m_dHeight = 11.0;
    m_params.m_pOutputPath = new CDV_Path(m_output);
  }
  // Removing the folder with its contents lets the next test start without a scancut.jpg, which
  // the refusal tests rely on when they check that nothing was written.
  void TearDown() override { fs::remove_all(m_folder); }

  fs::path m_folder;
  std::string m_output;
  CDV_VrimScanCutRectifyParams m_params;
};

TEST_F(Rectify, AnAskewLetterSheetComesBackAt612By792)
{
  const cv::Mat scan = MakeScan();
  for (int bits : {24, 32})
  {
    CDV_Image picture;
    ToImage(scan, picture, bits);
    int failure = -1;
    int64_t size[2] = {0, 0};
    ASSERT_TRUE(CDV_VrimScanCutRectify(picture, m_params, &failure, size)) << bits;
    EXPECT_EQ(failure, kVrimScanCutOk);
    EXPECT_EQ(size[0], 612);
    EXPECT_EQ(size[1], 792);
    const cv::Mat result = cv::imread(m_output, cv::IMREAD_COLOR);
    // A file that cannot be read gives an empty matrix, so these checks must stop the test before
    // the pixel lookups below would run outside it.
    ASSERT_EQ(result.cols, 612);
    ASSERT_EQ(result.rows, 792);
    // Row comes first: (250, 150) is the middle of the black square, which spans x 100 to 199 and
    // y 200 to 299, and (650, 450) the middle of the red one.
    const cv::Vec3b black = result.at<cv::Vec3b>(250, 150);
    const cv::Vec3b red = result.at<cv::Vec3b>(650, 450);
    const cv::Vec3b white = result.at<cv::Vec3b>(100, 300);
    // The bytes are added as int, so the sum does not wrap. Below 90 means under 30 a channel on
    // average, and the 660 for white means over 220, which leaves room for blur and JPEG loss.
    EXPECT_LT(black[0] + black[1] + black[2], 90) << bits;
    EXPECT_GT(red[2], 200) << bits;
    EXPECT_LT(red[1], 60) << bits;
    EXPECT_GT(white[0] + white[1] + white[2], 660) << bits;
    // The squares' edges within two pixels of where the sheet has them.
    EXPECT_LT(result.at<cv::Vec3b>(250, 103)[1], 100) << bits;
    // Column 97 lies three pixels left of the edge at x = 100 and must be light, while column 103
    // must be dark; rows 197 and 203 do the same for the top edge at y = 200.
    EXPECT_GT(result.at<cv::Vec3b>(250, 97)[1], 150) << bits;
    EXPECT_LT(result.at<cv::Vec3b>(203, 150)[1], 100) << bits;
    EXPECT_GT(result.at<cv::Vec3b>(197, 150)[1], 150) << bits;
  }
}

struct BadCase
{
  const char* what;
  double corners[4][2];
  double width;
  double height;
  int failure;
};

class RectifyRefuses : public Rectify, public testing::WithParamInterface<BadCase>
{
};

// The fixture's good corners and size are replaced but its output path stays, so a missing output
// cannot be what refuses the call.
TEST_P(RectifyRefuses, WithAReasonAndWithoutWriting)
{
  const BadCase& c = GetParam();
  for (int i = 0; i < 4; ++i)
  {
    m_params.m_corners[i][0] = c.corners[i][0];
    m_params.m_corners[i][1] = c.corners[i][1];
  }
  m_params.m_dWidth = c.width;
  m_params.m_dHeight = c.height;
  CDV_Image picture;
  ToImage(cv::Mat(100, 120, CV_8UC3, cv::Scalar(1, 2, 3)), picture, 24);
  int failure = -1;
  EXPECT_FALSE(CDV_VrimScanCutRectify(picture, m_params, &failure)) << c.what;
  EXPECT_EQ(failure, c.failure) << c.what;
  EXPECT_FALSE(fs::exists(m_output)) << c.what;
}

// The first four cases pair bad corners with a good size, the last four a proper rectangle with a
// bad size, so the expected reason is unambiguous. In the folded case BL at (60, 30) falls inside
// the triangle of the other three corners, which dents the outline.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectifyRefuses,
    testing::Values(
        BadCase{"crossed right handles", {{10, 10}, {90, 90}, {10, 90}, {90, 10}}, 8.5, 11, kVrimScanCutBadCorners},
        BadCase{"all in one point", {{50, 50}, {50, 50}, {50, 50}, {50, 50}}, 8.5, 11, kVrimScanCutBadCorners},
        BadCase{"three in a line", {{10, 10}, {50, 10}, {90, 10}, {90, 90}}, 8.5, 11, kVrimScanCutBadCorners},
        BadCase{"folded", {{10, 10}, {90, 10}, {60, 30}, {90, 90}}, 8.5, 11, kVrimScanCutBadCorners},
        BadCase{"zero width", {{10, 10}, {90, 10}, {10, 90}, {90, 90}}, 0, 11, kVrimScanCutBadSize},
        BadCase{"negative height", {{10, 10}, {90, 10}, {10, 90}, {90, 90}}, 8.5, -1, kVrimScanCutBadSize},
        BadCase{"wider than 120 in", {{10, 10}, {90, 10}, {10, 90}, {90, 90}}, 120.5, 11, kVrimScanCutBadSize},
        BadCase{"a huge sheet", {{10, 10}, {90, 10}, {10, 90}, {90, 90}}, 99999, 99999, kVrimScanCutBadSize}));

TEST_F(Rectify, NoPictureOrNoOutputIsRefused)
{
  CDV_Image empty;
  int failure = -1;
  EXPECT_FALSE(CDV_VrimScanCutRectify(empty, m_params, &failure));
  EXPECT_EQ(failure, kVrimScanCutBadPicture);
  CDV_Image picture;
  ToImage(cv::Mat(100, 120, CV_8UC3, cv::Scalar(1, 2, 3)), picture, 24);
  CDV_VrimScanCutRectifyParams noOutput;
  noOutput.m_corners[0][0] = 10;
  noOutput.m_corners[0][1] = 10;
  noOutput.m_corners[1][0] = 90;
  noOutput.m_corners[1][1] = 10;
  noOutput.m_corners[2][0] = 10;
  noOutput.m_corners[2][1] = 90;
  noOutput.m_corners[3][0] = 90;
  noOutput.m_corners[3][1] = 90;
  EXPECT_FALSE(CDV_VrimScanCutRectify(picture, noOutput, &failure));
  EXPECT_EQ(failure, kVrimScanCutNoOutput);
}

TEST(ScanCutHandles, SitAQuarterOfTheShorterSideIn)
{
  double handles[4][2];
  // The shorter side sets the inset for both axes: 600 x 0.25 = 150, so the right handles stand at
  // 1000 - 150 = 850 and the lower ones at 600 - 150 = 450.
  GetScanCutDefaultHandles(1000, 600, handles);
  const double expected[4][2] = {{150, 150}, {850, 150}, {150, 450}, {850, 450}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(handles[i][0], expected[i][0]) << i;
    EXPECT_EQ(handles[i][1], expected[i][1]) << i;
  }
  GetScanCutDefaultHandles(7, 9, handles);  // 7 x 0.25 = 1.75 truncates to 1
  // With the inset cut to 1, the last handle is at 7 - 1 = 6 and 9 - 1 = 8.
  EXPECT_EQ(handles[3][0], 6);
  EXPECT_EQ(handles[3][1], 8);
}

TEST(ScanCutSheetSizes, ShowInTheDocumentUnitWithThreeDecimals)
{
  struct Row
  {
    int index;
    double factor;
    const char* width;
    const char* height;
  };
  // Sheet sizes come in inches and the factor converts them: 8.5 x 25.4 = 215.9 and 12 x 2.54 =
  // 30.48.
  const Row rows[] = {{0, 25.4, "215.900", "279.400"}, {0, 1.0, "8.500", "11.000"}, {1, 2.54, "30.480", "30.480"},
                      {2, 1.0, "12.000", "24.000"},  {3, 25.4, "297.000", "420.000"}, {4, 25.4, "210.000", "297.000"}};
  for (const Row& row : rows)
  {
    double width = 0, height = 0;
    ASSERT_TRUE(GetScanCutSheetSize(row.index, width, height));
    EXPECT_EQ(FormatScanCutSize(width, row.factor), row.width) << row.index;
    EXPECT_EQ(FormatScanCutSize(height, row.factor), row.height) << row.index;
  }
  double width = 0, height = 0;
  // Indexes 0 to 4 are the whole list; one step past either end is refused.
  EXPECT_FALSE(GetScanCutSheetSize(5, width, height));
  EXPECT_FALSE(GetScanCutSheetSize(-1, width, height));
}

TEST(ScanCutOutput, LivesInTheProgramsPrivateTemporaryFolder)
{
  std::string path;
  ASSERT_TRUE(GetScanCutOutputPath(path));
  EXPECT_EQ(fs::path(path).filename().string(), "scancut.jpg");
  EXPECT_TRUE(IsInsidePrivateTempRoot(path));
}

TEST(ScanCutPageMarks, AreThePlacedPointsOrTheSheetCorners)
{
  const double points[4][2] = {{36, 72}, {576, 54}, {45, 756}, {585, 738}};
  double marks[4][2] = {}, bounds[4] = {};
  // Placed points are divided by the 72 dpi: 36 / 72 = 0.5 and 756 / 72 = 10.5. The bounds run
  // left, top, right, bottom, and here each comes from a different corner: 0.5 from TL, 0.75 from
  // TR, 8.125 from BR and 10.5 from BL.
  ComputeScanCutPageMarks(true, points, 72.0, 8.5, 11.0, marks, bounds);
  const double expected[4][2] = {{0.5, 1.0}, {8.0, 0.75}, {0.625, 10.5}, {8.125, 10.25}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_DOUBLE_EQ(marks[i][0], expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(marks[i][1], expected[i][1]) << i;
  }
  EXPECT_DOUBLE_EQ(bounds[0], 0.5);
  EXPECT_DOUBLE_EQ(bounds[1], 0.75);
  EXPECT_DOUBLE_EQ(bounds[2], 8.125);
  EXPECT_DOUBLE_EQ(bounds[3], 10.5);

  // The arrays still hold the first call's results and the same points go in, so the checks below
  // also show that both are ignored when no points were placed.
  ComputeScanCutPageMarks(false, points, 72.0, 8.5, 11.0, marks, bounds);
  const double corners[4][2] = {{0, 0}, {8.5, 0}, {0, 11}, {8.5, 11}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(marks[i][0], corners[i][0]) << i;
    EXPECT_EQ(marks[i][1], corners[i][1]) << i;
  }
  EXPECT_EQ(bounds[2], 8.5);
  EXPECT_EQ(bounds[3], 11.0);
}

TEST(ScanCutDetectParams, StartEmptyAndReleaseTheirPictureOnce)
{
  CDV_VrimScanCutDetectParams params;
  EXPECT_EQ(params.m_points[3][1], 0.0);
  EXPECT_EQ(params.m_pair[0], 1.0);
  EXPECT_EQ(params.m_pair[1], 1.0);
  EXPECT_EQ(params.m_dDpi, 72.0);
  EXPECT_EQ(params.m_pImagePath, nullptr);
  params.ReleaseImagePath();  // nothing to release
  params.m_pImagePath = new CDV_Path("/home/someone/scan.png");
  // A release leaves the pointer null, which is what makes the second call below harmless and lets
  // a new path be stored afterwards.
  params.ReleaseImagePath();
  EXPECT_EQ(params.m_pImagePath, nullptr);
  params.ReleaseImagePath();
  params.m_pImagePath = new CDV_Path("/home/someone/scan.png");  // the destructor releases it
}

}  // namespace scan_cut_rectify_test
