// The mat view: geometry, zoom, buffers, painting, the mat, tools and keys, pointer input,
// guideline drags, the live-transform arithmetic and the output preview.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "MatViewTestSupport.h"
#include "cutters/CDV_VrimMatBrands.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/ObjectTestShapes.h"
#include "document/CDV_VrimGuideline.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"

namespace mat_view_test {

using namespace mattest;

// ------------------------------------------------------------------ geometry

TEST(MatViewGeometry, DesignPointsMapToViewPixelsAndBack)
{
  // 2084 is the margin of 1936 pixels beside the mat, its frame of 40 and 12, and one inch of 96.
  // With the scroll at zero, view and content pixels are the same.
  MatFixture f;
  double px = 0, py = 0;
  f.view->DesignToView(px, py, 1, 1);
  EXPECT_DOUBLE_EQ(px, 2084);
  EXPECT_DOUBLE_EQ(py, 2084);
  // Different scrolls in x and y, together with a point of unequal coordinates, would expose
  // swapped axes. The negative x lies left of the mat and must survive the round trip too.
  f.view->SetScroll(350, 120);
  for (double x : {-3.25, 0.0, 1.0, 7.5}) {
    double vx, vy, dx, dy;
    f.view->DesignToView(vx, vy, x, x / 2);
    f.view->ViewToDesign(dx, dy, vx, vy);
    EXPECT_NEAR(dx, x, 1e-12);
    EXPECT_NEAR(dy, x / 2, 1e-12);
  }
}

TEST(MatViewGeometry, MatSizesLayOutOnWholeInches)
{
  struct Case
  {
    double w, h;
    int64_t flags;
    int64_t wholeW, wholeH;
  } cases[] = {
      {12.04, 12, 1, 12, 12},
      {12.05, 12, 1, 13, 12},
      {8.5, 11, 1, 9, 11},
      {12, 24, 0, 24, 12},  // a vertical mat swaps
  };
  for (const Case& c : cases) {
    MatFixture f;
    f.view->SetMatSize(c.flags, c.w, c.h);
    int64_t w = 0, h = 0;
    f.view->GetWholeInchMatSize(w, h);
    EXPECT_EQ(w, c.wholeW) << c.w << " x " << c.h;
    EXPECT_EQ(h, c.wholeH) << c.w << " x " << c.h;
    EXPECT_EQ(f.view->GetMatFrameRect().right, w * 96 + 2 * 40 + 2 * 12);
  }
}

TEST(MatViewGeometry, TheCuttingAreaKeepsItsRealSize)
{
  MatFixture f;
  f.view->SetMatSize(1, 8.5, 11);
  f.view->DrawMat(f.view->GetBuffer(kDV_MatBufferMat));
  // The grid keeps 8.5 * 96 = 816 by 11 * 96 = 1056 pixels, although the layout around it counts 9
  // inches: the content is 9 * 96 + 104 + 2 * 1936 = 4840 wide.
  const DV_RECT& grid = f.view->GetGridRect();
  EXPECT_EQ(grid.right - grid.left, 816);
  EXPECT_EQ(grid.bottom - grid.top, 1056);
  int64_t w = 0, h = 0;
  f.view->GetContentSize(w, h);
  EXPECT_EQ(w, 9 * 96 + 104 + 2 * 1936);
}

TEST(MatViewGeometry, ZoomAtZeroPutsTheMatEdgeNextToTheRuler)
{
  MatFixture f;
  f.view->ZoomAt(1.0, 0, 0);
  // A centre of 0 does not centre anything; it scrolls to 1906, just before the margin of 1936
  // ends, so that the mat's edge stands beside the ruler.
  EXPECT_EQ(f.owner.m_nScrollX, 1936 - 20 - 10);
  EXPECT_EQ(f.owner.m_nScrollY, 1936 - 20 - 10);
  f.view->ZoomAt(2.0, 6, 0);
  // The axes are handled apart: x brings the 6 inch mark to the middle of the 800 pixel client,
  // 3856 + 104 + 1152 - 400 = 4712, while y = 0 still goes to the mat's edge. The frame's 40 and
  // 12 double with the zoom.
  EXPECT_EQ(f.owner.m_nScrollX, static_cast<int64_t>(3856 + 80 + 24 + 6 * 192 - 400));
  EXPECT_EQ(f.owner.m_nScrollY, 3856 - 20 - 10);
}

TEST(MatViewGeometry, EveryZoomEndsInsideTheDocumentsRange)
{
  // Both limits are excluded, so even exactly 100 is pulled slightly below it. Zero and negative
  // zooms come out inside the range as well.
  for (double z : {100.0, 1000.0, 0.01, 0.0, -5.0}) {
    const double clamped = ClampMatZoom(z);
    EXPECT_GT(clamped, 0.01) << z;
    EXPECT_LT(clamped, 100.0) << z;
  }
  EXPECT_DOUBLE_EQ(ClampMatZoom(2.5), 2.5);
  EXPECT_GT(ClampMatZoom(100.0), 99.999);
  MatFixture f;
  f.view->ZoomAt(100.0, 1, 1);
  EXPECT_LT(f.view->GetZoom(), 100.0);
  EXPECT_GT(f.view->GetZoom(), 99.999);
  // The document must accept the view's zoom; a clamp that returned the limit itself would not
  // pass the checks above.
  EXPECT_TRUE(f.document->SetZoom(f.view->GetZoom()));
}

TEST(MatViewGeometry, AFitIntoANarrowClientIsNegative)
{
  MatFixture f;
  f.peer.m_nWidth = 25;
  f.view->OnSize();
  // The fit is returned as computed, without a clamp. A caller has to expect a negative value when
  // the client is only 25 pixels wide and pass it through ClampMatZoom before using it as a zoom.
  EXPECT_LT(f.view->GetFitZoom(2.0), 0.0);
}

TEST(MatViewGeometry, ScrollRangeIsContentLessClient)
{
  MatFixture f;
  int64_t w = 0, h = 0, rx = 0, ry = 0;
  f.view->GetContentSize(w, h);
  // The fixture's client is 800 by 600; the range is how far the content can move, not its size.
  f.view->GetScrollRange(rx, ry);
  EXPECT_EQ(rx, w - 800);
  EXPECT_EQ(ry, h - 600);
}

// ------------------------------------------------------------------ painting

TEST(MatViewPaint, DirtyRectanglesCopyOnlyWhatTheBufferHolds)
{
  // The buffer lies at (100, 40). The dirty rectangle starts left of and above it, so the copy
  // begins at the buffer's first pixel and shrinks to 300 - 100 = 200 by 200 - 40 = 160.
  DV_MATPAINTCOPY above = ComputeMatPaintCopy(DV_RECT{50, 30, 300, 200}, 100, 40, 800, 600);
  EXPECT_EQ(above.srcX, 0);
  EXPECT_EQ(above.srcY, 0);
  EXPECT_EQ(above.dstX, 100);
  EXPECT_EQ(above.dstY, 40);
  EXPECT_EQ(above.width, 200);
  EXPECT_EQ(above.height, 160);
  // Here the rectangle runs past the far side. The copy starts at 500 - 100 = 400 and 140 - 40 =
  // 100 in the buffer, and what remains there is 800 - 400 = 400 by 600 - 100 = 500.
  DV_MATPAINTCOPY past = ComputeMatPaintCopy(DV_RECT{500, 140, 1200, 900}, 100, 40, 800, 600);
  EXPECT_EQ(past.srcX, 400);
  EXPECT_EQ(past.srcY, 100);
  EXPECT_EQ(past.width, 400);
  EXPECT_EQ(past.height, 500);
}

TEST(MatViewPaint, DrawFlagsFollowOutlinesOnly)
{
  EXPECT_EQ(CDV_VrimControlMatUI::PageDrawFlags(true), 0x4001u);
  EXPECT_EQ(CDV_VrimControlMatUI::PreviewDrawFlags(true), 5u);
  EXPECT_EQ(CDV_VrimControlMatUI::PageDrawFlags(false), 0x23u);
  EXPECT_EQ(CDV_VrimControlMatUI::PreviewDrawFlags(false), 39u);

  ScopedSettings saved({"outlines_only"});
  for (bool outlines : {true, false}) {
    // The preference is set before the fixture is built, so a view sees one value for its whole
    // life.
    ApplicationSettings().SetBool("outlines_only", outlines);
    MatFixture f;
    std::vector<uint32_t> log, previewLog;
    f.document->GetCurrentPage()->GetRoot()->AddChild(new RecordingObject(&log));
    RecordingObject* preview = new RecordingObject(&previewLog);
    f.view->AddPreviewObject(preview, 0);
    f.view->Redraw(0);
    ASSERT_FALSE(log.empty());
    // The page's objects also draw their outlines as the screen shows them (a hairline below a
    // pixel).
    EXPECT_EQ(log.back(), (outlines ? 0x4001u : 0x23u) | kVrimDrawScreenOutline);
    ASSERT_FALSE(previewLog.empty());
    EXPECT_EQ(previewLog.back(), outlines ? 5u : 39u);
    f.view->ClearPreviewObjects(true);
  }
}

TEST(MatViewPaint, AClipGroupOfOnlyItsClipPathClipsOnce)
{
  MatFixture f;
  std::vector<uint32_t> log;
  auto* group = new CDV_VrimObjectGroup();
  auto* clipPath = new RecordingObject(&log);
  group->AddChild(clipPath);
  // The last child of a clip group is its clip path, and here it is the sole child. It must be
  // drawn once, as a path to clip by (0x100000), and not again as content.
  group->SetClip(1);
  f.document->GetCurrentPage()->GetRoot()->AddChild(group);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  const int64_t depth = scene.GetSaveDepth();
  f.view->RenderScene(scene, 255);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0] & 0x100000u, 0x100000u);
  // The saved states have to balance: one left over would keep the clip active for whatever is
  // drawn next.
  EXPECT_EQ(scene.GetSaveDepth(), depth);
}

