// Cutters answer over serial, USB, TCP and Bluetooth with whatever their firmware sends. A port
// object hands the device the input as its replies, in pieces whose sizes the input sets (each
// piece is preceded by its length byte, 1 + byte % 32), then falls silent; a virtual clock makes
// every wait instant. The first byte picks the reading:
//   0  the HP-GL device's bounded reply reader up to ";" and its mark-position parser
//   1  the segment mark scan's probe answer ("MROK" and the two numbers)
//   2  the Graphtec mark-search wait on its status answers (bit 3: prefixed commands)
//   3  the whole rest as the "BLE.txt" pacing texts of the Bluetooth LE cutters
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "devices/families/CDV_VrimSegmentMarkScan.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "devices/handshake/CDV_VrimDeviceTerrakPrinter.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "devices/tamber/CDV_VrimBluetoothLEPacing.h"
#include "foundation/CDV_Sleeper.h"

namespace {

class FuzzReplyPort : public CDV_VrimUsb_Base
{
public:
  FuzzReplyPort(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
  bool FindDevice(CDV_VrimCutter*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return true; }
  bool Reopen(const TDV_LineSettings&) override { return true; }
  bool Close() override { return true; }
  bool HasTransport() override { return true; }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    written = length;
    return true;
  }
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override
  {
    received = 0;
    if (m_nLeftInPiece == 0 && m_nAt < m_nSize)
      m_nLeftInPiece = 1 + m_pData[m_nAt++] % 32;
    const uint64_t n = std::min<uint64_t>({capacity, m_nLeftInPiece, static_cast<uint64_t>(m_nSize - m_nAt)});
    if (n > 0)
      std::memcpy(buffer, m_pData + m_nAt, n);
    m_nAt += n;
    m_nLeftInPiece = m_nAt < m_nSize ? m_nLeftInPiece - n : 0;
    received = n;
    return true;
  }

private:
  const uint8_t* m_pData;
  size_t m_nSize;
  size_t m_nAt = 0;
  uint64_t m_nLeftInPiece = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const uint8_t selector = data[0];
  FuzzReplyPort port(data + 1, size - 1);
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  switch (selector % 4)
  {
    case 0:
    {
      CDV_VrimDeviceHpgl device;
      device.m_pPort = &port;
      CDV_VrimReplyReader reader(device, 1 + selector / 4 % 64);
      if (reader.ReadComplete(';', 20, 2000))
      {
        int64_t x = 0, y = 0;
        device.ParseMarkReply(reader.m_strText.c_str(), x, y);
      }
      device.m_pPort = nullptr;
      break;
    }
    case 1:
    {
      CDV_VrimDeviceHpgl device;
      device.m_pPort = &port;
      CDV_VrimSegmentMarkScan scan(device);
      int64_t first = 0, second = 0;
      scan.ReadProbeReply(first, second);
      device.m_pPort = nullptr;
      break;
    }
    case 2:
    {
      CDV_VrimDeviceGraphtec device;
      device.m_pPort = &port;
      device.m_bPrefixedGpgl = (selector & 8) != 0;
      device.WaitForMarkResult();
      device.m_pPort = nullptr;
      break;
    }
    default:
    {
      const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
      uint64_t chunk = 0, pause = 0;
      ParseBluetoothLEPacing(text, chunk, pause);
      ParseBlePacing(text, chunk, pause);
      break;
    }
  }
  SetSleeper(nullptr);
  return 0;
}
