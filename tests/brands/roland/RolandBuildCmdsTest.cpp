// The Roland device over real job entries: the blade offset the machine is told and the corners
// it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildCmdsTestSupport.h"
#include "brands/roland/machine/CDV_VrimDeviceRoland.h"

namespace roland_build_cmds_test {

using namespace devtest;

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

}  // namespace roland_build_cmds_test