TEST(MatViewPaint, AClippingGroupInAMaskClipsWhatFollowsIt)
{
  // A mask read from a file: a shape, then a group whose clipping group (the cut-out) clips the
  // shape after it. The cut-out is drawn as a path to clip by, the shape after it inside one
  // more saved state than the shape before.
  MatFixture f;
  std::vector<uint32_t> beforeLog, cutLog, shownLog, contentLog;
  auto* before = new RecordingObject(&beforeLog);
  auto* cut = new RecordingObject(&cutLog);
  auto* shown = new RecordingObject(&shownLog);
  auto* clipping = new CDV_VrimObjectGroupClipping();
  clipping->AddChild(cut);
  auto* cutGroup = new CDV_VrimObjectGroup();
  cutGroup->AddChild(clipping);
  cutGroup->AddChild(shown);
  auto* mask = new CDV_VrimObjectGroup();
  mask->AddChild(before);
  mask->AddChild(cutGroup);
  auto* masked = new CDV_VrimObjectGroup();
  masked->AddChild(new RecordingObject(&contentLog));
  masked->AddChild(mask);
  // Clip mode 2 uses the last child, the group named mask, as the mask for the content before it.
  masked->SetClip(2);
  f.document->GetCurrentPage()->GetRoot()->AddChild(masked);
  CDV_DrawContext& scene = f.view->GetBuffer(kDV_MatBufferScene);
  const int64_t depth = scene.GetSaveDepth();
  f.view->RenderScene(scene, 255);
  ASSERT_EQ(beforeLog.size(), 1u);
  ASSERT_EQ(cutLog.size(), 1u);
  ASSERT_EQ(shownLog.size(), 1u);
  // The bit 0x1000000 is seen on all three shapes inside the mask. The clip bit 0x100000 joins it
  // on the cut-out alone, which separates a shape that clips from a shape that shows.
  EXPECT_EQ(cutLog[0] & 0x1100000u, 0x1100000u);
  EXPECT_EQ(shownLog[0] & 0x1100000u, 0x1000000u);
  EXPECT_EQ(beforeLog[0] & 0x1100000u, 0x1000000u);
  // The extra saved state holds the cut-out's clip. The shape before the group must be drawn
  // outside it, or the cut-out would trim that shape too.
  EXPECT_EQ(shown->m_nSaveDepthSeen, before->m_nSaveDepthSeen + 1);
  EXPECT_EQ(scene.GetSaveDepth(), depth);
}

TEST(MatViewPaint, MiddlePreviewObjectsHideTheSelection)
{
  MatFixture f;
  std::vector<uint32_t> log, previewLog;
  auto* object = new RecordingObject(&log);
  f.document->GetCurrentPage()->GetRoot()->AddChild(object);
  f.document->GetCurrentPage()->GetSelection()->AddObject(object, false, true);
  object->SetSelected(true, false);
  // An object in preview layer 2 stands in for the selection while it is being changed, so the
  // selected object itself is skipped. Clearing the preview brings it back at the next redraw.
  f.view->AddPreviewObject(new RecordingObject(&previewLog), 2);
  f.view->Redraw(0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(previewLog.size(), 1u);
  f.view->ClearPreviewObjects(true);
  f.view->Redraw(0);
  EXPECT_EQ(log.size(), 1u);
}

TEST(MatViewPaint, InvalidateViewRectShiftsTheCallersRectangle)
{
  MatFixture f;
  f.view->SetScroll(100, 40);
  DV_RECT rect{10, 20, 30, 40};
  // The rectangle is changed in place from view to content pixels by adding the scroll: left 10 +
  // 100, top 20 + 40. Pass a copy if the view rectangle is needed afterwards.
  f.view->InvalidateViewRect(&rect, false);
  EXPECT_EQ(rect.left, 110);
  EXPECT_EQ(rect.top, 60);
  ASSERT_FALSE(f.peer.m_vRects.empty());
  EXPECT_EQ(f.peer.m_vRects.back().right, 130);
}

// ------------------------------------------------------------------ the mat

TEST(MatRender, NoDocumentGivesAPlainDarkField)
{
  MatFixture f(false);
  CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
  f.view->DrawMat(mat);
  EXPECT_EQ(Pixel(mat, 0, 0), 0x1E1E1Eu);
  EXPECT_EQ(Pixel(mat, 400, 300), 0x1E1E1Eu);
}

TEST(MatRender, DefaultBrandCodesDrawTheDefaultMat)
{
  for (int32_t brand : {0, 17, 59, 110}) {
    MatFixture f;
    SDV_MatCutterInfo info;
    info.brand = brand;
    // The cutter is set before the zoom and scroll so that the mat buffer probed below is drawn
    // for this brand.
    f.view->SetCutterInfo(info);
    f.view->ZoomAt(1.0, 0, 0);
    f.view->OnScroll();
    CDV_DrawContext& mat = f.view->GetBuffer(kDV_MatBufferMat);
    const DV_RECT& outer = f.view->GetOuterRect();
    int64_t sx, sy;
    // The outer and grid rectangles are in content pixels, while the buffer starts at the scroll
    // position; the scroll is taken off before a pixel is probed.
    f.view->GetScroll(sx, sy);
    // The mat body inside the border band, clear of the numbers.
    EXPECT_EQ(Pixel(mat, outer.left - sx + 6, 300), 0xC3DAEAu) << brand;
    // The feed arrow near its base at the mat's centre (a vertical mat points up).
    const int64_t centre = (outer.left + outer.right) / 2 - sx;
    EXPECT_EQ(Pixel(mat, centre, outer.top + 22 - sy), 0x72A2C5u) << brand;
    // The cutting area is white.
    EXPECT_EQ(Pixel(mat, f.view->GetGridRect().left - sx + 5, 400), 0xFFFFFFu) << brand;
  }
}

TEST(MatRender, BrandLabelsAndGreys)
{
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(85), "SignKey");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(18), "Duvuvi");
  int a = 0, b = 0;
  CDV_VrimControlMatUI::GetLabelledMatGreys(10, a, b);
  EXPECT_EQ(a, 229);
  EXPECT_EQ(b, 209);
  // A negative level is accepted and gives 255 for the first grey.
  CDV_VrimControlMatUI::GetLabelledMatGreys(-4, a, b);
  EXPECT_EQ(a, 255);
}

