/*
 * Describes where an Ecraft cutter is looked for, on the local network or behind a CP210 USB
 * bridge, and opens a chosen port record through the bridge's slot.
 */
#include "brands/ecraft/internal/CDV_VrimEcraftPort.h"

#include "devices/ports/CDV_VrimBrandSearchTable.h"

namespace {

const TDV_BrandSearch& EcraftSearch()
{
  using namespace dv_brand_search;
  static const TDV_BrandSearch search =
      Search({LocalNetwork(), Try(Cp210, {{0x10C4, 0xEA60}}, kUsb)}, kQuiet, kNoS, kNoF);
  return search;
}

}  // namespace

CDV_VrimUsb_Ecraft::CDV_VrimUsb_Ecraft() : CDV_VrimUsb_Brand(EcraftSearch()) {}

bool CDV_VrimUsb_Ecraft::ConnectUsbPort(const CDV_VrimDevicePort& record)
{
  return ConnectRecord(kDV_SlotCp210, record);
}
