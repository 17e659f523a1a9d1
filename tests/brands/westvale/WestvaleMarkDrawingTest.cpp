/*
 * Draws a job's number text and a bar code to screen and print, and counts dark pixels over each
 * to show that neither stays blank.
 */
#include <gtest/gtest.h>

#include "MarkDrawingTestSupport.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "brands/westvale/internal/CDV_VrimRegMarksWestvale.h"

namespace westvale_mark_drawing_test {

namespace {

using namespace marktest;

TEST_F(MarkDrawingFixture, WestvaleNumberTextIsDrawnAndPrinted)
{
  // Counter and folders are shared by the process, so both are reset before the build.
  CDV_VrimRegMarks_AutoScanWestvaleKWCutter::ResetJobCounter();
  ResetAppFoldersForTesting();
  CDV_VrimRegMarks_AutoScanWestvaleKWCutter marks;
  // A preset number.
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

}  // namespace

}  // namespace westvale_mark_drawing_test
