// The Terrak printer-cutters' mark sets: the four-mark correction and the identity it keeps for
// marks it cannot use, the sets' settings, and their registration by the brand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MarkCornerTestSupport.h"
#include "MarkSetTestSupport.h"
#include "brands/terrak/internal/CDV_VrimRegMarksTerrakPrinter.h"
#include "brands/terrak/CDV_VrimTerrakBrand.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"

namespace terrak_marks_test {

using namespace marktest;

// The expected marks are moved by a known turn, scale and shift, and the computed placement has to
// give those numbers back. The same set object then computes again from unmoved marks, so the
// second run must replace the first result and not add to it.
TEST_F(MarkSetFixture, TerrakPrinterFourMarkCorrection)
{
  const CDV_VrimCutPoint e[4] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};  // TL, TR, BL, BR
  CDV_VrimCutPoint m[4];
  // The 5.0 and 6.0 are the middle of the four expected marks, (1 + 9) / 2 and (1 + 11) / 2.
  for (int i = 0; i < 4; ++i)
    m[i] = MovedPoint(e[i], 2.0, 5.0, 6.0, 1.01, 0.1, -0.2);
  CDV_VrimRegMarks_TerrakPrinter marks;
  SetCornerMarks(marks, e, m);
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_NEAR(t.m_dOffsetX, 0.1, 1e-9);
  EXPECT_NEAR(t.m_dOffsetY, -0.2, 1e-9);
  EXPECT_NEAR(t.m_dScaleX, 1.01, 1e-9);
  EXPECT_NEAR(t.m_dScaleY, 1.01, 1e-9);
  // The turn of 2 degrees comes back as 360 - 2 = 358 and not as -2.
  EXPECT_NEAR(t.m_dRotation, 358.0, 1e-9);
  // The centre is the first expected mark, TL at (1, 1), and not the middle of the rectangle.
  EXPECT_EQ(t.m_dCenterX, 1.0);
  EXPECT_EQ(t.m_dCenterY, 1.0);
  EXPECT_TRUE(marks.GetCorrectionError().empty());
  // The four-point data too (inches).
  EXPECT_EQ(PerspectiveCorrection().m_ptExpected[3].x, 9.0);
  EXPECT_NEAR(PerspectiveCorrection().m_ptMeasured[0].x, m[0].x, 1e-9);

  // Unchanged marks: the identity.
  SetCornerMarks(marks, e, e);
  marks.ComputeCorrection(&m_document);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dRotation, 0.0, 1e-12);
}

TEST_F(MarkSetFixture, TerrakPrinterKeepsTheIdentityForUnusableMarks)
{
  const CDV_VrimCutPoint e[4] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};
  // Four marks on one point span no width or height, so neither a scale nor an angle can be taken
  // from them.
  const CDV_VrimCutPoint same[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  const CDV_VrimCutPoint nan[4] = {{NAN, 1}, {9, 1}, {1, 11}, {9, 11}};
  CDV_VrimCutPoint moved[4];
  for (int i = 0; i < 4; ++i)
    moved[i] = MovedPoint(e[i], 2.0, 5.0, 6.0, 1.01, 0.1, -0.2);
  const CDV_VrimCutPoint* m = moved;
  using Case = std::pair<const CDV_VrimCutPoint*, const CDV_VrimCutPoint*>;
  // The unusable marks are in turn the expected ones, the measured ones and a single expected
  // coordinate that is not a number; the other side of each pair is usable.
  for (const auto& [expected, measured] : {Case{same, m}, Case{e, same}, Case{nan, m}})
  {
    // The store starts with an offset of 1 and 2, a scale of 1.05 and a turn of 3, so the identity
    // read below must have been written by ComputeCorrection.
    SetCutCalibrationTransform(1, 2, 1.05, 1.05, 3, 4, 5);
    CDV_VrimRegMarks_TerrakPrinter marks;
    SetCornerMarks(marks, expected, measured);
    marks.ComputeCorrection(&m_document);
    const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
    EXPECT_EQ(t.m_dOffsetX, 0.0);
    EXPECT_EQ(t.m_dScaleX, 1.0);
    EXPECT_EQ(t.m_dRotation, 0.0);
    EXPECT_TRUE(PerspectiveCorrection().IsEmpty());
    EXPECT_EQ(marks.GetCorrectionError(), "marks could not be used");
  }
}

TEST(TerrakPrinterMarks, SettingsOfTheTwoSets)
{
  CDV_VrimRegMarks_TerrakPrinter printer;
  EXPECT_EQ(printer.GetThick(), 1.2);
  EXPECT_NEAR(printer.GetOffset(), 0.3937, 1e-4);
  EXPECT_EQ(printer.GetScanMode(), 0);
  // The mark type is changed before SetDefaults to show that the defaults put the offset back to
  // 10 mm, held in inches, but leave the type as it was chosen.
  printer.SetMarkType(kVrimMarks2bl);
  printer.SetOffset(2.0);
  printer.SetDefaults();
  EXPECT_NEAR(printer.GetOffset(), 10.0 / 25.4, 1e-12);
  EXPECT_EQ(printer.GetMarkType(), kVrimMarks2bl);

  CDV_VrimRegMarks_TerrakPrinter2 printer2;
  EXPECT_EQ(printer2.GetScanMode(), 2);
  EXPECT_EQ(printer2.GetThick(), 1.2);
}

// The registry makes the sets of the printer-cutters' constants once the brand registered them.
TEST(TerrakPrinterMarks, TheBrandRegistersBothSets)
{
  // Registrations outlive a single test, so both constants are emptied first; otherwise an earlier
  // registration could make the sets here.
  RegisterRegMarksClass(EDV_VrimRegMarksClass::TerrakPrinter, nullptr);
  RegisterRegMarksClass(EDV_VrimRegMarksClass::TerrakPrinter2, nullptr);
  EXPECT_EQ(CreateRegMarks(EDV_VrimRegMarksClass::TerrakPrinter, nullptr), nullptr);
  ASSERT_TRUE(RegisterTerrakBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> printer(CreateRegMarks(EDV_VrimRegMarksClass::TerrakPrinter, nullptr));
  std::unique_ptr<CDV_VrimRegMarksBase> printer2(CreateRegMarks(EDV_VrimRegMarksClass::TerrakPrinter2, nullptr));
  ASSERT_NE(printer, nullptr);
  ASSERT_NE(printer2, nullptr);
  auto* first = dynamic_cast<CDV_VrimRegMarks_TerrakPrinter*>(printer.get());
  ASSERT_NE(first, nullptr);
  // A cast to the first class would also succeed for a class derived from it, so this second cast
  // must fail to prove that the constants are not mixed up.
  EXPECT_EQ(dynamic_cast<CDV_VrimRegMarks_TerrakPrinter2*>(printer.get()), nullptr);
  EXPECT_EQ(first->GetScanMode(), 0);
  auto* second = dynamic_cast<CDV_VrimRegMarks_TerrakPrinter2*>(printer2.get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetScanMode(), 2);
}

}  // namespace terrak_marks_test
