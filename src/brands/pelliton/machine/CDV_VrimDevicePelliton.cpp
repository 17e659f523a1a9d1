#include "brands/pelliton/internal/CDV_VrimDevicePelliton.h"

#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_NumberText.h"

namespace {

TDV_FamilyRow MakePellitonRow()
{
  // Everything the class does not replace is the HP-GL device's.
  TDV_FamilyRow r;
  r.className = "CDV_VrimDevicePelliton";
  r.crossX = r.crossY = 500;
  r.packet = 64;
  r.pause = 20;
  r.dialect = 1;
  return r;
}

const TDV_FamilyRow& PellitonRow()
{
  static const TDV_FamilyRow row = MakePellitonRow();
  return row;
}

}  // namespace

CDV_VrimDevicePelliton::CDV_VrimDevicePelliton() : TDV_FamilyDevice(PellitonRow()) {}

bool CDV_VrimDevicePelliton::BuildHeader()
{
  if (GetSubModel() == kTC)
  {
    // Plain HP-GL from now on, for the life of this device.
    m_nDialect = 0;
    m_bBuffered = true;
    m_nPacketSize = 1024;
    m_strCommands = "IN;PA;";
    return true;
  }
  m_strCommands = m_nDialect == 1 ? ";:H A L0 EC1 U;" : "IN;PA;PU;";
  return true;
}

void CDV_VrimDevicePelliton::AppendSpeedForce()
{
  m_strCommands += m_nDialect == 1 ? "U;" : "PU;";
}

void CDV_VrimDevicePelliton::AppendFooter()
{
  m_strCommands += m_nDialect == 1 ? " @;" : "PG;";
}

void CDV_VrimDevicePelliton::Finish(uint64_t flags)
{
  m_nSavedX = m_nSavedY = 0;
  if ((flags & kFinishLeaveAlone) || !m_bHeaderSent)
    return;
  const bool dmpl = m_nDialect == 1;
  if (flags & 1)
  {
    m_strCommands += dmpl ? "U0,0 @" : "PU0,0;PG;";
  }
  else
  {
    if (flags & 2)
    {
      m_nSavedX = m_nHeadX;
      m_nSavedY = m_nHeadY;
    }
    m_strCommands += dmpl ? " @" : "PG;";
  }
  Flush();
  SleepMs(2000);
}

void CDV_VrimDevicePelliton::MoveToStart(int64_t x, int64_t y)
{
  MoveTo(x - g_nLaserOffsetX.load(std::memory_order_relaxed), y - g_nLaserOffsetY.load(std::memory_order_relaxed));
}

bool CDV_VrimDevicePelliton::SendCalibrationValues(int64_t x, int64_t y)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  const double ux =
      settings && settings->m_nUnitsPerInchX > 0 ? static_cast<double>(settings->m_nUnitsPerInchX) : 1016.0;
  const double uy =
      settings && settings->m_nUnitsPerInchY > 0 ? static_cast<double>(settings->m_nUnitsPerInchY) : 1016.0;
  // Millimetres; the machine counts x the other way.
  const double a = -static_cast<double>(x) / ux * 25.4;
  const double b = static_cast<double>(y) / uy * 25.4;
  // Decimal points whatever the user's locale.
  m_strCommands = FormatCLocale("$A,%0.2f;$B,%0.2f;$$", a, b).c_str();
  Flush();
  return true;
}

bool CDV_VrimDevicePelliton::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  if (GetSubModel() != kTC)
  {
    ResetCutCalibrationTransform();
    return true;
  }
  return familyforms::SendMachineMarkSearch(*this, marks);
}

bool CDV_VrimDevicePelliton::ScanRegMarks(CDV_VrimProgress* progress)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!m_bUseRegMarks || !settings || settings->GetRegMarkMode() != 2 || GetSubModel() != kTC)
    return true;
  // Without a mark set there is nothing to search for.
  CDV_VrimRegMarksBase* marks = settings->GetRegMarks();
  if (!marks)
    return true;
  if (progress)
  {
    progress->SetStatus(kVrimStatusSearchingMarks);
    progress->SetCanCancel(true);
  }
  const bool found = SearchMarks(marks);
  return found && !(progress && progress->IsCancelled());
}

bool CDV_VrimDevicePelliton::BeforeSendCommands(CDV_VrimProgress* progress)
{
  (void)progress;
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!m_bUseRegMarks || !marks || settings->GetRegMarkMode() != 2 || GetSubModel() == kTC)
    return true;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  const long long w = static_cast<long long>((right - left) * 800.0);
  const long long h = static_cast<long long>((bottom - top) * 800.0);
  const bool vertical = familyforms::IsVertical(*this);
  m_strCommands.AppendFormat("U U0,0, D0,0,0,80 I%lld,%lld GP; ", vertical ? h : w, vertical ? w : h);
  Flush();
  return true;
}

void CDV_VrimDevicePelliton::AdjustRegMarksOrigin()
{
  const int64_t index = GetSubModel();
  if (m_bUseRegMarks && index >= 1 && index <= 3)
    PlaceOriginAtMarkedArea();
}

void CDV_VrimDevicePelliton::FormatMove(int64_t x, int64_t y)
{
  const long long fx = static_cast<long long>(x), fy = static_cast<long long>(y);
  CDV_CommandText move;
  if (GetSubModel() == kTC)
    move.Format("PU%lld,%lld;", fx, fy);
  else if (m_bUseRegMarks)
    move.Format("M%lld,%lld ", fx, fy);
  else if (m_nDialect == 1)
    move.Format("U%lld,%lld;", fx, fy);
  else
    move.Format("PU%lld,%lld;", fx, fy);
  // Every pen-up move reaches the machine twice in a row.
  m_strCommands += move.str();
  WritePackets(false, false);
  m_strCommands += move.str();
}

void CDV_VrimDevicePelliton::FormatDraw(int64_t x, int64_t y)
{
  const long long fx = static_cast<long long>(x), fy = static_cast<long long>(y);
  if (GetSubModel() == kTC)
    m_strCommands.AppendFormat("PD%lld,%lld;", fx, fy);
  else if (m_bUseRegMarks)
    m_strCommands.AppendFormat("K%lld,%lld ", fx, fy);
  else if (m_nDialect == 1)
    m_strCommands.AppendFormat("D%lld,%lld;", fx, fy);
  else
    m_strCommands.AppendFormat("PD%lld,%lld;", fx, fy);
}
