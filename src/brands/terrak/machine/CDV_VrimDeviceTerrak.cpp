/*
 * Speaks the Terrak dialect of HP-GL mostly by data: MakeTerrakRow fills a row with the header,
 * point formats and start and cross rules, and the device base is built on it. The overrides add
 * what the row does not hold, namely the speed command, the mark exchange handed to familyforms
 * and an origin shift for one model.
 */
#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/families/CDV_VrimFamilyForms.h"

namespace {

constexpr const char* kHeader = ";:H A L0 ECN U PA;";

}  // namespace

TDV_FamilyRow MakeTerrakRow(const char* className)
{
  TDV_FamilyRow r;
  r.className = className;
  r.packet = 64;
  r.start = kDV_StartLaser;  // x + laser x, y - laser y, no flush
  r.cross = kDV_CrossTravel;
  r.crossClose = kDV_CloseText;  // the header once more
  r.crossCloseText = kHeader;
  r.terminator = true;
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = kHeader;
  d.move = "U%lld,%lld;";
  d.draw = "D%lld,%lld;";
  d.crossHome = "U0,0;!PG;";
  return r;
}

namespace {

const TDV_FamilyRow& TerrakRow()
{
  // Shared by the devices made with the default constructor; a family with its own row uses the
  // protected constructor instead.
  static const TDV_FamilyRow row = MakeTerrakRow("CDV_VrimDeviceTerrak");
  return row;
}

}  // namespace

CDV_VrimDeviceTerrak::CDV_VrimDeviceTerrak() : TDV_FamilyDevice(TerrakRow()) {}

CDV_VrimDeviceTerrak::CDV_VrimDeviceTerrak(const TDV_FamilyRow& row) : TDV_FamilyDevice(row) {}

void CDV_VrimDeviceTerrak::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed)
    return;
  // 500 is a display speed that the cutter converts to its own scale; without a cutter it is sent
  // unchanged.
  m_nCutSpeed = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(500) : 500;
  m_strCommands.AppendFormat("P1;US%lld;", static_cast<long long>(m_nCutSpeed));
}

void CDV_VrimDeviceTerrak::Finish(uint64_t flags)
{
  familyforms::FourMarkFinish(*this, flags);
}

bool CDV_VrimDeviceTerrak::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::SearchFourMarks(*this, marks, kDV_FourMarkSearchPrefix);
}

bool CDV_VrimDeviceTerrak::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::ReadFourMarks(*this, marks, kDV_FourMarkReadRequest);
}

void CDV_VrimDeviceTerrak::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  familyforms::SoftwareSpeedPressure(*this, "P1;", upSpeed, cutSpeed, pressure, flags);
}

int64_t CDV_VrimDeviceTerrak::ComputeOrigin()
{
  // The base sets the origin that is shifted below, so it must run first.
  const int64_t result = CDV_VrimDevice::ComputeOrigin();
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (m_pCutter && settings && m_bUseRegMarks && m_pCutter->GetCompanyId() == kVrimFamilyTerrak &&
      m_pCutter->GetDeviceModelIndex() == 1)
  {
    // The offsets cross over between the axes: origin (100, 200) with laser offset X 10 and Y 4
    // becomes (104, 190).
    m_nOriginX += settings->m_nLaserOffsetY;
    m_nOriginY -= settings->m_nLaserOffsetX;
  }
  return result;
}

bool CDV_VrimDeviceTerrak::RunConnectionTest(CDV_VrimDocument* document, std::initializer_list<const char*> texts)
{
  if (!OpenForTest(document))
    return false;
  CopyTransports();
  BuildHeader();
  Flush();
  for (const char* text : texts)
  {
    // Assigning replaces the buffer, so the header has to be flushed before the first text.
    m_strCommands = text;
    Flush();
  }
  AppendFooter();
  Flush();
  SubmitOutput();
  // The output is submitted before the pause, which leaves the machine a second before the port
  // closes.
  SleepMs(1000);
  Close();
  return true;
}
