#include "devices/families/CDV_VrimDeviceDarvo.h"

namespace {

TDV_FamilyRow MakeRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceDarvo";
  r.packet = 64;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.cross = kDV_CrossSpeed300;
  r.statusChannel = false;
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = ";:H A L0 ECN U;";
  d.move = "U%lld,%lld;";
  d.draw = "D%lld,%lld;";
  d.footer = " U @;";
  d.finishHome = " U0,0 U @;";
  d.finishEnd = " U @;";
  return r;
}

const TDV_FamilyRow& Row()
{
  static const TDV_FamilyRow row = MakeRow();
  return row;
}

TDV_MarkedAreaRules Rules()
{
  TDV_MarkedAreaRules rules;
  rules.origin = kDV_WhenAlways;
  rules.scan = kDV_WhenScanFlag;
  return rules;
}

}  // namespace

CDV_VrimDeviceDarvo::CDV_VrimDeviceDarvo() : TDV_MarkedAreaDevice(Row(), Rules()) {}

void CDV_VrimDeviceDarvo::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)marks, (void)x, (void)y;
  m_strCommands.AppendFormat("TB26,0,%lld,%lld;CT1;", static_cast<long long>(height), static_cast<long long>(width));
}
