// The scan-and-cut window driven without its layout, on scans the test writes: the corner
// handles a quarter of the shorter side in, the sheet sizes in the document's unit, a letter
// sheet straightened to 612 x 792 and placed with the sheet's corners as its marks, marks placed
// by hand on page 1, and crossed handles refused with the message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "IScanPhotoSupport.h"
#include "RunnerTestSupport.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "foundation/CDV_Path.h"
#include "document/CDV_VrimPage.h"
#include "printcut/scan/CDV_VrimScanCutDialog.h"
#include "support/FakeEditingHost.h"
#include "ui/CDV_DrawContext.h"
#include "ui/native/CDVNS_Native.h"

namespace scan_cut_dialog_test {

namespace {

// Stands in for both the editing side and the dialog's own host. Each end code is appended, so a
// test that compares the whole list also notices a window that ends twice.
class RecordingHost : public vrimtest::FakeEditingHost, public CDV_VrimScanCutHost
{
public:
  void OnDialogEnded(CDV_Dialog*, int64_t code) override { m_vEnded.push_back(code); }
  std::vector<int64_t> m_vEnded;
};

// Reads the pictures with OpenCV (no importers are installed here).
class FileScanCutDialog : public CDV_VrimScanCutDialog
{
public:
  using CDV_VrimScanCutDialog::CDV_VrimScanCutDialog;
  // A missing or undecodable file gives an empty matrix from imread, which comes back as false.
  // IMREAD_COLOR forces three 8-bit channels, which MatToRgbImage relies on when it reads each
  // pixel as a Vec3b.
  bool ReadPictureFile(const std::string& path, CDV_Image& image) override
  {
    const cv::Mat picture = cv::imread(path, cv::IMREAD_COLOR);
    return !picture.empty() && iscantest::MatToRgbImage(picture, image);
  }
};

// Each test gets a fresh document with one page, a host pointing at both, and a temporary folder.
// The image decoder hook is shared by the whole process, so it is borrowed in SetUp and returned
// in TearDown.
class ScanCutDialog : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests in one process reuse the name, which works because TearDown deletes the folder.
    m_Folder = std::filesystem::temp_directory_path() / ("vrim_scancut_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_Folder);
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
    m_Host.m_pDocument = &m_Document;
    m_Host.m_pPage = m_pPage;
    // Image objects decode their files with OpenCV here (no importers are installed).
    m_SavedDecode = GetImageHooks().decodeImageFile;
    GetImageHooks().decodeImageFile = [](const CDV_Path& file, CDV_Image& out) {
      const cv::Mat picture = cv::imread(file.GetPathString(), cv::IMREAD_COLOR);
      return !picture.empty() && iscantest::MatToRgbImage(picture, out);
    };
  }
  void TearDown() override
  {
    // Without this, later tests in the same program would go on decoding image files through
    // OpenCV.
    GetImageHooks().decodeImageFile = m_SavedDecode;
    std::filesystem::remove_all(m_Folder);
  }

  std::function<bool(const CDV_Path&, CDV_Image&)> m_SavedDecode;
  // A grey scan of w x h with a white sheet whose corners are given.
  std::string WriteScan(int width, int height, const std::vector<cv::Point>& sheet)
  {
    // Grey 90 is 0x5A, the value the window test expects to see outside the sheet.
    cv::Mat scan(height, width, CV_8UC3, cv::Scalar(90, 90, 90));
    if (!sheet.empty())
      cv::fillConvexPoly(scan, sheet, cv::Scalar(255, 255, 255));
    const std::string path = (m_Folder / "scan.png").string();
    // PNG is lossless, so the greys read back exactly. The name is fixed: a second call in the
    // same test overwrites the first scan.
    cv::imwrite(path, scan);
    return path;
  }
  std::unique_ptr<FileScanCutDialog> Open(const std::string& scan)
  {
    // The dialog keeps working with the fixture's host and document, so it must not outlive the
    // test body. The path is set before OnInitDialog because the scan is looked for there;
    // afterwards the handles and the finish button already reflect it.
    auto dialog = std::make_unique<FileScanCutDialog>(&m_Host, &m_Document);
    dialog->m_strImagePath = scan;
    dialog->OnInitDialog();
    return dialog;
  }

