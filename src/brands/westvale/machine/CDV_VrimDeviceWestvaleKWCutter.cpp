/*
 * Turns jobs, jogs and mark searches into machine commands, with IsHpglModel choosing between the
 * two notations. For a plot file with marks on an HP-GL model GetSheetCount gives 2, PrepareSheet
 * flags the first sheet as pending, and SearchMarks names the job on each sheet. SearchMarks also
 * sets the segment window and sends the search, and AppendFooter clears the job number after the
 * last segment. Both rely on m_nSegmentRow and m_nSegmentColumn being set beforehand, counted from
 * 0.
 */
#include "brands/westvale/internal/CDV_VrimDeviceWestvaleKWCutter.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "document/CDV_VrimDocument.h"

#include <algorithm>

namespace {

TDV_FamilyRow MakeWestvaleKWCutterRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceWestvaleKWCutter";
  r.crossX = r.crossY = 500;
  r.packet = 64;
  r.pause = 10;
  r.dialect = 1;
  return r;
}

const TDV_FamilyRow& WestvaleKWCutterRow()
{
  static const TDV_FamilyRow row = MakeWestvaleKWCutterRow();
  return row;
}

}  // namespace

CDV_VrimDeviceWestvaleKWCutter::CDV_VrimDeviceWestvaleKWCutter() : TDV_FamilyDevice(WestvaleKWCutterRow()) {}

bool CDV_VrimDeviceWestvaleKWCutter::IsHpglModel()
{
  const int64_t index = GetSubModel();
  return index >= 1 && index <= 3;
}

bool CDV_VrimDeviceWestvaleKWCutter::BuildHeader()
{
  // In HP-GL "IN;" puts a machine back to its defaults; it is left out once marks are in use.
  if (IsHpglModel())
    m_strCommands = m_bUseRegMarks ? "SP1;" : "IN;SP1;";
  else
    m_strCommands = ";:H A L0 ECN U ";
  return true;
}

