/*
 * Feeds mouse events in view coordinates to the trace preview and checks what they do to the
 * shared edit state, the mask bytes and the drawn pixels. The fixture wires a state that points at
 * a source picture and a mask to the preview, which reads brush, crop and busy settings from it at
 * each event. Painting needs SetMaskOverlay and SetMode before the first press; a crop drag goes
 * through press, move and release, and the edges are put in order only at the release.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Path.h"
#include "trace/CDV_TraceBitmap4.h"
#include "trace/internal/CDV_VrimControlAutotrace4Preview.h"
#include "image/CDV_BitPlane.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"
#include "ui/CDV_ControlScrollView.h"

namespace autotrace_preview_test {

namespace
{

// The comparison and the stream operator below let EXPECT_EQ compare colours and print them on
// failure.
struct Rgb
{
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Reads one pixel as a 32-bit value with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
// 7. A point outside the surface gives -1 in each channel, which equals no real colour.
Rgb Pixel(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
  DV_SURFACEPIXELS pixels;
  if (!ctx.GetSurfacePixels(pixels) || x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
    return {-1, -1, -1};
  uint32_t value = 0;
  std::memcpy(&value, pixels.data + y * pixels.stride + x * 4, 4);
  return {int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

const Rgb kWhite{255, 255, 255};
// The overlay shows this colour where the mask holds 0, and white where it holds the background
// value 240.
const Rgb kGreen{90, 255, 90};

// A 40 x 40 picture shown at zoom 1 in a 60 x 60 view: image point (x, y) is view (x + 10, y + 10).
struct PreviewFixture : ::testing::Test
{
  void SetUp() override
  {
    std::vector<uint8_t> grey(40 * 40 * 3, 128);
    source.Create(40, 40, 24, grey.data(), true);
    std::vector<uint8_t> zeros(40 * 40, 0);
    mask.Create(40, 40, 8, zeros.data(), true);
    state.m_pSource = &source;
    state.m_pMask = &mask;
    state.m_nCropRight = 40;
    state.m_nCropBottom = 40;
    scroll.SetDetachedVisibleSize(60, 60);
    preview.AttachScrollView(&scroll);
    preview.SetSourceImage(&source);
    preview.OnInit();
    // The zoom is set after OnInit, because a preview left alone does not stay at 1: the empty
    // view below ends up at 0.98. At zoom 1 the picture is centred, (60 - 40) / 2 = 10, which
    // gives the offset of 10 used by all mouse positions.
    preview.SetZoom(1.0);
    preview.DrawPreview();
  }

  // The mask has one byte a pixel and rows of 40 bytes without padding.
  uint8_t MaskAt(int64_t x, int64_t y) { return mask.GetPixels()[y * 40 + x]; }

  // The state points at the images and the preview at the state and the scroll view, so the
  // preview is declared last and destroyed first.
  CDV_Image source;
  CDV_Image mask;
  CDV_VrimAutotrace4EditState state;
  CDV_ControlScrollView scroll;
  CDV_VrimControlAutotrace4Preview preview{&state};
};

TEST_F(PreviewFixture, BrushFourAtTenPaintsEightToEleven)
{
  preview.SetMaskOverlay(&mask);
  preview.SetMode(kVrimTracePreviewPaintMask);
  state.m_nBrushSize = 4;
  state.m_nMaskPaintMode = 1;  // background
  preview.OnMouseDown(20, 20, 0);
  EXPECT_EQ(preview.GetDragState(), 12);
  // The press is at image (10, 10), and a brush of 4 covers 10 - 2 to 10 + 1. The loop looks two
  // pixels further on each side to catch any spill.
  for (int64_t y = 6; y <= 13; ++y)
    for (int64_t x = 6; x <= 13; ++x) {
      const bool inside = x >= 8 && x <= 11 && y >= 8 && y <= 11;
      EXPECT_EQ(MaskAt(x, y), inside ? 240 : 0) << x << "," << y;
      EXPECT_EQ(Pixel(preview.GetMaskOverlay(), x, y), inside ? kWhite : kGreen) << x << "," << y;
    }
  // Painting asks for a new trace in mode 4 only, as the segmentation test below shows.
  EXPECT_EQ(state.m_bTraceAgain, 0);
}

TEST_F(PreviewFixture, PaintingTheWorkingPictureOfABlackAndWhiteFileLetsItsBitsGo)
{
  // The working picture of a 1-bit file: all white, its bits beside it.
  std::memset(mask.GetPixels(), 255, mask.GetByteSize());
  auto plane = std::make_shared<CDV_BitPlane>();
  ASSERT_TRUE(plane->Allocate(40, 40));
  // Painting has to drop these bits, or the tracer could go on reading the unpainted picture from
  // them.
  mask.SetBitPlane(plane);
  preview.SetMaskOverlay(&mask);
  preview.SetMode(kVrimTracePreviewPaintMask);
  state.m_nBrushSize = 4;
  state.m_nMaskPaintMode = 0;  // foreground
  preview.OnMouseDown(20, 20, 0);
  // Foreground is written as 50, dark enough to be traced against the white 255 around it.
  EXPECT_EQ(MaskAt(9, 9), 50);
  EXPECT_EQ(mask.GetBitPlane(), nullptr);
  // The trace reads what was painted: one square.
  CDV_TraceOptions options;
  options.cropRight = options.cropBottom = 40;
  CDV_TraceBitmap4 tracer;
  ASSERT_EQ(tracer.TraceImage(mask, CDV_Path("/nonexistent/unused.svg"), options), 0);
  // The tracer leaves its result to the caller, so the pointer is taken over here to be freed.
  std::unique_ptr<CDV_VrimObjectShape> shape(tracer.m_pResult);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
}

TEST_F(PreviewFixture, NothingIsPaintedWhileTheWorkerRuns)
{
  preview.SetMaskOverlay(&mask);
  preview.SetMode(kVrimTracePreviewPaintMask);
  state.m_nBrushSize = 4;
  // A busy state refuses the press itself, so no drag starts and the following move has nothing to
  // continue.
  state.m_bBusy = true;
  preview.OnMouseDown(20, 20, 0);
  preview.OnMouseMove(25, 25, 0);
  EXPECT_EQ(preview.GetDragState(), 0);
  EXPECT_EQ(MaskAt(10, 10), 0);
  EXPECT_EQ(Pixel(preview.GetMaskOverlay(), 10, 10), kGreen);
}

TEST_F(PreviewFixture, ForegroundStrokeFromLeftOfTheImageSkipsOutsideColumns)
{
  preview.SetMaskOverlay(&mask);
  preview.SetMode(kVrimTracePreviewPaintMask);
  state.m_nBrushSize = 1;
  state.m_nMaskPaintMode = 0;
  preview.OnMouseDown(5, 15, 0);   // image (-5, 5)
  preview.OnMouseMove(13, 15, 0);  // image (3, 5)
  preview.OnMouseUp(13, 15, 0);
  // The stroke runs from column -5 to column 3. Columns below 0 are skipped, since in packed rows
  // they would land at the end of the row above, and columns 4 and 5 check that the stroke stops
  // in time.
  for (int64_t x = 0; x < 6; ++x)
    EXPECT_EQ(MaskAt(x, 5), x <= 3 ? 50 : 0) << x;
  EXPECT_EQ(MaskAt(0, 4), 0);
}

TEST_F(PreviewFixture, SegmentationStrokeWritesTheMaskBufferAndAsksForATrace)
{
  // Filled with 7, which is neither of the values written, so an untouched byte can be told from a
  // painted one.
  std::vector<uint8_t> buffer(40 * 40, 7);
  state.m_pMaskBuffer = buffer.data();
  state.m_nMaskBufferRowBytes = 40;
  state.m_nMaskBufferHeight = 40;
  state.m_nTraceMode = 4;
  state.m_nBrushSize = 1;
  preview.SetMaskOverlay(&mask);
  preview.SetMode(kVrimTracePreviewPaintMask);
  state.m_nMaskPaintMode = 1;
  preview.OnMouseDown(12, 12, 0);
  // View (12, 12) is image (2, 2), byte 2 * 40 + 2. Background is written as 0 and foreground as
  // 1, unlike the 240 and 50 of the mask bitmap.
  EXPECT_EQ(buffer[2 * 40 + 2], 0);
  // The paint mode is read at each event, so it may change in the middle of a stroke.
  state.m_nMaskPaintMode = 0;
  preview.OnMouseMove(13, 12, 0);
  EXPECT_EQ(buffer[2 * 40 + 3], 1);
  EXPECT_EQ(buffer[2 * 40 + 4], 7);
  EXPECT_EQ(MaskAt(2, 2), 0);  // the mask bitmap is left alone in this mode
  EXPECT_EQ(state.m_bTraceAgain, 1);
}

TEST_F(PreviewFixture, ZoomOutStopsAtOneTenth)
{
  preview.SetZoom(0.15);
  preview.Zoom(4, false, 0.1);
  // 0.15 - 0.1 would give 0.05, which is raised to the floor of 0.1.
  EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.1);
  preview.Zoom(4, false, 0.1);
  EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.1);
  preview.Zoom(2, false, 0.1);
  // This kind of zoom does not step from the current value: it leaves the floor at once for 1 -
  // 0.02 = 0.98.
  EXPECT_DOUBLE_EQ(preview.GetZoom(), 60.0 / 60.0 - 0.02);
}

TEST_F(PreviewFixture, LeftEdgeDraggedPastTheRightIsNormalised)
{
  state.m_nCropMode = 1;
  state.m_nCropLeft = 10;
  state.m_nCropTop = 10;
  state.m_nCropRight = 20;
  state.m_nCropBottom = 30;
  preview.OnMouseDown(20, 30, 0);  // image (10, 20): left middle handle
  EXPECT_EQ(preview.GetDragState(), 10);
  preview.OnMouseMove(21, 30, 0);  // inside the dead zone
  EXPECT_EQ(state.m_nCropLeft, 10);
  // A move of one pixel does not count as a drag yet, so a plain click on a handle leaves the crop
  // unchanged.
  EXPECT_EQ(state.m_bCropChanged, 0);
  preview.OnMouseMove(35, 30, 0);  // image x 25
  EXPECT_EQ(state.m_bCropChanged, 1);
  // While the button is down the left edge may lie beyond the right one, here 25 against 20. Code
  // that reads the crop during a drag has to cope with that order.
  EXPECT_EQ(state.m_nCropLeft, 25);
  preview.OnMouseUp(35, 30, 0);
  // The release swaps the two edges, giving 20 and 25.
  EXPECT_EQ(state.m_nCropLeft, 20);
  EXPECT_EQ(state.m_nCropRight, 25);
  EXPECT_EQ(preview.GetDragState(), 0);
}

TEST_F(PreviewFixture, MovingAgainstTheBorderKeepsTheSize)
{
  state.m_nCropMode = 1;
  state.m_nCropLeft = 10;
  state.m_nCropTop = 10;
  state.m_nCropRight = 20;
  state.m_nCropBottom = 30;
  preview.OnMouseDown(25, 30, 0);  // image (15, 20), inside
  EXPECT_EQ(preview.GetDragState(), 11);
  preview.OnMouseMove(5, 30, 0);   // 20 to the left
  // A shift by -20 would put the left edge at -10. It stops at 0 and the right edge moves by the
  // same 10, so the width stays 10; the vertical edges keep their place because y did not change.
  EXPECT_EQ(state.m_nCropLeft, 0);
  EXPECT_EQ(state.m_nCropRight, 10);
  EXPECT_EQ(state.m_nCropTop, 10);
  EXPECT_EQ(state.m_nCropBottom, 30);
}

TEST_F(PreviewFixture, PickedColourGoesToTheWindowAndModeReturnsToNormal)
{
  uint32_t picked = 0;
  // The callback has to be in place before the press, which reports the colour right away.
  state.m_OnColorPicked = [&](uint32_t c) { picked = c; };
  preview.SetMode(kVrimTracePreviewPickColor);
  preview.OnMouseDown(15, 15, 0);
  // The colour comes with alpha in the top byte, and grey 128 is 80 in hexadecimal.
  EXPECT_EQ(picked, 0xFF808080u);
  // Picking ends after one colour, so the next press acts as a normal one.
  EXPECT_EQ(preview.GetMode(), kVrimTracePreviewNormal);
}

TEST(AutotracePreview, WithoutBitmapTheViewIsWhiteAndEmpty)
{
  CDV_ControlScrollView scroll;
  scroll.SetDetachedVisibleSize(30, 20);
  CDV_VrimControlAutotrace4Preview preview;
  preview.AttachScrollView(&scroll);
  preview.OnInit();
  preview.DrawPreview();
  // Starting from -1 shows that GetContentSize writes both values even when there is no picture.
  int64_t w = -1, h = -1;
  preview.GetContentSize(w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.98);
  EXPECT_EQ(Pixel(preview.GetBuffer(), 5, 5), kWhite);
}

TEST_F(PreviewFixture, VeilDarkensOutsideTheCropWithoutHandles)
{
  state.m_nCropMode = 0;
  // View x 15 is image x 5, left of the crop edge at 20, while view x 35 is image x 25 and inside
  // it.
  state.m_nCropLeft = 20;
  preview.DrawPreview();
  // Grey 128 under the 50 % veil of 64 → 96; inside the crop the picture shows unveiled.
  EXPECT_EQ(Pixel(preview.GetBuffer(), 15, 20), (Rgb{96, 96, 96}));
  EXPECT_EQ(Pixel(preview.GetBuffer(), 35, 20), (Rgb{128, 128, 128}));
}

}  // namespace

}  // namespace autotrace_preview_test
