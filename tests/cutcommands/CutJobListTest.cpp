#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CutJobTestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutcommands/CDV_VrimCutJobToolData.h"
#include "cutcommands/CDV_VrimCutObjectSorter.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPen.h"
#include "document/ObjectTestShapes.h"
#include "image/CDV_Image.h"

namespace cut_job_list_test {

using cutjobtest::FakeCutter;

namespace {

CDV_Color Rgb(uint32_t rgb)
{
  CDV_Color c;
  c.SetFromRgbValue(rgb);
  return c;
}

std::string Name(const CDV_VrimCutJob* job)
{
  return job->m_strName.GetBuffer();
}

// Objects owned by the test: rectangles in inches with a fill colour, a cut type and a tool.
struct Design
{
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
  std::vector<CDV_VrimObject*> all;
  CDV_VrimObject* Add(uint32_t fill, int cutType = 0, int64_t tool = 0, double left = 0, double w = 1)
  {
    CDV_VrimObject* o = vrimtest::NewRect(left, 0, w, w);
    o->RecomputeBoundsFromPaths();
    o->m_nFillType = 1;
    o->m_clrFill = Rgb(fill);
    o->m_nCutDrawType = cutType;
    o->m_nTool = tool;
    o->m_nOrder = static_cast<int64_t>(owned.size()) + 1;
    owned.emplace_back(o);
    all.push_back(o);
    return o;
  }
};

CDV_VrimCutJob* ColorJob(uint32_t rgb, bool tile = false)
{
  auto* job = new CDV_VrimCutJob(0);
  job->m_nFlags = JOB_COLOR;
  job->m_Color = Rgb(rgb);
  job->m_bTile = tile ? 1 : 0;
  return job;
}

// The document's mat, 12 by 24 inches, lies across; its one page.
CDV_VrimPage* AddPageAcrossTheMat(CDV_VrimDocument& document)
{
  if (!document.SetMatSize(12, 24))
    return nullptr;
  document.m_nOrientation = kVrimOrientationVertical;
  document.UpdateCutArea();
  document.AddPage(new CDV_VrimPage(&document));
  return document.GetCurrentPage();
}

}  // namespace

TEST(CutJobList, NeighboursAndIndexes)
{
  CDV_VrimCutJobList list;
  EXPECT_FALSE(list.AddJob(nullptr));
  auto* a = new CDV_VrimCutJob(0);
  auto* b = new CDV_VrimCutJob(0);
  list.AddJob(a);
  list.AddJob(b);
  CDV_VrimCutJob stranger(0);
  EXPECT_EQ(list.GetJob(-1), nullptr);
  EXPECT_EQ(list.GetJob(2), nullptr);
  EXPECT_EQ(list.GetPrevJob(a), nullptr);
  EXPECT_EQ(list.GetNextJob(b), nullptr);
  EXPECT_EQ(list.GetNextJob(a), b);
  EXPECT_EQ(list.GetPrevJob(b), a);
  EXPECT_EQ(list.GetNextJob(&stranger), nullptr);
  EXPECT_EQ(a->GetNextJob(), b);
}

TEST(CutJobList, CountJobChanges)
{
  CDV_VrimCutJobList list;
  list.AddJob(ColorJob(0x0000FF));
  list.AddJob(ColorJob(0x0000FF));
  list.AddJob(ColorJob(0xFF0000));
  EXPECT_EQ(list.CountJobChanges(), 2);
  CDV_VrimCutJobList tiles;
  tiles.AddJob(ColorJob(0x0000FF));
  tiles.AddJob(ColorJob(0x0000FF, true));
  EXPECT_EQ(tiles.CountJobChanges(), 2);
}

TEST(CutJobList, ContinuationOfChainedJobs)
{
  for (auto [second, continued] : {std::pair<uint32_t, bool>{0x0000FF, true}, {0x00FF00, false}})
  {
    CDV_VrimCutJobList list;
    CDV_VrimCutJob* a = ColorJob(0x0000FF);
    CDV_VrimCutJob* b = ColorJob(second);
    a->m_nFlags |= JOB_CHAINED;
    b->m_nFlags |= JOB_CHAINED;
    list.AddJob(a);
    list.AddJob(b);
    list.AddJob(new CDV_VrimCutJob(0));
    EXPECT_EQ(a->IsContinuedByNext(), continued);
    EXPECT_EQ(a->CountContinuations(), continued ? 1 : 0);
    EXPECT_FALSE(b->IsContinuedByNext());
  }
}

TEST(CutJobList, CopiesGrid)
{
  Design d;
  CDV_VrimCutJobList list;
  list.m_bSwapExtents = 1;
  list.m_colorGroups.SetObjects({d.Add(0x0000FF, 0, 0, 0, 2.9)});
  EXPECT_FALSE(list.SetCopiesAreaHeight(0.99));
  EXPECT_EQ(list.m_dCopiesAreaHeight, 1.0);
  EXPECT_TRUE(list.SetCopiesGapAlongWidth(0));
  EXPECT_FALSE(list.SetCopiesAlongHeight(0));
  EXPECT_TRUE(list.SetCopiesGapAlongHeight(0.1));
  list.SetCopiesFit(true);
  EXPECT_TRUE(list.SetCopiesAreaHeight(12));
  EXPECT_EQ(list.m_nCopiesAlongHeight, 4);
  double h = 0, w = 0;
  list.GetCopiesSize(h, w);
  EXPECT_NEAR(h, 12.0, 1e-9);
}

TEST(CutJobList, FitCopiesKeepsCountsWithoutExtentOrGap)
{
  CDV_VrimCutJobList list;
  list.SetCopiesAlongHeight(3);
  list.SetCopiesGapAlongHeight(0);
  list.SetCopiesGapAlongWidth(0);
  list.SetCopiesFit(true);
  EXPECT_EQ(list.m_nCopiesAlongHeight, 3);
  EXPECT_EQ(list.m_nCopiesAlongWidth, 1);
}

TEST(CutJobBuild, BladeWithPromptMakesACutJobThenADrawJob)
{
  Design d;
  CDV_VrimObject* cut = d.Add(0x0000FF, 0);
  CDV_VrimObject* draw = d.Add(0x0000FF, 1);
  FakeCutter cutter;
  cutter.m_Cut[0].m_bBladePrompt = true;
  cutter.m_Draw[0].m_nSpeed = 77;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 2);
  EXPECT_EQ(list.GetJob(0)->m_nJobType, 0);
  EXPECT_EQ(list.GetJob(0)->m_vObjects, std::vector<CDV_VrimObject*>{cut});
  EXPECT_EQ(list.GetJob(1)->m_nJobType, 1);
  EXPECT_EQ(list.GetJob(1)->m_vObjects, std::vector<CDV_VrimObject*>{draw});
  EXPECT_EQ(list.GetJob(1)->m_ToolData0.m_nSpeed, 77);
  EXPECT_EQ(Name(list.GetJob(0)), "");
  EXPECT_EQ(Name(list.GetJob(1)), "");
  // Without the prompt flag the draw objects are not cut.
  cutter.m_Cut[0].m_bBladePrompt = false;
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  EXPECT_EQ(list.GetJob(0)->m_vObjects, std::vector<CDV_VrimObject*>{cut});
}

