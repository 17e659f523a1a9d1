/*
 * Checks the shape and place of the marks of two sensor brand sets, in millimetres measured from
 * the design, and their fixed line thickness. Polylines turns a mark into lists of points whose
 * count tells the shapes apart: three points make an L, four make a three-sided square. The
 * orientation of the document decides which corners get which shape.
 */
#include <gtest/gtest.h>

#include "MarkSetTestSupport.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSensorBrands.h"

namespace sensor_brand_marks_test {

using namespace marktest;

TEST_F(MarkSetFixture, MutohCornersLieThirtyMillimetresOut)
{
  AddRect(2, 3, 4, 5);
  CDV_VrimRegMarks_AutoScanMutoh marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The design edges in millimetres: left is 50.8, so the corner of the L lies at 20.8 and its arm
  // ends at 45.8, an arm of 25 mm.
  const double l = 2 * 25.4, t = 3 * 25.4, r = 6 * 25.4, b = 8 * 25.4;
  // Vertical: an L at the top-left, its arms ending 5 mm before the design.
  const auto tl = Polylines(marks.m_pMarkTL);
  ASSERT_EQ(tl.size(), 1u);
  ASSERT_EQ(tl[0].size(), 3u);
  // The middle point of the polyline is the corner; the first ends the horizontal arm and the last
  // the vertical one.
  ExpectPoint(tl[0][1], l - 30, t - 30, 1e-4);
  ExpectPoint(tl[0][0], l - 5, t - 30, 1e-4);
  ExpectPoint(tl[0][2], l - 30, t - 5, 1e-4);
  // Three-sided squares at the top-right and bottom-left.
  const auto tr = Polylines(marks.m_pMarkTR);
  ASSERT_EQ(tr[0].size(), 4u);
  ExpectPoint(tr[0][1], r + 30, t - 30, 1e-4);
  ExpectPoint(tr[0][3], r + 5, t - 5, 1e-4);
  EXPECT_EQ(Polylines(marks.m_pMarkBL)[0].size(), 4u);
  EXPECT_EQ(Polylines(marks.m_pMarkBR)[0].size(), 3u);
  // Expected positions count 1016 to the inch, so dividing by 1016 and multiplying by 25.4 gives
  // millimetres.
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBR).x / 1016 * 25.4, r + 30, 1e-4);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBR).y / 1016 * 25.4, b + 30, 1e-4);
  double width = 0;
  marks.m_pMarkTL->GetStrokeWidth(width);
  EXPECT_EQ(width, 1.0);
}

TEST_F(MarkSetFixture, MutohHorizontalPutsTheSquaresTopLeftAndBottomRight)
{
  Horizontal(12, 12);
  AddRect(2, 3, 4, 5);
  CDV_VrimRegMarks_AutoScanMutoh marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The vertical layout has the squares at the other two corners, so the orientation swaps the
  // diagonals.
  EXPECT_EQ(Polylines(marks.m_pMarkTL)[0].size(), 4u);
  EXPECT_EQ(Polylines(marks.m_pMarkBR)[0].size(), 4u);
  EXPECT_EQ(Polylines(marks.m_pMarkTR)[0].size(), 3u);
  EXPECT_EQ(Polylines(marks.m_pMarkBL)[0].size(), 3u);
}

TEST_F(MarkSetFixture, VevorSmartLeavesTheCorrectionStoreAlone)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarks_AutoScanVevorSmart marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const auto tl = Polylines(marks.m_pMarkTL);
  ExpectPoint(tl[0][1], 25.4, 25.4);  // 1 inch offset
  ExpectPoint(tl[0][2], 25.4 + 25.4, 25.4);
  // Fills the shared transform with recognisable values, none of them a neutral 0 or 1 among those
  // checked except the rotation. The measurements below are far from the marks, so a correction
  // that was computed and stored would change them.
  SetCutCalibrationTransform(0.5, 0.25, 1.01, 0.99, 1.0, 2.0, 3.0);
  for (int i = 0; i < 4; ++i)
    marks.m_ptMeasured[i] = {i * 100.0, 50.0};
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_EQ(t.m_dOffsetX, 0.5);
  EXPECT_EQ(t.m_dScaleX, 1.01);
  EXPECT_EQ(t.m_dRotation, 1.0);
  EXPECT_EQ(t.m_dCenterY, 3.0);
}

TEST(SensorBrandMarks, OneMillimetreLinesOnly)
{
  CDV_VrimRegMarks_AutoScanMutoh mutoh;
  CDV_VrimRegMarks_AutoScanVevorSmart vevor;
  for (CDV_VrimRegMarksBase* marks : std::initializer_list<CDV_VrimRegMarksBase*>{&mutoh, &vevor})
  {
    EXPECT_FALSE(marks->SetThick(1.2));
    EXPECT_TRUE(marks->SetThick(1.0));
    EXPECT_EQ(marks->GetThick(), 1.0);
    EXPECT_EQ(marks->GetScanMode(), 2);
    // A thickness of 3.0 from the preferences must not get past the rule the setter enforces: the
    // value stays 1.0.
    ReadPrefsWithThick(*marks, 3.0);
    EXPECT_EQ(marks->GetThick(), 1.0);
  }
  EXPECT_EQ(mutoh.GetSize(), 25.0);
  EXPECT_EQ(vevor.GetSize(), 25.4);
}

}  // namespace sensor_brand_marks_test
