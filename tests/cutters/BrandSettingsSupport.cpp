#include "BrandSettingsSupport.h"

namespace brandtest {

std::vector<RecordingMarks*>& Made()
{
  static std::vector<RecordingMarks*> made;
  return made;
}

void RegisterRecordingMarks()
{
  ClearRegMarksClasses();
  Made().clear();
  for (const char* name :
       {"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarksGazelle", "CDV_VrimRegMarksRoland",
        "CDV_VrimRegMarks_Graphtec", "CDV_VrimRegMarks_Tessun", "CDV_VrimRegMarks_AutoScan",
        "CDV_VrimRegMarks_AutoScanGaldor", "CDV_VrimRegMarks_AutoScanCircleGaldor", "CDV_VrimRegMarks_AutoScanLumaTip3",
        "CDV_VrimRegMarks_AutoScanHefeiKaxing"})
  {
    std::string className = name;
    RegisterRegMarksClass(name, [className](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
      auto* marks = new RecordingMarks(cutter, className);
      Made().push_back(marks);
      return marks;
    });
  }
}

}  // namespace brandtest
