#include "brands/procutcreation/internal/CDV_VrimDeviceProCutCreation.h"

namespace {

TDV_FamilyRow MakeProCutCreationRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceProCutCreation";
  r.packet = 64;
  r.pause = 10;
  r.buffered = true;
  r.finish = kDV_FinishPortGuarded;
  r.start = kDV_StartLaser;
  r.cross = kDV_CrossSpeed300;
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = "IN;PA;PU;";
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.footer = "!PG;";
  d.finishHome = "U0,0;!PG; ";
  d.finishEnd = "!PG; ";
  d.crossHome = "PU0,0;PG;";
  return r;
}

const TDV_FamilyRow& ProCutCreationRow()
{
  static const TDV_FamilyRow row = MakeProCutCreationRow();
  return row;
}

}  // namespace

CDV_VrimDeviceProCutCreation::CDV_VrimDeviceProCutCreation() : TDV_FamilyDevice(ProCutCreationRow()) {}
