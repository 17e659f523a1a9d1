/*
 * Builds a command stream that starts with the ESC ".R99:" prefix in ordinary use and has no
 * closing escape. SearchMarks leaves its text in the buffer, BuildHeader writes it out and adds
 * the header, and AfterCut places the head and sends the footer. A text is started with Assign,
 * which drops what was there, and continued with +=, so the order of these calls matters. The mark
 * commands come from the static helper of the Vzk device, so a change there reaches this machine
 * too.
 */
#include "brands/vzk/internal/CDV_VrimDeviceVzkIDrell.h"

#include <cmath>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "brands/vzk/machine/CDV_VrimDeviceVzk.h"
#include "document/CDV_VrimDocument.h"

namespace {

constexpr const char* kPrefix = "\x1b.R99:";

long long IDrellLl(int64_t v) { return static_cast<long long>(v); }

}  // namespace

CDV_VrimDeviceVzkIDrell::CDV_VrimDeviceVzkIDrell()
{
  // The base's pointer borrows the member port, which lives exactly as long as this object.
  m_pPort = &m_Port;
  m_bPortOpen = false;
  m_nPacketSize = 64;
  m_bBuffered = true;
}

CDV_VrimDeviceVzkIDrell::~CDV_VrimDeviceVzkIDrell()
{
  // Closes while the member port still exists; the pointer is cleared because the base destructors
  // run after that member is gone.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

void CDV_VrimDeviceVzkIDrell::Initialize()
{
  m_bHeaderSent = true;
  m_nHeadX = m_nHeadY = 0;
  m_strCommands.Assign(kPrefix);
  m_strCommands += "IN;PA;SP0;";
  WritePackets(true, false);
  // Only the first text carries the prefix; the speed command follows as a write of its own.
  m_strCommands.Format("VS%d;", 15);
  WritePackets(true, false);
}

bool CDV_VrimDeviceVzkIDrell::SearchMarks(CDV_VrimRegMarksBase* marks)
{
  // The calibration transform is reset even when there are no marks, so one from an earlier job
  // does not stay in force.
  ResetCutCalibrationTransform();
  if (!marks)
    return true;
  // The sheet's commands are fixed and do not depend on the document or the settings, and they go
  // out without the prefix.
  if (marks->m_bCalibrationSheet)
  {
    // The fixed calibration sheet: marks of 400 units, 11311 units apart on both axes.
    m_strCommands.Assign("PU400,400:\x1b.D4;0;0;400:\x1b.D1;11311;11311:");
    return true;
  }
  CDV_VrimCutterSettings* settings = GetSettings();
  m_strCommands.Assign(kPrefix);
  CDV_VrimDeviceVzk::AppendMarkCommands(m_strCommands, m_pCutter, m_pDocument, marks,
                                        settings ? settings->m_nUnitsPerInchX : 1016);
  m_bSegmented = false;
  return true;
}

bool CDV_VrimDeviceVzkIDrell::BuildHeader()
{
  // With marks the buffer already starts with its own prefix and is written out first. A file job
  // starts empty, and a direct job starts with the prefix.
  if (m_bUseRegMarks)
    WritePackets(true, false);
  else if (m_pOutputFile)
    m_strCommands.clear();
  else
    m_strCommands.Assign(kPrefix);
  m_strCommands += "IN;PA;AB;";
  return true;
}

void CDV_VrimDeviceVzkIDrell::ComputeMarkSegments(CDV_VrimRegMarksBase* marks)
{
  // The common calculation runs first, then the area becomes the whole mat, treated as one
  // segment. Without a cutter or a document the area from the base stays.
  CDV_VrimDeviceHpgl::ComputeMarkSegments(marks);
  if (m_pCutter && m_pDocument)
  {
    double matH = 0, matW = 0;
    m_pDocument->GetMatHeightAndWidth(&matH, &matW);
    m_dSegmentArea = {0.0, 0.0, m_pCutter->DocumentToDeviceX(matH * kVrimDesignUnitsPerInch),
                      m_pCutter->DocumentToDeviceY(matW * kVrimDesignUnitsPerInch)};
  }
  m_nSegmentColumns = m_nSegmentRows = 1;
}

void CDV_VrimDeviceVzkIDrell::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings)
    return;
  if (m_bUseRegMarks && m_pCutter)
    if (CDV_VrimRegMarksBase* marks = settings->GetRegMarks())
    {
      double left = 0, top = 0, right = 0, bottom = 0, o1 = 0, o2 = 0;
      marks->GetMarkedArea(left, top, right, bottom);
      m_pCutter->MatToDevice(o1, o2, left * kVrimDesignUnitsPerInch, top * kVrimDesignUnitsPerInch);
      // The second device value feeds X and the first feeds Y. The cast drops the fraction, so
      // 400.6 gives -400.
      m_nOriginX = -static_cast<int64_t>(o2);
      m_nOriginY = -static_cast<int64_t>(o1);
    }
  CDV_VrimCutterSettingsToolData* draw = settings->GetDrawTool(0);
  // This shift does not depend on marks. It is taken off the origin already in force: -400 with a
  // shift of 50 becomes -450.
  if (draw && draw->m_bBladePrompt)
  {
    m_nOriginX -= settings->m_nPositionShiftX;
    m_nOriginY -= settings->m_nPositionShiftY;
  }
}

