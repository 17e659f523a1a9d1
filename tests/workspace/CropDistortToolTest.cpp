// The crop and distort tools driven through the mat view: the crop rectangle, its handles and
// Enter as one undo step; the distortion's convexity, clamp, degenerate input, Escape and its one
// undo step over several drags.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DrawingToolTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "document/SelectionTestSupport.h"
#include "geometry/CDV_VrimSubpath.h"
#include "workspace/tools/CDV_VrimToolUI_Crop.h"
#include "workspace/tools/CDV_VrimToolUI_Distort.h"

namespace crop_distort_tool_test {

namespace {

constexpr double kPixel = 1.0 / 96;  // one view pixel at zoom 1, in inches

struct CropFixture : drawtest::PointerFixture
{
  // Built before the constructor body runs, so it is already in place when crop_selection is
  // changed there. Keep that order if members are added.
  mattest::ScopedSettings settings{{"crop_selection", "arrow_key_increment"}};
  CDV_VrimToolUI_Crop* tool = nullptr;
  CropFixture()
  {
    // With this setting on and nothing selected a crop does nothing, so it is off here and the
    // tests can crop without selecting first.
    ApplicationSettings().SetBool("crop_selection", false);
    tool = Use(std::make_unique<CDV_VrimToolUI_Crop>(view.get()));
  }
  CDV_VrimObject* AddRect(double l, double t, double w, double h)
  {
    CDV_VrimObject* object = vrimseltest::NewRect(l, t, w, h);
    Page()->AddObject(object, 0, nullptr);
    return object;
  }
  // Returns -1 when there is no undo manager, so an expected count of 0 also shows that one
  // exists.
  int64_t UndoCount() const { return document->m_pUndoManager ? document->m_pUndoManager->GetPosition() : -1; }
  void Key(uint32_t character) { view->OnKeyPressed(character, 0); }
  // Gives left, top, right and bottom, not a width and height. An empty vector means that the tool
  // has no rectangle.
  std::vector<double> Rect()
  {
    DV_REALRECT r;
    if (!tool->GetCropRect(r))
      return {};
    return {r.left, r.top, r.right, r.bottom};
  }
};

// Adds a selected rectangle of 2 by 1 inches and only then makes the distort tool. The frame
// corners run clockwise from the top left: 0 is (2, 2), 1 is (4, 2), 2 is (4, 3) and 3 is (2, 3).
struct DistortFixture : CropFixture
{
  CDV_VrimToolUI_Distort* distort = nullptr;
  CDV_VrimObject* shape = nullptr;
  DistortFixture()
  {
    shape = AddRect(2, 2, 2, 1);
    Page()->GetSelection()->AddObject(shape, false, true);
    distort = Use(std::make_unique<CDV_VrimToolUI_Distort>(view.get()));
  }
  // The shape's points in inches.
  std::vector<std::pair<double, double>> Points()
  {
    std::vector<std::pair<double, double>> points;
    // Looks the object up from the page root on each call, not through shape, so the distorted
    // object has to be the root's first child. Stored coordinates are 96 to the inch.
    CDV_VrimObject* object = Page()->GetRoot()->GetChild(0);
    for (CDV_VrimSubpath* subpath : object->GetPathList(4)->m_vecSubpaths)
      for (CDV_VrimPathPoint* p : subpath->m_vecPoints)
        points.emplace_back(p->m_dX / 96, p->m_dY / 96);
    return points;
  }
  // The tolerance applies to x and y separately. One matching point is enough, so a false result
  // shows that no point is left there.
  bool HasPoint(double x, double y, double tolerance = 1e-6)
  {
    for (const auto& p : Points())
      if (std::fabs(p.first - x) < tolerance && std::fabs(p.second - y) < tolerance)
        return true;
    return false;
  }
};

}  // namespace

// ------------------------------------------------------------------ crop

TEST(CropTool, AFivePixelDragMakesNoRectangleAndALargerOneDoes)
{
  CropFixture f;
  f.Press(2, 2);
  // 5 pixels are 5/96, about 0.052 inches, in both directions: still too short to start a
  // rectangle.
  f.Move(2 + 5 * kPixel, 2 + 5 * kPixel);
  f.Release(2 + 5 * kPixel, 2 + 5 * kPixel);
  EXPECT_TRUE(f.Rect().empty());
  // Drawn from the bottom right to the top left, so the tool has to sort the edges before they
  // read 2, 2, 4, 3.
  f.Drag(4, 3, 2, 2);
  EXPECT_EQ(f.Rect(), (std::vector<double>{2, 2, 4, 3}));
  EXPECT_EQ(f.view->GetDragState(), 0);
  // A press outside the rectangle and its handles leaves it alone.
  f.Drag(6, 6, 7, 7);
  EXPECT_EQ(f.Rect(), (std::vector<double>{2, 2, 4, 3}));
}

TEST(CropTool, HandleDragsEditTheirEdgesAndSwapPastTheOpposite)
{
  struct Case
  {
    double px, py, tx, ty;  // press on the handle, drag to
    std::vector<double> rect;
  };
  // The start is always left 2, top 2, right 4, bottom 3. In the first case the left edge goes to
  // 5, beyond the right edge at 4, so the sorted result spans 4 to 5. In the last one the left
  // edge goes to 2.5 and the bottom to 1, above the top at 2, which leaves 1 to 2 vertically.
  const Case cases[] = {
      {2, 2.5, 5, 2.5, {4, 2, 5, 3}},      // left edge past the right: x0 and x1 swap
      {3, 2, 3.5, 1, {2, 1, 4, 3}},        // top middle edits y0 only
      {4, 3, 4.5, 3.25, {2, 2, 4.5, 3.25}},  // bottom-right corner
      {2, 3, 2.5, 1, {2.5, 1, 4, 2}},      // bottom-left above the top: y0 and y1 swap
  };
  for (const Case& c : cases) {
    // A handle drag changes the rectangle, so each case needs a new fixture to start from the same
    // one.
    CropFixture f;
    f.Drag(2, 2, 4, 3);
    f.Drag(c.px, c.py, c.tx, c.ty);
    EXPECT_EQ(f.Rect(), c.rect) << c.px << "," << c.py;
  }
}

TEST(CropTool, TheMatViewShadesAroundTheToolsRectangleWhileTheToolIsCurrent)
{
  CropFixture f;
  // The mat's top-left corner 40 pixels inside the client area.
  f.owner.m_nScrollX = f.view->GetOriginX() - 40;
  f.owner.m_nScrollY = f.view->GetOriginY() - 40;
  // The scroll values were written straight into the owner, so the view is told of them before any
  // pixel position is worked out.
  f.view->OnScroll();
  int64_t px = 0, py = 0;
  f.Pixel(1, 1, px, py);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  // Sampled while there is no rectangle; the last check wants exactly this value back after
  // Escape.
  const uint32_t before = mattest::Pixel(screen, px, py);
  f.Drag(2, 2, 4, 3);
  const uint32_t shaded = mattest::Pixel(screen, px, py);
  EXPECT_NE(shaded, before);
  // Only the low byte is compared, as one colour channel; the packed value as a whole does not
  // order by brightness.
  EXPECT_LT(shaded & 0xFF, before & 0xFF);  // darker
  // Inside the rectangle the scene shows as it is.
  f.Pixel(3.5, 2.75, px, py);
  EXPECT_EQ(mattest::Pixel(screen, px, py), mattest::Pixel(f.view->GetBuffer(kDV_MatBufferScene), px, py));
  // Without the rectangle the shade goes.
  f.view->OnKeyPressed(27, 0);
  f.Pixel(1, 1, px, py);
  EXPECT_EQ(mattest::Pixel(screen, px, py), before);
}

TEST(CropTool, HandleSquaresAreEightScreenPixelsAtEveryZoom)
{
  for (double zoom : {0.5, 1.0, 4.0}) {
    CropFixture f;
    f.Drag(2, 2, 4, 3);
    f.view->SetZoom(false, zoom);
    // The size of a screen pixel in inches shrinks as the zoom grows: 1/48 at zoom 0.5, 1/96 at 1
    // and 1/384 at 4. Offsets given in this unit stay the same on screen.
    const double pixel = 1.0 / (96 * zoom);
    // Each square reaches 4 pixels to either side of its point, so 3.9 hits and 4.5 misses. The
    // results are 5 for the bottom right corner, 8 for the middle of the left edge and 0 for no
    // handle.
    EXPECT_EQ(f.tool->HitCropHandle(4 + 3.9 * pixel, 3 - 3.9 * pixel), 5) << zoom;
    EXPECT_EQ(f.tool->HitCropHandle(2 - 3.9 * pixel, 2.5), 8) << zoom;
    EXPECT_EQ(f.tool->HitCropHandle(4 + 4.5 * pixel, 3), 0) << zoom;
  }
}

TEST(CropTool, APressOnTheBorderMovesTheWholeRectangle)
{
  CropFixture f;
  f.Drag(2, 2, 4, 3);
  // (3.5, 2) is on the top edge, halfway between the handles at x 3 and x 4, so no handle takes
  // the press. The drag adds 1 inch to all four edges.
  f.Drag(3.5, 2, 4.5, 3);
  EXPECT_EQ(f.Rect(), (std::vector<double>{3, 3, 5, 4}));
}

TEST(CropTool, EnterCutsThePageToTheRectangleAsOneUndoStep)
{
  CropFixture f;
  f.AddRect(1, 1, 2, 2);   // crosses the rectangle
  f.AddRect(8, 8, 1, 1);   // outside
  f.Drag(2, 2, 5, 5);
  // Character 3 acts as Enter here, and so does 13 in the next test.
  f.Key(3);
  ASSERT_EQ(f.Count(), 1);
  const CDV_Box2d& b = f.Object(0)->GetBounds();
  // Only the overlap is left: 1 to 3 cut by 2 to 5 gives 2 to 3 in both directions.
  EXPECT_NEAR(b.minX / 96, 2, 1e-6);
  EXPECT_NEAR(b.minY / 96, 2, 1e-6);
  EXPECT_NEAR(b.maxX / 96, 3, 1e-6);
  EXPECT_NEAR(b.maxY / 96, 3, 1e-6);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Crop"});
  EXPECT_TRUE(f.Rect().empty());
  // Enter without a rectangle is taken and does nothing.
  EXPECT_TRUE(f.tool->OnEnterKey());
  EXPECT_EQ(f.UndoCount(), 1);
}

TEST(CropTool, ARectangleTouchingNothingRemovesAllAndOneUndoBringsThemBack)
{
  CropFixture f;
  f.AddRect(1, 1, 1, 1);
  f.AddRect(3, 1, 1, 1);
  f.Drag(6, 6, 7, 7);
  f.Key(13);
  EXPECT_EQ(f.Count(), 0);
  EXPECT_EQ(f.UndoCount(), 1);
  // The argument false means undo. A single call has to bring back both rectangles, because the
  // crop recorded their removal together.
  ASSERT_TRUE(f.view->UndoWithTools(false));
  EXPECT_EQ(f.Count(), 2);
}

TEST(CropTool, CropSelectionWithNothingSelectedCropsNothing)
{
  CropFixture f;
  // Overrides the value set by the fixture. The rectangle crosses the object, so only the missing
  // selection keeps it from being cut.
  ApplicationSettings().SetBool("crop_selection", true);
  f.AddRect(1, 1, 2, 2);
  f.Drag(2, 2, 5, 5);
  f.Key(3);
  EXPECT_EQ(f.Count(), 1);
  // A crop that changes nothing must not leave an empty step for the user to undo.
  EXPECT_EQ(f.UndoCount(), 0);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
}

TEST(CropTool, EscapeWhileDrawingEndsTheDragAndDropsTheFrame)
{
  CropFixture f;
  f.Press(2, 2);
  f.Move(3, 3);
  // The rectangle can be read during the drag, before any release.
  EXPECT_EQ(f.Rect(), (std::vector<double>{2, 2, 3, 3}));
  // Character 27 is Escape. No release follows, so the key itself has to bring the drag state back
  // to 0.
  f.Key(27);
  EXPECT_EQ(f.view->GetDragState(), 0);
  EXPECT_TRUE(f.Rect().empty());
  // Choosing another tool drops a rectangle without cropping.
  f.AddRect(8, 8, 1, 1);
  f.Drag(2, 2, 3, 3);
  // The tool is still read after this call, so the check relies on it outliving the switch.
  f.view->SetTool(0, false);
  EXPECT_TRUE(f.Rect().empty());
  EXPECT_EQ(f.Count(), 1);
}

// ------------------------------------------------------------------ distort

TEST(DistortTool, ThePolygonClassesOfSquaresAndDegenerateLists)
{
  struct Case
  {
    std::vector<double> xs, ys;
    // 4 stands for a convex polygon in the order of the frame corners, 5 for the opposite order, 1
    // for edges that cross, 3 for points without area and 0 for an empty list. In the bow tie the
    // edge from (0, 0) to (2, 0) meets the one from (1, -1) to (1, 1) at (1, 0).
    int kind;
  };
  const Case cases[] = {
      {{0, 1, 1, 0}, {0, 0, 1, 1}, 4},       // the unit square
      {{0, 0, 1, 1}, {0, 1, 1, 0}, 5},       // the same reversed
      {{}, {}, 0},
      {{1, 2}, {1, 2}, 3},
      {{1, 1, 1}, {1, 1, 1}, 3},
      {{0, 2, 1, 1}, {0, 0, -1, 1}, 1},      // a bow tie
      {{0, 1, 2, 1}, {0, 0, 0, 0}, 3},       // collinear there and back
      {{0, 1, 1, 1, 0}, {0, 0, 0, 1, 1}, 4}, // a repeated point is skipped
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyPolygon(c.xs, c.ys), c.kind) << c.xs.size();
}

TEST(DistortTool, CornersOnTheBoundsGiveTheIdentityAndAQuadMapsTheCorners)
{
  // Left, top, width and height in inches, so the right edge is 5 and the bottom 4. The corner
  // lists below go clockwise from the top left and must keep that order.
  const double rect[4] = {1, 2, 4, 2};
  double m[9];
  const double same[4][2] = {{1, 2}, {5, 2}, {5, 4}, {1, 4}};
  ASSERT_TRUE(ComputeDistortMatrix(rect, same, m));
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(m[i], identity[i], 1e-12) << i;
  const double quad[4][2] = {{0, 0}, {6, 1}, {5, 5}, {1, 4}};
  ASSERT_TRUE(ComputeDistortMatrix(rect, quad, m));
  const double from[4][2] = {{1, 2}, {5, 2}, {5, 4}, {1, 4}};
  for (int i = 0; i < 4; ++i) {
    // The corners are passed in inches, but the matrix maps stored units, 96 to the inch. A point
    // is a row vector multiplied from the left, and m[2], m[5] and m[8] give the divisor that
    // makes the perspective.
    const double x = from[i][0] * 96, y = from[i][1] * 96;
    const double w = x * m[2] + y * m[5] + m[8];
    EXPECT_NEAR((x * m[0] + y * m[3] + m[6]) / w / 96, quad[i][0], 1e-9) << i;
    EXPECT_NEAR((x * m[1] + y * m[4] + m[7]) / w / 96, quad[i][1], 1e-9) << i;
  }
  // No map for an empty rectangle or a quadrilateral folded onto a line.
  const double flat[4] = {1, 2, 0, 2};
  EXPECT_FALSE(ComputeDistortMatrix(flat, same, m));
  const double line[4][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_FALSE(ComputeDistortMatrix(rect, line, m));
  // The far corner on the diagonal of its neighbours (B = 0) would send points to infinity.
  const double onDiagonal[4][2] = {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}};
  EXPECT_FALSE(ComputeDistortMatrix(rect, onDiagonal, m));
  // The failed calls were given the same array, and it must still hold finite numbers afterwards.
  for (double value : m)
    EXPECT_TRUE(std::isfinite(value));
}

TEST(DistortTool, ACornerDragMapsTheShapeAndSeveralDragsUndoAsOneStep)
{
  DistortFixture f;
  double corners[4][2];
  ASSERT_TRUE(f.distort->GetDistortCorners(corners));
  EXPECT_EQ(corners[2][0], 4);
  EXPECT_EQ(corners[2][1], 3);
  f.Drag(4, 3, 4.5, 3.5);
  EXPECT_TRUE(f.HasPoint(4.5, 3.5));
  EXPECT_TRUE(f.HasPoint(2, 2));
  // Moves a second corner while the first drag is still uncommitted; the corner already at (4.5,
  // 3.5) has to stay there.
  f.Drag(4, 2, 4, 1.5);
  EXPECT_TRUE(f.HasPoint(4, 1.5));
  EXPECT_TRUE(f.HasPoint(4.5, 3.5));
  // Finished drags change the shape on the page but record nothing until the distortion is
  // committed.
  EXPECT_EQ(f.UndoCount(), 0);
  // Choosing another tool commits the distortion: one step for both drags.
  f.view->SetTool(0, false);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Distort"});
  // (The pages' geometry coming back is shown with the real project writer, tests/app.)
  const int64_t id = f.shape->m_nId;
  ASSERT_TRUE(f.view->UndoWithTools(false));
  EXPECT_EQ(f.UndoCount(), 0);
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(f.Object(0)->m_nId, id);
}

TEST(DistortTool, TwoDragsEqualOneAndAWholeMoveMovesTheShape)
{
  DistortFixture one, two;
  one.Drag(2, 2, 1, 1.5);
  two.Drag(2, 2, 1.5, 1.75);
  // The second press has to be at (1.5, 1.75), where the first drag left the corner.
  two.Drag(1.5, 1.75, 1, 1.5);
  const auto a = one.Points(), b = two.Points();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].first, b[i].first, 1e-9) << i;
    EXPECT_NEAR(a[i].second, b[i].second, 1e-9) << i;
  }
  DistortFixture moved;
  // (3, 2.5) is the middle of the frame, away from its corners, so the press moves the whole shape
  // by (1, 0.5): (2, 2) goes to (3, 2.5) and (4, 3) to (5, 3.5).
  moved.Drag(3, 2.5, 4, 3);
  EXPECT_TRUE(moved.HasPoint(3, 2.5));
  EXPECT_TRUE(moved.HasPoint(5, 3.5));
}

