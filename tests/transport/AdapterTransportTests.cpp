#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include "transport/FakeUsbBackend.h"
#include "transport/TransportTestSupport.h"
#include "transport/CDV_AdapterTransports.h"

namespace adapter_transport_tests {

using namespace vrimtest;

namespace {

std::string Answer(uint8_t first)
{
  return std::string(1, char(first)) + "...";
}

}  // namespace

TEST(Ch375, PacketsWaitForTheirAcknowledgement)
{
  RecordingSleeper sleeper;
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x1a86, 0x5512);
  device.m_bKernelDriver[0] = true;
  device.m_Reads = {{0, Answer(0x13)}, {0, Answer(0x11)}};
  CDV_VrimDevice_GenericCh375 transport(nullptr);
  ASSERT_TRUE(transport.FindAndOpen(0x1a86, 0x5512, nullptr));
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  EXPECT_EQ(device.m_nConfiguration, 1);
  EXPECT_EQ(device.m_Detached, std::vector<int>{0});
  uint64_t written = 0;
  EXPECT_TRUE(transport.Write("PU;", 3, written));
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(sleeper.Pauses(), std::vector<uint64_t>{200});

  // Five answers without 0x11 fail the packet.
  device.m_Reads.clear();
  for (int i = 0; i < 5; ++i)
    device.m_Reads.push_back({0, Answer(0x13)});
  device.m_Reads.push_back({0, Answer(0x11)});
  EXPECT_FALSE(transport.Write("PD;", 3, written));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(device.m_Reads.size(), 1u);
  EXPECT_EQ(sleeper.Pauses().size(), 1u);
}

TEST(Ch375, LongBlocksGoAsAcknowledgedPacketsOf64Bytes)
{
  RecordingSleeper sleeper;
  FakeUsbBackend bus;
  FakeUsbDevice& device = bus.Add(0x1a86, 0x5512);
  std::string block(150, '\0');
  for (size_t i = 0; i < block.size(); ++i)
    block[i] = char('a' + i % 26);
  device.m_Reads = {{0, Answer(0x11)}, {0, Answer(0x11)}, {0, Answer(0x11)}};
  CDV_VrimDevice_GenericCh375 transport(nullptr);
  ASSERT_TRUE(transport.FindAndOpen(0x1a86, 0x5512, nullptr));
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  uint64_t written = 0;
  EXPECT_TRUE(transport.Write(block.data(), block.size(), written));
  EXPECT_EQ(written, 150u);
  ASSERT_EQ(device.m_Writes.size(), 3u);
  EXPECT_EQ(device.m_Writes[0].second, block.substr(0, 64));
  EXPECT_EQ(device.m_Writes[2].second, block.substr(128));

  // The second packet goes unanswered: the count is what was acknowledged.
  device.m_Writes.clear();
  device.m_Reads = {{0, Answer(0x11)}};
  EXPECT_FALSE(transport.Write(block.data(), block.size(), written));
  EXPECT_EQ(written, 64u);
}

TEST(Ch375, SearchComparesBothIdsExactly)
{
  FakeUsbBackend bus;
  bus.Add(0x1a86, 0x5512, "USB Printer");
  CDV_VrimDevice_GenericCh375 transport(nullptr);
  EXPECT_FALSE(transport.FindAndOpen(0x1a86, 0, nullptr));
  EXPECT_EQ(transport.m_pCh375, nullptr);
  EXPECT_FALSE(transport.FindAndOpen(0x1a86, 0x5512, "plotter"));
  EXPECT_TRUE(transport.FindAndOpen(0x1a86, 0x5512, "PRINTER"));
  EXPECT_EQ(bus.OpenHandles(), 1);
  EXPECT_TRUE(transport.Close());
  EXPECT_EQ(bus.OpenHandles(), 0);
  uint64_t written = 3;
  EXPECT_FALSE(transport.Write("a", 1, written));
}

TEST(Cp210, NeedsTheDriverAndOpensTheLineWithItsModemLines)
{
  RecordingSleeper sleeper;
  PtyPair pty;
  FakeSerialTree tree;
  tree.AddUsbTty("ttyUSB0", 0x10c4, 0xea60, "CP2102", pty.SlavePath());
  CDV_VrimDevice_GenericSiliconLabsCP210 transport(nullptr);
  EXPECT_FALSE(transport.IsDriverLoaded());
  EXPECT_FALSE(transport.FindAndOpen(0x10c4, 0xea60, nullptr));
  tree.AddDriver("cp210x");
  ASSERT_TRUE(transport.FindAndOpen(0x10c4, 0xea60, nullptr));
  EXPECT_STREQ(PortText(transport.m_Port.m_Name), "CP2102");
  TDV_LineSettings settings;
  settings.m_nParity = 1;
  settings.SetFormat(7, 2, 0x11, 0x13);
  ASSERT_TRUE(transport.Open(settings));
  termios now{};
  tcgetattr(transport.m_Cp210.m_fd, &now);
  EXPECT_EQ(now.c_cflag & (PARODD | CSTOPB | CLOCAL | CREAD), tcflag_t(PARODD | CSTOPB | CLOCAL | CREAD));
  EXPECT_EQ(now.c_cc[VTIME], 0);
  EXPECT_EQ(now.c_iflag & IXON, 0u);
  EXPECT_TRUE(transport.UpdateLineSettings(settings));
  uint64_t written = 0;
  EXPECT_TRUE(transport.Write("X", 1, written));
  EXPECT_EQ(pty.ReadMaster(1), "X");
  EXPECT_TRUE(transport.Close());
  EXPECT_FALSE(transport.Write("X", 1, written));
}

TEST(Adapters, FtdiAndCdcNeverFindAMachine)
{
  FakeUsbBackend bus;
  bus.Add(0x0403, 0x6001);
  TestLog log;
  CDV_VrimDevice_GenericFtdi ftdi(nullptr);
  ftdi.SetLog(log.Get());
  EXPECT_FALSE(ftdi.FindAndOpen(0x0403, 0x6001, nullptr));
  EXPECT_EQ(ftdi.m_pDll, nullptr);
  EXPECT_EQ(ftdi.m_pLibUsb, nullptr);
  EXPECT_FALSE(ftdi.Open(TDV_LineSettings()));
  EXPECT_EQ(log.Text(), "Open failed\n");
  CDV_VrimDevice_GenericCDC cdc(nullptr);
  EXPECT_FALSE(cdc.FindAndOpen(0x0403, 0x6001, nullptr));
  EXPECT_EQ(cdc.m_pCdc, nullptr);
  EXPECT_TRUE(cdc.Open(TDV_LineSettings()));
  uint64_t written = 4;
  EXPECT_FALSE(cdc.Write("a", 1, written));
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(cdc.Close());
  CDV_FtdiDeviceIOMac placeholder;
  EXPECT_FALSE(placeholder.FindAndOpen(0x0403, 0x6001, nullptr));
}

}  // namespace adapter_transport_tests
