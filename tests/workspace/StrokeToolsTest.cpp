// The freehand, eraser and brush tools driven with pointer events through the mat view.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingToolTestSupport.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/sections/CDV_VrimFooterSections.h"
#include "workspace/tools/CDV_VrimToolSettings.h"
#include "workspace/tools/CDV_VrimToolUI_Freehand.h"

namespace stroke_tools_test {

using namespace mattest;

namespace {

// The eraser's inverse switch is reached through a reference of its own and not through
// ApplicationSettings(), so the fixture saves it on construction and the destructor writes it
// back.
struct StrokeFixture : drawtest::PointerFixture
{
  ScopedSettings settings{{"freehand_smooth", "erase_shape", "erase_thick", "erase_keep_closed", "brush_shape",
                           "brush_thick"}};
  bool savedInverse = EraseToolInverse();
  ~StrokeFixture() { EraseToolInverse() = savedInverse; }
  // Takes inches and returns the object, so a test can check its bounds after a stroke.
  CDV_VrimObject* AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObject* object = vrimseltest::NewRect(left, top, w, h);
    Page()->AddObject(object, 0, nullptr);
    return object;
  }
  // Gives -1 when the document has no undo manager. The tests compare it with a value taken just
  // before the stroke, not with a fixed number.
  int64_t UndoCount() const { return document->m_pUndoManager ? document->m_pUndoManager->GetPosition() : -1; }
};

// Takes the expected edges in inches, while the object's bounds are in path units of 96 to the
// inch. Callers pass 1e-9 where the coordinates should come through unchanged and 1e-3 where an
// outline has been computed.
void ExpectBox(CDV_VrimObject* object, double l, double t, double r, double b, double tolerance)
{
  const CDV_Box2d& box = object->GetBounds();
  EXPECT_NEAR(box.minX / 96, l, tolerance);
  EXPECT_NEAR(box.minY / 96, t, tolerance);
  EXPECT_NEAR(box.maxX / 96, r, tolerance);
  EXPECT_NEAR(box.maxY / 96, b, tolerance);
}

}  // namespace

TEST(FreehandTool, TwoSamplesGiveAShortOpenPathWithoutFill)
{
  StrokeFixture f;
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_DrawFreehand>(f.view.get()));
  EXPECT_TRUE(tool->OnMouseMove(0, 0, 0, 0, 0));  // no stroke: the move is the tool's
  f.Press(1, 1);
  f.Move(1.5, 1.25);
  // The release repeats the position of the last move, so the stroke has just two different
  // positions.
  f.Release(1.5, 1.25);
  ASSERT_EQ(f.Count(), 1);
  CDV_VrimObject* path = f.Object(0);
  EXPECT_EQ(path->m_nFillType, 0);
  ASSERT_EQ(path->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_FALSE(path->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
  // The box fits the two positions to within rounding, so the path ends exactly where the pointer
  // was pressed and released.
  ExpectBox(path, 1, 1, 1.5, 1.25, 1e-9);
  EXPECT_EQ(f.owner.m_placedFlags, std::vector<uint32_t>{0});
  EXPECT_EQ(f.view->GetDragState(), 0);
}

TEST(FreehandTool, EscapeFinishesTheStrokeAsTheReleaseWould)
{
  StrokeFixture f;
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_DrawFreehand>(f.view.get()));
  f.Press(2, 2);
  f.Move(2.5, 2);
  f.Move(3, 2.5);
  // Escape keeps the stroke instead of discarding it, and the drag state falls back to 0 without
  // waiting for the button.
  EXPECT_TRUE(tool->OnEscapeKey());
  EXPECT_EQ(f.Count(), 1);
  EXPECT_EQ(f.view->GetDragState(), 0);
  // The user still has to let go of the button after Escape. That late release must not place the
  // stroke a second time.
  f.Release(3, 2.5);
  EXPECT_EQ(f.Count(), 1);
}

TEST(EraseTool, ErasingAcrossAClosedShapeCutsItIntoClosedOrOpenPieces)
{
  for (bool keepClosed : {true, false}) {
    SCOPED_TRACE(keepClosed);
    // Built inside the loop, so each round cuts a fresh rectangle in a fresh document.
    StrokeFixture f;
    ApplicationSettings().SetBool("erase_keep_closed", keepClosed);
    ApplicationSettings().SetDouble("erase_thick", 0.25);
    ApplicationSettings().SetInt("erase_shape", 1);
    EraseToolInverse() = false;
    // The rectangle spans 1 to 5 across and 1 to 2 down. The stroke at x = 3 runs from 0.5 to 2.5,
    // so it crosses both long edges and splits the shape.
    f.AddRect(1, 1, 4, 1);
    f.Use(std::make_unique<CDV_VrimToolUI_Erase>(f.view.get()));
    const int64_t before = f.UndoCount();
    f.Press(3, 0.5);
    f.Move(3, 1.5);
    f.Move(3, 2.5);
    f.Release(3, 2.5);
    // The press, both moves and the release make up a single undo step.
    EXPECT_EQ(f.UndoCount(), before + 1);
    ASSERT_EQ(f.Count(), 1);
    const CDV_VrimPathList& paths = f.Object(0)->GetOwnPathList();
    // Both pieces stay in the one object as two subpaths. With erase_keep_closed each piece is
    // closed along the cut; without it the outlines are left open there.
    ASSERT_EQ(paths.GetSubpathCount(), 2);
    for (int64_t i = 0; i < paths.GetSubpathCount(); ++i)
      EXPECT_EQ(paths.GetSubpath(i)->IsClosedOrEndsMeet(), keepClosed) << i;
    // The square eraser of 0.25 inch took the band 2.875 .. 3.125 out.
    ExpectBox(f.Object(0), 1, 1, 5, 2, 1e-3);
  }
}

