// The Galdor DIY model's device: the Galdor dialect with the machine's speed and force commands,
// jogging by machine commands and the laser pointer's offset kept in the machine.
#pragma once

#include "brands/galdor/internal/CDV_VrimDeviceGaldor.h"

class CDV_VrimDeviceGaldorCraft : public CDV_VrimDeviceGaldorBase
{
public:
  CDV_VrimDeviceGaldorCraft();
  ~CDV_VrimDeviceGaldorCraft() override;

  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  bool StartJogYPlus() override;
  bool StartJogYMinus() override;
  bool StartJogXPlus() override;
  bool StartJogXMinus() override;
  bool StopJog() override;
  void SendJogEnd() override;

  // The laser pointer's offset from the blade, in the machine's own units.
  void SetLaserOffsetX(double dx) override;
  void SetLaserOffsetY(double dy) override;
  virtual void SetLaserOffsets(const double* x, const double* y);
  // Asks the machine ("GETLAS;") and reads "X=<x>,Y=<y>;"; false (outputs unchanged) when the
  // machine does not answer in time or the reply does not have that form.
  bool GetLaserOffsets(double& x, double& y) override;

  // Room for the reply and for each number text.
  static constexpr size_t kReplyBytes = 32;

  CDV_VrimUsb_GaldorCraft m_Port;

private:
  void SendText(const char* text);
};
