#include "devices/families/CDV_VrimDeviceMyCut.h"

namespace {

TDV_FamilyRow MakeRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceMyCut";
  r.packet = 64;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.statusChannel = true;
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = "IN;";
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.footer = " !PG;";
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
  rules.origin = kDV_WhenSensorMarks;
  rules.scan = kDV_WhenSensorMarks;
  return rules;
}

}  // namespace

CDV_VrimDeviceMyCut::CDV_VrimDeviceMyCut() : TDV_MarkedAreaDevice(Row(), Rules()) {}

void CDV_VrimDeviceMyCut::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)marks, (void)x, (void)y;
  m_strCommands.AppendFormat("TB25,%lld,%lld;CT%lld;", static_cast<long long>(height), static_cast<long long>(width),
                             static_cast<long long>(m_nSegmentRow + 1));
}
