// The Ecraft command records: their kinds and the flattening of a curve into points.
#include <gtest/gtest.h>

#include "brands/ecraft/internal/CDV_VrimEcraftCommands.h"

namespace ecraft_commands_test {

TEST(EcraftCommands, KindsOfTheRecords)
{
  EXPECT_EQ(CDV_VrimEcraftCommandMove(0, 0).Kind(), 1);
  EXPECT_EQ(CDV_VrimEcraftCommandCutLine(0, 0).Kind(), 2);
  EXPECT_EQ(CDV_VrimEcraftCommandCutCurve({0, 0}, {1, 0}, {2, 0}, {3, 0}).Kind(), 3);
  EXPECT_EQ(CDV_VrimEcraftCommandCutArc({0, 0}, {1, 0}, {2, 0}, 1).Kind(), 4);
  EXPECT_EQ(CDV_VrimEcraftCommandCutActionDraw().Kind(), 6);
  EXPECT_EQ(CDV_VrimEcraftCommandCutActionCut().Kind(), 7);
}

// A straight cubic from (0,0) to (L,0) is flattened into trunc(L / 2) points evenly along it: none
// for a curve under two units, three for 7.9 units.
TEST(EcraftCommands, ACurveIsFlattenedIntoPointsByItsLength)
{
  const auto straight = [](double length) {
    return CDV_VrimEcraftCommandCutCurve({0, 0}, {length / 3, 0}, {2 * length / 3, 0}, {length, 0});
  };
  EXPECT_TRUE(straight(1.9).m_vFlattened.empty());
  const CDV_VrimEcraftCommandCutCurve e = straight(7.9);
  ASSERT_EQ(e.m_vFlattened.size(), 3u);
  EXPECT_NEAR(e.m_vFlattened[0].x, 7.9 / 3, 1e-9);
  EXPECT_NEAR(e.m_vFlattened[1].x, 7.9 * 2 / 3, 1e-9);
  EXPECT_NEAR(e.m_vFlattened[2].x, 7.9, 1e-9);
}

}  // namespace ecraft_commands_test
