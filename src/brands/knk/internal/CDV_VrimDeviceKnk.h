// The KNK cutters' device: the Terrak device with a dialect chosen by the cutter's sub-model
// (Groove-E and Maxx as the Terrak, MaxxAir, XL in plain HP-GL, Zing and Zing Air with the laser
// pointer), its own speed commands, finish, connection test and cross.
#pragma once

#include "brands/terrak/machine/CDV_VrimDeviceTerrak.h"

class CDV_VrimDeviceKnk : public CDV_VrimDeviceTerrak
{
public:
  CDV_VrimDeviceKnk();
  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  bool TestConnection(CDV_VrimDocument* document) override;
  bool DrawCross() override;
  bool LaserOn(bool moveToPointer) override;
  bool LaserOff() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;
  int64_t ComputeOrigin() override;

  // The sub-model index the commands are formed for (0 without a cutter).
  int64_t KnkSubModel() const;
  bool HasLaserPointer() const;
};
