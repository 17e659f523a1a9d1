/*
 * Builds the Zumbra registration mark sets on test sheets and checks where their marks and cutting
 * areas lie, which settings they refuse or overrule, and that registering the brand makes them
 * available. A geometry case lays out the sheet, constructs a set and calls BuildMarks before it
 * reads marks or areas. The last case works on the registries shared by the program and empties
 * them when it is done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MarkSetTestSupport.h"
#include "brands/zumbra/internal/CDV_VrimRegMarksZumbra.h"
#include "brands/zumbra/CDV_VrimZumbraBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"

namespace zumbra_marks_test {

using namespace marktest;

TEST_F(MarkSetFixture, ZumbraMarksSitInTheFixedRegion)
{
  VerticalSheet(8.5, 11.0);
  CDV_VrimRegMarks_AutoScanZumbra marks;
  // Both settings are given values the build has to overrule: the 1.0 becomes 0.43307 and the
  // marks go back to the page edges.
  marks.SetOffset(1.0);
  marks.SetOffsetType(kVrimMarksAroundDesign);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetOffset(), 0.43307);
  EXPECT_EQ(marks.GetOffsetType(), kVrimMarksInPageEdges);
  // The mark stands at 11 mm, and 11 times 40 units is 440. The rounded offset 0.43307 would give
  // about 439.999, outside this tolerance.
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).x, 440.0, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).y, 440.0, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBL).x, 440.0, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBL).y, 10040.0, 1e-9);
  EXPECT_EQ(marks.m_pMarkTR, nullptr);
  EXPECT_EQ(marks.m_pMarkBR, nullptr);
  ExpectArea(marks, 11 / 25.4, 11 / 25.4, 8.5 - 11 / 25.4, 9.881889763779528, 1e-12);
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks2);
  EXPECT_EQ(marks.GetScanMode(), 4);
}

TEST_F(MarkSetFixture, Zumbra4HorizontalBuildsThreeMarks)
{
  Horizontal(12, 12);
  CDV_VrimRegMarks_AutoScanZumbra4 marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTL, nullptr);
  EXPECT_NE(marks.m_pMarkTR, nullptr);
  EXPECT_NE(marks.m_pMarkBR, nullptr);
  EXPECT_NE(marks.m_pMarkBL, nullptr);
  double w = 0, h = 0;
  m_document.GetOrientedMatSize(&w, &h);
  // Measured from the mat's far edge, the area runs from 11 to 198 mm in height and from 11 to 251
  // mm across.
  ExpectArea(marks, 11 / 25.4, h - 198 / 25.4, 251 / 25.4, h - 11 / 25.4, 1e-12);
}

TEST_F(MarkSetFixture, ZumbraiDrellDoubleLines)
{
  VerticalSheet(8.5, 11.0);
  CDV_VrimRegMarks_AutoScanZumbraiDrell marks;
  ASSERT_EQ(marks.GetThick(), 0.8);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const auto tl = Polylines(marks.m_pMarkTL);
  ASSERT_EQ(tl.size(), 4u);
  // Lines are given by their centre, so half of the 0.8 thickness is added to the 12 mm margin:
  // 12.4. The second line of the pair lies 1.4 further in, at 13.8.
  ExpectPoint(tl[0][0], 12.0, 12.0 + 0.4);
  ExpectPoint(tl[0][1], 12.0 + 35.0, 12.0 + 0.4);
  ExpectPoint(tl[1][0], 12.0, 12.0 + 0.4 + 1.4);
  ExpectPoint(tl[2][0], 12.0 + 0.4, 12.0 + 3.4);
  ExpectPoint(tl[3][1], 12.0 + 0.4 + 1.4, 12.0 + 3.4 + 35.0);
  // The bottom-right corner mirrors it.
  const auto br = Polylines(marks.m_pMarkBR);
  ExpectPoint(br[0][0], 198.0, 255.0 - 0.4);
  ExpectPoint(br[0][1], 198.0 - 35.0, 255.0 - 0.4);
  EXPECT_EQ(marks.GetOffset(), 0.47244);
}

TEST(ZumbraMarks, ThicknessAndDefaults)
{
  CDV_VrimRegMarks_AutoScanZumbraiDrell idrell;
  // The call reports success, yet the thickness stays at 0.8; only the 1.2 is refused. Stored
  // preferences of 0.5 and 30 do not change the set either.
  EXPECT_TRUE(idrell.SetThick(0.6));
  EXPECT_EQ(idrell.GetThick(), 0.8);
  EXPECT_FALSE(idrell.SetThick(1.2));
  ReadPrefsWithThick(idrell, 0.5, 30.0);
  EXPECT_EQ(idrell.GetThick(), 0.8);
  EXPECT_EQ(idrell.GetSize(), 35.0);

  CDV_VrimRegMarks_AutoScanZumbra zumbra;
  EXPECT_FALSE(zumbra.SetThick(0.9));
  EXPECT_TRUE(zumbra.SetThick(1.0));
  zumbra.SetDefaults();
  EXPECT_EQ(zumbra.m_nFieldVisibility, 1);
  EXPECT_EQ(zumbra.GetSize(), 38.1);
}

// The brand registers each set under the constant the Zumbra and LikCut records ask for.
TEST(ZumbraMarks, TheBrandRegistersTheSets)
{
  // Cleared first, so the three checks below do not depend on what an earlier test registered.
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanZumbra));
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanZumbra4));
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanZumbraiDrell));
  ASSERT_TRUE(RegisterZumbraBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> two(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanZumbra, nullptr));
  std::unique_ptr<CDV_VrimRegMarksBase> four(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanZumbra4, nullptr));
  std::unique_ptr<CDV_VrimRegMarksBase> iDrell(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanZumbraiDrell, nullptr));
  // The two-mark set is the base of the others: its class exactly.
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(typeid(*two), typeid(CDV_VrimRegMarks_AutoScanZumbra));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanZumbra4*>(four.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanZumbraiDrell*>(iDrell.get()), nullptr);
  ClearRegMarksClasses();
  // Registering the brand also fills the device classes, so both registries are emptied.
  ClearDeviceClasses();
}

}  // namespace zumbra_marks_test
