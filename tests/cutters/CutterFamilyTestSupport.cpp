#include "CutterFamilyTestSupport.h"

#include "support/DeviceClassNames.h"
#include "support/RegMarksClassNames.h"

namespace cuttertest {

std::vector<std::string>& RecordingRegistries::MarkClassesAsked()
{
  static std::vector<std::string> asked;
  return asked;
}

std::vector<std::pair<std::string, CDV_VrimCutter*>>& RecordingRegistries::DevicesAsked()
{
  static std::vector<std::pair<std::string, CDV_VrimCutter*>> asked;
  return asked;
}

RecordingRegistries::RecordingRegistries(const std::vector<std::string>& markClasses,
                                         const std::vector<std::string>& deviceClasses)
{
  ClearRegMarksClasses();
  ClearDeviceClasses();
  MarkClassesAsked().clear();
  DevicesAsked().clear();
  for (const std::string& name : markClasses)
    EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [name](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
      MarkClassesAsked().push_back(name);
      return new RecordingMarks(cutter, name);
    })) << name;
  for (const std::string& name : deviceClasses)
    EXPECT_TRUE(vrimtest::RegisterDeviceClassNamed(name, [name](CDV_VrimCutter* cutter) -> CDV_VrimDevice* {
      DevicesAsked().emplace_back(name, cutter);
      return nullptr;
    })) << name;
}

RecordingRegistries::~RecordingRegistries()
{
  ClearRegMarksClasses();
  ClearDeviceClasses();
}

}  // namespace cuttertest
