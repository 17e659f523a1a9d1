/*
 * Turns jobs into the text commands of the AM.CO.ZA cutters. A row of three dialects supplies the
 * command formats, and a selector picks one from the settings record and the sub-model. The
 * overrides let the family device do the formatting when the language is known and otherwise add
 * nothing. Commands collect in m_strCommands until Flush hands them on, so the order of appending
 * and flushing is the order of the job.
 */
#include "brands/amcoza/internal/CDV_VrimDeviceAmCoZa.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/families/CDV_VrimFamilyForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"
#include "document/CDV_VrimDocument.h"

namespace {

// Returns an index into the row's dialects. DMPL is tested first and wins over the sub-model;
// without settings or a cutter the result falls back to plain HP-GL, 0.
int SelectAmCoZa(CDV_VrimDeviceFamily& device)
{
  const CDV_VrimCutterSettings* settings = device.GetSettings();
  if (settings && settings->m_nCommandLanguage == 2)
    return 2;
  const int64_t subModel = device.m_pCutter ? device.m_pCutter->GetCurrentSubModel() : 0;
  return subModel == CDV_VrimDeviceAmCoZa::kFlatCutSubModel ? 1 : 0;
}

TDV_FamilyDialect HpglDialect(const char* footer, const char* home)
{
  // The footer goes in twice, as fourth and sixth text, with the home text between them; the
  // FlatCUT differs from the plain dialect only in these endings.
  return DialectTexts("IN;PA;SP1;", "PU%lld,%lld;", "PD%lld,%lld;", footer, home, footer);
}

TDV_FamilyRow MakeAmCoZaRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceAmCoZa";
  r.packet = 32;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.cross = kDV_CrossSpeed300;
  r.statusChannel = true;
  // The home move of an ended session is the HP-GL pen-up move the jobs end with.
  r.dialects[0] = HpglDialect("!PG;@;@", "PU0,0;!PG;@;@");
  r.dialects[1] = HpglDialect("!PG;", "PU0,0;!PG;");
  r.dialects[2] = DialectTexts(";:H A L0 ECN U ", " U%lld,%lld;", "D%lld,%lld;", " U F @ ", " U0,0 U F @ ", " U F @ ");
  // The dialect is looked up through this function rather than fixed in the row, because the row
  // is one static shared by all devices of the class.
  r.select = SelectAmCoZa;
  return r;
}

}  // namespace

const TDV_FamilyRow& AmCoZaFamilyRow()
{
  static const TDV_FamilyRow row = MakeAmCoZaRow();
  return row;
}

TDV_MarkedAreaRules AmCoZaRules()
{
  TDV_MarkedAreaRules rules;
  rules.packet = 32;
  rules.origin = kDV_WhenRecordAsks;
  rules.scan = kDV_WhenScanFlag;
  return rules;
}

CDV_VrimDeviceAmCoZa::CDV_VrimDeviceAmCoZa() : TDV_MarkedAreaDevice(AmCoZaFamilyRow(), AmCoZaRules()) {}

bool CDV_VrimDeviceAmCoZa::HasKnownLanguage() const
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  return settings && (settings->m_nCommandLanguage == 1 || settings->m_nCommandLanguage == 2);
}

// Returns true for an unknown language, so the caller sees a success although no header was added.
bool CDV_VrimDeviceAmCoZa::BuildHeader()
{
  // Another language leaves the pending text as it is.
  return HasKnownLanguage() ? CDV_VrimDeviceFamily::BuildHeader() : true;
}

void CDV_VrimDeviceAmCoZa::FormatMove(int64_t x, int64_t y)
{
  if (HasKnownLanguage())
    CDV_VrimDeviceFamily::FormatMove(x, y);
}

void CDV_VrimDeviceAmCoZa::FormatDraw(int64_t x, int64_t y)
{
  if (HasKnownLanguage())
    CDV_VrimDeviceFamily::FormatDraw(x, y);
}

void CDV_VrimDeviceAmCoZa::AppendFooter()
{
  if (HasKnownLanguage())
    CDV_VrimDeviceFamily::AppendFooter();
}

void CDV_VrimDeviceAmCoZa::Finish(uint64_t flags)
{
  if (HasKnownLanguage())
  {
    CDV_VrimDeviceFamily::Finish(flags);
    return;
  }
  // In an unknown language no footer is written, but text already pending is still flushed,
  // provided there is a port with an open transport.
  if (m_pPort && m_pPort->HasTransport())
    Flush();
}

void CDV_VrimDeviceAmCoZa::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                            int64_t height)
{
  (void)marks, (void)x, (void)y;
  // Height goes before width in both commands. A height of 500 and a width of 300 give
  // "TB25,500,300;CT1;" on the FlatCUT and "TB26,0,500,300;CT1;" on the others. The casts match
  // the %lld format.
  const long long h = static_cast<long long>(height), w = static_cast<long long>(width);
  if (GetSubModel() == kFlatCutSubModel)
    m_strCommands.AppendFormat("TB25,%lld,%lld;CT1;", h, w);
  else
    m_strCommands.AppendFormat("TB26,0,%lld,%lld;CT1;", h, w);
}

void CDV_VrimDeviceAmCoZa::EndJob()
{
  // Only a segmented job with registration marks needs this closing "@", since AfterCut ends its
  // segments with "PG;" and no footer.
  if (!m_bUseRegMarks || !m_bSegmented)
    return;
  m_strCommands += "@";
  Flush();
}

void CDV_VrimDeviceAmCoZa::AfterCut()
{
  // The origin and the copy offsets belong to the finished cut and are cleared before the closing
  // move is made.
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  if (m_bUseRegMarks && m_bSegmented)
  {
    // The step is cut to a whole number before the sum. With a step of 4000.7 and saved values of
    // 100 and 50, the move goes to 4000 + 200 - 100 = 4100 and 200 - 50 = 150.
    MoveTo(static_cast<int64_t>(m_dSegmentStepY) + 200 - m_nSavedX, 200 - m_nSavedY);
    m_strCommands += "PG;\n";
  }
  else
  {
    markedarea::MoveAfterCut(*this);
    AppendFooter();
  }
  Flush();
}

void CDV_VrimDeviceAmCoZa::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || settings->m_nCommandLanguage != 1)
    return;
  // Only bits 2 and 4 of the flags are passed on: 7 becomes 6, and 1 becomes 0.
  familyforms::SoftwareSpeedPressure(*this, nullptr, upSpeed, cutSpeed, pressure, flags & 6, false);
}

void CDV_VrimDeviceAmCoZa::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // Only a change of pen is sent, at once, in the job's language: "SP%d;" in HP-GL, "P%d;" in
  // DMPL.
  if (!tool || tool->m_nToolIndex == m_nLastTool)
    return;
  const CDV_VrimCutterSettings* settings = GetSettings();
  const bool dmpl = settings && settings->m_nCommandLanguage == 2;
  // Tool indexes count from 0 and pens from 1, so index 1 is sent as "SP2;" or "P2;".
  m_strCommands.AppendFormat(dmpl ? "P%lld;" : "SP%lld;", static_cast<long long>(tool->m_nToolIndex + 1));
  Flush();
  // Remembered so that the next call with the same tool returns early and sends no second pen
  // command.
  m_nLastTool = tool->m_nToolIndex;
}
