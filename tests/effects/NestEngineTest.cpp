/*
 * Checks the engine that nests parts on a sheet by computing no-fit polygons for pairs of outlines
 * and then choosing positions from them. Some tests feed hand-made outline records straight to
 * NestRecords; others take real objects through AddInput, Prepare, Run or RunPasses and, where the
 * final position matters, ApplyResult. Run leaves its outcome in the engine's part entries and
 * unplaced list, and ApplyResult carries it over to the objects. Sheet sizes and spacing are set
 * in inches, while object coordinates are units, 96 to the inch. Tests that compare engines on
 * drawn rotations give them the same seed, so their results can be compared exactly.
 */
#include "effects/CDV_VrimObjectUtilsNest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <tuple>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EffectsTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGroup.h"

namespace nest_engine_test {

namespace {

using Part = CDV_VrimObjectUtilsNest_ObjectClipper;
using effectstest::NewRect;
using effectstest::Rgb;

// Builds a record without a source object. The corner (x0, y0) is added first, and the no-fit
// polygons are expressed as positions of that first point, so changing the order would change the
// expected coordinates. The id goes into the pair keys and comes back in the placements; sheets
// here use -1, so they cannot collide with parts numbered from 0.
std::unique_ptr<Part> MakeRect(double x0, double y0, double x1, double y1, int64_t id)
{
  auto part = std::make_unique<Part>();
  part->AddOutlinePoint(x0, y0);
  part->AddOutlinePoint(x1, y0);
  part->AddOutlinePoint(x1, y1);
  part->AddOutlinePoint(x0, y1);
  part->m_id = id;
  return part;
}

TEST(NestEngine, SettingsRejectOutOfRangeValuesAndMarkChanges)
{
  CDV_VrimNestSettings s;
  EXPECT_EQ(s.m_nFit, 10);
  EXPECT_EQ(s.m_dSpacing, 0.1);
  EXPECT_EQ(s.m_nRotations, 4);
  EXPECT_EQ(s.m_dSheetWidth, 1.0);
  // A refused value returns false and must leave m_bDirty at 0. The limits are probed closely: 101
  // is one past the accepted fit of 100, and a sheet width of exactly 0 is already refused.
  EXPECT_FALSE(s.SetFit(101));
  EXPECT_FALSE(s.SetSpacing(-0.01));
  EXPECT_FALSE(s.SetRotations(-1));
  EXPECT_FALSE(s.SetSheetWidth(0.0));
  EXPECT_FALSE(s.SetSheetHeight(-2.0));
  EXPECT_EQ(s.m_bDirty, 0);
  EXPECT_TRUE(s.SetFit(100));
  EXPECT_EQ(s.m_bDirty, 1);
  // A second settings object is needed because the accepted SetFit above has already marked the
  // first one dirty.
  CDV_VrimNestSettings t;
  EXPECT_TRUE(t.SetSpacing(0.1));  // unchanged value: not dirty
  EXPECT_EQ(t.m_bDirty, 0);
  t.SetByColor(true);
  EXPECT_EQ(t.m_bDirty, 1);
}

TEST(NestEngine, FitChoosesTheHull)
{
  struct Case
  {
    int64_t fit, concavity;
  };
  // The cases sit on both sides of each step. Below 20 the answer is -1, from 20 to 30 it is 90,
  // and above 30 it falls by one for each unit of fit: 31 gives 90 - 1 = 89 and 100 gives 90 - 70
  // = 20.
  for (const Case& c : {Case{0, -1}, Case{19, -1}, Case{20, 90}, Case{30, 90}, Case{31, 89}, Case{100, 20}})
    EXPECT_EQ(CDV_VrimObjectUtilsNest::ConcavityForFit(c.fit), c.concavity) << c.fit;
}

TEST(NestEngine, TwoSquaresSideBySide)
{
  CDV_VrimObjectUtilsNest nest;
  // With no rotations the parts keep their orientation, which makes the exact positions below
  // predictable.
  nest.m_Settings.m_nRotations = 0;
  auto sheet = MakeRect(0, 0, 100, 50, -1);
  auto a = MakeRect(0, 0, 40, 40, 0);
  auto b = MakeRect(0, 0, 40, 40, 1);
  auto huge = MakeRect(0, 0, 120, 10, 2);
  const auto placements = nest.NestRecords(*sheet, {a.get(), b.get(), huge.get()});
  // The part 120 wide cannot fit on a sheet 100 wide. It is simply missing from the returned list,
  // so callers have to match placements by id and not by position in their input.
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements[0].m_id, 0);
  EXPECT_EQ(placements[0].m_x, 0.0);
  EXPECT_EQ(placements[0].m_y, 0.0);
  EXPECT_EQ(placements[1].m_id, 1);
  // The first square covers x from 0 to 40, so the second one starts where it ends and the two
  // touch without a gap; NestRecords adds no spacing of its own.
  EXPECT_EQ(placements[1].m_x, 40.0);
  EXPECT_EQ(placements[1].m_y, 0.0);
  // These read the caller's own records after the call and pin the winding NestRecords leaves them
  // in: a signed area of at most zero.
  EXPECT_LE(sheet->GetArea(), 0.0);
  EXPECT_LE(a->GetArea(), 0.0);
}

TEST(NestEngine, CancelledBeforeTheNoFitPolygonsPlacesNothing)
{
  CDV_VrimObjectUtilsNest nest;
  auto sheet = MakeRect(0, 0, 100, 50, -1);
  auto a = MakeRect(0, 0, 40, 40, 0);
  // The request comes before NestRecords, so this also shows that starting a nest does not clear
  // an earlier cancel.
  nest.RequestCancel();
  EXPECT_TRUE(nest.IsCancelled());
  EXPECT_TRUE(nest.NestRecords(*sheet, {a.get()}).empty());
  EXPECT_TRUE(nest.m_NfpTable.empty());
}

TEST(NestEngine, RunGrowsOutlinesByHalfTheSpacingAndListsTheUnplaced)
{
  std::unique_ptr<CDV_VrimObject> small(NewRect(500, 500, 596, 548));
  // 2000 units are about 20.8 inches, too large for the 12 inch sheet (1152 units), so this object
  // has to end up unplaced.
  std::unique_ptr<CDV_VrimObject> large(NewRect(0, 0, 2000, 2000));
  CDV_VrimObjectUtilsNest nest;
  nest.AddInput(small.get(), 0);
  nest.AddInput(large.get(), 0);
  CDV_VrimNestSettings settings;
  settings.SetSpacing(0.1);
  settings.SetRotations(0);
  settings.SetSheetWidth(12);
  settings.SetSheetHeight(12);
  nest.Prepare(settings);
  ASSERT_EQ(nest.m_Objects.size(), 2u);
  nest.Run(settings);
  ASSERT_EQ(nest.m_PartRecords.size(), 2u);
  // Part records are keyed by outline pointer, and m_Outlines keeps the order of AddInput, so
  // index 0 is the small object and index 1 the large one.
  const Part& record = *nest.m_PartRecords.at(nest.m_Outlines[0].get());
  double minX, maxX, minY, maxY;
  record.GetExtents(minX, maxX, minY, maxY);
  // Each side grows by half of 0.1 in, which is 4.8 units, so both dimensions gain 9.6. Two
  // neighbours grown this way and touching are then the full spacing apart.
  EXPECT_NEAR(maxX - minX, 96 + 9.6, 1e-9);
  EXPECT_NEAR(maxY - minY, 48 + 9.6, 1e-9);
  EXPECT_TRUE(nest.HasUnplacedParts());
  ASSERT_EQ(nest.m_Unplaced.size(), 1u);
  EXPECT_EQ(nest.m_Unplaced[0], nest.m_Outlines[1].get());

  // The placed part lands at the sheet's corner, half the spacing in; the other stays.
  nest.ApplyResult(nullptr);
  CDV_Box2d box;
  ASSERT_TRUE(CDV_VrimObjectUtilsBase::GetUnionBounds({small.get()}, box));
  EXPECT_NEAR(box.minX, 4.8, 1e-6);
  EXPECT_NEAR(box.minY, 4.8, 1e-6);
  // The left edge at 4.8 plus the object's own width of 96: the growth belongs to the record only,
  // and the object keeps its size.
  EXPECT_NEAR(box.maxX, 100.8, 1e-6);
  ASSERT_TRUE(CDV_VrimObjectUtilsBase::GetUnionBounds({large.get()}, box));
  EXPECT_EQ(box.minX, 0.0);
  EXPECT_EQ(box.maxX, 2000.0);
}

TEST(NestEngine, TurnedObjectWithItsOwnPivotLandsWherePlaced)
{
  // 20 x 10 units on a sheet 14.4 wide and 28.8 high: it fits only upright.
  std::unique_ptr<CDV_VrimObject> bar(NewRect(300, 200, 320, 210));
  CDV_VrimObjectUtilsNest nest;
  // Rotations are drawn from the seed, so a fixed one makes the turn found by this test
  // repeatable.
  nest.SetSeed(7u);
  nest.AddInput(bar.get(), 0);
  CDV_VrimNestSettings settings;
  settings.SetSpacing(0.0);
  settings.SetRotations(4);
  settings.SetSheetWidth(0.15);
  settings.SetSheetHeight(0.3);
  nest.Prepare(settings);
  nest.Run(settings);
  ASSERT_FALSE(nest.HasUnplacedParts());
  const CDV_VrimNestPartEntry& entry = nest.m_PartEntries.begin()->second;
  // Four rotations mean steps of 90 degrees. At 0 or 180 the bar is 20 wide against 14.4, which
  // leaves only the two upright turns.
  EXPECT_TRUE(entry.m_nRotation == 90 || entry.m_nRotation == 270) << entry.m_nRotation;
  nest.ApplyResult(nullptr);
  CDV_Box2d box;
  ASSERT_TRUE(CDV_VrimObjectUtilsBase::GetUnionBounds({bar.get()}, box));
  // Turning the bar about its own pivot, far from the origin, also shifts its bounds. ApplyResult
  // has to make up for that shift, or the box would miss the corner even with the correct
  // rotation. Spacing is 0 here, so the corner is exactly (0, 0).
  EXPECT_NEAR(box.minX, 0.0, 1e-6);
  EXPECT_NEAR(box.minY, 0.0, 1e-6);
  EXPECT_NEAR(box.maxX - box.minX, 10.0, 1e-6);
  EXPECT_NEAR(box.maxY - box.minY, 20.0, 1e-6);
}

TEST(NestEngine, ByColourMakesOnePagePerColourInKeyOrder)
{
  CDV_VrimDocument document(nullptr);
  const int64_t pagesBefore = document.GetPageCount();
  std::vector<std::unique_ptr<CDV_VrimObject>> objects;
  const uint32_t colours[] = {0x0000FF, 0xFF0000, 0x0000FF};  // red, blue, red
  CDV_VrimObjectUtilsNest nest;
  for (int i = 0; i < 3; ++i)
  {
    objects.emplace_back(NewRect(i * 30.0, 0, i * 30.0 + 20, 20));
    objects.back()->SetFillColor(Rgb(colours[i]));
    nest.AddInput(objects.back().get(), 0);
  }
  CDV_VrimNestSettings settings;
  settings.SetByColor(true);
  settings.SetSheetWidth(12);
  settings.SetSheetHeight(12);
  nest.Prepare(settings);
  // Called after Prepare and before any run. It gives each colour a sub-engine with its own
  // settings, part entries and result.
  nest.SplitByColor();
  ASSERT_EQ(nest.GetColorGroupCount(), 2);
  // The key is the colour value with 0xff in the top byte. Red's 0xff0000ff is numerically below
  // blue's 0xffff0000, so red is group 0.
  EXPECT_EQ(nest.GetColorGroupKey(0), 0xff0000ffu);
  EXPECT_EQ(nest.GetColorGroupKey(1), 0xffff0000u);
  // Valid indices are 0 and 1; one past the end yields null instead of failing.
  EXPECT_EQ(nest.GetColorGroup(2), nullptr);
  for (int64_t i = 0; i < nest.GetColorGroupCount(); ++i)
    nest.GetColorGroup(i)->Run(nest.GetColorGroup(i)->m_Settings);
  EXPECT_FALSE(nest.HasUnplacedParts());
  // A run of the engine itself runs every colour's sub-engine.
  nest.GetColorGroup(0)->m_PartEntries.clear();
  nest.GetColorGroup(1)->m_PartEntries.clear();
  // Both groups' entries have just been cleared, so the sizes checked next can only come from this
  // call. One of the 20 allowed attempts is enough because everything fits at once.
  EXPECT_EQ(nest.RunPasses(settings, 20, 5.0), 1);
  EXPECT_EQ(nest.GetColorGroup(0)->m_PartEntries.size(), 2u);
  EXPECT_EQ(nest.GetColorGroup(1)->m_PartEntries.size(), 1u);
  EXPECT_FALSE(nest.HasUnplacedParts());
  nest.ApplyResult(&document);
  // New pages go after those already in the document, so the first colour's page is at index
  // pagesBefore. Its name is made of a number counted from 1, the word Nest and the eight hex
  // digits of the key.
  ASSERT_EQ(document.GetPageCount(), pagesBefore + 2);
  EXPECT_STREQ(document.m_vecPages[pagesBefore]->m_strName.GetBuffer(), "1 Nest ff0000ff");
  EXPECT_STREQ(document.m_vecPages[pagesBefore + 1]->m_strName.GetBuffer(), "2 Nest ffff0000");
  EXPECT_EQ(document.m_vecPages[pagesBefore]->GetRoot()->GetChildCount(), 2);
  EXPECT_EQ(document.m_vecPages[pagesBefore + 1]->GetRoot()->GetChildCount(), 1);
}

}  // namespace

