/*
 * Builds mark sets on a one-page document and compares their marked area, mark names, expected
 * positions, correction, job code and drawn pixels with worked numbers. Several units meet here:
 * the design and the marked area are in inches, path coordinates count 96 to the inch, expected
 * and measured mark positions count 1016 to the inch, and steps and line thickness are in
 * millimetres. BuildMarks has to run first, since it fills the marks and the expected positions
 * that the correction and drawing tests use. The hooks and the cut calibration transform are
 * shared by the whole process, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "MarkSetTestSupport.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_FileTypes.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksBrands.h"
#include "support/TestSupport.h"
#include "ui/CDV_DrawContext.h"

namespace reg_mark_sets_test {

namespace {

using marktest::kSomeCutter;

// A document with one page holding a rectangle (inches).
class MarksFixture : public testing::Test
{
protected:
  // The hooks are reset before anything is built, so a hook left by an earlier test cannot change
  // the marked area.
  void SetUp() override
  {
    GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
  }
  void TearDown() override { GetRegMarksHooks() = CDV_VrimRegMarksHooks(); }

  // Takes inches and stores units of 1/96 inch: (1, 1, 2, 1) becomes the box 96, 96, 288, 192. The
  // bounds are recomputed after the path list is changed directly. A failing ASSERT leaves only
  // this helper, and the calling test carries on.
  void AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * 96, top * 96, (left + w) * 96, (top + h) * 96});
    shape->RecomputeBoundsFromPaths();
    ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
  }

  // The four values come in the order left, top, right, bottom.
  static void ExpectArea(const CDV_VrimRegMarksBase& marks, double l, double t, double r, double b)
  {
    double a[4];
    marks.GetMarkedArea(a);
    EXPECT_NEAR(a[0], l, 1e-9);
    EXPECT_NEAR(a[1], t, 1e-9);
    EXPECT_NEAR(a[2], r, 1e-9);
    EXPECT_NEAR(a[3], b, 1e-9);
  }

  // The null check returns from the helper before the object is used, so a missing mark shows up
  // as a failure and not as a crash.
  static void ExpectPosition(CDV_VrimObject* object, double x, double y)
  {
    ASSERT_NE(object, nullptr);
    double px = 0, py = 0;
    object->GetPosition(&px, &py);
    EXPECT_NEAR(px, x, 1e-6);
    EXPECT_NEAR(py, y, 1e-6);
  }

  static std::string Name(CDV_VrimObject* object) { return object ? object->m_strName.GetBuffer() : "<none>"; }

  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

// ---------------------------------------------------------------- marked area

TEST_F(MarksFixture, MarkedAreaAroundTheDesign)
{
  AddRect(1, 1, 2, 1);
  CDV_VrimRegMarks marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The design covers 1 to 3 by 1 to 2 inches, and the default offset of 0.25 widens it on each
  // side.
  ExpectArea(marks, 0.75, 0.75, 3.25, 2.25);
}

TEST_F(MarksFixture, MarkedAreaInsideThePageEdges)
{
  m_document.SetMatSize(12.0, 24.0);
  m_document.m_nOrientation = kVrimOrientationHorizontal;
  double w = 0, h = 0;
  m_document.GetOrientedMatSize(&w, &h);
  // The expected area depends on this size: the offset of 0.25 is taken inwards, giving 12 - 0.25
  // = 11.75 and 24 - 0.25 = 23.75. Asserting the oriented size first separates a wrong size from a
  // wrong inset.
  ASSERT_EQ(w, 12.0);
  ASSERT_EQ(h, 24.0);
  CDV_VrimRegMarks marks;
  marks.SetOffsetType(kVrimMarksInPageEdges);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ExpectArea(marks, 0.25, 0.25, 11.75, 23.75);
}

TEST_F(MarksFixture, MarkedAreaInsideThePrintableArea)
{
  GetRegMarksHooks().getPrinterPageFormat = [] { return CDV_VrimPrinterPageFormat{8.5, 11, 0.25, 0.25, 0.25, 0.25}; };
  CDV_VrimRegMarks marks;
  marks.SetOffsetType(kVrimMarksInPrintableArea);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The printer margin and the mark offset add up: 0.25 + 0.25 = 0.5 at the left and top, 8.5 -
  // 0.5 = 8.0 at the right and 11 - 0.5 = 10.5 at the bottom.
  ExpectArea(marks, 0.5, 0.5, 8.0, 10.5);
}

TEST_F(MarksFixture, StoredPagePositionsIgnoreTheOffset)
{
  AddRect(1, 1, 2, 1);
  // Type 2 makes the stored corner points, in inches, decide the area. The offset of 3 and the
  // page-edge setting below would give a different area if they still counted.
  m_pPage->m_nRegMarkType = 2;
  m_pPage->m_ptRegTL = {1, 2};
  m_pPage->m_ptRegTR = {7, 2};
  m_pPage->m_ptRegBR = {7, 9};
  m_pPage->m_ptRegBL = {1, 9};
  CDV_VrimRegMarks marks;
  marks.SetOffset(3.0);
  marks.SetOffsetType(kVrimMarksInPageEdges);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ExpectArea(marks, 1, 2, 7, 9);
  // Four marks, whatever the layout; each mark's dot sits on the stored point.
  int count = 0;
  for (CDV_VrimObject* mark : {marks.m_pMarkTL, marks.m_pMarkTR, marks.m_pMarkBL, marks.m_pMarkBR})
    count += mark != nullptr;
  EXPECT_EQ(count, 4);
  // Expected positions count 1016 to the inch, so the corner at 7 by 9 inches is 7112 by 9144.
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBR).x, 7 * 1016.0, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBR).y, 9 * 1016.0, 1e-9);
}

TEST_F(MarksFixture, SelectionOnlyWithNothingSelectedBuildsNothing)
{
  AddRect(1, 1, 2, 1);
  // The hook answers yes for whatever cutter it is given, and the rectangle was never selected, so
  // there is no design to surround and BuildMarks returns false without making a mark.
  GetRegMarksHooks().cutsSelectionOnly = [](CDV_VrimCutter*) { return true; };
  CDV_VrimRegMarks marks;
  EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTL, nullptr);
  // The second way to have no design: the selection hook is off again, but the page holds no
  // objects. This page is a local that is never added to the document.
  CDV_VrimPage empty(&m_document);
  GetRegMarksHooks().cutsSelectionOnly = nullptr;
  EXPECT_FALSE(marks.BuildMarks(&m_document, &empty));
}

// ---------------------------------------------------------------- standard set

TEST_F(MarksFixture, StandardThreeMarksHorizontalAreNamedAndKeepTheFourthPosition)
{
  AddRect(1, 1, 4, 3);
  m_document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimRegMarks marks;
  ASSERT_EQ(marks.GetMarkType(), kVrimMarks3t);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The numbering starts at the bottom-left and goes by the top-left to the top-right.
  EXPECT_EQ(Name(marks.m_pMarkTL), "2");
  EXPECT_EQ(Name(marks.m_pMarkTR), "3");
  EXPECT_EQ(Name(marks.m_pMarkBL), "1");
  EXPECT_EQ(marks.m_pMarkBR, nullptr);
  // The bottom-right mark is not built, yet its position is still worked out from the area: 1 + 4
  // + 0.25 = 5.25 and 1 + 3 + 0.25 = 4.25 inches.
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBR).x, 5.25 * 1016.0, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBR).y, 4.25 * 1016.0, 1e-9);
  // The mark's arms start 1/16 inch from the corner; the corner dot is at the corner.
  double x = 0, y = 0;
  marks.m_pMarkTL->GetPosition(&x, &y);
  // 1/192 inch is half of a 1/96 inch unit. The object's position is its top-left, so it lies half
  // a unit before the corner, at about 0.7448.
  EXPECT_NEAR(x, 0.75 - 1.0 / 192, 1e-9);
  EXPECT_NEAR(y, 0.75 - 1.0 / 192, 1e-9);
  EXPECT_EQ(marks.m_pMarkTL->GetSubpathCount(), 3);
}

TEST_F(MarksFixture, StandardThreeBottomLayoutGetsACorrectionFromTheCornersKept)
{
  AddRect(1, 1, 4, 3);
  CDV_VrimRegMarks marks;
  marks.SetMarkType(kVrimMarks3b);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTR, nullptr);  // vertical: TR dropped
  // Shifting each corner by the same 50.8 units, 50.8 / 1016 = 0.05 inch, is a pure offset, so the
  // scale has to stay 1.
  for (int i = 0; i < 4; ++i)
  {
    const CDV_VrimCutPoint e = marks.GetExpected(i);
    marks.m_ptMeasured[i] = {e.x + 50.8, e.y};  // 0.05 inch to the right
  }
  // The layout has no top-right mark. Its measurement is set to zero so that a correction that
  // used it would give a scale far from 1.
  marks.m_ptMeasured[CDV_VrimRegMarksBase::kTR] = {0, 0};  // never measured
  marks.ComputeCorrection(&m_document);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.05, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dScaleX, 1.0, 1e-12);
  // The transform is shared by the process, and this offset would otherwise carry over into later
  // tests.
  ResetCutCalibrationTransform();
}

// The three-mark correction never looks at the bottom-left mark; the four-mark one measures
// its width from the outermost of the left and right marks.
TEST_F(MarksFixture, FourMarkCorrectionUsesTheBottomLeftMarkTheThreeMarkOneIgnores)
{
  AddRect(1, 1, 4, 3);
  CDV_VrimRegMarks marks;
  marks.SetMarkType(kVrimMarks4);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  for (int i = 0; i < 4; ++i)
    marks.m_ptMeasured[i] = marks.GetExpected(i);
  // Only this mark is off: 101.6 / 1016 = 0.1 inch. The other three match their expected
  // positions, so any change in the result comes from the bottom-left mark.
  marks.m_ptMeasured[CDV_VrimRegMarksBase::kBL].x -= 101.6;  // 0.1 inch further left
  // The area runs from 0.75 to 5.25 inches, so the width is 4.5.
  const double width =
      (marks.GetExpected(CDV_VrimRegMarksBase::kTR).x - marks.GetExpected(CDV_VrimRegMarksBase::kTL).x) / 1016.0;
  ASSERT_GT(width, 1.0);

  // Both corrections run on the same measurements and write to the same transform, so each result
  // must be checked before the next one is computed.
  ASSERT_TRUE(marks.ComputeCorrection3(&m_document));
  EXPECT_NEAR(CutPlacementTransform().m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.0, 1e-12);

  ASSERT_TRUE(marks.ComputeCorrection4());
  // The outermost left mark is now 0.1 inch further out, so the measured width is 4.6 against an
  // expected 4.5, a scale of about 1.022. Heights were not touched, so the vertical scale stays 1.
  EXPECT_NEAR(CutPlacementTransform().m_dScaleX, (width + 0.1) / width, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dScaleY, 1.0, 1e-12);
  ResetCutCalibrationTransform();
}

TEST_F(MarksFixture, StandardSettingsElement)
{
  CDV_FileTypeInfo options;
  InitFileTypeInfo(options);
  // Without the header the text holds nothing but the element, so it can be compared as a whole,
  // including the order of the attributes.
  options.m_bHeader = false;
  CDV_XmlWriterMemory writer;
  ASSERT_TRUE(writer.Open(options));
  CDV_VrimRegMarks marks;
  marks.SetShown(true);
  marks.WriteSettingsElement("regmarks", writer);
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(writer.GetText(), "<regmarks show=\"true\" margin=\"0.25\" size=\"20\" thick=\"0.25\" />\n\n");
}

// ---------------------------------------------------------------- auto-scan set

TEST(AutoScanMarks, SettersClamp)
{
  // A size outside 1 to 100 is pulled to the nearer limit and the setter returns false. False
  // therefore means "changed to something else", not "left as it was".
  CDV_VrimRegMarks_AutoScan marks;
  EXPECT_FALSE(marks.SetSize(0.5));
  EXPECT_EQ(marks.GetSize(), 1.0);
  EXPECT_FALSE(marks.SetSize(150));
  EXPECT_EQ(marks.GetSize(), 100.0);
  EXPECT_TRUE(marks.SetSize(30));
  EXPECT_EQ(marks.GetSize(), 30.0);
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks4);
}

TEST_F(MarksFixture, AutoScanSegmentCounts)
{
  // A design 10 inches high with offset 0: the marked area is 960 units high.
  AddRect(1, 1, 4, 10);
  struct Case
  {
    double stepMm;
    size_t pairs;
  };
  // The height of 10 inches is 254 mm. A step of 254 covers it in one segment and needs no marks
  // between, 200 gives two segments with one pair, and 100 gives three with two pairs. Steps of 0
  // and 0.2 mm leave the edge undivided.
  const Case cases[] = {{254.0, 0}, {200.0, 1}, {100.0, 2}, {0.0, 0}, {0.2, 0}};
  for (const Case& c : cases)
  {
    // A new set for each case, so no segment marks from the step before can be counted.
    CDV_VrimRegMarks_AutoScan marks;
    marks.m_dOffset = 0.0;  // the marked area is the design: 960 units high
    marks.SetUseSegmentsY(true);
    marks.SetSegmentY(c.stepMm);
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage)) << c.stepMm;
    EXPECT_EQ(marks.m_vSegmentMarksY1.size(), c.pairs) << c.stepMm;
    EXPECT_EQ(marks.m_vSegmentMarksY2.size(), c.pairs) << c.stepMm;
    // The marks stand between segments, so there is one segment more than there are pairs, and an
    // undivided edge counts as one.
    EXPECT_EQ(marks.GetSegmentCountY(), static_cast<int64_t>(c.pairs) + 1);
  }
  CDV_VrimRegMarks_AutoScan marks;
  marks.m_dOffset = 0.0;  // the marked area is the design: 960 units high
  marks.SetUseSegmentsY(true);
  marks.SetSegmentY(200.0);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ASSERT_EQ(marks.m_vSegmentPointsY1.size(), 1u);
  // With a step of 200 mm the single mark is not placed 200 mm down. The edge is split evenly:
  // from 1 to 11 inches the middle is 6, or 576 units.
  EXPECT_NEAR(marks.m_vSegmentPointsY1[0].y, 6.0 * 96, 1e-9);  // the middle
}

TEST_F(MarksFixture, AutoScanTakesTheJobCodeOfAPageOfStoredPositions)
{
  AddRect(1, 1, 3, 2);
  m_pPage->m_bRegUseBarcode = true;
  m_pPage->m_nRegJobNumber = 42;
  m_pPage->m_strRegBarcodeText = "A-42";
  m_pPage->m_ptRegTL = CDV_Point(0.5, 0.5);
  m_pPage->m_ptRegTR = CDV_Point(3.5, 0.5);
  m_pPage->m_ptRegBR = CDV_Point(3.5, 2.5);
  m_pPage->m_ptRegBL = CDV_Point(0.5, 2.5);
  // The page data is the same in both rounds and only the type differs. Type 2 takes the code,
  // number and text from the page; type 1 leaves the set with its own number 7 and no code.
  for (int type : {1, 2})
  {
    m_pPage->m_nRegMarkType = type;
    CDV_VrimRegMarks_AutoScan marks;
    marks.SetBarcodeNumber(7);
    ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage)) << type;
    EXPECT_EQ(marks.UsesBarcode(), type == 2);
    EXPECT_EQ(marks.GetBarcodeNumber(), type == 2 ? 42 : 7);
    // GetBuffer may return null for an empty text, and EXPECT_STREQ treats null and "" as
    // different, so null is replaced first.
    EXPECT_STREQ(marks.GetBarcodeText().GetBuffer() ? marks.GetBarcodeText().GetBuffer() : "", type == 2 ? "A-42" : "");
  }
}

TEST_F(MarksFixture, AutoScanTwoMarksVertical)
{
  AddRect(1, 1, 4, 3);
  CDV_VrimRegMarks_AutoScan marks;
  marks.SetMarkType(kVrimMarks2bl);
  marks.m_bNameMarks = true;
  marks.m_bDirectionArrow = true;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTL, nullptr);
  EXPECT_EQ(marks.m_pMarkTR, nullptr);
  // With only the bottom marks left, the numbering starts at the right one.
  EXPECT_EQ(Name(marks.m_pMarkBL), "2");
  EXPECT_EQ(Name(marks.m_pMarkBR), "1");
  // The arrow is switched on, yet this layout builds no extra shape.
  EXPECT_EQ(marks.m_pExtraShape, nullptr);
}

// ---------------------------------------------------------------- brand sets

TEST_F(MarksFixture, GraphtecAlwaysNamesFourMarks)
{
  AddRect(1, 1, 4, 3);
  CDV_VrimRegMarks_Graphtec marks;
  // The offset is limited to 20 mm, about 0.787 inch, and the setter still returns true. SetSize
  // below returns false for 9.9, so the two results cannot be read the same way.
  EXPECT_TRUE(marks.SetOffset(5.0));
  EXPECT_NEAR(marks.GetOffset(), 20 / 25.4, 1e-12);
  EXPECT_FALSE(marks.SetSize(9.9));
  // Names are switched off here, but the four marks are expected to carry their numbers
  // regardless.
  marks.m_bNameMarks = false;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(Name(marks.m_pMarkBR), "1");
  EXPECT_EQ(Name(marks.m_pMarkTR), "2");
  EXPECT_EQ(Name(marks.m_pMarkTL), "3");
  EXPECT_EQ(Name(marks.m_pMarkBL), "4");
}

TEST(TerrakMarks, BehaveAsTheStandardSet)
{
  CDV_VrimRegMarksTerrak marks;
  // Moves the thickness away from its default first, so that the 0.25 below must come from
  // SetDefaults.
  marks.SetThick(1.0);
  marks.SetDefaults();
  EXPECT_EQ(marks.GetThick(), 0.25);
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks3t);
}

TEST(PrintCutRegMarks, TheMachineGenerationIsTheSubModelIndex)
{
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  // With empty hooks there is no one to ask, so the answer is -1. After the installation the
  // answer is the cutter's index, while a null cutter still gives -1.
  EXPECT_EQ(GetRegMarksCutterGeneration(nullptr), -1);
  InstallPrintCutRegMarks();
  marktest::IndexedCutter cutter;
  for (int64_t index : {0, 1, 2, 5})
  {
    cutter.m_nIndex = index;
    EXPECT_EQ(GetRegMarksCutterGeneration(&cutter), index);
  }
  EXPECT_EQ(GetRegMarksCutterGeneration(nullptr), -1);
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
}

// ---------------------------------------------------------------- job code

TEST(JobQrCode, ReadsBackAsTheSixDigitNumber)
{
  CDV_VrimRegMarks marks;
  // The number is followed by the position in 1/96 inch units: 96 and 192 become 1 and 2 inches.
  // The caller owns the returned object.
  std::unique_ptr<CDV_VrimObject> code(marks.MakeJobQrCode(42, 96, 192));
  ASSERT_NE(code, nullptr);
  double x = 0, y = 0, w = 0, h = 0;
  code->GetPosition(&x, &y);
  code->GetSize(&w, &h);
  EXPECT_NEAR(x, 1.0, 1e-9);
  EXPECT_NEAR(y, 2.0, 1e-9);
  // 0.3937 inch is 10 mm rounded to four places, so the code is 10 mm square.
  EXPECT_NEAR(w, 0.3937, 1e-9);
  EXPECT_NEAR(h, 0.3937, 1e-9);

  // Render it large on white and let zbarimg read it.
  code->SetSize(3.0, 3.0);
  // Three inches placed at 0.5 on a four-inch surface leave half an inch of white on every side,
  // the quiet zone a QR reader needs.
  code->SetPosition(0.5, 0.5);
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(4 * 96, 4 * 96, 1));
  ctx.FillAll(0xFFFFFFu);
  CDV_Color black;
  black.SetFromRgbValue(0);
  code->SetFillColor(black);
  code->SetFillType(1);
  code->SetStrokeType(0);
  code->Draw(&ctx, kVrimDrawFill, nullptr, nullptr);
  vrimtest::TempDir dir;
  const std::string png = dir.File("code.png");
  ASSERT_TRUE(ctx.SavePng(CDV_Path(png.c_str())));
  // Needs zbarimg on the path. If it is missing, popen still succeeds because the shell itself
  // starts; the output is then empty and the comparison at the end fails.
  const std::string command = "zbarimg --quiet --raw '" + png + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[128] = {0};
  const size_t n = fread(buffer, 1, sizeof(buffer) - 1, pipe);
  pclose(pipe);
  // 42 is padded to six digits, and the line break is added by zbarimg.
  EXPECT_EQ(std::string(buffer, n), "000042\n");
}

// ---------------------------------------------------------------- drawing

// The blue, green and red bytes of a pixel of a 32-bit surface as 0xRRGGBB.
uint32_t PixelAt(CDV_DrawContext& ctx, int64_t x, int64_t y)
{
  DV_SURFACEPIXELS pixels;
  // The failure value is neither below 0x808080 nor equal to 0xFFFFFF, so the dark checks and the
  // white checks both fail when the surface cannot be read.
  if (!ctx.GetSurfacePixels(pixels) || !pixels.data)
    return 0xFFFFFFFFu;
  // Rows are stride bytes apart and a pixel takes four bytes, blue first. The position is not
  // checked, so x and y must lie inside the surface.
  const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

TEST_F(MarksFixture, OutsideTicksLieTwoInchesOutsideTheMarkedArea)
{
  AddRect(3, 3, 1, 1);
  CDV_VrimRegMarks marks;
  marks.m_dOffset = 0.0;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));  // marked area (3, 3, 4, 4)
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(7 * 96, 7 * 96, 1));
  ctx.FillAll(0xFFFFFFu);
  marks.DrawOutsideTicks(&ctx, &m_document);
  // Vertical document: from (L, T - 2) to (L + 1, T - 2), and from (R, B + 2) to (R - 1, B + 2).
  EXPECT_LT(PixelAt(ctx, 3 * 96 + 48, 1 * 96), 0x808080u);
  // The lower tick runs from x = 4 back to 3 at y = 4 + 2 = 6 inches, so 3.5 inches is its middle.
  // The surface is 7 inches high to keep it in view.
  EXPECT_LT(PixelAt(ctx, 3 * 96 + 48, 6 * 96), 0x808080u);
  // The centre of the marked area stays white: this call draws neither the design nor anything
  // else there.
  EXPECT_EQ(PixelAt(ctx, 3 * 96 + 48, 3 * 96 + 48), 0xFFFFFFu);
}

TEST_F(MarksFixture, PrintedMarksAreBlackOnTheCorners)
{
  AddRect(1, 1, 4, 3);
  CDV_VrimRegMarks marks;
  // 2 mm is about 7.6 pixels at 96 to the inch, wide enough for a sampled pixel to lie well inside
  // the line.
  marks.SetThick(2.0);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));  // corners at 0.75 and 5.25 / 4.25
  CDV_DrawContext ctx;
  ASSERT_TRUE(ctx.Create(6 * 96, 6 * 96, 1));
  ctx.FillAll(0xFFFFFFu);
  // The corner at 0.75 inch is pixel 72. The samples are taken 30 pixels further right, well past
  // the gap of 1/16 inch, which is 6 pixels.
  marks.DrawForPrint(&ctx);
  // The top arm of the top-left mark runs right from the corner, 1/16 inch away from it.
  EXPECT_LT(PixelAt(ctx, 72 + 30, 72), 0x808080u);
  // The bottom-left corner is not printed in the vertical three-mark layout.
  EXPECT_EQ(PixelAt(ctx, 72 + 30, static_cast<int64_t>(4.25 * 96)), 0xFFFFFFu);
}

}  // namespace

}  // namespace reg_mark_sets_test
