// The mark-set tests' drawing fixture: a sheet with its mark positions stored on the page, and a
// white 12 by 12 inch surface the marks are drawn on, on the mat or as printed.
#pragma once

#include <gtest/gtest.h>

#include "MarkSetTestSupport.h"
#include "ui/CDV_DrawContext.h"

namespace marktest {

class MarkDrawingFixture : public MarkSetFixture
{
protected:
  void SetUp() override
  {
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
    ASSERT_TRUE(m_ctx.Create(12 * 96, 12 * 96, 1));
    m_ctx.FillAll(0xFFFFFFu);
    if (print)
      marks.DrawForPrint(&m_ctx);
    else
      marks.DrawOnMat(&m_ctx);
  }
  CDV_DrawContext m_ctx;
};

}  // namespace marktest
