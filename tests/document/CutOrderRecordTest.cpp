// A fresh cut-order record holds the built-in values, its two unstored flags clear.
#include <gtest/gtest.h>

#include "document/CDV_VrimCutOrderSettings.h"

namespace {

TEST(CutOrderRecord, AFreshRecordHoldsTheBuiltInValues)
{
  const CutOrderSettings record;
  EXPECT_EQ(record.m_nOrderType, 0);
  EXPECT_EQ(record.m_dBandWidth, 3.0);
  EXPECT_EQ(record.m_bKeepCompoundPaths, 0);
  EXPECT_EQ(record.m_bInnerFirst, 1);
  EXPECT_EQ(record.m_bMinimizeRoller, 1);
  EXPECT_EQ(record.m_bStep, 0);
  EXPECT_EQ(record.m_bPerObjectPresets, 0);
  EXPECT_EQ(record.m_bFurther, 0);
  EXPECT_STREQ(kVrimCutSortKeyKeepCompound, "cusort_keep_cpth");
}

}  // namespace
