// The KNK mark sets: the Force's L marks inside the mat edges or at the page's stored positions,
// the Zing Orbit's auto-scan marks and their offset-only correction, the Force's auto-scan set,
// and the records that get the sets from the registry once the brand registers them.
#include <gtest/gtest.h>

#include <cmath>

#include "brands/knk/internal/CDV_VrimRegMarksKnk.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkForce.h"
#include "brands/knk/internal/CDV_VrimCutterSettings_KnkOrbit.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "printcut/regmarks/MarkSetTestSupport.h"

namespace knk_mark_sets_test {

using namespace marktest;

namespace {

constexpr double kU = 96.0;  // drawing units per inch

// A missing mark is recorded as a failure and measured as a zero box, so the caller's checks go on
// without reading through null.
CDV_Box2d Bounds(CDV_VrimObject* object)
{
  EXPECT_NE(object, nullptr);
  return object ? object->GetBounds() : CDV_Box2d{0, 0, 0, 0};
}

}  // namespace

TEST_F(MarkSetFixture, KnkForceThreeMarksInsideTheMatEdges)
{
  ASSERT_TRUE(m_document.SetMatSize(12.0, 12.0));
  CDV_VrimRegMarksKnkForce marks;
  marks.SetDefaults();
  EXPECT_EQ(marks.GetSize(), 12.0);
  EXPECT_EQ(marks.m_dThickDefault, 0.7);
  EXPECT_EQ(marks.GetThick(), 0.25);
  marks.SetOffsetType(kVrimMarksInPageEdges);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // The mark size is in millimetres and the drawing in 96 units per inch, so 12 mm comes to 12 /
  // 25.4 * 96, about 45.35 units. The 0.25 inch inset puts the outer edges at 0.25 and 11.75 on
  // the 12 inch mat.
  const double s = 12.0 / 25.4 * kU;
  EXPECT_EQ(marks.m_pMarkBL, nullptr);
  const CDV_Box2d tl = Bounds(marks.m_pMarkTL);
  EXPECT_NEAR(tl.minX, 0.25 * kU, 1e-9);
  EXPECT_NEAR(tl.minY, 0.25 * kU, 1e-9);
  EXPECT_NEAR(tl.maxX, 0.25 * kU + s, 1e-9);
  const CDV_Box2d br = Bounds(marks.m_pMarkBR);
  EXPECT_NEAR(br.maxX, 11.75 * kU, 1e-9);
  EXPECT_NEAR(br.maxY, 11.75 * kU, 1e-9);
  EXPECT_NEAR(Bounds(marks.m_pMarkTR).maxX, 11.75 * kU, 1e-9);
  // No bottom-left mark is drawn, yet its expected position is still filled in, at 1016 units per
  // inch: x is 254 and y is 11938.
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBL).x, 0.25 * 1016, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kBL).y, 11.75 * 1016, 1e-9);

  // Stored positions on the page keep all four.
  m_pPage->m_nRegMarkType = 2;
  m_pPage->m_ptRegTL = {1, 1};
  m_pPage->m_ptRegTR = {5, 1};
  m_pPage->m_ptRegBL = {1, 6};
  m_pPage->m_ptRegBR = {5, 6};
  // The offset type is still kVrimMarksInPageEdges here, so the page's stored positions take
  // precedence over it.
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_NE(marks.m_pMarkBL, nullptr);
  EXPECT_NE(marks.m_pMarkTL, nullptr);
}

TEST_F(MarkSetFixture, KnkOrbitNegativeOffsetShrinksTheArea)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarks_KnkOrbit marks;
  // A negative offset moves the sides inwards: the rectangle spans 2 to 6, so the area runs from
  // 2.4921 to 5.5079. The later -0.6 is refused and leaves the old value; it is not clamped.
  EXPECT_TRUE(marks.SetOffset(-0.4921));
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ExpectArea(marks, 2.4921, 2.4921, 5.5079, 5.5079, 1e-12);
  EXPECT_FALSE(marks.SetOffset(-0.6));
  EXPECT_EQ(marks.GetOffset(), -0.4921);
  marks.SetDefaults();
  EXPECT_NEAR(marks.GetOffset(), 12.5 / 25.4, 1e-12);
}

