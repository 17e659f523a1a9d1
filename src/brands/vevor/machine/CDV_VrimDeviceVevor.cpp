/*
 * Describes the Vevor plotters to the shared family device through one row of command texts and
 * limits. The row's selector picks a dialect from the cutter's sub-model, and the class itself
 * adds the tool change and the mark search. Both append to the command buffer and do not send it
 * themselves.
 */
#include "brands/vevor/internal/CDV_VrimDeviceVevor.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

namespace {

constexpr const char* kMove = "U%lld,%lld;";
constexpr const char* kDraw = "D%lld,%lld;";

int SelectVevor(CDV_VrimDeviceFamily& device)
{
  // Without a cutter the index counts as 0, which selects dialect 2, as for the models other than
  // 6 and 8.
  const int64_t index = device.m_pCutter ? device.m_pCutter->GetCurrentSubModel() : 0;
  return index == 6 ? 0 : index == 8 ? 1 : 2;
}

TDV_FamilyRow MakeVevorRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceVevor";
  r.crossX = r.crossY = 500;
  r.packet = 32;
  r.start = kDV_StartPlain;
  r.origin = kDV_OriginMarksElseNone;
  r.scan = kDV_ScanSensor;
  r.dialects[0] = DialectTexts("IN;PA;", kMove, kDraw, "@;", nullptr, nullptr);
  r.dialects[1] = DialectTexts("IN;PA;", kMove, kDraw, "!PG;", nullptr, nullptr);
  r.dialects[2] = DialectTexts(";:H A L0 ECN U SP1;", kMove, kDraw, " U @ @ ", nullptr, nullptr);
  r.select = SelectVevor;
  return r;
}

const TDV_FamilyRow& VevorRow()
{
  // Built once and shared by the devices of this class, so it must hold nothing that belongs to a
  // single machine or job.
  static const TDV_FamilyRow row = MakeVevorRow();
  return row;
}

}  // namespace

CDV_VrimDeviceVevor::CDV_VrimDeviceVevor() : TDV_FamilyDevice(VevorRow()) {}

void CDV_VrimDeviceVevor::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // A repeated call for the current tool adds no command.
  if (!tool || tool->m_nToolIndex == m_nCurrentTool)
    return;
  m_nLastTool = tool->m_nToolIndex;
  // Tool indices count from 0 and the machine's pens from 1, so index 1 gives "SP2;".
  m_strCommands.AppendFormat("SP%lld;", static_cast<long long>(tool->m_nToolIndex + 1));
  m_nCurrentTool = tool->m_nToolIndex;
}

void CDV_VrimDeviceVevor::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                           int64_t height)
{
  (void)marks, (void)x, (void)y;
  // The height is written before the width; the mark position is not part of this command.
  m_strCommands.AppendFormat("SC1;MN4;TB25;%lld,%lld;CT1;\n", static_cast<long long>(height),
                             static_cast<long long>(width));
}
