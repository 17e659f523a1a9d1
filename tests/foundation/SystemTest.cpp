#include "foundation/CDV_System.h"
#include "foundation/CDV_SystemHelpers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <map>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "support/TestSupport.h"

namespace system_test {

namespace {

class FakeSource : public CDV_SystemSource
{
public:
  bool ReadText(const char* path, std::string& text) override
  {
    auto found = m_texts.find(path);
    if (found == m_texts.end())
      return false;
    text = found->second;
    return true;
  }
  long SysConf(int name) override
  {
    auto found = m_numbers.find(name);
    return found == m_numbers.end() ? -1 : found->second;
  }

  std::map<std::string, std::string> m_texts;
  std::map<int, long> m_numbers;
};

class SystemTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetSystemSource(&m_source);
    SetDesktopServices(&m_services);
  }
  void TearDown() override
  {
    SetSystemSource(nullptr);
    SetDesktopServices(nullptr);
    ReleaseSystemObject();
  }

  FakeSource m_source;
  CDV_HeadlessDesktopServices m_services;
};

TEST_F(SystemTest, ModelCodeIsTheLastFourBytesLittleEndian)
{
  struct Case
  {
    const char* text;
    uint32_t code;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 0x5A595857},
      {"ABCD", 0x44434241},
      {"", 0x69787878},
      {"\n", 0x69787878},
      {"AB", 0x4241},
  };
  for (const Case& c : cases)
  {
    m_source.m_texts["/sys/class/dmi/id/product_name"] = c.text;
    EXPECT_EQ(CDVNS_System::GetMachineModelCode(), c.code) << c.text;
  }
  m_source.m_texts.clear();
  EXPECT_EQ(CDVNS_System::GetMachineModelCode(), 0x69787878u);
}

TEST_F(SystemTest, FiguresComeFromTheSystemTexts)
{
  m_source.m_numbers[_SC_PHYS_PAGES] = 2097152;
  m_source.m_numbers[_SC_PAGESIZE] = 4096;
  m_source.m_numbers[_SC_NPROCESSORS_ONLN] = 6;
  EXPECT_EQ(CDVNS_System::GetPhysicalMemoryMB(), 8192u);
  EXPECT_EQ(CDVNS_System::GetProcessorCount(), 6u);

  m_source.m_texts["/etc/os-release"] = "NAME=\"Ubuntu\"\nVERSION_ID=\"22.04\"\nID=ubuntu\n";
  EXPECT_EQ(CDVNS_System::GetOSMajorVersion(), 22);
  EXPECT_EQ(CDVNS_System::GetOSMinorVersion(), 4);
  m_source.m_texts["/etc/os-release"] = "VERSION_ID=12\n";
  EXPECT_EQ(CDVNS_System::GetOSMajorVersion(), 12);
  EXPECT_EQ(CDVNS_System::GetOSMinorVersion(), 0);
  m_source.m_texts.erase("/etc/os-release");
  EXPECT_EQ(CDVNS_System::GetOSMajorVersion(), 0);

  EXPECT_EQ(CDVNS_System::GetCPUFrequencyMHz(), 0u);
  m_source.m_texts["/proc/cpuinfo"] = "processor\t: 0\ncpu MHz\t\t: 2599.999\n";
  EXPECT_EQ(CDVNS_System::GetCPUFrequencyMHz(), 2599u);
  m_source.m_texts["/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"] = "2600000\n";
  EXPECT_EQ(CDVNS_System::GetCPUFrequencyMHz(), 2600u);
}

TEST_F(SystemTest, ScreensColoursAndAppearanceGoThroughTheDesktopServices)
{
  int64_t rect[4] = {9, 9, 9, 9};
  EXPECT_TRUE(CDVNS_System::GetMainScreenFrame(rect));
  EXPECT_EQ(rect[0] + rect[1] + rect[2] + rect[3], 0);
  CDV_ScreenFrame frame;
  frame.right = 1920;
  frame.bottom = 1080;
  frame.visibleTop = 30;
  frame.visibleRight = 1920;
  frame.visibleBottom = 1040;
  m_services.SetScreenFrames({frame});
  EXPECT_TRUE(CDVNS_System::GetMainScreenVisibleFrame(rect));
  EXPECT_EQ(rect[1], 30);
  EXPECT_EQ(rect[3], 1040);
  EXPECT_TRUE(CDVNS_System::GetMainScreenFrame(rect));
  EXPECT_EQ(rect[3], 1080);

  EXPECT_FALSE(IsDarkMode());
  m_services.SetDarkMode(true);
  EXPECT_TRUE(IsDarkMode());
  CDV_Color colour;
  colour.SetRGBComponents(0.5, 0.5, 0.5);
  EXPECT_FALSE(GetSystemColour(8, colour));
  EXPECT_FALSE(GetSystemColour(-1, colour));
  EXPECT_DOUBLE_EQ(colour.fRed, 0.5);
  EXPECT_TRUE(GetSystemColour(0, colour));   // text on a dark appearance: white
  EXPECT_DOUBLE_EQ(colour.fRed, 1.0);
  EXPECT_DOUBLE_EQ(colour.fBlue, 1.0);
}