  std::filesystem::path m_Folder;
  RecordingHost m_Host;
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

TEST_F(ScanCutDialog, TheCornerHandlesSitAQuarterOfTheShorterSideIn)
{
  auto d = Open(WriteScan(1000, 600, {}));
  EXPECT_EQ(d->GetPage(), 0);
  // The order is top left, top right, bottom left, bottom right. The shorter side is 600, so the
  // inset is 600 / 4 = 150 on both axes: x is 150 or 1000 - 150 = 850, y is 150 or 600 - 150 =
  // 450.
  const double expected[4][2] = {{150, 150}, {850, 150}, {150, 450}, {850, 450}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(d->m_corners[i][0], expected[i][0]) << i;
    EXPECT_EQ(d->m_corners[i][1], expected[i][1]) << i;
  }
  EXPECT_TRUE(d->GetFinishButton().IsEnabled());
  // A scan that is not there leaves the finish button off.
  auto missing = Open((m_Folder / "none.png").string());
  EXPECT_FALSE(missing->GetFinishButton().IsEnabled());
}

TEST_F(ScanCutDialog, FixedSizesFillTheFieldsInTheDocumentsUnitAndLockThem)
{
  m_Document.SetMatUnits(kVrimUnitsMillimetres);
  auto d = Open(WriteScan(100, 100, {}));
  EXPECT_DOUBLE_EQ(d->GetUnitFactor(), 25.4);
  d->SelectSheetSize(0);
  // Letter is 8.5 x 11 inches: 8.5 * 25.4 = 215.9 and 11 * 25.4 = 279.4, shown with three
  // decimals.
  EXPECT_EQ(d->GetWidthText(), "215.900");
  EXPECT_EQ(d->GetHeightText(), "279.400");
  EXPECT_FALSE(d->AreSizeFieldsEnabled());
  // Entry 5 unlocks the fields but leaves their text, so ControlsToData reads the letter size in
  // millimetres and must turn it back into inches.
  d->SelectSheetSize(5);
  EXPECT_TRUE(d->AreSizeFieldsEnabled());
  ASSERT_TRUE(d->ControlsToData());
  EXPECT_NEAR(d->GetSheetWidth(), 8.5, 1e-9);
  EXPECT_NEAR(d->GetSheetHeight(), 11.0, 1e-9);
}

TEST_F(ScanCutDialog, ALetterSheetWithoutCustomMarksIsPlacedWithItsCorners)
{
  auto d = Open(WriteScan(1000, 1200, {{100, 80}, {900, 120}, {880, 1100}, {120, 1080}}));
  // With custom marks off, OK on page 0 finishes the window at once instead of going on to page 1.
  d->SetCustomMarks(false);
  d->SelectSheetSize(0);
  d->m_corners[0][0] = 100, d->m_corners[0][1] = 80;
  d->m_corners[1][0] = 900, d->m_corners[1][1] = 120;
  // The handles run top left, top right, bottom left, bottom right, while the polygon given to
  // WriteScan goes round the outline. Its last two points therefore change places here.
  d->m_corners[2][0] = 120, d->m_corners[2][1] = 1080;
  d->m_corners[3][0] = 880, d->m_corners[3][1] = 1100;
  d->OnCommand(kDV_EndOK, nullptr);
  ASSERT_TRUE(d->IsEnded());
  EXPECT_EQ(d->GetEndCode(), kDV_EndOK);
  const cv::Mat rectified = cv::imread(d->GetOutputPath());
  // The straightened sheet has 72 pixels to the inch: 8.5 * 72 = 612 and 11 * 72 = 792.
  EXPECT_EQ(rectified.cols, 612);
  EXPECT_EQ(rectified.rows, 792);
  EXPECT_EQ(m_Host.m_placed.size(), 1u);
  EXPECT_EQ(m_Host.m_redraws, std::vector<int64_t>{1});
  EXPECT_EQ(m_Host.m_vEnded, std::vector<int64_t>{kDV_EndOK});
  EXPECT_EQ(m_pPage->m_nRegMarkType, 2);
  // The page's marks are in inches from the sheet's top-left corner, so the bottom-right one
  // equals the sheet size.
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegTL.x, 0.0);
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegTR.x, 8.5);
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegBL.y, 11.0);
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegBR.x, 8.5);
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegBR.y, 11.0);
}