// ------------------------------------------------------------------ live transforms

// The machine's name under a mat that takes it from the cutter is the family record's: the
// sub-model's own label, else the family's; a code without a record has none; with no cutter
// chosen the mat's own label. A mat that does not take it keeps its label under any cutter.
TEST(MatRender, TheMachineLabelIsTheFamilyRecords)
{
  constexpr int32_t kSampleCode = 9101;
  SDV_BrandMat machine{"Machine", 0xDCDCDC, 0x505050, 0xE6E6E6,         0xB4B4B4,
                       0x505050,  0x505050, 0x505050, kMarksBlockArrow, 0x505050};
  machine.labelFromCutter = true;
  SDV_BrandMat fixed = machine;
  fixed.labelFromCutter = false;
  // Builds a cutter for one question, so a case differs from the next in just the values it names.
  auto label = [](const SDV_BrandMat& mat, bool hasCutter, int32_t family, int32_t subModel) {
    SDV_MatCutterInfo cutter;
    cutter.hasCutter = hasCutter, cutter.family = family, cutter.subModel = subModel;
    return CDV_VrimControlMatUI::GetMatLabel(mat, cutter);
  };
  ASSERT_TRUE(RegisterCutterFamily(kSampleCode, {.m_MatLabel = "Sample", .m_MatSubModelLabels = {"", "Sample B"}}));
  // The record has two sub-model entries. Index 1 has a label of its own; -1 lies before the list
  // and 2 and 3 lie past it, so these fall back to the family's label.
  const std::pair<int32_t, const char*> cases[] = {
      {-1, "Sample"}, {0, "Sample"}, {1, "Sample B"}, {2, "Sample"}, {3, "Sample"}};
  for (const auto& [subModel, expected] : cases)
    EXPECT_EQ(label(machine, true, kSampleCode, subModel), expected) << subModel;
  // Without a chosen cutter the family code is ignored even though it is registered, and the mat's
  // own label is used. The same happens when the mat does not take its label from the cutter.
  EXPECT_EQ(label(machine, false, kSampleCode, 1), "Machine");
  EXPECT_EQ(label(fixed, true, kSampleCode, 1), "Machine");
  // The family table is shared by the whole program. Removing the sample puts it back for other
  // tests and also sets up the last case, a code without a record.
  UnregisterCutterFamily(kSampleCode);
  EXPECT_EQ(label(machine, true, kSampleCode, 1), "");
}

TEST(MatLiveTransforms, SnapStepsTruncateTowardZero)
{
  // 1.37 / 0.25 is 5.48; the fraction is dropped, giving 5 steps or 1.25. Rounding down would take
  // -1.37 to -1.5 instead of -1.25. A step of 0 returns the value unchanged and so means no
  // snapping.
  EXPECT_DOUBLE_EQ(MatLiveTransform::SnapToStep(1.37, 0.25), 1.25);
  EXPECT_DOUBLE_EQ(MatLiveTransform::SnapToStep(-1.37, 0.25), -1.25);
  EXPECT_DOUBLE_EQ(MatLiveTransform::SnapToStep(-1.37, 0.0), -1.37);
}

TEST(MatLiveTransforms, ShiftMovesLandOnTheDiagonal)
{
  // (10, 9) points about 42 degrees off the axis and goes to 45, keeping its length of 13.45, so
  // both parts become about 9.51. (10, 1) is about 6 degrees off and goes flat; its length, not
  // its old dx, is kept.
  double dx = 10, dy = 9;
  MatLiveTransform::ConstrainTo45(dx, dy);
  EXPECT_NEAR(dx, dy, 1e-9);
  EXPECT_NEAR(std::hypot(dx, dy), std::hypot(10.0, 9.0), 1e-9);
  dx = 10, dy = 1;
  MatLiveTransform::ConstrainTo45(dx, dy);
  EXPECT_NEAR(dy, 0, 1e-9);
  EXPECT_NEAR(dx, std::hypot(10.0, 1.0), 1e-9);
}

TEST(MatLiveTransforms, AngleConstraint)
{
  // The angle drops to a whole multiple of the step and is not rounded to the nearest: 29.9 / 15
  // is 1.99, which gives one step of 15, not 30. Negative angles mirror this.
  EXPECT_DOUBLE_EQ(MatLiveTransform::ConstrainAngle(29.9, 15), 15);
  EXPECT_DOUBLE_EQ(MatLiveTransform::ConstrainAngle(-29.9, 15), -15);
  // A step below one degree has no whole part to divide by: the rotation stays free.
  EXPECT_DOUBLE_EQ(MatLiveTransform::ConstrainAngle(29.9, 0.5), 29.9);
  EXPECT_DOUBLE_EQ(MatLiveTransform::ConstrainAngle(29.9, 0), 29.9);
}

TEST(MatLiveTransforms, KeepOnMatStopsAtMinusTheSize)
{
  // The arguments are position, object size and mat size. The allowed range is -size to mat size,
  // so an object of 2 can be pushed just off either side of a mat of 12, from -2 to 12, but no
  // further.
  EXPECT_DOUBLE_EQ(MatLiveTransform::KeepOnMat(-10, 2, 12), -2);
  EXPECT_DOUBLE_EQ(MatLiveTransform::KeepOnMat(30, 2, 12), 12);
  EXPECT_DOUBLE_EQ(MatLiveTransform::KeepOnMat(3, 2, 12), 3);
}

// ------------------------------------------------------------------ tools and keys

