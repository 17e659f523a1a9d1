// A table family that adds its own USB ids (the bridges several brands' machines sit on) instead
// of the base's pair.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "cutters/families/CDV_VrimTableCutter.h"
#include "transport/CDV_VrimDevicePort.h"

class CDV_VrimOwnUsbIdsFamily : public CDV_VrimTableCutter
{
public:
  using UsbIds = std::vector<std::pair<uint16_t, uint16_t>>;

  CDV_VrimOwnUsbIdsFamily(const TDV_VrimFamilyRow& row, UsbIds ids)
      : CDV_VrimTableCutter(row), m_vecAddedIds(std::move(ids))
  {
  }

  // Appends the family's ids in order, each unless the list holds it; true.
  bool AddUsbIds(CDV_VrimUsbIdList* list) override
  {
    for (const auto& [vendor, product] : m_vecAddedIds)
      AddUsbIdRecord(list, vendor, product);
    return true;
  }

private:
  UsbIds m_vecAddedIds;
};
