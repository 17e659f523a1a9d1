// The Vantor mark set: the marks it refuses to build (left of the material, no objects), its two
// marks with their arm lengths, and the two-mark and three-mark corrections.
#include <gtest/gtest.h>

#include <string>

#include "MarkCornerTestSupport.h"
#include "MarkSetTestSupport.h"
#include "brands/tamber/internal/CDV_VrimRegMarksTamberVantor.h"

namespace tamber_marks_test {

namespace {

using namespace marktest;

constexpr double kU = 96.0;  // drawing units per inch

using VantorMarks = MarkSetFixture;

TEST_F(VantorMarks, ReportsMarksLeftOfTheMaterial)
{
  AddRect(0.1, 2, 2, 2);  // grown by 0.25: left edge at -0.15
  CDV_VrimRegMarksTamberVantor marks;
  EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_nBuildResult, kVrimTamberLeftOfMaterial);
  EXPECT_NE(marks.m_pMarkTL, nullptr);
  EXPECT_NE(marks.m_pMarkTR, nullptr);
  EXPECT_NE(marks.m_pMarkBR, nullptr);
  EXPECT_EQ(marks.m_pMarkBL, nullptr);  // type 1 vertical drops it

  CDV_VrimRegMarksTamberVantor empty;
  CDV_VrimPage* blank = new CDV_VrimPage(&m_document);
  m_document.AddPage(blank);
  EXPECT_FALSE(empty.BuildMarks(&m_document, blank));
  EXPECT_EQ(empty.m_nBuildResult, kVrimTamberNoObjects);
  EXPECT_EQ(empty.m_pMarkTL, nullptr);
}

TEST_F(VantorMarks, TwoMarksAndArmLengths)
{
  AddRect(2, 2, 3, 4);
  CDV_VrimRegMarksTamberVantor marks;
  marks.SetMarkType(kVrimMarks2);
  marks.SetDefaults();
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks2);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_nBuildResult, 0);
  EXPECT_EQ(MarkName(marks.m_pMarkTL), "1");
  EXPECT_EQ(MarkName(marks.m_pMarkBR), "2");
  EXPECT_EQ(marks.m_pMarkTR, nullptr);
  EXPECT_EQ(marks.m_pMarkBL, nullptr);
  // 3 mm marks: 1.5 mm inward and 0.9 mm outward, both after the 6-unit gap.
  const double X = 1.75 * kU, Y = 1.75 * kU;
  const double h = 1.5 / 25.4 * kU;
  const CDV_Box2d b = MarkBounds(marks.m_pMarkTL);
  EXPECT_NEAR(b.maxX, X + 6 + h, 1e-9);
  EXPECT_NEAR(b.minX, X - 6 - 0.6 * h, 1e-9);
  EXPECT_NEAR(b.maxY, Y + 6 + h, 1e-9);
  EXPECT_NEAR(b.minY, Y - 6 - 0.6 * h, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).x, 1.75 * 1016, 1e-9);
}

TEST_F(VantorMarks, TwoMarkCorrection)
{
  const CDV_VrimCutPoint e[4] = {{1, 1}, {0, 0}, {0, 0}, {9, 11}};
  CDV_VrimCutPoint m[4] = {
      MovedPoint(e[0], 2.0, 5, 6, 1.0, 0, 0), {0, 0}, {0, 0}, MovedPoint(e[3], 2.0, 5, 6, 1.0, 0, 0)};
  CDV_VrimRegMarksTamberVantor marks;
  marks.SetMarkType(kVrimMarks2);
  SetCornerMarks(marks, e, m);
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_NEAR(t.m_dRotation, -2.0, 1e-9);
  EXPECT_EQ(t.m_dScaleX, t.m_dScaleY);
  EXPECT_NEAR(t.m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dCenterX, 5.0, 1e-12);
  EXPECT_NEAR(t.m_dCenterY, 6.0, 1e-12);
}

TEST_F(VantorMarks, ThreeMarksUseTheKeptCorners)
{
  // Type 2 vertical keeps TL, BL, BR; the removed top-right mark holds no measurement.
  const CDV_VrimCutPoint e[4] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};
  CDV_VrimCutPoint m[4];
  for (int i = 0; i < 4; ++i)
    m[i] = {e[i].x + 0.1, e[i].y - 0.2};
  m[1] = {0, 0};
  CDV_VrimRegMarksTamberVantor marks;
  marks.SetMarkType(kVrimMarks3b);
  SetCornerMarks(marks, e, m);
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_TRUE(marks.GetCorrectionError().empty());
  EXPECT_NEAR(t.m_dOffsetX, 0.1, 1e-9);
  EXPECT_NEAR(t.m_dOffsetY, -0.2, 1e-9);
  EXPECT_NEAR(t.m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dScaleY, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dRotation, 0.0, 1e-9);
}

}  // namespace

}  // namespace tamber_marks_test
