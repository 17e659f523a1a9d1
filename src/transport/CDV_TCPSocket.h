// A small TCP client over one IPv4 stream socket.
//
// `Connect` makes one connection to a dotted IPv4 address, bounded at five seconds. `Write`
// sends what the peer takes, waiting for room at most ten times 200 milliseconds in a row;
// sends never raise SIGPIPE. `Read` waits at most the read time-out for data.
#pragma once

#include <cstdint>
#include <string>

// Open errors of CDV_TCPSocket::GetError.
enum : int64_t
{
  kDV_TcpErrorNone = 0,
  kDV_TcpErrorNoSocket = 1,     // the socket could not be created
  kDV_TcpErrorConnect = 2,      // the address is not a dotted IPv4 address, or connecting failed
};

class CDV_TCPSocket
{
public:
  // Mode 0 is TCP (the only mode there is); the host is empty and the port 0.
  explicit CDV_TCPSocket(int mode = 0);
  virtual ~CDV_TCPSocket();
  CDV_TCPSocket(const CDV_TCPSocket&) = delete;
  CDV_TCPSocket& operator=(const CDV_TCPSocket&) = delete;

  bool SetHost(const char* host);
  bool SetPort(int32_t port);
  const std::string& GetHost() const { return m_Host; }
  int32_t GetPort() const { return m_Port; }

  // Connects to the host and port (closing an earlier connection first); true when connected.
  // On failure GetError tells the step and GetErrno the system's error number.
  bool Connect();
  // Sends the block. `written` gets the bytes that left. True when the whole block went; false
  // when the peer stopped taking bytes for about two seconds, the connection broke or there is
  // no connection.
  bool Write(const void* data, uint64_t length, uint64_t& written);
  // Waits at most the read time-out for data and receives up to `capacity` bytes: true with the
  // count (0 at the end of the stream); false when nothing arrived in time, on an error or
  // without a connection (the count is then 0).
  bool Read(void* buffer, uint64_t capacity, uint64_t& received);
  // Waits until the peer has taken everything sent (the socket's unacknowledged count is 0):
  // false when the connection broke or nothing moved for `stallMs`.
  bool Drain(uint64_t stallMs);
  // Whether the last failure means the connection is gone (reset, closed, unreachable).
  bool IsConnectionBroken() const;
  // Closes the connection; true.
  bool Disconnect();
  bool IsConnected() const { return m_fd >= 0; }

  // Read time-out in milliseconds (0: the default of five seconds).
  void SetReadTimeout(uint64_t milliseconds) { m_nReadTimeout = milliseconds; }
  uint64_t GetReadTimeout() const { return m_nReadTimeout; }

  int64_t GetError() const { return m_Error; }
  int32_t GetErrno() const { return m_Errno; }

private:
  std::string m_Host;
  int m_fd = -1;
  int m_Mode = 0;
  int32_t m_Port = 0;
  int32_t m_Errno = 0;
  int64_t m_Error = 0;
  uint64_t m_nReadTimeout = 0;
};

// How long Connect waits for the peer, and how long Read waits by default.
inline constexpr int kDV_TcpConnectTimeoutMs = 5000;
// Write waits for room at most this many times in a row, each wait this long.
inline constexpr int kDV_TcpWriteRefusals = 10;
inline constexpr int kDV_TcpWriteWaitMs = 200;
