// The hand, knife, eyedropper and replace-colour tools driven with pointer events through the
// mat view.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingToolTestSupport.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "workspace/tools/CDV_VrimToolSampleHooks.h"
#include "workspace/tools/CDV_VrimToolUI_Small.h"

namespace small_tools_test {

using namespace mattest;

namespace {

struct SmallFixture : drawtest::PointerFixture
{
  ScopedSettings settings{{"dropper_sample"}};
  CDV_VrimObject* AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObject* object = vrimseltest::NewRect(left, top, w, h);
    Page()->AddObject(object, 0, nullptr);
    return object;
  }
  int64_t UndoCount() const { return document->m_pUndoManager ? document->m_pUndoManager->GetPosition() : -1; }
};

// The leaf objects below an object.
int64_t CountLeaves(CDV_VrimObject* object)
{
  if (object->m_vecChildren.empty())
    return 1;
  int64_t count = 0;
  for (CDV_VrimObject* child : object->m_vecChildren)
    count += CountLeaves(child);
  return count;
}

struct Sample
{
  CDV_VrimObject* object;
  int part;
  int mode;
  bool withAction;
};

// Records what the eyedropper hands over; an applied sample counts as a change.
struct ScopedSampleHooks
{
  std::vector<Sample> samples;
  std::vector<CDV_VrimObject*> sources;
  SDV_ToolSampleHooks saved = GetToolSampleHooks();
  ScopedSampleHooks()
  {
    GetToolSampleHooks().takeDropperSample = [this](CDV_VrimMatOwner*, CDV_VrimObject* object, int part, int mode,
                                                    double, double, CDV_UndoAction* action) {
      samples.push_back({object, part, mode, action != nullptr});
      if (mode == kDV_DropperApply)
        AddObjectChanges(1);
    };
    GetToolSampleHooks().setReplaceColorSource = [this](CDV_VrimMatOwner*, CDV_VrimObject* object) {
      sources.push_back(object);
    };
  }
  ~ScopedSampleHooks() { GetToolSampleHooks() = saved; }
};

}  // namespace

TEST(HandTool, ADragFiftyPixelsRightScrollsTheViewFiftyPixelsLeft)
{
  SmallFixture f;
  f.Use(std::make_unique<CDV_VrimToolUI_Hand>(f.view.get()));
  f.owner.m_nScrollX = 200, f.owner.m_nScrollY = 120;
  f.view->OnScroll();
  f.view->OnMouseDown(300, 300, 0);
  EXPECT_EQ(f.view->GetDragState(), kDV_HandDragState);
  f.view->OnMouseMove(330, 300, 0);
  f.view->OnMouseMove(350, 310, 0);
  f.view->OnMouseUp(350, 310, 0);
  int64_t x = 0, y = 0;
  f.view->GetScroll(x, y);
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 110);
  EXPECT_EQ(f.owner.m_nScrollX, 150);
  EXPECT_EQ(f.view->GetDragState(), 0);
  // Never past the start of the scroll range.
  f.view->OnMouseDown(300, 300, 0);
  f.view->OnMouseMove(900, 900, 0);
  f.view->OnMouseUp(900, 900, 0);
  f.view->GetScroll(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(HandTool, CommandPushesTheSelectToolOverAChosenHand)
{
  SmallFixture f;
  CDV_VrimToolUI_Hand* hand = f.Use(std::make_unique<CDV_VrimToolUI_Hand>(f.view.get()));
  f.view->SetTool(kDV_ToolHand, true);
  EXPECT_FALSE(hand->OnModifiersChanged(kDV_ModShift));
  EXPECT_TRUE(hand->OnModifiersChanged(kDV_ModCommand));
  EXPECT_EQ(f.view->GetCurrentToolKind(), kDV_ToolArrow);
  EXPECT_EQ(f.view->GetToolStack(), (std::vector<int32_t>{kDV_ToolHand, kDV_ToolArrow}));
}

TEST(KnifeTool, ShiftTurnsTheLineToMultiplesOfFortyFiveDegreesAtTheSameLength)
{
  const struct
  {
    double dx, dy;     // the pointer from the press, inches
    double angle;      // degrees of the line
  } kCases[] = {
      {10.0, 1.0, 0.0},                                                         // 5.7 degrees
      {2.0 * std::cos(M_PI / 6), 2.0 * std::sin(M_PI / 6), 45.0},               // 30 degrees
      {2.0 * std::cos(M_PI / 9), 2.0 * std::sin(M_PI / 9), 0.0},                // 20 degrees
      {2.0 * std::cos(-M_PI / 6), 2.0 * std::sin(-M_PI / 6), -45.0},            // -30 degrees
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.angle);
    SmallFixture f;
    f.keys.shift = true;
    auto* knife = f.Use(std::make_unique<CDV_VrimToolUI_Cut>(f.view.get()));
    f.Press(1, 6);
    f.Move(1 + c.dx, 6 + c.dy);
    double sx = 0, sy = 0, ex = 0, ey = 0;
    f.view->GetDragStart(sx, sy);
    f.view->GetDragLast(ex, ey);
    const double length = std::hypot(std::round(c.dx * 96) / 96, std::round(c.dy * 96) / 96);
    EXPECT_NEAR(std::hypot(ex - sx, ey - sy), length, 1e-9);
    EXPECT_NEAR(std::atan2(ey - sy, ex - sx) * 180.0 / M_PI, c.angle, 1e-9);
    (void)knife;
  }
  SmallFixture f;
  f.keys.shift = true;
  f.Use(std::make_unique<CDV_VrimToolUI_Cut>(f.view.get()));
  f.Press(1, 1);
  f.Move(11, 2);
  double ex = 0, ey = 0;
  f.view->GetDragLast(ex, ey);
  EXPECT_NEAR(ex, 1 + std::sqrt(101.0), 1e-12);
  EXPECT_NEAR(ey, 1.0, 1e-12);
}

