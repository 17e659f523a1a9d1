// The serial-line settings a transport is opened with, and how the transports read them.
//
// The record is copied by value into every transport. The transports read it only through the
// functions below, so the record can change its layout without touching them.
#pragma once

#include <cstdint>
#include <string>

#include "devices/transport/CDV_SerialLine.h"

class CDV_TransportLineSettings
{
public:
  int64_t m_nBaudRate = 38400;      // "bd"
  int64_t m_nParity = 0;            // "pr": 0 none, 1 odd, 2 even
  uint8_t m_nDataBits = 8;          // "by"
  uint8_t m_nStopBits = 0;          // "st": 0 one, 2 two
  uint8_t m_nXon = 0x11;            // "xon"
  uint8_t m_nXoff = 0x13;           // "xoff"
  uint64_t m_nFlowControl = 4;      // "fl"
  int64_t m_nReadTimeout = 500;     // "rto", milliseconds
  int64_t m_nWriteTimeout = 0;      // "wto", milliseconds
  int64_t m_nTcpPort = 0;           // "tcp"
  int64_t m_nMinRead = 1;           // VMIN
  int64_t m_nReadInterval = 1;      // VTIME, tenths of a second
  int64_t m_nPreferredOutEndpoint = 0;
  int64_t m_nPreferredInEndpoint = 0;
  uint8_t m_bClearHalt = 1;
};

using TDV_LineSettings = CDV_TransportLineSettings;

// The termios request of a serial line opened with these settings.
inline TDV_SerialLineRequest SerialRequestOf(const TDV_LineSettings& settings)
{
  TDV_SerialLineRequest request;
  request.m_nBaudRate = settings.m_nBaudRate;
  request.m_nParity = settings.m_nParity;
  request.m_nDataBits = settings.m_nDataBits;
  request.m_nStopBits = settings.m_nStopBits;
  request.m_nFlowControl = settings.m_nFlowControl;
  request.m_nMinRead = uint8_t(settings.m_nMinRead);
  request.m_nReadInterval = uint8_t(settings.m_nReadInterval);
  request.m_nWriteTimeout = settings.m_nWriteTimeout > 0 ? uint64_t(settings.m_nWriteTimeout) : 0;
  return request;
}

inline int64_t LineReadTimeout(const TDV_LineSettings& settings) { return settings.m_nReadTimeout; }
inline int64_t LineWriteTimeout(const TDV_LineSettings& settings) { return settings.m_nWriteTimeout; }
inline int64_t LineTcpPort(const TDV_LineSettings& settings) { return settings.m_nTcpPort; }
inline int64_t LinePreferredOutEndpoint(const TDV_LineSettings& settings) { return settings.m_nPreferredOutEndpoint; }
inline int64_t LinePreferredInEndpoint(const TDV_LineSettings& settings) { return settings.m_nPreferredInEndpoint; }
inline bool LineClearsHalt(const TDV_LineSettings& settings) { return settings.m_bClearHalt == 1; }
