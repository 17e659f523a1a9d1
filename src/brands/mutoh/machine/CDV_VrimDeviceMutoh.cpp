#include "brands/mutoh/internal/CDV_VrimDeviceMutoh.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

const TDV_FamilyRow& MutohRow()
{
  static const TDV_FamilyRow row = MarkedAreaRow("CDV_VrimDeviceMutoh", 64, kDV_CrossSpeed300, false,
                                                  DialectTexts("IN;PA;SP0;", "PU%lld,%lld;", "PD%lld,%lld;", " PU;PG;",
                                                               " PU0,0;PG;", " PU;PG;"));
  return row;
}

}  // namespace

CDV_VrimDeviceMutoh::CDV_VrimDeviceMutoh() : TDV_MarkedAreaDevice(MutohRow(), TDV_MarkedAreaRules{64, kDV_WhenAlways, kDV_WhenNever}) {}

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
