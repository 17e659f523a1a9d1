/*
 * Drives the Galdor machines by supplying a row of dialect texts to the family device and
 * overriding the steps where they differ. Commands gather in m_strCommands and go out with Flush.
 * Connecting, tool choice, mark search and the closing moves each adjust state inherited from the
 * family device, and segmented jobs with registration marks end differently from plain ones.
 */
#include "brands/galdor/internal/CDV_VrimDeviceGaldor.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "devices/families/CDV_FamilyDeviceForms.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "document/CDV_VrimDocument.h"

namespace {

TDV_FamilyRow MakeGaldorRow()
{
  TDV_FamilyRow r;
  r.className = "CDV_VrimDeviceGaldor";
  r.packet = 64;
  r.pause = 20;
  r.finish = kDV_FinishPortGuarded;
  r.statusChannel = true;
  r.origin = kDV_OriginMarksElseNone;
  // A failed search stops the job like a cancelled one.
  r.scan = kDV_ScanSensor;
  r.dialects[0] = DialectTexts(";:H A L0 ECN U;", "U%lld,%lld;", "D%lld,%lld;", " U @;", " U0,0 U @;", " U @;");
  return r;
}

}  // namespace

const TDV_FamilyRow& GaldorFamilyRow()
{
  static const TDV_FamilyRow row = MakeGaldorRow();
  return row;
}

CDV_VrimDeviceGaldorBase::CDV_VrimDeviceGaldorBase() : CDV_VrimDeviceFamily(GaldorFamilyRow()) {}

// The pressure is put back whether or not the connection succeeds. m_bConnecting is set only
// during the base call, so a FindDevice made at another time leaves the serial line's flag alone.
bool CDV_VrimDeviceGaldorBase::Connect(CDV_VrimDocument* document, CDV_VrimProgress* progress)
{
  // The HP-GL connection, keeping the scoring pressure it would take from the first tool.
  const int64_t scorePressure = m_nScorePressure;
  m_bConnecting = true;
  const bool connected = CDV_VrimDeviceFamily::Connect(document, progress);
  m_bConnecting = false;
  m_nScorePressure = scorePressure;
  return connected;
}

bool CDV_VrimDeviceGaldorBase::FindDevice()
{
  if (!CDV_VrimDeviceFamily::FindDevice())
    return false;
  // A connection opens the line with its further flag set.
  if (m_bConnecting)
    if (CDV_VrimCutterSettings* settings = GetSettings())
      settings->m_SerialLine.m_bFlag2 = true;
  return true;
}

void CDV_VrimDeviceGaldorBase::MoveToStart(int64_t x, int64_t y) { MoveToStartPastLaser(*this, x, y); }

// Only a segmented job with registration marks gets the closing "@"; other jobs send nothing here.
void CDV_VrimDeviceGaldorBase::EndJob()
{
  if (!(m_bUseRegMarks && m_bSegmented))
    return;
  m_strCommands += "@";
  Flush();
}

void CDV_VrimDeviceGaldorBase::FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width,
                                                int64_t height)
{
  (void)marks, (void)x, (void)y;
  // Height goes before width: a width of 3000 and a height of 2000 give "TB26,0,2000,3000;CT1;".
  m_strCommands.AppendFormat("TB26,0,%lld,%lld;CT1;\n", static_cast<long long>(height), static_cast<long long>(width));
}

void CDV_VrimDeviceGaldorBase::ApplyToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // Repeated calls for the same tool send nothing. The DIY device also reads m_nLastTool to pick
  // its left or right force command.
  if (!tool || tool->m_nToolIndex == m_nLastTool)
    return;
  m_strCommands.AppendFormat("P%lld;", static_cast<long long>(tool->m_nToolIndex));
  Flush();
  m_nLastTool = tool->m_nToolIndex;
}

void CDV_VrimDeviceGaldorBase::AfterCut()
{
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  if (m_bUseRegMarks && m_bSegmented)
  {
    // With a segment step of 5000 and a saved position of 300, 50 the move goes to 4900, 150.
    MoveTo(static_cast<int64_t>(m_dSegmentStepY + 200.0 - static_cast<double>(m_nSavedX)), 200 - m_nSavedY);
    m_strCommands += "PG;\n";
  }
  else
  {
    const CDV_VrimCutterSettings* settings = GetSettings();
    // Action 0 returns to the last drawn point and 2 advances beyond the largest X by a distance
    // set in inches. Everything else goes to the origin, including missing settings or, for action
    // 2, a missing cutter.
    const int32_t action = settings ? settings->m_nAfterCut : 1;
    if (action == 0)
      MoveTo(m_nLastDrawX, m_nLastDrawY);
    else if (action == 2 && settings && m_pCutter)
      MoveTo(m_nMaxX + static_cast<int64_t>(
                           m_pCutter->DocumentToDeviceY(settings->m_dAfterCutAdvance * kVrimDesignUnitsPerInch)),
             0);
    else
      MoveTo(0, 0);
    AppendFooter();
  }
  Flush();
}

CDV_VrimDeviceGaldor::CDV_VrimDeviceGaldor() { m_pPort = &m_Port; }

CDV_VrimDeviceGaldor::~CDV_VrimDeviceGaldor()
{
  // Closing must happen here, while m_Port still exists: members are destroyed before the base
  // destructor runs, and the cleared pointer keeps the base from reaching a dead port.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}
