#include "devices/transport/CDV_DeviceLog.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "foundation/CDV_Log.h"

namespace {

std::string FormatLine(const char* format, va_list args)
{
  std::vector<char> buffer(2 * strlen(format) + 256);
  va_list copy;
  va_copy(copy, args);
  int length = vsnprintf(buffer.data(), buffer.size(), format, copy);
  va_end(copy);
  if (length < 0)
    return std::string();
  if (size_t(length) >= buffer.size()) {
    buffer.resize(size_t(length) + 2);
    va_copy(copy, args);
    vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
  }
  return std::string(buffer.data(), size_t(length)) + "\n";
}

}  // namespace

CDV_TransportLog::CDV_TransportLog() = default;
CDV_TransportLog::~CDV_TransportLog() = default;

bool CDV_TransportLog::SetLogFile(const CDV_Path& file)
{
  CDV_Path::operator=(file);
  m_bFilePending = 1;
  return true;
}

bool CDV_TransportLog::StartLogFile(const CDV_Path& file, bool replace)
{
  CDV_Path::operator=(file);
  m_bFilePending = 0;
  if (!replace)
    return true;
  FILE* stream = fopen(GetPathString().c_str(), "w");
  if (!stream)
    return false;
  fclose(stream);
  return true;
}

void CDV_TransportLog::WriteText(const std::string& text)
{
  if (IsEmpty())
    return;
  LogToFile(GetPathString().c_str(), "%s", text.c_str());
}

void CDV_TransportLog::Printf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string line = FormatLine(format, args);
  va_end(args);
  if (m_bFilePending) {
    m_bFilePending = 0;
    line = m_strPending + line;
    m_strPending.clear();
  }
  WriteText(line);
}

void CDV_TransportLog::PrintfPending(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  std::string line = FormatLine(format, args);
  va_end(args);
  if (m_bFilePending)
    m_strPending += line;
  else
    WriteText(line);
}
