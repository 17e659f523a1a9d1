#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportProcessor.h"

namespace export_processor_test {

namespace {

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
  EXPECT_EQ(o.m_dAreaRight, 12.0);
  EXPECT_EQ(o.m_dAreaBottom, 12.0);
  EXPECT_EQ(o.m_dTolerance, 0.2);
  EXPECT_EQ(o.m_bWeld, 1);
  EXPECT_EQ(o.m_bCrop, 1);
  EXPECT_EQ(o.m_bDash, 1);
}

TEST(ExportProcessor, OverlappingWeldedShapesBecomeOneUnionAndLoneOnesKeepTheirFlag)
{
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
  std::unique_ptr<CDV_VrimObject> tile(GetCutJobHooks().cropToRect(big.get(), CDV_Box2d{0, 0, 96, 96}));
  ASSERT_NE(tile, nullptr);
  EXPECT_NEAR(tile->GetBounds().maxX, 96, 0.01);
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
  options.m_bCrop = 0;
  processor.Process(options);
  EXPECT_EQ(processor.m_Output, (std::vector<CDV_VrimObject*>{a.get(), b.get()}));
}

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

}  // namespace export_processor_test