TEST(CutJobBuild, PenJobsComeFirstInPenNumberOrder)
{
  Design d;
  CDV_VrimObject* cut = d.Add(0x0000FF, 0);
  CDV_VrimObject* pen7 = d.Add(0x0000FF, 1);
  CDV_VrimObject* pen3 = d.Add(0x0000FF, 1);
  for (auto [o, id] : {std::pair<CDV_VrimObject*, int64_t>{pen7, 7}, {pen3, 3}})
  {
    CDV_VrimPen pen;
    pen.m_nPenId = id;
    o->SetStrokePen(&pen);
    o->m_nStrokeType = 2;
  }
  FakeCutter cutter;
  cutter.m_Cut[0].m_bForceDefaults = true;
  cutter.m_bSplitPens = true;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 3);
  ASSERT_TRUE(list.GetJob(0)->m_pPen);
  EXPECT_EQ(list.GetJob(0)->m_pPen->m_nPenId, 3);
  EXPECT_EQ(list.GetJob(0)->m_vObjects, std::vector<CDV_VrimObject*>{pen3});
  EXPECT_EQ(list.GetJob(0)->m_nJobType, 0);  // the fields of the job it came from
  EXPECT_EQ(list.GetJob(1)->m_pPen->m_nPenId, 7);
  EXPECT_EQ(list.GetJob(2)->m_vObjects, std::vector<CDV_VrimObject*>{cut});
}

// A machine whose second tool creases takes pen jobs of its first tool alone: the second tool's
// job keeps its draw object. Any other machine splits the pens off both tools' jobs. The jobs of
// the two tools then pair up one by one into jobs of both tools: the two pen jobs and the two cut
// jobs, or the first tool's pen job and the second tool's one job.
TEST(CutJobBuild, PenJobsOfTheFirstToolOnlyLeaveTheSecondToolsDrawObjects)
{
  Design d;
  CDV_VrimObject* cut0 = d.Add(0x0000FF, 0, 0);
  CDV_VrimObject* pen3 = d.Add(0x0000FF, 1, 0);
  CDV_VrimObject* cut1 = d.Add(0x0000FF, 0, 1);
  CDV_VrimObject* pen7 = d.Add(0x0000FF, 1, 1);
  for (auto [o, id] : {std::pair<CDV_VrimObject*, int64_t>{pen3, 3}, {pen7, 7}})
  {
    CDV_VrimPen pen;
    pen.m_nPenId = id;
    o->SetStrokePen(&pen);
    o->m_nStrokeType = 2;
  }
  struct Case
  {
    bool firstToolOnly;
    std::vector<std::vector<CDV_VrimObject*>> jobs;
  };
  const Case cases[] = {
      {false, {{pen3, pen7}, {cut0, cut1}}},
      {true, {{pen3, cut1, pen7}, {cut0}}},
  };
  for (const Case& c : cases)
  {
    FakeCutter cutter(1, 2);
    cutter.m_nSelector[1] = 0;  // both tools cut
    cutter.m_Cut[0].m_bForceDefaults = cutter.m_Cut[1].m_bForceDefaults = true;
    cutter.m_bSplitPens = true;
    cutter.m_bFirstToolPens = c.firstToolOnly;
    CDV_VrimCutJobList list;
    list.m_colorGroups.SetObjects(d.all);
    list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter);
    std::vector<std::vector<CDV_VrimObject*>> jobs;
    for (int64_t index = 0; index < list.GetJobCount(); ++index)
      jobs.push_back(list.GetJob(index)->m_vObjects);
    EXPECT_EQ(jobs, c.jobs) << "first tool only: " << c.firstToolOnly;
  }
}

TEST(CutJobBuild, ColorJobsAreNamedAndOrderedByGroup)
{
  Design d;
  CDV_VrimObject* red = d.Add(0x0000FF);
  CDV_VrimObject* blue = d.Add(0xFF0000);
  d.Add(0x0000FF);
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  CDV_VrimCutJobBuildOptions options;
  options.m_nColorJobs = 1;
  ASSERT_EQ(list.BuildJobs(options, &cutter), 2);
  EXPECT_EQ(Name(list.GetJob(0)), " Color #FF0000");
  EXPECT_EQ(Name(list.GetJob(1)), " Color #0000FF");
  EXPECT_EQ(list.GetJob(0)->m_vObjects.front(), red);
  EXPECT_EQ(list.GetJob(1)->m_vObjects.front(), blue);
  EXPECT_TRUE(list.GetJob(0)->IsColorJob());
  // The user moves blue first: the jobs follow the groups.
  list.m_colorGroups.MoveGroup(1, 0);
  ASSERT_EQ(list.BuildJobs(options, &cutter), 2);
  EXPECT_EQ(Name(list.GetJob(0)), " Color #0000FF");
}

