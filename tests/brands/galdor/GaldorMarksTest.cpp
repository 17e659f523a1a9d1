#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

#include "MarkDrawingTestSupport.h"
#include "MarkSetTestSupport.h"
#include "brands/BrandMarkSetsTestSupport.h"
#include "brands/galdor/CDV_VrimGaldorBrand.h"
#include "brands/galdor/internal/CDV_VrimRegMarksGaldor.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

namespace galdor_marks_test {

namespace {

using namespace marktest;

// An address with no object behind it. It only serves code that tests or compares the pointer;
// reading through it would crash.
CDV_VrimCutter* const kSomeCutter = reinterpret_cast<CDV_VrimCutter*>(0x40);

// The cutter hook is global state, so it is installed after the base set-up and removed again
// before the base tear-down.
class GaldorFixture : public MarkSetFixture
{
protected:
  void SetUp() override
  {
    MarkSetFixture::SetUp();
    GetDocumentHooks().getCurrentCutter = [] { return kSomeCutter; };
  }
  void TearDown() override
  {
    GetDocumentHooks().getCurrentCutter = nullptr;
    MarkSetFixture::TearDown();
  }
  // Stored mark positions on the page (inches).
  void StorePositions(double l, double t, double r, double b)
  {
    // The type is stored along with the four corners, so the page holds a complete set of
    // positions before a build.
    m_pPage->m_nRegMarkType = 2;
    m_pPage->m_ptRegTL = {l, t};
    m_pPage->m_ptRegTR = {r, t};
    m_pPage->m_ptRegBL = {l, b};
    m_pPage->m_ptRegBR = {r, b};
  }
};

// Centres of the circles of a shape (internal units), from their bounds.
std::vector<CDV_Point> CircleCentres(CDV_VrimObject* object)
{
  std::vector<CDV_Point> out;
  for (const auto& points : Polylines(object))
  {
    // The extremes start inverted so that the first point replaces all four. A polyline without
    // points would leave them as they are and give the centre 0,0.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const CDV_Point& p : points)
    {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    // Halfway between the bounds, so bounds of 10 and 14 give 12 however the outline's points are
    // spread.
    out.push_back({(minX + maxX) / 2, (minY + maxY) / 2});
  }
  return out;
}

TEST_F(GaldorFixture, CircleGaldorHorizontalDoublesTheTopRightCircle)
{
  Horizontal(12, 12);
  CDV_VrimRegMarks_AutoScanCircleGaldor marks;
  marks.SetOffsetType(kVrimMarksInPageEdges);
  ASSERT_TRUE(marks.SetOffset(0.25));
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  double w = 0, h = 0;
  m_document.GetOrientedMatSize(&w, &h);
  // On the horizontal page the mark called TL sits at the right edge and TR at the left, both 0.25
  // inch from the top.
  ExpectExpected(marks, CDV_VrimRegMarksBase::kTL, w - 0.25, 0.25);
  ExpectExpected(marks, CDV_VrimRegMarksBase::kTR, 0.25, 0.25);
  const auto centres = CircleCentres(marks.m_pMarkTL);
  ASSERT_EQ(centres.size(), 2u);
  // ExpectPoint is given millimetres: 0.25 inch is 6.35 mm. The second circle lies 20 mm further
  // left at the same height.
  ExpectPoint(centres[0], (w - 0.25) * 25.4, 0.25 * 25.4, 1e-6);
  ExpectPoint(centres[1], (w - 0.25) * 25.4 - 20, 0.25 * 25.4, 1e-6);
  EXPECT_EQ(CircleCentres(marks.m_pMarkBR).size(), 1u);
  // Starts at a value other than the expected 0, so the check passes only if GetStrokeType writes
  // its answer.
  int stroke = -1;
  marks.m_pMarkTL->GetStrokeType(stroke);
  EXPECT_EQ(stroke, 0);
}

TEST_F(GaldorFixture, CircleGaldorAlwaysBuildsFiveMillimetreCircles)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarks_AutoScanCircleGaldor marks;
  // The 30 mm asked for does not survive the build, which leaves both the stored size and the
  // drawn circle at 5 mm.
  marks.SetSize(30.0);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetSize(), 5.0);
  const auto box = BoxMm(marks.m_pMarkTL);
  EXPECT_NEAR(box[2] - box[0], 5.0, 1e-6);
  // The vertical page doubles the bottom-right circle 20 mm above it.
  const auto br = CircleCentres(marks.m_pMarkBR);
  ASSERT_EQ(br.size(), 2u);
  // Y grows downwards, so the first circle minus the second is positive when the second is above.
  EXPECT_NEAR((br[0].y - br[1].y) / kMm, 20.0, 1e-6);
}

TEST_F(GaldorFixture, CircleGaldorNeedsACurrentCutter)
{
  // Undoes what SetUp installed. The design is still added, so the missing cutter is what makes
  // the build fail, and it must leave no mark behind.
  GetDocumentHooks().getCurrentCutter = nullptr;
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarks_AutoScanCircleGaldor marks;
  EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTL, nullptr);
}

