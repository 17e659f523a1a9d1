// The Pazzles cutter: the binary word-packet protocol; path points are kept as they are and a
// cancel ends the chunked writer.
#pragma once

#include "brands/pazzles/internal/CDV_VrimPazzlesPort.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesPacketDevice.h"

class CDV_VrimDevicePazzles : public CDV_VrimPazzlesPacketDevice
{
public:
  CDV_VrimDevicePazzles();
  ~CDV_VrimDevicePazzles() override;

  // As ReinitializeDevice; true.
  bool PollDevice() override;
  // The job list's mirror flags in the opposite order: the second flag first.
  void MirrorCommands() override;

  CDV_VrimUsb_Pazzles m_Port;
};
