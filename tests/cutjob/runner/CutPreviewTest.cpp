// The cut preview drawn into its bitmap without a window: background and mat colours, zoom
// steps, panning, target clicks, the feed arrows and the machine frames built from artwork the
// test writes itself (beam widths, missing pieces, the drawing opacity left as found).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CutPreviewFixture.h"
#include "DeviceTestSupport.h"
#include "support/TestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/ObjectTestShapes.h"
#include "foundation/CDV_Resources.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "support/ScopedFamilyTraits.h"

namespace cut_preview_test {

namespace {

using namespace cutpreviewtest;

TEST_F(CutPreview, BackgroundIsGreyTheMatWhiteAndTheRulerCornerLight)
{
  auto preview = MakePreview();
  CDV_DrawContext& bitmap = preview->GetBitmap();
  ASSERT_EQ(bitmap.GetWidth(), 400);
  ASSERT_EQ(bitmap.GetHeight(), 300);
  // Fit to the mat: the smaller of 370 / 1152 and 270 / 1152, less 0.02.
  EXPECT_DOUBLE_EQ(preview->GetZoom(), 270.0 / 1152.0 - 0.02);
  EXPECT_EQ(PixelAt(bitmap, 330, 150), 0xFF777777u);
  EXPECT_EQ(PixelAt(bitmap, 18, 280), 0xFF777777u);
  EXPECT_EQ(PixelAt(bitmap, 150, 150), 0xFFFFFFFFu);
  EXPECT_EQ(PixelAt(bitmap, 8, 8), 0xFFDDDDDDu);
}

TEST_F(CutPreview, ZoomingOutNeverGoesBelowOneTenth)
{
  auto preview = MakePreview();
  preview->SetZoom(kVrimPreviewZoomOut, preview->GetZoom() - 0.15);
  EXPECT_NEAR(preview->GetZoom(), 0.15, 1e-12);
  preview->SetZoom(kVrimPreviewZoomOut, 0.1);
  EXPECT_DOUBLE_EQ(preview->GetZoom(), 0.1);
  preview->SetZoom(kVrimPreviewZoomOut, 0.1);
  EXPECT_DOUBLE_EQ(preview->GetZoom(), 0.1);
  preview->SetZoom(kVrimPreviewZoomIn, 0.5);
  EXPECT_DOUBLE_EQ(preview->GetZoom(), 0.6);
}

TEST_F(CutPreview, ADragWithinFivePixelsDoesNotScrollTheSixthPans)
{
  auto preview = MakePreview();
  preview->SetZoom(kVrimPreviewZoomIn, 1.0);
  int64_t x = -1, y = -1;
  preview->GetScrollOffset(x, y);
  ASSERT_EQ(x, 0);
  ASSERT_EQ(y, 0);
  preview->OnMouseDown(100, 100, 0);
  preview->OnMouseDragged(95, 105, 0);
  preview->GetScrollOffset(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FALSE(preview->WasPanned());
  preview->OnMouseDragged(94, 92, 0);
  preview->GetScrollOffset(x, y);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 8);
  EXPECT_TRUE(preview->WasPanned());
  preview->OnMouseUp(94, 92, 0);
  preview->OnMouseDragged(50, 50, 0);
  preview->GetScrollOffset(x, y);
  EXPECT_EQ(x, 6);
}

TEST_F(CutPreview, TargetClickFiresOnceWithTheMatPointAndDoesNotPan)
{
  auto preview = MakePreview();
  std::vector<CDV_Point> clicks;
  struct Listener
  {
    std::vector<CDV_Point>* clicks;
    void OnClick(CDV_Point point) { clicks->push_back(point); }
  } listener{&clicks};
  preview->GetClickEvent().AddHandler(TDV_EventHandler<CDV_Point>::Bind(&listener, &Listener::OnClick));
  preview->SetMode(1);
  preview->OnMouseDown(116, 68, 0);
  preview->OnMouseDragged(200, 200, 0);
  ASSERT_EQ(clicks.size(), 1u);
  const double z = preview->GetZoom();
  // A horizontal document: (A - w, u) with A the mat height.
  const double u = (116.0 - 20.0) / 96.0 / z, w = (68.0 - 20.0) / 96.0 / z;
  EXPECT_DOUBLE_EQ(clicks[0].x, 12.0 - w);
  EXPECT_DOUBLE_EQ(clicks[0].y, u);
  EXPECT_FALSE(preview->WasPanned());
}

TEST_F(CutPreview, FamiliesWithoutAFrameLayOutWithNoMachineAround)
{
  // A brand's family whose record names no frame (registered at start-up; here under a code of the
  // test's own).
  const vrimtest::ScopedFamilyTraits noFrame(vrimtest::kTestFamilyCode, {.m_Frame = EDV_VrimPreviewFrame::None});
  for (int32_t family : {27, 40, 58, vrimtest::kTestFamilyCode, 141})
  {
    FamilyCutter cutter(family);
    UseCutter(&cutter);
    auto preview = MakePreview();
    EXPECT_EQ(preview->GetMachineFrame(), nullptr) << family;
    EXPECT_EQ(preview->GetFrameLeftExtent(), 0.0) << family;
    EXPECT_EQ(preview->GetFrameTopExtent(), 0.0) << family;
  }
}

TEST_F(CutPreview, TheFamilyChoosesFrameOriginCornerAndFeedSide)
{
  // A brand's family whose record puts the origin in corner 1 and names its brand's frame, which
  // no brand registered here (its record registered at start-up; here under a code of the test's
  // own).
  const vrimtest::ScopedFamilyTraits corner1(
      vrimtest::kTestFamilyCode,
      {.m_Frame = EDV_VrimPreviewFrame::Pazzles, .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner1});
  // A brand's family whose record names its brand's frame and leaves the origin to the cutter's
  // corner: corner 2 is kept, a corner past the four is the far one, 3.
  constexpr int32_t kCutterCornerCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits cutterCorner(kCutterCornerCode, {.m_Frame = EDV_VrimPreviewFrame::Roland});
  // A brand's family whose record names the runner's own Solo frame and shows no feed side.
  constexpr int32_t kSoloCode = vrimtest::kTestFamilyCode + 2;
  const vrimtest::ScopedFamilyTraits solo(kSoloCode, {.m_Frame = EDV_VrimPreviewFrame::Solo, .m_bShowsNoFeed = true});
  // A brand's family whose record names its brand's frame, which no brand registered here, and
  // puts the origin in corner 2 with the mat fed from the far end.
  constexpr int32_t kFarFeedCode = vrimtest::kTestFamilyCode + 3;
  const vrimtest::ScopedFamilyTraits farFeed(
      kFarFeedCode,
      {.m_Frame = EDV_VrimPreviewFrame::Siser, .m_PreviewOrigin = EDV_VrimPreviewOrigin::Corner2FeedsFromFar});
  ExpectFrameChoices({
      {46, 0, 0, 3, 1, "westvale"},
      {kCutterCornerCode, 2, 0, 2, 2, nullptr},
      {kCutterCornerCode, 7, 0, 3, 2, nullptr},
      {vrimtest::kTestFamilyCode, 0, 0, 1, 2, nullptr},
      {kFarFeedCode, 0, 0, 2, 1, nullptr},
      {kSoloCode, 0, 0, 3, 0, "solo"},
      {58, 0, 0, 2, 1, nullptr},
      {40, 0, 0, 3, 0, nullptr},
      {999, 1, 0, 1, 2, "westvale"},
  });
}

TEST_F(CutPreview, FarFeedArrowsAreBlueUnderAVerticalMat)
{
  m_Document.m_nOrientation = kVrimOrientationVertical;
  FamilyCutter cutter(58);
  UseCutter(&cutter);
  auto preview = MakePreview();
  ASSERT_EQ(preview->GetSideFlags(), 1);
  const double z = preview->GetZoom();
  const double size = static_cast<int64_t>(10.0 / z);
  const DV_RECT& mat = preview->GetMatRect();
  const double x = 20.0 + (mat.left + size / 2.0) * z, y = 20.0 + (mat.bottom + 4.0 / z + size / 3.0) * z;
  EXPECT_EQ(PixelAt(preview->GetBitmap(), static_cast<int64_t>(x), static_cast<int64_t>(y)), 0xFF1E5598u);
  // Beside the mat's right edge there is no arrow.
  const double right = 20.0 + (mat.right + 6.0 / z) * z;
  EXPECT_EQ(PixelAt(preview->GetBitmap(), static_cast<int64_t>(right), 150), 0xFF777777u);
}

TEST_F(CutPreview, ObjectsAboveTheCapKeepTheirOpacityAfterTheRender)
{
  std::unique_ptr<CDV_VrimObject> rect(vrimtest::NewRect(1, 1, 2, 2));
  rect->SetFillAlpha(1.0);
  m_Data.AddObject(rect.get());
  auto preview = MakePreview();
  double alpha = 0.0;
  rect->GetFillAlpha(alpha);
  EXPECT_DOUBLE_EQ(alpha, 1.0);
}

TEST_F(CutPreview, PreviewDataFiltersByActionAndTool)
{
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  for (int action : {0, 1, 2, 3, 4, 5, 6})
  {
    owned.emplace_back(vrimtest::NewRect(action, 0, 1, 1));
    owned.back()->m_nCutDrawType = action;
    owned.back()->m_nTool = action % 2;
  }
  CDV_VrimControlCutPreviewData data;
  EXPECT_FALSE(data.AddObject(nullptr));
  EXPECT_FALSE(data.AddObjects({}));
  auto fill = [&] {
    data.ClearObjects();
    for (auto& o : owned)
      data.AddObject(o.get());
  };
  auto actions = [&] {
    std::vector<int32_t> out;
    for (CDV_VrimObject* o : data.GetObjects())
      out.push_back(o->m_nCutDrawType);
    return out;
  };
  fill();
  data.KeepDrawableActions();
  EXPECT_EQ(actions(), (std::vector<int32_t>{1, 4, 6}));
  fill();
  data.RemoveCutActionOne();
  EXPECT_EQ(actions(), (std::vector<int32_t>{0, 2, 3, 4, 5, 6}));
  fill();
  data.KeepObjectsOfTool(1);
  EXPECT_EQ(actions(), (std::vector<int32_t>{1, 3, 5}));
  DV_REALRECT bounds;
  ASSERT_TRUE(data.GetBounds(bounds));
  EXPECT_DOUBLE_EQ(bounds.left, 1.0);
  EXPECT_DOUBLE_EQ(bounds.right, 6.0);
  data.ClearObjects();
  EXPECT_FALSE(data.GetBounds(bounds));
}

TEST_F(CutPreview, RulerTicksCountWholeUnitsOfTheMat)
{
  const struct
  {
    int32_t units;
    int ticks;
  } cases[] = {{kVrimUnitsInches, 13}, {kVrimUnitsMillimetres, 31}, {kVrimUnitsCentimetres, 31}};
  for (const auto& c : cases)
  {
    m_Document.SetMatUnits(c.units);
    auto preview = MakePreview();
    // Row 13 crosses the tick marks of the top ruler only (the labels stand above them).
    int runs = 0;
    bool dark = false;
    for (int64_t x = 17; x < 398; ++x)
    {
      const bool now = (PixelAt(preview->GetBitmap(), x, 13) & 0xFF) < 0x80;
      if (now && !dark)
        ++runs;
      dark = now;
    }
    EXPECT_EQ(runs, c.ticks) << c.units;
  }
}

// Whether the pixel shows an object (drawn in red) rather than the white mat.
bool IsObjectPixel(uint32_t argb)
{
  const uint32_t red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF;
  return red > 0xC0 && green < 0x90;
}

TEST_F(CutPreview, CuttingFromTheOriginMovesTheJobToTheOriginCorner)
{
  const struct
  {
    int32_t orientation;
    int32_t cutMode;
    double shownX, shownY;  // where the 2-inch square at (1, 1) is drawn, inches on the mat
    double emptyX, emptyY;
  } cases[] = {
      // Corner 2 of a vertical document: left edge to the mat's left, bottom edge to its bottom.
      {kVrimOrientationVertical, 1, 1.0, 11.0, 2.0, 2.0},
      // Without cutting from the origin the job stays where it is.
      {kVrimOrientationVertical, 0, 2.0, 2.0, 1.0, 11.0},
      // A horizontal document cut from corner 2: right edge to the mat's right, bottom to bottom.
      {kVrimOrientationHorizontal, 1, 11.0, 11.0, 2.0, 2.0},
  };
  for (const auto& c : cases)
  {
    FamilyCutter cutter(58);  // origin corner 2, no machine frame
    cutter.m_Settings.m_nCutMode = c.cutMode;
    UseCutter(&cutter);
    CDV_VrimDeviceHpgl device;
    device.m_pCutter = &cutter;
    std::unique_ptr<CDV_VrimObject> square(vrimtest::NewRect(1, 1, 2, 2));
    square->m_nFillType = 1;
    square->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
    m_Data.ClearObjects();
    m_Data.AddObject(square.get());
    m_Data.SetDevice(&device);
    m_Document.m_nOrientation = c.orientation;
    auto preview = MakePreview();
    const double z = preview->GetZoom();
    auto screen = [&](double inches) { return static_cast<int64_t>(20.0 + 96.0 * inches * z); };
    EXPECT_TRUE(IsObjectPixel(PixelAt(preview->GetBitmap(), screen(c.shownX), screen(c.shownY))))
        << c.orientation << " " << c.cutMode << " " << std::hex << PixelAt(preview->GetBitmap(), screen(c.shownX), screen(c.shownY));
    EXPECT_EQ(PixelAt(preview->GetBitmap(), screen(c.emptyX), screen(c.emptyY)), 0xFFFFFFFFu)
        << c.orientation << " " << c.cutMode;
    device.m_pCutter = nullptr;
    m_Data.SetDevice(nullptr);
  }
}

TEST_F(CutPreview, MirroringFlipsTheJobWithinItsOwnBox)
{
  FamilyCutter cutter(58);
  UseCutter(&cutter);
  CDV_VrimDeviceHpgl device;
  device.m_pCutter = &cutter;
  // A small square on the left and a tall bar on the right: the job's box runs from 1 to 5.
  std::unique_ptr<CDV_VrimObject> square(vrimtest::NewRect(1, 1, 1, 1)), bar(vrimtest::NewRect(4, 1, 1, 3));
  for (CDV_VrimObject* o : {square.get(), bar.get()})
  {
    o->m_nFillType = 1;
    o->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
    m_Data.AddObject(o);
  }
  m_Data.SetDevice(&device);
  m_Document.m_nOrientation = kVrimOrientationVertical;
  for (bool mirrored : {false, true})
  {
    // A vertical document mirrors across the screen's x axis with the horizontal flag.
    m_Data.SetMirrorH(mirrored);
    auto preview = MakePreview();
    const double z = preview->GetZoom();
    auto at = [&](double x, double y) {
      return PixelAt(preview->GetBitmap(), static_cast<int64_t>(20.0 + 96.0 * x * z),
                     static_cast<int64_t>(20.0 + 96.0 * y * z));
    };
    // Below the square's bottom on the left, the bar shows only when mirrored.
    EXPECT_EQ(IsObjectPixel(at(1.5, 3.0)), mirrored);
    EXPECT_EQ(IsObjectPixel(at(4.5, 3.0)), !mirrored);
    EXPECT_EQ(at(3.0, 3.0), 0xFFFFFFFFu);
  }
  device.m_pCutter = nullptr;
}

TEST_F(CutPreview, TheCopiesGridRepeatsTheJobLineByLine)
{
  FamilyCutter cutter(58);  // origin corner 2: no step is turned round
  UseCutter(&cutter);
  CDV_VrimDeviceHpgl device;
  device.m_pCutter = &cutter;
  std::unique_ptr<CDV_VrimObject> square(vrimtest::NewRect(1, 1, 1, 1));
  square->m_nFillType = 1;
  square->m_clrFill.Edit().SetFromRgbValue(0x0000FF);
  CDV_VrimCutJobList jobs;
  jobs.m_bCopies = 1;
  jobs.m_nCopiesAlongHeight = 2;
  jobs.m_nCopiesAlongWidth = 3;
  jobs.m_dCopiesGapAlongHeight = 0.5;
  jobs.m_dCopiesGapAlongWidth = 0.5;
  jobs.m_dCopiesAreaHeight = 12.0;
  jobs.m_dCopiesAreaWidth = 12.0;
  m_Data.AddObject(square.get());
  m_Data.SetDevice(&device);
  m_Data.SetJobList(&jobs);
  auto preview = MakePreview();
  const double z = preview->GetZoom();
  auto at = [&](double x, double y) {
    return PixelAt(preview->GetBitmap(), static_cast<int64_t>(20.0 + 96.0 * x * z),
                   static_cast<int64_t>(20.0 + 96.0 * y * z));
  };
  // Six copies 1.5 inches apart: two across, three down.
  for (double x : {1.5, 3.0})
    for (double y : {1.5, 3.0, 4.5})
      EXPECT_TRUE(IsObjectPixel(at(x, y))) << x << " " << y;
  EXPECT_EQ(at(4.5, 1.5), 0xFFFFFFFFu);
  EXPECT_EQ(at(1.5, 6.0), 0xFFFFFFFFu);
  m_Data.SetJobList(nullptr);
  device.m_pCutter = nullptr;
}

// ---- machine frames

TEST_F(CutPreview, HpglBeamFollowsTheMatHeightInFeet)
{
  WritePieces("westvale");
  m_Document.m_nOrientation = kVrimOrientationVertical;
  const struct
  {
    double matHeight;
    double beam;
  } cases[] = {{10, 13}, {12, 13}, {12.5, 13}, {13, 25}, {24, 25}, {24.5, 25}, {25, 37}, {0.5, 13}};
  for (const auto& c : cases)
  {
    EXPECT_DOUBLE_EQ(CDV_VrimControlCutPreview_Hpgl::BeamWidthFor(c.matHeight), c.beam) << c.matHeight;
    CDV_VrimControlCutPreview_Westvale frame;
    ASSERT_TRUE(frame.Layout(&m_Document, c.matHeight, 12.0));
    ASSERT_NE(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop), nullptr);
    EXPECT_NEAR(frame.GetBeamEndX() - frame.GetBeamStartX(), c.beam, 1e-6) << c.matHeight;
    EXPECT_NEAR(frame.GetMachineWidth(), 1.5 + c.beam + 1.5, 1e-6) << c.matHeight;
    EXPECT_NEAR(frame.GetMachineDepth(), 5.0, 1e-6) << c.matHeight;
  }
}

TEST_F(CutPreview, HpglVerticalLayoutByOriginCorner)
{
  WritePieces("westvale");
  m_Document.m_nOrientation = kVrimOrientationVertical;
  FamilyCutter cornerZero(46, 0), cornerTwo(46, 2);
  UseCutter(&cornerZero);
  CDV_VrimControlCutPreview_Westvale frame;
  frame.Layout(&m_Document, 12.0, 12.0);
  EXPECT_NEAR(frame.GetTopExtent(), 2.0, 1e-6);
  EXPECT_NEAR(frame.GetLeftExtent(), 1.5, 1e-6);
  EXPECT_NEAR(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceLeft)->GetTop(), 0.0, 1e-6);
  UseCutter(&cornerTwo);
  frame.Layout(&m_Document, 12.0, 12.0);
  EXPECT_DOUBLE_EQ(frame.GetTopExtent(), 0.0);
  EXPECT_NEAR(frame.GetLeftExtent(), 2.0, 1e-6);
  // The pieces' common top lies at the mat's y extent less the beam's height.
  EXPECT_NEAR(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceLeft)->GetTop(), 10.0, 1e-6);
}