TEST_F(GaldorFixture, CircleGaldorSegmentRun)
{
  // E = 1000 units along the vertical run, steps of 300 units.
  StorePositions(1, 1, 9, 1 + 1000.0 / 96.0);
  CDV_VrimRegMarks_AutoScanCircleGaldor marks;
  marks.SetUseSegmentsY(true);
  // 79.375 mm is 3.125 inches, or 300 units. The 1000-unit run does not divide evenly by that:
  // four equal parts of 250 are used, which puts three marks between the corners on each side.
  ASSERT_TRUE(marks.SetSegmentY(79.375));
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_NEAR(marks.m_dSegmentStep, 250.0 / 96.0 * 25.4, 1e-9);
  ASSERT_EQ(marks.m_vSegmentMarksY1.size(), 3u);
  ASSERT_EQ(marks.m_vSegmentMarksY2.size(), 3u);
  EXPECT_TRUE(marks.m_vSegmentPointsY1.empty());
  // The run starts at 1 inch, 96 units, so the first mark between the corners is centred at 346.
  EXPECT_NEAR(CircleCentres(marks.m_vSegmentMarksY1[0])[0].y, 96.0 + 250.0, 1e-6);
  EXPECT_EQ(CircleCentres(marks.m_vSegmentMarksY2[2]).size(), 2u);

  // A step longer than the run: no marks, but the step is stored.
  ASSERT_TRUE(marks.SetSegmentY(300.0));
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
  EXPECT_NEAR(marks.m_dSegmentStep, 1000.0 / 96.0 * 25.4, 1e-9);

  // A step under one unit builds nothing.
  ASSERT_TRUE(marks.SetSegmentY(0.2));
  // A marker value: 0.2 mm is about 0.76 units, and the build must leave the step untouched in
  // that case.
  marks.m_dSegmentStep = -1.0;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
  EXPECT_EQ(marks.m_dSegmentStep, -1.0);
}

TEST_F(GaldorFixture, GaldorSheetTMarksSeventyMillimetresDown)
{
  VerticalSheet(8.5, 11.0);
  CDV_VrimRegMarks_AutoScanGaldorSheet marks;
  marks.SetOffsetType(kVrimMarksAroundDesign);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));  // no design needed
  // The build replaces the offset type set above, since these marks are placed from the sheet's
  // edges.
  EXPECT_EQ(marks.GetOffsetType(), kVrimMarksInPageEdges);
  const auto tl = Polylines(marks.m_pMarkTL);
  ASSERT_EQ(tl.size(), 2u);
  // The first polyline is the bar, from 60 to 80 mm down at 5 mm from the left; the second is the
  // 6 mm stem running inwards from its middle.
  ExpectPoint(tl[0][0], 5.0, 70.0 - 10.0, 1e-4);  // bar of half the 20 mm size each way
  ExpectPoint(tl[0][1], 5.0, 70.0 + 10.0, 1e-4);
  ExpectPoint(tl[1][0], 5.0, 70.0, 1e-4);
  ExpectPoint(tl[1][1], 11.0, 70.0, 1e-4);
  const auto br = Polylines(marks.m_pMarkBR);
  ExpectPoint(br[0][1], 8.5 * 25.4 - 5, 11 * 25.4 - 5, 1e-4);
  // The same place in inches: 5 / 25.4 is 0.19685 and 70 / 25.4 is 2.7559.
  ExpectExpected(marks, CDV_VrimRegMarksBase::kTL, 0.19685, 2.7559, 1e-5);
}