TEST(KnifeTool, ALineCrossingNothingLeavesNoStepAndNoSelection)
{
  SmallFixture f;
  CDV_VrimObject* rect = f.AddRect(1, 1, 2, 1);
  f.Page()->GetSelection()->AddObject(rect, false, true);
  f.Use(std::make_unique<CDV_VrimToolUI_Cut>(f.view.get()));
  const int64_t before = f.UndoCount();
  f.Press(5, 5);
  f.Move(7, 6);
  f.Release(7, 6);
  EXPECT_EQ(f.UndoCount(), before);
  EXPECT_TRUE(f.owner.m_vAdded.empty());
  EXPECT_TRUE(f.Page()->GetSelection()->IsEmpty());
  EXPECT_EQ(f.Object(0), rect);
  EXPECT_EQ(f.view->GetDragState(), 0);
}

TEST(KnifeTool, EscapeCutsTheCrossedObjectAsOneStep)
{
  SmallFixture f;
  f.AddRect(1, 1, 2, 1);
  auto* knife = f.Use(std::make_unique<CDV_VrimToolUI_Cut>(f.view.get()));
  EXPECT_FALSE(knife->OnEscapeKey());  // no drag: not the knife's key
  const int64_t before = f.UndoCount();
  f.Press(2, 0.5);
  f.Move(2, 2.5);
  EXPECT_TRUE(knife->OnEscapeKey());
  EXPECT_EQ(f.view->GetDragState(), 0);
  EXPECT_EQ(f.UndoCount(), before + 1);
  EXPECT_EQ(f.owner.m_vAdded.size(), 1u);
  ASSERT_EQ(f.Count(), 1);
  EXPECT_EQ(CountLeaves(f.Object(0)), 2);
  // The release after Escape cuts nothing more.
  f.Release(2, 2.5);
  EXPECT_EQ(f.UndoCount(), before + 1);
}

TEST(EyeDropperTool, TheSampleSettingChoosesWhatIsTaken)
{
  const struct
  {
    int64_t setting;
    std::vector<int> parts;  // the parts applied at the release
  } kCases[] = {{0, {kDV_DropperPartFill, kDV_DropperPartStroke}},
                {1, {kDV_DropperPartFill}},
                {2, {kDV_DropperPartStroke}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.setting);
    SmallFixture f;
    ScopedSampleHooks hooks;
    ApplicationSettings().SetInt("dropper_sample", c.setting);
    CDV_VrimObject* rect = f.AddRect(1, 1, 2, 1);
    f.Use(std::make_unique<CDV_VrimToolUI_EyeDropper>(f.view.get()));
    // The dropper's point lies 16 pixels below the pointer: inside the rectangle.
    f.Press(2, 1 - 8.0 / 96);  // 8 pixels above the rectangle
    std::vector<int> previewed, applied;
    for (const Sample& s : hooks.samples) {
      EXPECT_EQ(s.object, rect);
      EXPECT_EQ(s.withAction, s.mode == kDV_DropperApply);
      (s.mode == kDV_DropperPreview ? previewed : applied).push_back(s.part);
    }
    EXPECT_EQ(previewed, c.parts);
    EXPECT_TRUE(applied.empty());
    hooks.samples.clear();
    f.Release(2, 1 - 8.0 / 96);
    for (const Sample& s : hooks.samples)
      applied.push_back(s.mode == kDV_DropperApply ? s.part : -1);
    EXPECT_EQ(applied, c.parts);
    EXPECT_EQ(f.owner.m_vAdded.size(), 1u);
  }
}

TEST(EyeDropperTool, ReleasedOverEmptyMatItClearsThePreviewsAndRecordsNothing)
{
  SmallFixture f;
  ScopedSampleHooks hooks;
  ApplicationSettings().SetInt("dropper_sample", 1);
  f.AddRect(1, 1, 2, 1);
  f.Use(std::make_unique<CDV_VrimToolUI_EyeDropper>(f.view.get()));
  f.Press(6, 6);
  f.Release(6, 6);
  ASSERT_EQ(hooks.samples.size(), 2u);
  for (const Sample& s : hooks.samples) {
    EXPECT_EQ(s.object, nullptr);
    EXPECT_EQ(s.part, kDV_DropperPartFill);
    EXPECT_EQ(s.mode, kDV_DropperPreview);
  }
  EXPECT_TRUE(f.owner.m_vAdded.empty());
}

TEST(ReplaceColorTool, TheObjectUnderThePointerBecomesTheSource)
{
  SmallFixture f;
  ScopedSampleHooks hooks;
  CDV_VrimObject* rect = f.AddRect(1, 1, 2, 1);
  f.Use(std::make_unique<CDV_VrimToolUI_ReplaceColor>(f.view.get()));
  f.Press(6, 6);
  f.Release(6, 6);
  EXPECT_TRUE(hooks.sources.empty());
  f.Press(2, 1 - 8.0 / 96);  // 8 pixels above the rectangle
  f.Release(2, 1 - 8.0 / 96);
  EXPECT_EQ(hooks.sources, (std::vector<CDV_VrimObject*>{rect, rect}));
  EXPECT_TRUE(f.owner.m_vAdded.empty());
  EXPECT_TRUE(hooks.samples.empty());
}

}  // namespace small_tools_test