TEST(EraseTool, AStrokeTouchingNothingLeavesNoStepAndInvertAddsToTheFirstObject)
{
  StrokeFixture f;
  ApplicationSettings().SetDouble("erase_thick", 0.5);
  ApplicationSettings().SetInt("erase_shape", 0);
  EraseToolInverse() = false;
  CDV_VrimObject* lower = f.AddRect(1, 1, 1, 1);
  CDV_VrimObject* upper = f.AddRect(4, 1, 1, 1);
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_Erase>(f.view.get()));
  const int64_t before = f.UndoCount();
  f.Press(8, 8);
  f.Move(9, 8);
  // Escape ends the stroke here. As nothing was touched, neither the undo position nor the owner's
  // list of added steps may change.
  EXPECT_TRUE(tool->OnEscapeKey());
  EXPECT_EQ(f.UndoCount(), before);
  EXPECT_TRUE(f.owner.m_vAdded.empty());

  EraseToolInverse() = true;
  // With the inverse switch on, a click without a move is enough. It lands on the middle of the
  // upper square's bottom edge, y = 2, so the disc reaches down to 2.25.
  f.Press(4.5, 2);
  f.Release(4.5, 2);
  EXPECT_EQ(f.UndoCount(), before + 1);
  // The round eraser's disc of radius 0.25 joins the upper square below its edge.
  ExpectBox(upper, 4, 1, 5, 2.25, 1e-3);
  // The tight tolerance shows that the square out of reach kept its coordinates.
  ExpectBox(lower, 1, 1, 2, 2, 1e-9);
}

TEST(EraseTool, TheOutlineFollowsThePointerOverTheKeptArea)
{
  StrokeFixture f;
  ApplicationSettings().SetDouble("erase_thick", 0.4);
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_Erase>(f.view.get()));
  // A move without a press: the outline is a hover aid and doesn't need a stroke.
  f.Move(3, 3);
  // 0.75 x 0.4 + 0.1 = 0.4 inch, so the kept area runs from 2.6 to 3.4 around the pointer at 3.
  // The reach grows with the thickness.
  const double reach = 0.75 * 0.4 + 0.1;
  EXPECT_NEAR(tool->m_Area.m_rcSaved.minX, 3 - reach, 1e-12);
  EXPECT_NEAR(tool->m_Area.m_rcSaved.maxY, 3 + reach, 1e-12);
}