TEST_F(SystemTest, ScriptsAreNeverRunAndTheRequestIsLogged)
{
  vrimtest::TempDir dir;
  CDV_ProgramLog log(dir.Str(), "Vrim", false);
  const time_t now = time(nullptr);
  log.SetTimeSource([now] { return now; });
  SetProgramLog(&log);
  EXPECT_FALSE(CDVNS_System::RunAppleScript("do shell script \"touch /tmp/x\""));
  SetProgramLog(nullptr);
  EXPECT_NE(vrimtest::ReadBytes(log.GetFilePath(now)).find("Script not run (30 bytes)"),
            std::string::npos);
  EXPECT_FALSE(CDVNS_System::RunAppleScript(nullptr));
}

TEST_F(SystemTest, OpeningTerminationAndTheHolder)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("a.pkg"), "x"));
  EXPECT_TRUE(CDVNS_System::openFile(dir.File("a.pkg").c_str()));
  EXPECT_FALSE(CDVNS_System::openFile(dir.File("missing").c_str()));
  EXPECT_EQ(m_services.GetOpenedFiles(), (std::vector<std::string>{dir.File("a.pkg")}));

  CDVNS_System::RequestTerminate();
  EXPECT_EQ(m_services.GetTerminateCount(), 0);   // asked for after the caller returns
  CDV_HeadlessMainQueue* queue = dynamic_cast<CDV_HeadlessMainQueue*>(&GetMainQueue());
  ASSERT_NE(queue, nullptr);
  queue->RunPending();
  EXPECT_EQ(m_services.GetTerminateCount(), 1);

  EXPECT_EQ(GetSystemObject(), nullptr);
  CDV_SystemInitSettings settings;
  settings.m_Text2 = "group";
  EXPECT_TRUE(CreateSystemObject(settings));
  ASSERT_NE(GetSystemObject(), nullptr);
  EXPECT_EQ(GetSystemObject()->GetKeychainAccessGroup(), "group");
  CDVNS_System system;
  EXPECT_FALSE(system.Init(CDV_SystemInitSettings()));
  settings.m_Text1 = "id";
  EXPECT_TRUE(system.Init(settings));
}

// ---- the free helpers over the system object

constexpr const char* kHelpersMaxFrequency = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";

