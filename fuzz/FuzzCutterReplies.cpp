// Cutters answer over serial, USB, TCP and Bluetooth with whatever their firmware sends. A port
// object hands the device the input as its replies, in pieces whose sizes the input sets (each
// piece is preceded by its length byte, 1 + byte % 32), then falls silent; a virtual clock makes
// every wait instant. The first byte picks the reader, the second is its parameter, the rest are
// the replies:
//   0  the HP-GL device's bounded reply reader up to ";" (reads of 1 + parameter % 64 bytes) and
//      its mark-position parser
//   1  the segment mark scan's probe answer ("MROK" and the two numbers)
//   2  the Graphtec mark-search wait on its status answers (parameter bit 3: prefixed commands)
//   3  the whole rest as the "BLE.txt" pacing texts of the Bluetooth LE cutters
//   4  Silhouette: the ready wait, the mark-result wait, the idle wait and the ready test
//   5  KNK Force: the mark detector's status, the mark position and the carriage position
//   6  Tamber Vantor: a reply, the page wait, the mat query and the head position
//   7  LibCutter: the start sequence and two points, each answered by the machine
//   8  Craftwell eCraft: the handshake and one frame with their two answers each
//   9  Singer: the value pair query and one answer
//  10  the Janome and Terrak four-mark exchange (parameter bit 0: the tail goes to the status)
//  11  Zumbra: acknowledgements, status, any reply and the homing wait
//  12  LikCut: the paper and start waits, the cut's progress reports, one expected reply
//  13  SkyCut: the file-ready and file-done waits
//  14  the Terrak printer: the sheet wait and the mark read
//  15  Vevor Smart: the status poll, its reply states and the mark read
//  16  KNK Orbit: the calibration query and the mark read
//  17  Pazzles: the acknowledgement and done waits
//  18  Vzk: the media limits query
//  19  Galdor Craft: the laser offsets query
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "brands/galdor/machine/CDV_VrimDeviceGaldorCraft.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkOrbit.h"
#include "brands/vevor/machine/CDV_VrimDeviceVevorSmart.h"
#include "brands/vzk/machine/CDV_VrimDeviceVzk.h"
#include "devices/families/CDV_VrimSegmentMarkScan.h"
#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"
#include "devices/gpgl/CDV_VrimDeviceGraphtec.h"
#include "brands/silhouette/machine/CDV_VrimDeviceSilhouette.h"
#include "brands/knk/machine/CDV_VrimDeviceKnkForce.h"
#include "brands/likcut/machine/CDV_VrimDeviceLikCut.h"
#include "brands/singer/machine/CDV_VrimDeviceSinger.h"
#include "brands/skycut/machine/CDV_VrimDeviceSkyCut.h"
#include "brands/terrak/machine/CDV_VrimDeviceTerrakPrinter.h"
#include "brands/zumbra/machine/CDV_VrimDeviceZumbra.h"
#include "devices/handshake/CDV_VrimReplyReader.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "devices/protocols/CDV_LibCutterProtocol.h"
#include "brands/ecraft/machine/CDV_VrimDeviceEcraft.h"
#include "brands/pazzles/machine/CDV_VrimDevicePazzles.h"
#include "brands/tamber/machine/CDV_VrimDeviceTamberVantor.h"
#include "devices/tessun/CDV_VrimBluetoothLEPacing.h"
#include "devices/tessun/CDV_VrimDeviceJanome.h"
#include "document/CDV_VrimDocument.h"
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
    received = Take(buffer, capacity);
    return true;
  }
  // Up to `capacity` bytes of the current piece; 0 once the input is used up.
  uint64_t Take(void* buffer, uint64_t capacity)
  {
    if (m_nLeftInPiece == 0 && m_nAt < m_nSize)
      m_nLeftInPiece = 1 + m_pData[m_nAt++] % 32;
    const uint64_t n = std::min<uint64_t>({capacity, m_nLeftInPiece, static_cast<uint64_t>(m_nSize - m_nAt)});
    if (n > 0)
      std::memcpy(buffer, m_pData + m_nAt, n);
    m_nAt += n;
    m_nLeftInPiece = m_nAt < m_nSize ? m_nLeftInPiece - n : 0;
    return n;
  }

