/*
 * Passes each request on to the static operations of CDVNS_System and converts some of the
 * results: frame arrays into TDV_ScreenRect, MHz into GHz. The clock comes from
 * CFAbsoluteTimeGetCurrent instead. Only InitSystem deals with the system object's instance; the
 * queries work without it.
 */
#include "foundation/CDV_SystemHelpers.h"

#include "foundation/CDV_DateTime.h"

bool InitSystem(const CDV_SystemInitSettings& settings)
{
  CreateSystemObject(settings);
  return true;
}

void RequestApplicationTerminate()
{
  CDVNS_System::RequestTerminate();
}

bool RunAppleScript(const char* source)
{
  return CDVNS_System::RunAppleScript(source);
}

bool OpenWithDefaultApplication(const CDV_Path& path)
{
  return CDVNS_System::openFile(path);
}

double GetAbsoluteTime()
{
  return CFAbsoluteTimeGetCurrent();
}

uint64_t GetAbsoluteTimeSeconds()
{
  const double now = GetAbsoluteTime();
  // A clock set before 2001 gives a negative time, which need not fit an unsigned type, so it
  // becomes 0; 12.9 becomes 12.
  return now > 0 ? static_cast<uint64_t>(now) : 0;
}

namespace {

void ToRect(const int64_t values[4], TDV_ScreenRect& rect)
{
  rect.m_nLeft = values[0];
  rect.m_nTop = values[1];
  rect.m_nRight = values[2];
  rect.m_nBottom = values[3];
}

} // namespace

bool GetMainScreenFrame(TDV_ScreenRect& rect, const void*)
{
  // Zeroed first, so the rectangle is defined whatever the query writes.
  int64_t values[4] = {};
  CDVNS_System::GetMainScreenFrame(values);
  ToRect(values, rect);
  return true;
}

bool GetMainScreenVisibleFrame(TDV_ScreenRect& rect, const void*)
{
  int64_t values[4] = {};
  CDVNS_System::GetMainScreenVisibleFrame(values);
  ToRect(values, rect);
  return true;
}

int64_t GetOSMajorVersion()
{
  return CDVNS_System::GetOSMajorVersion();
}

int64_t GetOSMinorVersion()
{
  return CDVNS_System::GetOSMinorVersion();
}

uint64_t GetProcessorCount()
{
  return CDVNS_System::GetProcessorCount();
}

uint32_t GetMachineModelCode()
{
  return CDVNS_System::GetMachineModelCode();
}

double GetCPUSpeedGHz()
{
  return static_cast<double>(CDVNS_System::GetCPUFrequencyMHz()) / 1000.0;
}

double CpuSpeedGHzOfHz(uint64_t hertz)
{
  // The integer division drops what is below 1 MHz before the fraction is made: 2999999999 Hz
  // gives 2999, then 2.999.
  return static_cast<double>(hertz / 1000000u) / 1000.0;
}

uint64_t GetPhysicalMemoryMB()
{
  return CDVNS_System::GetPhysicalMemoryMB();
}

bool GetSystemColor(int kind, CDV_Color& colour)
{
  return CDVNS_System::GetSystemColour(kind, colour);
}

bool IsDarkAppearance()
{
  return CDVNS_System::IsDarkMode();
}
