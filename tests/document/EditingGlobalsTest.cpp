// The editing globals: the clamped fill alpha, the change counter's clearing read, and the save
// and restore pair around a temporary document.
#include <gtest/gtest.h>

#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"

namespace editing_globals_test {

TEST(EditingGlobals, FillAlphaIsClampedToTheUnitRange)
{
  const double before = GetFillAlpha();
  EXPECT_EQ(GetFillAlpha(), 0.8);
  // NaN has to end as 0, although it compares false against both limits.
  const std::pair<double, double> rows[] = {{1.5, 1.0}, {-0.2, 0.0}, {0.25, 0.25}, {1.0, 1.0}, {NAN, 0.0}};
  for (const auto& [in, stored] : rows) {
    EXPECT_EQ(SetFillAlpha(in), stored) << in;
    EXPECT_EQ(GetFillAlpha(), stored) << in;
  }
  SetFillAlpha(before);
}

TEST(EditingGlobals, ReadingWithTheClearFlagLeavesZero)
{
  // The counter is global and other edits add to it, so it is cleared before counting.
  ResetObjectChangeCounter();
  AddObjectChanges(3);
  EXPECT_EQ(ReadObjectChangeCounter(false), 3);
  EXPECT_EQ(ReadObjectChangeCounter(false), 3);
  EXPECT_EQ(ReadObjectChangeCounter(true), 3);
  EXPECT_EQ(ReadObjectChangeCounter(false), 0);
}

TEST(EditingGlobals, RestoreBringsBackTheIdCounterButNotTheToolValues)
{
  const double alpha = GetFillAlpha();
  const double zoom = GetViewZoom();
  SetViewZoom(1.5);
  SaveEditingGlobals();
  const int64_t nextId = g_nNextObjectId;
  {
    // The two objects take nextId and nextId + 1. They are gone before the restore rewinds the
    // counter, so no live object of this test shares an id handed out again.
    CDV_VrimObject a, b;
    EXPECT_EQ(b.m_nId, nextId + 1);
  }
  SetViewZoom(3.0);
  SetRenderResolution(300, 300);
  SetFillAlpha(0.3);
  SetCalibrateClampLimits(0.1, 0.2, 0.3, 0.4);
  RestoreEditingGlobals();
  EXPECT_EQ(g_nNextObjectId, nextId);
  EXPECT_EQ(GetViewZoom(), 1.5);
  double rx = 0, ry = 0;
  GetRenderResolution(rx, ry);
  EXPECT_EQ(rx, 96.0);
  EXPECT_EQ(ry, 96.0);
  double limits[4];
  GetCalibrateClampLimits(limits);
  EXPECT_EQ(limits[0], 0.286);
  EXPECT_EQ(limits[3], 1.0);
  EXPECT_EQ(GetFillAlpha(), 0.3);  // not part of the saved set
  // Both need putting back by hand: the alpha is outside the saved set, and the zoom was already
  // changed to 1.5 before the save, so the restore returns it to 1.5 and not to its first value.
  SetFillAlpha(alpha);
  SetViewZoom(zoom);
}

}  // namespace editing_globals_test
