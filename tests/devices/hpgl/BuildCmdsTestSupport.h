// The build tests' device that builds its commands from the job on the capture port, and the
// scene of squares and jobs they cut.
#pragma once

#include <memory>
#include <vector>

#include "DeviceTestSupport.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "document/ObjectTestShapes.h"
#include "document/objects/CDV_VrimObject.h"

namespace devtest {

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
    // The HP-GL device's own close, whatever Base adds to it, before the capture port goes.
    this->CDV_VrimDeviceHpgl::Close();  // NOLINT(bugprone-parent-virtual-call)
    this->m_pPort = nullptr;
  }
  CapturePort m_Capture;
};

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

}  // namespace devtest