TEST(DistortTool, CornerZeroDraggedAcrossTheDiagonalStopsOnIt)
{
  DistortFixture f;
  // The diagonal runs from c1 (4, 2) to c3 (2, 3); the drag goes along y = 2.5 from x 2 to 4.
  f.Press(2, 2);
  f.Move(2, 2.5);
  f.Move(3.75, 2.5);
  f.Release(3.75, 2.5);
  double corners[4][2];
  ASSERT_TRUE(f.distort->GetDistortCorners(corners));
  // At y 2.5 the diagonal is halfway between its ends, at x 3. The corner stops there although the
  // pointer went on to 3.75.
  EXPECT_NEAR(corners[0][0], 3.0, 1e-4);
  EXPECT_NEAR(corners[0][1], 2.5, 1e-4);
  EXPECT_TRUE(f.distort->IsQuadConvex());
  // With a corner on the diagonal two edges fall into one line, the edge case where a perspective
  // divisor can reach zero, so the mapped points are checked too.
  for (const auto& p : f.Points()) {
    EXPECT_TRUE(std::isfinite(p.first));
    EXPECT_TRUE(std::isfinite(p.second));
  }
}

TEST(DistortTool, EscapeDuringACornerDragPutsTheCornerBack)
{
  DistortFixture f;
  f.Press(4, 3);
  f.Move(4.5, 3.5);
  EXPECT_TRUE(f.HasPoint(4.5, 3.5));
  // Sent in the middle of the drag. Both the frame corner and the shape's own points have to
  // return, so both are checked.
  f.view->OnKeyPressed(27, 0);
  EXPECT_EQ(f.view->GetDragState(), 0);
  double corners[4][2];
  ASSERT_TRUE(f.distort->GetDistortCorners(corners));
  EXPECT_EQ(corners[2][0], 4);
  EXPECT_EQ(corners[2][1], 3);
  EXPECT_TRUE(f.HasPoint(4, 3));
  EXPECT_FALSE(f.HasPoint(4.5, 3.5));
}

