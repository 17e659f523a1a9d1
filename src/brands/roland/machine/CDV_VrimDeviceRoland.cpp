/*
 * Writes a job as HP-GL text with the machine's own "!" commands, gathers it in m_strCommands and
 * sends it with Flush. BeginJob opens a PJL wrapper and EndJob closes it; GetStopText adds the
 * same ending once a wrapper was begun. UpdateSwap sets the flag that decides the order of
 * coordinates in moves and draws, so it runs at initialisation, at job start and in the connection
 * test. The blade offset is remembered between cut actions, and BuildHeader and BeginJob make the
 * next one send it again.
 */
#include "brands/roland/machine/CDV_VrimDeviceRoland.h"

#include <cmath>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutcommands/CDV_VrimHpglCommands.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocument.h"

namespace {

// The end of a job's PJL wrapper: back to the machine's own language.
const char* const kWrapperEnd = "\n\x1b%-12345X@PJL RESET\n@PJL ENTER LANGUAGE = RESET\n";

}  // namespace

CDV_VrimDeviceRoland::CDV_VrimDeviceRoland()
{
  // The port is a member of this object, so it must not be deleted through this pointer.
  m_pPort = &m_Port;
  m_nPacketSize = 2048;
  m_bBuffered = true;
  m_bPortOpen = false;
}

CDV_VrimDeviceRoland::~CDV_VrimDeviceRoland()
{
  // Closing has to happen here, while m_Port still exists: members are destroyed after this body.
  // The pointer is then cleared so that the base destructors do not meet a port that is gone.
  CDV_VrimDeviceHpgl::Close();
  m_pPort = nullptr;
}

bool CDV_VrimDeviceRoland::ClosePortDirect()
{
  m_bPortOpen = false;
  if (m_pPort)
    m_pPort->Close();
  return true;
}

void CDV_VrimDeviceRoland::UpdateSwap()
{
  // Without a cutter the flag becomes false and coordinates go out in x, y order.
  m_bSwapXY = m_pCutter && m_pCutter->GetCurrentSubModel() == 9;
}

void CDV_VrimDeviceRoland::Initialize()
{
  UpdateSwap();
}

// Sends nothing unless the settings let the software set the speed. Flag 2 asks for the speed and
// flag 4 for the force: flags 6 with speed 30 and pressure 100 give "VS30;!FS100;". Sub-model 9
// gets its speed whatever the flags are, and no force.
void CDV_VrimDeviceRoland::SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags)
{
  (void)upSpeed;
  const CDV_VrimCutterSettings* settings = GetSettings();
  if (!settings || !settings->m_bUseSoftwareSpeed)
    return;
  // The speed is in tenths for this sub-model: 125 is sent as "VS12.5;".
  if (m_pCutter && m_pCutter->GetCurrentSubModel() == 9)
    m_strCommands.AppendFormat("VS%lld.%lld;", static_cast<long long>(cutSpeed / 10), static_cast<long long>(cutSpeed % 10));
  else
  {
    if (flags & 2)
      m_strCommands.AppendFormat("VS%lld;", static_cast<long long>(cutSpeed));
    if (flags & 4)
      m_strCommands.AppendFormat("!FS%lld;", static_cast<long long>(pressure));
  }
  Flush();
}

void CDV_VrimDeviceRoland::JogYPlus(int64_t step)
{
  // The jog directions lie a quarter turn from the device axes: Y plus lowers the device x, while
  // X plus raises the device y.
  MoveTo(m_nHeadX - GetJogStep(step), m_nHeadY);
  Flush();
}

void CDV_VrimDeviceRoland::JogYMinus(int64_t step)
{
  MoveTo(m_nHeadX + GetJogStep(step), m_nHeadY);
  Flush();
}

void CDV_VrimDeviceRoland::JogXPlus(int64_t step)
{
  MoveTo(m_nHeadX, m_nHeadY + GetJogStep(step));
  Flush();
}

void CDV_VrimDeviceRoland::JogXMinus(int64_t step)
{
  MoveTo(m_nHeadX, m_nHeadY - GetJogStep(step));
  Flush();
}

bool CDV_VrimDeviceRoland::BuildHeader()
{
  m_strCommands += "IN;PA0,0;";
  // "IN;" sets the machine back: the blade offset is told again at the next cut action.
  m_bBladeOffsetSent = false;
  return true;
}

