/*
 * Builds the command text for jobs, interactive moves and mark searches. GroupOf maps the
 * sub-model to a command group, and BuildHeader, FormatMove, FormatDraw, AppendFooter and Finish
 * switch on that group, so a new group has to be thought through in all five. Text gathers in
 * m_strCommands and leaves with Flush. Jogs and the cross start from m_nHeadX and m_nHeadY, which
 * must therefore match the real head. On the segment-scan machines AdjustRegMarksOrigin uses
 * measured marks, so the search has to come before it.
 */
#include "brands/westvale/internal/CDV_VrimDeviceWestvale.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "devices/core/CDV_VrimDeviceGlobals.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "document/CDV_VrimDocument.h"

#include <cmath>

namespace {

constexpr const char* kShortStart = ";:H A L0 ECN U ";
// The fixed pause after an interactive use ends (not the run's end pause).
constexpr uint64_t kFinishPauseMs = 2000;

TDV_FamilyRow MakeWestvaleRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceWestvale";
  r.crossX = r.crossY = 1500;
  r.packet = 64;
  r.pause = 10;
  r.dialect = 1;
  return r;
}

const TDV_FamilyRow& WestvaleRow()
{
  static const TDV_FamilyRow row = MakeWestvaleRow();
  return row;
}

}  // namespace

// The device base is built before the mark scan because the class lists it first, so the scan is
// handed a finished HP-GL base. Changing the order of the bases would hand it an unbuilt one.
CDV_VrimDeviceWestvale::CDV_VrimDeviceWestvale()
    : TDV_FamilyDevice(WestvaleRow()), CDV_VrimSegmentMarkScan(static_cast<CDV_VrimDeviceHpgl&>(*this))
{
}

CDV_VrimDeviceWestvale::~CDV_VrimDeviceWestvale()
{
  CDV_VrimDeviceHpgl::Close();
}

CDV_VrimDeviceWestvale::EDV_WestvaleGroup CDV_VrimDeviceWestvale::GroupOf(int64_t subModel)
{
  switch (subModel)
  {
  case kCopam:
  case kSecabo:
  case kOrvex:
  case kOrvex2:
  case kOrvex3:
  case kOrvex3SE:
    return kGroupPG;
  case kLumaTip2:
  case kSC:
  case kFelCut:
    return kGroupBangPG;
  case kSC2:
    return kGroupAt;
  case kTC:
    return kGroupTC;
  // Sub-models 1, 3, 4 and 5 land here, and so does an index outside the enum.
  default:
    return kGroupUFAt;
  }
}

bool CDV_VrimDeviceWestvale::BuildHeader()
{
  const int64_t subModel = GetSubModel();
  switch (GroupOf(subModel))
  {
  case kGroupPG:
    m_strCommands = "IN;PA;PU;";
    break;
  case kGroupBangPG:
  case kGroupTC:
    m_strCommands = kShortStart;
    break;
  case kGroupAt:
    m_strCommands = "IN;PA;";
    break;
  case kGroupUFAt:
    // The Luma Tip I always starts short; the others follow the dialect flag.
    m_strCommands = subModel == kLumaTip || m_nDialect != 0 ? kShortStart : "IN;PA;";
    break;
  }
  return true;
}

// The "!PG" groups begin with the short start yet move with "PU" and "PD", as the PG group does.
// For 100,200 the texts are "U100,200;" for kGroupAt, "U100,200 " for kGroupUFAt and "PU100,200;"
// for the rest.
void CDV_VrimDeviceWestvale::FormatMove(int64_t x, int64_t y)
{
  const auto lx = static_cast<long long>(x), ly = static_cast<long long>(y);
  switch (GroupOf(GetSubModel()))
  {
  case kGroupAt:
    m_strCommands.AppendFormat("U%lld,%lld;", lx, ly);
    break;
  case kGroupUFAt:
    m_strCommands.AppendFormat("U%lld,%lld ", lx, ly);
    break;
  default:
    m_strCommands.AppendFormat("PU%lld,%lld;", lx, ly);
    break;
  }
}

void CDV_VrimDeviceWestvale::FormatDraw(int64_t x, int64_t y)
{
  const auto lx = static_cast<long long>(x), ly = static_cast<long long>(y);
  switch (GroupOf(GetSubModel()))
  {
  case kGroupAt:
    m_strCommands.AppendFormat("D%lld,%lld;", lx, ly);
    break;
  case kGroupUFAt:
    m_strCommands.AppendFormat("D%lld,%lld ", lx, ly);
    break;
  default:
    m_strCommands.AppendFormat("PD%lld,%lld;", lx, ly);
    break;
  }
}

