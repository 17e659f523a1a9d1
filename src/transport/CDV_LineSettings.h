// The serial-line settings a transport is opened with (the settings record's line
// configuration, copied by value into every transport), and how the transports read them.
//
// The transports read the configuration only through the functions below. Besides the values
// that the "config" element carries, a transport reads: the minimum read count (VMIN) and the
// read interval (VTIME), both 1 by default; the preferred bulk OUT and IN endpoints (0: none);
// and the clear-halt flag (1 by default).
#pragma once

#include <cstdint>

#include "transport/CDV_VrimLineConfiguration.h"
#include "transport/CDV_SerialLine.h"

using TDV_LineSettings = CDV_VrimLineConfiguration;

inline int64_t LineMinRead(const TDV_LineSettings& settings) { return settings.m_nFurtherOne[0]; }
inline int64_t LineReadInterval(const TDV_LineSettings& settings) { return settings.m_nFurtherOne[1]; }
inline int64_t LineReadTimeout(const TDV_LineSettings& settings) { return settings.m_nReadTimeout; }
inline int64_t LineWriteTimeout(const TDV_LineSettings& settings) { return settings.m_nWriteTimeout; }
inline int64_t LineTcpPort(const TDV_LineSettings& settings) { return settings.m_nTcpPort; }
inline int64_t LinePreferredOutEndpoint(const TDV_LineSettings& settings) { return settings.m_nFurther[0]; }
inline int64_t LinePreferredInEndpoint(const TDV_LineSettings& settings) { return settings.m_nFurther[1]; }
inline bool LineClearsHalt(const TDV_LineSettings& settings) { return settings.m_bTailFlag1; }

inline void SetLineReadCounts(TDV_LineSettings& settings, int64_t minRead, int64_t interval)
{
  settings.m_nFurtherOne[0] = minRead;
  settings.m_nFurtherOne[1] = interval;
}
inline void SetLinePreferredEndpoints(TDV_LineSettings& settings, int64_t out, int64_t in)
{
  settings.m_nFurther[0] = out;
  settings.m_nFurther[1] = in;
}
inline void SetLineClearsHalt(TDV_LineSettings& settings, bool clear) { settings.m_bTailFlag1 = clear; }

// How long a serial read waits for its first byte (the read time-out; 0 waits as the line's
// VMIN and VTIME say).
inline uint64_t SerialReadTimeoutOf(const TDV_LineSettings& settings)
{
  return LineReadTimeout(settings) > 0 ? uint64_t(LineReadTimeout(settings)) : 0;
}

// The termios request of a serial line opened with these settings.
inline TDV_SerialLineRequest SerialRequestOf(const TDV_LineSettings& settings)
{
  TDV_SerialLineRequest request;
  request.m_nBaudRate = settings.m_nBaudRate;
  request.m_nParity = settings.m_nParity;
  request.m_nDataBits = settings.GetDataBits();
  request.m_nStopBits = settings.GetStopBits();
  request.m_nFlowControl = uint64_t(settings.m_nFlowControl);
  request.m_nMinRead = uint8_t(LineMinRead(settings));
  request.m_nReadInterval = uint8_t(LineReadInterval(settings));
  request.m_nWriteTimeout = LineWriteTimeout(settings) > 0 ? uint64_t(LineWriteTimeout(settings)) : 0;
  return request;
}
