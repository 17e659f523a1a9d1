/*
 * Builds mark sets on a page with stored mark positions, draws them on a bitmap and counts dark
 * pixels inside the built objects' bounds. Each test runs the mat path and then the print path, so
 * a mark missing from either one fails. Job numbers come from process-wide state, which the tests
 * reset before building and again at the end.
 */
#include <gtest/gtest.h>

#include "MarkSetTestSupport.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksGaldor.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksSkyCut.h"
#include "printcut/regmarks/internal/CDV_VrimRegMarksWestvale.h"

namespace mark_drawing_test {

namespace {

using namespace marktest;

class MarkDrawingFixture : public MarkSetFixture
{
protected:
  void SetUp() override
  {
    // Must come first, because the base creates m_pPage, which the lines below write to.
    MarkSetFixture::SetUp();
    m_document.SetMatSize(12, 12);
    m_pPage->m_nRegMarkType = 2;
    m_pPage->m_ptRegTL = {2, 2};
    m_pPage->m_ptRegTR = {10, 2};
    m_pPage->m_ptRegBL = {2, 10};
    m_pPage->m_ptRegBR = {10, 10};
  }
  // Draws the marks on a white 12 by 12 inch surface, on the mat or as printed.
  void Draw(CDV_VrimRegMarksBase& marks, bool print)
  {
    // At 96 pixels per inch the surface is 1152 pixels square and one internal unit is one pixel,
    // as DarkPixelsOver assumes; a mark position of 10 inches falls at pixel 960.
    ASSERT_TRUE(m_ctx.Create(12 * 96, 12 * 96, 1));
    // White clears the previous pass, so pixels from the mat drawing can't satisfy the print
    // check.
    m_ctx.FillAll(0xFFFFFFu);
    if (print)
      marks.DrawForPrint(&m_ctx);
    else
      marks.DrawOnMat(&m_ctx);
  }
  CDV_DrawContext m_ctx;
};

TEST_F(MarkDrawingFixture, SkyCutNumberTextIsDrawnAndPrinted)
{
  SetSkyCutJobClock([] { return uint64_t{424242}; });
  ResetSkyCutJobNumbers();
  CDV_VrimRegMarksSkyCut marks;
  // The fixture's page stores its mark positions: its job-code flag is the one used.
  m_pPage->m_bRegUseBarcode = true;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ASSERT_NE(marks.m_pCodeObjects[5], nullptr);
  for (bool print : {false, true})
  {
    Draw(marks, print);
    // DarkPixelsOver answers -1 for a null object or an unreadable surface, so those cases fail
    // here too.
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pCodeObjects[5]), 20) << print;
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pCodeObjects[3]), 20) << print;
  }
  SetSkyCutJobClock(nullptr);
  ResetSkyCutJobNumbers();
}

TEST_F(MarkDrawingFixture, WestvaleNumberTextIsDrawnAndPrinted)
{
  // The counter is static and would otherwise carry over from sets built earlier in the process.
  CDV_VrimRegMarks_AutoScanWestvaleKWCutter::ResetJobCounter();
  ResetAppFoldersForTesting();
  CDV_VrimRegMarks_AutoScanWestvaleKWCutter marks;
  marks.SetBarcodeNumber(98);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ASSERT_NE(marks.m_pLabelObject, nullptr);
  for (bool print : {false, true})
  {
    Draw(marks, print);
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pLabelObject), 20) << print;
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pCodeObjects[0]), 20) << print;
  }
  CDV_VrimRegMarks_AutoScanWestvaleKWCutter::ResetJobCounter();
}

TEST_F(MarkDrawingFixture, CircleSheetGroupsAreDrawnAndPrinted)
{
  CDV_VrimRegMarks_AutoScanCircleGaldorSheet marks;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  for (bool print : {false, true})
  {
    Draw(marks, print);
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pMarkTL), 100) << print;
    EXPECT_GT(DarkPixelsOver(m_ctx, marks.m_pMarkTR), 200) << print;
  }
}

}  // namespace

}  // namespace mark_drawing_test
