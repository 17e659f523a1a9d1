#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/CDV_ProcessMemory.h"

#include "CutJobTestSupport.h"
#include "cutcommands/CDV_VrimHpglCommands.h"

namespace hpgl_compensation_test {

using cutjobtest::FakeTool;

namespace {

// Builds one path through the builder: a move to the first point, lines through the rest.
CDV_VrimHpglCommandCutPath* BuildPath(CDV_VrimHpglCommandBuilder& b, const std::vector<CDV_Point>& pts, bool closed)
{
  b.Move(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i)
    b.CutLine(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
  b.EndPath(closed);
  auto* last = b.m_List.m_pLast;
  return last && last->Kind() == CDV_VrimCommandKind::CutPath ? static_cast<CDV_VrimHpglCommandCutPath*>(last)
                                                              : nullptr;
}

struct Fixture
{
  FakeTool tool;
  CDV_VrimHpglCommandBuilder b{nullptr};
  Fixture(double offset, double overcut) : tool(1, offset, overcut)
  {
    b.Begin();
    b.SetToolData(&tool);
  }
};

}  // namespace

TEST(HpglCompensation, ListDefaults)
{
  CDV_VrimHpglCommandList list;
  EXPECT_EQ(list.m_dBladeOffset, 28.0);
  EXPECT_EQ(list.m_dOvercut, 56.0);
  EXPECT_EQ(list.m_bOffsetOn, 1);
}

TEST(HpglCompensation, ZeroOffsetGivesRawPoints)
{
  Fixture f(0, 0);
  auto* p = BuildPath(f.b, {{0, 0}, {100, 0}, {100, 100}, {50, 130}}, false);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->m_vOutput.size(), p->m_vRaw.size());
  for (size_t i = 0; i < p->m_vRaw.size(); ++i)
  {
    EXPECT_EQ(p->m_vOutput[i].x, p->m_vRaw[i].x);
    EXPECT_EQ(p->m_vOutput[i].y, p->m_vRaw[i].y);
  }
  // Move, then the path: no swivel, no second move.
  EXPECT_EQ(f.b.GetCommandCount(), 3);
}

TEST(HpglCompensation, TwoPointPathMovesForwardByTheOffset)
{
  CDV_VrimHpglCommandBuilder b(nullptr);  // default offset 28, overcut on but path open
  b.Begin();
  auto* p = BuildPath(b, {{10, 10}, {10, 110}}, false);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->m_vOutput.size(), 2u);
  EXPECT_DOUBLE_EQ(p->m_vOutput[0].y, 38);
  EXPECT_DOUBLE_EQ(p->m_vOutput[1].y, 138);
  EXPECT_DOUBLE_EQ(p->m_vOutput[1].x, 10);
  // The first path after a move: the move aims at the first shifted point and a second move
  // follows it.
  ASSERT_EQ(b.GetCommandCount(), 3);
  auto* m1 = static_cast<CDV_VrimHpglCommandMove*>(b.m_List.GetAt(0));
  auto* m2 = static_cast<CDV_VrimHpglCommandMove*>(b.m_List.GetAt(1));
  ASSERT_EQ(m2->Kind(), CDV_VrimCommandKind::Move);
  EXPECT_DOUBLE_EQ(m1->m_dY, 38);
  EXPECT_DOUBLE_EQ(m2->m_dY, 38);
}

TEST(HpglCompensation, CornerThresholdIs25Degrees)
{
  for (auto [deg, corner] : {std::pair<double, bool>{24.9999, false}, {25.001, true}})
  {
    Fixture f(28, 0);
    const double r = deg * M_PI / 180.0;
    auto* p = BuildPath(f.b, {{0, 0}, {100, 0}, {100 + 100 * std::cos(r), 100 * std::sin(r)}}, false);
    ASSERT_TRUE(p);
    // Without a corner the third output point is the shifted end; a corner adds its arc.
    EXPECT_EQ(p->m_vOutput.size() > 3, corner) << deg;
  }
}

TEST(HpglCompensation, ShortSegmentMovesByOffsetPlusFour)
{
  Fixture f(28, 0);
  auto* p = BuildPath(f.b, {{0, 0}, {100, 0}, {102, 0}}, false);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->m_vOutput.size(), 3u);
  EXPECT_DOUBLE_EQ(p->m_vOutput[2].x, 102 + 32);
}

