// The Summa mark sets: the four filled squares inside the marked area's corners, the OPOS XY set's
// bar along one edge with what a copy takes of it, and the one line width both allow.
#include <gtest/gtest.h>

#include "MarkSetTestSupport.h"
#include "brands/summa/internal/CDV_VrimRegMarksSumma.h"
#include "brands/summa/CDV_VrimSummaBrand.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

namespace summa_marks_test {

namespace {

using namespace marktest;

TEST_F(MarkSetFixture, SummaSquaresKeepTheOffsetInsideAndGrowOutside)
{
  AddRect(2, 3, 4, 5);
  CDV_VrimRegMarks_AutoScanSumma marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const double design[4] = {2 * 25.4, 3 * 25.4, 6 * 25.4, 8 * 25.4};
  // Outer corners 13 mm from the design, inner corners 10 mm.
  const auto tl = BoxMm(marks.m_pMarkTL);
  EXPECT_NEAR(tl[0], design[0] - 13, 1e-3);
  EXPECT_NEAR(tl[1], design[1] - 13, 1e-3);
  EXPECT_NEAR(tl[2], design[0] - 10, 1e-3);
  EXPECT_NEAR(tl[3], design[1] - 10, 1e-3);
  const auto br = BoxMm(marks.m_pMarkBR);
  EXPECT_NEAR(br[2], design[2] + 13, 1e-3);
  EXPECT_NEAR(br[0], design[2] + 10, 1e-3);
  const auto tr = BoxMm(marks.m_pMarkTR);
  EXPECT_NEAR(tr[0], design[2] + 10, 1e-3);
  EXPECT_NEAR(tr[1], design[1] - 13, 1e-3);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).x / 1016 * 25.4, design[0] - 13, 1e-3);
  int fill = -1, stroke = -1;
  marks.m_pMarkBL->GetFillType(fill);
  marks.m_pMarkBL->GetStrokeType(stroke);
  EXPECT_EQ(fill, 1);
  EXPECT_EQ(stroke, 0);
  EXPECT_EQ(marks.m_pExtraShape, nullptr);
  EXPECT_TRUE(marks.m_vSegmentMarksY1.empty());
}

TEST_F(MarkSetFixture, SummaOposBarAlongTheBottomEdge)
{
  m_pPage->m_nRegMarkType = 2;
  m_pPage->m_ptRegTL = {1, 1};
  m_pPage->m_ptRegTR = {9, 1};
  m_pPage->m_ptRegBL = {1, 11};
  m_pPage->m_ptRegBR = {9, 11};
  CDV_VrimRegMarks_AutoScanSummaOposXY marks;
  EXPECT_EQ(marks.GetMarkType(), kVrimMarksOpos);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ExpectArea(marks, 1, 1, 9, 11);  // stored positions: no growth
  ASSERT_NE(marks.m_pBar, nullptr);
  const auto bar = BoxMm(marks.m_pBar);
  EXPECT_NEAR(bar[0], 25.4 + 10, 1e-9);
  EXPECT_NEAR(bar[2], 9 * 25.4 - 10, 1e-9);
  EXPECT_NEAR(bar[1], 11 * 25.4 - 5 - 1.5, 1e-9);
  EXPECT_NEAR(bar[3], 11 * 25.4 - 5 + 1.5, 1e-9);
  // A rebuild replaces the bar; a copy takes the values without it.
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_NE(marks.m_pBar, nullptr);
  marks.m_dBarInset = 12.0;
  CDV_VrimRegMarks_AutoScanSummaOposXY copy(marks);
  EXPECT_EQ(copy.m_pBar, nullptr);
  EXPECT_EQ(copy.m_dBarInset, 12.0);
  ASSERT_TRUE(copy.BuildMarks(&m_document, m_pPage));
  copy = marks;
  EXPECT_NE(copy.m_pBar, nullptr);
  EXPECT_NE(copy.m_pBar, marks.m_pBar);
}

TEST(SummaMarks, OnlyOneMillimetreLines)
{
  for (double value : {0.9, 1.5, 2.0})
  {
    CDV_VrimRegMarks_AutoScanSumma marks;
    EXPECT_FALSE(marks.SetThick(value)) << value;
    EXPECT_EQ(marks.GetThick(), 1.0);
  }
  CDV_VrimRegMarks_AutoScanSummaOposXY opos;
  EXPECT_TRUE(opos.SetThick(1.0));
  ReadPrefsWithThick(opos, 2.0);
  EXPECT_EQ(opos.GetThick(), 1.0);
  EXPECT_EQ(opos.GetSize(), 3.0);
  EXPECT_EQ(opos.GetScanMode(), 2);
}

// The brand registers both sets, which a Summa record then takes from the registry: the first set
// and the OPOS XY one.
TEST(SummaMarks, TheBrandRegistersTheSetsTheRecordsTake)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanSumma));
  ASSERT_TRUE(RegisterSummaBrand());
  {
    CDV_VrimCutterSettings_SummaHpgl settings(nullptr, "S Class");
    EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanSumma*>(settings.GetFirstRegMarks()), nullptr);
    EXPECT_EQ(dynamic_cast<CDV_VrimRegMarks_AutoScanSummaOposXY*>(settings.GetFirstRegMarks()), nullptr);
    EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanSummaOposXY*>(settings.GetOposRegMarks()), nullptr);
  }
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace summa_marks_test
