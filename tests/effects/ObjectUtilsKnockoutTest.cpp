// Knockout: the front object cut out of the objects behind it, with a gap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/internal/CDV_VrimObjectUtilsKnockout.h"
#include "EffectsTestSupport.h"

namespace object_utils_knockout_test {

namespace {

using namespace effectstest;

std::string NameOf(CDV_VrimObject* object)
{
  return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

CDV_Box2d AnchorBox(const CDV_VrimSubpath* s)
{
  CDV_Box2d box{1e300, 1e300, -1e300, -1e300};
  for (const CDV_VrimPathPoint* p : s->m_vecPoints)
  {
    if (p->IsControlPoint())
      continue;
    box.minX = std::min(box.minX, p->m_dX);
    box.minY = std::min(box.minY, p->m_dY);
    box.maxX = std::max(box.maxX, p->m_dX);
    box.maxY = std::max(box.maxY, p->m_dY);
  }
  return box;
}

// The smallest subpath of the first piece: the hole.
CDV_Box2d HoleOf(CDV_VrimObject* container)
{
  CDV_VrimObject* piece = container->GetChild(0);
  CDV_Box2d best{0, 0, 1e300, 1e300};
  for (const CDV_VrimSubpath* s : piece->GetOwnPathList().m_vecSubpaths)
  {
    const CDV_Box2d b = AnchorBox(s);
    if (b.maxX - b.minX < best.maxX - best.minX)
      best = b;
  }
  return best;
}

struct GapCase
{
  double gap;
  double holeLo, holeHi;    // the hole in "Back"
  double frontLo, frontHi;  // the "Front" piece
};

class KnockoutGap : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(KnockoutGap, BackHoleAndFrontPieceFollowTheGap)
{
  const GapCase c = GetParam();
  const double saved = GetUnitsPerInch();
  SetUnitsPerInch(96.0);
  CDV_VrimObjectShape* back = NewRect(0, 0, 200, 200);
  back->m_nOrder = 1;
  back->SetFillColor(Rgb(0x0000FF));
  CDV_VrimObjectShape* front = NewRect(50, 50, 150, 150);
  front->m_nOrder = 2;
  front->SetFillColor(Rgb(0x00FF00));
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({back, front}));

  CDV_VrimObjectUtilsKnockout knockout;
  knockout.AddInputs({front, back}, 0);
  CDV_VrimKnockoutSettings settings;
  settings.m_dGap = c.gap;
  std::unique_ptr<CDV_VrimObject> result(knockout.Knockout(settings));
  SetUnitsPerInch(saved);

  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetParent(), nullptr);
  EXPECT_EQ(NameOf(result.get()), "<Knockout>");
  EXPECT_EQ(result->m_nKind, kVrimKindFolder);
  ASSERT_EQ(result->GetChildCount(), 2);
  CDV_VrimObject* backPart = result->GetChild(0);
  CDV_VrimObject* frontPart = result->GetChild(1);
  EXPECT_EQ(NameOf(backPart), "Back");
  EXPECT_EQ(backPart->m_nKind, kVrimKindGroup);
  ASSERT_EQ(backPart->GetChildCount(), 1);
  ASSERT_EQ(backPart->GetChild(0)->GetOwnPathList().GetSubpathCount(), 2);
  const CDV_Box2d hole = HoleOf(backPart);
  EXPECT_NEAR(hole.minX, c.holeLo, 0.05);
  EXPECT_NEAR(hole.maxX, c.holeHi, 0.05);
  EXPECT_NEAR(hole.minY, c.holeLo, 0.05);

  EXPECT_EQ(NameOf(frontPart), "Front");
  EXPECT_EQ(frontPart->m_nKind, kVrimKindGroup);
  ASSERT_EQ(frontPart->GetChildCount(), 1);
  const CDV_Box2d piece = PointBox(frontPart->GetChild(0), true);
  EXPECT_NEAR(piece.minX, c.frontLo, 0.05);
  EXPECT_NEAR(piece.maxX, c.frontHi, 0.05);
  EXPECT_TRUE(frontPart->GetChild(0)->m_clrFill == Rgb(0x00FF00));
  // The inputs stay as they were.
  EXPECT_EQ(root->GetChildCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Gaps, KnockoutGap,
                         ::testing::Values(GapCase{0.0, 50, 150, 50, 150}, GapCase{0.1, 40.4, 159.6, 50, 150},
                                           GapCase{-0.1, 50, 150, 59.6, 140.4}));

TEST(Knockout, ThreeObjectsGiveTwoBacksAndTheFrontOverlapsTheirUnion)
{
  CDV_VrimObjectShape* a = NewRect(0, 0, 100, 100);
  a->m_nOrder = 1;
  CDV_VrimObjectShape* b = NewRect(100, 0, 200, 100);
  b->m_nOrder = 2;
  CDV_VrimObjectShape* f = NewRect(50, 25, 150, 75);
  f->m_nOrder = 3;
  std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b, f}));
  CDV_VrimObjectUtilsKnockout knockout;
  knockout.AddInputs({a, f, b}, 0);
  std::unique_ptr<CDV_VrimObject> result(knockout.Knockout(CDV_VrimKnockoutSettings()));
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->GetChildCount(), 3);
  EXPECT_EQ(NameOf(result->GetChild(0)), "Back");
  EXPECT_EQ(NameOf(result->GetChild(1)), "Back");
  EXPECT_NEAR(PointBox(result->GetChild(0)->GetChild(0), true).maxX, 100, 0.05);
  EXPECT_NEAR(PointBox(result->GetChild(1)->GetChild(0), true).minX, 100, 0.05);
  EXPECT_EQ(NameOf(result->GetChild(2)), "Front");
  double area = 0;
  for (int64_t i = 0; i < result->GetChild(2)->GetChildCount(); ++i)
    area += SumOfAreas(result->GetChild(2)->GetChild(i));
  EXPECT_NEAR(area, 5000.0, 1.0);
}

