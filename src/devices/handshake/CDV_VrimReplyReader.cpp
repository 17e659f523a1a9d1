#include "devices/handshake/CDV_VrimReplyReader.h"

#include <vector>

#include "devices/core/CDV_VrimDevice.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/handshake/CDV_VrimStatusSink.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "foundation/CDV_Sleeper.h"

bool IsDeviceStopped(const CDV_VrimDevice& device)
{
  if (device.IsCancelled())
    return true;
  auto* sink = static_cast<CDV_VrimStatusSink*>(device.m_pStatusSink);
  return sink && sink->IsCancelled();
}

CDV_VrimReplyReader::CDV_VrimReplyReader(CDV_VrimDevice& device, size_t chunk, size_t limit)
    : m_Device(device), m_nChunk(chunk), m_nLimit(limit)
{
}

bool CDV_VrimReplyReader::IsStopped() const
{
  return IsDeviceStopped(m_Device);
}

size_t CDV_VrimReplyReader::ReadOnce()
{
  m_bLastEndedWith = false;
  if (!m_Device.m_pPort)
    return 0;
  std::vector<char> buffer(m_nChunk);
  uint64_t received = 0;
  if (!m_Device.m_pPort->ReadReply(buffer.data(), buffer.size(), received))
    received = 0;
  if (received > buffer.size())
    received = buffer.size();
  if (received == 0)
    return 0;
  if (m_strText.size() + received > m_nLimit)
  {
    m_bOverflow = true;
    return 0;
  }
  m_strText.append(buffer.data(), received);
  return received;
}

void CDV_VrimReplyReader::KeepFrom(size_t end)
{
  if (end >= m_strText.size())
    return;
  if (m_Device.m_pPort)
    m_Device.m_pPort->KeepReply(m_strText.data() + end, m_strText.size() - end);
  m_strText.resize(end);
}

bool CDV_VrimReplyReader::ReadRest(char terminator)
{
  const size_t end = m_strText.find(terminator);
  if (end != std::string::npos)
  {
    KeepFrom(end + 1);
    m_bLastEndedWith = true;
    return true;
  }
  if (m_strText.empty())
    return true;
  const bool complete = ReadComplete(terminator, kVrimReplyPollMs, kVrimReplyGapMs);
  return complete || (!m_bOverflow && !IsStopped());
}

bool CDV_VrimReplyReader::ReadComplete(char terminator, uint64_t emptyPauseMs, uint64_t idleLimitMs)
{
  CDV_Sleeper& clock = GetSleeper();
  uint64_t lastByte = clock.NowMs();
  const uint64_t pause = emptyPauseMs ? emptyPauseMs : kVrimReplyPollMs;
  const size_t start = m_strText.size();
  for (;;)
  {
    if (IsStopped())
      return false;
    const size_t n = ReadOnce();
    if (m_bOverflow)
      return false;
    if (n > 0)
    {
      lastByte = clock.NowMs();
      const size_t end = terminator ? m_strText.find(terminator, m_strText.size() - n) : std::string::npos;
      if (end != std::string::npos)
      {
        KeepFrom(end + 1);
        m_bLastEndedWith = true;
        return true;
      }
      continue;
    }
    if (m_strText.size() > start && (!terminator || clock.NowMs() - lastByte >= kVrimReplyGapMs))
      return true;
    if (clock.NowMs() - lastByte >= idleLimitMs)
      return false;
    CDV_VrimDevice::SleepMs(m_strText.size() > start ? kVrimReplyPollMs : pause);
  }
}

struct CDV_VrimPortLogScope::Log
{
  CDV_TransportLog m_Log;
};

CDV_VrimPortLogScope::CDV_VrimPortLogScope(CDV_VrimUsb_Base* port, const char* fileName)
    : m_pPort(port), m_pLog(new Log)
{
  CDV_Path file;
  file.SetChildPath(fileName, GetDeviceLogFolder());
  m_pLog->m_Log.SetLogFile(file);
  if (m_pPort)
    m_pPort->SetLog(&m_pLog->m_Log);
}

CDV_VrimPortLogScope::~CDV_VrimPortLogScope()
{
  if (m_pPort)
    m_pPort->SetLog(nullptr);
  delete m_pLog;
}