void CDV_VrimDeviceWestvale::AppendFooter()
{
  switch (GroupOf(GetSubModel()))
  {
  case kGroupPG:
    m_strCommands += ";PG;";
    break;
  case kGroupBangPG:
  case kGroupTC:
    m_strCommands += "!PG;";
    break;
  case kGroupAt:
    m_strCommands += "@;";
    break;
  case kGroupUFAt:
    m_strCommands += " U F @ ";
    break;
  }
}

// Flag value 1 asks for home, 2 for keeping the head position; home wins, so 3 acts as 1. The
// saved point is cleared first and stays 0,0 unless the position is kept.
void CDV_VrimDeviceWestvale::Finish(uint64_t flags)
{
  m_nSavedX = m_nSavedY = 0;
  // Without a header no program is open and there is nothing to end; the saved point has been
  // cleared all the same.
  if (!m_bHeaderSent)
    return;
  const bool home = (flags & 1) != 0;
  const bool keep = !home && (flags & 2) != 0;
  auto save = [this] {
    m_nSavedX = m_nHeadX;
    m_nSavedY = m_nHeadY;
  };
  switch (GroupOf(GetSubModel()))
  {
  case kGroupPG:
    if (keep)
      save();
    m_strCommands += home ? "PU0,0;PG;" : "PG;";
    break;
  case kGroupBangPG:
    if (keep)
      save();
    m_strCommands = home ? "U0,0;!PG; " : keep ? "!PG;" : "!PG; ";
    break;
  case kGroupAt:
    if (keep)
      save();
    m_strCommands = home ? "U0,0;@; " : keep ? "@;" : "@; ";
    break;
  case kGroupTC:
    if (home)
      SendWrappedRelativeMove(0, 0);
    else if (keep)
      save();
    // Leaves before the common Flush and pause, as the wrapped move has already sent its own text.
    return;
  case kGroupUFAt:
    // The head position is not kept on these machines.
    m_strCommands = home ? "U0,0 U F @ " : "U F @ ";
    break;
  }
  Flush();
  SleepMs(kFinishPauseMs);
}

bool CDV_VrimDeviceWestvale::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  if (IsOrvex3(GetSubModel()))
    return ScanSegmentMarks(marks);
  return familyforms::SendMachineMarkSearch(*this, marks);
}

bool CDV_VrimDeviceWestvale::ReadMarks(CDV_VrimRegMarksBase* marks)
{
  (void)marks;
  return true;
}

void CDV_VrimDeviceWestvale::ConfigureTransfer()
{
  // Set anew on each call, so that the packet size of a sub-model chosen earlier does not stay in
  // force. kLumaTip3 keeps the 10 ms pause, kSC2 sends with none.
  m_nPacketSize = 64;
  m_nPacketPauseMs = 10;
  const int64_t subModel = GetSubModel();
  if (subModel == kLumaTip3)
  {
    m_bBuffered = true;
    m_nPacketSize = 1024;
  }
  else if (subModel == kSC2)
  {
    m_bBuffered = true;
    m_nPacketSize = 1024;
    m_nPacketPauseMs = 0;
  }
}

void CDV_VrimDeviceWestvale::SendWrappedRelativeMove(int64_t x, int64_t y)
{
  m_strCommands = kShortStart;
  Flush();
  // MoveTo is given the distance from the head: from 1000,500 to 1500,500 it gets 500,0. The
  // target is then written to the head members directly, as a distance is not a position.
  MoveTo(x - m_nHeadX, y - m_nHeadY);
  m_strCommands = "!PG;";
  Flush();
  m_nHeadX = x;
  m_nHeadY = y;
}

void CDV_VrimDeviceWestvale::Jog(int64_t x, int64_t y)
{
  if (GetSubModel() == kTC)
    SendWrappedRelativeMove(x, y);
  else
    MoveTo(x, y);
  Flush();
}

void CDV_VrimDeviceWestvale::JogYPlus(int64_t step)
{
  Jog(m_nHeadX, m_nHeadY + GetJogStep(step));
}

void CDV_VrimDeviceWestvale::JogYMinus(int64_t step)
{
  Jog(m_nHeadX, m_nHeadY - GetJogStep(step));
}

void CDV_VrimDeviceWestvale::JogXPlus(int64_t step)
{
  Jog(m_nHeadX + GetJogStep(step), m_nHeadY);
}

void CDV_VrimDeviceWestvale::JogXMinus(int64_t step)
{
  Jog(m_nHeadX - GetJogStep(step), m_nHeadY);
}

