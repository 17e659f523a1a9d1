#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "MarkCornerTestSupport.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_PrefsManager.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSingleModels.h"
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

  static CDV_Box2d Bounds(CDV_VrimObject* object) { return marktest::MarkBounds(object); }
  static std::string Name(CDV_VrimObject* object) { return marktest::MarkName(object); }
  static void SetMarks(CDV_VrimRegMarksBase& marks, const CDV_VrimCutPoint e[4], const CDV_VrimCutPoint m[4])
  {
    marktest::SetCornerMarks(marks, e, m);
  }
  static CDV_VrimCutPoint Moved(CDV_VrimCutPoint p, double degrees, double cx, double cy, double scale, double dx,
                                double dy)
  {
    return marktest::MovedPoint(p, degrees, cx, cy, scale, dx, dy);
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

TEST_F(BrandFixture, HefeiKaxingAndVevorCircleThicknessAfterReadingPrefs)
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

  CDV_VrimRegMarksVevorCircle vevor;
  EXPECT_TRUE(vevor.SetThick(2.0));
  EXPECT_EQ(vevor.GetThick(), 2.0);
  EXPECT_FALSE(vevor.SetThick(2.5));
  EXPECT_EQ(vevor.GetThick(), 2.0);
  vevor.ReadPrefs("hk", prefs);
  EXPECT_EQ(vevor.GetThick(), 1.0);
  CDV_PrefsManager::ResetAllForTesting();
}

// ---------------------------------------------------------------- Pazzles, Vevor circle

TEST_F(BrandFixture, PazzlesSettersAndRanges)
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

TEST_F(BrandFixture, PazzlesMarkAndExpectedPositionInDrawingUnits)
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

TEST_F(BrandFixture, VevorCircleNeedsACutterAndTurnsWithTheOrientation)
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
}

}  // namespace

}  // namespace brand_mark_sets_test