TEST_F(CutPreview, MissingOrEmptyPiecesAreLeftOut)
{
  WriteRectSvg(m_Dir.Str() + "/westvale_left.svg", 1.5, 5.0);
  std::ofstream(m_Dir.Str() + "/westvale_top.svg").close();  // empty
  CDV_VrimControlCutPreview_Westvale frame;
  EXPECT_TRUE(frame.Layout(&m_Document, 12.0, 12.0));
  EXPECT_NE(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceLeft), nullptr);
  EXPECT_EQ(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop), nullptr);
  EXPECT_EQ(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceRight), nullptr);
  // A horizontal document turns the pieces: the left piece's 1.5 x 5 inches become 5 x 1.5.
  EXPECT_NEAR(frame.GetMachineWidth(), 5.0, 1e-6);
  EXPECT_NEAR(frame.GetMachineDepth(), 1.5, 1e-6);
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(50, 50, 2));
  frame.DrawUnder(&context);
  frame.DrawOver(&context);
}

TEST_F(CutPreview, ASecondLayoutReplacesThePiecesAndDrawOverKeepsTheOpacity)
{
  WritePieces("westvale");
  CDV_VrimControlCutPreview_Westvale frame;
  frame.Layout(&m_Document, 12.0, 12.0);
  ASSERT_NE(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceButtons), nullptr);
  frame.Layout(&m_Document, 24.0, 12.0);
  EXPECT_NE(frame.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop), nullptr);
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(200, 200, 2));
  SetGlobalDrawOpacity(0.65);
  frame.DrawOver(&context);
  EXPECT_DOUBLE_EQ(GetGlobalDrawOpacity(), 0.65);
}