// 100,000 paths of as many colours: one job per colour, in the groups' order also after the user
// moved the last group to the front, each job holding its one path.
TEST(CutJobBuild, HundredThousandColourJobsFollowTheGroups)
{
  constexpr int kPaths = 100000;
  Design d;
  for (int i = 0; i < kPaths; ++i)
    d.Add(static_cast<uint32_t>(i + 1));
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.m_colorGroups.GetGroupCount(), kPaths);
  list.m_colorGroups.MoveGroup(kPaths - 1, 0);
  list.m_colorGroups.GetGroup(1)->m_bEnabled = 0;
  CDV_VrimCutJobBuildOptions options;
  options.m_nColorJobs = 1;
  ASSERT_EQ(list.BuildJobs(options, &cutter), kPaths - 1);
  EXPECT_EQ(Name(list.GetJob(0)), " Color #A08601");  // 100,000 = 0x0186A0, red in the low byte
  EXPECT_EQ(Name(list.GetJob(1)), " Color #020000");
  for (int j = 0; j < kPaths - 1; ++j)
  {
    const size_t path = j == 0 ? kPaths - 1 : static_cast<size_t>(j);
    ASSERT_EQ(list.GetJob(j)->m_vObjects, std::vector<CDV_VrimObject*>{d.all[path]}) << j;
  }
}

TEST(CutJobBuild, ColorModeToolIndexOutOfRangeGoesToTheFirstTool)
{
  Design d;
  d.Add(0x0000FF, 0, 5);
  d.Add(0x0000FF, 0, 0);
  FakeCutter cutter(1, 2);
  cutter.m_nSelector[1] = 0;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  CDV_VrimCutJobBuildOptions options;
  options.m_nColorJobs = 1;
  ASSERT_EQ(list.BuildJobs(options, &cutter), 1);
  EXPECT_EQ(list.GetJob(0)->m_vObjects.size(), 2u);
}

TEST(CutJobBuild, NoEnabledGroupKeepsThePreviousJobs)
{
  Design d;
  d.Add(0x0000FF);
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  list.m_colorGroups.GetGroup(0)->m_bEnabled = 0;
  EXPECT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 0);
  EXPECT_EQ(list.GetJobCount(), 1);
}

TEST(CutJobBuild, TwoToolsMakeOneDualToolJob)
{
  Design d;
  CDV_VrimObject* cut0 = d.Add(0x0000FF, 0, 0);
  CDV_VrimObject* draw1 = d.Add(0x0000FF, 1, 1);
  d.Add(0x0000FF, 1, 0);  // a draw object for the blade: not cut
  d.Add(0x0000FF, 0, 1);  // a cutting object for the pen: not cut
  FakeCutter cutter(1, 2);
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  CDV_VrimCutJob* job = list.GetJob(0);
  EXPECT_TRUE(job->m_nFlags & JOB_DUAL_TOOL);
  EXPECT_EQ(job->m_vObjects, (std::vector<CDV_VrimObject*>{cut0, draw1}));
}

// What a device collects of a job of 100,000 paths, every other one drawn with the second tool:
// each object comes with the job's record of its own tool (passes and blade offset), and the
// objects of one tool share that one record instead of each holding a copy.
TEST(CutJobBuild, CollectedObjectsShareTheirToolsRecordOfTheJob)
{
  constexpr int kPaths = 100000;
  Design d;
  for (int i = 0; i < kPaths; ++i)
    d.Add(0x0000FF, i % 2, i % 2, 0.01 * (i % 1000), 0.005);
  FakeCutter cutter(1, 2);
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  CDV_VrimCutJob* job = list.GetJob(0);
  ASSERT_EQ(job->m_vObjects.size(), static_cast<size_t>(kPaths));
  job->GetToolData(0).m_nPasses = 2;
  job->GetToolData(0).m_dBladeOffset = 25.0;
  job->GetToolData(1).m_nPasses = 3;
  job->GetToolData(1).m_dBladeOffset = 0.0;
  std::vector<CDV_VrimObject*> objects;
  job->CollectObjects(objects, kVrimCollectWithToolData);
  ASSERT_EQ(objects.size(), static_cast<size_t>(kPaths));
  CDV_VrimToolPasses* records[2] = {nullptr, nullptr};
  for (size_t i = 0; i < objects.size(); ++i)
  {
    const int64_t tool = objects[i]->m_nTool;
    CDV_VrimCutterSettingsToolData* record = CDV_VrimCutJobToolData::RecordOf(objects[i]->GetCutToolData());
    ASSERT_NE(record, nullptr) << i;
    ASSERT_EQ(record->m_nPasses, tool == 0 ? 2 : 3) << i;
    ASSERT_EQ(record->m_dBladeOffset, tool == 0 ? 25.0 : 0.0) << i;
    if (!records[tool])
      records[tool] = objects[i]->GetCutToolData();
    ASSERT_EQ(objects[i]->GetCutToolData(), records[tool]) << "object " << i << " holds a record of its own";
  }
  EXPECT_NE(records[0], records[1]);
}

TEST(CutJobBuild, TilesSplitTheJobs)
{
  Design d;
  d.Add(0x0000FF, 0, 0, 0, 3);  // 0..288 internal units
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  list.GetJob(0)->m_strName = "Job";
  CDV_VrimCutJobHooks saved = GetCutJobHooks();
  GetCutJobHooks().getTiles = [](CDV_VrimPage*, std::vector<CDV_VrimCutTile>& out) {
    out.push_back(CDV_VrimCutTile{true, 0, 0, 100, 100});
    out.push_back(CDV_VrimCutTile{false, 100, 0, 200, 100});
    out.push_back(CDV_VrimCutTile{true, 200, 0, 300, 100});
    out.push_back(CDV_VrimCutTile{true, 5000, 5000, 6000, 6000});
  };
  list.SetTilesEnabled(true);
  CDV_VrimCutJobFinishOptions finish;
  finish.m_pPage = reinterpret_cast<CDV_VrimPage*>(&list);  // only handed to the hook
  EXPECT_TRUE(list.FinishJobs(&cutter, finish));
  GetCutJobHooks() = saved;
  ASSERT_EQ(list.GetJobCount(), 2);
  EXPECT_EQ(Name(list.GetJob(0)), "Job Tile 1");
  EXPECT_EQ(Name(list.GetJob(1)), "Job Tile 3");
  int64_t r[4];
  list.GetJob(1)->GetTileRect(r);
  EXPECT_EQ(r[0], 200);
  EXPECT_EQ(list.GetJob(1)->m_bTile, 1);
  int64_t all[4];
  list.GetTilesBounds(all);
  EXPECT_EQ(all[2], 300);
  FakeCutter none;
  none.m_bHasSettings = false;
  EXPECT_FALSE(list.FinishJobs(&none, finish));
}