void CDV_VrimDeviceVzkIDrell::AfterCut()
{
  // Origin and copy offset are cleared before the moves below, so these are not made with the
  // offsets of the finished job.
  m_nOriginX = m_nOriginY = 0;
  m_nCopyOffsetX = m_nCopyOffsetY = 0;
  CDV_VrimCutterSettings* settings = GetSettings();
  const int32_t action = settings ? settings->m_nAfterCut : 1;
  // Action 0 goes to the last drawn point and action 2 past the furthest X. For the other values
  // no move is sent, only the footer.
  if (action == 0)
    MoveTo(m_nLastDrawX, m_nLastDrawY);
  else if (action == 2)
  {
    const double extra =
        m_pCutter && settings ? m_pCutter->DocumentToDeviceY(settings->m_dAfterCutAdvance * kVrimDesignUnitsPerInch) : 0.0;
    MoveTo(static_cast<int64_t>(static_cast<double>(m_nMaxX) + extra), 0);
  }
  AppendFooter();
  Flush();
}

void CDV_VrimDeviceVzkIDrell::SelectPenFor(CDV_VrimCutterSettingsToolData* tool)
{
  if (!NeedsPen())
    return;
  m_strCommands += "SP0;";
  CDV_VrimCutterSettings* settings = GetSettings();
  // Speed and pressure texts are sent only when the software sets them; otherwise the pen command
  // goes out alone.
  if (settings && settings->m_bUseSoftwareSpeed)
    AppendToolTexts(tool, true);
}

void CDV_VrimDeviceVzkIDrell::SetActionCut()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  SelectPenFor(settings ? settings->GetCutTool(0) : nullptr);
  // Stored last, because NeedsPen has to see the previous action.
  m_nCutAction = kVrimActionCut;
}

void CDV_VrimDeviceVzkIDrell::SetActionDraw()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  SelectPenFor(settings ? settings->GetDrawTool(0) : nullptr);
  m_nCutAction = kVrimActionDraw;
}

// Prepares both tests. False means nothing was sent; after true the caller has to submit the
// output and close the port.
bool CDV_VrimDeviceVzkIDrell::OpenTest(CDV_VrimDocument* document, bool printerToo)
{
  m_pCutter = FindCurrentCutter();
  if (!m_pCutter)
    return false;
  if (!OpenForTest(document))
    return false;
  m_pNetTransport = m_pPort->GetNetworkTransport();
  // The AirPrint slot is used only when no network transport was found and the caller allows it.
  // The connection test does, the blade test does not.
  if (!m_pNetTransport && printerToo)
    m_pNetTransport = m_pPort->GetTransport(kDV_SlotAirPrint);
  return true;
}

bool CDV_VrimDeviceVzkIDrell::TestConnection(CDV_VrimDocument* document)
{
  if (!OpenTest(document, true))
    return false;
  m_strCommands.Assign("\x1b.R99:IN;PA;AB;SP0;");
  Flush();
  // Moves out and back along one axis with the tool up, so nothing is cut.
  m_strCommands.Assign("PU0,500;PU0,0;PG;");
  Flush();
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}

bool CDV_VrimDeviceVzkIDrell::TestCut()
{
  if (!OpenTest(m_pDocument, false))
    return false;
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr;
  const bool software = settings && settings->m_bUseSoftwareSpeed;
  m_strCommands.Assign(kPrefix);
  m_strCommands += "IN;PA;SP0;";
  if (software && tool)
    AppendToolTexts(tool, true);
  // One pass without a tool; otherwise the tool's own number. Two passes give cross, cross, the
  // return to 0,0, then square, square.
  int64_t passes = 1;
  if (tool)
  {
    m_nCutSpeed = tool->m_nSpeed;
    m_nUpSpeed = tool->m_nUpSpeed;
    m_nPressure = tool->m_nPressure;
    passes = tool->m_nPasses;
  }
  // Speed 10 goes out as VS30 and pressure 12 as FS60, and only when the software sets them.
  if (software)
    m_strCommands.AppendFormat("VS%lld;FS%lld;", IDrellLl(m_nCutSpeed * 3), IDrellLl(m_nPressure * 5));
  for (int64_t i = 0; i < passes; ++i)
    m_strCommands += kTestCross;
  m_strCommands += "PU0,0;";
  for (int64_t i = 0; i < passes; ++i)
    m_strCommands += kTestSquare;
  m_strCommands += "PU;PG;";
  Flush();
  SubmitOutput();
  SleepMs(1000);
  Close();
  return true;
}