TEST(BrushTool, AClickCommitsTheTipOutlineRoundOrSquare)
{
  // Shape 1 alone gives a square tip; 2 is treated as round, like 0.
  const struct
  {
    int64_t shape;
    bool square;
  } kCases[] = {{0, false}, {1, true}, {2, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shape);
    StrokeFixture f;
    ApplicationSettings().SetInt("brush_shape", c.shape);
    ApplicationSettings().SetDouble("brush_thick", 0.5);
    auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_DrawBrush>(f.view.get()));
    EXPECT_EQ(CDV_VrimToolUI_DrawBrush::IsSquareTip(), c.square);
    // A click has no movement, so the result is the bare tip: 0.5 inch wide around (3, 2), from
    // 2.75 to 3.25 across and 1.75 to 2.25 down.
    f.Click(3, 2);
    ASSERT_EQ(f.Count(), 1);
    CDV_VrimObject* tip = f.Object(0);
    ASSERT_EQ(tip->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_TRUE(tip->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
    ExpectBox(tip, 2.75, 1.75, 3.25, 2.25, 1e-3);
    // The box is the same for both tips, so the node count tells them apart: four corners for the
    // square, more than eight nodes for the round outline.
    if (c.square)
      EXPECT_EQ(tip->GetOwnPathList().GetNodeCount(), 4);
    else
      EXPECT_GT(tip->GetOwnPathList().GetNodeCount(), 8);
    EXPECT_EQ(f.owner.m_placedFlags, std::vector<uint32_t>{0});
    // After the stroke the kept area is empty; hovering keeps 0.75 x 0.5 + 0.1 around the pointer.
    EXPECT_TRUE(tool->m_Area.IsEmpty());
    f.Move(5, 5);
    // 0.75 x 0.5 + 0.1 = 0.475, so the area spans 4.525 to 5.475.
    EXPECT_NEAR(tool->m_Area.m_rcSaved.minX, 5 - 0.475, 1e-12);
    EXPECT_NEAR(tool->m_Area.m_rcSaved.maxX, 5 + 0.475, 1e-12);
  }
}

TEST(BrushTool, EscapeCommitsTheStrokeDrawnSoFar)
{
  StrokeFixture f;
  ApplicationSettings().SetDouble("brush_thick", 0.25);
  auto* tool = f.Use(std::make_unique<CDV_VrimToolUI_DrawBrush>(f.view.get()));
  f.Press(1, 1);
  // A press alone already counts as a stroke, so Escape places the tip's outline.
  EXPECT_TRUE(tool->OnEscapeKey());
  EXPECT_EQ(f.Count(), 1);
  EXPECT_EQ(f.view->GetDragState(), 0);
  // With no stroke under way Escape is still answered with true, but it must not place the outline
  // again.
  EXPECT_TRUE(tool->OnEscapeKey());
  EXPECT_EQ(f.Count(), 1);
}

TEST(StrokeToolOptions, StoredValuesOutsideTheFieldRangesAreBroughtIntoThem)
{
  StrokeFixture f;
  // Zero is a valid smoothing but not a valid thickness, which becomes 0.25. The last case lies
  // inside both ranges and passes through unchanged.
  const struct
  {
    double stored;
    double smoothing;  // as the freehand tool reads it
    double thickness;  // as the brush and the eraser read it
  } kCases[] = {{500, 100, 100}, {-3, 0, 0.25}, {0, 0, 0.25}, {0.5, 0.5, 0.5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    ApplicationSettings().SetDouble("freehand_smooth", c.stored);
    ApplicationSettings().SetDouble("brush_thick", c.stored);
    ApplicationSettings().SetDouble("erase_thick", c.stored);
    EXPECT_EQ(ReadFreehandSmoothing(), c.smoothing);
    // One reader serves both tools and takes the settings key, so the brush and the eraser follow
    // the same limits.
    EXPECT_EQ(ReadToolThickness("brush_thick"), c.thickness);
    EXPECT_EQ(ReadToolThickness("erase_thick"), c.thickness);
  }
}

TEST(EraseTool, TheSweptAreaShowsTheBareMatWhileErasing)
{
  StrokeFixture f;
  ApplicationSettings().SetDouble("erase_thick", 0.25);
  ApplicationSettings().SetInt("erase_shape", 0);
  EraseToolInverse() = false;
  f.AddRect(1, 1, 4, 1);
  // The mat's top-left corner 40 pixels inside the client area.
  f.owner.m_nScrollX = f.view->GetOriginX() - 40;
  f.owner.m_nScrollY = f.view->GetOriginY() - 40;
  f.view->OnScroll();
  // The rectangle must be on the page before this redraw, since the pixel checks need its outline
  // in the scene buffer.
  f.view->Redraw(0);
  f.Use(std::make_unique<CDV_VrimToolUI_Erase>(f.view.get()));
  double px = 0, py = 0;
  f.view->DocumentToView(px, py, 3, 1);  // on the rectangle's top edge
  // The view position can fall between pixels, while the buffers are read at whole ones.
  const int64_t x = std::llround(px), y = std::llround(py);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  // Without this check the test could pass at a place where the rectangle was never drawn, because
  // the scene and the mat would look the same there.
  ASSERT_NE(Pixel(scene, x, y), Pixel(mat, x, y));  // the outline is drawn there
  // The round eraser of radius 0.125 sweeps from 2.675 to 3.325 along the edge, with the checked
  // point x = 3 in its middle.
  f.Press(2.8, 1);
  f.Move(3.2, 1);
  // Checked before the release, so this is the picture shown during the stroke and not the result
  // of the finished cut.
  EXPECT_EQ(Pixel(screen, x, y), Pixel(mat, x, y));
  // Beyond the eraser the scene stays.
  const int64_t away = std::llround(px + 0.5 * 96);
  EXPECT_EQ(Pixel(screen, away, y), Pixel(scene, away, y));
  f.Release(3.2, 1);
}

TEST(BrushTool, ADragAddsTheOutlineOfTheWholeStroke)
{
  StrokeFixture f;
  ApplicationSettings().SetInt("brush_shape", 1);
  ApplicationSettings().SetDouble("brush_thick", 0.25);
  f.Use(std::make_unique<CDV_VrimToolUI_DrawBrush>(f.view.get()));
  f.Press(1, 1);
  f.Move(2, 1);
  f.Move(3, 1.5);
  f.Release(3, 1.5);
  ASSERT_EQ(f.Count(), 1);
  CDV_VrimObject* stroke = f.Object(0);
  // The tip's path along both segments merges into one closed outline instead of one piece per
  // segment.
  ASSERT_EQ(stroke->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_TRUE(stroke->GetOwnPathList().GetSubpath(0)->IsClosedOrEndsMeet());
  // The square tip's half width round the three points.
  ExpectBox(stroke, 0.875, 0.875, 3.125, 1.625, 1e-3);
  EXPECT_EQ(f.owner.m_placedFlags, std::vector<uint32_t>{0});
}

}  // namespace stroke_tools_test
