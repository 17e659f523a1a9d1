// The Mutoh mark set: its L marks and three-sided squares for each orientation, the one line
// width it allows, and its registration by the brand.
#include <gtest/gtest.h>

#include <memory>

#include "MarkSetTestSupport.h"
#include "brands/mutoh/CDV_VrimMutohBrand.h"
#include "brands/mutoh/internal/CDV_VrimRegMarksMutoh.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"

namespace mutoh_marks_test {

using namespace marktest;

TEST_F(MarkSetFixture, MutohCornersLieThirtyMillimetresOut)
{
  AddRect(2, 3, 4, 5);
  CDV_VrimRegMarks_AutoScanMutoh marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const double l = 2 * 25.4, t = 3 * 25.4, r = 6 * 25.4, b = 8 * 25.4;
  // Vertical: an L at the top-left, its arms ending 5 mm before the design.
  const auto tl = Polylines(marks.m_pMarkTL);
  ASSERT_EQ(tl.size(), 1u);
  ASSERT_EQ(tl[0].size(), 3u);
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
  EXPECT_EQ(Polylines(marks.m_pMarkTL)[0].size(), 4u);
  EXPECT_EQ(Polylines(marks.m_pMarkBR)[0].size(), 4u);
  EXPECT_EQ(Polylines(marks.m_pMarkTR)[0].size(), 3u);
  EXPECT_EQ(Polylines(marks.m_pMarkBL)[0].size(), 3u);
}

TEST(MutohMarks, OneMillimetreLinesOnly)
{
  CDV_VrimRegMarks_AutoScanMutoh mutoh;
  ExpectOnlyOneMillimetreLines(mutoh);
  EXPECT_EQ(mutoh.GetSize(), 25.0);
}

// The brand registers the set under the constant the Mutoh records ask for.
TEST(MutohMarks, TheBrandRegistersTheSet)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanMutoh));
  ASSERT_TRUE(RegisterMutohBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanMutoh, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanMutoh*>(marks.get()), nullptr);
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace mutoh_marks_test
