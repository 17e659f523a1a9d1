// The Tessun device (the Tessun cutters several brands sell, MyDigiDi): the HP-GL run and
// interactive operations in the ";:H A L0 ECN U " dialect, with the four-mark exchange.
#pragma once

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimDeviceTessun : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceTessun();
  ~CDV_VrimDeviceTessun() override;

  bool FindDevice() override;
  void AppendSpeedForce() override;
  void Finish(uint64_t flags) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void OnPortOpened() override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool DrawCross() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void MoveTo(int64_t x, int64_t y) override;

  CDV_VrimUsb_Tessun m_Port;
};

// A Tessun device that adds nothing; no cutter creates it.
class CDV_VrimDeviceBrix : public CDV_VrimDeviceTessun
{
};