// Each tile job cuts its crop of the object, which the object keeps for that job, moved with its
// tile's corner to the room every tile keeps from the cut area's corner (the second tile's part,
// 200 to 300, at 9 to 109; without a document the cut area's corner is the origin). Once the tile
// jobs are gone (the tiles switched off and the jobs built again) the object keeps no crop for
// them, and the new job cuts the object itself: a new job in a gone one's place would otherwise be
// handed that tile's crop.
TEST(CutJobBuild, TheCropsOfTileJobsGoWithThem)
{
  Design d;
  CDV_VrimObject* object = d.Add(0x0000FF, 0, 0, 0, 3);  // 0..288 internal units
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  CDV_VrimCutJobHooks saved = GetCutJobHooks();
  GetCutJobHooks().getTiles = [](CDV_VrimPage*, std::vector<CDV_VrimCutTile>& out) {
    out.push_back(CDV_VrimCutTile{true, 0, 0, 100, 100});
    out.push_back(CDV_VrimCutTile{true, 200, 0, 300, 100});
  };
  GetCutJobHooks().cropToRect = [](CDV_VrimObject*, const CDV_Box2d& rect) -> CDV_VrimObject* {
    CDV_VrimObject* crop = vrimtest::NewRect(rect.minX / 96, 0, (rect.maxX - rect.minX) / 96, 1);
    crop->RecomputeBoundsFromPaths();
    return crop;
  };
  list.SetTilesEnabled(true);
  CDV_VrimCutJobFinishOptions finish;
  finish.m_pPage = reinterpret_cast<CDV_VrimPage*>(&list);  // only handed to the hooks
  EXPECT_TRUE(list.FinishJobs(&cutter, finish));
  ASSERT_EQ(list.GetJobCount(), 2);
  std::vector<CDV_VrimObject*> cut;
  list.GetJob(1)->CollectObjects(cut, 0);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NE(cut[0], object);
  EXPECT_NEAR(cut[0]->GetBounds().minX, 9, 0.01);
  EXPECT_NEAR(cut[0]->GetBounds().maxX, 109, 0.01);
  ASSERT_NE(object->m_mapCopies, nullptr);
  EXPECT_EQ(object->m_mapCopies->size(), 2u);

  list.SetTilesEnabled(false);
  ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
  EXPECT_TRUE(list.FinishJobs(&cutter, finish));
  GetCutJobHooks() = saved;
  EXPECT_EQ(object->m_mapCopies, nullptr);
  cut.clear();
  list.GetJob(0)->CollectObjects(cut, 0);
  EXPECT_EQ(cut, std::vector<CDV_VrimObject*>{object});
}

// The tiles are switched on in the cut window after the page's objects were collected over the
// cut area (24 by 12 inches, the mat lying across): building collects them again over the active
// tiles (the second tile, 20 to 30 inches, is skipped), and the colour groups keep the order and
// the enabled flags the user gave them. With the same area nothing is collected again; with the
// tiles off the cut area is collected over once more.
TEST(CutJobBuild, SwitchingTilesOnCollectsOverTheActiveTiles)
{
  static Design d;
  d = Design();
  d.Add(0x0000FF);
  d.Add(0x00FF00);
  d.Add(0xFF0000);
  static std::vector<std::vector<double>> areas;
  areas.clear();
  CDV_VrimCutJobHooks saved = GetCutJobHooks();
  GetCutJobHooks().collectCuttable = [](CDV_VrimPage*, const double* area, const void*,
                                        std::vector<CDV_VrimObject*>& out, std::unique_ptr<CDV_VrimCutCollection>&) {
    areas.emplace_back(area, area + 4);
    out = d.all;
  };
  GetCutJobHooks().getTiles = [](CDV_VrimPage*, std::vector<CDV_VrimCutTile>& out) {
    out.push_back(CDV_VrimCutTile{true, 960, 96, 1920, 480});
    out.push_back(CDV_VrimCutTile{false, 1920, 96, 2880, 480});
    out.push_back(CDV_VrimCutTile{true, 1920, 480, 2496, 960});
  };
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* page = AddPageAcrossTheMat(document);
  ASSERT_NE(page, nullptr);
  CDV_VrimCutJobList list;
  // The collection the runner makes before the cut window.
  ASSERT_TRUE(list.CollectPageObjects(&document, page, nullptr));
  ASSERT_EQ(areas, (std::vector<std::vector<double>>{{0, 0, 24, 12}}));
  ASSERT_EQ(list.m_colorGroups.GetGroupCount(), 3);
  list.m_colorGroups.MoveGroup(2, 0);              // the third colour first
  list.m_colorGroups.GetGroup(1)->m_bEnabled = 0;  // the first colour left out
  auto colors = [&list] {
    std::vector<std::string> out;
    for (const CDV_VrimCutByColor::CUT_COLOR_GROUP* g : list.m_colorGroups.m_vGroups)
      for (uint32_t rgb : {0x0000FFu, 0x00FF00u, 0xFF0000u})
        if (g->m_Color.Equals(Rgb(rgb)))
          out.push_back(std::to_string(rgb) + (g->m_bEnabled ? "" : " off"));
    return out;
  };
  ASSERT_EQ(colors(), (std::vector<std::string>{"16711680", "255 off", "65280"}));
  const std::vector<std::string> chosen = colors();
  EXPECT_FALSE(list.RecollectIfAreaChanged(&document, page, nullptr));  // tiles off: the same area
  list.SetTilesEnabled(true);
  EXPECT_TRUE(list.RecollectIfAreaChanged(&document, page, nullptr));
  EXPECT_EQ(areas.back(), (std::vector<double>{10, 1, 26, 10}));
  EXPECT_EQ(colors(), chosen);
  EXPECT_FALSE(list.RecollectIfAreaChanged(&document, page, nullptr));
  list.SetTilesEnabled(false);
  EXPECT_TRUE(list.RecollectIfAreaChanged(&document, page, nullptr));
  EXPECT_EQ(areas.back(), (std::vector<double>{0, 0, 24, 12}));
  EXPECT_EQ(areas.size(), 3u);
  EXPECT_EQ(colors(), chosen);
  GetCutJobHooks() = saved;
}

