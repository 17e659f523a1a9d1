/*
 * Builds short command texts that several family devices share, working directly on the device's
 * pending command string, and passes four-mark searches and reads to one process-wide exchange.
 * Most of the forms flush their text at once; the pen change only appends and leaves the flush to
 * its caller. The exchange pointer is atomic but not owned, so the object set there must stay
 * alive as long as a device may search or read through it.
 */
#include "devices/families/CDV_VrimFamilyForms.h"

#include <atomic>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/hpgl/CDV_VrimDeviceHpgl.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

namespace {
std::atomic<CDV_VrimFourMarkExchange*> g_pFourMarkExchange{nullptr};
}

void SetFourMarkExchange(CDV_VrimFourMarkExchange* exchange)
{
  g_pFourMarkExchange.store(exchange);
}

CDV_VrimFourMarkExchange* GetFourMarkExchange()
{
  return g_pFourMarkExchange.load();
}

namespace familyforms {

void SoftwareSpeedPressure(CDV_VrimDeviceHpgl& device, const char* prefix, int64_t upSpeed, int64_t speed,
                           int64_t pressure, uint64_t flags, bool bangPressure)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // The prefix goes out even when no flag is set, because the flags choose only the speed and
  // pressure commands.
  if (prefix)
    device.m_strCommands += prefix;
  if (flags & 1)
    device.m_strCommands.AppendFormat("US%lld;", static_cast<long long>(upSpeed));
  if (flags & 2)
    device.m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(speed));
  if (flags & 4)
    device.m_strCommands.AppendFormat(bangPressure ? "!FS%lld;" : "FS%lld;", static_cast<long long>(pressure));
  device.Flush();
}

void FourMarkFinish(CDV_VrimDeviceHpgl& device, uint64_t flags)
{
  if (!device.m_bHeaderSent)
    return;
  // Cleared before the port is looked at, so a finish on a closed port still drops the flag and a
  // second finish returns at the top.
  device.m_bHeaderSent = false;
  if (!device.m_pPort || !device.m_pPort->HasTransport())
    return;
  device.m_strCommands = (flags & 1) ? "U0,0;!PG; " : "!PG; ";
  device.Flush();
}

void AppendPenChange(CDV_VrimDeviceHpgl& device, int64_t toolIndex)
{
  if (device.m_nLinesSinceMove > 0)
    device.m_strCommands.AppendFormat("U%lld,%lld;", static_cast<long long>(device.m_nLastDrawX),
                                      static_cast<long long>(device.m_nLastDrawY));
  // Tool indexes count from 0 and the machine's pens from 1: index 2 selects SP3.
  device.m_nCurrentTool = toolIndex + 1;
  device.m_strCommands.AppendFormat("SP%lld;", static_cast<long long>(device.m_nCurrentTool));
}

bool IsVertical(const CDV_VrimDeviceHpgl& device)
{
  // A device without a document counts as not vertical.
  return device.m_pDocument && device.m_pDocument->m_nOrientation == kVrimOrientationVertical;
}

bool SendMachineMarkSearch(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks)
{
  device.BeginMarkSearch();
  if (!marks)
    return true;
  const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2), p4 = marks->GetExpectedMark(4);
  const long long dx = static_cast<long long>(p2.x - p1.x);
  const long long dy = static_cast<long long>(p4.y - p2.y);
  const bool vertical = IsVertical(device);
  device.m_strCommands.Format("TB25,%lld,%lld;CT1;", vertical ? dx : dy, vertical ? dy : dx);
  device.Flush();
  return true;
}

bool SearchFourMarks(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* prefix)
{
  // Loaded once into a local, so the pointer tested is the pointer called even if another thread
  // swaps the exchange in between.
  CDV_VrimFourMarkExchange* exchange = GetFourMarkExchange();
  return exchange && exchange->Search(device, marks, prefix);
}

bool ReadFourMarks(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request)
{
  CDV_VrimFourMarkExchange* exchange = GetFourMarkExchange();
  return exchange && exchange->Read(device, marks, request);
}

bool ReadFourMarksWithTail(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request)
{
  CDV_VrimFourMarkExchange* exchange = GetFourMarkExchange();
  return exchange && exchange->ReadReply(device, marks, request, true);
}

void FourMarkSpan(const CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, long long& w, long long& h)
{
  w = h = 0;
  if (!marks)
    return;
  const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2), p4 = marks->GetExpectedMark(4);
  const double dw = p2.x - p1.x, dh = p4.y - p2.y;
  const bool vertical = IsVertical(device);
  // The order is the reverse of SendMachineMarkSearch: with mark 1 at (0, 0), mark 2 at (8000, 0)
  // and mark 4 at (8000, 5000), a vertical document gives w = 5000 and h = 8000.
  w = static_cast<long long>(vertical ? dh : dw);
  h = static_cast<long long>(vertical ? dw : dh);
}

}  // namespace familyforms