void CDV_VrimDeviceWestvaleKWCutter::FormatMove(int64_t x, int64_t y)
{
  if (IsHpglModel())
    m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  else
    m_strCommands.AppendFormat("U%lld,%lld ", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceWestvaleKWCutter::FormatDraw(int64_t x, int64_t y)
{
  if (IsHpglModel())
    m_strCommands.AppendFormat("PD%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
  else
    m_strCommands.AppendFormat("D%lld,%lld ", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceWestvaleKWCutter::AppendFooter()
{
  m_strCommands += IsHpglModel() ? "SP0;!PG;" : " U F @ ";
  // After the last segment the machine forgets the job number.
  if (m_bUseRegMarks && m_nSegmentColumns * m_nSegmentRows == (m_nSegmentRow + 1) * (m_nSegmentColumn + 1))
  {
    // With 3 columns and 2 rows the test holds at row 1, column 2, where 3 * 2 equals 2 * 3.
    m_strCommands += "QR=0;SP0;";
    Flush();
  }
}

void CDV_VrimDeviceWestvaleKWCutter::Finish(uint64_t flags)
{
  m_nSavedX = m_nSavedY = 0;
  // With no header sent, the pending text is left as it is and the Flush below still sends it.
  if (m_bHeaderSent)
    m_strCommands = (flags & 1) ? "U0,0 U F @ " : "U F @ ";
  Flush();
  SleepMs(2000);
}

bool CDV_VrimDeviceWestvaleKWCutter::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  // What an earlier search left is dropped before the null test, so a call without marks also
  // clears home, the correction and the segment flag.
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings)
    settings->m_nHomeX = settings->m_nHomeY = 0;
  ResetCutCalibrationTransform();
  m_bSegmented = false;
  if (!marks)
    return true;
  const auto p1 = marks->GetExpectedMark(1), p2 = marks->GetExpectedMark(2), p4 = marks->GetExpectedMark(4);
  // Width runs from mark 1 to mark 2, height from mark 2 to mark 4. The first value sent is the
  // height on a vertical document and the width otherwise.
  const int64_t w = static_cast<int64_t>(p2.x - p1.x), h = static_cast<int64_t>(p4.y - p2.y);
  int64_t first = familyforms::IsVertical(*this) ? h : w;
  int64_t second = familyforms::IsVertical(*this) ? w : h;
  const bool alongX = marks->UsesSegmentsX(), alongY = marks->UsesSegmentsY();
  if ((alongX || alongY) && m_pCutter)
  {
    m_bSegmented = true;
    double left = 0, top = 0, right = 0, bottom = 0;
    marks->GetMarkedArea(left, top, right, bottom);
    m_dMarkArea.x0 = m_pCutter->DocumentToDeviceX(left * kVrimDesignUnitsPerInch);
    m_dMarkArea.y0 = m_pCutter->DocumentToDeviceY(top * kVrimDesignUnitsPerInch);
    m_dMarkArea.x1 = m_pCutter->DocumentToDeviceX(right * kVrimDesignUnitsPerInch);
    m_dMarkArea.y1 = m_pCutter->DocumentToDeviceY(bottom * kVrimDesignUnitsPerInch);
    // Segment sizes are in millimetres: 254 becomes 10 inches, then design units, then device
    // units.
    const double stepX = m_pCutter->DocumentToDeviceX(marks->GetSegmentX() / 25.4 * kVrimDesignUnitsPerInch);
    const double stepY = m_pCutter->DocumentToDeviceY(marks->GetSegmentY() / 25.4 * kVrimDesignUnitsPerInch);
    if (alongX)
      m_dSegmentStepX = stepX;
    if (alongY)
    {
      m_dSegmentStepY = stepY;
      // The window is one step long, counted back from y1, which is only read here and must
      // already hold the current segment's far edge. The max keeps it inside the marked area: y1
      // of 1000, a step of 600 and an area from 500 give 500, not 400.
      m_dSegmentArea.y0 = std::max(m_dSegmentArea.y1 - m_dSegmentStepY, m_dMarkArea.y0);
      // A step along Y replaces the first value and one along X the second, whatever the
      // orientation.
      first = static_cast<int64_t>(stepY);
    }
    if (alongX)
    {
      m_dSegmentArea.x0 = std::max(m_dSegmentArea.x1 - m_dSegmentStepX, m_dMarkArea.x0);
      second = static_cast<int64_t>(stepX);
    }
  }
  const int64_t segment = (m_nSegmentRow + 1) * (m_nSegmentColumn + 1);
  // The job is named at the first segment, and only in a plot file. Sheet 1 turns 195 into 2 * 97
  // + 2 = 196, the number the mark set prints in its other pair of codes.
  if (segment == 1 && m_pPlotFile)
  {
    int64_t number = marks->GetBarcodeNumber();
    if (m_nSheet == 1)
      number = (number / 97) * 97 + 2;
    m_strCommands.Format("QR=%06lld;\n", static_cast<long long>(number));
    Flush();
  }
  const int64_t total = marks->GetSegmentCountX() * marks->GetSegmentCountY();
  m_strCommands.Format("TC25,%lld,%lld,%lld,%lld,1;SP1;", static_cast<long long>(first), static_cast<long long>(second),
                       static_cast<long long>(segment), static_cast<long long>(total));
  Flush();
  return true;
}

bool CDV_VrimDeviceWestvaleKWCutter::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  return true;
}

void CDV_VrimDeviceWestvaleKWCutter::ConfigureTransfer()
{
  m_nPacketSize = 64;
  m_nPacketPauseMs = 10;
}

void CDV_VrimDeviceWestvaleKWCutter::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure,
                                                      uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // The flags pick what is sent, 2 the speed and 4 the pressure, so 6 with 20 and 80 gives
  // "VS20;!FS80;". The short-form model gets neither, but text already waiting is still flushed.
  if (IsHpglModel())
  {
    if (flags & 2)
      m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed));
    if (flags & 4)
      m_strCommands.AppendFormat("!FS%lld;", static_cast<long long>(pressure));
  }
  Flush();
}

void CDV_VrimDeviceWestvaleKWCutter::JogYPlus(int64_t step)
{
  MoveToPosition(m_nHeadX, m_nHeadY + GetJogStep(step));
}

void CDV_VrimDeviceWestvaleKWCutter::JogYMinus(int64_t step)
{
  MoveToPosition(m_nHeadX, m_nHeadY - GetJogStep(step));
}

