#include "devices/families/CDV_VrimDeviceAmCoZa.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"

namespace {

int SelectAmCoZa(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  if (settings && settings->m_nCommandLanguage == 2)
    return 2;
  const int64_t subModel = device.m_pCutter ? device.m_pCutter->GetCurrentSubModel() : 0;
  return subModel == CDV_VrimDeviceAmCoZa::kFlatCutSubModel ? 1 : 0;
}

TDV_FamilyDialect HpglDialect(const char* footer, const char* home)
{
  TDV_FamilyDialect d;
  d.header = "IN;PA;SP1;";
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.footer = footer;
  d.finishHome = home;
  d.finishEnd = footer;
  return d;
}

TDV_FamilyRow MakeRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceAmCoZa";
  r.packet = 32;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  // The start point is corrected by the laser offset, both offsets added, without a flush.
  r.start = kDV_StartLaser;
  r.startSignX = 1;
  r.startSignY = 1;
  r.cross = kDV_CrossSpeed300;
  r.statusChannel = true;
  r.dialects[0] = HpglDialect("!PG;@;@", "U0,0;!PG;@;@");
  r.dialects[1] = HpglDialect("!PG;", "U0,0;!PG;");
  TDV_FamilyDialect dmpl;
  dmpl.header = ";:H A L0 ECN U ";
  dmpl.move = " U%lld,%lld;";
  dmpl.draw = "D%lld,%lld;";
  dmpl.footer = " U F @ ";
  dmpl.finishHome = " U0,0 U F @ ";
  dmpl.finishEnd = " U F @ ";
  r.dialects[2] = dmpl;
  r.select = SelectAmCoZa;
  return r;
}

}  // namespace

const TDV_FamilyRow& AmCoZaFamilyRow()
{
  static const TDV_FamilyRow row = MakeRow();
  return row;
}

CDV_VrimDeviceAmCoZa::CDV_VrimDeviceAmCoZa() : TDV_FamilyDevice(AmCoZaFamilyRow()) {}

void CDV_VrimDeviceAmCoZa::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // Only a change of pen is sent, at once.
  if (!tool || tool->m_nToolIndex == m_nLastTool)
    return;
  m_strCommands.AppendFormat("SP%lld;", static_cast<long long>(tool->m_nToolIndex + 1));
  Flush();
  m_nLastTool = tool->m_nToolIndex;
}