void CDV_VrimDeviceWestvale::MoveToPosition(int64_t x, int64_t y)
{
  MoveTo(x, y);
  Flush();
}

void CDV_VrimDeviceWestvale::MoveToStart(int64_t x, int64_t y)
{
  // Goes through Jog, so that kTC gets the wrapped move; MoveToPosition sends a bare one on each
  // sub-model.
  Jog(x, y);
}

bool CDV_VrimDeviceWestvale::DrawCross()
{
  const int64_t headX = m_nHeadX, headY = m_nHeadY;
  const int64_t cx = headX + m_nCrossOffsetX, cy = headY + m_nCrossOffsetY;
  m_nCrossX = cx;
  m_nCrossY = cy;
  switch (GetSubModel())
  {
  case kLumaTip2:
  case kSC:
  case kSC2:
  case kFelCut:
    CrossAround(cx, cy, headX, headY);
    break;
  case kTC:
    m_strCommands = kShortStart;
    Flush();
    CrossAround(cx, cy, headX, headY);
    m_strCommands = "!PG;";
    Flush();
    break;
  default:
    CrossAround(cx, cy, cx, cy);
    break;
  }
  return true;
}

void CDV_VrimDeviceWestvale::AdjustRegMarksOrigin()
{
  if (!m_bUseRegMarks)
    return;
  const int64_t subModel = GetSubModel();
  CDV_VrimCutterSettings* settings = GetSettings();
  // These sub-models only shift by the program-wide laser offset and skip all of the mark
  // geometry.
  if (!IsOrvex3(subModel) && subModel != kLumaTip3)
  {
    m_nOriginX -= g_nLaserOffsetX.load();
    m_nOriginY -= g_nLaserOffsetY.load();
    return;
  }
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (marks && m_pCutter && m_pDocument)
  {
    double left = 0, top = 0, right = 0, bottom = 0;
    marks->GetMarkedArea(left, top, right, bottom);
    (void)left;
    double height = 0, width = 0;
    m_pDocument->GetMatHeightAndWidth(&height, &width);
    // On a vertical document the right and bottom edges of the marked area are measured back from
    // the mat's height and width, and X and Y change places when the origin is stored.
    const bool vertical = familyforms::IsVertical(*this);
    double dx = 0, dy = 0;
    if (vertical)
      m_pCutter->MatToDevice(dx, dy, (height - right) * kVrimDesignUnitsPerInch, (width - bottom) * kVrimDesignUnitsPerInch);
    else
      m_pCutter->MatToDevice(dx, dy, (width - right) * kVrimDesignUnitsPerInch, top * kVrimDesignUnitsPerInch);
    // Cut toward zero after the sign change: -dx of -812.7 gives -812.
    const double cornerX = std::trunc(-dx), cornerY = std::trunc(-dy);
    if (subModel == kLumaTip3)
    {
      m_nOriginX = static_cast<int64_t>(vertical ? cornerY : cornerX);
      m_nOriginY = static_cast<int64_t>(vertical ? cornerX : cornerY);
    }
    else if (vertical)
    {
      const CDV_VrimCutPoint expected = marks->GetExpectedMark(4);
      const CDV_VrimCutPoint& measured = marks->GetMeasured(CDV_VrimRegMarksBase::kBR);
      // The corner is moved by how far the mark was found from its expected place: corner -812,
      // measured 1010 and expected 1000 give -802.
      m_nOriginX = static_cast<int64_t>((measured.y - expected.y) + cornerY);
      m_nOriginY = static_cast<int64_t>(cornerX + (measured.x - expected.x));
    }
    else
    {
      const CDV_VrimCutPoint expected = marks->GetExpectedMark(2);
      const CDV_VrimCutPoint& measured = marks->GetMeasured(CDV_VrimRegMarksBase::kTR);
      m_nOriginX = static_cast<int64_t>((measured.x - expected.x) + cornerX);
      m_nOriginY = static_cast<int64_t>(cornerY + (measured.y - expected.y));
    }
  }
  // Applied even when no corner could be worked out. It has to follow the block above, which
  // assigns the origin and would overwrite the shift.
  if (IsOrvex3(subModel) && settings)
  {
    // The laser marker's offset is crossed on these machines.
    m_nOriginX -= settings->m_nLaserOffsetY;
    m_nOriginY -= settings->m_nLaserOffsetX;
  }
}

bool CDV_VrimDeviceWestvale::ScanRegMarks(CDV_VrimProgress* progress)
{
  if (!m_bUseRegMarks || GetSubModel() != kLumaTip3)
    return true;
  return SearchMarksAsJobStep(*this, progress);
}
