/*
 * Runs the four-mark search and turns the machine's answer into measured mark positions. Search
 * sends the expected spans; ReadReply then sends the read request, has CollectTokens cut the byte
 * stream into four records and a status, and checks the status before storing a position. Which
 * corner a record belongs to, and how its coordinates are mirrored, depends on the device's
 * orientation.
 */
#include "brands/terrak/machine/CDV_VrimTerrakFourMarkExchange.h"

#include <algorithm>
#include <string>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Sleeper.h"

namespace {

void StoreMeasured(CDV_VrimRegMarksBase& marks, int mark, double x, double y)
{
  switch (mark)
  {
    case 1: marks.SetMeasuredTL(x, y); break;
    case 2: marks.SetMeasuredTR(x, y); break;
    case 3: marks.SetMeasuredBL(x, y); break;
    default: marks.SetMeasuredBR(x, y); break;
  }
}

// Collects the four records and the status of the reply. False on '@', on a token longer than
// the limit, on a silent machine or on cancel. With `tailToStatus` the read that holds the end is
// scanned to its last byte, and what follows the end goes to the status token.
bool CollectTokens(CDV_VrimDeviceHpgl& device, std::string tokens[5], bool tailToStatus)
{
  CDV_VrimUsb_Base* port = device.m_pPort;
  if (!port)
    return false;
  CDV_Sleeper& clock = GetSleeper();
  uint64_t lastByte = clock.NowMs();
  bool anyByte = false;
  // The 1-based slot being filled; `open` tells whether that token has had its '!' yet.
  int count = 1;
  bool open = false;
  char buffer[64];
  for (;;)
  {
    if (device.IsCancelled())
      return false;
    uint64_t received = 0;
    const bool ok = port->ReadReply(buffer, sizeof(buffer), received);
    if (!ok || received == 0)
    {
      // Until the first byte the wait is counted from the start of the call, up to 120 s; from
      // then on each read with data restarts a 10 s limit.
      const uint64_t limit = anyByte ? CDV_VrimTerrakFourMarkExchange::kSilenceLimitMs
                                     : CDV_VrimTerrakFourMarkExchange::kFirstByteLimitMs;
      if (clock.NowMs() - lastByte >= limit)
        return false;
      CDV_VrimDevice::SleepMs(CDV_VrimTerrakFourMarkExchange::kEmptyReadPauseMs);
      continue;
    }
    lastByte = clock.NowMs();
    anyByte = true;
    bool ended = false;
    for (uint64_t i = 0; i < received && i < sizeof(buffer); ++i)
    {
      const char c = buffer[i];
      if (c == '@')
        return false;
      if (c == ';' && !ended)
      {
        // A ';' ends the reply when it closes the fifth token or one without '!'. A lone ';'
        // therefore succeeds here with an empty status, which ReadReply then refuses.
        if (!open || count == 5)
        {
          if (!tailToStatus)
          {
            // What follows the reply's end is the next answer's.
            port->KeepReply(buffer + i + 1, std::min<uint64_t>(received, sizeof(buffer)) - i - 1);
            return true;
          }
          ended = true;
          // Sends the rest of this read to the status token, so a single trailing byte makes it
          // differ from "!OK" and fails the read.
          count = 5;
          continue;
        }
        open = false;
        ++count;
        continue;
      }
      if (c == '!')
        open = true;
      std::string& token = tokens[count - 1];
      // Stops a stream without ';' from growing the token endlessly: the 64th character fails the
      // read.
      if (token.size() >= CDV_VrimTerrakFourMarkExchange::kTokenLimit)
        return false;
      token += c;
    }
    if (ended)
      return true;
  }
}

}  // namespace

bool CDV_VrimTerrakFourMarkExchange::Search(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks,
                                            const char* prefix)
{
  ResetCutCalibrationTransform();
  long long w = 0, h = 0;
  familyforms::FourMarkSpan(device, marks, w, h);
  device.m_strCommands = prefix ? prefix : kDV_FourMarkSearchPrefix;
  // Spans of 4000 by 2000 append "!2:4000,0;!3:0,2000;!4:4000,2000;" to the prefix; the first mark
  // is the origin and is not listed.
  device.m_strCommands.AppendFormat("!2:%lld,%lld;", w, 0LL);
  device.m_strCommands.AppendFormat("!3:%lld,%lld;", 0LL, h);
  device.m_strCommands.AppendFormat("!4:%lld,%lld;", w, h);
  device.Flush();
  return true;
}

bool CDV_VrimTerrakFourMarkExchange::Read(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks,
                                          const char* request)
{
  return ReadReply(device, marks, request, false);
}

bool CDV_VrimTerrakFourMarkExchange::ReadReply(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks,
                                               const char* request, bool tailToStatus)
{
  device.m_strCommands = request ? request : kDV_FourMarkReadRequest;
  device.Flush();
  std::string tokens[5];
  if (!CollectTokens(device, tokens, tailToStatus))
    return false;
  if (tokens[4] != "!OK")
    return false;
  // The far corner of the material as a machine point.
  double w = 0, h = 0;
  if (device.m_pDocument)
    device.m_pDocument->GetMaterialSize(&w, &h);
  // Height goes to cx and width to cy; without a cutter these values are used as they stand.
  double cx = h * 96.0, cy = w * 96.0;
  if (device.m_pCutter)
    device.m_pCutter->MatToDevice(cx, cy, h * 96.0, w * 96.0);
  const bool vertical = familyforms::IsVertical(device);
  // Mark numbers for StoreMeasured (1 TL, 2 TR, 3 BL, 4 BR), indexed by the order in which records
  // arrive: the first one is TR when horizontal and BR when vertical.
  static const int kHorizontal[4] = {2, 1, 3, 4};
  static const int kVertical[4] = {4, 2, 1, 3};
  for (int i = 0; i < 4; ++i)
  {
    int64_t x = 0, y = 0;
    // Parsed even without a mark set, so the result still tells whether all four records were
    // readable.
    if (!device.ParseMarkReply(tokens[i].c_str(), x, y))
      return false;
    if (!marks)
      continue;
    // With cx 800 and cy 1000, a record of x 300, y 50 is stored as (750, 700) when vertical and
    // as (700, 50) when horizontal. The casts drop fractions towards zero.
    if (vertical)
      StoreMeasured(*marks, kVertical[i], static_cast<double>(static_cast<int64_t>(cx - static_cast<double>(y))),
                    static_cast<double>(static_cast<int64_t>(cy - static_cast<double>(x))));
    else
      StoreMeasured(*marks, kHorizontal[i], static_cast<double>(static_cast<int64_t>(cy - static_cast<double>(x))),
                    static_cast<double>(y));
  }
  return true;
}

CDV_VrimTerrakFourMarkExchange& GetTerrakFourMarkExchange()
{
  static CDV_VrimTerrakFourMarkExchange exchange;
  return exchange;
}

void InstallTerrakFourMarkExchange()
{
  // The object is a function-local static, so the installed pointer stays valid until the process
  // shuts down.
  SetFourMarkExchange(&GetTerrakFourMarkExchange());
}
