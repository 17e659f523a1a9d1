// The system information and application helpers answer through the system object.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <map>
#include <string>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_SystemHelpers.h"

namespace {

class FiguresSource : public CDV_SystemSource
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

class SystemHelpersTest : public ::testing::Test
{
protected:
  SystemHelpersTest()
  {
    SetSystemSource(&m_source);
    SetDesktopServices(&m_services);
  }
  ~SystemHelpersTest() override
  {
    SetSystemSource(nullptr);
    SetDesktopServices(nullptr);
    ReleaseSystemObject();
  }

  FiguresSource m_source;
  CDV_HeadlessDesktopServices m_services;
};

constexpr const char* kMaxFrequency = "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq";

}  // namespace

TEST(SystemHelpersClockTest, ProcessorClockTruncatesToWholeMHz)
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

TEST_F(SystemHelpersTest, ProcessorClockComesFromTheSystemFrequency)
{
  EXPECT_EQ(GetCPUSpeedGHz(), 0.0);
  m_source.m_texts[kMaxFrequency] = "2600000\n";   // kHz
  EXPECT_EQ(GetCPUSpeedGHz(), 2.6);
  m_source.m_texts[kMaxFrequency] = "2599999\n";
  EXPECT_EQ(GetCPUSpeedGHz(), 2.599);
}

TEST_F(SystemHelpersTest, MemoryIsWholeMiB)
{
  m_source.m_numbers[_SC_PHYS_PAGES] = 4194304;   // 17,179,869,184 bytes
  m_source.m_numbers[_SC_PAGESIZE] = 4096;
  EXPECT_EQ(GetPhysicalMemoryMB(), 16384u);
  m_source.m_numbers[_SC_PHYS_PAGES] = 4194303;   // one page short of 16 GiB
  EXPECT_EQ(GetPhysicalMemoryMB(), 16383u);
  m_source.m_numbers[_SC_NPROCESSORS_ONLN] = 12;
  EXPECT_EQ(GetProcessorCount(), 12u);
}

TEST_F(SystemHelpersTest, VersionAndModelCode)
{
  m_source.m_texts["/etc/os-release"] = "VERSION_ID=\"11.7\"\n";
  EXPECT_EQ(GetOSMajorVersion(), 11);
  EXPECT_EQ(GetOSMinorVersion(), 7);
  m_source.m_texts["/sys/class/dmi/id/product_name"] = "WXYZ\n";
  EXPECT_EQ(GetMachineModelCode(), 0x5A595857u);
}

TEST_F(SystemHelpersTest, ColoursAndAppearance)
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

TEST_F(SystemHelpersTest, ScreenFramesAsRectangles)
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

TEST_F(SystemHelpersTest, ApplicationRequests)
{
  EXPECT_FALSE(RunAppleScript("tell application \"Finder\" to quit"));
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

TEST(SystemHelpersTimeTest, AbsoluteTimeCountsFrom2001)
{
  const double before = static_cast<double>(time(nullptr) - 978307200);
  const double now = GetAbsoluteTime();
  const uint64_t seconds = GetAbsoluteTimeSeconds();
  EXPECT_GE(now, before);
  EXPECT_LT(now, before + 5.0);
  EXPECT_GE(seconds, static_cast<uint64_t>(std::floor(now)));
  EXPECT_LT(seconds, static_cast<uint64_t>(now) + 5u);
}
