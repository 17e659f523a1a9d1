// The device communication log as the transports see it.
//
// Until the shared log class lands in foundation this header carries a small log with the same
// operations the transports call (SetLogFile, StartLogFile, Printf, PrintfPending): lines
// without stamps, each ended by one line feed, appended to the log's file.
#pragma once

#include <string>

#include "foundation/CDV_Path.h"

class CDV_TransportLog : public CDV_Path
{
public:
  CDV_TransportLog();
  ~CDV_TransportLog();
  CDV_TransportLog(const CDV_TransportLog&) = delete;
  CDV_TransportLog& operator=(const CDV_TransportLog&) = delete;

  bool SetLogFile(const CDV_Path& file);
  bool StartLogFile(const CDV_Path& file, bool replace);
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void PrintfPending(const char* format, ...) __attribute__((format(printf, 2, 3)));

  uint8_t m_bFilePending = 0;
  std::string m_strPending;

private:
  void WriteText(const std::string& text);
};

// The transports' name for the log.
using CDV_DeviceLog = CDV_TransportLog;
