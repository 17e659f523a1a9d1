// The Roland cutters' printed mark set: 10 mm circles at the marked area's corners whatever size
// was set, its margins' lowest value and settings element, and its registration by the brand.
#include <gtest/gtest.h>

#include <memory>

#include "MarkSetTestSupport.h"
#include "brands/roland/internal/CDV_VrimRegMarksRoland.h"
#include "brands/roland/CDV_VrimRolandBrand.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/CDV_VrimDeviceClasses.h"

namespace roland_marks_test {

namespace {

using namespace marktest;

TEST_F(MarkSetFixture, RolandBuildsTenMillimetreCircles)
{
  AddRect(1, 1, 4, 3);
  m_document.m_nOrientation = kVrimOrientationHorizontal;
  CDV_VrimRegMarksRoland marks(kSomeCutter);
  marks.SetSize(30.0);
  EXPECT_EQ(marks.GetSize(), 30.0);
  marks.SetMarkType(kVrimMarks4);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetSize(), 10.0);
  const double pad = 0.25 + 10 / 25.4, S = 10 / 25.4;
  ExpectPosition(marks.m_pMarkTL, 5 + pad - S, 1 - pad);  // top-right corner
  ExpectPosition(marks.m_pMarkTR, 1 - pad, 1 - pad);      // top-left corner
  ExpectPosition(marks.m_pMarkBR, 5 + pad - S, 4 + pad - S);
  ExpectPosition(marks.m_pMarkBL, 1 - pad, 4 + pad - S);
}

// The three-mark layout of its defaults on a vertical page: top-left, bottom-left, bottom-right.
TEST_F(MarkSetFixture, RolandDefaultsToThreeCirclesTheMachineReads)
{
  AddRect(1, 1, 4, 3);
  CDV_VrimRegMarksRoland marks(kSomeCutter);
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks3b);
  EXPECT_EQ(marks.GetScanMode(), 2);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const double pad = 0.25 + 10 / 25.4, S = 10 / 25.4;
  ExpectPosition(marks.m_pMarkTL, 1 - pad, 1 - pad);
  EXPECT_EQ(marks.m_pMarkTR, nullptr);
  ExpectPosition(marks.m_pMarkBR, 5 + pad - S, 4 + pad - S);
  ExpectPosition(marks.m_pMarkBL, 1 - pad, 4 + pad - S);
}

// Its margins go no lower than 0.3 inch (the base's other sets take down to -1).
TEST(RolandMarks, MarginsKeepTheirLowestValue)
{
  CDV_VrimRegMarksRoland marks;
  EXPECT_FALSE(marks.SetMarginLeft(0.29));
  EXPECT_EQ(marks.GetMarginLeft(), 0.625);
  EXPECT_TRUE(marks.SetMarginLeft(0.3));
  EXPECT_EQ(marks.GetMarginLeft(), 0.3);
  EXPECT_TRUE(marks.SetMarginBottom(4.0));
  EXPECT_FALSE(marks.SetMarginBottom(4.01));
}

// The brand registers the set under its constant, and only then does the constant make it.
TEST(RolandMarks, TheBrandRegistersTheSet)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::Roland));
  ASSERT_TRUE(RegisterRolandBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> made(CreateRegMarks(EDV_VrimRegMarksClass::Roland, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarksRoland*>(made.get()), nullptr);
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace

}  // namespace roland_marks_test
