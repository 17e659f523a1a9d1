#include "devices/families/CDV_VrimDeviceMutoh.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

TDV_FamilyRow MakeRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceMutoh";
  r.packet = 64;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.cross = kDV_CrossSpeed300;
  r.statusChannel = false;
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = "IN;PA;SP0;";
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.footer = " PU;PG;";
  d.finishHome = " PU0,0;PG;";
  d.finishEnd = " PU;PG;";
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
  return rules;
}

}  // namespace

CDV_VrimDeviceMutoh::CDV_VrimDeviceMutoh() : TDV_MarkedAreaDevice(Row(), Rules()) {}

void CDV_VrimDeviceMutoh::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)x, (void)y;
  // The mark size in device units (1016 per inch), rounded.
  const double sizeMm = marks ? marks->GetSize() : 0.0;
  const long long n = static_cast<long long>(sizeMm / 25.4 * 1016.0 + 0.5);
  m_strCommands.Format("\x1b" "D4;%d;%d;%lld:", 0, 0, n);
  m_strCommands.AppendFormat("\x1b" "D1;%lld;%lld:", static_cast<long long>(height), static_cast<long long>(width));
}