namespace {

TEST(NestEngine, PassesStopWhenAllFitAtTheCountOrOnCancel)
{
  std::unique_ptr<CDV_VrimObject> small(NewRect(0, 0, 48, 48));
  std::unique_ptr<CDV_VrimObject> large(NewRect(0, 0, 500, 500));
  CDV_VrimNestSettings settings;
  settings.SetSheetWidth(2);
  settings.SetSheetHeight(2);

  CDV_VrimObjectUtilsNest fits;
  fits.AddInput(small.get(), 0);
  fits.Prepare(settings);
  // RunPasses takes the greatest number of attempts and a time limit, and returns how many
  // attempts it made. It stops early here because a 48 unit square fits on the 192 unit sheet at
  // the first try.
  EXPECT_EQ(fits.RunPasses(settings, 20, 5.0), 1);

  CDV_VrimObjectUtilsNest tooSmall;
  tooSmall.AddInput(small.get(), 0);
  tooSmall.AddInput(large.get(), 0);
  tooSmall.Prepare(settings);
  // The 500 unit square can never fit on 192 units, so no attempt succeeds and the count of 20
  // ends the passes.
  EXPECT_EQ(tooSmall.RunPasses(settings, 20, 5.0), 20);
  EXPECT_TRUE(tooSmall.HasUnplacedParts());
  EXPECT_EQ(tooSmall.RunPasses(settings, 20, -1.0), 1);  // past the time limit: one attempt

  // A cancel during an attempt ends the passes and places nothing.
  tooSmall.RunPasses(settings, 1, 5.0);
  tooSmall.RequestCancel();
  // The attempt before the cancel could place the small part. Finding both parts in m_Unplaced
  // afterwards therefore shows that a cancelled Run replaces the earlier result and does not leave
  // it standing.
  tooSmall.Run(settings);
  EXPECT_TRUE(tooSmall.IsCancelled());
  EXPECT_EQ(tooSmall.m_Unplaced.size(), 2u);
}

}  // namespace

