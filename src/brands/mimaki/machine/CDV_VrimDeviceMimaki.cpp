#include "brands/mimaki/internal/CDV_VrimDeviceMimaki.h"

#include <cmath>

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

namespace {

constexpr const char* kMimakiHeader = "IN;IP0,0,1,1;ZB1";

TDV_FamilyRow MakeMimakiRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceMimaki";
  r.packet = 64;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.origin = kDV_OriginMarksElseNone;
  r.statusChannel = true;
  r.dialects[0] = DialectTexts(kMimakiHeader, "PU%lld,%lld;", "PD%lld,%lld;", nullptr, "PU0,0;JE;", " JE;");
  return r;
}

}  // namespace

const TDV_FamilyRow& MimakiFamilyRow()
{
  static const TDV_FamilyRow row = MakeMimakiRow();
  return row;
}

CDV_VrimDeviceMimaki::CDV_VrimDeviceMimaki() : TDV_FamilyDevice(MimakiFamilyRow()) {}

bool CDV_VrimDeviceMimaki::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  BeginMarkSearch();
  if (!marks)
    return false;
  double first = 0, second = 0;
  SensorMarkDistances(*this, *marks, first, second);
  if (m_bSegmented)
    first = m_dSegmentArea.y1 - m_dSegmentArea.y0;
  m_strCommands = kMimakiHeader;
  m_strCommands.AppendFormat("JS,%lld,%lld;JD5,3;", static_cast<long long>(first), static_cast<long long>(second));
  Flush();
  WaitForMarkSearch();
  return true;
}

bool CDV_VrimDeviceMimaki::ReadMarks(CDV_VrimRegMarksBase*) { return true; }

void CDV_VrimDeviceMimaki::ConfigureTransfer()
{
  m_nPacketSize = 64;
  m_nPacketPauseMs = 20;
  if (!m_pPort)
    return;
  if (m_pPort->GetTransport(kDV_SlotMimakiUsb) || m_pPort->GetTransport(kDV_SlotLibUsb))
    m_nPacketSize = 96;
  else if (m_pPort->GetPrinterQueueTransport())
    m_nPacketSize = 480;
}

void CDV_VrimDeviceMimaki::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  if (flags & 2)
    m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed));
  if (flags & 4)
    m_strCommands.AppendFormat("ZF%lld;", static_cast<long long>(pressure));
  Flush();
}

void CDV_VrimDeviceMimaki::MoveToStart(int64_t x, int64_t y) { MoveToStartPastLaser(*this, x, y); }

TDV_ConnectionTestMotion CDV_VrimDeviceMimaki::GetConnectionTestMotion()
{
  // The rectangle from (2590, 1797) to (2781, 2100) in the test's scale of 360 to the inch
  // (IP0,0,1016,1016 SC0,360,0,360), then the park move to (2923, 0).
  TDV_ConnectionTestMotion motion;
  motion.m_nKind = EDV_ConnectionTestMotion::RectangleThenPark;
  motion.m_dInches = std::hypot(2781.0, 2100.0) / 360.0;
  return motion;
}

bool CDV_VrimDeviceMimaki::TestConnection(CDV_VrimDocument* document)
{
  // A small rectangle, then the end of the job.
  return SendTestTexts(*this, document, "VRIM_CutLog.txt",
                       {"ZB1;IN;IP0,0,1016,1016SC0,360,0,360;JA0,1;SP1FT1;PUPA2590,1797PDPA2590,2100PDPA2781,2100"
                        "PDPA2781,1797PDPA2590,1797;IW;PUPA2923,0PUSP0;;JE;"});
}

bool CDV_VrimDeviceMimaki::BuildHeader()
{
  // A print-and-cut copy follows the search, which sent the set-up already.
  if (!m_bUseRegMarks)
    m_strCommands = kMimakiHeader;
  return true;
}


bool CDV_VrimDeviceMimaki::ScanRegMarks(CDV_VrimProgress* progress) { return ScanSensorMarksByFlag(*this, progress); }

void CDV_VrimDeviceMimaki::AppendFooter()
{
  if (m_bUseRegMarks)
    m_strCommands += " JR0,1,1;";
  m_strCommands += " JE;";
}

void CDV_VrimDeviceMimaki::SetAction(uint32_t action, bool drawTool)
{
  m_nCutAction = action;
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  CDV_String command;
  settings->GetToolOffsetCommand(drawTool ? settings->GetDrawTool(0) : settings->GetCutTool(0), command);
  const std::string text = command.GetBuffer() ? command.GetBuffer() : "";
  if (text == m_strLastAction)
    return;
  m_strCommands += text;
  m_strLastAction = text;
}

void CDV_VrimDeviceMimaki::SetActionCut() { SetAction(kVrimActionCut, false); }
void CDV_VrimDeviceMimaki::SetActionDraw() { SetAction(kVrimActionDraw, true); }
void CDV_VrimDeviceMimaki::SetActionScore() { SetAction(kVrimActionScore, false); }