TEST(MatTools, SpacePushesTheHandAndAKeyReleaseRestoresTheArrow)
{
  MatFixture f;
  f.view->SetTool(0, true);
  EXPECT_TRUE(f.view->OnKeyPressed(kDV_KeySpace, 0));
  EXPECT_EQ(f.view->GetCurrentToolKind(), 8);
  EXPECT_EQ(f.peer.m_nCursor, 12);
  EXPECT_EQ(f.view->GetToolStack().size(), 2u);
  // Space again while the hand is temporary changes nothing.
  f.view->OnKeyPressed(kDV_KeySpace, 0);
  EXPECT_EQ(f.view->GetToolStack().size(), 2u);
  // An empty key event is enough: the release does not have to name the space key. The stack
  // returns to its one entry, and the document's tool kind follows.
  f.view->OnKeyReleased(CDV_KeyEvent{});
  EXPECT_EQ(f.view->GetCurrentToolKind(), 0);
  EXPECT_EQ(f.view->GetToolStack().size(), 1u);
  EXPECT_EQ(f.document->m_toolData.GetKind(), 0);
}

TEST(MatTools, PushingTheTopKindAgainIsRefused)
{
  MatFixture f;
  f.view->SetTool(0, true);
  // A refused push must leave the reference count as it was; an extra count would keep the tool
  // alive after the stack lets go of it.
  const int64_t count = f.view->GetTool(0)->GetRefCount();
  EXPECT_FALSE(f.view->PushTool(0));
  EXPECT_EQ(f.view->GetTool(0)->GetRefCount(), count);
}

TEST(MatTools, LetterShortcutsSelectLowerCaseOnly)
{
  MatFixture f;
  CDV_KeyEvent v;
  v.text = u"V";
  f.view->OnKeyChar(v);
  EXPECT_TRUE(f.owner.m_vSelected.empty());
  v.text = u"z";
  // A letter asks the owner to select the tool; the view's own tool is not checked here. The upper
  // case V above left the owner's list empty.
  f.view->OnKeyChar(v);
  ASSERT_EQ(f.owner.m_vSelected.size(), 1u);
  EXPECT_EQ(f.owner.m_vSelected[0], 6);
  // A text tool takes its letters itself.
  f.document->SetToolKind(2);
  v.text = u"t";
  f.view->OnKeyChar(v);
  EXPECT_EQ(f.owner.m_vSelected.size(), 1u);
}

TEST(MatTools, CursorsOfTheToolKinds)
{
  EXPECT_EQ(CDV_VrimControlMatUI::CursorKindOfTool(1), 2);
  EXPECT_EQ(CDV_VrimControlMatUI::CursorKindOfTool(8), 12);
  const char* image = nullptr;
  int64_t hx, hy, ox, oy;
  // The record comes back through the reference arguments, so the result has to be checked before
  // they are used.
  ASSERT_TRUE(CDV_VrimControlMatUI::GetCursorRecord(27, image, hx, hy, ox, oy));
  EXPECT_STREQ(image, "cursor_dropper.png");
  EXPECT_EQ(oy, 16);
}

// ------------------------------------------------------------------ pointer and guidelines

TEST(MatGuidelines, APressReleasedWithinTwoPixelsMakesNoGuideline)
{
  MatFixture f;
  CDV_VrimGuidelineSet& set = f.document->GetCurrentPage()->GetGuidelines()->GetGuidelineSet();
  // The press lies in the horizontal ruler, 10 pixels from the top. The pointer then moves just 2
  // pixels, too little to count as a pull.
  f.view->OnMouseDown(300, 10, 0);  // the horizontal ruler
  f.view->OnMouseMove(300, 12, 0);
  f.view->OnMouseUp(300, 12, 0);
  EXPECT_TRUE(set.m_vecHorizontal.empty());
  // Pulling upward never makes one.
  f.view->OnMouseDown(300, 15, 0);
  f.view->OnMouseMove(300, 2, 0);
  f.view->OnMouseUp(300, 2, 0);
  EXPECT_TRUE(set.m_vecHorizontal.empty());
  // Pulling down does.
  f.view->OnMouseDown(300, 10, 0);
  f.view->OnMouseMove(300, 200, 0);
  f.view->OnMouseUp(300, 200, 0);
  ASSERT_EQ(set.m_vecHorizontal.size(), 1u);
  // The new guideline takes its place from the release point. It is converted with the same
  // ViewToDesign call, so the values can be compared exactly.
  double x, y;
  f.view->ViewToDesign(x, y, 300, 200);
  EXPECT_DOUBLE_EQ(set.m_vecHorizontal[0]->m_dY, y);
}

TEST(MatGuidelines, AVerticalGuidelineReleasedOverItsRulerGoes)
{
  MatFixture f;
  CDV_VrimGuidelineSet& set = f.document->GetCurrentPage()->GetGuidelines()->GetGuidelineSet();
  f.view->OnMouseDown(5, 300, 0);  // the vertical ruler (the corner counts as it too)
  f.view->OnMouseMove(250, 300, 0);
  f.view->OnMouseUp(250, 300, 0);
  ASSERT_EQ(set.m_vecVertical.size(), 1u);
  double x, y;
  f.view->DesignToView(x, y, set.m_vecVertical[0]->m_dX, 0);
  // The guideline went from a pixel to inches and back, so the result may fall a hair short of
  // 250. Rounding gives the pixel on which to grab it; a plain cast could give 249.
  const int64_t gx = static_cast<int64_t>(std::lround(x));
  EXPECT_EQ(gx, 250);
  // A press on the vertical ruler makes a pending new vertical guideline.
  f.view->OnMouseDown(5, 300, 0);
  // Kind 28 is a new guideline waiting to be pulled out, kind 30 below an existing one being
  // dragged. Releasing without a move drops the pending one, so the count stays at one.
  EXPECT_EQ(f.view->GetGuidelineDragKind(), 28);
  f.view->OnMouseUp(5, 300, 0);
  EXPECT_EQ(set.m_vecVertical.size(), 1u);
  // Taken from the horizontal ruler where it crosses, and let go over the vertical ruler: gone.
  f.view->OnMouseDown(gx, 10, 0);
  EXPECT_EQ(f.view->GetGuidelineDragKind(), 30);
  // x = 12 is within the vertical ruler. Letting a vertical guideline go there removes it from the
  // set.
  f.view->OnMouseMove(12, 300, 0);
  f.view->OnMouseUp(12, 300, 0);
  EXPECT_TRUE(set.m_vecVertical.empty());
}

TEST(MatPointer, TheStatusBarFollowsThePointerInTheDisplayUnit)
{
  MatFixture f;
  for (const int units : {kVrimUnitsInches, kVrimUnitsMillimetres})
  {
    f.document->SetMatUnits(units);
    // The text is read at the index where the list ended before the move, so later messages from
    // the same move cannot be mistaken for the position.
    const size_t before = f.owner.m_vStatus.size();
    f.view->OnMouseMove(300, 200, 0);
    ASSERT_GT(f.owner.m_vStatus.size(), before);
    double x = 0, y = 0;
    f.view->ViewToDesign(x, y, 300, 200);
    // Positions are kept in inches and converted for display only: 2 inches show as 50.80 in
    // millimetres. The expected text begins with a space.
    const double factor = units == kVrimUnitsInches ? 1.0 : 25.4;
    char expected[64];
    std::snprintf(expected, sizeof expected, " %.2f, %.2f", x * factor, y * factor);
    EXPECT_EQ(f.owner.m_vStatus[before], expected) << units;
  }
}