namespace {

TEST(NestEngine, PlacementStopsOnceCancelled)
{
  auto sheet = MakeRect(0, 0, 100, 50, -1);
  auto part = MakeRect(0, 0, 10, 10, 0);
  for (bool cancel : {false, true})
  {
    // The cancel flag belongs to the engine, so each round needs a new one; the sheet and part can
    // be shared.
    CDV_VrimObjectUtilsNest nest;
    NestNfpPair pair;
    pair.m_pA = sheet.get();
    pair.m_pB = part.get();
    pair.m_pKey = std::make_unique<NestNfpKey>();
    // The worker looks the inner polygon up by its key, so the ids, the inside flag and the
    // rotations must agree with what it is given below: sheet -1, part 0, both unturned.
    pair.m_pKey->Set(-1, 0, 1, 0.0, 0.0);
    // The polygon is filed before any cancel, so an empty result in the second round must come
    // from the placement step and not from a missing polygon.
    nest.ComputeNfp(pair);
    if (cancel)
      nest.RequestCancel();
    CDV_VrimObjectUtilsNest_PlacementWorker worker(sheet.get(), {part.get()}, {0}, {0.0}, &nest);
    auto results = worker.PlacePaths({part.get()});
    ASSERT_TRUE(results && results->size() == 1u);
    // A cancelled worker still returns one result; only its list of placements is empty.
    EXPECT_EQ(results->front()->m_placements.size(), cancel ? 0u : 1u) << cancel;
  }
}

}  // namespace

