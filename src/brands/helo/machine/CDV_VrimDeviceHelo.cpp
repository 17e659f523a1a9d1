#include "brands/helo/machine/CDV_VrimDeviceHelo.h"

namespace {

constexpr const char* kStart = ";:H A L0 ECN U ";

TDV_FamilyRow MakeHeloRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceHelo";
  r.packet = 64;
  r.finish = kDV_FinishPortGuarded;
  r.start = kDV_StartLaser;
  r.cross = kDV_CrossTravel;
  r.crossClose = kDV_CloseText;
  r.crossCloseText = kStart;
  r.speedFormat = "P1;US%lld;";
  r.fixedSpeed = 97;  // a device value
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = kStart;
  d.move = "U%lld,%lld ";
  d.moveAfterLines = " U%lld,%lld ";
  d.draw = "D%lld,%lld";
  d.drawMore = ",%lld,%lld";
  d.footer = " U F @ ";
  d.finishHome = "U0,0 UF @ ";
  d.finishEnd = " UF @ ";
  d.crossHome = "U0,0;!PG;";
  return r;
}

const TDV_FamilyRow& HeloRow()
{
  static const TDV_FamilyRow row = MakeHeloRow();
  return row;
}

}  // namespace

CDV_VrimDeviceHelo::CDV_VrimDeviceHelo() : TDV_FamilyDevice(HeloRow()) {}
