// The Silhouette cutters' port objects: the order in which each machine is looked for. The first
// machines (SD, CAMEO, Portrait) are looked for on the local network, then by their USB ids through
// IOKit and the printer class, and the search remembers which CAMEO generation it opened; the later
// machines by their Bluetooth names, the local network, then their USB ids.
#pragma once

#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimUsb_Silhouette : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_Silhouette();
  bool FindDevice(CDV_VrimCutter* cutter) override;
  // 1 when product 1121 was opened, 2 for product 112B, 0 otherwise.
  int m_nCameoGeneration = 0;

protected:
  bool RunAttempt(const TDV_BrandAttempt& attempt, CDV_VrimCutter* cutter) override;
};

class CDV_VrimUsb_SilhouetteCameo3 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouetteCameo3();
};

class CDV_VrimUsb_SilhouetteCameo4 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouetteCameo4();
};

class CDV_VrimUsb_SilhouetteCameo5 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouetteCameo5();
};

class CDV_VrimUsb_SilhouetteCurio : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouetteCurio();
};

class CDV_VrimUsb_SilhouettePortrait2 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouettePortrait2();
};

class CDV_VrimUsb_SilhouettePortrait3 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouettePortrait3();
};

class CDV_VrimUsb_SilhouettePortrait4 : public CDV_VrimUsb_Brand
{
public:
  CDV_VrimUsb_SilhouettePortrait4();
};
