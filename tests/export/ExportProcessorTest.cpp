/*
 * Runs the export processor on drawings made of rectangles and checks which objects come out and
 * in what order. Inputs go in through AppendUnique, Process applies weld, crop and dash as the
 * options say, and the result is read from m_Output or through CollectOutput. An object that no
 * rule changes comes out as the same pointer, while a changed one is a new object, so comparing
 * pointers tells them apart. Object coordinates are design units, 96 to the inch, but the area in
 * the options is in inches. The tests that install the global cut job hooks put empty ones back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportProcessor.h"

namespace export_processor_test {

namespace {

// The caller takes over the returned shape. Its bounds are recomputed once the path is in, since
// the tests and the grouping work from the box.
CDV_VrimObjectShape* NewRect(double left, double top, double right, double bottom)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{left, top, right, bottom});
  shape->RecomputeBoundsFromPaths();
  return shape;
}

CDV_VrimExportProcessOptions Options()
{
  CDV_VrimExportProcessOptions options;
  CDV_VrimExportProcessOptions::Init(options);
  return options;
}

}  // namespace

TEST(ExportProcessor, DefaultOptions)
{
  const CDV_VrimExportProcessOptions o = Options();
  // The default area is 12 inches, which is 12 x 96 = 1152 design units on each side.
  EXPECT_EQ(o.m_dAreaRight, 12.0);
  EXPECT_EQ(o.m_dAreaBottom, 12.0);
  EXPECT_EQ(o.m_dTolerance, 0.2);
  EXPECT_EQ(o.m_bWeld, 1);
  EXPECT_EQ(o.m_bCrop, 1);
  EXPECT_EQ(o.m_bDash, 1);
}

TEST(ExportProcessor, OverlappingWeldedShapesBecomeOneUnionAndLoneOnesKeepTheirFlag)
{
  // The first two overlap between 50 and 100 and both get the weld flag. The third has the flag
  // but nothing to join, and the fourth has no flag, so four inputs give three outputs.
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 100, 100)), b(NewRect(50, 50, 150, 150)),
      lone(NewRect(300, 300, 400, 400)), plain(NewRect(500, 0, 600, 100));
  a->SetWeld(1);
  b->SetWeld(1);
  lone->SetWeld(1);
  CDV_VrimExportProcessor processor;
  processor.AppendUnique({a.get(), b.get(), plain.get(), lone.get()});
  processor.Process(Options());
  ASSERT_EQ(processor.m_Output.size(), 3u);
  CDV_VrimObject* united = processor.m_Output[0];
  EXPECT_NE(united, a.get());
  // A single subpath shows that the outlines were really merged and not just put side by side in
  // one object.
  EXPECT_EQ(united->GetOwnPathList().GetSubpathCount(), 1);
  EXPECT_EQ(processor.m_Output[1], plain.get());
  EXPECT_EQ(processor.m_Output[2], lone.get());
  // The document's objects keep their flags and geometry.
  uint8_t weld = 0;
  lone->GetWeld(weld);
  EXPECT_EQ(weld, 1);
  a->GetWeld(weld);
  EXPECT_EQ(weld, 1);
  EXPECT_EQ(a->GetBounds().maxX, 100);
}

TEST(ExportProcessor, ObjectsPastTheAreaAreCroppedAndNoneNeverComesOut)
{
  // The second rectangle ends at 1153, one unit past the area, and must be cropped to 1152. The
  // third lies wholly outside, so nothing of it is left to output.
  std::unique_ptr<CDV_VrimObject> inside(NewRect(0, 0, 100, 100)), past(NewRect(1100, 0, 12 * 96 + 1, 100)),
      away(NewRect(2000, 2000, 2100, 2100)), none(NewRect(10, 10, 20, 20));
  none->SetCutDrawType(9);
  CDV_VrimExportProcessor processor;
  processor.AppendUnique({inside.get(), past.get(), away.get(), none.get()});
  processor.Process(Options());
  std::vector<CDV_VrimObject*> out;
  processor.CollectOutput(out, 0);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], inside.get());
  EXPECT_NE(out[1], past.get());
  EXPECT_NEAR(out[1]->GetBounds().maxX, 12 * 96, 0.01);
  EXPECT_EQ(past->GetBounds().maxX, 12 * 96 + 1);  // the document's object is unchanged
}

// Despite the method's name an object can be in the list twice. Of the four pointers added, the
// two entries of a end up next to each other and become one, while the two of b are kept apart by
// a and both stay. The list does not follow the order of the calls either: it begins with b.
TEST(ExportProcessor, AppendUniqueDropsNeighbouringDuplicatesOnly)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 1, 1)), b(NewRect(0, 0, 2, 2));
  CDV_VrimExportProcessor processor;
  processor.AppendUnique({a.get(), b.get()});
  processor.AppendUnique({b.get(), a.get()});
  EXPECT_EQ(processor.m_Inputs, (std::vector<CDV_VrimObject*>{b.get(), a.get(), b.get()}));
}

TEST(ExportProcessor, InstallerFillsTheCutJobHooks)
{
  InstallExportCutJobHooks();
  ASSERT_NE(GetCutJobHooks().cropToRect, nullptr);
  ASSERT_NE(GetCutJobHooks().collectCuttable, nullptr);
  std::unique_ptr<CDV_VrimObject> big(NewRect(0, 0, 300, 300));
  // This hook takes its rectangle in design units, so 96 is one inch, and returns a new object
  // that the caller must delete.
  std::unique_ptr<CDV_VrimObject> tile(GetCutJobHooks().cropToRect(big.get(), CDV_Box2d{0, 0, 96, 96}));
  ASSERT_NE(tile, nullptr);
  EXPECT_NEAR(tile->GetBounds().maxX, 96, 0.01);
  // The hooks are global to the process, so they are emptied again for the tests that run later.
  GetCutJobHooks() = CDV_VrimCutJobHooks();
}

TEST(ExportProcessor, AFailedUnionOutputsTheMembers)
{
  // Two welded shapes without any outline: their boxes meet, but the union gives nothing.
  std::unique_ptr<CDV_VrimObject> a(CDV_VrimObjectShape::Create()), b(CDV_VrimObjectShape::Create());
  a->SetWeld(1);
  b->SetWeld(1);
  CDV_VrimExportProcessor processor;
  processor.AppendUnique({a.get(), b.get()});
  CDV_VrimExportProcessOptions options = Options();
  // With the crop off, the weld step alone decides what comes out.
  options.m_bCrop = 0;
  processor.Process(options);
  // When the union yields nothing, the original members are passed on in their input order, so a
  // failed weld does not lose objects.
  EXPECT_EQ(processor.m_Output, (std::vector<CDV_VrimObject*>{a.get(), b.get()}));
}

// Groups are built from the last object backwards, so the last object's group comes first in the
// result, and within a group the object that started it comes first. Boxes that only share an edge
// count as meeting, as in "touching" at x = 10. In "three in a row" the boxes 18 to 30 and 0 to 10
// do not meet, but the one from 8 to 20 links them.
TEST(ExportProcessor, GroupsGrowWithTheBoxesOfTheirMembers)
{
  struct Case
  {
    const char* name;
    std::vector<CDV_Box2d> boxes;
    std::vector<std::vector<int>> groups;  // indexes into boxes, first member first
  };
  const std::vector<Case> cases = {
      // c touches neither a nor b, but lies in the box around both: all three are one group.
      {"growing box", {{0, 0, 10, 10}, {5, 5, 100, 15}, {50, 0, 60, 4}}, {{2, 1, 0}}},
      {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{1, 0}}},
      {"apart", {{0, 0, 1, 1}, {5, 5, 6, 6}}, {{1}, {0}}},
      // The last object joins the group of the one after it, the first stays alone.
      {"three in a row", {{100, 100, 110, 110}, {0, 0, 10, 10}, {8, 0, 20, 10}, {18, 0, 30, 10}}, {{3, 2, 1}, {0}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The grouping works on plain pointers, so this vector keeps the objects alive until the
    // comparison is done.
    std::vector<std::unique_ptr<CDV_VrimObject>> owned;
    std::vector<CDV_VrimObject*> objects;
    for (const CDV_Box2d& b : c.boxes)
    {
      owned.emplace_back(NewRect(b.minX, b.minY, b.maxX, b.maxY));
      objects.push_back(owned.back().get());
    }
    std::vector<std::vector<CDV_VrimObject*>> expected;
    for (const std::vector<int>& group : c.groups)
    {
      expected.emplace_back();
      for (int i : group)
        expected.back().push_back(objects[i]);
    }
    EXPECT_EQ(GroupOverlappingObjects(objects), expected);
  }
}

// The last member, b, starts the group, so the union comes after the plain shape although a was
// added before it. Its box spans both members, from 0 to 150.
TEST(ExportProcessor, TheUnionTakesThePlaceOfTheMemberThatStartedItsGroup)
{
  std::unique_ptr<CDV_VrimObject> a(NewRect(0, 0, 100, 100)), plain(NewRect(500, 0, 600, 100)),
      b(NewRect(50, 50, 150, 150));
  a->SetWeld(1);
  b->SetWeld(1);
  CDV_VrimExportProcessor processor;
  processor.AppendUnique({a.get(), plain.get(), b.get()});
  processor.Process(Options());
  ASSERT_EQ(processor.m_Output.size(), 2u);
  EXPECT_EQ(processor.m_Output[0], plain.get());
  const CDV_Box2d united = processor.m_Output[1]->GetBounds();
  EXPECT_EQ(united.minX, 0);
  EXPECT_EQ(united.maxX, 150);
  EXPECT_EQ(united.maxY, 150);
}

// Weld, crop and dash together: each input is stood for by what the rules give it. The area is
// 12 x 11 inches (1152 x 1056 units); "past" reaches 48 units past its right edge.
TEST(ExportProcessor, EachInputIsStoodForByWhatWeldCropAndDashGiveIt)
{
  // Two lengths are in use, 5 and 5, which makes a dashed stroke for the rows that ask for one.
  CDV_VrimLineStyle dashed;
  dashed.m_dLengths[0] = 5;
  dashed.m_dLengths[1] = 5;
  dashed.m_nCount = 2;
  // What is expected in an input's place. Dropped means that the input has no entry in the output
  // at all; each of the others stands for exactly one.
  enum Stand
  {
    Self,
    Dropped,
    Crop,
    Dash,
    CropDash,
    Union,
    CropUnion
  };
  struct Input
  {
    const char* name;
    CDV_Box2d box;
    bool weld, dash, none;
    Stand stand;
  };
  // The order of the rows matters: the checks of a union take its first member from the row just
  // above, so the two rows of a welded pair must stay together. Pairs aside, the boxes lie clear
  // of each other, so no other weld can happen.
  const Input inputs[] = {
      {"plain", {0, 0, 100, 100}, false, false, false, Self},
      {"cut action none", {0, 200, 100, 300}, false, false, true, Dropped},
      {"dashed", {200, 0, 300, 100}, false, true, false, Dash},
      {"past", {1100, 0, 1200, 100}, false, false, false, Crop},
      {"past, dashed", {1100, 200, 1200, 300}, false, true, false, CropDash},
      {"weld flag, alone", {400, 400, 500, 500}, true, false, false, Self},
      {"weld flag, alone, dashed", {400, 600, 500, 700}, true, true, false, Dash},
      // The union stands where the member that started its group (the last) stood; a member
      // welded away gives no dash of its own.
      {"welded pair, first, dashed", {600, 0, 700, 100}, true, true, false, Dropped},
      {"welded pair, second", {650, 50, 750, 150}, true, false, false, Union},
      {"welded pair past, first", {1100, 600, 1200, 700}, true, false, false, Dropped},
      {"welded pair past, second", {1150, 650, 1250, 750}, true, false, false, CropUnion},
      {"weld flag, alone, past", {1100, 900, 1200, 1000}, true, false, false, Crop},
  };
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> objects;
  for (const Input& in : inputs)
  {
    owned.emplace_back(NewRect(in.box.minX, in.box.minY, in.box.maxX, in.box.maxY));
    if (in.weld)
      owned.back()->SetWeld(1);
    if (in.dash)
      owned.back()->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &dashed);
    if (in.none)
      owned.back()->SetCutDrawType(9);
    objects.push_back(owned.back().get());
  }
  CDV_VrimExportProcessor processor;
  processor.AppendUnique(objects);
  CDV_VrimExportProcessOptions options = Options();
  // Eleven inches are 1056 units and the lowest box ends at 1000, so only the right edge of the
  // area crops anything.
  options.m_dAreaBottom = 11;
  processor.Process(options);
  // Counts through the output separately from the inputs, since a dropped input uses up no entry.
  // The twelve rows drop three, which leaves nine outputs.
  size_t at = 0;
  for (size_t i = 0; i < std::size(inputs); ++i)
  {
    const Input& in = inputs[i];
    SCOPED_TRACE(in.name);
    if (in.stand == Dropped)
      continue;
    ASSERT_LT(at, processor.m_Output.size());
    CDV_VrimObject* out = processor.m_Output[at++];
    const CDV_Box2d b = out->GetBounds();
    switch (in.stand)
    {
      case Self: EXPECT_EQ(out, objects[i]); break;
      case Dash:
        EXPECT_EQ(out->m_nKind, kVrimKindDash);
        // The dashes must stay inside the box they came from, but need not reach its edges, as a
        // gap may fall there.
        EXPECT_GE(b.minX, in.box.minX);
        EXPECT_LE(b.maxX, in.box.maxX);
        break;
      case Crop:
      case CropDash:
        EXPECT_NE(out, objects[i]);
        // Compares two conditions at once: the result must be a dash object for CropDash and must
        // not be one for Crop.
        EXPECT_EQ(out->m_nKind == kVrimKindDash, in.stand == CropDash);
        EXPECT_GE(b.minX, in.box.minX - 0.01);
        EXPECT_LE(b.maxX, 1152 + 0.01);
        // Only a solid outline is sure to touch the cut edge. For dashes just the upper limit
        // above holds.
        if (in.stand == Crop)
          EXPECT_NEAR(b.maxX, 1152, 0.01);
        EXPECT_EQ(objects[i]->GetBounds().maxX, in.box.maxX);  // the document's object is unchanged
        break;
      case Union:
        EXPECT_NE(out, objects[i]);
        EXPECT_NE(out->m_nKind, kVrimKindDash);
        // The union reaches from the first member's left side to the second's right and bottom:
        // for the pair at 600 that is 600 to 750 across and down to 150.
        EXPECT_EQ(b.minX, inputs[i - 1].box.minX);
        EXPECT_EQ(b.maxX, in.box.maxX);
        EXPECT_EQ(b.maxY, in.box.maxY);
        break;
      case CropUnion:
        // The crop works on the finished union: the pair spans 1100 to 1250, and only its right
        // side is cut back, to 1152.
        EXPECT_EQ(b.minX, inputs[i - 1].box.minX);
        EXPECT_NEAR(b.maxX, 1152, 0.01);
        EXPECT_EQ(b.maxY, in.box.maxY);
        break;
      default: break;
    }
  }
  // Nothing may be left over, so an unexpected extra object fails here.
  EXPECT_EQ(at, processor.m_Output.size());
}

// The cut's collection as the program installs it, for a drawing of 20,000 squares placed as one
// group (as File > Import places it) on a 12 x 12-inch mat: 100 rows of 200 squares of 4 units,
// 6 apart, the column 191 across the right edge of the cut area (1152 units), the 8 after it
// beyond it. Every 50th square inside is dashed, every 97th cut with the action none.
TEST(ExportProcessor, TwentyThousandSquaresOfAnImportComeOutOfTheCutsCollection)
{
  CDV_VrimLineStyle dashed;
  dashed.m_dLengths[0] = 1;
  dashed.m_dLengths[1] = 1;
  dashed.m_nCount = 2;
  CDV_VrimDocument document(nullptr);
  document.SetMatSize(12, 12);
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  auto* group = new CDV_VrimObjectGroup();
  // Column 191 starts at 4 + 6 x 191 = 1150 and ends at 1154, so it straddles the edge at 1152.
  // Column 190 ends at 1148, still inside, and column 192 starts at 1156, already outside.
  constexpr int kRows = 100, kColumns = 200, kAcross = 191;
  int inside = 0, dashes = 0, none = 0;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col)
    {
      const double x = 4 + 6 * col, y = 4 + 6 * row;
      CDV_VrimObjectShape* square = NewRect(x, y, x + 4, y + 4);
      if (col < kAcross)
      {
        // Numbers only the squares that lie wholly inside, 191 x 100 = 19,100 of them.
        const int n = inside++;
        // The action none is tested before the dash, so a square due for both, such as number
        // 4849, counts once, as none. That makes 196 without a cut and 379 dashed.
        if (n % 97 == 96)
        {
          square->SetCutDrawType(9);
          ++none;
        }
        else if (n % 50 == 49)
        {
          square->SetRare(&CDV_VrimObjectRareFields::m_pCustomStroke, &dashed);
          ++dashes;
        }
      }
      group->AddChild(square);
    }
  // The group's own box has to cover its children before the group goes onto the page.
  group->RecomputeBoundsFromChildren();
  page->AddObject(group, 0, nullptr);
  InstallExportCutJobHooks();
  // This hook takes its area in inches, unlike the crop hook, which works in design units.
  const double area[4] = {0, 0, 12, 12};
  std::vector<CDV_VrimObject*> out;
  std::unique_ptr<CDV_VrimCutCollection> owner;
  // The result is a list of plain pointers. The collection handed back in owner stays in scope
  // while they are read below.
  GetCutJobHooks().collectCuttable(page, area, nullptr, out, owner);
  // Emptied before the first assertion, since a failing one leaves the test at once and would skip
  // the reset.
  GetCutJobHooks() = CDV_VrimCutJobHooks();
  // Each square inside once (the dashed ones as their dashes), each across the edge as its crop.
  ASSERT_EQ(out.size(), static_cast<size_t>(inside - none + kRows));
  int dashObjects = 0, crops = 0;
  for (CDV_VrimObject* o : out)
  {
    const CDV_Box2d b = o->GetBounds();
    EXPECT_LE(b.maxX, 1152 + 0.01);
    dashObjects += o->m_nKind == kVrimKindDash ? 1 : 0;
    // The left side tells a crop from the rest: crops start at 1150, while the last column inside
    // starts at 1144.
    if (b.minX >= 4 + 6 * kAcross - 0.01)
    {
      ++crops;
      EXPECT_NEAR(b.maxX, 1152, 0.01);
    }
  }
  EXPECT_EQ(dashObjects, dashes);
  EXPECT_EQ(crops, kRows);
  // In the drawing's order: the first row's first square first, the last row's crop last.
  EXPECT_EQ(out.front()->GetBounds().minX, 4);
  EXPECT_EQ(out.front()->GetBounds().minY, 4);
  // The last row starts at 4 + 6 x 99 = 598.
  EXPECT_NEAR(out.back()->GetBounds().minY, 4 + 6 * (kRows - 1), 0.01);
  EXPECT_NEAR(out.back()->GetBounds().maxX, 1152, 0.01);
}

}  // namespace export_processor_test
