#include "devices/families/CDV_FamilyDeviceForms.h"

#include <memory>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

CDV_FamilyTestLog::CDV_FamilyTestLog(CDV_VrimUsb_Base* port, const char* name) : m_pPort(port)
{
  CDV_Path file;
  file.SetChildPath(name, GetDeviceLogFolder());
  m_Log.SetLogFile(file);
  if (m_pPort)
    m_pPort->SetLog(&m_Log);
}

CDV_FamilyTestLog::~CDV_FamilyTestLog()
{
  if (m_pPort)
    m_pPort->SetLog(nullptr);
}

bool SendTestTexts(CDV_VrimDeviceHpgl& device, CDV_VrimDocument* document, const char* logName,
                   std::initializer_list<const char*> texts)
{
  device.m_pCutter = device.FindCurrentCutter();
  if (!device.m_pCutter || !device.GetSettings())
    return false;
  device.InitCommandStrings(device.GetSubModel());
  std::unique_ptr<CDV_FamilyTestLog> log;
  if (logName)
  {
    log = std::make_unique<CDV_FamilyTestLog>(device.m_pPort, logName);
    device.m_nPacketSize = 5000;
  }
  if (!device.OpenForTest(document))
    return false;
  device.CopyTransports();
  for (const char* text : texts)
  {
    device.m_strCommands = text;
    device.Flush();
  }
  device.SubmitOutput();
  CDV_VrimDevice::SleepMs(1000);
  device.Close();
  return true;
}

void SensorMarkDistances(const CDV_VrimDeviceHpgl& device, const CDV_VrimRegMarksBase& marks, double& xDistance,
                         double& yDistance)
{
  const CDV_VrimCutPoint p1 = marks.GetExpectedMark(1), p2 = marks.GetExpectedMark(2);
  const CDV_VrimCutPoint p4 = marks.GetExpectedMark(4);
  const double dx = p2.x - p1.x, dy = p4.y - p2.y;
  const bool vertical = device.m_pDocument && device.m_pDocument->m_nOrientation == kVrimOrientationVertical;
  xDistance = vertical ? dy : dx;
  yDistance = vertical ? dx : dy;
}

void MoveToStartPastLaser(CDV_VrimDeviceHpgl& device, int64_t x, int64_t y)
{
  if (const CDV_VrimCutterSettings* settings = device.GetSettings())
  {
    x += settings->m_nLaserOffsetX;
    y += settings->m_nLaserOffsetY;
  }
  device.MoveTo(x, y);
}

bool ScanSensorMarksByFlag(CDV_VrimDeviceHpgl& device, CDV_VrimProgress* progress)
{
  CDV_VrimCutterSettings* settings = device.GetSettings();
  if (!device.m_bUseRegMarks || !settings || !(settings->m_nRegMarkScanFlags & 1))
    return true;
  return SearchMarksAsJobStep(device, progress);
}

bool SearchMarksAsJobStep(CDV_VrimDeviceHpgl& device, CDV_VrimProgress* progress)
{
  if (progress)
  {
    progress->SetStatus(kVrimStatusSearchingMarks);
    progress->SetCanCancel(true);
  }
  CDV_VrimCutterSettings* settings = device.GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  const bool found = !marks || device.SearchMarks(marks);
  return found && !(progress && progress->IsCancelled());
}
