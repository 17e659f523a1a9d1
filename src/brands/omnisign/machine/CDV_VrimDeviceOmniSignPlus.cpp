#include "brands/omnisign/machine/CDV_VrimDeviceOmniSignPlus.h"

namespace {

const TDV_FamilyRow& OmniSignPlusRow()
{
  static const TDV_FamilyRow row = MakeTerrakRow("CDV_VrimDeviceOmniSignPlus");
  return row;
}

}  // namespace

CDV_VrimDeviceOmniSignPlus::CDV_VrimDeviceOmniSignPlus() : CDV_VrimDeviceTerrak(OmniSignPlusRow()) {}