TEST(MatPointer, DoubleClicksAtNegativePositionsAreNotHandled)
{
  MatFixture f;
  struct Tool : CDV_VrimToolUI
  {
    using CDV_VrimToolUI::CDV_VrimToolUI;
    int doubles = 0;
    // Counts the call and answers true, so the test can tell an event that was delivered from one
    // the view dropped before asking the tool.
    bool OnDoubleClick(int64_t, int64_t, uint64_t, double, double) override { return ++doubles > 0; }
  };
  auto tool = std::make_unique<Tool>(f.view.get(), 0);
  Tool* raw = tool.get();
  f.view->ReplaceTool(0, std::move(tool));
  f.view->SetTool(0, true);
  f.view->OnDoubleClick(-1, 20, 0);
  EXPECT_EQ(raw->doubles, 0);
  f.view->OnDoubleClick(40, 20, 0);
  EXPECT_EQ(raw->doubles, 1);
}

TEST(MatPointer, DropsOpenEveryFileInOrder)
{
  MatFixture f;
  // The owner records the paths, so the files need not exist. The mixed extensions show that none
  // is filtered out here.
  f.view->OnDropFiles({"/tmp/a.svg", "/tmp/b.vrim", "/tmp/c.png"});
  ASSERT_EQ(f.owner.m_vOpened.size(), 3u);
  EXPECT_EQ(f.owner.m_vOpened[0], "/tmp/a.svg");
  EXPECT_EQ(f.owner.m_vOpened[2], "/tmp/c.png");
}

TEST(MatPointer, ClientPointsTruncateAfterTheScroll)
{
  int64_t x = 0, y = 0;
  // 150.7 - 100 = 50.7 becomes 50, and 60.2 - 40 = 20.2 becomes 20.
  ContentPointToClient(150.7, 60.2, 100, 40, x, y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 20);
}

// ------------------------------------------------------------------ output preview

TEST(MatOutputPreview, TheCutActionFilter)
{
  SDV_CutActionFilter none;
  // With all four switches off, the actions that still show do not depend on them: 5, 8 and those
  // above 9.
  none.cut = none.draw = none.score = none.print = false;
  for (int action = 0; action <= 12; ++action) {
    const bool expected = action == 5 || action == 8 || action > 9;
    EXPECT_EQ(none.Shows(action), expected) << action;
  }
  // Action 9 is hidden by default even with the switches on; passing false as the second argument
  // lifts that rule. Action 0 shows as soon as something is switched on, but not when nothing is.
  EXPECT_TRUE(none.Shows(9, false));
  SDV_CutActionFilter all;
  EXPECT_FALSE(all.Shows(9));
  EXPECT_TRUE(all.Shows(0));
}

TEST(MatOutputPreview, ActionNineNeverDrawsAndNoPreferenceChanges)
{
  ScopedSettings saved({"show_grid", "show_mat_cake_circles", "show_preview_print"});
  ApplicationSettings().SetBool("show_grid", true);
  ApplicationSettings().SetBool("show_mat_cake_circles", true);
  ApplicationSettings().SetBool("show_preview_print", true);
  MatFixture f;
  std::vector<uint32_t> log;
  // The second argument is the object's cut action. The objects live on the stack and the lists
  // hold plain pointers, so the preview borrows them and must not delete them.
  RecordingObject nine(&log, 9), three(&log, 3), printOnly(&log, 4);
  std::vector<std::pair<CDV_VrimObject*, uint32_t>> drawn;
  f.view->m_fnOutputDrawWatch = [&](CDV_VrimObject* o, uint32_t flags) {
    drawn.emplace_back(o, flags);
    // The preferences are checked while an object is being drawn, so a change that is undone
    // before the preview returns would be noticed too.
    EXPECT_TRUE(ApplicationSettings().GetBool("show_grid"));
    EXPECT_TRUE(ApplicationSettings().GetBool("show_mat_cake_circles"));
  };
  SDV_OutputPreviewList first, second;
  first.results = {&nine, &three};
  second.results = {&printOnly, &nine};
  f.view->ShowOutputPreview(first, second, 0);
  // Four entries are listed and two are drawn: the object with action 9 is left out of both lists,
  // and the first list is drawn before the second.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].first, &three);
  EXPECT_EQ(drawn[1].first, &printOnly);
  EXPECT_EQ(drawn[0].second & 0x2800u, 0x2800u);
  EXPECT_TRUE(f.view->IsInOutputPreview());
  f.view->LeaveOutputPreview();
  EXPECT_FALSE(f.view->IsInOutputPreview());
}

TEST(MatOutputPreview, ClipFramesTruncate)
{
  struct Peer : CDV_VrimMatScrollPeer
  {
    // The fractions are chosen so that the order of adding and truncating shows: 0.6 + 100.7 =
    // 101.3 gives a right edge of 101, while truncating both first would give 100.
    void GetClipFrame(double& x, double& y, double& w, double& h) override { x = 0.6, y = 10.2, w = 100.7, h = 50.5; }
    void GetScrollRange(int64_t& x, int64_t& y) override { x = 5, y = 6; }
    void ScrollToPoint(int64_t, int64_t) override {}
  } peer;
  MatFixture f;
  CDV_VrimControlMatScrollView scroll(&f.owner, f.view.get());
  DV_RECT frame{7, 7, 7, 7};
  scroll.GetClipFrame(frame);
  EXPECT_EQ(frame.left, 7);  // without a peer the rectangle stays
  // The peer is declared first and so outlives the scroll view that keeps a pointer to it.
  scroll.SetScrollPeer(&peer);
  scroll.GetClipFrame(frame);
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.top, 10);
  EXPECT_EQ(frame.right, 101);
  EXPECT_EQ(frame.bottom, 60);
}

// ------------------------------------------------------------------ live transforms on the mat

namespace {

// As in the frame tests, bounds come first, then the page and the selection. The live transforms
// work on whatever the current page has selected.
CDV_VrimObject* AddSelectedRect(MatFixture& f, double left, double top, double w, double h)
{
  CDV_VrimObject* object = vrimtest::NewRect(left, top, w, h);
  object->RecomputeBoundsFromPaths();
  f.document->GetCurrentPage()->GetRoot()->AddChild(object);
  f.document->GetCurrentPage()->GetSelection()->AddObject(object, false, true);
  return object;
}

// The selection's bounding box is (left, top, right, bottom) in inches.
void ExpectSelectionBox(CDV_VrimSelection* selection, double left, double top, double right,
                        double bottom)
{
  // The selection reports its box in inches, unlike an object's GetBounds, which is in 1/96 inch.
  CDV_Box2d box;
  selection->GetBoundingBox(box, 0);
  EXPECT_NEAR(box.minX, left, 1e-9);
  EXPECT_NEAR(box.minY, top, 1e-9);
  EXPECT_NEAR(box.maxX, right, 1e-9);
  EXPECT_NEAR(box.maxY, bottom, 1e-9);
}

}  // namespace

