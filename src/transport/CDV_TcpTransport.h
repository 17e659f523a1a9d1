// The TCP transport of the port objects: the host and port come from the port record's path,
// "host:port" or a host alone (the settings' TCP port then).
#pragma once

#include "transport/CDV_Device.h"
#include "transport/CDV_TCPSocket.h"

class CDV_VrimDevice_GenericTcp : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericTcp(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericTcp() override;

  // False: a TCP transport cannot search.
  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // The connection broke (reset or closed by the machine).
  bool IsConnectionLost() override;
  // The machine has taken every byte sent (nothing moving for ten seconds fails).
  bool Drain() override;
  // Nothing: the peer that took the bytes (a network serial bridge) tells nothing of what
  // reached the machine behind it.
  EDV_OutputReport OutputReport() override { return EDV_OutputReport::Nothing; }
  // Stores the context as the cutter and answers FindAndOpen.
  virtual bool Configure(void* context, int64_t vendorId, int64_t productId, const char* text);
  // Replaces the socket by a new one for that host and port; true.
  virtual bool SetHost(const char* host, int32_t port);
  virtual bool HasSocket(bool flag);
  // Read and write time-outs in milliseconds (0: the line settings' read time-out); true.
  virtual bool SetTimeouts(uint64_t readTimeout, uint64_t writeTimeout);

  CDV_TCPSocket* m_pSocket = nullptr;
  uint64_t m_nReadTimeout = 0;
};

// Splits a "host:port" path at its first colon; without a colon the port is `defaultPort`.
void SplitTcpPath(const char* path, int64_t defaultPort, std::string& host, int32_t& port);