void CDV_VrimDeviceWestvaleKWCutter::JogXPlus(int64_t step)
{
  MoveToPosition(m_nHeadX + GetJogStep(step), m_nHeadY);
}

void CDV_VrimDeviceWestvaleKWCutter::JogXMinus(int64_t step)
{
  MoveToPosition(m_nHeadX - GetJogStep(step), m_nHeadY);
}

void CDV_VrimDeviceWestvaleKWCutter::MoveToPosition(int64_t x, int64_t y)
{
  // No header first.
  MoveTo(x, y);
  Flush();
}

void CDV_VrimDeviceWestvaleKWCutter::MoveToStart(int64_t x, int64_t y)
{
  MoveToPosition(x, y);
}

bool CDV_VrimDeviceWestvaleKWCutter::DrawCross()
{
  const int64_t cx = m_nHeadX + m_nCrossOffsetX, cy = m_nHeadY + m_nCrossOffsetY;
  m_nCrossX = cx;
  m_nCrossY = cy;
  // The KW300 returns to where the head was; the others stay at the centre.
  if (GetSubModel() == kKW300)
    CrossAround(cx, cy, m_nHeadX, m_nHeadY);
  else
    CrossAround(cx, cy, cx, cy);
  return true;
}

int64_t CDV_VrimDeviceWestvaleKWCutter::GetSheetCount()
{
  return IsHpglModel() && m_bUseRegMarks && m_pPlotFile ? 2 : 1;
}

void CDV_VrimDeviceWestvaleKWCutter::PrepareSheet()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  // Cleared first, so a flag from an earlier job cannot remain; of two sheets, sheet 0 sets it and
  // sheet 1 leaves it false.
  settings->m_bJobPending = false;
  if (m_bUseRegMarks && m_pPlotFile && GetSheetCount() == 2)
    settings->m_bJobPending = m_nSheet == 0;
}

void CDV_VrimDeviceWestvaleKWCutter::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!m_bUseRegMarks || !marks || !m_pCutter || !m_pDocument)
    return;
  double left = 0, top = 0, right = 0, bottom = 0;
  marks->GetMarkedArea(left, top, right, bottom);
  double height = 0, width = 0;
  m_pDocument->GetMatHeightAndWidth(&height, &width);
  double dx = 0, dy = 0;
  if (familyforms::IsVertical(*this))
  {
    // Origin kind 0 measures from the marked area's left and top edges, the other kinds from its
    // right and bottom edges through the mat size.
    if (m_pCutter->GetOriginKind() != 0)
      m_pCutter->MatToDevice(dx, dy, (height - right) * kVrimDesignUnitsPerInch, (width - bottom) * kVrimDesignUnitsPerInch);
    else
      m_pCutter->MatToDevice(dx, dy, left * kVrimDesignUnitsPerInch, top * kVrimDesignUnitsPerInch);
    // X and Y change places on a vertical document. The cast drops the fraction toward zero, so
    // -812.7 becomes -812.
    m_nOriginX = static_cast<int64_t>(-dy);
    m_nOriginY = static_cast<int64_t>(-dx);
  }
  else
  {
    m_pCutter->MatToDevice(dx, dy, (width - right) * kVrimDesignUnitsPerInch, top * kVrimDesignUnitsPerInch);
    m_nOriginX = static_cast<int64_t>(-dx);
    m_nOriginY = static_cast<int64_t>(-dy);
  }
}

bool CDV_VrimDeviceWestvaleKWCutter::ScanRegMarks(CDV_VrimProgress* progress)
{
  CDV_VrimCutterSettings* settings = GetSettings();
  // Only mark mode 2 searches as part of the job; otherwise the job goes on at once.
  if (!m_bUseRegMarks || !settings || settings->GetRegMarkMode() != 2)
    return true;
  return SearchMarksAsJobStep(*this, progress);
}

void CDV_VrimDeviceWestvaleKWCutter::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y,
                                                      int64_t width, int64_t height)
{
  (void)marks, (void)x, (void)y;
  // Height goes before width, and the search counts as segment 1 of 1. The text is only appended
  // here; sending it is left to the caller.
  m_strCommands.AppendFormat("TC25,%lld,%lld,1,1,1;\n", static_cast<long long>(height), static_cast<long long>(width));
}
