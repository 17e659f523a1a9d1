// The LikCut mark set: its defaults and the one thickness it takes, the four L marks around the
// design, the correction from three of them, and its registration by the brand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MarkSetTestSupport.h"
#include "brands/likcut/CDV_VrimLikCutBrand.h"
#include "brands/likcut/internal/CDV_VrimRegMarksLikCut.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"

namespace likcut_marks_test {

using namespace marktest;

TEST(LikCutMarks, DefaultsShowThePlacementRowsAndTakeOneThickness)
{
  CDV_VrimRegMarks_AutoScanLikCut marks;
  marks.SetDefaults();
  EXPECT_EQ(marks.m_nFieldVisibility, 25);
  EXPECT_FALSE(marks.SetThick(1.0));
  EXPECT_TRUE(marks.SetThick(2.0));
  EXPECT_EQ(marks.GetOffset(), 1.0);
}

TEST_F(MarkSetFixture, LikCutMarksAroundTheDesign)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarks_AutoScanLikCut marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ExpectArea(marks, 1, 1, 7, 7);
  const auto bl = Polylines(marks.m_pMarkBL);
  ExpectPoint(bl[0][0], 25.4, 7 * 25.4 - 20);
  ExpectPoint(bl[0][2], 25.4 + 20, 7 * 25.4);
  EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
  CDV_VrimPage empty(&m_document);
  EXPECT_FALSE(marks.BuildMarks(&m_document, &empty));
}

TEST(LikCutMarks, CorrectionNormalisesBothAngles)
{
  ResetCutCalibrationTransform();
  CDV_VrimRegMarks_AutoScanLikCut marks;
  // Expected top marks level (edge angle 180); the measured edge comes out at -179.4.
  marks.SetExpectedMark(1, 0.0, 1016.0);
  marks.SetExpectedMark(2, 1016.0, 1016.0);
  marks.SetExpectedMark(4, 1016.0, 2 * 1016.0);
  const double turn = -179.4 / 57.29577951308232;
  marks.m_ptMeasured[0] = {(1 + std::cos(turn)) * 1016.0, (1 + std::sin(turn)) * 1016.0};
  marks.m_ptMeasured[1] = {1016.0, 1016.0};
  marks.m_ptMeasured[3] = {1016.0, 2 * 1016.0};
  marks.ComputeCorrection(nullptr);
  EXPECT_NEAR(CutPlacementTransform().m_dRotation, -0.6, 1e-9);
  EXPECT_EQ(marks.GetCorrectionError(), "");

  // Measured = expected.
  for (int i = 0; i < 4; ++i)
    marks.m_ptMeasured[i] = marks.GetExpected(i);
  marks.ComputeCorrection(nullptr);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dScaleY, 1.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dRotation, 0.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dCenterX, 0.5, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dCenterY, 1.5, 1e-12);

  // Coincident expected marks keep the identity and say so.
  SetCutCalibrationTransform(0.3, 0.3, 1.0, 1.0, 0.0, 0.0, 0.0);
  marks.SetExpectedMark(2, 0.0, 1016.0);
  marks.ComputeCorrection(nullptr);
  EXPECT_EQ(CutPlacementTransform().m_dOffsetX, 0.0);
  EXPECT_EQ(marks.GetCorrectionError(), "marks could not be used");
  ResetCutCalibrationTransform();
}

// The brand registers the set under the constant the LikCut records ask for.
TEST(LikCutMarks, TheBrandRegistersTheSet)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanLikCut));
  ASSERT_TRUE(RegisterLikCutBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanLikCut, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanLikCut*>(marks.get()), nullptr);
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace likcut_marks_test
