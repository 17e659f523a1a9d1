/*
 * Drives the Black Cat cutters through the shared HP-GL device, adding the command texts and steps
 * that differ by model. A static row holds two dialects, and SelectBlackCat picks one from the
 * submodel. Mark search, mark reading and finishing go to the shared four-mark helpers, with the
 * Cougar Pro supplying its own request texts.
 */
#include "brands/blackcat/internal/CDV_VrimDeviceBlackCatHpgl.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

namespace {

int SelectBlackCat(CDV_VrimDeviceFamily& device)
{
  const int64_t index = device.GetSubModel();
  return index == CDV_VrimDeviceBlackCatHpgl::kCougarPlus || index == CDV_VrimDeviceBlackCatHpgl::kCougarPro ? 1 : 0;
}

TDV_FamilyRow MakeBlackCatHpglRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceBlackCatHpgl";
  r.packet = 64;
  r.crossX = r.crossY = 500;
  r.start = kDV_StartLaser;
  r.terminator = true;
  TDV_FamilyDialect d = DialectTexts(";:H A L0 ECN U PA;", "U%lld,%lld;", "D%lld,%lld;", nullptr, nullptr, nullptr);
  // The row takes its copy before the header changes, so the dialects differ in the header alone.
  r.dialects[0] = d;
  d.header = "CO;:H A L0 ECN U ";
  r.dialects[1] = d;
  r.select = SelectBlackCat;
  return r;
}

const TDV_FamilyRow& BlackCatHpglRow()
{
  static const TDV_FamilyRow row = MakeBlackCatHpglRow();
  return row;
}

}  // namespace

CDV_VrimDeviceBlackCatHpgl::CDV_VrimDeviceBlackCatHpgl() : TDV_FamilyDevice(BlackCatHpglRow()) {}

// Virtual calls no longer reach derived classes during destruction, so the base Close is named
// outright and the port member is closed directly.
CDV_VrimDeviceBlackCatHpgl::~CDV_VrimDeviceBlackCatHpgl()
{
  CDV_VrimDeviceHpgl::Close();
  m_Port.Close();
}

bool CDV_VrimDeviceBlackCatHpgl::Close()
{
  // The result is that of the base Close; the port is closed afterwards whatever it was.
  const bool closed = CDV_VrimDeviceHpgl::Close();
  if (m_pPort)
    m_pPort->Close();
  return closed;
}

bool CDV_VrimDeviceBlackCatHpgl::FindDevice()
{
  // Only the port object's search; no counter is reset.
  return m_pPort && m_pPort->FindDevice(m_pCutter);
}

void CDV_VrimDeviceBlackCatHpgl::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed)
    return;
  // Device values, not converted.
  m_nCutSpeed = GetSubModel() == kLynx ? 8 : 97;
  m_strCommands.AppendFormat("P1;US%lld;", static_cast<long long>(m_nCutSpeed));
}

void CDV_VrimDeviceBlackCatHpgl::Finish(uint64_t flags)
{
  familyforms::FourMarkFinish(*this, flags);
}

bool CDV_VrimDeviceBlackCatHpgl::DrawCross()
{
  const int64_t cx = m_nHeadX + m_nCrossOffsetX, cy = m_nHeadY + m_nCrossOffsetY;
  m_nCrossX = cx;
  m_nCrossY = cy;
  CrossAround(cx, cy, m_nHeadX, m_nHeadY);
  m_strCommands = "U0,0;!PG;";
  Flush();
  const CDV_VrimCutterSettings* settings = GetSettings();
  // Waits out the estimated travel before the header is sent again. Without settings, 1016 units
  // per inch are assumed.
  SleepMs(TravelWaitMs(cx, cy, settings ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0, 4000.0));
  BuildHeader();
  Flush();
  return true;
}

bool CDV_VrimDeviceBlackCatHpgl::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  const char* prefix = GetSubModel() == kCougarPro ? "CO TB;SN1,1;!1:0,0;" : kDV_FourMarkSearchPrefix;
  return familyforms::SearchFourMarks(*this, marks, prefix);
}

bool CDV_VrimDeviceBlackCatHpgl::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  return familyforms::ReadFourMarks(*this, marks, GetSubModel() == kCougarPro ? "CO OZ;" : kDV_FourMarkReadRequest);
}

int64_t CDV_VrimDeviceBlackCatHpgl::ComputeOrigin()
{
  // The laser offset is applied on top of the base result with the axes swapped and one sign
  // turned: origin (100, 200) with laser offset X 20 and Y 30 becomes (130, 180). The returned
  // value is still the base one.
  const int64_t result = CDV_VrimDeviceHpgl::ComputeOrigin();
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (GetSubModel() == kCougarPro && m_bUseRegMarks && settings)
  {
    m_nOriginX += settings->m_nLaserOffsetY;
    m_nOriginY -= settings->m_nLaserOffsetX;
  }
  return result;
}
