// The Black Cat cutters' device (Cougar, Lynx, Cougar Plus, Cougar Pro): the DMPL-flavoured
// HP-GL of the machines that read four print-and-cut marks themselves; the Cougar Plus and Pro
// prefix their header with "CO", the Cougar Pro also its mark announcement and read. It searches
// with the brand's port object (`CDV_VrimBlackCatPort.h`).
#pragma once

#include "brands/blackcat/machine/CDV_VrimBlackCatPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDeviceBlackCatHpgl : public TDV_FamilyDevice<CDV_VrimUsb_BlackCat>
{
public:
  CDV_VrimDeviceBlackCatHpgl();
  ~CDV_VrimDeviceBlackCatHpgl() override;
  bool Close() override;
  bool FindDevice() override;
  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  bool DrawCross() override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  int64_t ComputeOrigin() override;

  static constexpr int64_t kLynx = 1;
  static constexpr int64_t kCougarPlus = 2;
  static constexpr int64_t kCougarPro = 3;
};