TEST(HpglCompensation, StartSwivelOnlyAboveThirtyDegrees)
{
  // Second path whose first segment turns by exactly 30 degrees from the first path's end:
  // no swivel record; 31 degrees: a LineStart is inserted before the path.
  for (auto [deg, swivel] : {std::pair<double, bool>{30.0, false}, {31.0, true}})
  {
    Fixture f(28, 0);
    BuildPath(f.b, {{0, 0}, {100, 0}}, false);
    const double r = deg * M_PI / 180.0;
    const size_t before = f.b.m_List.GetCount();
    BuildPath(f.b, {{200, 0}, {200 + 100 * std::cos(r), 100 * std::sin(r)}}, false);
    bool found = false;
    for (size_t i = before; i < f.b.m_List.GetCount(); ++i)
      found |= f.b.m_List.GetAt(i)->Kind() == CDV_VrimCommandKind::CutLineStart;
    EXPECT_EQ(found, swivel) << deg;
  }
}

TEST(HpglCompensation, DirectionsAreNotWrapped)
{
  // The first path ends at 359 degrees, the second starts at 1: 358 apart, so a swivel.
  Fixture f(28, 0);
  const double a = 359 * M_PI / 180.0, c = 1 * M_PI / 180.0;
  BuildPath(f.b, {{0, 0}, {100 * std::cos(a), 100 * std::sin(a)}}, false);
  BuildPath(f.b, {{300, 0}, {300 + 100 * std::cos(c), 100 * std::sin(c)}}, false);
  bool found = false;
  for (CDV_VrimCommandBase* r : f.b.m_List.GetRecords())
    found |= r->Kind() == CDV_VrimCommandKind::CutLineStart;
  EXPECT_TRUE(found);
}

TEST(HpglCompensation, ClosedPathShorterThanOvercutRepeatsItsVertices)
{
  Fixture f(0, 56);
  auto* p = BuildPath(f.b, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true);
  ASSERT_TRUE(p);
  // 4 raw points plus every vertex after the first once more.
  EXPECT_EQ(p->m_vRaw.size(), 7u);
}

TEST(HpglCompensation, ClosedOvercutEndsInsideASegment)
{
  Fixture f(0, 15);
  auto* p = BuildPath(f.b, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, true);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->m_vRaw.size(), 7u);
  EXPECT_DOUBLE_EQ(p->m_vRaw[5].x, 10);
  EXPECT_DOUBLE_EQ(p->m_vRaw[6].x, 10);
  EXPECT_DOUBLE_EQ(p->m_vRaw[6].y, 5);
}

TEST(HpglCompensation, ClosedPathTurnsToThePreviousDirection)
{
  // The first path points up (90 degrees); the square's upward side becomes its first segment.
  Fixture f(0, 0);
  BuildPath(f.b, {{0, 0}, {0, 50}}, false);
  auto* p = BuildPath(f.b, {{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}, true);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->m_vRaw.size(), 5u);
  EXPECT_EQ(p->m_vRaw[0].x, 200);
  EXPECT_EQ(p->m_vRaw[0].y, 100);
  EXPECT_EQ(p->m_vRaw[4].x, 200);
  EXPECT_EQ(p->m_vRaw[4].y, 100);
}

TEST(HpglCompensation, CurveOfLength50WithSegment20TakesThreeSteps)
{
  CDV_VrimHpglCommandCutPath path;
  path.AddCurve(CDV_VrimCubic(0, 0, 50.0 / 3, 0, 100.0 / 3, 0, 50, 0), 20);
  EXPECT_EQ(path.m_vRaw.size(), 4u);
}

TEST(HpglCompensation, ShortLinesDroppedUnlessPierced)
{
  Fixture f(0, 0);
  f.b.Move(0, 0);
  f.b.CutLine(0, 0, 0.9, 0.9);
  EXPECT_EQ(f.b.m_pCurrentPath, nullptr);
  f.b.CutBeginPierce();
  f.b.CutLine(0, 0, 0.9, 0.9);
  ASSERT_NE(f.b.m_pCurrentPath, nullptr);
  EXPECT_EQ(f.b.m_pCurrentPath->m_vRaw.size(), 1u);
  EXPECT_EQ(f.b.m_pCurrentPath->m_bPierce, 1);
  const int64_t before = f.b.GetCommandCount();
  f.b.EndPath(false);  // a single point: deleted
  EXPECT_EQ(f.b.GetCommandCount(), before);
}

TEST(HpglCompensation, StraightCurveIsCutAsALine)
{
  Fixture f(0, 0);
  f.b.Move(0, 0);
  f.b.CutCurve(0, 0, 0.04, 0, 99.96, 0, 100, 0);
  ASSERT_NE(f.b.m_pCurrentPath, nullptr);
  EXPECT_EQ(f.b.m_pCurrentPath->m_vRaw.size(), 2u);
}

