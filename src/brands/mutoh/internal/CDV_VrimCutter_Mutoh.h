// The Mutoh family: the Kona and SC on the Mutoh device, and the "VC", a Vzk machine under the
// Mutoh name that answers the Vzk family code and model number and is cut with the Vzk device.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Mutoh : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Mutoh();

  // 13 while the "VC" record is current, else the current index.
  int64_t GetDeviceModelIndex() override;
  // 39 (the Vzk family code) while the "VC" record is current, else 80.
  int32_t GetCompanyId() override;
  // Whether the "VC" record is current (the row's maker then makes the Vzk device).
  bool IsValueCut();
};

// Registers the family with the catalogue (its constructor) and its traits record under code 80;
// false when the code already holds another record.
bool RegisterMutohCatalogue();