TEST(MatLiveTransforms, MovesSnapAndStayOnTheMat)
{
  ScopedSettings saved({"snapto", "keep_drag_objects_on_mat"});
  ApplicationSettings().SetDouble("snapto", 0.25);
  ApplicationSettings().SetBool("keep_drag_objects_on_mat", false);
  MatFixture f(true, 12, 12);
  AddSelectedRect(f, 3, 3, 2, 1);
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  f.view->BeginDrag();
  // The target 1.37 snaps down to 1.25, and 2.0 already lies on a step. The status shows the
  // snapped position and the unchanged size.
  f.view->DragMoveSelection(3, 1.37, 2.0);
  double x = 0, y = 0;
  selection->GetPosition(x, y);
  EXPECT_NEAR(x, 1.25, 1e-9);
  EXPECT_NEAR(y, 2.0, 1e-9);
  ASSERT_FALSE(f.owner.m_vStatus.empty());
  EXPECT_EQ(f.owner.m_vStatus.back(), "1.25,2.00 (2.00 x 1.00)");
  // Each step also refreshes the position and size fields.
  const int refreshes = f.owner.m_nPosSizeRefreshes;
  EXPECT_GT(refreshes, 0);
  f.view->DragMoveSelection(3, 1.62, 2.0);
  EXPECT_EQ(f.owner.m_nPosSizeRefreshes, refreshes + 1);
  // The preferences may change in the middle of a drag: a step reads them afresh. With snapping
  // off, -10 would be far off the mat and stops at -2, minus the object's width.
  ApplicationSettings().SetDouble("snapto", 0.0);
  ApplicationSettings().SetBool("keep_drag_objects_on_mat", true);
  f.view->DragMoveSelection(3, -10, 2);
  selection->GetPosition(x, y);
  EXPECT_NEAR(x, -2, 1e-9);
  // The overlay is the new box in view pixels grown by 8.
  DV_RECT view;
  f.view->DesignRectToView(DV_REALRECT{-2, 2, 0, 3}, view);
  EXPECT_EQ(f.view->GetOverlayRect().left, view.left - 8);
  // The object, the selection and the overlay are looked at before the drag ends, while the
  // overlay rectangle still belongs to it.
  f.view->EndDrag();
}

TEST(MatLiveTransforms, ShiftRotationsUseTheConstrainStep)
{
  ScopedSettings saved({"angle_constrain"});
  ApplicationSettings().SetDouble("angle_constrain", 15);
  struct Keys : CDV_KeyboardState
  {
    bool IsShiftDown() const override { return true; }
    bool IsOptionDown() const override { return false; }
    bool IsSpaceDown() const override { return false; }
  } shift;
  // The keyboard state is a shared pointer to a local object. It must be set back to null before
  // the test returns, or later tests would ask a dead object about Shift.
  SetKeyboardState(&shift);
  MatFixture f;
  AddSelectedRect(f, 3, 3, 2, 1);
  f.view->BeginDrag();
  const double a = 29.9 * M_PI / 180;
  // y grows downward on the view, so a counterclockwise angle has a negative y. The 29.9 degrees
  // fall to 15 with the step of 15, and the status shows them the other way round, 360 - 15 = 345.
  f.view->DragRotateSelection(0, std::cos(a) * 100, -std::sin(a) * 100);
  EXPECT_DOUBLE_EQ(f.view->GetLastRotation(), 15);
  // The angle goes to the second field, the position and size to the first.
  ASSERT_GE(f.owner.m_vFormatStatus.size(), 1u);
  EXPECT_EQ(f.owner.m_vFormatStatus.back(), "Rotate (345.00)");
  ASSERT_GE(f.owner.m_vStatus.size(), 1u);
  EXPECT_EQ(f.owner.m_vStatus.back().find("Rotate"), std::string::npos);
  ApplicationSettings().SetDouble("angle_constrain", 0.5);
  // Shift is still held, but a step of 0.5 has no whole degree, so the pointer's 29.9 degrees stay
  // as they are.
  f.view->DragRotateSelection(0, std::cos(a) * 100, -std::sin(a) * 100);
  EXPECT_NEAR(f.view->GetLastRotation(), 29.9, 1e-9);
  f.view->EndDrag();
  SetKeyboardState(nullptr);
}

TEST(MatLiveTransforms, ResizeOriginsFollowTheGrip)
{
  struct Case
  {
    int64_t grip;
    double left, top;
  };
  // A box at (3, 3) growing by (1, 0.5).
  const Case cases[] = {{1, 2, 2.5},    {2, 3, 2.5},    {4, 3, 2.5},     {8, 2, 3},
                        {32, 2, 3},     {16, 3, 3},     {64, 3, 3},      {128, 3, 3},
                        {0x401, 2.5, 2.75}, {0x480, 2.5, 2.75}, {0x410, 2.5, 2.75}};
  for (const Case& c : cases) {
    double left = 3, top = 3;
    MatLiveTransform::ResizeOrigin(c.grip, 1, 0.5, left, top);
    EXPECT_DOUBLE_EQ(left, c.left) << c.grip;
    EXPECT_DOUBLE_EQ(top, c.top) << c.grip;
  }
}

TEST(MatLiveTransforms, ProportionsFollowTheLeadingSide)
{
  struct Case
  {
    bool scale;  // the scale gesture, else a grip drag
    int64_t grip;
    double w0, h0, width, height, keptWidth, keptHeight;
  };
  const Case cases[] = {
      {false, 64, 2, 1, 2, 1.5, 3, 1.5},   // bottom: the height leads
      {false, 2, 2, 1, 2, 1, 2, 1},        // top, height unchanged: nothing
      {false, 16, 2, 1, 3, 1, 3, 1.5},     // right: the width leads
      {false, 8, 2, 0, 3, 0, 3, 0},        // no reference height: the height stays 0
      {false, 128, 2, 1, 4, 1, 4, 2},      // corner, width changed: the height follows
      {false, 128, 2, 1, 2, 3, 6, 3},      // corner, width unchanged: the width follows
      {false, 0x480, 2, 1, 4, 1, 4, 2},    // about the centre the same
      {false, 16, 0, 1, 3, 1, 3, 1},       // no reference width and a side grip: nothing
      {true, 16, 2, 1, 3, 1, 3, 1.5},      // right: the width leads
      {true, 1, 2, 1, 2, 2, 4, 2},         // top-left, width unchanged: the width follows
      {true, 8, 2, 1, 2, 2, 2, 2},         // left, width unchanged: nothing
      {true, 64, 2, 1, 2, 2, 4, 2},        // bottom: the height leads
      {true, 2, 2, 1, 2, 3, 6, 3},         // top: the height leads
      {true, 4, 2, 1, 2, 3, 2, 3},         // top-right leads neither side
      {true, 64, 2, 0, 2, 3, 2, 3},        // no reference height: nothing
  };
  for (const Case& c : cases) {
    // The kept sizes are written into copies, because the case table is constant.
    double width = c.width, height = c.height;
    if (c.scale)
      MatLiveTransform::KeepScaleProportions(c.grip, c.w0, c.h0, width, height);
    else
      MatLiveTransform::KeepResizeProportions(c.grip, c.w0, c.h0, width, height);
    EXPECT_DOUBLE_EQ(width, c.keptWidth) << c.scale << " " << c.grip;
    EXPECT_DOUBLE_EQ(height, c.keptHeight) << c.scale << " " << c.grip;
  }
}

