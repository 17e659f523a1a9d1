// The Mimaki mark set: L marks whose arms point out of the marked area, the segment marks of a
// long job, the one line width it allows, and its registration by the brand.
#include <gtest/gtest.h>

#include "MarkSetTestSupport.h"
#include "brands/mimaki/CDV_VrimMimakiBrand.h"
#include "brands/mimaki/internal/CDV_VrimRegMarksMimaki.h"
#include "cutters/CDV_VrimCutterList.h"
#include "brands/mimaki/internal/CDV_VrimCutterSettings_Mimaki.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

namespace mimaki_marks_test {

namespace {

using namespace marktest;

TEST_F(MarkSetFixture, MimakiArmsPointOutAndCarrySegmentMarks)
{
  AddRect(2, 2, 4, 8);
  CDV_VrimRegMarks_AutoScanMimaki marks;
  marks.SetDefaults();
  marks.SetUseSegmentsY(true);
  marks.SetSegmentY(100.0);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  double a[4];
  marks.GetMarkedArea(a);
  const auto tl = Polylines(marks.m_pMarkTL);
  ExpectPoint(tl[0][0], a[0] * 25.4 - 20, a[1] * 25.4);
  ExpectPoint(tl[0][2], a[0] * 25.4, a[1] * 25.4 - 20);
  const auto br = Polylines(marks.m_pMarkBR);
  ExpectPoint(br[0][2], a[2] * 25.4, a[3] * 25.4 + 20);
  EXPECT_FALSE(marks.m_vSegmentMarksY1.empty());
  double width = 0;
  marks.m_pMarkTL->GetStrokeWidth(width);
  EXPECT_NEAR(width, 1.0 * kMm, 1e-12);
}

// Only the 1 mm line is accepted, and a thickness read from the preferences gives way to it; the
// marks are 20 mm and the machine's sensor scans them.
TEST(MimakiMarks, OneMillimetreLinesOnly)
{
  CDV_VrimRegMarks_AutoScanMimaki marks;
  EXPECT_FALSE(marks.SetThick(1.2));
  EXPECT_TRUE(marks.SetThick(1.0));
  EXPECT_EQ(marks.GetThick(), 1.0);
  EXPECT_EQ(marks.GetScanMode(), 2);
  ReadPrefsWithThick(marks, 3.0);
  EXPECT_EQ(marks.GetThick(), 1.0);
  EXPECT_EQ(marks.GetSize(), 20.0);
}

// The brand registers the set, which a Mimaki record then takes from the registry.
TEST(MimakiMarks, TheBrandRegistersTheSetTheRecordsTake)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanMimaki));
  ASSERT_TRUE(RegisterMimakiBrand());
  {
    CDV_VrimCutterSettings_Mimaki settings(nullptr, "CG-60SL");
    EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanMimaki*>(settings.GetRegMarks()), nullptr);
  }
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace mimaki_marks_test
