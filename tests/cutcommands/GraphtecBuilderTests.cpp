/*
 * Drives the Graphtec builder with a few calls and inspects the records it stores. The tests read
 * records by index and cast them to the expected type, which relies on each drawing call adding
 * exactly one record in call order.
 */
#include <gtest/gtest.h>

#include "cutcommands/CDV_VrimGraphtecCommandBuilder.h"

namespace graphtec_builder_tests {

namespace {

TEST(GraphtecBuilder, CurvesFlattenByLength)
{
  CDV_VrimGraphtecCommandBuilder builder(nullptr);
  builder.Begin();
  builder.CutCurve(0, 0, 10, 0, 20, 0, 30, 0);
  // Just above 100 units, so that the sum of chords cannot round below it.
  builder.CutCurve(0, 0, 0, 30, 0, 70, 0, 100.5);
  ASSERT_EQ(builder.GetCommandCount(), 2);
  const auto* short_ = static_cast<CDV_VrimGraphtecCommandCutCurve*>(builder.m_List.m_vRecords[0]);
  const auto* long_ = static_cast<CDV_VrimGraphtecCommandCutCurve*>(builder.m_List.m_vRecords[1]);
  // A length of 30 gives 4 points, and one of 100.5 gives 5.
  EXPECT_EQ(short_->m_vFlattened.size(), 4u);
  EXPECT_EQ(long_->m_vFlattened.size(), 5u);
  EXPECT_DOUBLE_EQ(long_->m_vFlattened.back().y, 100.5);
}

TEST(GraphtecBuilder, OneRecordPerCallAndLineEndsWidenTheBox)
{
  CDV_VrimGraphtecCommandBuilder builder(nullptr);
  builder.Begin();
  builder.EndPath(true);
  // Ending a path before anything was cut adds no record.
  EXPECT_EQ(builder.GetCommandCount(), 0);
  builder.CutLine(0, 0, 10, 0);
  builder.CutLine(10, 0, 10.5, 0);
  builder.EndPath(false);
  EXPECT_EQ(builder.GetCommandCount(), 3);
  EXPECT_EQ(builder.m_List.m_pLast->Kind(), kVrimGraphtecEndCut);
  // The first line starts at x = 0, yet the minimum is 10, so only line ends count.
  EXPECT_EQ(builder.GetBounds().minX, 10.0);
  builder.Begin();
  EXPECT_EQ(builder.GetCommandCount(), 0);
}

TEST(GraphtecBuilder, MirrorsAboutTheBoxCentreOnlyWhenAsked)
{
  CDV_VrimGraphtecCommandBuilder builder(nullptr);
  builder.Begin();
  builder.Move(0.5, 0);
  builder.CutLine(0.5, 0, 100, 50);
  builder.Mirror(false, false);
  const auto* move = static_cast<CDV_VrimGraphtecCommandMove*>(builder.m_List.m_vRecords[0]);
  // With neither flag set the value is not even truncated.
  EXPECT_EQ(move->m_dX, 0.5);
  builder.Mirror(true, false);
  const auto* line = static_cast<CDV_VrimGraphtecCommandCutLine*>(builder.m_List.m_vRecords[1]);
  // Centre x = 50.25: 2 * 50.25 - 0 = 100.5, truncated.
  EXPECT_EQ(move->m_dX, 100.0);
  // The end mirrors to 100.5 - 100 = 0.5, truncated to 0, while the start keeps its 0.5.
  EXPECT_EQ(line->m_dX1, 0.0);
  EXPECT_EQ(line->m_dX0, 0.5);
  EXPECT_EQ(line->m_dY1, 50.0);
}

}  // namespace

}  // namespace graphtec_builder_tests
