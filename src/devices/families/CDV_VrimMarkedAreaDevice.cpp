/*
 * Holds the operations of TDV_MarkedAreaDevice as plain functions on the family device, so one
 * body serves all port types of the template. Applies turns a class's rule and the settings record
 * into a yes or no, and both the origin step and the scan step ask it once they know that marks
 * are in use. The settings are fetched on each call and may be null, so each use tests them first.
 */
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "document/CDV_VrimDocument.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

TDV_FamilyDialect DialectTexts(const char* header, const char* move, const char* draw, const char* footer,
                               const char* home, const char* end)
{
  TDV_FamilyDialect d;
  d.header = header;
  d.move = move;
  d.draw = draw;
  d.footer = footer;
  d.finishHome = home;
  d.finishEnd = end;
  return d;
}

TDV_FamilyRow MarkedAreaRow(const char* className, int64_t packet, EDV_CrossForm cross, bool statusChannel,
                            const TDV_FamilyDialect& dialect)
{
  TDV_FamilyRow r;
  r.className = className;
  r.packet = packet;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.cross = cross;
  r.statusChannel = statusChannel;
  r.dialects[0] = dialect;
  return r;
}

namespace markedarea {

void ConfigureTransfer(CDV_VrimDeviceFamily& device, int64_t packet)
{
  device.m_nPacketSize = packet;
  device.m_nPacketPauseMs = 20;
  if (!device.m_pPort)
    return;
  // The CDC slot is asked first and wins when both transports are present; with neither, or
  // without a port, the caller's packet size stays.
  if (device.m_pPort->GetTransport(kDV_SlotCdc))
    device.m_nPacketSize = 96;
  else if (device.m_pPort->GetTransport(kDV_SlotPrinterQueue))
    device.m_nPacketSize = 480;
}

void MoveToStart(CDV_VrimDeviceFamily& device, int64_t x, int64_t y)
{
  MoveToStartPastLaser(device, x, y);
}

bool Applies(CDV_VrimDeviceFamily& device, EDV_MarkedAreaWhen when)
{
  CDV_VrimCutterSettings* settings = device.GetSettings();
  switch (when)
  {
    case kDV_WhenNever:
      return false;
    case kDV_WhenAlways:
      // Holds even without a settings record, unlike the three rules below; ScanRegMarks still
      // needs the record, because the mark set comes from it.
      return true;
    case kDV_WhenSensorMarks:
      return settings && settings->GetRegMarkMode() == 2;
    case kDV_WhenScanFlag:
      return settings && (settings->m_nRegMarkScanFlags & 0x1) != 0;
    case kDV_WhenRecordAsks: return settings && settings->m_bOriginAtMarkedArea;
  }
  return false;
}

void AdjustOrigin(CDV_VrimDeviceFamily& device, EDV_MarkedAreaWhen when)
{
  if (!device.m_bUseRegMarks || !Applies(device, when))
    return;
  device.PlaceOriginAtMarkedArea();
}

bool ScanRegMarks(CDV_VrimDeviceFamily& device, EDV_MarkedAreaWhen when, CDV_VrimProgress* progress)
{
  CDV_VrimCutterSettings* settings = device.GetSettings();
  // Having nothing to scan counts as success, so a run without marks goes on to its copy.
  if (!device.m_bUseRegMarks || !settings || !Applies(device, when))
    return true;
  if (progress)
  {
    progress->SetStatus(kVrimStatusSearchingMarks);
    progress->SetCanCancel(true);
  }
  // A failed search stops the run: its copy would be cut misplaced against the print.
  const bool found = device.SearchMarks(settings->GetRegMarks());
  // A cancel during the search makes the step fail even when the marks were found.
  return found && !(progress && progress->IsCancelled());
}

void MoveAfterCut(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  // Without settings the choice is 1, which ends in the home move at the bottom; a choice of 2
  // therefore implies that settings is not null.
  const int32_t action = settings ? settings->m_nAfterCut : 1;
  if (action == 0)
  {
    device.MoveTo(device.m_nLastDrawX, device.m_nLastDrawY);
    return;
  }
  if (action == 2)
  {
    // The fraction is dropped when the advance is added: m_nMaxX 12000 with a converted advance of
    // 1016.7 moves to x = 13016. Without a cutter the advance is 0 and the head stops at m_nMaxX.
    const double advance =
        device.m_pCutter ? device.m_pCutter->DocumentToDeviceY(settings->m_dAfterCutAdvance * kVrimDesignUnitsPerInch)
                         : 0.0;
    device.MoveTo(device.m_nMaxX + static_cast<int64_t>(advance), 0);
    return;
  }
  device.MoveTo(0, 0);
}

}  // namespace markedarea