TEST_F(CutPreview, ShippedArtworkLoadsForEveryFrameAFamilyChooses)
{
  // The runner's own frames: the far-end frame, the beam, and the Solo frame a brand's record
  // names (registered at start-up; here under a code of the test's own).
  const vrimtest::ScopedFamilyTraits solo(vrimtest::kTestFamilyCode, {.m_Frame = EDV_VrimPreviewFrame::Solo});
  ExpectShippedArtworkLoads({46, 67, vrimtest::kTestFamilyCode});
}

TEST_F(CutPreview, BeamAndFarEndFramesPlaceTheMatByTheirRules)
{
  for (const char* prefix : {"tessun", "narrowbeam"})
    WritePieces(prefix);
  const struct
  {
    const char* name;
    int32_t orientation;
    double matHeight;
    double left, top, matExtentX;
  } cases[] = {
      // Far end, vertical, 12 x 12: left extent R - H (13.5 - 12), top extent 0.
      {"tessun", kVrimOrientationVertical, 12.0, 1.5, 0.0, 12.0},
      // The 12-inch beam takes the mat height as 12 whatever it is; vertical: R - 14.
      {"narrowbeam", kVrimOrientationVertical, 30.0, -0.5, 2.0, 12.0},
  };
  for (const auto& c : cases)
  {
    m_Document.m_nOrientation = c.orientation;
    std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame;
    if (std::string(c.name) == "tessun")
      frame = std::make_unique<CDV_VrimControlCutPreview_Tessun>();
    else
      frame = std::make_unique<CDV_VrimControlCutPreview_NarrowBeam>("narrowbeam");
    ASSERT_TRUE(frame->Layout(&m_Document, c.matHeight, 12.0));
    EXPECT_NEAR(frame->GetLeftExtent(), c.left, 1e-6) << c.name << " " << c.orientation;
    EXPECT_NEAR(frame->GetTopExtent(), c.top, 1e-6) << c.name << " " << c.orientation;
    EXPECT_DOUBLE_EQ(frame->GetMatExtentX(), c.matExtentX) << c.name << " " << c.orientation;
  }
  // The far-end pieces of a vertical 12 x 12 mat move together until their top lies at
  // 12 - the beam's height.
  m_Document.m_nOrientation = kVrimOrientationVertical;
  CDV_VrimControlCutPreview_Tessun tessun;
  tessun.Layout(&m_Document, 12.0, 12.0);
  EXPECT_NEAR(tessun.GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceLeft)->GetTop(), 10.0, 1e-6);
}