// The collector makes objects of its own for a collection (in the program the unions of welded
// shapes and the crops of what reaches past the area; here one square each time). They stay with
// the list that collected until it collects again or is cleared, and go after the jobs built from
// them: another list collecting meanwhile (a test cut's) takes nothing from it, and when the tiles
// are switched on after the first collection the jobs of the first collection are gone before its
// square is, as the tile jobs are before the last collection's.
TEST(CutJobBuild, ACollectionOutlivesTheJobsBuiltFromIt)
{
  static std::vector<const CDV_VrimCutJobList*> lists;
  static std::vector<std::string> gone;
  static int made = 0;
  lists.clear();
  gone.clear();
  made = 0;
  struct Collection : CDV_VrimCutCollection
  {
    int number = 0;
    std::unique_ptr<CDV_VrimObject> square;
    ~Collection() override
    {
      // Whatever a list still points at when the square goes.
      int pointing = 0;
      for (const CDV_VrimCutJobList* list : lists)
      {
        pointing += static_cast<int>(std::count(list->m_vCollected.begin(), list->m_vCollected.end(), square.get()));
        for (const CDV_VrimCutJob* job : list->m_vJobs)
          pointing += static_cast<int>(std::count(job->m_vObjects.begin(), job->m_vObjects.end(), square.get()));
      }
      gone.push_back(std::to_string(number) + " pointed at " + std::to_string(pointing));
    }
  };
  CDV_VrimCutJobHooks saved = GetCutJobHooks();
  GetCutJobHooks().collectCuttable = [](CDV_VrimPage*, const double*, const void*, std::vector<CDV_VrimObject*>& out,
                                        std::unique_ptr<CDV_VrimCutCollection>& owner) {
    auto collection = std::make_unique<Collection>();
    collection->number = ++made;
    collection->square.reset(vrimtest::NewRect(0, 0, 1, 1));
    collection->square->RecomputeBoundsFromPaths();
    collection->square->m_nFillType = 1;
    collection->square->m_clrFill = Rgb(0x0000FF);
    out.push_back(collection->square.get());
    owner = std::move(collection);
  };
  GetCutJobHooks().getTiles = [](CDV_VrimPage*, std::vector<CDV_VrimCutTile>& out) {
    out.push_back(CDV_VrimCutTile{true, 0, 0, 960, 960});
  };
  CDV_VrimDocument document(nullptr);
  CDV_VrimPage* page = AddPageAcrossTheMat(document);
  ASSERT_NE(page, nullptr);
  FakeCutter cutter;
  {
    CDV_VrimCutJobList list;
    lists.push_back(&list);
    ASSERT_TRUE(list.CollectPageObjects(&document, page, nullptr));
    ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
    {
      CDV_VrimCutJobList other;
      lists.push_back(&other);
      ASSERT_TRUE(other.CollectPageObjects(&document, page, nullptr));
      ASSERT_EQ(other.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
    }
    lists.pop_back();
    EXPECT_EQ(gone, std::vector<std::string>{"2 pointed at 0"});
    list.SetTilesEnabled(true);
    ASSERT_TRUE(list.RecollectIfAreaChanged(&document, page, nullptr));
    EXPECT_EQ(gone, (std::vector<std::string>{"2 pointed at 0", "1 pointed at 0"}));
    ASSERT_EQ(list.BuildJobs(CDV_VrimCutJobBuildOptions(), &cutter), 1);
    CDV_VrimCutJobFinishOptions finish;
    finish.m_pPage = page;
    ASSERT_TRUE(list.FinishJobs(&cutter, finish));
    ASSERT_EQ(list.GetJobCount(), 1);
    EXPECT_EQ(list.GetJob(0)->m_bTile, 1);
    EXPECT_EQ(gone.size(), 2u);
  }
  lists.clear();
  GetCutJobHooks() = saved;
  EXPECT_EQ(gone, (std::vector<std::string>{"2 pointed at 0", "1 pointed at 0", "3 pointed at 0"}));
}

TEST(CutJobContents, ExtractionRemovalAndDuplicates)
{
  Design d;
  CDV_VrimObject* a = d.Add(0x0000FF, 1, 0);
  CDV_VrimObject* b = d.Add(0x0000FF, 1, 1);
  CDV_VrimObject* c = d.Add(0x0000FF, 9, 0);
  CDV_VrimCutJob job(0);
  job.m_vObjects = {b, a, c, a};
  job.RemoveDuplicateObjects();
  EXPECT_EQ(job.m_vObjects, (std::vector<CDV_VrimObject*>{a, b, c}));
  std::vector<CDV_VrimObject*> yielded;
  job.CollectObjects(yielded, 0);
  EXPECT_EQ(yielded, (std::vector<CDV_VrimObject*>{a, b}));  // cut type none is left out
  std::vector<CDV_VrimObject*> out;
  job.ExtractDrawObjects(1, &out);
  EXPECT_EQ(out, std::vector<CDV_VrimObject*>{b});
  EXPECT_EQ(job.m_vObjects, (std::vector<CDV_VrimObject*>{a, c}));
  a->m_bSelected = 1;
  job.m_vObjects.push_back(b);
  job.RemoveUnselectedObjects();
  EXPECT_EQ(job.m_vObjects, (std::vector<CDV_VrimObject*>{a, c}));  // c has no representative
  CDV_VrimCutJobList list;
  auto* empty = new CDV_VrimCutJob(0);
  empty->m_vObjects = {c};
  std::vector<CDV_VrimCutJob*> jobs{empty};
  list.DropEmptyJobs(jobs);
  EXPECT_TRUE(jobs.empty());
}

// A job stays while any one of its objects is cut, wherever in the job it comes; a job of none
// goes. Extraction keeps the rest in their order.
TEST(CutJobContents, AJobOfOneCutObjectLateAmongOthersStays)
{
  Design d;
  CDV_VrimObject* none = d.Add(0x0000FF, 9, 0);
  CDV_VrimObject* drawn = d.Add(0x0000FF, 1, 0);
  CDV_VrimObject* cut = d.Add(0x0000FF, 0, 0);
  struct Case
  {
    const char* name;
    std::vector<CDV_VrimObject*> objects;
    bool kept;
  };
  std::vector<CDV_VrimObject*> late(100000, none);
  late.push_back(cut);
  const std::vector<Case> cases = {
      {"none", {none, nullptr, none}, false},
      {"the cut object last", {none, nullptr, none, drawn}, true},
      {"100,000 not cut, then one", late, true},
      {"empty", {}, false},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCutJobList list;
    auto* job = new CDV_VrimCutJob(0);
    job->m_vObjects = c.objects;
    std::vector<CDV_VrimCutJob*> jobs{job};
    list.DropEmptyJobs(jobs);
    EXPECT_EQ(jobs.size(), c.kept ? 1u : 0u) << c.name;
    for (CDV_VrimCutJob* kept : jobs)
      delete kept;
  }
  CDV_VrimCutJob job(0);
  job.m_vObjects = {cut, drawn, none, drawn, cut, nullptr};
  std::vector<CDV_VrimObject*> out;
  job.ExtractDrawObjects(-1, &out);
  EXPECT_EQ(out, (std::vector<CDV_VrimObject*>{drawn, drawn}));
  EXPECT_EQ(job.m_vObjects, (std::vector<CDV_VrimObject*>{cut, none, cut, nullptr}));
  job.ExtractCutObjects(-1, nullptr);
  EXPECT_EQ(job.m_vObjects, (std::vector<CDV_VrimObject*>{none, nullptr}));
}

// Each object once, in tree order, the first time it comes; a job of 100,000 paths in tree order
// with the first path once more at the end, and two objects that share their order number and
// id (copies that are numbered alike), the second one coming again.
TEST(CutJobContents, DuplicatesGoInEveryOrder)
{
  constexpr int kPaths = 100000;
  Design d;
  for (int i = 0; i < kPaths; ++i)
    d.Add(0x0000FF);
  const std::vector<CDV_VrimObject*>& o = d.all;
  CDV_VrimObject* twin = d.Add(0x0000FF);
  twin->m_nOrder = o[1]->m_nOrder;
  twin->m_nId = o[1]->m_nId;
  struct Case
  {
    const char* name;
    std::vector<CDV_VrimObject*> in, out;
  };
  std::vector<CDV_VrimObject*> large(o.begin(), o.begin() + kPaths), largeTwice = large;
  largeTwice.push_back(o[0]);
  const std::vector<Case> cases = {
      {"in order, none twice", {o[0], o[1], o[2]}, {o[0], o[1], o[2]}},
      {"in order, the second coming next", {o[0], o[0], o[1]}, {o[0], o[1]}},
      {"out of order, apart", {o[2], o[0], o[1], o[0]}, {o[0], o[1], o[2]}},
      {"numbered alike", {o[1], twin, o[1], o[2]}, {o[1], twin, o[2]}},
      {"100,000 in order", large, large},
      {"100,000 and the first again", largeTwice, large},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCutJob job(0);
    job.m_vObjects = c.in;
    job.RemoveDuplicateObjects();
    EXPECT_TRUE(job.m_vObjects == c.out) << c.name;
  }
}

// What a job cuts and the bounds it is placed by, read in one look at each object, are what the
// two reads apart give: every object's own stored bounds (a welded part that nothing stands for
// is not cut but still counts; an empty box does not), a tile job's copies where it has them,
// and 100,000 squares side by side (internal units, 96 an inch).
TEST(CutJobContents, CollectingWithBoundsGivesTheObjectsAndTheirBounds)
{
  constexpr int kSquares = 100000;
  Design d;
  CDV_VrimObject* first = d.Add(0x0000FF, 0, 0, 1, 1);
  CDV_VrimObject* far = d.Add(0x0000FF, 0, 0, 5, 2);
  CDV_VrimObject* point = d.Add(0x0000FF, 0, 0, 20, 0);
  CDV_VrimObject* welded = d.Add(0x0000FF, 0, 0, 8, 1);
  welded->m_bWeld = 1;
  CDV_VrimObject* uncut = d.Add(0x0000FF, 9, 0, 30, 1);
  std::vector<CDV_VrimObject*> many;
  for (int i = 0; i < kSquares; ++i)
    many.push_back(d.Add(0x0000FF, 0, 0, 2.0 * i, 1));
  auto copy = std::unique_ptr<CDV_VrimObject>(vrimtest::NewRect(0.5, 3, 0.25, 0.25));
  copy->RecomputeBoundsFromPaths();
  struct Case
  {
    const char* name;
    std::vector<CDV_VrimObject*> objects;
    bool tile;
    std::vector<CDV_VrimObject*> cut;  // null: the copy
    bool any;
    CDV_Box2d bounds;
  };
  const std::vector<Case> cases = {
      {"two apart", {first, far}, false, {first, far}, true, {96, 0, 672, 192}},
      {"an empty box left out", {point, first}, false, {point, first}, true, {96, 0, 192, 96}},
      {"welded, nothing standing for it", {first, welded, nullptr}, false, {first}, true, {96, 0, 864, 96}},
      {"cut action none", {uncut}, false, {}, true, {2880, 0, 2976, 96}},
      {"nothing", {nullptr}, false, {}, false, {}},
      {"a tile's copy", {far, first}, true, {far, nullptr}, true, {48, 0, 672, 312}},
      {"100,000 squares", many, false, many, true, {0, 0, 96.0 * (2 * kSquares - 1), 96}},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCutJob job(0);
    job.m_vObjects = c.objects;
    job.m_bTile = c.tile ? 1 : 0;
    if (c.tile)
      first->SetCopyFor(copy.get(), &job);
    std::vector<CDV_VrimObject*> once, apart;
    CDV_Box2d bounds, read;
    const bool any = job.CollectObjectsWithBounds(once, 0, bounds);
    job.CollectObjects(apart, 0);
    std::vector<CDV_VrimObject*> cut = c.cut;
    std::replace(cut.begin(), cut.end(), static_cast<CDV_VrimObject*>(nullptr), copy.get());
    EXPECT_TRUE(once == cut) << c.name;
    EXPECT_TRUE(apart == cut) << c.name;
    EXPECT_EQ(any, c.any) << c.name;
    EXPECT_EQ(job.GetObjectsBounds(read), c.any) << c.name;
    for (const CDV_Box2d* box : {&bounds, &read})
    {
      EXPECT_DOUBLE_EQ(box->minX, c.bounds.minX) << c.name;
      EXPECT_DOUBLE_EQ(box->minY, c.bounds.minY) << c.name;
      EXPECT_DOUBLE_EQ(box->maxX, c.bounds.maxX) << c.name;
      EXPECT_DOUBLE_EQ(box->maxY, c.bounds.maxY) << c.name;
    }
    if (c.tile)
      first->m_mapCopies.reset();  // the copy is the test's
  }
}

// Whether a job (or one that continues it) has a path to cut and whether a list has anything to
// cut are found by looking at the objects up to the first that answers: objects set aside, welded
// parts nothing stands for and a single point come before it, 100,000 of them too; a job that
// continues the first counts, one that does not continue it does not; cutting the selection only,
// the first selected object answers.
TEST(CutJobContents, PathsToCutAreFoundAmongTheObjectsUpToTheFirst)
{
  constexpr int kAside = 100000;
  Design d;
  CDV_VrimObject* aside = d.Add(0x0000FF, 9);
  CDV_VrimObject* welded = d.Add(0x0000FF);
  welded->m_bWeld = 1;
  auto point = std::make_unique<CDV_VrimObject>();
  vrimtest::AddPolyline(point.get(), {{10, 10}}, false);
  point->RecomputeBoundsFromPaths();
  CDV_VrimObject* square = d.Add(0x0000FF);
  CDV_VrimObject* selected = d.Add(0x00FF00);
  selected->m_bSelected = 1;
  std::vector<CDV_VrimObject*> manyAside(kAside, aside);
  std::vector<CDV_VrimObject*> manyThenSquare = manyAside;
  manyThenSquare.push_back(square);
  struct Case
  {
    const char* name;
    std::vector<CDV_VrimObject*> first, next;
    bool chained, paths;
  };
  const std::vector<Case> cases = {
      {"a square after the rest", {aside, welded, point.get(), nullptr, square}, {}, false, true},
      {"nothing to cut", {aside, welded, point.get(), nullptr}, {}, false, false},
      {"100,000 set aside, then a square", manyThenSquare, {}, false, true},
      {"100,000 set aside", manyAside, {}, false, false},
      {"a square in the job that continues it", {aside, point.get()}, {square}, true, true},
      {"a square in a job that does not continue it", {aside, point.get()}, {square}, false, false},
  };
  for (const Case& c : cases)
  {
    CDV_VrimCutJobList list;
    auto* job = new CDV_VrimCutJob(0);
    job->m_vObjects = c.first;
    auto* next = new CDV_VrimCutJob(0);
    next->m_vObjects = c.next;
    for (CDV_VrimCutJob* j : {job, next})
    {
      j->m_nFlags = c.chained ? JOB_CHAINED : 0;
      list.AddJob(j);
    }
    EXPECT_EQ(VrimJobHasPathsToCut(job), c.paths) << c.name;
  }
  struct Selection
  {
    const char* name;
    std::vector<CDV_VrimObject*> objects;
    bool selectedOnly, toCut;
  };
  std::vector<CDV_VrimObject*> manyThenSelected = manyThenSquare;
  manyThenSelected.push_back(selected);
  const std::vector<Selection> selections = {
      {"everything", {aside, square}, false, true},
      {"set aside only", {aside, welded}, false, false},
      {"the selection, none selected", {aside, square}, true, false},
      {"the selection, one selected last", manyThenSelected, true, true},
  };
  for (const Selection& c : selections)
  {
    CDV_VrimCutJobList list;
    auto* job = new CDV_VrimCutJob(0);
    job->m_vObjects = c.objects;
    list.AddJob(job);
    list.SetCutSelectedOnly(c.selectedOnly);
    EXPECT_EQ(list.HasObjectsToCut(), c.toCut) << c.name;
  }
}

// An object's tool data for the job is shared: the object lets go of its record when it gets
// another or none, and the record lives while some object still cuts with it.
TEST(CutJobContents, ObjectToolDataIsSharedAndReplaced)
{
  CDV_VrimObject o, other;
  EXPECT_EQ(o.GetCutToolData(), nullptr);
  auto a = std::make_shared<CDV_VrimCutJobToolData>(nullptr);
  a->m_Record.m_nPasses = 2;
  const std::weak_ptr<CDV_VrimCutJobToolData> watch = a;
  o.SetToolDataOverride(a);
  other.SetToolDataOverride(a);
  a.reset();
  EXPECT_EQ(o.GetCutToolData(), other.GetCutToolData());
  EXPECT_EQ(o.GetCutToolData()->GetMultic(), 2);
  auto b = std::make_shared<CDV_VrimCutJobToolData>(nullptr);
  b->m_Record.m_nPasses = 3;
  o.SetToolDataOverride(b);
  EXPECT_EQ(o.GetCutToolData()->GetMultic(), 3);
  EXPECT_FALSE(watch.expired());  // the other object still cuts with it
  other.SetToolDataOverride(nullptr);
  EXPECT_TRUE(watch.expired());
  o.SetToolDataOverride(nullptr);
  EXPECT_EQ(o.GetCutToolData(), nullptr);
}

TEST(CutJobContents, ObjectToolDataFromTheJob)
{
  Design d;
  CDV_VrimObject* o = d.Add(0x0000FF, 0, 1);
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_pCutter = &cutter;
  auto* job = new CDV_VrimCutJob(0);
  job->m_ToolData0.m_nSpeed = 11;
  job->m_ToolData1.m_nSpeed = 22;
  job->m_vObjects = {o};
  list.AddJob(job);
  std::vector<CDV_VrimObject*> out;
  job->CollectObjects(out, kVrimCollectWithToolData);
  ASSERT_EQ(out.size(), 1u);
  // One tool: the first record whatever the object's tool index.
  CDV_VrimCutterSettingsToolData* rec = CDV_VrimCutJobToolData::RecordOf(o->GetCutToolData());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->m_nSpeed, 11);
  cutter.m_nTools = 2;
  out.clear();
  job->CollectObjects(out, kVrimCollectWithToolData);
  EXPECT_EQ(CDV_VrimCutJobToolData::RecordOf(o->GetCutToolData())->m_nSpeed, 22);
  o->SetToolDataOverride(nullptr);
}

