#include "foundation/CDV_System.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"

namespace {

std::atomic<CDV_SystemSource*> g_source{nullptr};
std::mutex g_holderMutex;
CDVNS_System* g_system = nullptr;

constexpr const char* kOsRelease = "/etc/os-release";
constexpr const char* kProductName = "/sys/class/dmi/id/product_name";
constexpr const char* kMaxFrequency = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";
constexpr const char* kCpuInfo = "/proc/cpuinfo";

// The value of `key` in a "KEY=value" text, quotes removed.
bool FindAssignment(const std::string& text, const char* key, std::string& value)
{
  std::istringstream lines(text);
  std::string line;
  const std::string prefix = std::string(key) + "=";
  while (std::getline(lines, line))
  {
    if (line.compare(0, prefix.size(), prefix) != 0)
      continue;
    value = line.substr(prefix.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return true;
  }
  return false;
}

// Major and minor of VERSION_ID.
void ReadOsVersion(int64_t& major, int64_t& minor)
{
  major = 0;
  minor = 0;
  std::string text, version;
  if (!GetSystemSource().ReadText(kOsRelease, text) || !FindAssignment(text, "VERSION_ID", version))
    return;
  const char* end = nullptr;
  major = CStringToInt64(version.c_str(), 10, &end);
  if (end != nullptr && *end == '.')
    minor = CStringToInt64(end + 1, 10, nullptr);
}

void ScreenRect(bool visible, int64_t rect[4])
{
  std::vector<CDV_ScreenFrame> screens;
  rect[0] = rect[1] = rect[2] = rect[3] = 0;
  if (!GetDesktopServices().GetScreenFrames(screens) || screens.empty())
    return;
  const CDV_ScreenFrame& frame = screens.front();
  if (visible)
  {
    rect[0] = frame.visibleLeft;
    rect[1] = frame.visibleTop;
    rect[2] = frame.visibleRight;
    rect[3] = frame.visibleBottom;
  }
  else
  {
    rect[0] = frame.left;
    rect[1] = frame.top;
    rect[2] = frame.right;
    rect[3] = frame.bottom;
  }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sources
// ---------------------------------------------------------------------------------------------

CDV_SystemSource::~CDV_SystemSource() = default;

bool CDV_LinuxSystemSource::ReadText(const char* path, std::string& text)
{
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

long CDV_LinuxSystemSource::SysConf(int name)
{
  return sysconf(name);
}

CDV_SystemSource& GetSystemSource()
{
  static CDV_LinuxSystemSource* real = new CDV_LinuxSystemSource;
  CDV_SystemSource* installed = g_source.load(std::memory_order_acquire);
  return installed != nullptr ? *installed : *real;
}

void SetSystemSource(CDV_SystemSource* source)
{
  g_source.store(source, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// CDVNS_System
// ---------------------------------------------------------------------------------------------

CDVNS_System::CDVNS_System() = default;

bool CDVNS_System::Init(const CDV_SystemInitSettings& settings)
{
  if (settings.m_Text2.GetLength() > 0)
    m_keychainAccessGroup = settings.m_Text2.GetBuffer();
  return settings.m_Text1.GetLength() > 0;
}

void CDVNS_System::RequestTerminate()
{
  GetMainQueue().PostAsync([] { GetDesktopServices().Terminate(); });
}

bool CDVNS_System::RunAppleScript(const char* source)
{
  const size_t length = source != nullptr ? strlen(source) : 0;
  if (!WriteProgramLog(GetProgramLog(), "Script not run (%zu bytes): scripts are not supported here", length))
    fprintf(stderr, "vrim: script not run (%zu bytes): scripts are not supported here\n", length);
  return false;
}

bool CDVNS_System::openFile(const char* path)
{
  return GetDesktopServices().OpenFile(path);
}

bool CDVNS_System::openFile(const CDV_Path& path)
{
  return openFile(path.GetPathString().c_str());
}

bool CDVNS_System::GetMainScreenFrame(int64_t rect[4])
{
  ScreenRect(false, rect);
  return true;
}

bool CDVNS_System::GetMainScreenVisibleFrame(int64_t rect[4])
{
  ScreenRect(true, rect);
  return true;
}

int64_t CDVNS_System::GetOSMajorVersion()
{
  int64_t major = 0, minor = 0;
  ReadOsVersion(major, minor);
  return major;
}

int64_t CDVNS_System::GetOSMinorVersion()
{
  int64_t major = 0, minor = 0;
  ReadOsVersion(major, minor);
  return minor;
}

uint64_t CDVNS_System::GetProcessorCount()
{
  long count = GetSystemSource().SysConf(_SC_NPROCESSORS_ONLN);
  return count > 0 ? static_cast<uint64_t>(count) : 1;
}

uint32_t CDVNS_System::GetMachineModelCode()
{
  std::string model;
  GetSystemSource().ReadText(kProductName, model);
  while (!model.empty() && (model.back() == '\n' || model.back() == '\r' || model.back() == '\0'))
    model.pop_back();
  if (model.empty())
    model = "xxxi";
  const size_t start = model.size() > 4 ? model.size() - 4 : 0;
  uint32_t code = 0;
  for (size_t i = start; i < model.size(); ++i)
    code |= static_cast<uint32_t>(static_cast<unsigned char>(model[i])) << (8 * (i - start));
  return code;
}

uint64_t CDVNS_System::GetCPUFrequencyMHz()
{
  std::string text;
  uint64_t value = 0;
  if (GetSystemSource().ReadText(kMaxFrequency, text) && ParseUInt64Text(text.c_str(), 10, value) && value > 0)
    return value / 1000;   // the file holds kHz
  if (!GetSystemSource().ReadText(kCpuInfo, text))
    return 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
  {
    if (line.compare(0, 7, "cpu MHz") != 0)
      continue;
    size_t colon = line.find(':');
    double mhz = 0;
    if (colon != std::string::npos && ParseDoubleText(line.c_str() + colon + 1, mhz) && mhz > 0)
      return static_cast<uint64_t>(mhz);
  }
  return 0;
}

uint64_t CDVNS_System::GetPhysicalMemoryMB()
{
  long pages = GetSystemSource().SysConf(_SC_PHYS_PAGES);
  long pageSize = GetSystemSource().SysConf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0)
    return 0;
  return (static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)) >> 20;
}

bool CDVNS_System::GetSystemColour(int kind, CDV_Color& colour)
{
  if (kind < 0 || kind > 7)
    return false;
  CDV_RgbTriple rgb;
  if (!GetDesktopServices().GetSystemColour(kind, rgb))
    return false;
  colour.SetRGBComponents(rgb.red, rgb.green, rgb.blue);
  return true;
}

bool CDVNS_System::IsDarkMode()
{
  return GetDesktopServices().IsDarkMode();
}

// ---------------------------------------------------------------------------------------------
// Holder
// ---------------------------------------------------------------------------------------------

bool CreateSystemObject(const CDV_SystemInitSettings& settings)
{
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(ReleaseSystemObject); });
  std::lock_guard<std::mutex> lock(g_holderMutex);
  if (g_system == nullptr)
  {
    g_system = new CDVNS_System;
    g_system->Init(settings);
  }
  return g_system != nullptr;
}

CDVNS_System* GetSystemObject()
{
  std::lock_guard<std::mutex> lock(g_holderMutex);
  return g_system;
}

void ReleaseSystemObject()
{
  std::lock_guard<std::mutex> lock(g_holderMutex);
  delete g_system;
  g_system = nullptr;
}

bool GetSystemColour(int kind, CDV_Color& colour)
{
  return CDVNS_System::GetSystemColour(kind, colour);
}

bool IsDarkMode()
{
  return CDVNS_System::IsDarkMode();
}
