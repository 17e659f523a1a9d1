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

}  // namespace build_cmds_tests
