#include "devices/families/internal/CDV_VrimDeviceFocusBinding.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

namespace {

// Dialect 0 for HP-GL (1), 1 for DMPL (2), 2 for any other language.
int SelectFocusBinding(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  const int32_t language = settings ? settings->m_nCommandLanguage : 0;
  return language == 1 ? 0 : language == 2 ? 1 : 2;
}

TDV_FamilyRow MakeFocusBindingRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceFocusBinding";
  r.packet = 64;
  r.finish = kDV_FinishPortGuarded;
  r.start = kDV_StartLaser;
  r.cross = kDV_CrossSpeed300;
  r.terminator = true;
  TDV_FamilyDialect hpgl = DialectTexts("IN;PA;PU;", "PU%lld,%lld;", "PD%lld,%lld;", "!PG;", "U0,0;!PG; ", "!PG; ");
  hpgl.crossHome = "PU0,0;PG;";
  r.dialects[0] = hpgl;
  TDV_FamilyDialect dmpl =
      DialectTexts(";:H A L0 ECN U ", " U%lld,%lld", " D%lld,%lld", " U F @ ", " U0,0 U F @ ", " U F @ ");
  dmpl.drawMore = " ,%lld,%lld";
  dmpl.crossHome = " U0,0 U F @ ";
  r.dialects[1] = dmpl;
  // Another language: the DMPL start; moves, lines and footer append nothing; the finish only
  // flushes and the cross sends no home text.
  TDV_FamilyDialect other;
  other.header = ";:H A L0 ECN U ";
  other.move = "";
  other.draw = "";
  other.footer = "";
  r.dialects[2] = other;
  r.select = SelectFocusBinding;
  return r;
}

const TDV_FamilyRow& FocusBindingRow()
{
  static const TDV_FamilyRow row = MakeFocusBindingRow();
  return row;
}

}  // namespace

CDV_VrimDeviceFocusBinding::CDV_VrimDeviceFocusBinding() : TDV_FamilyDevice(FocusBindingRow()) {}
