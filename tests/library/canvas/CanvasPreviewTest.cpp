/*
 * Drives the canvas preview without a window: a scroll view with a fixed visible size stands for
 * the screen, and a fake owner supplies the document and records the drags reported to it. The
 * preview takes the mat from the owner's document and the room from the scroll view, so tests set
 * both before OnInit, Render or OnViewResized. Zoom, mat size and drag distances are checked as
 * numbers, while the painting is checked by reading pixels from the preview's surface. At zoom 1
 * an inch is 96 pixels, which most expected values build on.
 */
#include "library/CDV_VrimControlMyCanvasPreview.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDV_DrawContext.h"

namespace canvas_preview_test {

namespace {

// The window's part: a document with a mat and the drags it is told of.
class FakeOwner : public CDV_VrimMyCanvasPreviewOwner
{
public:
  FakeOwner() : m_document(nullptr) {}
  CDV_VrimDocument* GetPreviewDocument() override { return m_bHasDocument ? &m_document : nullptr; }
  // Keeps just the distances; each call adds one entry, so the list also shows how many reports a
  // drag made.
  void OnPreviewDrag(int64_t, int64_t, uint64_t, double dx, double dy) override
  {
    m_drags.push_back({dx, dy});
  }

  CDV_VrimDocument m_document;
  bool m_bHasDocument = true;
  std::vector<std::pair<double, double>> m_drags;
};

class CanvasPreviewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_owner.m_document.SetMatSize(12.0, 12.0));
    m_scroll.SetDetachedVisibleSize(500, 400);
    m_preview.AttachScrollView(&m_scroll);
  }

  // Gives the pixel as 0xRRGGBB. The surface stores blue, green, red and a fourth byte that is
  // dropped, and rows are stride bytes apart. Flush comes first so that pending drawing has
  // reached the memory being read. The surface must exist and the point must lie inside it, as
  // neither is checked here.
  uint32_t Pixel(int x, int y)
  {
    auto* dc = const_cast<CDV_DrawContext*>(m_preview.GetSurface());
    dc->Flush();
    DV_SURFACEPIXELS px;
    EXPECT_TRUE(dc->GetSurfacePixels(px));
    const uint8_t* p = px.data + y * px.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
  }

  FakeOwner m_owner;
  CDV_ControlScrollView m_scroll;
  // Declared after the owner and the scroll view it points to, so it is destroyed before them.
  CDV_VrimControlMyCanvasPreview m_preview{&m_owner};
};

}  // namespace

