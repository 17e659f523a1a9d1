#include "brands/vinyl4/internal/CDV_VrimDeviceVinyl4.h"

#include <string>

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"

namespace {

TDV_FamilyRow MakeVinyl4Row()
{
  TDV_FamilyRow r = MarkedAreaRow("CDV_VrimDeviceVinyl4", 64, kDV_CrossHpgl, true,
                                  DialectTexts("IN;", "PU%lld,%lld;", "PD%lld,%lld;", "PG;", "PU0,0;PG;", "PG;"));
  r.crossX = r.crossY = 1500;
  return r;
}

const TDV_FamilyRow& Vinyl4Row()
{
  static const TDV_FamilyRow row = MakeVinyl4Row();
  return row;
}

}  // namespace

CDV_VrimDeviceVinyl4::CDV_VrimDeviceVinyl4() : TDV_MarkedAreaDevice(Vinyl4Row(), TDV_MarkedAreaRules{64, kDV_WhenSensorMarks, kDV_WhenScanFlag}) {}

bool CDV_VrimDeviceVinyl4::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  BeginMarkSearch();
  if (!marks)
    return true;
  const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2), p4 = marks->GetExpectedMark(4);
  double dx = p2.x - p1.x;
  const double dy = p4.y - p2.y;
  if (m_bSegmented)
    dx = m_dSegmentArea.y1 - m_dSegmentArea.y0;
  const bool vertical = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
  const long long first = static_cast<long long>(vertical ? dy : dx);
  const long long second = static_cast<long long>(vertical ? dx : dy);
  if (IsBusinessModel(GetSubModel()))
  {
    m_strCommands.Format("TB25,%lld,%lld;CT1;", first, second);
    m_strCommands += std::string(1024, ' ');
    if (!m_pPlotFile)
      m_strCommands += "\r\n";
  }
  else
  {
    m_strCommands.Format("TB25,%lld,%lld;CT1;\n", first, second);
  }
  Flush();
  WaitForMarkSearch();
  return true;
}

bool CDV_VrimDeviceVinyl4::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  return true;
}

bool CDV_VrimDeviceVinyl4::TestConnection(CDV_VrimDocument* document)
{
  m_pDocument = document;
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  OpenDeviceLog("VRIM_CutLog.txt");
  if (!OpenForTest(document))
  {
    if (m_pPort)
      m_pPort->SetLog(nullptr);
    return false;
  }
  CopyTransports();
  for (const char* text : {"IN;", "PU0,500;", "PU0,0;", "PG;"})
  {
    m_strCommands = text;
    Flush();
  }
  SubmitOutput();
  SleepMs(1000);
  Close();
  if (m_pPort)
    m_pPort->SetLog(nullptr);
  return true;
}
