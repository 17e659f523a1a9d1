// The Pazzles Mighty cutter: the HP-GL device in the short DMPL dialect (";:H A L0 ECN U ",
// "U x,y " moves, "D x,y " lines, "U F @ " at the end).
#pragma once

#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesPort.h"

class CDV_VrimDevicePazzlesMighty : public CDV_VrimDeviceHpgl
{
public:
  CDV_VrimDevicePazzlesMighty();
  ~CDV_VrimDevicePazzlesMighty() override;

  bool BuildHeader() override;
  void AppendFooter() override;
  // Home ("U0,0 U F @ ") with flag 1, else the plain end; flushed, then the end pause.
  void Finish(uint64_t flags) override;
  void MoveToStart(int64_t x, int64_t y) override { MoveTo(x, y); }
  // Print-and-cut runs only: the origin moves back by the laser-marker offset.
  void AdjustRegMarksOrigin() override;

  CDV_VrimUsb_PazzlesMighty m_Port;
};
