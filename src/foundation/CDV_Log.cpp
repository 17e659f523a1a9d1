/*
 * Formats a message, ends it with a line feed and appends it to the file named by the caller;
 * LogToFile only packs its arguments for LogToFileArgs.
 */
#include "foundation/CDV_Log.h"

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_String.h"

#include <string>

bool LogToFile(const char* logFilePath, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  bool ok = LogToFileArgs(logFilePath, format, args);
  va_end(args);
  return ok;
}

bool LogToFileArgs(const char* logFilePath, const char* format, va_list args)
{
  if (logFilePath == nullptr || logFilePath[0] == 0 || format == nullptr)
    return false;

  CDV_String line;
  if (!line.FormatArgs(format, args))
    return false;
  std::string text(line.GetBuffer(), line.GetLength());
  // An empty message becomes a bare line feed, so it still leaves a blank line.
  if (text.empty() || text.back() != '\n')
    text.push_back('\n');
  // One append per line keeps lines from several threads or processes whole.
  return AppendToLogFile(logFilePath, text, true);
}
