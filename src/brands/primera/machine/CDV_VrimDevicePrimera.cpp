#include "brands/primera/internal/CDV_VrimDevicePrimera.h"

#include <cstdio>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"

namespace {

TDV_FamilyRow MakePrimeraRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDevicePrimera";
  r.packet = 64;
  r.finish = kDV_FinishPortGuarded;
  r.start = kDV_StartLaser;  // x + laser x, y - laser y, no flush
  r.statusChannel = true;
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = "IN;";
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.footer = "EX;";
  d.finishHome = "U0,0;!PG; ";
  d.finishEnd = "!PG; ";
  return r;
}

const TDV_FamilyRow& PrimeraRow()
{
  static const TDV_FamilyRow row = MakePrimeraRow();
  return row;
}

// Hundredths of an inch, rounded, low 16 bits.
uint16_t Hundredths(double inches)
{
  return static_cast<uint16_t>(static_cast<int64_t>(inches * 100.0 + 0.5) & 0xFFFF);
}

}  // namespace

CDV_VrimDevicePrimera::CDV_VrimDevicePrimera() : TDV_FamilyDevice(PrimeraRow()) {}

void CDV_VrimDevicePrimera::BuildMediaRecord(double widthInches, double heightInches)
{
  const uint16_t w = Hundredths(widthInches), h = Hundredths(heightInches);
  m_preamble = {0x1B, 0x2A, 0x12, 0x0C, 0x40, static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w & 0xFF),
                static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h & 0xFF), 0, 0, 0, 0, 0, 0};
  unsigned sum = 0;
  for (uint8_t b : m_preamble)
    sum += b;
  m_preamble.push_back(static_cast<uint8_t>(sum & 0xFF));
}

void CDV_VrimDevicePrimera::AfterCut()
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  m_strCommands += "PU0,0;EX;";
  Flush();
}

void CDV_VrimDevicePrimera::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  familyforms::SoftwareSpeedPressure(*this, nullptr, upSpeed, cutSpeed, pressure, flags);
}

void CDV_VrimDevicePrimera::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool)
    return;
  familyforms::AppendPenChange(*this, tool->m_nToolIndex);
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->m_bUseSoftwareSpeed)
    m_strCommands.AppendFormat("US%lld;VS%lld;!FS%lld;", static_cast<long long>(tool->m_nUpSpeed),
                               static_cast<long long>(tool->m_nSpeed), static_cast<long long>(tool->m_nPressure));
  Flush();
}

bool CDV_VrimDevicePrimera::SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress)
{
  OpenDeviceLog("VRIM_Primera.txt");
  if (!CDV_VrimDevice::SendJob(run, progress))
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return false;
  if (CDV_VrimCutterSettingsToolData* tool = settings->GetCutTool(0))
  {
    m_nUpSpeed = tool->m_nUpSpeed;
    m_nCutSpeed = tool->m_nSpeed;
    m_nPressure = tool->m_nPressure;
  }
  if (progress)
    progress->SetStatus(kVrimStatusJobStarts);
  const bool toFile = m_pOutputFile != nullptr;
  if (toFile)
  {
    if (!OpenPlotFile())
    {
      m_nLastError = kVrimDeviceNothingToCut;
      return false;
    }
  }
  else if (!m_bPortOpen && !FindDevice())
  {
    m_nLastError = kVrimDeviceNotFound;
    return false;
  }
  BuildCmds(m_pDocument, progress);
  if (!toFile && !m_bPortOpen)
  {
    if (!m_pPort || !m_pPort->Open(settings->m_SerialLine))
    {
      if (m_pLog)
        m_pLog->Printf("Open Device Failed");
      m_nLastError = kVrimDeviceNotFound;
      return false;
    }
    m_bPortOpen = true;
    m_pNetTransport = m_pPort->GetNetworkTransport();
  }
  double height = 0, width = 0;
  if (m_pDocument)
    m_pDocument->GetMatHeightAndWidth(&height, &width);
  BuildMediaRecord(width, height);
  if (m_pPlotFile)
  {
    uint64_t written = 0;
    m_pPlotFile->Write(m_preamble.data(), m_preamble.size(), written);
  }
  else if (m_pPort)
  {
    uint64_t written = 0;
    m_pPort->Write(m_preamble.data(), m_preamble.size(), written);
  }
  BuildHeader();
  Flush();
  if (progress)
  {
    progress->SetStatus(kVrimStatusTransferStarts);
    progress->SetCanCancel(true);
  }
  SendCommands(progress);
  SubmitOutput();
  Close();
  return true;
}
