/*
 * Fills the mark set registry with factories that log each set they build, and checks the serial
 * line that some records write. A test registers the factories before constructing a record. Each
 * factory then appends its new set to one shared list, which later assertions index by request
 * order.
 */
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
                                                       // The lambda holds its own copy of className,
                                                       // because it runs after this loop's string is gone.
                                                       auto* marks = new RecordingMarks(cutter, className);
                                                       Made().push_back(marks);
                                                       return marks;
                                                     }))
        << className;
  }
}

void ExpectPaperPresetLineAfterReset(CDV_VrimCutterSettings& s)
{
  SCOPED_TRACE(s.GetModelName().GetBuffer());
  // Apart from XON and XOFF, which must come back unchanged, every value dirtied here differs from
  // the one expected below, so a field the reset skips is noticed.
  s.m_SerialLine.SetFormat(7, 2, 0x21, 0x23);
  s.m_SerialLine.m_nReadTimeout = s.m_SerialLine.m_nWriteTimeout = 9;
  s.m_SerialLine.m_nFurther[2] = 9;
  s.m_SerialLine.m_nFlowControl = 4;
  s.SetDefaults(kVrimDefaultsLine);
  const CDV_VrimLineConfiguration& line = s.m_SerialLine;
  EXPECT_EQ(line.GetDataBits(), 8);
  EXPECT_EQ(line.GetStopBits(), 0);
  EXPECT_EQ(line.GetXon(), 0x21);
  EXPECT_EQ(line.GetXoff(), 0x23);
  EXPECT_EQ(line.m_nFlowControl, 0);
  EXPECT_EQ(line.m_nReadTimeout, 500);
  EXPECT_EQ(line.m_nWriteTimeout, 0);
  EXPECT_EQ(line.m_nFurther[2], 500);
  EXPECT_EQ(line.m_nBaudRate, 9600);
}

}  // namespace brandtest