TEST(DistortTool, AZeroSizedSelectionHasNoFrame)
{
  CropFixture f;
  CDV_VrimObject* line = new CDV_VrimObject();
  line->m_nKind = kVrimKindShape;
  // A horizontal line from (2, 2) to (4, 2): its bounds are 2 inches wide and have no height.
  line->GetOwnPathList().MoveTo(0, 2 * 96.0, 2 * 96.0);
  line->GetOwnPathList().LineTo(4 * 96.0, 2 * 96.0);
  line->GetOwnPathList().EndSubpath(0);
  // The path was written directly into the list, so the bounds are computed before the object goes
  // to the page.
  line->RecomputeBoundsFromPaths();
  f.Page()->AddObject(line, 0, nullptr);
  f.Page()->GetSelection()->AddObject(line, false, true);
  auto* distort = f.Use(std::make_unique<CDV_VrimToolUI_Distort>(f.view.get()));
  double corners[4][2];
  // A frame without height has no perspective map, so the tool offers no corners, hits none and
  // records nothing for the drag below.
  EXPECT_FALSE(distort->GetDistortCorners(corners));
  EXPECT_EQ(distort->HitDistortCorner(2, 2), 0);
  f.Drag(4, 2, 5, 3);
  EXPECT_EQ(f.UndoCount(), 0);
}