private:
  const uint8_t* m_pData;
  size_t m_nSize;
  size_t m_nAt = 0;
  uint64_t m_nLeftInPiece = 0;
};

// A cutter with one settings record and a mark set, as the device runs read them.
class FuzzSettings : public CDV_VrimCutterSettings
{
public:
  explicit FuzzSettings(CDV_VrimCutter* cutter) : CDV_VrimCutterSettings(cutter, "Model"), m_Marks(cutter)
  {
    m_ToolData.RebuildToolData();
  }
  CDV_VrimRegMarksBase* GetRegMarks() override { return &m_Marks; }

  CDV_VrimRegMarksBase m_Marks;
};

class FuzzCutter : public CDV_VrimCutter
{
public:
  FuzzCutter() : m_Settings(this) { m_strDisplayName.Assign("Fuzz Cutter"); }
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }
  void FlipOrigin(double&, double&) override {}
  int64_t GetDeviceModelIndex() override { return 0; }
  int64_t SpeedToDevice(int64_t value) override { return value; }
  int64_t SpeedFromDevice(int64_t value) override { return value; }

  FuzzSettings m_Settings;
};

// A device of the class over the port, with the cutter and a document of a 12 x 12 in mat; the
// device lets go of the port before it goes.
template <class Device>
class Rig
{
public:
  explicit Rig(FuzzReplyPort& port)
  {
    m_Document.SetMatSizeHeightFirst(12.0, 12.0);
    device.m_pCutter = &m_Cutter;
    device.m_pDocument = &m_Document;
    device.m_pPort = &port;
  }
  ~Rig() { device.m_pPort = nullptr; }
  CDV_VrimRegMarksBase* Marks() { return &m_Cutter.m_Settings.m_Marks; }

private:
  FuzzCutter m_Cutter;
  CDV_VrimDocument m_Document{nullptr};

public:
  Device device;
};

// LibCutter's line reads the replies.
class FuzzLibCutter : public Device::C
{
public:
  explicit FuzzLibCutter(FuzzReplyPort& port) : m_Port(port) {}
  int64_t WriteLine(const void*, int64_t count) override { return count; }
  int64_t ReadLine(void* buffer, int64_t capacity) override
  {
    return capacity > 0 ? static_cast<int64_t>(m_Port.Take(buffer, static_cast<uint64_t>(capacity))) : 0;
  }

private:
  FuzzReplyPort& m_Port;
};

constexpr int kReaders = 20;

