// The two families on Saga machines: Secabo, whose "TII" and "TIII" models are Saga machines, and
// Seiki, a Saga machine under its own name.
#pragma once

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimCutter_Secabo : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Secabo();

  // 1 for "TII" and "TIII", the index itself otherwise.
  int64_t GetDeviceModelIndex() override;
};

// One record, listed as "T Series"; the device always gets model 0.
class CDV_VrimCutter_Seiki : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Seiki();

  void FillModelDropList(CDV_ControlDropList* list) override;
  int64_t GetDeviceModelIndex() override;
};