TEST(MatLiveTransforms, ScaledSizesRoundToTheStep)
{
  // Unlike SnapToStep, this goes to the nearest step: 2.6 / 0.25 is 10.4 and gives 10 steps, 2.65
  // / 0.25 is 10.6 and gives 11. A step of 0 again changes nothing.
  EXPECT_DOUBLE_EQ(MatLiveTransform::RoundToStep(2.6, 0.25), 2.5);
  EXPECT_DOUBLE_EQ(MatLiveTransform::RoundToStep(2.65, 0.25), 2.75);
  EXPECT_DOUBLE_EQ(MatLiveTransform::RoundToStep(2.6, 0), 2.6);
}

TEST(MatLiveTransforms, GripResizesMoveOnlyTheDraggedSides)
{
  ScopedSettings saved({"keep_proportions_free_transform", "scale_stroke"});
  ApplicationSettings().SetBool("keep_proportions_free_transform", false);
  ApplicationSettings().SetBool("scale_stroke", false);
  MatFixture f(true, 12, 12);
  AddSelectedRect(f, 3, 3, 2, 1);
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  f.view->BeginDrag();
  CDV_Box2d box;
  // The left grip keeps the right edge in place.
  f.view->DragResizeSelection(false, 8, 0, 0, 1, 0);
  ExpectSelectionBox(selection, 2, 3, 5, 4);
  ASSERT_FALSE(f.owner.m_vStatus.empty());
  EXPECT_EQ(f.owner.m_vStatus.back(), "2.00,3.00 (3.00 x 1.00)");
  // Steps start again from the snapshot; about the centre both edges move.
  f.view->DragResizeSelection(false, 0x408, 0, 0, 1, 0);
  ExpectSelectionBox(selection, 2, 3, 6, 4);
  // With Shift the bottom-right corner keeps the 2:1 proportions of the start.
  f.view->DragResizeSelection(true, 128, 0, 0, 2, 0);
  ExpectSelectionBox(selection, 3, 3, 7, 5);
  // The overlay is the new box in view pixels grown by 8.
  DV_RECT view;
  f.view->DesignRectToView(DV_REALRECT{3, 3, 7, 5}, view);
  EXPECT_EQ(f.view->GetOverlayRect().right, view.right + 8);
  // Never below 0.005 inch.
  f.view->DragResizeSelection(false, 16, 0, 0, -5, 0);
  selection->GetBoundingBox(box, 0);
  EXPECT_NEAR(box.maxX - box.minX, 0.005, 1e-9);
  EXPECT_NEAR(box.minX, 3, 1e-9);
  f.view->EndDrag();
}

TEST(MatLiveTransforms, ObjectsThatKeepProportionsResizeInProportion)
{
  ScopedSettings saved({"keep_proportions_free_transform"});
  ApplicationSettings().SetBool("keep_proportions_free_transform", true);
  MatFixture f(true, 12, 12);
  // The flag sits on the object and takes effect without Shift, as long as the preference allows
  // it.
  AddSelectedRect(f, 3, 3, 2, 1)->SetKeepAspectRatio(true, false);
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  f.view->BeginDrag();
  // The bottom grip raises the height from 1 to 2, and the width follows from 2 to 4. Both steps
  // start from the 2 by 1 box taken at BeginDrag, so the second one, without proportions, gives 2
  // by 2.
  f.view->DragResizeSelection(false, 64, 0, 0, 0, 1);
  CDV_Box2d box;
  selection->GetBoundingBox(box, 0);
  EXPECT_NEAR(box.maxX - box.minX, 4, 1e-9);
  EXPECT_NEAR(box.maxY - box.minY, 2, 1e-9);
  // Off by preference: the free transform is free.
  ApplicationSettings().SetBool("keep_proportions_free_transform", false);
  f.view->DragResizeSelection(false, 64, 0, 0, 0, 1);
  selection->GetBoundingBox(box, 0);
  EXPECT_NEAR(box.maxX - box.minX, 2, 1e-9);
  EXPECT_NEAR(box.maxY - box.minY, 2, 1e-9);
  f.view->EndDrag();
}

TEST(MatLiveTransforms, ScalingSnapsToTheGridStepAndKeepsTheCentre)
{
  ScopedSettings saved({"snap_grid", "snapto", "keep_proportions_free_transform"});
  ApplicationSettings().SetBool("snap_grid", true);
  ApplicationSettings().SetDouble("snapto", 0.25);
  ApplicationSettings().SetBool("keep_proportions_free_transform", false);
  MatFixture f(true, 12, 12);
  AddSelectedRect(f, 3, 3, 2, 1);
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  f.view->BeginDrag();
  // 2.6 x 1.3 rounds to 2.5 x 1.25; the top-left corner stays.
  f.view->ScaleSelectionBy(false, 128, 1.3, 1.3);
  ExpectSelectionBox(selection, 3, 3, 5.5, 4.25);
  EXPECT_EQ(f.owner.m_vStatus.back(), "3.00,3.00 (2.50 x 1.25)");
  // With the keep flag the right grip leads; about the centre the centre (4, 3.5) stays.
  ApplicationSettings().SetBool("snap_grid", false);
  // The factor 1.5 makes the width 3, and the keep flag raises the height to 1.5 although its
  // factor is 1. Around (4, 3.5) that is 2.5 to 5.5 by 2.75 to 4.25.
  f.view->ScaleSelectionBy(true, 0x410, 1.5, 1);
  ExpectSelectionBox(selection, 2.5, 2.75, 5.5, 4.25);
  f.view->EndDrag();
}

TEST(MatOverlay, GripSquaresAreStrokedSolid)
{
  ScopedSettings saved({"grip_mode"});
  // The mode is stored before the view is built and drawn, so the squares appear in place of the
  // grip images.
  ApplicationSettings().SetInt("grip_mode", 1);  // the advanced handles
  MatFixture f;
  AddSelectedRect(f, 1, 1, 2, 1);
  f.view->SetTool(0, true);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  double x = 0, y = 0;
  f.view->DesignToView(x, y, 1, 1);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  // The grip is a square of 7 pixels centred on the box's corner, from -3 to +3. A dashed pen
  // would leave gaps along the top row, so its seven pixels are checked one by one.
  const int64_t gx = static_cast<int64_t>(x) - 3, gy = static_cast<int64_t>(y) - 3;
  for (int64_t i = 0; i <= 6; ++i)
    EXPECT_EQ(Pixel(screen, gx + i, gy), 0x000000u) << i;
  // Inside the square is white.
  EXPECT_EQ(Pixel(screen, gx + 3, gy + 2), 0xFFFFFFu);
}

