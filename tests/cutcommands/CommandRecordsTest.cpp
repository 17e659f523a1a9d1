/*
 * Checks command records and the builders that collect them by comparing kind numbers, point
 * counts and coordinates with fixed expected values. The record tests construct a record directly
 * and read its public fields, while the builder tests send moves and cuts to a builder and read
 * back its command count, its list or its answers. Where a finished path is inspected, EndPath has
 * to come first, since the tests look for the path's command after that call. Records are fetched
 * as base pointers and cast without a runtime check, so a change in record order breaks the casts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CutJobTestSupport.h"
#include "cutcommands/CDV_VrimGenericCommands.h"
#include "cutcommands/internal/CDV_VrimGraphtecCommands.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "geometry/CDV_VrimSubpath.h"

namespace command_records_test {

using cutjobtest::FakeTool;
using cutjobtest::IdentityMapping;

namespace {

CDV_VrimCommandPoint Polar(double deg, double r = 10.0)
{
  return CDV_VrimCommandPoint{r * std::cos(deg * M_PI / 180.0), r * std::sin(deg * M_PI / 180.0), 0, 0};
}

// The angle of an arc point around the origin, raised into [0, 360).
double AngleOf(const CDV_VrimCommandPoint& p)
{
  return CommandDirection(p.x, p.y);
}

// A straight cubic from (0,0) to (L,0): its approximate length is L.
CDV_VrimCubic Straight(double L)
{
  // With control points at the thirds of a straight line, the chord and the control polygon are
  // both exactly L long, so an estimate built from either gives L.
  return CDV_VrimCubic(0, 0, L / 3, 0, 2 * L / 3, 0, L, 0);
}

}  // namespace

TEST(CommandRecords, SwivelArcPoints)
{
  struct Case
  {
    // Points come every 20 degrees along the shorter way round, beginning at the from-angle, and
    // the to-point closes the arc. From 0 to 50 gives 0, 20, 40 and then 50; from 170 to -170 the
    // next step would be the to-point itself, so 170 stands alone; equal angles leave just the
    // to-point.
    double from, to;
    std::vector<double> angles;  // expected arc point angles before the to-point
  } cases[] = {
      {30, 30, {}},         {170, -170, {170}}, {-170, 170, {190}}, {-10, 10, {350}},  // the point at -10 degrees
      {0, 50, {0, 20, 40}},
  };
  for (const Case& c : cases)
  {
    CDV_VrimHpglCommandCutLineStart arc(Polar(c.from), Polar(c.to), 0, 0, 10);
    // A wrong size has to stop the test here, because the loop below indexes m_vArc by the
    // expected count.
    ASSERT_EQ(arc.m_vArc.size(), c.angles.size() + 1) << c.from << " -> " << c.to;
    for (size_t i = 0; i < c.angles.size(); ++i)
      EXPECT_NEAR(AngleOf(arc.m_vArc[i]), c.angles[i], 1e-9);
    EXPECT_DOUBLE_EQ(arc.m_vArc.back().x, Polar(c.to).x);
    EXPECT_DOUBLE_EQ(arc.m_vArc.back().y, Polar(c.to).y);
    std::unique_ptr<CDV_VrimCommandBase> copy(arc.Clone());
    EXPECT_EQ(static_cast<CDV_VrimHpglCommandCutLineStart*>(copy.get())->m_vArc.size(), arc.m_vArc.size());
  }
}

TEST(CommandRecords, KindsOfEveryFamily)
{
  EXPECT_EQ(CDV_VrimHpglCommandMove().Kind(), 1);
  EXPECT_EQ(CDV_VrimHpglCommandCutPath().Kind(), 2);
  EXPECT_EQ(CDV_VrimHpglCommandCutLine(0, 0, 1, 1).Kind(), 3);
  EXPECT_EQ(CDV_VrimHpglCommandCutCurve(Straight(3)).Kind(), 4);
  EXPECT_EQ(CDV_VrimHpglCommandCutLineStart({}, {}, 0, 0, 1).Kind(), 5);
  EXPECT_EQ(CDV_VrimHpglCommandCutLineStartStraight().Kind(), 6);
  EXPECT_EQ(CDV_VrimHpglCommandCutLineContinue({}, {}, 0, 0, 1).Kind(), 7);
  EXPECT_EQ(CDV_VrimHpglCommandFinished().Kind(), 8);
  EXPECT_EQ(CDV_VrimHpglCommandStartCut({}, {}, 0).Kind(), 9);
  EXPECT_EQ(CDV_VrimHpglCommandEndCut().Kind(), 10);
  EXPECT_EQ(CDV_VrimHpglCommandCutActionFlexCutGcc().Kind(), 24);
  EXPECT_EQ(CDV_VrimHpglCommandCutToolData().Kind(), 27);
  EXPECT_EQ(CDV_VrimGenericCommandCutActionFlexCutGcc().Kind(), 24);
  EXPECT_EQ(CDV_VrimGenericCommandMaterialPreset().Kind(), 26);
  // Kind numbers are unique within a family only: 9 is the end of a cut here but the start of one
  // in the HPGL records, so code that switches on Kind() must know the family.
  EXPECT_EQ(CDV_VrimGraphtecCommandEndCut().Kind(), 9);
}

TEST(CommandRecords, ClonedPathsAndCurvesAreEmpty)
{
  CDV_VrimHpglCommandCutPath path;
  path.AddSegment(0, 0, 10, 0);
  path.m_bClosed = 1;
  std::unique_ptr<CDV_VrimCommandBase> c(path.Clone());
  auto* p = static_cast<CDV_VrimHpglCommandCutPath*>(c.get());
  // A cloned cut path loses its segments and its closed flag, unlike the swivel arc, whose clone
  // keeps its points, and the move below, whose clone keeps its 5.
  EXPECT_TRUE(p->m_vRaw.empty());
  EXPECT_EQ(p->m_bClosed, 0);
  CDV_VrimGenericCommandMove move;
  move.m_dX = 5;
  std::unique_ptr<CDV_VrimCommandBase> mc(move.Clone());
  EXPECT_EQ(static_cast<CDV_VrimGenericCommandMove*>(mc.get())->m_dX, 5);
}

TEST(CommandBuilders, BaseAcceptsEverythingAndKeepsTheFirstToolData)
{
  CDV_VrimCommandBuilderBase base(nullptr);
  FakeTool a, b;
  EXPECT_TRUE(base.Begin());
  base.Move(1, 2);
  base.CutLine(1, 2, 3, 4);
  EXPECT_EQ(base.GetCommandCount(), 0);
  EXPECT_FALSE(base.MarkPassStart(1));
  base.SetToolData(&a);
  base.SetToolData(&b);
  EXPECT_EQ(base.GetFirstToolData(), &a);
  EXPECT_EQ(base.GetToolData(), &b);
  const CDV_VrimBuilderBounds box = base.GetBounds();
  EXPECT_EQ(box.minX, 0);
  EXPECT_EQ(box.maxY, 0);
}

TEST(CommandBuilders, MarkPassStartAfterMoveIsFalseInEveryFamily)
{
  CDV_VrimGenericCommandBuilder generic(nullptr);
  CDV_VrimHpglCommandBuilder hpgl(nullptr);
  for (CDV_VrimCommandBuilderBase* b : std::initializer_list<CDV_VrimCommandBuilderBase*>{&generic, &hpgl})
  {
    b->Begin();
    b->Move(10, 10);
    EXPECT_FALSE(b->MarkPassStart(1));
  }
  // The base builder also answers false, so the true answers after a cut show that both families
  // track their own state.
  generic.CutLine(10, 10, 50, 10);
  EXPECT_TRUE(generic.MarkPassStart(1));
  hpgl.CutLine(10, 10, 50, 10);
  EXPECT_TRUE(hpgl.MarkPassStart(1));
}

TEST(CommandBuilders, GenericFlatteningCounts)
{
  for (auto [L, n] : {std::pair<double, size_t>{100.01, 3}, {150.01, 5}, {400.01, 10}})
  {
    CDV_VrimGenericCommandBuilder b(nullptr);
    b.Begin();
    const CDV_VrimCubic c = Straight(L);
    b.CutCurve(c.p0.x, c.p0.y, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
    b.EndPath(false);
    ASSERT_EQ(b.GetCommandCount(), 1);
    auto* path = static_cast<CDV_VrimGenericCommandCutPath*>(b.m_List.GetAt(0));
    // 100.01 gives 3 steps and so 4 points, 150.01 gives 6 points and 400.01 gives 11.
    EXPECT_EQ(path->m_vPoints.size(), n + 1) << L;  // the start and n steps
    ASSERT_TRUE(path->m_pSubpath);
  }
}

TEST(CommandBuilders, GenericDropsShortLinesOutsidePierce)
{
  CDV_VrimGenericCommandBuilder b(nullptr);
  b.Begin();
  b.CutLine(0, 0, 0.5, 0.5);
  b.EndPath(false);
  EXPECT_EQ(b.GetCommandCount(), 0);
  b.CutLine(0, 0, 1, 0);  // kept in the subpath, one point only
  b.EndPath(false);
  EXPECT_EQ(b.GetCommandCount(), 0);
  b.CutBeginPierce();
  b.CutLine(5, 5, 5, 5);
  b.CutLine(9, 5, 9, 5);
  b.EndPath(false);
  b.CutEndPierce();
  ASSERT_EQ(b.GetCommandCount(), 3);
  // Index 0 is the pierce start and index 2 its end. Both zero-length lines between them survive
  // as one point each in a single path.
  auto* path = static_cast<CDV_VrimGenericCommandCutPath*>(b.m_List.GetAt(1));
  EXPECT_EQ(path->m_bPointsOnly, 1);
  EXPECT_FALSE(path->m_pSubpath);
  EXPECT_EQ(path->m_vPoints.size(), 2u);
}

TEST(CommandRecords, GraphtecFlatteningCounts)
{
  // The count does not simply grow with length: 45 yields 4 points but 70 only 3.
  for (auto [L, n] : {std::pair<double, size_t>{45, 4}, {70, 3}, {100.01, 5}})
  {
    const CDV_VrimCubic c = Straight(L);
    CDV_VrimGraphtecCommandCutCurve g(c.p0.x, c.p0.y, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
    EXPECT_EQ(g.m_vFlattened.size(), n) << L;
  }
}

TEST(CommandRecords, GraphtecMirrorTruncates)
{
  CDV_VrimGraphtecCommandList list;
  list.Add(nullptr);
  EXPECT_EQ(list.m_pLast, nullptr);
  list.Add(new CDV_VrimGraphtecCommandMove(3.5, 1.7));
  list.Add(new CDV_VrimGraphtecCommandMove(3.5, -1.7));
  list.Add(new CDV_VrimGraphtecCommandCutLine(1.5, 1.5, 2.5, 2.5));
  list.MirrorAbout(true, false, 10, 10);
  auto* a = static_cast<CDV_VrimGraphtecCommandMove*>(list.m_vRecords[0]);
  auto* b = static_cast<CDV_VrimGraphtecCommandMove*>(list.m_vRecords[1]);
  auto* l = static_cast<CDV_VrimGraphtecCommandCutLine*>(list.m_vRecords[2]);
  // The coordinate is truncated before mirroring: 2 * 10 - 3 = 17, not 16.5. Truncation goes
  // towards zero and also applies to the unmirrored y, so -1.7 becomes -1 rather than -2.
  EXPECT_EQ(a->m_dX, 17);
  EXPECT_EQ(a->m_dY, 1);
  EXPECT_EQ(b->m_dY, -1);
  EXPECT_EQ(l->m_dX0, 1.5);
  EXPECT_EQ(l->m_dX1, 18);
}

}  // namespace command_records_test