TEST_F(GaldorFixture, CircleGaldorSheetGroupsAndReadingArea)
{
  VerticalSheet(8.5, 11.0);
  CDV_VrimRegMarks_AutoScanCircleGaldorSheet marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The area is inset 5 mm on the left, top and right but 10 mm at the bottom.
  ExpectArea(marks, 5 / 25.4, 5 / 25.4, 8.5 - 5 / 25.4, 11 - 10 / 25.4, 1e-12);
  ASSERT_NE(marks.m_pMarkTR, nullptr);
  // The top-right mark is a group of two shapes, where the top-left group holds one.
  EXPECT_EQ(marks.m_pMarkTR->GetChildCount(), 2);
  EXPECT_EQ(marks.m_pMarkTL->GetChildCount(), 1);
  ExpectExpected(marks, CDV_VrimRegMarksBase::kBR, 8.5 - 10 / 25.4, 11 - 10 / 25.4);
}

TEST(GaldorMarks, ThicknessRules)
{
  CDV_VrimRegMarks_AutoScanGaldor plain;
  CDV_VrimRegMarks_AutoScanGaldorSheet sheet;
  CDV_VrimRegMarks_AutoScanCircleGaldorSheet circleSheet;
  // The list type is spelled out because pointers to three different classes give no common type
  // to deduce.
  for (CDV_VrimRegMarksBase* marks : std::initializer_list<CDV_VrimRegMarksBase*>{&plain, &sheet, &circleSheet})
  {
    EXPECT_FALSE(marks->SetThick(1.5));
    EXPECT_TRUE(marks->SetThick(1.0));
    EXPECT_EQ(marks->GetThick(), 1.0);
    EXPECT_EQ(marks->GetScanMode(), 2);
    EXPECT_FALSE(marks->m_bProgramStartsScan);
  }
  CDV_VrimRegMarks_AutoScanCircleGaldor circle;
  EXPECT_EQ(circle.GetThick(), 0.5);
  EXPECT_TRUE(circle.SetThick(1.5));
  EXPECT_EQ(circle.GetThick(), 1.5);
  EXPECT_FALSE(circle.SetThick(4.5));
  // A thickness of 3.0 from the preferences ends up as 1.0, neither the stored value nor the 1.5
  // set before.
  ReadPrefsWithThick(circle, 3.0);
  EXPECT_EQ(circle.GetThick(), 1.0);
  circle.SetDefaults();
  EXPECT_EQ(circle.GetThick(), 0.5);
  EXPECT_EQ(circle.GetOffset(), 0.25);
}

TEST_F(MarkDrawingFixture, CircleSheetGroupsAreDrawnAndPrinted)
{
  CDV_VrimRegMarks_AutoScanCircleGaldorSheet marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  for (bool print : {false, true})
  {
    Draw(marks, print);
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pMarkTL), 100) << print;
    // The floor is twice that of the top-left mark because this group holds two circles.
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pMarkTR), 200) << print;
  }
}

// The brand registers each set under the constant the records of the Galdor, AM.CO.ZA, Irvani,
// MyCut, Vinyl4 and VinylExpress cutters ask for, each of exactly its class.
TEST(GaldorMarks, TheBrandRegistersTheSets)
{
  brandtest::ExpectBrandRegistersMarkSets(
      RegisterGaldorBrand,
      {{EDV_VrimRegMarksClass::AutoScanGaldor, typeid(CDV_VrimRegMarks_AutoScanGaldor)},
       {EDV_VrimRegMarksClass::AutoScanCircleGaldor, typeid(CDV_VrimRegMarks_AutoScanCircleGaldor)},
       {EDV_VrimRegMarksClass::AutoScanGaldorSheet, typeid(CDV_VrimRegMarks_AutoScanGaldorSheet)},
       {EDV_VrimRegMarksClass::AutoScanCircleGaldorSheet, typeid(CDV_VrimRegMarks_AutoScanCircleGaldorSheet)}});
}

}  // namespace

}  // namespace galdor_marks_test
