#include "brands/darvo/internal/CDV_VrimDeviceDarvo.h"

namespace {

const TDV_FamilyRow& DarvoRow()
{
  static const TDV_FamilyRow row = MarkedAreaRow("CDV_VrimDeviceDarvo", 64, kDV_CrossSpeed300, false,
                                                  DialectTexts(";:H A L0 ECN U;", "U%lld,%lld;", "D%lld,%lld;", " U @;",
                                                               " U0,0 U @;", " U @;"));
  return row;
}

}  // namespace

CDV_VrimDeviceDarvo::CDV_VrimDeviceDarvo() : TDV_MarkedAreaDevice(DarvoRow(), TDV_MarkedAreaRules{64, kDV_WhenAlways, kDV_WhenScanFlag}) {}

void CDV_VrimDeviceDarvo::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)marks, (void)x, (void)y;
  m_strCommands.AppendFormat("TB26,0,%lld,%lld;CT1;", static_cast<long long>(height), static_cast<long long>(width));
}
