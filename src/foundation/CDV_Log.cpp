#include "foundation/CDV_Log.h"

#include "foundation/CDV_String.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
  if (text.empty() || text.back() != '\n')
    text.push_back('\n');

  // O_APPEND makes each write land at the end of the file, so one write per line keeps lines
  // from several threads or processes whole.
  int fd = ::open(logFilePath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0)
    return false;
  const char* data = text.data();
  size_t left = text.size();
  bool ok = true;
  while (left > 0)
  {
    ssize_t written = ::write(fd, data, left);
    if (written < 0)
    {
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  if (::close(fd) != 0)
    ok = false;
  return ok;
}
