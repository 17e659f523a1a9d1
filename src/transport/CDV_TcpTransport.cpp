/*
 * Adapts one owned CDV_TCPSocket to the device interface. Open takes the address from the port
 * record, creates the socket object if needed and connects; Write, Read and Drain then pass
 * through to it and fail while there is none. Write and Drain copy the socket's error number into
 * `m_nLastError` on failure.
 */
#include "transport/CDV_TcpTransport.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

void SplitTcpPath(const char* path, int64_t defaultPort, std::string& host, int32_t& port)
{
  std::string text = path ? path : "";
  size_t colon = text.find(':');
  if (colon == std::string::npos) {
    host = text;
    port = int32_t(defaultPort);
    return;
  }
  host = text.substr(0, colon);
  port = int32_t(strtol(text.c_str() + colon + 1, nullptr, 10));
}

CDV_VrimDevice_GenericTcp::CDV_VrimDevice_GenericTcp(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericTcp::~CDV_VrimDevice_GenericTcp()
{
  delete m_pSocket;
}

bool CDV_VrimDevice_GenericTcp::FindAndOpen(int64_t, int64_t, const char*)
{
  return false;
}

bool CDV_VrimDevice_GenericTcp::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  if (!m_pSocket) {
    if (!m_Port.IsComplete())
      return false;
    m_pSocket = new CDV_TCPSocket(0);
  }
  std::string host;
  int32_t port = 0;
  SplitTcpPath(PortText(m_Port.m_Path), LineTcpPort(settings), host, port);
  m_pSocket->SetHost(host.c_str());
  m_pSocket->SetPort(port);
  // A time-out from SetTimeouts wins over the line settings; zero or less ends up as 0, the
  // socket's own default.
  int64_t readTimeout = m_nReadTimeout ? int64_t(m_nReadTimeout) : LineReadTimeout(settings);
  m_pSocket->SetReadTimeout(readTimeout > 0 ? uint64_t(readTimeout) : 0);
  if (m_pSocket->Connect())
    return true;
  // Logged before the delete because the error numbers live in the socket object.
  if (m_pLog)
    m_pLog->Printf("Failed open TCP (%d,%d): %s : %d", int(m_pSocket->GetError()), m_pSocket->GetErrno(),
                   PortText(m_Port.m_Path), int(LineTcpPort(settings)));
  delete m_pSocket;
  // Cleared so that HasSocket answers false and a later Open starts with a new socket.
  m_pSocket = nullptr;
  return false;
}

bool CDV_VrimDevice_GenericTcp::Close()
{
  // The socket object stays after closing, so HasSocket remains true and Open can reuse it.
  return m_pSocket && m_pSocket->Disconnect();
}

bool CDV_VrimDevice_GenericTcp::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!m_pSocket)
    return false;
  bool ok = m_pSocket->Write(data, length, written);
  if (!ok)
    m_nLastError = m_pSocket->GetErrno() != 0 ? m_pSocket->GetErrno() : ETIMEDOUT;
  if (written != length && m_pLog)
    m_pLog->Printf("Write TCP Failed: %d, %d", int(length), int(written));
  return ok;
}

bool CDV_VrimDevice_GenericTcp::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  return m_pSocket && m_pSocket->Read(buffer, capacity, received);
}

bool CDV_VrimDevice_GenericTcp::IsConnectionLost()
{
  return m_pSocket == nullptr || m_pSocket->IsConnectionBroken();
}

bool CDV_VrimDevice_GenericTcp::Drain()
{
  if (!m_pSocket)
    return false;
  const bool ok = m_pSocket->Drain(kSerialWriteStallMs);
  if (!ok)
    m_nLastError = m_pSocket->GetErrno();
  return ok;
}

bool CDV_VrimDevice_GenericTcp::Configure(void* context, int64_t vendorId, int64_t productId,
                                          const char* text)
{
  // The context must have been a CDV_VrimCutter pointer when it was turned into void*, as the cast
  // checks nothing.
  m_pCutter = static_cast<CDV_VrimCutter*>(context);
  return FindAndOpen(vendorId, productId, text);
}

bool CDV_VrimDevice_GenericTcp::SetHost(const char* host, int32_t port)
{
  // Deleting the old socket closes its connection; the new one stays unconnected until Open.
  delete m_pSocket;
  m_pSocket = new CDV_TCPSocket(0);
  m_pSocket->SetHost(host);
  m_pSocket->SetPort(port);
  return true;
}

bool CDV_VrimDevice_GenericTcp::HasSocket(bool)
{
  return m_pSocket != nullptr;
}

bool CDV_VrimDevice_GenericTcp::SetTimeouts(uint64_t readTimeout, uint64_t)
{
  m_nReadTimeout = readTimeout;
  // Zero does not touch an existing socket; the line settings' value is applied at the next Open.
  if (m_pSocket && readTimeout)
    m_pSocket->SetReadTimeout(readTimeout);
  return true;
}
