// BuildCmds over real job entries: the cut order, the HP-GL builder and joined entries.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "devices/hpgl/CDV_VrimDeviceRoland.h"
#include "document/ObjectTestShapes.h"

namespace build_cmds_tests {

using namespace devtest;

namespace {

// A device of class Base that builds its commands from the job, on the capture port.
template <class Base>
class BuildingDeviceOf : public Base
{
public:
  explicit BuildingDeviceOf(CDV_VrimCutter* cutter)
  {
    this->m_pCutter = cutter;
    this->m_pPort = &m_Capture;
  }
  ~BuildingDeviceOf() override
  {
    this->CDV_VrimDeviceHpgl::Close();
    this->m_pPort = nullptr;
  }
  CapturePort m_Capture;
};

using BuildingDevice = BuildingDeviceOf<CDV_VrimDeviceHpgl>;

struct JobScene
{
  explicit JobScene(RunFixture& f) : fixture(f)
  {
    f.m_Document.m_nOrientation = kVrimOrientationHorizontal;
    f.m_Cutter.m_Settings.m_nAfterCut = 0;
  }
  CDV_VrimObject* Square(double x, double y)
  {
    auto* o = new CDV_VrimObject();
    vrimtest::AddPolyline(o, {{x, y}, {x + 96, y}, {x + 96, y + 96}, {x, y + 96}}, true);
    owned.emplace_back(o);
    return o;
  }
  CDV_VrimCutJob* Job(CDV_VrimObject* object, uint64_t flags)
  {
    auto* job = new CDV_VrimCutJob(0);
    job->m_vObjects.push_back(object);
    job->m_nFlags = flags;
    fixture.m_JobList.AddJob(job);
    return job;
  }
  RunFixture& fixture;
  std::vector<std::unique_ptr<CDV_VrimObject>> owned;
};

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

// A Roland machine is told the blade offset ("!ST1,250;" for 0.25 mm) and turns the knife around
// it itself, so the square's path reaches it with its own corners: not shifted forward by the
// offset and without the swivel arcs that the program adds for knives it corrects (the knife
// would be corrected twice and overshoot every corner). The overcut still lengthens the closed
// path: 56 units (1.4 mm) past its start along the first side.
TEST(BuildCmds, ARolandSquareKeepsItsCornersForTheMachinesOwnOffset)
{
  struct Case
  {
    double overcut;
    std::string lines;
  };
  const std::vector<Case> cases = {
      {0, "PD2032,1016;PD2032,2032;PD1016,2032;PD1016,1016;PU1016,1016;"},
      {56, "PD2032,1016;PD2032,2032;PD1016,2032;PD1016,1016;PD1072,1016;PU1072,1016;"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.overcut);
    RunFixture f;
    JobScene scene(f);
    // The machine is told the settings' blade offset; the job cuts with the job's copy of it. The
    // after-cut action 0 leaves the head at the last line's end.
    CDV_VrimCutterSettingsToolData* tool = f.m_Cutter.m_Settings.GetCutTool(0);
    tool->m_dBladeOffset = 10.0;  // 0.25 mm, the Roland blade's
    tool->m_dOvercut = c.overcut;
    CDV_VrimCutJob* job = scene.Job(scene.Square(96, 96), 0);
    job->GetToolData(0).m_dBladeOffset = tool->m_dBladeOffset;
    job->GetToolData(0).m_dOvercut = tool->m_dOvercut;
    f.m_Cutter.m_Settings.m_pRunJob = job;
    BuildingDeviceOf<CDV_VrimDeviceRoland> device(&f.m_Cutter);
    ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
    EXPECT_EQ(device.m_Capture.Taken(),
              std::string("\033E\033%-12345X@PJL RESET\n@PJL SET CAMMGL3 = !FS,ON\n@PJL SET CUTQUALITY = 0\n"
                          "@PJL ENTER LANGUAGE = CAMMGL3\n;"
                          "IN;PA0,0;!ST1,250;PU1016,1016;") +
                  c.lines + "\n\x1b%-12345X@PJL RESET\n@PJL ENTER LANGUAGE = RESET\n");
  }
}

}  // namespace build_cmds_tests