TEST(CutJobContents, Swatches)
{
  Design d;
  CDV_VrimObject* green = d.Add(0x00FF00);
  CDV_VrimCutJob job(0);
  job.m_vObjects = {green};
  CDV_Image image;
  ASSERT_TRUE(image.Create32(8, 8, 32, nullptr));
  job.DrawSwatch(image);
  uint32_t px = 0;
  for (int64_t y = 0; y < 8; ++y)
    for (int64_t x = 0; x < 8; ++x)
    {
      ASSERT_TRUE(image.GetPixelColor(x, y, px));
      EXPECT_EQ(px & 0xFFFFFF, 0x00FF00u);
    }
  green->m_nFillType = 0;
  job.DrawSwatch(image);
  ASSERT_EQ(image.GetWidth(), 8);
  ASSERT_TRUE(image.GetPixelColor(7, 0, px));
  EXPECT_EQ(px & 0xFFFFFF, 0xFFFFFFu);  // white away from the diagonal
  ASSERT_TRUE(image.GetPixelColor(4, 4, px));
  EXPECT_EQ(px & 0xFF, 0xFFu);  // red on it
  EXPECT_LT((px >> 8) & 0xFF, 0xC0u);
}

TEST(CutJobContents, CountMaterialPresets)
{
  Design d;
  CDV_VrimObject* a = d.Add(0x0000FF);
  CDV_VrimObject* b = d.Add(0x0000FF);
  d.Add(0x0000FF);
  CDV_VrimCutMaterialPreset vinyl("Vinyl", 5, 10, 0);
  a->SetCutMaterialPreset(&vinyl);
  b->SetCutMaterialPreset(&vinyl);
  FakeCutter cutter;
  CDV_VrimCutMaterialPreset known("Vinyl", 5, 10, 0);
  cutter.m_vPresets.push_back(&known);
  struct Cut : FakeCutter
  {
    int64_t MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* p) override { return p ? 0 : -1; }
  } byName;
  byName.m_vPresets.push_back(&known);
  CDV_VrimCutJob job(0);
  job.m_vObjects = d.all;
  std::map<const CDV_VrimCutMaterialPreset*, int64_t> counts;
  job.CountMaterialPresets(counts, &byName);
  EXPECT_EQ(counts[nullptr], 1);
  EXPECT_EQ(counts[&known], 2);
}

