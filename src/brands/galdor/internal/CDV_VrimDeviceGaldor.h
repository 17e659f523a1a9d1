// The Galdor devices: a DMPL-style dialect on the HP-GL device, the "TB26" mark search, their own
// after-cut moves and an origin from the marked area for sensor marks. `CDV_VrimDeviceGaldor`
// drives the Galdor family (and the Polaris and Irvani machines); the DIY model's device
// (CDV_VrimDeviceGaldorCraft.h) shares everything here and adds its machine commands.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"

// What both Galdor devices do; the leaves hold the brand's port object.
class CDV_VrimDeviceGaldorBase : public CDV_VrimDeviceFamily
{
public:
  bool Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress) override;
  bool FindDevice() override;
  void MoveToStart(int64_t x, int64_t y) override;
  void EndJob() override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AfterCut() override;

protected:
  CDV_VrimDeviceGaldorBase();

private:
  bool m_bConnecting = false;
};

class CDV_VrimDeviceGaldor : public CDV_VrimDeviceGaldorBase
{
public:
  CDV_VrimDeviceGaldor();
  ~CDV_VrimDeviceGaldor() override;

  CDV_VrimUsb_Galdor m_Port;
};

// The row of the Galdor devices.
const TDV_FamilyRow& GaldorFamilyRow();