// Whether the point lies inside an odd number of the closed subpaths of one of the object's
// leaves.
bool Inside(CDV_VrimObject* object, double x, double y)
{
  for (CDV_VrimObject* child : object->m_vecChildren)
    if (Inside(child, x, y))
      return true;
  int around = 0;
  for (const CDV_VrimSubpath* s : object->GetOwnPathList().m_vecSubpaths)
    if (s->m_bClosed && s->PointInPolygon(x, y))
      ++around;
  return (around & 1) != 0;
}

// A group in front: a frame drawn with a 10-unit line and no fill, and a filled circle inside
// it. The back square loses the frame's line and the circle, not the box inside the frame, and
// the front keeps them; a frame without a line (a cut outline) still stands for its area.
TEST(Knockout, AGroupInFrontKnocksOutTheLinesAndAreasItsMembersPaint)
{
  struct Case
  {
    const char* what;
    int frameStroke;   // the frame's stroke type
    bool clearInBack;  // the point inside the frame, clear of the circle
  };
  const Case cases[] = {{"frame drawn as a line", 1, true}, {"frame without a line", 0, false}};
  for (const Case& c : cases)
  {
    CDV_VrimObjectShape* back = NewRect(0, 0, 300, 300);
    back->SetFillType(1);
    CDV_VrimObjectShape* frame = NewRect(50, 50, 250, 250);
    frame->SetFillType(0);
    frame->SetStrokeType(c.frameStroke);
    frame->SetStrokeWidth(10.0);
    CDV_VrimObjectShape* circle = NewCircle(100, 150, 20);
    circle->SetFillType(1);
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(frame);
    group->AddChild(circle);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({back, group}));
    back->m_nOrder = 1;
    group->m_nOrder = 2;
    frame->m_nOrder = 3;
    circle->m_nOrder = 4;

    CDV_VrimObjectUtilsKnockout knockout;
    knockout.AddInputs({back, group}, 0);
    std::unique_ptr<CDV_VrimObject> result(knockout.Knockout(CDV_VrimKnockoutSettings()));
    ASSERT_NE(result, nullptr) << c.what;
    ASSERT_EQ(result->GetChildCount(), 2) << c.what;
    CDV_VrimObject* backPart = result->GetChild(0);
    CDV_VrimObject* frontPart = result->GetChild(1);
    EXPECT_EQ(NameOf(backPart), "Back") << c.what;
    EXPECT_EQ(NameOf(frontPart), "Front") << c.what;
    EXPECT_EQ(Inside(backPart, 180, 100), c.clearInBack) << c.what;
    EXPECT_EQ(Inside(frontPart, 180, 100), !c.clearInBack) << c.what;
    EXPECT_FALSE(Inside(backPart, 100, 150)) << c.what;
    EXPECT_TRUE(Inside(frontPart, 100, 150)) << c.what;
    // On the frame's line, and outside the frame.
    EXPECT_FALSE(Inside(backPart, 150, 52)) << c.what;
    EXPECT_TRUE(Inside(frontPart, 150, 52)) << c.what;
    EXPECT_TRUE(Inside(backPart, 20, 150)) << c.what;
    EXPECT_FALSE(Inside(frontPart, 20, 150)) << c.what;
    if (c.frameStroke == 1)
    {
      // The line is 10 units wide: 7 units outside the frame's path it is gone.
      EXPECT_TRUE(Inside(backPart, 150, 43)) << c.what;
      EXPECT_TRUE(Inside(backPart, 150, 57)) << c.what;
    }
  }
}

TEST(Knockout, OneInputGivesNothing)
{
  std::unique_ptr<CDV_VrimObject> only(NewRect(0, 0, 10, 10));
  CDV_VrimObjectUtilsKnockout knockout;
  knockout.AddInput(only.get(), 0);
  EXPECT_EQ(knockout.Knockout(CDV_VrimKnockoutSettings()), nullptr);
}

}  // namespace

}  // namespace object_utils_knockout_test
