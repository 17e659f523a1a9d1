// The Saga family and the two families on Saga machines: Secabo, whose "TII" and "TIII" models
// are Saga machines, and Seiki, a Saga machine under its own name.
#pragma once

#include "cutters/CDV_VrimFourPointTransform.h"
#include "cutters/families/CDV_VrimTableCutter.h"

// "Saga" and "Rido RIVA". The Rido RIVA places a cut by the four-mark correction; the Saga takes
// the plain cut placement correction.
class CDV_VrimCutter_Saga : public CDV_VrimTableCutter
{
public:
  CDV_VrimCutter_Saga();

  // "Rido RIVA": the four-point correction (the plain conversion while none is set); "Saga"
  // and any other index: the base transform with the cut placement correction.
  void TransformToDevice(double x, double y, double& dx, double& dy) override;

private:
  CDV_VrimFourPointTransform m_FourPoint;
};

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
