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
#include "foundation/CDV_PrefsManager.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksTamberVantor.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarks_TerrakPrinter.h"
#include "support/TestSupport.h"

namespace brand_mark_sets_test {

namespace {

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

  // Expected and measured positions (inches at 1016 units per inch).
  static void SetMarks(CDV_VrimRegMarksBase& marks, const CDV_VrimCutPoint e[4], const CDV_VrimCutPoint m[4])
  {
    for (int i = 0; i < 4; ++i)
    {
      marks.m_ptExpected[i] = {e[i].x * 1016.0, e[i].y * 1016.0};
      marks.m_ptMeasured[i] = {m[i].x * 1016.0, m[i].y * 1016.0};
    }
    marks.m_dExpectedUnitsX = marks.m_dExpectedUnitsY = 1016.0;
  }

  // Turned by `degrees` about (cx, cy), scaled by `scale` about it, then shifted.
  static CDV_VrimCutPoint Moved(CDV_VrimCutPoint p, double degrees, double cx, double cy, double scale, double dx,
                                double dy)
  {
    const double a = degrees * M_PI / 180.0;
    const double x = p.x - cx, y = p.y - cy;
    return {cx + scale * (x * std::cos(a) - y * std::sin(a)) + dx,
            cy + scale * (x * std::sin(a) + y * std::cos(a)) + dy};
  }

  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

// ---------------------------------------------------------------- Terrak printer, Tessun, HefeiKaxing

TEST_F(BrandFixture, TerrakPrinterFourMarkCorrection)
{
  const CDV_VrimCutPoint e[4] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};  // TL, TR, BL, BR
  CDV_VrimCutPoint m[4];
  for (int i = 0; i < 4; ++i)
    m[i] = Moved(e[i], 2.0, 5.0, 6.0, 1.01, 0.1, -0.2);
  CDV_VrimRegMarks_TerrakPrinter marks;
  SetMarks(marks, e, m);
  marks.ComputeCorrection(&m_document);
  const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
  EXPECT_NEAR(t.m_dOffsetX, 0.1, 1e-9);
  EXPECT_NEAR(t.m_dOffsetY, -0.2, 1e-9);
  EXPECT_NEAR(t.m_dScaleX, 1.01, 1e-9);
  EXPECT_NEAR(t.m_dScaleY, 1.01, 1e-9);
  EXPECT_NEAR(t.m_dRotation, 358.0, 1e-9);
  EXPECT_EQ(t.m_dCenterX, 1.0);
  EXPECT_EQ(t.m_dCenterY, 1.0);
  EXPECT_TRUE(marks.GetCorrectionError().empty());
  // The four-point data too (inches).
  EXPECT_EQ(PerspectiveCorrection().m_ptExpected[3].x, 9.0);
  EXPECT_NEAR(PerspectiveCorrection().m_ptMeasured[0].x, m[0].x, 1e-9);

  // Unchanged marks: the identity.
  SetMarks(marks, e, e);
  marks.ComputeCorrection(&m_document);
  EXPECT_NEAR(CutPlacementTransform().m_dOffsetX, 0.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dScaleX, 1.0, 1e-12);
  EXPECT_NEAR(CutPlacementTransform().m_dRotation, 0.0, 1e-12);
}

TEST_F(BrandFixture, TerrakPrinterKeepsTheIdentityForUnusableMarks)
{
  const CDV_VrimCutPoint e[4] = {{1, 1}, {9, 1}, {1, 11}, {9, 11}};
  const CDV_VrimCutPoint same[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  const CDV_VrimCutPoint nan[4] = {{NAN, 1}, {9, 1}, {1, 11}, {9, 11}};
  CDV_VrimCutPoint moved[4];
  for (int i = 0; i < 4; ++i)
    moved[i] = Moved(e[i], 2.0, 5.0, 6.0, 1.01, 0.1, -0.2);
  const CDV_VrimCutPoint* m = moved;
  using Case = std::pair<const CDV_VrimCutPoint*, const CDV_VrimCutPoint*>;
  for (const auto& [expected, measured] : {Case{same, m}, Case{e, same}, Case{nan, m}})
  {
    SetCutCalibrationTransform(1, 2, 1.05, 1.05, 3, 4, 5);
    CDV_VrimRegMarks_TerrakPrinter marks;
    SetMarks(marks, expected, measured);
    marks.ComputeCorrection(&m_document);
    const CDV_VrimCutPlacementTransform& t = CutPlacementTransform();
    EXPECT_EQ(t.m_dOffsetX, 0.0);
    EXPECT_EQ(t.m_dScaleX, 1.0);
    EXPECT_EQ(t.m_dRotation, 0.0);
    EXPECT_TRUE(PerspectiveCorrection().IsEmpty());
    EXPECT_EQ(marks.GetCorrectionError(), "marks could not be used");
  }
}

TEST_F(BrandFixture, SettingsOfTheSmallAutoScanSets)
{
  CDV_VrimRegMarks_Tessun tessun;
  EXPECT_TRUE(tessun.m_bNameMarks);
  EXPECT_TRUE(tessun.m_bDirectionArrow);
  EXPECT_EQ(tessun.GetThick(), 0.38);

  CDV_VrimRegMarks_TerrakPrinter printer;
  EXPECT_EQ(printer.GetThick(), 1.2);
  EXPECT_NEAR(printer.GetOffset(), 0.3937, 1e-4);
  EXPECT_EQ(printer.GetScanMode(), 0);
  printer.SetMarkType(kVrimMarks2bl);
  printer.SetOffset(2.0);
  printer.SetDefaults();
  EXPECT_NEAR(printer.GetOffset(), 10.0 / 25.4, 1e-12);
  EXPECT_EQ(printer.GetMarkType(), kVrimMarks2bl);

  CDV_VrimRegMarks_TerrakPrinter2 printer2;
  EXPECT_EQ(printer2.GetScanMode(), 2);
  EXPECT_EQ(printer2.GetThick(), 1.2);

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