TEST_F(MarkSetFixture, KnkOrbitCorrectionIsAnOffsetFromTheMatSize)
{
  m_document.SetMatSize(12, 12);
  CDV_VrimRegMarks_KnkOrbit marks;
  marks.SetExpectedMark(2, 11.0 * 1016, 0.5 * 1016);    // TR
  marks.SetExpectedMark(4, 11.5 * 1016, 11.25 * 1016);  // BR
  marks.ComputeCorrection(&m_document);
  // Before the document is turned, the offsets follow mark 4: 12 - 11.5 gives 0.5 and 12 - 11.25
  // gives 0.75.
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.5, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetY, 0.75, 1e-12);
  EXPECT_EQ(CutPlacementTransform().m_dScaleX, 1.0);
  EXPECT_EQ(CutPlacementTransform().m_dRotation, 0.0);
  Horizontal(12, 12);
  marks.ComputeCorrection(&m_document);
  double w = 0, h = 0;
  m_document.GetOrientedMatSize(&w, &h);
  // In horizontal orientation they follow mark 2 instead: the oriented width less its x of 11, and
  // its y of 0.5 negated.
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, w - 11.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetY, -0.5, 1e-12);
  // Positions that are not numbers leave the identity.
  marks.SetExpectedMark(2, std::nan(""), 0.0);
  // The bad value goes into mark 2 because the horizontal case reads that one. The transform
  // outlives each call, so a failed run has to clear the offset the previous one left.
  marks.ComputeCorrection(&m_document);
  EXPECT_EQ(CutPlacementTransform().m_dOffsetX, 0.0);
  EXPECT_EQ(marks.GetCorrectionError(), "marks could not be used");
}

TEST(KnkForceAutoScanMarks, ClampsThenReadPrefsRestoresItsThickness)
{
  CDV_VrimRegMarks_AutoScanKnkForce marks;
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks3ta);
  EXPECT_EQ(marks.GetScanMode(), 3);
  EXPECT_FALSE(marks.m_bProgramStartsScan);
  // An out-of-range thickness returns false but still stores the nearest limit: 0.1 becomes 0.38
  // and 9.0 becomes 5.0.
  EXPECT_FALSE(marks.SetThick(0.1));
  EXPECT_EQ(marks.GetThick(), 0.38);
  EXPECT_FALSE(marks.SetThick(9.0));
  EXPECT_EQ(marks.GetThick(), 5.0);
  ReadPrefsWithThick(marks, 2.0);
  // The 2.0 read from the preferences lies within the limits, yet 1.3 replaces it.
  EXPECT_EQ(marks.GetThick(), 1.3);
  marks.SetDefaults();
  EXPECT_EQ(marks.GetSize(), 7.0);
  EXPECT_EQ(marks.GetOffset(), 0.2756);
}

TEST(KnkMarkSets, TheRecordsGetTheBrandsSetsOnceTheBrandRegistersThem)
{
  // The registry outlives a single test, so it is emptied and refilled with the common sets first;
  // a brand registration left by another test would otherwise defeat the null check below.
  ClearRegMarksClasses();
  InstallPrintCutRegMarks();
  {
    CDV_VrimCutterSettings_KnkForce force(nullptr, "KNK Force");
    EXPECT_EQ(dynamic_cast<CDV_VrimRegMarksKnkForce*>(force.GetRegMarks()), nullptr);
  }
  RegisterKnkMarkSets();
  CDV_VrimCutterSettings_KnkForce force(nullptr, "KNK Force");
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarksKnkForce*>(force.GetRegMarks()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanKnkForce*>(force.GetScanRegMarks()), nullptr);
  CDV_VrimCutterSettings_KnkOrbit orbit(nullptr, "Zing Orbit");
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_KnkOrbit*>(orbit.GetRegMarks()), nullptr);
}

}  // namespace knk_mark_sets_test
