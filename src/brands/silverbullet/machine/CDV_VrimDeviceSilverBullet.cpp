#include "brands/silverbullet/machine/CDV_VrimDeviceSilverBullet.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

namespace {

int SelectSilverBullet(CDV_VrimDeviceFamily& device)
{
  return device.GetSubModel() == CDV_VrimDeviceSilverBullet::kPlatinumPro ? 1 : 0;
}

TDV_FamilyRow MakeSilverBulletRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceSilverBullet";
  r.packet = 64;
  r.finish = kDV_FinishPortGuarded;
  r.terminator = true;
  TDV_FamilyDialect d =
      DialectTexts(";:H A L0 ECN U PA;", "U%lld,%lld;", "D%lld,%lld;", nullptr, "U0,0;!PG; ", "!PG; ");
  r.dialects[0] = d;
  d.header = "IN;PA;";
  d.finishHome = "SP1;U0,0;!PG;";
  r.dialects[1] = d;
  r.select = SelectSilverBullet;
  return r;
}

const TDV_FamilyRow& SilverBulletRow()
{
  static const TDV_FamilyRow row = MakeSilverBulletRow();
  return row;
}

}  // namespace

CDV_VrimDeviceSilverBullet::CDV_VrimDeviceSilverBullet() : TDV_FamilyDevice(SilverBulletRow()) {}

void CDV_VrimDeviceSilverBullet::AppendSpeedForce()
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_pDocument || !settings || !settings->m_bUseSoftwareSpeed)
    return;
  m_nCutSpeed = m_nUpSpeed = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(300) : 300;
  m_strCommands.AppendFormat("US%lld;", static_cast<long long>(m_nCutSpeed));
}

void CDV_VrimDeviceSilverBullet::MoveToStart(int64_t x, int64_t y)
{
  const int64_t dx = g_nLaserOffsetX.load(std::memory_order_relaxed);
  const int64_t dy = g_nLaserOffsetY.load(std::memory_order_relaxed);
  MoveTo(GetSubModel() == kPlatinumPro ? x - dx : x + dx, y - dy);
}

bool CDV_VrimDeviceSilverBullet::DrawCross()
{
  const int64_t x = m_nHeadX, y = m_nHeadY;
  m_nCutSpeed = m_nUpSpeed = m_pCutter ? m_pCutter->DisplayToDeviceSpeed(300) : 300;
  BuildHeader();
  m_nCrossX = x;
  m_nCrossY = y;
  CrossAround(x, y, x, y);
  m_strCommands = "U0,0;!PG;";
  Flush();
  const CDV_VrimCutterSettings* settings = GetSettings();
  SleepMs(TravelWaitMs(x, y, settings ? static_cast<double>(settings->m_nUnitsPerInchDefault) : 1016.0, 4000.0));
  BuildHeader();
  Flush();
  return true;
}

void CDV_VrimDeviceSilverBullet::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  familyforms::SoftwareSpeedPressure(*this, nullptr, upSpeed, cutSpeed, pressure, flags);
}

void CDV_VrimDeviceSilverBullet::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  if (!tool || GetSubModel() != kPlatinumPro)
    return;
  familyforms::AppendPenChange(*this, tool->m_nToolIndex);
  Flush();
}

void CDV_VrimDeviceSilverBullet::AfterCut()
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  // The machine is left with pen 1.
  if (GetSubModel() == kPlatinumPro && m_nCurrentTool != 1)
    if (CDV_VrimCutterSettings* settings = GetSettings())
      ApplyToolData(settings->GetCutTool(0));
  CDV_VrimDeviceHpgl::AfterCut();
}
