#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "FourMarkPoints.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingSets.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksTamberVantor.h"
#include "support/TestSupport.h"

namespace brand_mark_sets_test {

namespace {

using marktest::Moved;
using marktest::SetMarks;

constexpr double kU = 96.0;  // drawing units per inch

class BrandFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    ResetCutCalibrationTransform();
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
  }
  void TearDown() override
  {
    GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    GetDocumentHooks().getCurrentCutter = nullptr;
    ResetCutCalibrationTransform();
  }

  void AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * kU, top * kU, (left + w) * kU, (top + h) * kU});
    shape->RecomputeBoundsFromPaths();
    ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
  }

  static CDV_Box2d Bounds(CDV_VrimObject* object)
  {
    EXPECT_NE(object, nullptr);
    return object ? object->GetBounds() : CDV_Box2d{0, 0, 0, 0};
  }

  static std::string Name(CDV_VrimObject* object) { return object ? object->m_strName.GetBuffer() : "<none>"; }

  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

// ---------------------------------------------------------------- Tessun, HefeiKaxing

TEST_F(BrandFixture, SettingsOfTheSmallAutoScanSets)
{
  CDV_VrimRegMarks_Tessun tessun;
  EXPECT_TRUE(tessun.m_bNameMarks);
  EXPECT_TRUE(tessun.m_bDirectionArrow);
  EXPECT_EQ(tessun.GetThick(), 0.38);

  CDV_VrimRegMarks_AutoScanHefeiKaxing hefei;
  EXPECT_EQ(hefei.GetScanMode(), 2);
  EXPECT_FALSE(hefei.m_bProgramStartsScan);
  EXPECT_TRUE(hefei.SetThick(1.5));
  EXPECT_EQ(hefei.GetThick(), 1.0);
}

TEST_F(BrandFixture, HefeiKaxingThicknessAfterReadingPrefs)
{
  vrimtest::TempDir dir;
  vrimtest::ScopedEnv env("XDG_CONFIG_HOME", dir.Str());
  CDV_PrefsManager::ResetAllForTesting();
  CDV_PrefsManager prefs("com.example.brandmarks");
  CDV_VrimRegMarks_AutoScan writer;
  writer.SetThick(2.0);
  writer.WritePrefs("hk", prefs);

  CDV_VrimRegMarks_AutoScanHefeiKaxing hefei;
  hefei.ReadPrefs("hk", prefs);
  EXPECT_EQ(hefei.GetThick(), 1.0);

  CDV_PrefsManager::ResetAllForTesting();
}

// ---------------------------------------------------------------- Tamber Vantor

TEST_F(BrandFixture, TamberVantorReportsMarksLeftOfTheMaterial)
{
  AddRect(0.1, 2, 2, 2);  // grown by 0.25: left edge at -0.15
  CDV_VrimRegMarksTamberVantor marks;
  EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_nBuildResult, kVrimTamberLeftOfMaterial);
  EXPECT_NE(marks.m_pMarkTL, nullptr);
  EXPECT_NE(marks.m_pMarkTR, nullptr);
  EXPECT_NE(marks.m_pMarkBR, nullptr);
  EXPECT_EQ(marks.m_pMarkBL, nullptr);  // type 1 vertical drops it

  CDV_VrimRegMarksTamberVantor empty;
  CDV_VrimPage* blank = new CDV_VrimPage(&m_document);
  m_document.AddPage(blank);
  EXPECT_FALSE(empty.BuildMarks(&m_document, blank));
  EXPECT_EQ(empty.m_nBuildResult, kVrimTamberNoObjects);
  EXPECT_EQ(empty.m_pMarkTL, nullptr);
}

TEST_F(BrandFixture, TamberVantorTwoMarksAndArmLengths)
{
  AddRect(2, 2, 3, 4);
  CDV_VrimRegMarksTamberVantor marks;
  marks.SetMarkType(kVrimMarks2);
  marks.SetDefaults();
  EXPECT_EQ(marks.GetMarkType(), kVrimMarks2);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_nBuildResult, 0);
  EXPECT_EQ(Name(marks.m_pMarkTL), "1");
  EXPECT_EQ(Name(marks.m_pMarkBR), "2");
  EXPECT_EQ(marks.m_pMarkTR, nullptr);
  EXPECT_EQ(marks.m_pMarkBL, nullptr);
  // 3 mm marks: 1.5 mm inward and 0.9 mm outward, both after the 6-unit gap.
  const double X = 1.75 * kU, Y = 1.75 * kU;
  const double h = 1.5 / 25.4 * kU;
  const CDV_Box2d b = Bounds(marks.m_pMarkTL);
  EXPECT_NEAR(b.maxX, X + 6 + h, 1e-9);
  EXPECT_NEAR(b.minX, X - 6 - 0.6 * h, 1e-9);
  EXPECT_NEAR(b.maxY, Y + 6 + h, 1e-9);
  EXPECT_NEAR(b.minY, Y - 6 - 0.6 * h, 1e-9);
  EXPECT_NEAR(marks.GetExpected(CDV_VrimRegMarksBase::kTL).x, 1.75 * 1016, 1e-9);
}

TEST_F(BrandFixture, TamberVantorTwoMarkCorrection)
{
  const CDV_VrimCutPoint e[4] = {{1, 1}, {0, 0}, {0, 0}, {9, 11}};
  CDV_VrimCutPoint m[4] = {Moved(e[0], 2.0, 5, 6, 1.0, 0, 0), {0, 0}, {0, 0}, Moved(e[3], 2.0, 5, 6, 1.0, 0, 0)};
  CDV_VrimRegMarksTamberVantor marks;
  marks.SetMarkType(kVrimMarks2);
  SetMarks(marks, e, m);
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_NEAR(t.m_dRotation, -2.0, 1e-9);
  EXPECT_EQ(t.m_dScaleX, t.m_dScaleY);
  EXPECT_NEAR(t.m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dCenterX, 5.0, 1e-12);
  EXPECT_NEAR(t.m_dCenterY, 6.0, 1e-12);
}

TEST_F(BrandFixture, TamberVantorThreeMarksUseTheKeptCorners)
{
  // Type 2 vertical keeps TL, BL, BR; the removed top-right mark holds no measurement.
  const CDV_VrimCutPoint e[4] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};
  CDV_VrimCutPoint m[4];
  for (int i = 0; i < 4; ++i)
    m[i] = {e[i].x + 0.1, e[i].y - 0.2};
  m[1] = {0, 0};
  CDV_VrimRegMarksTamberVantor marks;
  marks.SetMarkType(kVrimMarks3b);
  SetMarks(marks, e, m);
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_TRUE(marks.GetCorrectionError().empty());
  EXPECT_NEAR(t.m_dOffsetX, 0.1, 1e-9);
  EXPECT_NEAR(t.m_dOffsetY, -0.2, 1e-9);
  EXPECT_NEAR(t.m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dScaleY, 1.0, 1e-12);
  EXPECT_NEAR(t.m_dRotation, 0.0, 1e-9);
}

}  // namespace

}  // namespace brand_mark_sets_test