// A member of the far-end frames with its own drop and rules for the mat's place.
class HookedFarEnd : public CDV_VrimControlCutPreview_FarEnd
{
public:
  HookedFarEnd() : CDV_VrimControlCutPreview_FarEnd("farend", 0.3) {}

protected:
  double GetBeamDrop() const override { return 0.5; }
  double GetVerticalLeftExtent(double rightEdge, double matHeight) override { return rightEdge + matHeight; }
  double GetHorizontalTopExtent(double leftWidthBefore, double matHeight) override
  {
    return 10.0 * leftWidthBefore + matHeight;
  }
};

TEST_F(CutPreview, AFarEndMemberDropsTheBeamAndPlacesTheMatByItsHooks)
{
  WritePieces("farend");
  WritePieces("tessun");
  m_Document.SetMatSize(12.0, 9.0);
  const struct
  {
    bool hooked;
    int32_t orientation;
    double left, top, beamTop;
  } cases[] = {
      // The plain rules: R - the mat's height (13.5 - 9) and the beam at the pieces' top, 12 - 2.
      {false, kVrimOrientationVertical, 4.5, 0.0, 10.0},
      // The member's: R + the mat's height, the beam 0.5 lower.
      {true, kVrimOrientationVertical, 22.5, 0.0, 10.5},
      // Horizontal: the left end's width before the turn, or the member's 10 x 1.5 + 9.
      {false, kVrimOrientationHorizontal, 0.0, 1.5, 1.5},
      {true, kVrimOrientationHorizontal, 0.0, 24.0, 1.5},
  };
  for (const auto& c : cases)
  {
    m_Document.m_nOrientation = c.orientation;
    std::unique_ptr<CDV_VrimControlCutPreview_Pieces> frame;
    if (c.hooked)
      frame = std::make_unique<HookedFarEnd>();
    else
      frame = std::make_unique<CDV_VrimControlCutPreview_Tessun>();
    ASSERT_TRUE(frame->Layout(&m_Document, 9.0, 12.0));
    EXPECT_NEAR(frame->GetLeftExtent(), c.left, 1e-6) << c.hooked << " " << c.orientation;
    EXPECT_NEAR(frame->GetTopExtent(), c.top, 1e-6) << c.hooked << " " << c.orientation;
    ASSERT_NE(frame->GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop), nullptr);
    EXPECT_NEAR(frame->GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop)->GetTop(), c.beamTop, 1e-6)
        << c.hooked << " " << c.orientation;
  }
}

