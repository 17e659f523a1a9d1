// One place for questions to the operating system and for a few application-level requests:
// the clock, the system's version and hardware figures, the main screen, system colours and
// the dark appearance, opening a file with its default application and quitting. The functions
// keep no state; most forward to the system object (CDV_System.h), whose screen, colour,
// appearance, open and quit answers come from the desktop services the window layer installs.
#pragma once

#include <cstdint>

#include "foundation/CDV_System.h"

class CDV_Color;
class CDV_Path;

// A screen rectangle in points: origin x, origin y, origin x + width, origin y + height.
struct TDV_ScreenRect
{
  int64_t m_nLeft = 0;
  int64_t m_nTop = 0;
  int64_t m_nRight = 0;
  int64_t m_nBottom = 0;
};

// Makes the system object (once) and hands it the settings; always true.
bool InitSystem(const CDV_SystemInitSettings& settings);
// Asks the application to quit on the next turn of the main queue, after the caller returned.
// The caller allows the termination first.
void RequestApplicationTerminate();
// Scripts of the system's automation language are not run here: false.
bool RunAppleScript(const char* source);
// Opens the file with its default application; the opener's answer.
bool OpenWithDefaultApplication(const CDV_Path& path);

// Seconds since 2001-01-01 00:00:00 UTC, with fractions.
double GetAbsoluteTime();
// The same, truncated to whole seconds.
uint64_t GetAbsoluteTimeSeconds();

// The first screen's frame and visible frame; zeros without a screen. Always true. The second
// argument is not used.
bool GetMainScreenFrame(TDV_ScreenRect& rect, const void* unused = nullptr);
bool GetMainScreenVisibleFrame(TDV_ScreenRect& rect, const void* unused = nullptr);

int64_t GetOSMajorVersion();
int64_t GetOSMinorVersion();
uint64_t GetProcessorCount();
// The last four bytes of the machine's model text as a little-endian number.
uint32_t GetMachineModelCode();
// The processor clock in GHz from whole MHz (the MHz step truncates); 0 when unknown.
double GetCPUSpeedGHz();
// The GHz figure of a clock in Hz, truncated to whole MHz first.
double CpuSpeedGHzOfHz(uint64_t hertz);
// The physical memory in whole MiB.
uint64_t GetPhysicalMemoryMB();

// A system colour of kind 0 to 7 (text, selected text, text background, selected text
// background, label, selected menu item text, control, control background) into the colour's
// red, green and blue; false and the colour unchanged for another kind.
bool GetSystemColor(int kind, CDV_Color& colour);
// True when the desktop's appearance is dark.
bool IsDarkAppearance();