TEST(DistortTool, ClickingAnUnselectedObjectCommitsAndSelectsIt)
{
  DistortFixture f;
  CDV_VrimObject* other = f.AddRect(6, 6, 1, 1);
  f.Drag(4, 3, 4.5, 3.5);
  // One click does two things in order: it commits the open distortion as a step, then selects the
  // other object and puts the frame around it, from 6 to 7 both ways.
  f.Click(6.5, 6.5);
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.Page()->GetSelection()->GetObjects(), std::vector<CDV_VrimObject*>{other});
  double corners[4][2];
  ASSERT_TRUE(f.distort->GetDistortCorners(corners));
  EXPECT_EQ(corners[0][0], 6);
  EXPECT_EQ(corners[2][1], 7);
}

TEST(DistortTool, ArrowKeysMoveTheSelectionAsOneStepAndLeaveTheCorners)
{
  DistortFixture f;
  ApplicationSettings().SetDouble("arrow_key_increment", 0.25);
  // This key code is the right arrow: x grows by the increment, from 2 to 2.25, and y stays.
  f.view->OnKeyPressed(0xF703, 0);
  double x = 0, y = 0;
  f.shape->GetPosition(&x, &y);
  EXPECT_NEAR(x, 2.25, 1e-9);
  EXPECT_NEAR(y, 2.0, 1e-9);
  // Unlike a corner drag, a key press records its step at once, without a change of tool.
  EXPECT_EQ(f.UndoCount(), 1);
  EXPECT_EQ(f.owner.m_vAdded, std::vector<std::string>{"Distort"});
  double corners[4][2];
  ASSERT_TRUE(f.distort->GetDistortCorners(corners));
  EXPECT_EQ(corners[0][0], 2);
}

TEST(DistortTool, ADistortionLeftOnAnotherPageRecordsNoStepThere)
{
  DistortFixture f;
  f.Drag(4, 3, 4.5, 3.5);
  EXPECT_TRUE(f.distort->IsDistorting());
  f.document->AddPage(new CDV_VrimPage(f.document.get()));
  // The distortion was made on the first page, but the second is current when the tool change ends
  // it. A step recorded now would belong to the wrong page.
  f.document->SetCurrentPageIndex(1);
  f.view->SetTool(kDV_ToolArrow, false);
  EXPECT_FALSE(f.distort->IsDistorting());
  EXPECT_EQ(f.UndoCount(), 0);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
}

}  // namespace crop_distort_tool_test