TEST_F(ScanCutDialog, CustomMarksArePlacedOnTheStraightenedPicture)
{
  auto d = Open(WriteScan(1000, 1200, {{100, 80}, {900, 120}, {880, 1100}, {120, 1080}}));
  d->SelectSheetSize(0);
  // Custom marks are left at their initial setting, so the first OK straightens the picture and
  // moves to page 1 without ending the window. The corner handles stay at their starting places;
  // the output size comes from the chosen sheet, not from them.
  d->OnCommand(kDV_EndOK, nullptr);
  ASSERT_EQ(d->GetPage(), 1);
  EXPECT_FALSE(d->IsEnded());
  // The mark handles a quarter of 612 in from the straightened picture's corners.
  EXPECT_EQ(d->m_marks[0][0], 153.0);
  EXPECT_EQ(d->m_marks[3][0], 459.0);
  EXPECT_EQ(d->m_marks[3][1], 639.0);
  // Marks are divided by 72 on their way to the page: 36 becomes 0.5 inch and 72 becomes 1 inch.
  // The untouched bottom-right mark at 459 gives 6.375.
  d->m_marks[0][0] = 36, d->m_marks[0][1] = 72;
  d->OnCommand(kDV_EndOK, nullptr);
  ASSERT_TRUE(d->IsEnded());
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegTL.x, 0.5);
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegTL.y, 1.0);
  EXPECT_DOUBLE_EQ(m_pPage->m_ptRegBR.x, 459.0 / 72.0);
}

TEST_F(ScanCutDialog, GoingBackResetsTheCornerHandles)
{
  auto d = Open(WriteScan(1000, 600, {}));
  d->SelectSheetSize(0);
  // The moved corner still leaves an uncrossed outline, so OK is accepted and there is a page to
  // go back from.
  d->m_corners[0][0] = 10, d->m_corners[0][1] = 10;
  d->OnCommand(kDV_EndOK, nullptr);
  ASSERT_EQ(d->GetPage(), 1);
  d->OnCommand(DV_FourCC("bPrv"), nullptr);
  EXPECT_EQ(d->GetPage(), 0);
  EXPECT_EQ(d->m_corners[0][0], 150.0);
  EXPECT_EQ(d->m_corners[0][1], 150.0);
}

TEST_F(ScanCutDialog, CrossedHandlesGiveTheMessageAndChangeNothing)
{
  auto d = Open(WriteScan(1000, 600, {}));
  d->SelectSheetSize(0);
  // Swapping only the x values puts the top-left handle at (850, 150) and the top-right one at
  // (150, 150). The left and right sides then cross each other.
  std::swap(d->m_corners[0][0], d->m_corners[1][0]);
  d->OnCommand(kDV_EndOK, nullptr);
  EXPECT_FALSE(d->IsEnded());
  EXPECT_EQ(d->GetPage(), 0);
  EXPECT_EQ(m_Host.m_messages, std::vector<int>{3235});
  EXPECT_TRUE(m_Host.m_placed.empty());
  // The mark type is still at its starting value, so the refusal came before the page was touched.
  EXPECT_EQ(m_pPage->m_nRegMarkType, 0);
}

}  // namespace

}  // namespace scan_cut_dialog_test

