/*
 * Checks the starting values of a mark set as its constructor leaves them, without building marks
 * or reading preferences. The fixture puts the process-wide hooks and cut calibration back to
 * defaults around a test and gives it a document with one page.
 */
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
#include "printcut/regmarks/internal/CDV_VrimRegMarksSettingSets.h"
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
    // The hook outlives the fixture, so a cutter set by one test would otherwise still answer in
    // the next.
    GetDocumentHooks().getCurrentCutter = nullptr;
    ResetCutCalibrationTransform();
  }

  void AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    // Corners are stored, not sizes: AddRect(1, 2, 3, 4) gives a box from (96, 192) to (384, 576).
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * kU, top * kU, (left + w) * kU, (top + h) * kU});
    shape->RecomputeBoundsFromPaths();
    ASSERT_TRUE(m_pPage->AddObject(shape, 0, nullptr));
  }

  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
};

// ---------------------------------------------------------------- Tessun

TEST_F(BrandFixture, SettingsOfTheSmallAutoScanSets)
{
  CDV_VrimRegMarks_Tessun tessun;
  EXPECT_TRUE(tessun.m_bNameMarks);
  EXPECT_TRUE(tessun.m_bDirectionArrow);
  // Compared exactly, with no tolerance, so the getter must return the very double that 0.38
  // denotes.
  EXPECT_EQ(tessun.GetThick(), 0.38);
}

}  // namespace

}  // namespace brand_mark_sets_test