namespace {

// Where each source object was placed: x, y, rotation, placed.
std::map<CDV_VrimObject*, std::tuple<double, double, int64_t, bool>> PlacementsBySource(
    const CDV_VrimObjectUtilsNest& nest)
{
  // Outline pointers differ from engine to engine, but the source objects are shared, so keying by
  // source lets whole maps be compared with ==. That comparison is exact, down to the last bit of
  // x and y.
  std::map<CDV_VrimObject*, std::tuple<double, double, int64_t, bool>> out;
  for (const auto& [outline, entry] : nest.m_PartEntries)
    out[entry.m_pSource] = {entry.m_dX, entry.m_dY, entry.m_nRotation, entry.m_bPlaced};
  return out;
}

// A seeded mix of rectangles, circles, triangles and (with four kinds) five-pointed stars, laid
// out in a row.
std::vector<std::unique_ptr<CDV_VrimObject>> MixedObjects(uint32_t seed, int count, int kinds)
{
  // The same seed gives the same sizes in the same sequence. Both w and h are drawn for each
  // object, even for shapes that ignore h, so changing the draws for one kind would resize all
  // objects after it.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> size(20.0, 90.0);
  std::vector<std::unique_ptr<CDV_VrimObject>> objects;
  for (int i = 0; i < count; ++i)
  {
    const double w = size(random);
    const double h = size(random);
    const double x = 1000.0 + 100.0 * i;
    // With three kinds the remainder stays at 2 or below and no star is made; with four, each
    // fourth object is one.
    switch (i % kinds)
    {
      case 0: objects.emplace_back(NewRect(x, 0, x + w, h)); break;
      case 1: objects.emplace_back(effectstest::NewCircle(x, 0, w / 2.0)); break;
      case 2:
        objects.emplace_back(
            effectstest::NewPolylineShape({{CDV_Point{x, 0}, CDV_Point{x + w, 0}, CDV_Point{x, h}}}, true));
        break;
      default: {
        std::vector<CDV_Point> star;
        for (int k = 0; k < 10; ++k)
        {
          // Ten corners, 36 degrees apart, alternate between tip and notch. For w = 50 the radii
          // are 25 and 10, which makes the outline clearly concave.
          const double r = k % 2 == 0 ? w / 2.0 : w / 5.0;
          const double a = 3.141592653589793 * k / 5.0;
          star.push_back(CDV_Point{x + r * std::sin(a), r * std::cos(a)});
        }
        objects.emplace_back(effectstest::NewPolylineShape({star}, true));
      }
    }
  }
  return objects;
}

TEST(NestEngine, LinearConvexSumsPlaceLikeClipper)
{
  // A seeded mix of rectangles, circles and triangles; convex hulls (fit 10), four rotations.
  const std::vector<std::unique_ptr<CDV_VrimObject>> objects = MixedObjects(11, 14, 3);
  CDV_VrimNestSettings settings;
  settings.SetSheetWidth(5);
  settings.SetSheetHeight(5);
  settings.SetSpacing(0.1);
  settings.SetRotations(4);
  // Linear sums on one thread, Clipper's sums, and linear sums on four threads, with the
  // rounding dents kept; then as the program nests, with the dents filled.
  struct Config
  {
    bool linear;
    int64_t threads;
    bool fillDents;
  };
  // The second entry is the reference. The first and third must match it exactly, and only the
  // last one may differ, within a bound.
  const Config configs[] = {{true, 1, false}, {false, 1, false}, {true, 4, false}, {true, 1, true}};
  std::map<CDV_VrimObject*, std::tuple<double, double, int64_t, bool>> results[4];
  for (int k = 0; k < 4; ++k)
  {
    CDV_VrimObjectUtilsNest nest;
    // Reads the default before it is overwritten below, since that is what a normal nest runs
    // with.
    EXPECT_TRUE(nest.m_bFillRoundingDents);
    // All four engines need the same seed; otherwise they would draw different rotations and their
    // placements could not be compared.
    nest.SetSeed(3);
    nest.m_bLinearConvexNfp = configs[k].linear;
    nest.m_nNfpThreads = configs[k].threads;
    nest.m_bFillRoundingDents = configs[k].fillDents;
    for (const auto& object : objects)
      nest.AddInput(object.get(), 0);
    nest.Prepare(settings);
    nest.Run(settings);
    results[k] = PlacementsBySource(nest);
  }
  ASSERT_EQ(results[0].size(), objects.size());
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
  // Filled dents move parts by less than their depth (0.01 in, 0.96 units) here, and some do move.
  ASSERT_EQ(results[3].size(), objects.size());
  int moved = 0;
  for (const auto& [source, placement] : results[3])
  {
    const auto& clipper = results[1][source];
    // Filling dents may shift a part slightly, but it must not change its turn or whether it is
    // placed at all.
    EXPECT_EQ(std::get<2>(placement), std::get<2>(clipper));
    EXPECT_EQ(std::get<3>(placement), std::get<3>(clipper));
    EXPECT_LT(std::fabs(std::get<0>(placement) - std::get<0>(clipper)), 0.96);
    EXPECT_LT(std::fabs(std::get<1>(placement) - std::get<1>(clipper)), 0.96);
    // Comparing whole tuples counts a part once, even when both coordinates changed.
    moved += placement != clipper ? 1 : 0;
  }
  // An exact count, tied to these objects. Another seed, size range or drawing order in
  // MixedObjects can change it without any fault in the engine.
  EXPECT_EQ(moved, 6);
  int placed = 0;
  int turned = 0;
  for (const auto& [source, placement] : results[0])
  {
    placed += std::get<3>(placement) ? 1 : 0;
    turned += std::get<2>(placement) != 0 ? 1 : 0;
  }
  EXPECT_EQ(placed, 14);
  // Without at least one turned part, the comparison would say nothing about sums of rotated
  // outlines.
  EXPECT_GT(turned, 0);
}

TEST(NestEngine, ReusedNoFitPolygonsPlaceAsComputedOnes)
{
  const std::vector<std::unique_ptr<CDV_VrimObject>> objects = MixedObjects(5, 12, 4);
  struct Case
  {
    int64_t fit;
    int64_t limit;  // polygon points kept for reuse
    int64_t threads;
  };
  // Fit 10 nests hulls, and fit 30 (concavity 90) keeps more of the stars' shape. The third case
  // adds threads, and the last allows so few points that only part of the polygons can be kept.
  const Case cases[] = {{10, 3000000, 1}, {30, 3000000, 1}, {30, 3000000, 3}, {30, 200, 1}};
  for (const Case& c : cases)
  {
    CDV_VrimNestSettings settings;
    settings.SetSheetWidth(5);
    settings.SetSheetHeight(5);
    settings.SetSpacing(0.1);
    settings.SetRotations(4);
    settings.SetFit(c.fit);
    CDV_VrimObjectUtilsNest reusing;
    CDV_VrimObjectUtilsNest fresh;
    reusing.m_nNfpReuseLimit = c.limit;
    // This engine computes each polygon anew and serves as the reference for the other.
    fresh.m_bReuseNfps = false;
    for (CDV_VrimObjectUtilsNest* nest : {&reusing, &fresh})
    {
      nest->m_nNfpThreads = c.threads;
      for (const auto& object : objects)
        nest->AddInput(object.get(), 0);
      nest->Prepare(settings);
    }
    // Passes with new rotations, then the first rotations again.
    int64_t reused = 0;
    // Seeds 2 to 4 bring in other rotations before seed 1 returns, so reuse has to survive several
    // passes and not just work from one to the next.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 1u})
    {
      reusing.SetSeed(seed);
      fresh.SetSeed(seed);
      reusing.Run(settings);
      fresh.Run(settings);
      EXPECT_EQ(PlacementsBySource(reusing), PlacementsBySource(fresh)) << c.fit << " " << c.limit << " " << seed;
      EXPECT_EQ(fresh.m_LastPass.m_nReused, 0);
      EXPECT_EQ(reusing.m_nfpCache.size(), fresh.m_nfpCache.size());
      // Overwritten in each pass, so after the loop it holds the count for the repeated seed.
      reused = reusing.m_LastPass.m_nReused;
    }
    const int64_t pairs = reusing.m_LastPass.m_nPairs;
    // One inner pair for each of the 12 parts plus 66 pairs between different parts, 78 in all.
    EXPECT_EQ(pairs, 12 + 12 * 11 / 2);
    // The repeated rotations find every pair kept, unless the limit left some out.
    if (c.limit > 1000)
      EXPECT_EQ(reused, pairs) << c.fit;
    else
      EXPECT_LT(reused, pairs) << c.fit;

    // Another spacing changes every record: nothing is reused, and the result is a fresh one.
    settings.SetSpacing(0.2);
    // Run follows without another Prepare, so it has to rebuild the grown outlines from the
    // settings it is handed.
    reusing.Run(settings);
    fresh.Run(settings);
    EXPECT_EQ(reusing.m_LastPass.m_nReused, 0) << c.fit;
    EXPECT_EQ(PlacementsBySource(reusing), PlacementsBySource(fresh)) << c.fit;
  }
}

TEST(NestEngine, RecordsChangedUnderTheSameIdentityAreComputedAgain)
{
  CDV_VrimObjectUtilsNest reusing;
  CDV_VrimObjectUtilsNest fresh;
  fresh.m_bReuseNfps = false;
  std::vector<std::tuple<int64_t, double, double>> results[2];
  for (int k = 0; k < 2; ++k)
  {
    CDV_VrimObjectUtilsNest& nest = k == 0 ? reusing : fresh;
    nest.m_Settings.m_nRotations = 0;
    nest.m_nNfpThreads = 1;
    auto sheet = MakeRect(0, 0, 100, 50, -1);
    auto a = MakeRect(0, 0, 40, 30, 0);
    auto b = MakeRect(0, 0, 20, 20, 1);
    // Files polygons under ids -1, 0 and 1 with rotation 0, the same keys that the second call
    // will ask for.
    nest.NestRecords(*sheet, {a.get(), b.get()});
    // The same identities, another second part: one wider than the sheet, which the polygons
    // of the first call would still place.
    auto sheet2 = MakeRect(0, 0, 100, 50, -1);
    // This part and the second sheet repeat the earlier coordinates, yet the reuse count below
    // must be 0: equal ids and equal points do not make a new record count as the old one. All six
    // records live until the end of the round, so none can take over another's address.
    auto a2 = MakeRect(0, 0, 40, 30, 0);
    auto b2 = MakeRect(0, 0, 110, 10, 1);
    for (const CDV_VrimObjectUtilsNest_Placement& p : nest.NestRecords(*sheet2, {a2.get(), b2.get()}))
      results[k].emplace_back(p.m_id, p.m_x, p.m_y);
    EXPECT_EQ(nest.m_LastPass.m_nReused, 0) << k;
  }
  EXPECT_EQ(results[0], results[1]);
  // Only part 0 remains, at the corner; the second part is 110 wide on a sheet of 100.
  const std::vector<std::tuple<int64_t, double, double>> expected = {{0, 0.0, 0.0}};
  EXPECT_EQ(results[0], expected);
}

}  // namespace