TEST_F(CutPreview, ARegisteredFrameIsMadeForItsKeyAndTheOtherKeysKeepTheBuiltInFrames)
{
  std::vector<int64_t> asked;
  const auto registered = [&](const char* prefix) {
    return [&asked, prefix](int64_t subModel) -> CDV_VrimControlCutPreview_Cutter* {
      asked.push_back(subModel);
      return new CDV_VrimControlCutPreview_Pieces(prefix, false, false);
    };
  };
  const auto prefixOf = [](int32_t family, int64_t subModel) -> std::string {
    std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(family, subModel));
    auto* pieces = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(frame.get());
    return frame == nullptr ? "none" : pieces != nullptr ? pieces->GetPrefix() : "other";
  };
  // The records of two brands' families, which their brands register at start-up: here under codes
  // of the test's own, one naming the Force's frame key, one the KNK's key by sub-model.
  constexpr int32_t kForceCode = vrimtest::kTestFamilyCode;
  constexpr int32_t kBySubModelCode = vrimtest::kTestFamilyCode + 1;
  const vrimtest::ScopedFamilyTraits forceRecord(kForceCode, {.m_Frame = EDV_VrimPreviewFrame::KnkForce});
  const vrimtest::ScopedFamilyTraits bySubModelRecord(kBySubModelCode,
                                                      {.m_Frame = EDV_VrimPreviewFrame::KnkBySubModel});
  constexpr int32_t kSensorBySubModelCode = vrimtest::kTestFamilyCode + 2;
  const vrimtest::ScopedFamilyTraits sensorBySubModelRecord(kSensorBySubModelCode,
                                                            {.m_Frame = EDV_VrimPreviewFrame::SilhouetteBySubModel});
  constexpr int32_t kSoloCode = vrimtest::kTestFamilyCode + 3;
  const vrimtest::ScopedFamilyTraits soloRecord(kSoloCode, {.m_Frame = EDV_VrimPreviewFrame::Solo});
  // And one naming the Silver Bullet brand's frame key.
  constexpr int32_t kSilverBulletFrameCode = vrimtest::kTestFamilyCode + 4;
  const vrimtest::ScopedFamilyTraits silverBulletFrameRecord(kSilverBulletFrameCode,
                                                             {.m_Frame = EDV_VrimPreviewFrame::SilverBullet});
  // Nothing registered in this program: the brands' keys have no frame, the others their own.
  EXPECT_EQ(prefixOf(kForceCode, 0), "none");
  EXPECT_EQ(prefixOf(kBySubModelCode, 4), "none");
  EXPECT_EQ(prefixOf(kSilverBulletFrameCode, 0), "none");
  EXPECT_EQ(prefixOf(46, 0), "westvale");

  // A frame registered for the Force's key is made with the sub-model, and the preview of
  // a Force shows it; a key of the built-in frames takes a registered frame in place of its own.
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::KnkForce, registered("registered"));
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Westvale, registered("replaced"));
  EXPECT_EQ(prefixOf(kForceCode, 7), "registered");
  EXPECT_EQ(prefixOf(46, 0), "replaced");
  EXPECT_EQ(asked, (std::vector<int64_t>{7, 0}));
  FamilyCutter force(kForceCode);
  UseCutter(&force);
  CDV_VrimControlCutPreview preview(&m_Document);
  auto* shown = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(preview.GetMachineFrame());
  ASSERT_NE(shown, nullptr);
  EXPECT_STREQ(shown->GetPrefix(), "registered");
  // The keys no one registered keep their answer.
  EXPECT_EQ(prefixOf(kSoloCode, 0), "solo");
  EXPECT_EQ(prefixOf(kBySubModelCode, 4), "none");
  EXPECT_EQ(prefixOf(kSensorBySubModelCode, 1), "none");

  // An empty factory drops the registration: the built-in answer again.
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::KnkForce, {});
  RegisterCutPreviewFrame(EDV_VrimPreviewFrame::Westvale, {});
  EXPECT_EQ(prefixOf(kForceCode, 0), "none");
  EXPECT_EQ(prefixOf(46, 0), "westvale");
}

}  // namespace

}  // namespace cut_preview_test
