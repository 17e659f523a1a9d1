// The Cotek cutting plotters: the HP-GL device with "PU"/"PD" pairs, a plain start move and
// "PG;" at the end of a job.
#pragma once

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"

class CDV_VrimDeviceCotek : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDeviceCotek();
  ~CDV_VrimDeviceCotek() override;

  bool HasStatusChannel() override { return true; }
  void MoveToStart(int64_t x, int64_t y) override { MoveTo(x, y); }
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  // Print-and-cut runs only: the origin moves back by the recorded print-and-cut point.
  void AdjustRegMarksOrigin() override;
  void AppendFooter() override;

  // The search of the Morvik line's FTDI machines, which the Cotek plotters share: the local
  // network, the FTDI adapter as a serial port, then over USB.
  CDV_VrimUsb_Morvik m_Port;
};