TEST_F(CanvasPreviewTest, FittingTheMatGivesItsZoomPositionAndDocumentSize)
{
  ASSERT_TRUE(m_preview.OnInit());
  // The 12 inch mat is 12 * 96 = 1152 pixels wide; 370 / 1152 is 0.32118, and less 0.02 that
  // leaves 0.30118.
  EXPECT_NEAR(m_preview.GetZoom(), 370.0 / 1152.0 - 0.02, 1e-12);
  EXPECT_NEAR(m_preview.GetZoom(), 0.30118, 1e-5);
  // Starting from -1 shows that the fit really writes the position.
  int64_t x = -1, y = -1;
  EXPECT_NEAR(m_preview.ComputeZoom(kVrimCanvasZoomFitMat, x, y), 0.30118, 1e-5);
  EXPECT_EQ(x, 28);
  EXPECT_EQ(y, 28);
  int64_t w = 0, h = 0;
  m_preview.GetContentSize(w, h);
  EXPECT_EQ(w, 415);
  EXPECT_EQ(h, 415);
  // Reset and the steps keep the position; the fit of the canvas without one is 1.
  x = y = 7;
  EXPECT_EQ(m_preview.ComputeZoom(kVrimCanvasZoomFitCanvas, x, y), 1.0);
  EXPECT_EQ(x, 7);
  // The reset writes 0, 0 over the 7s, while the fit without a canvas left them alone.
  EXPECT_EQ(m_preview.ComputeZoom(kVrimCanvasZoomReset, x, y), 1.0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(CanvasPreviewTest, ANewSurfaceFitsTheMatWidthUnlessTheZoomIsKept)
{
  m_preview.Render(0);
  // Without OnInit, the first Render picks the zoom itself: 1248 is the mat's 1152 pixels plus one
  // more inch of 96.
  EXPECT_NEAR(m_preview.GetZoom(), 460.0 / 1248.0, 1e-12);
  EXPECT_NEAR(m_preview.GetZoom(), 0.36858, 1e-5);
  m_preview.SetZoom(2.0);
  m_scroll.SetDetachedVisibleSize(300, 200);
  // The new size needs a new surface, 300 wide, but Render(2) leaves the zoom at 2, where
  // Render(0) above fitted it.
  m_preview.Render(2);
  EXPECT_EQ(m_preview.GetZoom(), 2.0);
  EXPECT_EQ(m_preview.GetSurface()->GetWidth(), 300);
}

TEST_F(CanvasPreviewTest, AFittedMatIsFittedAgainAtEachNewSizeUntilAnotherZoom)
{
  // The window's first, unlaid-out size is too small for the mat: the smallest zoom, not one
  // below it.
  m_scroll.SetDetachedVisibleSize(98, 28);
  ASSERT_TRUE(m_preview.OnInit());
  m_preview.Render(0);
  EXPECT_EQ(m_preview.GetZoom(), 0.1);
  m_preview.OnViewResized();
  EXPECT_EQ(m_preview.GetZoom(), 0.1);
  // Laid out: the mat fits the view.
  m_scroll.SetDetachedVisibleSize(500, 400);
  m_preview.OnViewResized();
  // This is the mat fit and not the width fit of 0.36858, so the fit chosen in OnInit has
  // outlasted Render(0).
  EXPECT_NEAR(m_preview.GetZoom(), 0.30118, 1e-5);
  EXPECT_EQ(m_preview.GetSurface()->GetWidth(), 500);
  // A zoom of the user's own stays through a resize.
  m_preview.Zoom(kVrimCanvasZoomIn, 0.1);
  m_scroll.SetDetachedVisibleSize(300, 200);
  m_preview.OnViewResized();
  // The step is added, not multiplied: 0.30118 + 0.1. The smaller view does not change it.
  EXPECT_NEAR(m_preview.GetZoom(), 0.40118, 1e-5);
  // Fitting the mat again follows the next size.
  m_preview.Zoom(kVrimCanvasZoomFitMat, 0.1);
  m_scroll.SetDetachedVisibleSize(500, 400);
  m_preview.OnViewResized();
  EXPECT_NEAR(m_preview.GetZoom(), 0.30118, 1e-5);
}

TEST_F(CanvasPreviewTest, ZoomingOutStopsAtOneTenthAndInHasNoLimit)
{
  m_preview.OnInit();
  m_preview.Render(0);
  struct Case
  {
    double from;
    int64_t request;
    double to;
  };
  // 0.15 - 0.1 would be 0.05 and is raised to 0.1; a zoom already at 0.1 stays there; 9.95 goes
  // past 10 unhindered.
  for (const Case& c : {Case{0.15, kVrimCanvasZoomOut, 0.1}, Case{0.1, kVrimCanvasZoomOut, 0.1},
                        Case{9.95, kVrimCanvasZoomIn, 10.05}})
  {
    m_preview.SetZoom(c.from);
    m_preview.Zoom(c.request, 0.1);
    EXPECT_NEAR(m_preview.GetZoom(), c.to, 1e-12) << c.from;
  }
}

TEST_F(CanvasPreviewTest, InchMarksEndAtTheLastWholeInch)
{
  // Marks stand at both ends, 0 to 12, which makes 13; the half inch of 12.5 adds none. A length
  // of 0 still has its mark at 0, and a negative one gives 0 marks, not a negative count.
  EXPECT_EQ(CDV_VrimControlMyCanvasPreview::InchMarkCount(12.0), 13);
  EXPECT_EQ(CDV_VrimControlMyCanvasPreview::InchMarkCount(12.5), 13);
  EXPECT_EQ(CDV_VrimControlMyCanvasPreview::InchMarkCount(0.0), 1);
  EXPECT_EQ(CDV_VrimControlMyCanvasPreview::InchMarkCount(-1.0), 0);
}

TEST_F(CanvasPreviewTest, TheMatTurnsWithTheDocumentsOrientation)
{
  // The sides differ so that a swap of width and height shows.
  ASSERT_TRUE(m_owner.m_document.SetMatSize(12.0, 24.0));
  struct Case
  {
    int32_t orientation;
    double width;
    double height;
  };
  for (const Case& c : {Case{kVrimOrientationHorizontal, 12, 24}, Case{kVrimOrientationVertical, 24, 12}})
  {
    m_owner.m_document.m_nOrientation = c.orientation;
    // The turned mat is looked at after a new OnInit, which takes the changed orientation from the
    // document.
    m_preview.OnInit();
    EXPECT_EQ(m_preview.GetMatWidth(), c.width) << c.orientation;
    EXPECT_EQ(m_preview.GetMatHeight(), c.height) << c.orientation;
    EXPECT_EQ(m_preview.GetMatRect().right - m_preview.GetMatRect().left, static_cast<int64_t>(96 * c.width));
  }
  m_owner.m_bHasDocument = false;
  m_preview.OnInit();
  // A missing document gives a mat of 1 by 1 inch; the 24 by 12 of the last case is not kept.
  EXPECT_EQ(m_preview.GetMatWidth(), 1.0);
  EXPECT_EQ(m_preview.GetMatHeight(), 1.0);
}

TEST_F(CanvasPreviewTest, DraggingReportsInchesAtTheZoom)
{
  for (double zoom : {1.0, 2.0})
  {
    m_preview.SetZoom(zoom);
    m_preview.OnViewMouseDown(10, 10, 0);
    m_preview.OnViewMouseDragged(106, 10, 0);
    // Each report covers the way since the previous event, not since the press: this one is 48
    // pixels down, so (0, 0.5) at zoom 1 and (0, 0.25) at zoom 2.
    m_preview.OnViewMouseDragged(106, 58, 0);
    m_preview.OnViewMouseUp(106, 58, 0);
  }
  // Two moves at each of two zooms make four; releasing at the last point reports nothing more.
  ASSERT_EQ(m_owner.m_drags.size(), 4u);
  EXPECT_EQ(m_owner.m_drags[0], (std::pair<double, double>{1.0, 0.0}));
  EXPECT_EQ(m_owner.m_drags[1], (std::pair<double, double>{0.0, 0.5}));
  EXPECT_EQ(m_owner.m_drags[2], (std::pair<double, double>{0.5, 0.0}));
  EXPECT_EQ(m_owner.m_drags[3], (std::pair<double, double>{0.0, 0.25}));
}

TEST_F(CanvasPreviewTest, MatGridRulersAndTheCanvasAtNineTenths)
{
  m_preview.OnInit();
  m_preview.SetCanvas(nullptr, false);  // keeps the fit of the mat: the surface is new
  ASSERT_NE(m_preview.GetSurface(), nullptr);
  m_preview.SetZoom(1.0);
  m_preview.Render(2);
  // Rulers: the corner, the top band; the grey field right of the mat's end; the mat in a cell.
  EXPECT_EQ(Pixel(5, 5), 0xDDDDDDu);
  EXPECT_EQ(Pixel(300, 8), 0xDDDDDDu);
  EXPECT_EQ(Pixel(60, 60), 0x777777u);  // left of the mat (one inch of offset)
  // Middle of the mat's first one-inch cell: 20 pixels of ruler, 96 of offset and half a cell of
  // 48, which gives 164.
  const int cellX = 20 + 96 + 48;
  const int cellY = 20 + 96 + 48;
  EXPECT_EQ(Pixel(cellX, cellY), 0xFFFFFFu);
  EXPECT_EQ(Pixel(20 + 96 + 96, cellY), 0xEEEEEEu);  // the grid line at one inch

  auto canvas = std::make_unique<CDV_VrimObjectCanvas>();
  auto* square = new CDV_VrimObjectShape();
  square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 96, 96});
  square->SetFillType(1);
  CDV_Color black;
  square->SetFillColor(black);
  canvas->AddChild(square);
  // The pixels are read straight after this call, so SetCanvas has to repaint without a Render.
  m_preview.SetCanvas(canvas.get(), false);
  EXPECT_EQ(m_preview.GetCanvas(), canvas.get());
  const uint32_t shaded = Pixel(cellX, cellY);
  // A tenth of the white's 255 is about 26; the tolerance allows for rounding in the blend.
  EXPECT_NEAR(static_cast<int>(shaded & 0xFF), 26, 2);  // white under 90 % black
  EXPECT_EQ(Pixel(cellX + 96, cellY), 0xFFFFFFu);       // the next cell stays white
  // Also detaches the canvas before the local pointer deletes it, since the preview lives on until
  // the fixture is destroyed.
  m_preview.SetCanvas(nullptr, false);
  EXPECT_EQ(Pixel(cellX, cellY), 0xFFFFFFu);
}

}  // namespace canvas_preview_test