TEST(CutJobBuild, ColorAndMaterialJobsNameTheirPreset)
{
  Design d;
  CDV_VrimObject* a = d.Add(0x0000FF);
  CDV_VrimObject* b = d.Add(0x0000FF);
  CDV_VrimCutMaterialPreset unnamed("", 1, 2, 0);
  CDV_VrimCutMaterialPreset card("Card", 3, 4, 0);
  a->SetCutMaterialPreset(&unnamed);
  b->SetCutMaterialPreset(&card);
  FakeCutter cutter;
  CDV_VrimCutJobList list;
  list.m_colorGroups.SetObjects(d.all);
  list.m_materialGroups.BuildFromObjects(d.all);
  CDV_VrimCutJobBuildOptions options;
  options.m_nColorJobs = 1;
  options.m_bMaterialPresets = 1;
  ASSERT_EQ(list.BuildJobs(options, &cutter), 2);
  std::vector<std::string> names{Name(list.GetJob(0)), Name(list.GetJob(1))};
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names[0], " Color #FF0000_< Default >");
  EXPECT_EQ(names[1], " Color #FF0000_Card");
  EXPECT_EQ(list.GetJob(0)->m_nFlags, JOB_COLOR | JOB_MATERIAL);
  // Material mode alone: a group whose members are all disabled makes no job.
  options.m_nColorJobs = 0;
  for (auto* g : list.m_materialGroups.m_vecGroups)
    for (auto* m : g->m_vecChildren)
      m->m_bIncluded = g->m_Preset.m_strName.GetLength() == 0 ? 0 : 1;
  ASSERT_EQ(list.BuildJobs(options, &cutter), 1);
  EXPECT_EQ(Name(list.GetJob(0)), "Card");
  for (auto* g : list.m_materialGroups.m_vecGroups)
    for (auto* m : g->m_vecChildren)
      m->m_bIncluded = 1;
  ASSERT_EQ(list.BuildJobs(options, &cutter), 2);
  EXPECT_TRUE(Name(list.GetJob(0)) == "< Default >" || Name(list.GetJob(1)) == "< Default >");
}

}  // namespace cut_job_list_test