TEST(MatOverlay, RotateCentreIsADashedCrossOnlyWhenShown)
{
  MatFixture f;
  AddSelectedRect(f, 1, 1, 2, 1);
  // The origin is off the box's middle (2, 1.5) and well inside its edges, at least 33 pixels
  // away, so the frame's own lines do not cross the probed arms.
  f.document->GetCurrentPage()->GetSelection()->SetRotateOrigin(2.3, 1.35);
  f.view->SetTool(0, true);
  f.view->ZoomAt(1.0, 0, 0);
  f.view->OnScroll();
  double x = 0, y = 0;
  f.view->DesignToView(x, y, 2.3, 1.35);
  const int64_t cx = static_cast<int64_t>(x), cy = static_cast<int64_t>(y);
  CDV_DrawContext& screen = f.view->GetBuffer(kDV_MatBufferScreen);
  // Reads 14 pixels along either arm, 28 in all; the crossing point lies on both arms and is read
  // twice.
  auto greyOnCross = [&] {
    int count = 0;
    for (int64_t i = -7; i < 7; ++i) {
      count += Pixel(screen, cx + i, cy) == 0x888888u;
      count += Pixel(screen, cx, cy + i) == 0x888888u;
    }
    return count;
  };
  f.view->OnScroll();
  EXPECT_EQ(greyOnCross(), 0);
  // The switch alone does not change the buffer looked at here; OnScroll draws the screen again
  // with the cross.
  f.view->SetShowRotateCentre(true);
  f.view->OnScroll();
  // Dashed along both arms (a solid cross would colour all 28 pixels); nothing beyond seven.
  const int grey = greyOnCross();
  EXPECT_GE(grey, 6);
  EXPECT_LE(grey, 14);
  // The arms must end within seven pixels on both sides, so these points just past them may not be
  // grey.
  for (int64_t i : {-10, -9, 9, 10}) {
    EXPECT_NE(Pixel(screen, cx + i, cy), 0x888888u) << i;
    EXPECT_NE(Pixel(screen, cx, cy + i), 0x888888u) << i;
  }
}

TEST(MatTools, SelectAllTakesVisibleUnlockedTopLevelObjects)
{
  ScopedSettings saved({"nudge_increment"});
  ApplicationSettings().SetDouble("nudge_increment", 0.5);
  MatFixture f;
  CDV_VrimObject* root = f.document->GetCurrentPage()->GetRoot();
  CDV_VrimObject* a = vrimtest::NewRect(1, 1, 1, 1);
  CDV_VrimObject* hidden = vrimtest::NewRect(3, 1, 1, 1);
  CDV_VrimObject* locked = vrimtest::NewRect(5, 1, 1, 1);
  for (CDV_VrimObject* o : {a, hidden, locked}) {
    o->RecomputeBoundsFromPaths();
    root->AddChild(o);
  }
  // Both flags are set after the objects have joined the page, so what counts is their state when
  // SelectAll runs.
  hidden->SetVisible(false);
  locked->SetLocked(true);
  f.view->SelectAll();
  CDV_VrimSelection* selection = f.document->GetCurrentPage()->GetSelection();
  ASSERT_EQ(selection->GetCount(), 1);
  EXPECT_EQ(selection->GetObject(0), a);
  // A nudge of 1 moves the selection right by one nudge_increment, from 1 to 1.5 inches.
  f.view->NudgeSelection(1);
  double x = 0, y = 0;
  selection->GetPosition(x, y);
  EXPECT_NEAR(x, 1.5, 1e-9);
  f.view->DeselectAll();
  EXPECT_TRUE(selection->IsEmpty());
}

TEST(MatViewPaint, AnotherCurrentProjectIsLaidOutAtTheNextPaint)
{
  MatFixture f(false);
  // Without a document the view still fills its buffer, with the plain dark field, and the changed
  // pixel below shows that the mat was drawn later.
  f.view->FitDocument();
  EXPECT_EQ(Pixel(f.view->GetBuffer(kDV_MatBufferMat), 10, 10), 0x1E1E1Eu);
  CDV_VrimDocument document(nullptr);
  document.AddPage(new CDV_VrimPage(&document));
  // The view is not told about the new document. OnPaint has to notice that the owner's current
  // one differs and lay it out, which also scrolls to the mat.
  f.owner.m_pDocument = &document;
  f.view->OnPaint(DV_RECT{0, 0, 10, 10});
  EXPECT_NE(Pixel(f.view->GetBuffer(kDV_MatBufferMat), 10, 10), 0x1E1E1Eu);
  EXPECT_GT(f.owner.m_nScrollX, 0);
  // The document is a local object destroyed before the fixture. Clearing the owner's pointer and
  // painting once more lets the view drop it first.
  f.owner.m_pDocument = nullptr;
  f.view->OnPaint(DV_RECT{0, 0, 10, 10});
}

TEST(MatOutputPreview, NodePassesClipGroupsAndFilteredGroups)
{
  ScopedSettings saved({"show_preview_cut", "show_preview_draw", "show_preview_pen_colors"});
  // Cut on and draw off splits the two groups below: the first holds cut objects and must show,
  // the second holds draw objects and must not.
  ApplicationSettings().SetBool("show_preview_cut", true);
  ApplicationSettings().SetBool("show_preview_draw", false);
  ApplicationSettings().SetBool("show_preview_pen_colors", false);
  MatFixture f;
  std::vector<uint32_t> log;
  std::vector<std::pair<CDV_VrimObject*, uint32_t>> drawn;
  f.view->m_fnOutputDrawWatch = [&](CDV_VrimObject* o, uint32_t flags) { drawn.emplace_back(o, flags); };
  // A clip group of one cut path and its clip path; a clip group whose own action is filtered.
  auto* clip = new CDV_VrimObjectGroup();
  auto* inner = new RecordingObject(&log, 3);
  auto* clipPath = new RecordingObject(&log, 3);
  clip->AddChild(inner);
  // The clip path has to be added last, since the last child of a clip group is taken as the path
  // to clip by.
  clip->AddChild(clipPath);
  clip->SetClip(1);
  auto* hiddenGroup = new CDV_VrimObjectGroup();
  auto* drawOnly = new RecordingObject(&log, 1);
  auto* cutInside = new RecordingObject(&log, 1);
  hiddenGroup->AddChild(cutInside);
  hiddenGroup->AddChild(drawOnly);
  hiddenGroup->SetClip(1);
  // These groups never join the page, so the test owns them; deleting a group takes its children
  // along. They are released after LeaveOutputPreview has run.
  std::unique_ptr<CDV_VrimObject> keepClip(clip), keepHidden(hiddenGroup);
  SDV_OutputPreviewList first, second;
  first.results = {clip, hiddenGroup};
  const int64_t depth = f.view->GetBuffer(kDV_MatBufferPreview).GetSaveDepth();
  // The last argument of 1 asks for the node pass, which draws an object once more ahead of its
  // output pass. The save depth must come back unchanged even for the group that is filtered out.
  f.view->ShowOutputPreview(first, second, 1);
  EXPECT_EQ(f.view->GetBuffer(kDV_MatBufferPreview).GetSaveDepth(), depth);
  // The clip path with the clip marker, then the child's node pass and output pass.
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].first, clipPath);
  EXPECT_EQ(drawn[0].second, 0x2800u | 0x40000u | 0x100000u);
  EXPECT_EQ(drawn[1].first, inner);
  EXPECT_EQ(drawn[1].second, 0xC0u);
  EXPECT_EQ(drawn[2].first, inner);
  EXPECT_EQ(drawn[2].second, 0x2800u | 0x40000u);
  // The second group draws only (its action comes from its children): nothing of it is shown.
  for (const auto& d : drawn) {
    // The group has no action of its own to filter by, so it is judged by its children, and
    // neither they nor its clip path may reach the preview.
    EXPECT_NE(d.first, cutInside);
    EXPECT_NE(d.first, drawOnly);
  }
  f.view->LeaveOutputPreview();
}

}  // namespace mat_view_test
