// BuildCmds over real job entries: the cut order, the HP-GL builder and joined entries.
#include <gtest/gtest.h>

#include "BuildCmdsTestSupport.h"
#include "DeviceTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/ObjectTestShapes.h"

namespace build_cmds_tests {

using namespace devtest;

namespace {

using BuildingDevice = BuildingDeviceOf<CDV_VrimDeviceHpgl>;

int CountPaths(BuildingDevice& device)
{
  int paths = 0;
  if (CDV_VrimHpglCommandList* list = device.GetCommandList())
    for (CDV_VrimCommandBase* record : list->GetRecords())
      paths += record->Kind() == CDV_VrimCommandKind::CutPath;
  return paths;
}

}  // namespace

TEST(BuildCmds, JoinedEntriesBuildOneList)
{
  RunFixture f;
  JobScene scene(f);
  CDV_VrimCutJob* first = scene.Job(scene.Square(96, 96), JOB_CHAINED);
  scene.Job(scene.Square(400, 96), JOB_CHAINED);
  BuildingDevice device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.m_pJob = first;
  device.m_pJobList = &f.m_JobList;
  RecordingProgress progress;
  device.BuildCmds(&f.m_Document, &progress);
  EXPECT_EQ(CountPaths(device), 2);
  EXPECT_GT(progress.m_nRange, 0);
}

TEST(BuildCmds, EntriesWithoutTheJoinFlagStaySeparate)
{
  RunFixture f;
  JobScene scene(f);
  CDV_VrimCutJob* first = scene.Job(scene.Square(96, 96), JOB_CHAINED);
  scene.Job(scene.Square(400, 96), 0);
  BuildingDevice device(&f.m_Cutter);
  device.m_pDocument = &f.m_Document;
  device.m_pJob = first;
  device.m_pJobList = &f.m_JobList;
  device.BuildCmds(&f.m_Document, nullptr);
  EXPECT_EQ(CountPaths(device), 1);
}

TEST(BuildCmds, ARealJobReachesThePort)
{
  RunFixture f;
  JobScene scene(f);
  CDV_VrimCutJob* job = scene.Job(scene.Square(96, 96), 0);
  f.m_Cutter.m_Settings.m_pRunJob = job;
  BuildingDevice device(&f.m_Cutter);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  // The square of one inch at one inch, in device units; the after-cut action 0 stays at the
  // last line's end.
  EXPECT_EQ(device.m_Capture.Taken(),
            "IN;PA;PU;U1016,1016 D2032,1016 D2032,2032 D1016,2032 D1016,1016 U1016,1016 !PG;");
}

// A colour job cut from the corner of its objects (cut mode 1, the top left corner) is placed by
// the bounds of all its objects as they lie at each run, a welded part that nothing stands for
// among them (half an inch from the square's corner), not by what a job joined to it holds: the
// square of one inch lands half an inch in, and after it moved half an inch to the right and the
// job was sent again, a whole inch across.
TEST(BuildCmds, AColourJobIsPlacedByTheBoundsOfAllItsObjectsAtEachRun)
{
  RunFixture f;
  JobScene scene(f);
  f.m_Cutter.m_Settings.m_nCutMode = 1;
  f.m_Cutter.m_nOriginKind = 1;
  CDV_VrimObject* square = scene.Square(96, 96);
  CDV_VrimObject* welded = scene.Square(48, 48);
  welded->m_bWeld = 1;
  CDV_VrimCutJob* job = scene.Job(square, JOB_COLOR | JOB_CHAINED);
  job->m_vObjects.push_back(welded);
  CDV_VrimCutJob* joined = scene.Job(scene.Square(240, 960), JOB_COLOR | JOB_CHAINED);
  joined->m_Color = job->m_Color;
  f.m_Cutter.m_Settings.m_pRunJob = job;
  BuildingDevice device(&f.m_Cutter);
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  const std::string first =
      "IN;PA;PU;U508,508 D1524,508 D1524,1524 D508,1524 D508,508 "
      "U2032,10668 D2032,9652 D3048,9652 D3048,10668 D2032,10668 U2032,10668 !PG;";
  EXPECT_EQ(device.m_Capture.Taken(), first);
  const double right[9] = {1, 0, 0, 0, 1, 0, 48, 0, 1};
  square->ApplyMatrix(right, 2);
  square->RecomputeBoundsFromPaths();
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(device.m_Capture.Taken(), first +
                                          "IN;PA;PU;U1016,508 D2032,508 D2032,1524 D1016,1524 D1016,508 "
                                          "U2032,10668 D2032,9652 D3048,9652 D3048,10668 D2032,10668 U2032,10668 !PG;");
}

}  // namespace build_cmds_tests
