// Questions to the operating system, and the process-wide system object.
//
// The figures come from texts and numbers of the system (/etc/os-release, sysconf, the DMI
// product name, the CPU frequency files) read through a source object that tests replace. Screens,
// system colours, the dark appearance, opening files and quitting go through the desktop services
// (CDV_Platform.h).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_String.h"

class CDV_Color;
class CDV_Path;

// What the system queries read.
class CDV_SystemSource
{
public:
  virtual ~CDV_SystemSource();
  // The whole text of a system file; false when it cannot be read.
  virtual bool ReadText(const char* path, std::string& text) = 0;
  // sysconf(name); -1 when the value is unknown.
  virtual long SysConf(int name) = 0;
};

// The source over the real system.
class CDV_LinuxSystemSource : public CDV_SystemSource
{
public:
  bool ReadText(const char* path, std::string& text) override;
  long SysConf(int name) override;
};

// The source in force: the one installed, else the real system.
CDV_SystemSource& GetSystemSource();
// Installs a source (kept alive by the caller while installed); null restores the real one.
void SetSystemSource(CDV_SystemSource* source);

// The two texts handed to the system object at start-up (both empty there).
struct CDV_SystemInitSettings
{
  CDV_String m_Text1;
  CDV_String m_Text2;
};

// The system object. One instance lives in the process-wide holder from start-up on; the
// queries are class operations that need no instance.
class CDVNS_System
{
public:
  CDVNS_System();

  // Takes the settings: answers whether the first text is not empty; a second text that is not
  // empty becomes the keychain access group.
  bool Init(const CDV_SystemInitSettings& settings);
  const std::string& GetKeychainAccessGroup() const { return m_keychainAccessGroup; }

  // Asks the application to quit on the next turn of the main queue (after the caller returns).
  static void RequestTerminate();
  // Scripts of the system's automation language are never run: false, and the request is
  // logged (program log, else the standard error stream).
  static bool RunAppleScript(const char* source);
  // Opens a local file or folder with its default application; false when it cannot.
  static bool openFile(const char* path);
  static bool openFile(const CDV_Path& path);

  // The first screen's frame and visible frame: left, top, right, bottom; zeros without a
  // screen. Always true.
  static bool GetMainScreenFrame(int64_t rect[4]);
  static bool GetMainScreenVisibleFrame(int64_t rect[4]);

  // Major and minor version of the operating system (VERSION_ID of /etc/os-release, "12" or
  // "22.04"); 0 when unknown.
  static int64_t GetOSMajorVersion();
  static int64_t GetOSMinorVersion();
  // Processors online (at least 1).
  static uint64_t GetProcessorCount();
  // The last four bytes of the machine's model text (the DMI product name) as a little-endian
  // number; 0x69787878 ("xxxi") when there is no text; a shorter text gives its bytes alone.
  static uint32_t GetMachineModelCode();
  // The CPU's highest clock in whole MHz (0 when unknown).
  static uint64_t GetCPUFrequencyMHz();
  // The physical memory in whole MiB.
  static uint64_t GetPhysicalMemoryMB();

  // A system colour of kind 0 to 7 (see CDV_DesktopServices::GetSystemColour); false and the
  // colour unchanged for another kind or when there is none.
  static bool GetSystemColour(int kind, CDV_Color& colour);
  // True when the system appearance is dark.
  static bool IsDarkMode();

private:
  std::string m_keychainAccessGroup;
};

// The holder: makes the instance (once) and sends it Init with the settings; answers whether the
// instance exists.
bool CreateSystemObject(const CDV_SystemInitSettings& settings);
// The instance, null before CreateSystemObject.
CDVNS_System* GetSystemObject();
// Deletes the instance (at exit, and in tests).
void ReleaseSystemObject();

// A system colour (as CDVNS_System::GetSystemColour).
bool GetSystemColour(int kind, CDV_Color& colour);
// True when the system appearance is dark.
bool IsDarkMode();
