/*
 * Drives the machine by appending HP-GL text to m_strCommands and flushing it to the port. The
 * static row supplies the header, move, draw and footer strings, and the overrides add what
 * differs for this machine. Mark scanning, the origin shift and the move after a cut are delegated
 * to the markedarea helpers, which work on this device object.
 */
#include "brands/hefeikaxing/machine/CDV_VrimDeviceHefeiKaxing.h"

#include <string>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

namespace {

TDV_FamilyRow MakeHefeiKaxingRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceHefeiKaxing";
  r.packet = 64;
  // A reference, so the strings below land in the row that is returned.
  TDV_FamilyDialect& d = r.dialects[0];
  d.header = "IN;";
  d.move = "PU%lld,%lld;";
  d.draw = "PD%lld,%lld;";
  d.footer = "PG;";
  return r;
}

const TDV_FamilyRow& HefeiKaxingRow()
{
  static const TDV_FamilyRow row = MakeHefeiKaxingRow();
  return row;
}

}  // namespace

CDV_VrimDeviceHefeiKaxing::CDV_VrimDeviceHefeiKaxing() : TDV_FamilyDevice(HefeiKaxingRow()) {}

void CDV_VrimDeviceHefeiKaxing::Finish(uint64_t flags)
{
  if (!m_bHeaderSent)
    return;
  // Cleared before the port check, so a job without a transport also counts as finished and a
  // repeated Finish returns at once.
  m_bHeaderSent = false;
  if (!m_pPort || !m_pPort->HasTransport())
    return;
  // Bit 0 wins over kFinishPendingOnly: flags 0x401 still send the home move and the footer, while
  // 0x400 alone only flushes.
  if (flags & 1)
  {
    m_strCommands += "PU0,0;";
    AppendFooter();
  }
  else if (!(flags & kFinishPendingOnly))
  {
    AppendFooter();
  }
  Flush();
}

bool CDV_VrimDeviceHefeiKaxing::DrawCross()
{
  // The machine draws its own check mark; the cross position stays.
  m_strCommands += "CHECK;";
  Flush();
  return true;
}

void CDV_VrimDeviceHefeiKaxing::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure,
                                                 uint64_t flags)
{
  familyforms::SoftwareSpeedPressure(*this, nullptr, upSpeed, cutSpeed, pressure, flags);
}

void CDV_VrimDeviceHefeiKaxing::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // A null tool returns before the flush, leaving pending commands queued. With a tool but no
  // software speed, the pending text is still sent.
  if (!tool)
    return;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (settings && settings->m_bUseSoftwareSpeed)
    m_strCommands.AppendFormat("US%lld;VS%lld;!FS%lld;", static_cast<long long>(tool->m_nUpSpeed),
                               static_cast<long long>(tool->m_nSpeed), static_cast<long long>(tool->m_nPressure));
  Flush();
}

void CDV_VrimDeviceHefeiKaxing::AfterCut()
{
  // Offsets are zeroed before the helper runs, because it reads its state from this device.
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  // Rewind moves to (0, 0) in every case, plot file and marks or not.
  markedarea::MoveAfterCut(*this);
  AppendFooter();
  Flush();
}

bool CDV_VrimDeviceHefeiKaxing::LaserOn(bool moveToPointer)
{
  (void)moveToPointer;
  // Nothing is sent for the laser calls or the reset; they report success at once.
  return true;
}

bool CDV_VrimDeviceHefeiKaxing::LaserOff()
{
  return true;
}

bool CDV_VrimDeviceHefeiKaxing::ResetDevice()
{
  return true;
}

void CDV_VrimDeviceHefeiKaxing::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                                 int64_t height)
{
  (void)marks, (void)x, (void)y;
  // Height goes before width: an area 200 wide and 300 high gives "TB25,300,200;CT1;". The text
  // and its 1024 blanks stay queued, as there is no flush here.
  m_strCommands.AppendFormat("TB25,%lld,%lld;CT1;\n", static_cast<long long>(height), static_cast<long long>(width));
  m_strCommands += std::string(1024, ' ');
}

bool CDV_VrimDeviceHefeiKaxing::ScanRegMarks(CDV_VrimProgress* progress)
{
  return markedarea::ScanRegMarks(*this, kDV_WhenSensorMarks, progress);
}

void CDV_VrimDeviceHefeiKaxing::AdjustRegMarksOrigin()
{
  markedarea::AdjustOrigin(*this, kDV_WhenAlways);
}
