// The Pazzles Vue's mark set: its setters' ranges, its one L mark and the corner the device reads
// in drawing units, and its registration by the brand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MarkSetTestSupport.h"
#include "brands/pazzles/CDV_VrimPazzlesBrand.h"
#include "brands/pazzles/internal/CDV_VrimRegMarksPazzles.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"

namespace pazzles_marks_test {

namespace {

using namespace marktest;

constexpr double kU = 96.0;  // drawing units per inch

CDV_Box2d Bounds(CDV_VrimObject* object)
{
  EXPECT_NE(object, nullptr);
  return object ? object->GetBounds() : CDV_Box2d{0, 0, 0, 0};
}

TEST_F(MarkSetFixture, PazzlesSettersAndRanges)
{
  CDV_VrimRegMarks_AutoScanPazzles marks;
  marks.m_dOffset = 0.3;
  EXPECT_TRUE(marks.SetSize(15.0));
  EXPECT_EQ(marks.GetSize(), 12.7);
  EXPECT_NEAR(marks.GetOffset(), 0.5, 1e-12);
  EXPECT_TRUE(marks.SetSize(25.0));
  EXPECT_EQ(marks.GetSize(), 25.0);
  EXPECT_NEAR(marks.GetOffset(), 0.98425, 1e-5);
  EXPECT_FALSE(marks.SetSize(150.0));
  EXPECT_EQ(marks.GetSize(), 25.0);
  // The offset keeps its declared range.
  for (double refused : {0.3, -1.0, 10.5, double(NAN)})
  {
    EXPECT_FALSE(marks.SetOffset(refused)) << refused;
    EXPECT_NEAR(marks.GetOffset(), 0.98425, 1e-5);
  }
  EXPECT_TRUE(marks.SetOffset(2.0));
  EXPECT_EQ(marks.GetOffset(), 2.0);
  EXPECT_TRUE(marks.SetThick(0.5));
  EXPECT_EQ(marks.GetThick(), 0.9);
  EXPECT_FALSE(marks.SetThick(6.0));
  marks.SetDefaults();
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks1tr);
  EXPECT_EQ(marks.GetSize(), 12.7);
  EXPECT_NEAR(marks.GetOffset(), 0.5, 1e-12);
}

TEST_F(MarkSetFixture, PazzlesMarkAndExpectedPositionInDrawingUnits)
{
  AddRect(2, 3, 2, 1);
  CDV_VrimRegMarks_AutoScanPazzles marks;
  marks.SetDefaults();  // type 5, offset 0.5, size 12.7
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const double s = 12.7 / 25.4 * kU;
  const CDV_Box2d b = Bounds(marks.m_pMarkTL);
  EXPECT_NEAR(b.maxX, (4 + 0.5) * kU, 1e-9);
  EXPECT_NEAR(b.minY, (3 - 0.5) * kU, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).x, 4.5 * kU - s, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).y, 2.5 * kU + s, 1e-9);
  EXPECT_EQ(marks.m_pMarkTR, nullptr);
}

// The brand registers the set under the constant the Vue's record asks for.
TEST(PazzlesMarks, TheBrandRegistersTheSet)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanPazzles));
  ASSERT_TRUE(RegisterPazzlesBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanPazzles, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanPazzles*>(marks.get()), nullptr);
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace

}  // namespace pazzles_marks_test