void CDV_VrimDeviceRoland::FormatMove(int64_t x, int64_t y)
{
  // Only the local copies change places, so the caller's point stays as it was: 100, 200 is sent
  // as "PU200,100;".
  if (m_bSwapXY)
    std::swap(x, y);
  m_strCommands.AppendFormat("PU%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

void CDV_VrimDeviceRoland::FormatDraw(int64_t x, int64_t y)
{
  if (m_bSwapXY)
    std::swap(x, y);
  m_strCommands.AppendFormat("PD%lld,%lld;", static_cast<long long>(x), static_cast<long long>(y));
}

// Needs settings with a mark set even when the job uses no marks; without one it records the
// error, sends nothing and returns false.
bool CDV_VrimDeviceRoland::BeginJob()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!marks)
  {
    m_nLastError = kVrimDeviceNothingToCut;
    return false;
  }
  // The literal is split after the first escape because E is a hexadecimal digit and would
  // otherwise be read as part of it.
  std::string text = "\x1b" "E" "\x1b" "%-12345X@PJL RESET\n@PJL SET CAMMGL3 = !FS,ON\n@PJL SET CUTQUALITY = 0\n";
  if (m_bUseRegMarks)
  {
    // Half the mark size in inches: a 10 mm mark gives about 0.197, or 196 once multiplied by 1000
    // units per inch and cut to a whole number.
    const double h = marks->GetSize() / 25.4 * 0.5;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    marks->GetMarkedArea(x0, y0, x1, y1);
    const double ux = static_cast<double>(settings->m_nUnitsPerInchX);
    const double uy = static_cast<double>(settings->m_nUnitsPerInchY);
    // Half a mark is taken off at each end. An area 8 inches wide with 10 mm marks and 1000 units
    // per inch gives 7606.
    const double dx = (x1 - x0 - 2 * h) * ux;
    const double dy = (y1 - y0 - 2 * h) * uy;
    // A vertical document sends dx before dy. With no document the job counts as not vertical, and
    // dy goes first.
    const bool turned = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
    char line[160];
    std::snprintf(line, sizeof line, "@PJL DO CROPMARK %d,%d,%d,%d,%d\n", static_cast<int>(h * ux),
                  static_cast<int>(h * uy), static_cast<int>(turned ? dx : dy), static_cast<int>(turned ? dy : dx),
                  marks->GetMarkType() == 3 ? 4 : 3);
    text += line;
  }
  text += "@PJL ENTER LANGUAGE = CAMMGL3\n;";
  // The reset forgets what the machine was told: every job (every tile) sends its own blade offset.
  m_bBladeOffsetSent = false;
  // Replaces whatever was still waiting in the buffer, so the wrapper's start is the first text of
  // the job.
  m_strCommands.Assign(text.c_str());
  m_bInWrapper = true;
  Flush();
  SleepMs(100);
  UpdateSwap();
  return true;
}

void CDV_VrimDeviceRoland::EndJob()
{
  // Appended, not assigned, so commands still waiting go out inside the wrapper before it ends.
  m_strCommands += kWrapperEnd;
  Flush();
}

std::string CDV_VrimDeviceRoland::GetStopText()
{
  return CDV_VrimDeviceHpgl::GetStopText() + (m_bInWrapper ? std::string(kWrapperEnd) : std::string());
}

// Takes the marked area's corner at y1, with x0 on a vertical document and x1 otherwise, turns it
// with the cutter's FlipOrigin and stores the negated point as the origin. The casts cut toward
// zero, so 1234.7 becomes -1234. Without marks or a cutter the origin stays unchanged.
void CDV_VrimDeviceRoland::AdjustRegMarksOrigin()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
  if (!marks || !m_pCutter)
    return;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  marks->GetMarkedArea(x0, y0, x1, y1);
  const bool turned = m_pDocument && m_pDocument->m_nOrientation == kVrimOrientationVertical;
  double x = (turned ? x0 : x1) * static_cast<double>(settings->m_nUnitsPerInchX);
  double y = y1 * static_cast<double>(settings->m_nUnitsPerInchY);
  m_pCutter->FlipOrigin(x, y);
  m_nOriginX = static_cast<int64_t>(-x);
  m_nOriginY = static_cast<int64_t>(-y);
}

// Succeeds without any movement, because the CROPMARK line sent by BeginJob already gives the
// machine the layout of the marks.
bool CDV_VrimDeviceRoland::ScanRegMarks(CDV_VrimProgress* progress)
{
  (void)progress;
  return true;
}

void CDV_VrimDeviceRoland::SetActionCut()
{
  CDV_VrimCutterSettings* settings = GetSettings();
  if (CDV_VrimCutterSettingsToolData* tool = settings ? settings->GetCutTool(0) : nullptr)
  {
    // The offset is held in units of 1/1016 inch, which are 25 micrometres each: 10 is sent as
    // "!ST1,250;".
    const int64_t micrometres = static_cast<int64_t>(std::llround(tool->m_dBladeOffset / 1016.0 * 25.4 * 1000.0));
    // The rounded values are compared, so a change too small to alter the sent number causes no
    // new command.
    if (!m_bBladeOffsetSent || micrometres != m_nLastBladeOffset)
    {
      m_strCommands.AppendFormat("!ST1,%lld;", static_cast<long long>(micrometres));
      m_nLastBladeOffset = micrometres;
      m_bBladeOffsetSent = true;
    }
  }
  m_nCutAction = kVrimActionCut;
}

CDV_VrimCommandBuilderBase* CDV_VrimDeviceRoland::CreateCommandBuilder()
{
  auto* builder = new CDV_VrimHpglCommandBuilder(GetSettings());
  builder->m_List.m_bMachineOffset = true;
  return builder;
}

void CDV_VrimDeviceRoland::SetActionDraw()
{
  m_strCommands += "!ST0;";
  m_nCutAction = kVrimActionDraw;
}

TDV_ConnectionTestMotion CDV_VrimDeviceRoland::GetConnectionTestMotion()
{
  // "PU2000,0;" (or "PU0,2000;" with the axes swapped) and "PU0,0;".
  return TestMotion(EDV_ConnectionTestMotion::OutAndBack, 2000, 0);
}

// The result is that of OpenForTest; the moves sent afterwards do not change it.
bool CDV_VrimDeviceRoland::TestConnection(CDV_VrimDocument* document)
{
  if (!OpenForTest(document))
    return false;
  CopyTransports();
  m_strCommands = "IN;PA;";
  Flush();
  // Has to come before the first move, whose axis order depends on the flag.
  UpdateSwap();
  if (m_bSwapXY)
    m_strCommands.Format("PU%d,%d;", 0, 2000);
  else
    m_strCommands.Format("PU%d,%d;", 2000, 0);
  Flush();
  m_strCommands = "PU0,0;";
  Flush();
  m_strCommands = "!PG;";
  Flush();
  SubmitOutput();
  // Gives the submitted output a second to go out before the port is closed.
  SleepMs(1000);
  Close();
  return true;
}
