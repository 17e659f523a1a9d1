// The AM.CO.ZA cutters' device: the family device whose dialect follows the settings record's
// command language (1 HP-GL, 2 DMPL), with the FlatCUT's own footer, the pen command at a tool
// change and the brand's port object.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceAmCoZa : public TDV_FamilyDevice<CDV_VrimUsb_AmCoZa>
{
public:
  CDV_VrimDeviceAmCoZa();
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;

  // The sub-model index of the FlatCUT, whose HP-GL footer has no trailing "@;@".
  static constexpr int64_t kFlatCutSubModel = 21;
};

// The row of the AM.CO.ZA device (dialects: 0 HP-GL, 1 HP-GL of the FlatCUT, 2 DMPL).
const TDV_FamilyRow& AmCoZaFamilyRow();
