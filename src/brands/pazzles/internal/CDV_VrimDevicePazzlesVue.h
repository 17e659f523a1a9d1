// The Pazzles Vue cutter: the Pazzles packet protocol over the preferred USB endpoints
// 0x02/0x82, with negative path points held at 0 and, for automatic print-and-cut jobs, the page
// size and first-mark offset packets.
#pragma once

#include "brands/pazzles/internal/CDV_VrimPazzlesPort.h"
#include "brands/pazzles/internal/CDV_VrimPazzlesPacketDevice.h"

class CDV_VrimDevicePazzlesVue : public CDV_VrimPazzlesPacketDevice
{
public:
  CDV_VrimDevicePazzlesVue();
  ~CDV_VrimDevicePazzlesVue() override;

  void SendPageSizePacket(int64_t x, int64_t y) { WritePacket(kPacketPageSize, {x, y}); }
  // The first word is x AND 2, as the machine expects it.
  void SendMarkOffsetPacket(int64_t x, int64_t y) { WritePacket(kPacketMarkOffset, {x & 2, x, y}); }

  CDV_VrimUsb_PazzlesVue m_Port;
};