void ReadReplies(int reader, uint8_t parameter, FuzzReplyPort& port, const std::string& text)
{
  int64_t x = 0, y = 0;
  switch (reader)
  {
    case 0:
    {
      Rig<CDV_VrimDeviceHpgl> rig(port);
      CDV_VrimReplyReader reader(rig.device, 1 + parameter % 64);
      if (reader.ReadComplete(';', 20, 2000))
        rig.device.ParseMarkReply(reader.m_strText.c_str(), x, y);
      break;
    }
    case 1:
    {
      Rig<CDV_VrimDeviceHpgl> rig(port);
      CDV_VrimSegmentMarkScan scan(rig.device);
      scan.ReadProbeReply(x, y);
      break;
    }
    case 2:
    {
      Rig<CDV_VrimDeviceGraphtec> rig(port);
      rig.device.m_bPrefixedGpgl = (parameter & 8) != 0;
      rig.device.WaitForMarkResult();
      break;
    }
    case 3:
    {
      uint64_t chunk = 0, pause = 0;
      ParseBluetoothLEPacing(text, chunk, pause);
      ParseBlePacing(text, chunk, pause);
      break;
    }
    case 4:
    {
      Rig<CDV_VrimDeviceSilhouette> rig(port);
      rig.device.WaitUntilReady();
      rig.device.WaitForMarkResult(parameter);
      rig.device.FlushAndWaitIdle();
      rig.device.IsReady();
      break;
    }
    case 5:
    {
      Rig<CDV_VrimDeviceKnkForce> rig(port);
      rig.device.WaitMarkStatus(x, y);
      rig.device.ReadMarkPosition(x, y);
      rig.device.ReadCarriagePosition();
      rig.device.GetCameraCaptureProgress();
      break;
    }
    case 6:
    {
      Rig<CDV_VrimDeviceTamberVantor> rig(port);
      rig.device.ReadReply(parameter % 2 == 0 ? 0 : 5000);
      rig.device.WaitPageDone();
      rig.device.QueryMatLoaded();
      rig.device.ReadHeadPosition(x, y);
      break;
    }
    case 7:
    {
      FuzzLibCutter cutter(port);
      cutter.StartSequence();
      cutter.MoveTo(1.0, 2.0);
      cutter.LineTo(3.0, 4.0);
      break;
    }
    case 8:
    {
      Rig<CDV_VrimDeviceEcraft> rig(port);
      rig.device.Handshake();
      rig.device.Send("SPEED");
      break;
    }
    case 9:
    {
      Rig<CDV_VrimDeviceSinger> rig(port);
      rig.device.QueryValuePair(parameter % 64);
      rig.device.ReadAnswer();
      break;
    }
    case 10:
    {
      Rig<CDV_VrimDeviceJanome> rig(port);
      CDV_VrimTerrakFourMarkExchange exchange;
      exchange.ReadReply(rig.device, rig.Marks(), kDV_FourMarkReadRequest, (parameter & 1) != 0);
      break;
    }
    case 11:
    {
      Rig<CDV_VrimDeviceZumbra> rig(port);
      rig.device.m_nPendingAcks = parameter % 16;
      rig.device.WaitForOk();
      rig.device.QueryStatus();
      rig.device.WaitForAnyReply();
      rig.device.WaitForHome();
      break;
    }
    case 12:
    {
      Rig<CDV_VrimDeviceLikCut> rig(port);
      rig.device.WaitForPaper();
      rig.device.WaitForStart();
      rig.device.WaitForCutEnd();
      rig.device.ReadReplyUntilSemicolon("OK");
      break;
    }
    case 13:
    {
      Rig<CDV_VrimDeviceSkyCut> rig(port);
      rig.device.WaitForFileReady();
      rig.device.WaitForFileDone();
      break;
    }
    case 14:
    {
      Rig<CDV_VrimDeviceTerrakPrinter> rig(port);
      rig.device.WaitSheetDone();
      rig.device.ReadMarks(rig.Marks());
      break;
    }
    case 15:
    {
      Rig<CDV_VrimDeviceVevorSmart> rig(port);
      rig.device.PollStatus();
      CDV_VrimDeviceVevorSmart::StateOfReply(text.c_str());
      rig.device.ReadMarks(rig.Marks());
      break;
    }
    case 16:
    {
      Rig<CDV_VrimDeviceKnkOrbit> rig(port);
      rig.device.QueryCalibration(x, y);
      rig.device.ReadMarks(rig.Marks());
      break;
    }
    case 17:
    {
      Rig<CDV_VrimDevicePazzles> rig(port);
      rig.device.WaitForAck();
      rig.device.WaitForDone();
      break;
    }
    case 18:
    {
      Rig<CDV_VrimDeviceVzk> rig(port);
      double first = 0.0, second = 0.0;
      rig.device.QueryMediaLimits(first, second);
      break;
    }
    default:
    {
      Rig<CDV_VrimDeviceGaldorCraft> rig(port);
      double dx = 0.0, dy = 0.0;
      rig.device.GetLaserOffsets(dx, dy);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  InstallTerrakFourMarkExchange();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 2)
    return 0;
  FuzzReplyPort port(data + 2, size - 2);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  CDV_VirtualSleeper clock;
  SetSleeper(&clock);
  ReadReplies(data[0] % kReaders, data[1], port, text);
  SetSleeper(nullptr);
  return 0;
}