namespace {

TEST(NestEngine, ProgressCountsThePairsOfTheAttempt)
{
  CDV_VrimObjectUtilsNest nest;
  nest.m_Settings.m_nRotations = 0;
  // A single thread makes the sequence of reports fixed, so the whole list can be compared.
  nest.m_nNfpThreads = 1;
  std::vector<std::pair<int64_t, int64_t>> reports;
  nest.SetProgressHook([&reports](int64_t done, int64_t total) { reports.emplace_back(done, total); });
  auto sheet = MakeRect(0, 0, 100, 50, -1);
  auto a = MakeRect(0, 0, 10, 10, 0);
  auto b = MakeRect(0, 0, 10, 20, 1);
  auto c = MakeRect(0, 0, 20, 20, 2);
  nest.NestRecords(*sheet, {a.get(), b.get(), c.get()});
  // Three parts: three inner pairs and 0 + 1 + 2 pairs between parts.
  const std::vector<std::pair<int64_t, int64_t>> expected = {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};
  EXPECT_EQ(reports, expected);
  EXPECT_EQ(nest.m_LastPass.m_nPairs, 6);
  // On a pool the reports start at 0 and end with every pair done.
  CDV_VrimObjectUtilsNest pooled;
  // With several threads only the first and last report are checked, along with the number of
  // polygons filed, which must match the single-threaded engine.
  pooled.m_Settings.m_nRotations = 0;
  pooled.m_nNfpThreads = 3;
  reports.clear();
  pooled.SetProgressHook([&reports](int64_t done, int64_t total) { reports.emplace_back(done, total); });
  auto sheet2 = MakeRect(0, 0, 100, 50, -1);
  auto a2 = MakeRect(0, 0, 10, 10, 0);
  auto b2 = MakeRect(0, 0, 10, 20, 1);
  auto c2 = MakeRect(0, 0, 20, 20, 2);
  pooled.NestRecords(*sheet2, {a2.get(), b2.get(), c2.get()});
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front(), (std::pair<int64_t, int64_t>{0, 6}));
  EXPECT_EQ(reports.back(), (std::pair<int64_t, int64_t>{6, 6}));
  EXPECT_EQ(pooled.m_NfpTable.size(), nest.m_NfpTable.size());
}

}  // namespace

}  // namespace nest_engine_test

namespace nest_engine_test {

// A clipped group takes its place in a nest by what it shows: its part is the square's piece
// inside the clip (one inch wide), not the two-inch square nor the clip path.
TEST(NestEngine, AClippedGroupIsNestedByWhatItShows)
{
  auto group = std::make_unique<CDV_VrimObjectGroup>();
  group->AddChild(NewRect(0, 0, 192, 192));
  group->AddChild(NewRect(96, -400, 192, 400));
  group->SetClip(1);
  Part part;
  ASSERT_TRUE(part.BuildFromObject(group.get(), 0.0));
  // The visible piece has 96 x 192 = 18432 square units, against 36864 for the square and 76800
  // for the clip path, so a tolerance of 1 clearly tells them apart. The absolute value leaves the
  // winding open.
  EXPECT_NEAR(std::fabs(part.GetArea()), 96.0 * 192.0, 1.0);
}

}  // namespace nest_engine_test
