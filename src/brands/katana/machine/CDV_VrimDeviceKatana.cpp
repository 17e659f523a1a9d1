#include "brands/katana/internal/CDV_VrimDeviceKatana.h"

namespace {

const TDV_FamilyRow& KatanaDeviceRow()
{
  static const TDV_FamilyRow row = RunningPolylineRow("CDV_VrimDeviceKatana", 64);
  return row;
}

}  // namespace

CDV_VrimDeviceKatana::CDV_VrimDeviceKatana() : TDV_FamilyDevice(KatanaDeviceRow()) {}
