// The Silver Bullet cutters' device: "Professional" (0) speaks the DMPL-flavoured start,
// "Platinum Pro" (1) plain HP-GL starts with pens; both move with "U"/"D". The cross runs at
// 300 mm/s and waits for the head's travel home.
#pragma once

#include "brands/silverbullet/machine/CDV_VrimSilverBulletPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceSilverBullet : public TDV_FamilyDevice<CDV_VrimUsb_SilverBullet>
{
public:
  CDV_VrimDeviceSilverBullet();
  void AppendSpeedForce() override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool DrawCross() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  void AfterCut() override;

  static constexpr int64_t kPlatinumPro = 1;
};