TEST(HpglCompensation, MirrorNeitherFlagChangesNothing)
{
  Fixture f(0, 0);
  f.b.Move(10.5, 20.5);
  f.b.Mirror(false, false);
  auto* m = static_cast<CDV_VrimHpglCommandMove*>(f.b.m_List.m_pLast);
  EXPECT_EQ(m->m_dX, 10.5);
  f.b.MirrorAbout(false, true, 0, 100);
  EXPECT_EQ(m->m_dX, 10);
  EXPECT_EQ(m->m_dY, 180);
}

namespace {

// The points of the i-th path of a job: an open zigzag of 2 to 31 points, 10 to 40 units apart.
std::vector<CDV_Point> ZigzagPoints(size_t i)
{
  std::vector<CDV_Point> pts;
  const size_t n = 2 + (i * 7) % 30;
  for (size_t k = 0; k < n; ++k)
    pts.push_back({1000.0 * static_cast<double>(i % 50) + 10.0 * static_cast<double>(k) * (1 + i % 4),
                   (k % 2 ? 25.0 : 0.0) + 300.0 * static_cast<double>(i / 50)});
  return pts;
}

}  // namespace

// Paths built one after another each keep their own points, at the room they take, and the
// knife's path of each is what the same path alone gives.
TEST(HpglCompensation, PathsBuiltOneAfterAnotherKeepTheirOwnPoints)
{
  Fixture f(28, 0);
  std::vector<CDV_VrimHpglCommandCutPath*> paths;
  for (size_t i = 0; i < 400; ++i)
    paths.push_back(BuildPath(f.b, ZigzagPoints(i), false));
  for (size_t i = 0; i < paths.size(); ++i)
  {
    ASSERT_TRUE(paths[i]) << "path " << i;
    const std::vector<CDV_Point> pts = ZigzagPoints(i);
    const CDV_VrimHpglCommandCutPath& p = *paths[i];
    ASSERT_EQ(p.m_vRaw.size(), pts.size()) << "path " << i;
    for (size_t k = 0; k < pts.size(); ++k)
    {
      EXPECT_EQ(p.m_vRaw[k].x, pts[k].x) << "path " << i << ", point " << k;
      EXPECT_EQ(p.m_vRaw[k].y, pts[k].y) << "path " << i << ", point " << k;
    }
    EXPECT_EQ(p.m_vRaw.capacity(), p.m_vRaw.size()) << "path " << i;
    EXPECT_EQ(p.m_vOutput.capacity(), p.m_vOutput.size()) << "path " << i;
    Fixture alone(28, 0);
    const CDV_VrimHpglCommandCutPath* q = BuildPath(alone.b, pts, false);
    ASSERT_TRUE(q);
    ASSERT_EQ(p.m_vOutput.size(), q->m_vOutput.size()) << "path " << i;
    for (size_t k = 0; k < q->m_vOutput.size(); ++k)
    {
      EXPECT_EQ(p.m_vOutput[k].x, q->m_vOutput[k].x) << "path " << i << ", point " << k;
      EXPECT_EQ(p.m_vOutput[k].y, q->m_vOutput[k].y) << "path " << i << ", point " << k;
    }
  }
}

// The records and points of a job of 100,000 squares lie in a few chunks of record blocks, one
// after another, and every chunk goes back to the system with the job.
TEST(HpglCompensation, AJobOf100000SquaresGivesItsMemoryBackWithIt)
{
  const int64_t before = GetRecordChunkCount();
  auto f = std::make_unique<Fixture>(28, 56);
  for (int i = 0; i < 100000; ++i)
  {
    const double x = 40.0 * (i % 300), y = 40.0 * (i / 300);
    f->b.Move(x, y);
    f->b.CutLine(x, y, x + 30, y);
    f->b.CutLine(x + 30, y, x + 30, y + 30);
    f->b.CutLine(x + 30, y + 30, x, y + 30);
    f->b.CutLine(x, y + 30, x, y);
    f->b.EndPath(true);
  }
  EXPECT_GE(f->b.GetCommandCount(), 200000);
  // A move and a path a square, and each path's points: some 150 bytes and 1 KB of points a
  // square, that is 60 MB or more in 2 MB chunks.
  const int64_t held = GetRecordChunkCount() - before;
  EXPECT_GE(held, 30);
  EXPECT_LE(held, 120);
  f.reset();
  EXPECT_LE(GetRecordChunkCount(), before + 1);
}

}  // namespace hpgl_compensation_test
