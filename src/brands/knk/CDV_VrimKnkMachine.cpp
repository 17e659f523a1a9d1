#include "brands/knk/CDV_VrimKnkMachine.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "workspace/mat/CDV_VrimMatBrands.h"

const TDV_BrandSearch& KnkForceUsbSearch()
{
  static const TDV_BrandSearch search = [] {
    TDV_BrandSearch s;
    TDV_BrandAttempt network;
    network.m_nKind = kDV_AttemptLocalNetwork;
    network.m_nTypes = DV_Type(kVrimPortLocalNet);
    TDV_BrandAttempt ftdi;
    ftdi.m_nKind = kDV_AttemptSlot;
    ftdi.m_nSlot = kDV_SlotFtdi;
    ftdi.m_Ids = {{0x0403, 0x6001}};
    s.m_Attempts = {network, ftdi};
    return s;
  }();
  return search;
}

bool RegisterKnkMachineParts()
{
  const bool search = RegisterFamilyUsbSearch(kVrimFamilyKnkForce, KnkForceUsbSearch());
  const bool mat = RegisterMatBrandLabel(kVrimKnkMatLogo, "KNK");
  return search && mat;
}