TEST(SystemHelpersTest, ProcessorClockTruncatesToWholeMHz)
{
  struct Case
  {
    uint64_t hertz;
    double gigahertz;
  } cases[] = {
      {2600000000u, 2.6},
      {2599999999u, 2.599},
      {3000999999u, 3.0},
      {999999u, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CpuSpeedGHzOfHz(c.hertz), c.gigahertz) << c.hertz;
}

TEST_F(SystemTest, HelpersProcessorClockComesFromTheSystemFrequency)
{
  EXPECT_EQ(GetCPUSpeedGHz(), 0.0);
  m_source.m_texts[kHelpersMaxFrequency] = "2600000\n";   // kHz
  EXPECT_EQ(GetCPUSpeedGHz(), 2.6);
  m_source.m_texts[kHelpersMaxFrequency] = "2599999\n";
  EXPECT_EQ(GetCPUSpeedGHz(), 2.599);
}

TEST_F(SystemTest, HelpersMemoryIsWholeMiB)
{
  m_source.m_numbers[_SC_PHYS_PAGES] = 4194304;   // 17,179,869,184 bytes
  m_source.m_numbers[_SC_PAGESIZE] = 4096;
  EXPECT_EQ(GetPhysicalMemoryMB(), 16384u);
  m_source.m_numbers[_SC_PHYS_PAGES] = 4194303;   // one page short of 16 GiB
  EXPECT_EQ(GetPhysicalMemoryMB(), 16383u);
  m_source.m_numbers[_SC_NPROCESSORS_ONLN] = 12;
  EXPECT_EQ(GetProcessorCount(), 12u);
}

TEST_F(SystemTest, HelpersVersionAndModelCode)
{
  m_source.m_texts["/etc/os-release"] = "VERSION_ID=\"11.7\"\n";
  EXPECT_EQ(GetOSMajorVersion(), 11);
  EXPECT_EQ(GetOSMinorVersion(), 7);
  m_source.m_texts["/sys/class/dmi/id/product_name"] = "WXYZ\n";
  EXPECT_EQ(GetMachineModelCode(), 0x5A595857u);
}

TEST_F(SystemTest, HelpersColoursAndAppearance)
{
  CDV_Color colour;
  colour.SetRGBComponents(0.25, 0.5, 0.75);
  EXPECT_FALSE(GetSystemColor(8, colour));
  EXPECT_DOUBLE_EQ(colour.fRed, 0.25);
  EXPECT_DOUBLE_EQ(colour.fBlue, 0.75);
  EXPECT_TRUE(GetSystemColor(2, colour));   // text background of a light appearance: white
  EXPECT_DOUBLE_EQ(colour.fRed, 1.0);
  EXPECT_FALSE(IsDarkAppearance());
  m_services.SetDarkMode(true);
  EXPECT_TRUE(IsDarkAppearance());
}

TEST_F(SystemTest, HelpersScreenFramesAsRectangles)
{
  TDV_ScreenRect rect;
  rect.m_nRight = 7;
  EXPECT_TRUE(GetMainScreenFrame(rect));
  EXPECT_EQ(rect.m_nRight, 0);
  CDV_ScreenFrame frame;
  frame.left = 10;
  frame.right = 1930;
  frame.bottom = 1080;
  frame.visibleLeft = 10;
  frame.visibleTop = 25;
  frame.visibleRight = 1930;
  frame.visibleBottom = 1040;
  m_services.SetScreenFrames({frame});
  EXPECT_TRUE(GetMainScreenFrame(rect));
  EXPECT_EQ(rect.m_nLeft, 10);
  EXPECT_EQ(rect.m_nTop, 0);
  EXPECT_EQ(rect.m_nRight, 1930);
  EXPECT_EQ(rect.m_nBottom, 1080);
  EXPECT_TRUE(GetMainScreenVisibleFrame(rect));
  EXPECT_EQ(rect.m_nTop, 25);
  EXPECT_EQ(rect.m_nBottom, 1040);
}

TEST_F(SystemTest, HelpersApplicationRequests)
{
  EXPECT_FALSE(RunAppleScript("return 1"));
  EXPECT_FALSE(OpenWithDefaultApplication(CDV_Path("/nonexistent/installer.pkg")));

  RequestApplicationTerminate();
  EXPECT_EQ(m_services.GetTerminateCount(), 0);   // asked for after the caller returns
  auto* queue = dynamic_cast<CDV_HeadlessMainQueue*>(&GetMainQueue());
  ASSERT_NE(queue, nullptr);
  queue->RunPending();
  EXPECT_EQ(m_services.GetTerminateCount(), 1);

  CDV_SystemInitSettings settings;
  EXPECT_TRUE(InitSystem(settings));   // true although the first text is empty
  EXPECT_NE(GetSystemObject(), nullptr);
}

TEST(SystemHelpersTest, AbsoluteTimeCountsFrom2001)
{
  // An attempt during which the wall clock was set back says nothing and is made again.
  for (int attempt = 0; attempt < 5; ++attempt)
  {
    const double before = static_cast<double>(time(nullptr) - 978307200);
    const double now = GetAbsoluteTime();
    const uint64_t seconds = GetAbsoluteTimeSeconds();
    const double after = static_cast<double>(time(nullptr) - 978307200);
    if (after < before)
      continue;
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 5.0);
    EXPECT_GE(seconds, static_cast<uint64_t>(std::floor(now)));
    EXPECT_LT(seconds, static_cast<uint64_t>(now) + 5u);
    return;
  }
  FAIL() << "the clock was set back during every attempt";
}

}  // namespace

}  // namespace system_test
