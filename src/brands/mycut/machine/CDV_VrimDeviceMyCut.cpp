#include "brands/mycut/machine/CDV_VrimDeviceMyCut.h"

namespace {

const TDV_FamilyRow& MyCutRow()
{
  static const TDV_FamilyRow row = MarkedAreaRow("CDV_VrimDeviceMyCut", 64, kDV_CrossHpgl, true,
                                                  DialectTexts("IN;", "PU%lld,%lld;", "PD%lld,%lld;", " !PG;",
                                                               " PU0,0;PG;", " PU;PG;"));
  return row;
}

}  // namespace

CDV_VrimDeviceMyCut::CDV_VrimDeviceMyCut() : TDV_MarkedAreaDevice(MyCutRow(), TDV_MarkedAreaRules{64, kDV_WhenSensorMarks, kDV_WhenSensorMarks}) {}

void CDV_VrimDeviceMyCut::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)marks, (void)x, (void)y;
  m_strCommands.AppendFormat("TB25,%lld,%lld;CT%lld;", static_cast<long long>(height), static_cast<long long>(width),
                             static_cast<long long>(m_nSegmentRow + 1));
}
