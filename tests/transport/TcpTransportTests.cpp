/*
 * Tests CDV_VrimDevice_GenericTcp from the port record down to the bytes that arrive on a loopback
 * listener. A record's path gives the host and perhaps the port, the line settings passed to Open
 * give the port otherwise, and a log is set before Open where its lines are checked. The tests
 * also follow the transport's m_pSocket: kept over a close and a new open, and null after an open
 * that failed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "transport/TransportTestSupport.h"
#include "transport/CDV_TcpTransport.h"

namespace tcp_transport_tests {

using namespace vrimtest;

namespace {

CDV_VrimDevicePort TcpRecord(const std::string& path)
{
  CDV_VrimDevicePort record(kVrimPortTcp);
  record.m_Path.Assign(path.c_str());
  return record;
}

// Only the TCP port differs from the default settings.
TDV_LineSettings WithTcpPort(int64_t port)
{
  TDV_LineSettings settings;
  settings.m_nTcpPort = port;
  return settings;
}

}  // namespace

TEST(TcpTransport, HostAndPortComeFromThePath)
{
  LoopbackListener listener;
  // Nobody listens here, so the first case connects only if the port in the path wins over the one
  // in the settings. The second case has no port in its path and needs the settings' port.
  int other = LoopbackListener::UnusedPort();
  struct Case
  {
    std::string path;
    int64_t settingsPort;
  };
  const Case cases[] = {
      {"127.0.0.1:" + std::to_string(listener.Port()), other},
      {"127.0.0.1", listener.Port()},
  };
  for (const Case& item : cases) {
    CDV_VrimDevice_GenericTcp transport(nullptr);
    CDV_VrimDevicePort record = TcpRecord(item.path);
    transport.SetPortRecord(&record);
    ASSERT_TRUE(transport.Open(WithTcpPort(item.settingsPort))) << item.path;
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    uint64_t written = 0;
    EXPECT_TRUE(transport.Write("IN;", 3, written));
    EXPECT_EQ(LoopbackListener::ReadExactly(peer, 3), "IN;");
    EXPECT_TRUE(transport.Close());
    EXPECT_TRUE(transport.Close());
    // An open after a close reconnects with the same socket.
    CDV_TCPSocket* socket = transport.m_pSocket;
    ASSERT_TRUE(transport.Open(WithTcpPort(item.settingsPort)));
    EXPECT_EQ(transport.m_pSocket, socket);
    close(peer);
    // Takes the second open's connection off the listener's queue. Left there, it would be what
    // the next case's Accept returns, and that case would wait for "IN;" on the wrong connection.
    close(listener.Accept());
  }
}

TEST(TcpTransport, ABarePortSeparatorFailsWithTheConnectError)
{
  TestLog log;
  CDV_VrimDevice_GenericTcp transport(nullptr);
  transport.SetLog(log.Get());
  CDV_VrimDevicePort record = TcpRecord("127.0.0.1:");
  transport.SetPortRecord(&record);
  // The separator promises a port that is not there, and the settings' port does not stand in for
  // it: the open fails although 9101 was given. The log line shows the path as written, with its
  // colon, and then the settings' port.
  EXPECT_FALSE(transport.Open(WithTcpPort(9101)));
  EXPECT_EQ(transport.m_pSocket, nullptr);
  EXPECT_EQ(log.Text(), "Failed open TCP (2,22): 127.0.0.1: : 9101\n");
  // Without a socket Close answers false, unlike a repeated Close after an open that succeeded.
  EXPECT_FALSE(transport.Close());
  uint64_t count = 3;
  EXPECT_FALSE(transport.Write("a", 1, count));
  EXPECT_EQ(count, 0u);
  // Without a path the record is not complete and nothing is tried.
  CDV_VrimDevice_GenericTcp empty(nullptr);
  EXPECT_FALSE(empty.Open(WithTcpPort(9101)));
  EXPECT_FALSE(empty.FindAndOpen(0, 0, nullptr));
  EXPECT_FALSE(empty.HasSocket(true));
  // Setting the host is enough for HasSocket(false) to hold; no open has succeeded on this
  // transport.
  EXPECT_TRUE(empty.SetHost("127.0.0.1", 9100));
  EXPECT_TRUE(empty.HasSocket(false));
}

TEST(TcpTransport, ReadsEndWithinTheReadTimeoutAndAClosedPeerFailsTheWrite)
{
  LoopbackListener listener;
  TestLog log;
  CDV_VrimDevice_GenericTcp transport(nullptr);
  transport.SetLog(log.Get());
  CDV_VrimDevicePort record = TcpRecord("127.0.0.1:" + std::to_string(listener.Port()));
  transport.SetPortRecord(&record);
  EXPECT_TRUE(transport.SetTimeouts(30, 0));
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  // The timeout was set before Open and has to reach the socket that Open uses.
  EXPECT_EQ(transport.m_pSocket->GetReadTimeout(), 30u);
  int peer = listener.Accept();
  char buffer[16];
  uint64_t received = 5;
  EXPECT_FALSE(transport.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  close(peer);
  std::string block(1 << 16, 'q');
  uint64_t written = 0;
  bool ok = true;
  for (int i = 0; i < 50 && ok; ++i)
    ok = transport.Write(block.data(), block.size(), written);
  EXPECT_FALSE(ok);
  // Finding the text at position 0 is a test for the start of the line: 65536 is the size of the
  // block (1 << 16), and what follows the comma is left open.
  EXPECT_EQ(log.Lines().back().rfind("Write TCP Failed: 65536, ", 0), 0u);
}

}  // namespace tcp_transport_tests
