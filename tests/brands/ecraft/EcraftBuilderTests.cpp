/*
 * Draws curves, lines and moves through the command builder with no cutter behind it, and checks
 * the records left in m_Records. Each test starts with Begin, and Mirror then works on records
 * already made.
 */
#include <gtest/gtest.h>

#include "brands/ecraft/internal/CDV_VrimEcraftCommandBuilder.h"

namespace ecraft_builder_tests {

namespace {

std::vector<int> Kinds(const CDV_VrimEcraftCommandBuilder& b)
{
  std::vector<int> kinds;
  for (const CDV_VrimEcraftCommand* r : b.m_Records)
    kinds.push_back(r->Kind());
  return kinds;
}

TEST(EcraftBuilder, ShortCurvesStayCurvesLongOnesAreFitted)
{
  CDV_VrimEcraftCommandBuilder builder(nullptr);
  builder.Begin();
  builder.CutCurve(0, 0, 8, 0, 16, 0, 23.9, 0);
  EXPECT_EQ(Kinds(builder), std::vector<int>{kVrimEcraftCutCurve});
  // Begin drops the curve recorded above; were it kept, its kind would fail the loop below, which
  // accepts arcs and lines only.
  builder.Begin();
  // A quarter circle of radius 100.
  builder.CutCurve(100, 0, 100, 55.228, 55.228, 100, 0, 100);
  const std::vector<int> kinds = Kinds(builder);
  ASSERT_FALSE(kinds.empty());
  for (int kind : kinds)
    EXPECT_TRUE(kind == kVrimEcraftCutArc || kind == kVrimEcraftCutLine) << kind;
  const auto* first = dynamic_cast<CDV_VrimEcraftCommandCutArc*>(builder.m_Records.front());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_nDirection, 0);  // counterclockwise
}

TEST(EcraftBuilder, RecordsActionsAndMirror)
{
  CDV_VrimEcraftCommandBuilder builder(nullptr);
  builder.Begin();
  builder.CutActionCut();
  builder.Move(0, 0);
  builder.CutLine(0, 0, 100, 40);
  builder.EndPath(true);
  EXPECT_EQ(Kinds(builder), (std::vector<int>{kVrimEcraftCutActionCut, kVrimEcraftMove, kVrimEcraftCutLine}));
  builder.Mirror(false, false);
  auto* line = dynamic_cast<CDV_VrimEcraftCommandCutLine*>(builder.m_Records[2]);
  EXPECT_EQ(line->m_dX, 100.0);
  // Mirroring in x reflects within the drawing's own extent, here 0 to 100: the line's end goes
  // from 100 to 0 and the move from 0 to 100. The records change in place, so `line` stays valid.
  builder.Mirror(true, false);
  EXPECT_EQ(line->m_dX, 0.0);
  EXPECT_EQ(line->m_dY, 40.0);
  EXPECT_EQ(dynamic_cast<CDV_VrimEcraftCommandMove*>(builder.m_Records[1])->m_dX, 100.0);
}

}  // namespace

}  // namespace ecraft_builder_tests
