#include "BrandSettingsSupport.h"
#include "support/RegMarksClassNames.h"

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
    EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(className,
                                                     [className](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
                                                       auto* marks = new RecordingMarks(cutter, className);
                                                       Made().push_back(marks);
                                                       return marks;
                                                     }))
        << className;
  }
}

}  // namespace brandtest