namespace scan_cut_dialog_test {

namespace {

TEST_F(ScanCutDialog, TheWindowShowsTheScanInItsPreview)
{
  FileScanCutDialog dialog(&m_Host, &m_Document);
  dialog.m_strImagePath = WriteScan(400, 300, {{40, 30}, {360, 30}, {360, 270}, {40, 270}});
  bool bound = false;
  QRgb inside = 0, outsideSheet = 0;
  int64_t grabbed = -1;
  // The callback works on the open window and only stores what it sees; the checks follow once the
  // window has closed.
  const int64_t code = uitest::RunDoModal(dialog, kVrimScanCutWindowClass, [&] {
    QWidget* view = runnertest::Tagged("uStv");
    bound = view != nullptr && ControlOfView(view) == &dialog.GetPreview();
    if (view == nullptr)
      return;
    // Lets pending layout and paint events run first, so the zoom and offsets read below belong to
    // the picture that is grabbed.
    QApplication::processEvents();
    CDV_VrimControlScanCutPreview& preview = dialog.GetPreview();
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const double zoom = preview.GetZoom();
    // A picture point is shown at offset + point * zoom. (200, 150) is the middle of the white
    // sheet; (10, 10) lies outside it, as the sheet starts at (40, 30).
    const int sheetX = int(preview.GetOffsetX() + 200 * zoom), sheetY = int(preview.GetOffsetY() + 150 * zoom);
    const int greyX = int(preview.GetOffsetX() + 10 * zoom), greyY = int(preview.GetOffsetY() + 10 * zoom);
    // The mask drops the alpha byte, leaving only the colour to compare.
    inside = shot.pixel(sheetX, sheetY) & 0xFFFFFF;
    outsideSheet = shot.pixel(greyX, greyY) & 0xFFFFFF;
    // A press on the top-left handle (75, 75) takes it.
    const QPointF at(preview.GetOffsetX() + 75 * zoom, preview.GetOffsetY() + 75 * zoom);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the grabbed handle can be read on the
    // next line.
    QApplication::sendEvent(view, &press);
    grabbed = preview.GetGrabbed();
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(bound);
  EXPECT_EQ(inside, 0xFFFFFFu);
  EXPECT_EQ(outsideSheet, 0x5A5A5Au);
  EXPECT_EQ(grabbed, CDV_VrimControlScanCutPreview::kTopLeft);
  EXPECT_EQ(m_Host.m_vEnded, std::vector<int64_t>{kDV_EndCancel});
}

// The window's controls follow its growth by their rules, never its shrinking; the preview is
// fitted again to its new visible size and the magnifier keeps its size.
TEST_F(ScanCutDialog, ResizingMovesAndStretchesTheControlsByTheirRules)
{
  FileScanCutDialog dialog(&m_Host, &m_Document);
  dialog.m_strImagePath = WriteScan(400, 300, {{40, 30}, {360, 30}, {360, 270}, {40, 270}});
  // The layout's frames (970 x 640 window) and the growth each control follows: x moves,
  // y moves, width grows, height grows.
  const struct Rule
  {
    const char* letters;
    QRect start;
    // Each is 0 or 1 and multiplies the window's growth along that axis.
    int moveX, moveY, growX, growY;
  } rules[] = {
      {"bLod", QRect(10, 600, 110, 28), 0, 1, 0, 0},  {"sNam", QRect(130, 600, 300, 28), 0, 1, 0, 0},
      {"not!", QRect(680, 600, 90, 28), 1, 1, 0, 0},  {"bPrv", QRect(775, 600, 90, 28), 1, 1, 0, 0},
      {"ok  ", QRect(870, 600, 90, 28), 1, 1, 0, 0},  {"bZmi", QRect(650, 10, 98, 26), 1, 0, 0, 0},
      {"bZmo", QRect(756, 10, 98, 26), 1, 0, 0, 0},   {"bZmf", QRect(862, 10, 98, 26), 1, 0, 0, 0},
      {"uZom", QRect(650, 46, 310, 200), 1, 0, 0, 0}, {"xSiz", QRect(650, 256, 310, 130), 1, 0, 0, 0},
      {"cMrk", QRect(650, 396, 310, 24), 1, 0, 0, 0}, {"sShf", QRect(650, 426, 310, 48), 1, 0, 0, 0},
      {"uSts", QRect(220, 10, 420, 570), 0, 0, 1, 1}, {"uHlp", QRect(10, 10, 200, 420), 0, 0, 0, 0},
      {"bMtl", QRect(10, 440, 14, 14), 0, 0, 0, 0},
  };
  // Collects every misplaced control with the step it failed in, so one run names them all.
  std::vector<std::string> wrong;
  size_t items = 0;
  // The two start apart so that the comparison at the end fails if the scroll area is not found
  // and the fit is never computed.
  double zoom = 0.0, fit = -1.0;
  QSize magnifierSurface;
  const int64_t code = uitest::RunDoModal(dialog, kVrimScanCutWindowClass, [&] {
    items = dialog.GetLayoutItems().size();
    QWidget* window = uitest::ModalWindow();
    // dx and dy change the window from its 970 x 640 layout size, while growX and growY are the
    // growth the controls should follow. They differ when shrinking, where the expected growth is
    // zero.
    auto check = [&](int dx, int dy, int growX, int growY, const char* when) {
      window->resize(970 + dx, 640 + dy);
      QApplication::processEvents();
      for (const Rule& rule : rules)
      {
        QWidget* view = runnertest::Tagged(rule.letters);
        // Grown by 100 x 60, the "ok  " button moves from (870, 600) to (970, 660) at the same
        // size, and the "uSts" area stays at (220, 10) but grows from 420 x 570 to 520 x 630.
        const QRect want(rule.start.x() + rule.moveX * growX, rule.start.y() + rule.moveY * growY,
                         rule.start.width() + rule.growX * growX, rule.start.height() + rule.growY * growY);
        if (view == nullptr || view->geometry() != want)
          wrong.push_back(std::string(when) + " " + rule.letters);
      }
    };
    check(100, 60, 100, 60, "grown");
    auto* scroll = qobject_cast<QScrollArea*>(runnertest::Tagged("uSts"));
    if (scroll != nullptr)
    {
      const QSize visible = scroll->viewport()->size();
      // The 400 x 300 picture needs 420 x 320 with a margin of 10 on each side. The tighter axis
      // decides, less 0.02.
      fit = std::min(visible.width() / 420.0, visible.height() / 320.0) - 0.02;
    }
    // Must be read before the window shrinks, since the fit above was worked out from the grown
    // size.
    zoom = dialog.GetPreview().GetZoom();
    check(-100, -40, 0, 0, "shrunk");
    // The magnifier draws into a surface of its view's size.
    if (QWidget* magnifier = runnertest::Tagged("uZom"))
    {
      // The magnifier's view is resized directly because the layout only moves it, so growing the
      // window would not test its surface.
      magnifier->resize(300, 150);
      QApplication::processEvents();
    }
    // If there is no surface, the size stays an invalid QSize and the final comparison fails.
    if (CDV_DrawContext* surface = dialog.GetMagnifier().GetSurface())
      magnifierSurface = QSize(int(surface->GetWidth()), int(surface->GetHeight()));
    dialog.OnCommand(kDV_EndCancel, nullptr);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  // The thirteen rules above that move or grow; "uHlp" and "bMtl" have only zeros and stay put.
  EXPECT_EQ(items, 13u);
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_NEAR(zoom, fit, 1e-9);
  EXPECT_EQ(magnifierSurface, QSize(300, 150));
}

}  // namespace

}  // namespace scan_cut_dialog_test
