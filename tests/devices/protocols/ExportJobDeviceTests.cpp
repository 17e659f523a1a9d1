// The Duvuvi2 device: its job saved as an SVG file through the export hook.
#include <gtest/gtest.h>

#include <memory>

#include "devices/hpgl/DeviceTestSupport.h"
#include "devices/protocols/ExportHookTestSupport.h"
#include "devices/protocols/internal/CDV_VrimDeviceDuvuvi2.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_VrimSubpath.h"

namespace export_job_device_tests {

using namespace devtest;

namespace {

// A Duvuvi2 device that keeps scripted objects instead of a built job.
class ScriptedDuvuvi2 : public CDV_VrimDeviceDuvuvi2
{
public:
  explicit ScriptedDuvuvi2(CDV_VrimCutter* cutter)
  {
    m_pCutter = cutter;
    m_pPort = &m_Capture;
  }
  ~ScriptedDuvuvi2() override
  {
    CDV_VrimDeviceHpgl::Close();
    m_pPort = nullptr;
  }
  int64_t BuildCmds(CDV_VrimDocument*, CDV_VrimProgress*) override
  {
    if (!m_pBuilder)
      m_pBuilder = CreateCommandBuilder();
    m_vObjects = m_vScripted;
    m_nCopiesPerRow = m_nCopies;
    m_nCopyRows = 1;
    return 0;
  }
  CapturePort m_Capture;
  std::vector<CDV_VrimObject*> m_vScripted;
  int64_t m_nCopies = 1;
};

TEST(Duvuvi2, SecondCopyPlacedByGroupWidthAndGap)
{
  RunFixture f;
  RecordingExportHook hook;
  ScriptedDuvuvi2 device(&f.m_Cutter);
  f.m_Job.m_strName = "Job1";
  CDV_Path out(f.m_Dir.File("a.svg").c_str());
  device.SetOutputFile(&out);
  f.m_JobList.m_dCopiesGapAlongHeight = 0.25;
  f.m_JobList.m_dCopiesGapAlongWidth = 0.25;
  std::unique_ptr<CDV_VrimObjectShape> shape(CDV_VrimObjectShape::Create());
  auto* sub = new CDV_VrimSubpath;
  sub->MoveTo(96, 96);  // 2 by 1 inches
  sub->LineTo(288, 96);
  sub->LineTo(288, 192);
  shape->GetOwnPathList().AddSubpath(sub);
  shape->SetBoundsFromPathList(&shape->GetOwnPathList());
  device.m_vScripted = {shape.get()};
  device.m_nCopies = 3;
  ASSERT_TRUE(device.SendJob(f.Run(), nullptr));
  EXPECT_EQ(hook.m_nSvg, 1);
  EXPECT_TRUE(hook.m_bMachineSvg);
  EXPECT_DOUBLE_EQ(device.m_dStepX, 2.25);
  EXPECT_DOUBLE_EQ(device.m_dStepY, 1.25);
  // The step stays fixed after the first copy although the group grows.
  EXPECT_EQ(hook.m_vActions.size(), 3u);
  EXPECT_EQ(ReadAll(f.m_Dir.File("a_Job1.svg")), "<svg/>");
}

}  // namespace

}  // namespace export_job_device_tests
