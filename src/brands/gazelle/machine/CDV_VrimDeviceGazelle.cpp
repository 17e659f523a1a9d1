#include "brands/gazelle/internal/CDV_VrimDeviceGazelle.h"

namespace {

TDV_FamilyRow MakeGazelleRow()
{
  // The Gazelle speaks the CutOk machines' point-list dialect with their construction values,
  // start move and cross.
  const TDV_FamilyRow* cutOk = FindFamilyRow(kVrimDeviceCutOkClass);
  TDV_FamilyRow r = cutOk ? *cutOk : TDV_FamilyRow{};
  r.className = "CDV_VrimDeviceGazelle";
  return r;
}

const TDV_FamilyRow& GazelleRow()
{
  static const TDV_FamilyRow row = MakeGazelleRow();
  return row;
}

}  // namespace

CDV_VrimDeviceGazelle::CDV_VrimDeviceGazelle() : TDV_FamilyDevice(GazelleRow())
{
  m_bPortOpen = false;
}

void CDV_VrimDeviceGazelle::Finish(uint64_t flags)
{
  // The finish text goes out with whatever was pending, header sent or not.
  m_strCommands += (flags & 1) ? "PA;PU0,0;PG; " : "PG; ";
  WritePackets(false, false);
  WritePackets(true, false);
  SleepMs(2000);
}
