// The Vevor cutters' mark sets: the Vevor TT's circles, their thickness and the triangle that
// turns with the page, the Vevor Smart's L marks and the correction store it leaves alone, and
// their registration by the brand.
#include <gtest/gtest.h>

#include <memory>

#include "MarkSetTestSupport.h"
#include "brands/vevor/internal/CDV_VrimRegMarksVevor.h"
#include "brands/vevor/CDV_VrimVevorBrand.h"
#include "cutters/CDV_VrimDeviceClasses.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "foundation/CDV_PrefsManager.h"
#include "support/TestSupport.h"

namespace vevor_marks_test {

namespace {

using namespace marktest;

constexpr double kU = 96.0;  // drawing units per inch

CDV_Box2d Bounds(CDV_VrimObject* object)
{
  EXPECT_NE(object, nullptr);
  return object ? object->GetBounds() : CDV_Box2d{0, 0, 0, 0};
}

// The TT's circles take 1 to 2 mm lines, and a thickness read from the preferences gives way to
// 1 mm.
TEST(VevorMarks, TheCirclesThicknessAfterReadingPrefs)
{
  vrimtest::TempDir dir;
  vrimtest::ScopedEnv env("XDG_CONFIG_HOME", dir.Str());
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager prefs("com.example.vevormarks");
  CDV_VrimRegMarks_AutoScan writer;
  writer.SetThick(2.0);
  writer.WritePrefs("vv", prefs);

  CDV_VrimRegMarksVevorCircle vevor;
  EXPECT_TRUE(vevor.SetThick(2.0));
  EXPECT_EQ(vevor.GetThick(), 2.0);
  EXPECT_FALSE(vevor.SetThick(2.5));
  EXPECT_EQ(vevor.GetThick(), 2.0);
  vevor.ReadPrefs("vv", prefs);
  EXPECT_EQ(vevor.GetThick(), 1.0);
  CDV_PrefsManager::ResetAllForTesting();
}

TEST_F(MarkSetFixture, VevorCircleNeedsACutterAndTurnsWithTheOrientation)
{
  AddRect(2, 2, 3, 4);
  CDV_VrimRegMarksVevorCircle marks;
  EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTL, nullptr);

  GetDocumentHooks().getCurrentCutter = [] { return reinterpret_cast<CDV_VrimCutter*>(0x40); };
  m_document.m_nOrientation = kVrimOrientationHorizontal;
  marks.SetSize(20.0);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.GetSize(), 5.0);
  double area[4];
  marks.GetMarkedArea(area);
  const double L = area[0] * kU, T = area[1] * kU, R = area[2] * kU;
  const double r = 2.5 / 25.4 * kU;
  const CDV_Box2d tl = Bounds(marks.m_pMarkTL);
  EXPECT_NEAR((tl.minX + tl.maxX) / 2, R, 1e-6);
  EXPECT_NEAR((tl.minY + tl.maxY) / 2, T, 1e-6);
  EXPECT_NEAR(tl.maxX - tl.minX, 2 * r, 1e-6);
  EXPECT_NEAR((Bounds(marks.m_pMarkTR).minX + Bounds(marks.m_pMarkTR).maxX) / 2, L, 1e-6);
  const CDV_Box2d tri = Bounds(marks.m_pExtraShape);
  EXPECT_NEAR(tri.minX, R, 1e-9);
  EXPECT_NEAR(tri.maxX, R + 10, 1e-9);
  EXPECT_NEAR(tri.minY, T + 35, 1e-9);
  EXPECT_NEAR(tri.maxY, T + 45, 1e-9);
  GetDocumentHooks().getCurrentCutter = nullptr;
}

TEST_F(MarkSetFixture, VevorSmartLeavesTheCorrectionStoreAlone)
{
  AddRect(2, 2, 4, 4);
  CDV_VrimRegMarks_AutoScanVevorSmart marks;
  marks.SetDefaults();
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  const auto tl = Polylines(marks.m_pMarkTL);
  ExpectPoint(tl[0][1], 25.4, 25.4);  // 1 inch offset
  ExpectPoint(tl[0][2], 25.4 + 25.4, 25.4);
  SetCutCalibrationTransform(0.5, 0.25, 1.01, 0.99, 1.0, 2.0, 3.0);
  for (int i = 0; i < 4; ++i)
    marks.m_ptMeasured[i] = {i * 100.0, 50.0};
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_EQ(t.m_dOffsetX, 0.5);
  EXPECT_EQ(t.m_dScaleX, 1.01);
  EXPECT_EQ(t.m_dRotation, 1.0);
  EXPECT_EQ(t.m_dCenterY, 3.0);
}

// The Smart's set takes only 1 mm lines, and a thickness read from the preferences gives way to
// it; its marks are an inch and the machine's sensor scans them.
TEST(VevorMarks, TheSmartsSetTakesOneMillimetreLinesOnly)
{
  CDV_VrimRegMarks_AutoScanVevorSmart vevor;
  ExpectOnlyOneMillimetreLines(vevor);
  EXPECT_EQ(vevor.GetSize(), 25.4);
}

// The brand registers both sets under the constants the Vevor records ask for.
TEST(VevorMarks, TheBrandRegistersTheSets)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::VevorCircle));
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::AutoScanVevorSmart));
  ASSERT_TRUE(RegisterVevorBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> circle(CreateRegMarks(EDV_VrimRegMarksClass::VevorCircle, nullptr));
  std::unique_ptr<CDV_VrimRegMarksBase> smart(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanVevorSmart, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarksVevorCircle*>(circle.get()), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarks_AutoScanVevorSmart*>(smart.get()), nullptr);
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace

}  // namespace vevor_marks_test
