/*
 * Drives CDV_TCPSocket against real loopback connections, with the test playing the far end
 * through the descriptor that LoopbackListener::Accept returns. A test sets host and port,
 * connects, and only then accepts, which works on one thread because the kernel completes the
 * connection from the listen backlog. The checks cover byte order, the counts reported by Write
 * and Read, a silent or closed peer, and addresses that must not connect.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "transport/TransportTestSupport.h"
#include "transport/CDV_TCPSocket.h"

namespace tcp_socket_tests {

using vrimtest::LoopbackListener;

TEST(TcpSocket, ConnectsToTheListenerAndStreamsInOrder)
{
  LoopbackListener listener;
  ASSERT_GT(listener.Port(), 0);
  CDV_TCPSocket socket(0);
  socket.SetHost("127.0.0.1");
  socket.SetPort(listener.Port());
  ASSERT_TRUE(socket.Connect());
  int peer = listener.Accept();
  ASSERT_GE(peer, 0);

  std::string block(300, '\0');
  // Each byte carries its position plus one, so a lost or swapped byte shows: index 100 holds 101,
  // the first byte of the second read below. From index 255 on the values wrap through 0.
  for (size_t i = 0; i < block.size(); ++i)
    block[i] = char(i + 1);
  uint64_t written = 0;
  ASSERT_TRUE(socket.Write(block.data(), block.size(), written));
  EXPECT_EQ(written, 300u);
  // The peer takes 100 bytes, then the rest: the rest starts with byte 101.
  std::string first = LoopbackListener::ReadExactly(peer, 100);
  std::string rest = LoopbackListener::ReadExactly(peer, 200);
  EXPECT_EQ(first, block.substr(0, 100));
  ASSERT_EQ(rest.size(), 200u);
  EXPECT_EQ(uint8_t(rest[0]), 101);

  // A write of nothing succeeds and must still set the count, which holds 300 from the write
  // before.
  EXPECT_TRUE(socket.Write(block.data(), 0, written));
  EXPECT_EQ(written, 0u);

  ASSERT_EQ(send(peer, "OK", 2, 0), 2);
  char answer[16] = {};
  uint64_t received = 0;
  EXPECT_TRUE(socket.Read(answer, sizeof answer, received));
  EXPECT_EQ(std::string(answer, received), "OK");
  close(peer);
  EXPECT_TRUE(socket.Disconnect());
  EXPECT_TRUE(socket.Disconnect());
}

TEST(TcpSocket, ALargeBlockGoesOutWhileThePeerReadsSlowly)
{
  LoopbackListener listener;
  CDV_TCPSocket socket;
  socket.SetHost("127.0.0.1");
  socket.SetPort(listener.Port());
  ASSERT_TRUE(socket.Connect());
  int peer = listener.Accept();
  std::string block(8 << 20, 'x');
  block.back() = 'y';
  std::string arrived;
  // The peer has to be drained while Write runs: 8 MiB can exceed what the socket buffers take,
  // and with the reading left until after Write on this thread, neither side could go on. The join
  // comes before `arrived` is looked at, since the reader thread fills it.
  std::thread reader([&] { arrived = LoopbackListener::ReadExactly(peer, block.size()); });
  uint64_t written = 0;
  EXPECT_TRUE(socket.Write(block.data(), block.size(), written));
  reader.join();
  EXPECT_EQ(written, block.size());
  EXPECT_EQ(arrived, block);
  close(peer);
}

TEST(TcpSocket, ASilentPeerEndsReadWithinTheTimeout)
{
  LoopbackListener listener;
  CDV_TCPSocket socket;
  socket.SetHost("127.0.0.1");
  socket.SetPort(listener.Port());
  socket.SetReadTimeout(50);
  ASSERT_TRUE(socket.Connect());
  int peer = listener.Accept();
  char buffer[8];
  // Starts at a value no empty read gives, so the check shows that a failed Read sets the count to
  // 0.
  uint64_t received = 7;
  EXPECT_FALSE(socket.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
  close(peer);
  // The end of the stream is an answer of its own: true with nothing.
  EXPECT_TRUE(socket.Read(buffer, sizeof buffer, received));
  EXPECT_EQ(received, 0u);
}

TEST(TcpSocket, AClosedPeerFailsTheWriteWithoutASignal)
{
  struct sigaction previous {};
  struct sigaction fatal {};
  fatal.sa_handler = SIG_DFL;
  // With the default action a SIGPIPE ends the whole test process, so reaching the checks proves
  // that the write raised none. The previous action is put back at the end for the tests that
  // follow.
  sigaction(SIGPIPE, &fatal, &previous);
  LoopbackListener listener;
  CDV_TCPSocket socket;
  socket.SetHost("127.0.0.1");
  socket.SetPort(listener.Port());
  ASSERT_TRUE(socket.Connect());
  int peer = listener.Accept();
  close(peer);
  std::string block(1 << 16, 'z');
  uint64_t written = 0;
  bool ok = true;
  // The first writes may succeed, because the kernel can take bytes before it learns that the peer
  // is gone. The loop stops at the first failure, or after 50 blocks of 64 KiB.
  for (int i = 0; i < 50 && ok; ++i)
    ok = socket.Write(block.data(), block.size(), written);
  EXPECT_FALSE(ok);
  sigaction(SIGPIPE, &previous, nullptr);
}

TEST(TcpSocket, OpenErrors)
{
  struct Case
  {
    const char* host;
    int32_t port;
  };
  LoopbackListener listener;
  // Picked while the listener holds its own port, so the two numbers differ.
  int closedPort = LoopbackListener::UnusedPort();
  // Port 0, a host name in place of a numeric address (refused even though the listener is there),
  // and a port where nobody listens.
  const Case cases[] = {{"127.0.0.1", 0}, {"localhost", listener.Port()}, {"127.0.0.1", closedPort}};
  for (const Case& item : cases) {
    CDV_TCPSocket socket;
    socket.SetHost(item.host);
    socket.SetPort(item.port);
    EXPECT_FALSE(socket.Connect()) << item.host << " " << item.port;
    EXPECT_EQ(socket.GetError(), kDV_TcpErrorConnect);
    EXPECT_FALSE(socket.IsConnected());
    uint64_t written = 5;
    EXPECT_FALSE(socket.Write("a", 1, written));
    EXPECT_EQ(written, 0u);
  }
}

}  // namespace tcp_socket_tests
