// The Silhouette command records and builder: the record kinds, a cloned curve without its
// flattened points, no pass start right after a move, the flattening above 200 units, the
// mirror, the path end with its bounds, and one job mirrored alike in the HP-GL and Silhouette
// builders.
#include <gtest/gtest.h>

#include <memory>

#include "CutJobTestSupport.h"
#include "brands/silhouette/machine/CDV_VrimSilhouetteCommands.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "geometry/CDV_VrimSubpath.h"

namespace silhouette_commands_test {

using cutjobtest::FakeTool;
using cutjobtest::IdentityMapping;

namespace {

// A straight cubic from (0,0) to (L,0): its approximate length is L.
CDV_VrimCubic Straight(double L)
{
  return CDV_VrimCubic(0, 0, L / 3, 0, 2 * L / 3, 0, L, 0);
}

}  // namespace

TEST(SilhouetteCommandRecords, Kinds)
{
  EXPECT_EQ(CDV_VrimSilhouetteCommandEndCut().Kind(), 10);
  EXPECT_EQ(CDV_VrimSilhouetteCommandCutToolData().Kind(), 27);
}

TEST(SilhouetteCommandRecords, ClonedCurvesAreEmpty)
{
  CDV_VrimSilhouetteCommandCutCurve curve(CDV_Point(0, 0), CDV_Point(100, 0), CDV_Point(200, 0), CDV_Point(300, 0));
  EXPECT_FALSE(curve.m_vFlattened.empty());
  std::unique_ptr<CDV_VrimCommandBase> cc(curve.Clone());
  EXPECT_TRUE(static_cast<CDV_VrimSilhouetteCommandCutCurve*>(cc.get())->m_vFlattened.empty());
}

TEST(SilhouetteCommandBuilders, MarkPassStartAfterMoveIsFalse)
{
  CDV_VrimSilhouetteCommandBuilder silhouette(nullptr);
  silhouette.Begin();
  silhouette.Move(10, 10);
  EXPECT_FALSE(silhouette.MarkPassStart(1));
}

TEST(CommandRecords, SilhouetteFlatteningSplitsAbove200)
{
  auto count = [](double L) {
    const CDV_VrimCubic c = Straight(L);
    return CDV_VrimSilhouetteCommandCutCurve(c.p0, c.p1, c.p2, c.p3).m_vFlattened.size();
  };
  EXPECT_EQ(count(11.9), 0u);
  EXPECT_EQ(count(200), 16u);
  EXPECT_EQ(count(201), 16u);  // two halves of 100.5: 8 points each
}

TEST(CommandBuilders, SilhouetteMirror)
{
  CDV_VrimSilhouetteCommandBuilder b(nullptr);
  b.Begin();
  b.Move(100, 10);
  b.Move(300, 90);
  b.Move(250.7, 80.6);
  b.Mirror(false, false);
  auto* m = static_cast<CDV_VrimSilhouetteCommandMove*>(b.m_List.GetAt(2));
  EXPECT_EQ(m->m_dX, 250.7);
  EXPECT_EQ(m->m_dY, 80.6);
  b.Mirror(true, false);
  EXPECT_EQ(m->m_dX, 150);
  EXPECT_EQ(m->m_dY, 80);
}

TEST(CommandBuilders, SilhouetteEndPathAndBounds)
{
  CDV_VrimSilhouetteCommandBuilder b(nullptr);
  b.Begin();
  EXPECT_EQ(b.GetBounds().minX, 9999999);
  b.EndPath(true);
  EXPECT_EQ(b.GetCommandCount(), 0);
  FakeTool t;
  b.SetToolData(&t);
  b.EndPath(false);
  EXPECT_EQ(b.GetCommandCount(), 2);
  b.CutLine(-50, -50, 5, 6);
  EXPECT_EQ(b.GetBounds().minX, 5);
  EXPECT_EQ(b.GetBounds().maxY, 6);
}

TEST(CommandBuilders, OneJobMirroredInHpglAndSilhouette)
{
  // The same open path through both families; the horizontal flag mirrors x in both.
  CDV_VrimSubpath s;
  s.MoveTo(100, 20);
  s.LineTo(300, 20);
  s.LineTo(300, 80);
  IdentityMapping map;
  FakeTool tool;
  CDV_VrimHpglCommandBuilder hpgl(nullptr);
  CDV_VrimSilhouetteCommandBuilder sil(nullptr);
  for (CDV_VrimCommandBuilderBase* b : std::initializer_list<CDV_VrimCommandBuilderBase*>{&hpgl, &sil})
  {
    b->Begin();
    b->SetToolData(&tool);
    ASSERT_TRUE(PathUSBCommands(&s, &map, b));
    b->Mirror(true, false);
  }
  // Silhouette: the first move (100, 20) becomes (300, 20).
  auto* sm = static_cast<CDV_VrimSilhouetteCommandMove*>(sil.m_List.GetAt(1));
  EXPECT_EQ(sm->m_dX, 300);
  EXPECT_EQ(sm->m_dY, 20);
  // HP-GL without offset: the move and the path's points are mirrored in x only.
  auto* hm = static_cast<CDV_VrimHpglCommandMove*>(hpgl.m_List.GetAt(2));
  ASSERT_EQ(hm->Kind(), CDV_VrimCommandKind::Move);
  EXPECT_EQ(hm->m_dX, 300);
  EXPECT_EQ(hm->m_dY, 20);
  auto* path = static_cast<CDV_VrimHpglCommandCutPath*>(hpgl.m_List.m_pLast);
  ASSERT_EQ(path->Kind(), CDV_VrimCommandKind::CutPath);
  ASSERT_EQ(path->m_vOutput.size(), 3u);
  EXPECT_EQ(path->m_vOutput[1].x, 100);
  EXPECT_EQ(path->m_vOutput[2].x, 100);
  EXPECT_EQ(path->m_vOutput[2].y, 80);
}

}  // namespace silhouette_commands_test
