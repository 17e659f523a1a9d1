/*
 * Drives the Summa cutters in HP-GL or DMPL. The family row holds the texts of both dialects and
 * SelectSumma picks one from the current settings; IsDmpl asks the same function, so the commands
 * written by hand here agree with the row's. Commands gather in m_strCommands, and the mark search
 * and the speed settings flush them at once.
 */
#include "brands/summa/internal/CDV_VrimDeviceSumma.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

namespace {

int SelectSumma(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  // Only language 2 selects DMPL; any other value, or no settings record, gives HP-GL.
  return settings && settings->m_nCommandLanguage == 2 ? 1 : 0;
}

TDV_FamilyRow MakeSummaRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceSumma";
  r.packet = 64;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.origin = kDV_OriginMarksAnyMode;
  r.dialects[0] = DialectTexts("IN;PA;", "PU%lld,%lld;", "PD%lld,%lld;", " PG;", " PU0,0;PG;", " PG;");
  r.dialects[1] = DialectTexts(";:ECN A U ", "U%lld,%lld ", "D%lld,%lld ", "U @ ", " U0,0 U @;", " U e @");
  r.select = SelectSumma;
  return r;
}

}  // namespace

const TDV_FamilyRow& SummaFamilyRow()
{
  static const TDV_FamilyRow row = MakeSummaRow();
  return row;
}

CDV_VrimDeviceSumma::CDV_VrimDeviceSumma() : TDV_FamilyDevice(SummaFamilyRow()) {}

bool CDV_VrimDeviceSumma::IsDmpl() { return SelectSumma(*this) == 1; }

bool CDV_VrimDeviceSumma::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  // Runs before the null check, so a call without marks still begins a search and then returns
  // false.
  BeginMarkSearch();
  if (!marks)
    return false;
  double xDistance = 0, yDistance = 0;
  SensorMarkDistances(*this, *marks, xDistance, yDistance);
  // Forty units to the millimetre, rounded to the nearest: 3 mm gives 120. The distances below are
  // cut to whole units instead.
  const long long size = static_cast<long long>(marks->GetSize() * 40.0 + 0.5);
  // An assignment, not an append: the load sequence replaces whatever text was waiting in
  // m_strCommands.
  m_strCommands = "\x1b;@:";
  m_strCommands += marks->m_nMarkType == 12 ? "SET SPECIAL_LOAD=OPOS_XY." : "SET SPECIAL_LOAD=OPOS.";
  m_strCommands.AppendFormat("SET MARKER_X_DIS=%lld.SET MARKER_Y_DIS=%lld.", static_cast<long long>(xDistance),
                             static_cast<long long>(yDistance));
  m_strCommands.AppendFormat("SET MARKER_X_SIZE=%lld.SET MARKER_Y_SIZE=%lld.", size, size);
  m_strCommands += "SET MARKER_X_N=2.LOAD_MARKERS.END.";
  Flush();
  // True means that the layout was handed to Flush, not that the machine found the marks.
  return true;
}

bool CDV_VrimDeviceSumma::ReadMarks(CDV_VrimRegMarksBase*) { return true; }

void CDV_VrimDeviceSumma::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  // Unless the settings ask for software speed, nothing is written or flushed here.
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  const bool dmpl = IsDmpl();
  // Bit 2 asks for the speed and bit 4 for the pressure. Flags 6 with speed 400 and pressure 100
  // give "VS400;FS100;" in HP-GL and "V400;BP100;" in DMPL.
  if (flags & 2)
    m_strCommands.AppendFormat(dmpl ? "V%lld;" : "VS%lld;", static_cast<long long>(cutSpeed));
  if (flags & 4)
    m_strCommands.AppendFormat(dmpl ? "BP%lld;" : "FS%lld;", static_cast<long long>(pressure));
  Flush();
}

void CDV_VrimDeviceSumma::MoveToStart(int64_t x, int64_t y) { MoveToStartPastLaser(*this, x, y); }

TDV_ConnectionTestMotion CDV_VrimDeviceSumma::GetConnectionTestMotion()
{
  // Up to (0, 100), a line to (0, 101), up to (0, 0).
  return TestMotion(EDV_ConnectionTestMotion::OutAndBackShortLine, 0, 101);
}

bool CDV_VrimDeviceSumma::TestConnection(CDV_VrimDocument* document)
{
  m_pCutter = FindCurrentCutter();
  // Without a current cutter the HP-GL test below is sent.
  if (m_pCutter && IsDmpl())
    return SendTestTexts(*this, document, nullptr, {";:ECN A U0,100 D0,101 U0,0 U e "});
  return SendTestTexts(*this, document, nullptr, {"IN;PA;SP0;", "PU0,100;", "PD0,101;", "PU0,0;", " PG;"});
}

void CDV_VrimDeviceSumma::FormatMove(int64_t x, int64_t y)
{
  // DMPL: a second pen-up move to the point the pen already went up at is not repeated (but the
  // stop after a cancel, formatted aside, lifts the pen wherever the head is).
  if (IsDmpl() && m_bPenUp && x == m_nLastMoveX && y == m_nLastMoveY && !m_bFormatAside)
    return;
  // Every HP-GL move comes through here, including a repeated one.
  CDV_VrimDeviceFamily::FormatMove(x, y);
}


bool CDV_VrimDeviceSumma::ScanRegMarks(CDV_VrimProgress* progress) { return ScanSensorMarksByFlag(*this, progress); }

void CDV_VrimDeviceSumma::SetActionFlexCut()
{
  // The tool is selected once on entering flex cut; further calls in that state add no command.
  if (m_nCutAction == kVrimActionFlexCut)
    return;
  m_nCutAction = kVrimActionFlexCut;
  // Appended without a flush, so the selection stays in order with the commands around it.
  m_strCommands += IsDmpl() ? "P6 " : "P6;";
}
