/*
 * Appends text to log files by path, opening and closing the file for each append, so no
 * descriptor stays open between lines. The three log classes format messages with FormatLogText
 * and write through AppendToLogFile, but differ in who makes the file: the program log creates it
 * while writing, the log-file object in CreateFile, the start-up stream in Open. CDV_LogFile and
 * CDV_ProgramLog write under a mutex taken after formatting, and their methods ending in Locked
 * expect it to be held. Two atomic pointers publish the installed program and start-up logs, and
 * the destructors of those two logs withdraw them.
 */
#include "foundation/CDV_LogFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "foundation/CDV_Path.h"

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------

bool AppendToLogFile(const std::string& path, const std::string& text, bool create)
{
  if (path.empty())
    return false;
  // O_APPEND puts each write at the current end of the file, even when others append to it too.
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
  if (create)
    flags |= O_CREAT;
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0)
    return false;
  const char* data = text.data();
  size_t left = text.size();
  bool ok = true;
  // write may take fewer bytes than asked, so the loop goes on with the rest. Empty text skips it,
  // which lets CreateFile make an empty file through this function.
  while (left > 0)
  {
    ssize_t written = ::write(fd, data, left);
    if (written < 0)
    {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  // close can report a write error that was delayed until now.
  if (::close(fd) != 0)
    ok = false;
  return ok;
}

bool FormatLogText(std::string& out, const char* format, va_list args)
{
  if (format == nullptr)
    return false;
  va_list copy;
  // A va_list can be walked only once, so each formatting pass works on its own copy.
  va_copy(copy, args);
  char small[256];
  int length = vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0)
    return false;
  // The length excludes the terminating zero: 255 characters fit the small buffer, while 256 need
  // a second pass into 257 bytes.
  if (static_cast<size_t>(length) < sizeof small)
  {
    out.assign(small, static_cast<size_t>(length));
    return true;
  }
  std::string text(static_cast<size_t>(length) + 1, '\0');
  va_copy(copy, args);
  vsnprintf(text.data(), text.size(), format, copy);
  va_end(copy);
  // Drops the terminating zero that vsnprintf needed room for.
  text.resize(static_cast<size_t>(length));
  out = std::move(text);
  return true;
}

std::string FormatLogTime(time_t when)
{
  tm local{};
  localtime_r(&when, &local);
  char text[32];
  strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

namespace {

void EndLine(std::string& text)
{
  if (text.empty() || text.back() != '\n')
    text.push_back('\n');
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CDV_LogFile
// ---------------------------------------------------------------------------------------------

CDV_LogFile::CDV_LogFile() : m_bCollecting(false) {}

CDV_LogFile::CDV_LogFile(const char* path) : m_path(path != nullptr ? path : ""), m_bCollecting(false) {}

CDV_LogFile::~CDV_LogFile()
{
  // Collected lines are written when the log closes (to a file that exists).
  std::lock_guard<std::mutex> lock(m_mutex);
  // Without a path there is nowhere to write, and the collected text goes with the object.
  if (!m_path.empty())
    AppendLocked(std::string());
}

void CDV_LogFile::SetPath(const char* path)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_path = path != nullptr ? path : "";
  m_bCollecting = false;
}

std::string CDV_LogFile::GetPath() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  // Returns a copy made under the lock, so the caller's text does not change when another thread
  // sets a new path.
  return m_path;
}

bool CDV_LogFile::CreateFile()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return AppendToLogFile(m_path, std::string(), true);
}

void CDV_LogFile::SetCollecting(const CDV_Path& location)
{
  // The pointer has to last only for this call, since the other overload copies the text into
  // m_path.
  SetCollecting(location.GetPathString().c_str());
}

void CDV_LogFile::SetCollecting(const char* path)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_path = path != nullptr ? path : "";
  m_bCollecting = true;
  m_collected.clear();
}

bool CDV_LogFile::IsCollecting() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bCollecting;
}

std::string CDV_LogFile::GetCollectedText() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_collected;
}

bool CDV_LogFile::Flush()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  // Collecting ends even when the write fails; the text then stays pending, and a later Printf
  // tries it again.
  m_bCollecting = false;
  return AppendLocked(std::string());
}

// The caller holds m_mutex, which is not recursive, so this must not lock it again.
bool CDV_LogFile::AppendLocked(const std::string& text)
{
  std::string all = m_collected + text;
  // With nothing to write the answer is true without opening the file, even when the file does not
  // exist.
  if (all.empty())
    return true;
  if (!AppendToLogFile(m_path, all, false))
    return false;
  // Cleared only after a successful append, so a missing file does not lose the collected lines.
  m_collected.clear();
  return true;
}

bool CDV_LogFile::AddLine(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  bool ok = AddLineArgs(format, args);
  va_end(args);
  return ok;
}

bool CDV_LogFile::AddLineArgs(const char* format, va_list args)
{
  std::string line;
  if (!FormatLogText(line, format, args))
    return false;
  line.push_back('\n');
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_bCollecting)
  {
    m_collected += line;
    // With a cap of 10 and the lines "aaaa", "bbbb" and "cc", the text has 13 bytes. The search
    // starts at 3 and finds the line feed at 4, so 5 bytes go and 8 stay. A single line longer
    // than the cap is dropped whole.
    if (m_collected.size() > kMaxCollectedBytes)
    {
      // Only the newest lines are kept: drop whole lines from the front.
      size_t cut = m_collected.find('\n', m_collected.size() - kMaxCollectedBytes);
      cut = cut == std::string::npos ? m_collected.size() : cut + 1;
      m_collected.erase(0, cut);
    }
    return true;
  }
  return AppendToLogFile(m_path, line, false);
}

bool CDV_LogFile::Printf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  bool ok = PrintfArgs(format, args);
  va_end(args);
  return ok;
}

bool CDV_LogFile::PrintfArgs(const char* format, va_list args)
{
  std::string message;
  if (!FormatLogText(message, format, args))
    return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  // Printf does not join the collected text: even in collecting mode it writes to the file at
  // once, with the pending lines first so that the order holds.
  return AppendLocked(message);
}

// ---------------------------------------------------------------------------------------------
// CDV_ProgramLog
// ---------------------------------------------------------------------------------------------

namespace {

std::atomic<CDV_ProgramLog*> g_programLog{nullptr};
std::atomic<CDV_StartupLogStream*> g_startupLog{nullptr};

std::string DayOf(time_t when)
{
  tm local{};
  localtime_r(&when, &local);
  char text[16];
  strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// True for "<name>_YYYY-MM-DD.log".
bool IsDailyFileName(const std::string& file, const std::string& name)
{
  const std::string prefix = name + "_";
  // The 10 is the length of the date and the 4 that of ".log". For the name "Vrim" the prefix has
  // 5 characters, so a matching file name has 19. The length test comes first and keeps the later
  // indexing in range.
  if (file.size() != prefix.size() + 10 + 4 || file.compare(0, prefix.size(), prefix) != 0 ||
      file.compare(file.size() - 4, 4, ".log") != 0)
    return false;
  for (size_t i = 0; i < 10; ++i)
  {
    char c = file[prefix.size() + i];
    // Positions 4 and 7 of "YYYY-MM-DD" are the dashes; the other eight must be digits.
    bool dash = i == 4 || i == 7;
    if (dash ? c != '-' : (c < '0' || c > '9'))
      return false;
  }
  return true;
}

} // namespace

CDV_ProgramLog::CDV_ProgramLog(const std::string& folder, const char* name, bool useSyslog)
  : m_folder(folder), m_name(name != nullptr && *name != '\0' ? name : "Vrim"), m_bSyslog(useSyslog),
    m_nLevel(kLevelInfo)
{
  // Nothing is checked here; if the folder is still absent later, WriteLine answers false.
  CDV_Path(m_folder).CreateFolderIfMissing();
  // openlog may keep the pointer to the name instead of copying it, so the name has to outlive the
  // call, as a literal does.
  if (m_bSyslog)
    openlog("vrim", LOG_PID, LOG_USER);
}

CDV_ProgramLog::~CDV_ProgramLog()
{
  CDV_ProgramLog* self = this;
  // Clears the global pointer only if it still names this object, so a log installed later stays.
  // The exchange overwrites its first argument on a mismatch, hence the local copy.
  g_programLog.compare_exchange_strong(self, nullptr);
}

void CDV_ProgramLog::SetTimeSource(std::function<time_t()> source)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timeSource = std::move(source);
}

std::string CDV_ProgramLog::GetFilePath(time_t when) const
{
  // Takes no lock, because WriteLine calls it while holding the mutex; the folder and name do not
  // change after construction.
  return m_folder + "/" + m_name + "_" + DayOf(when) + ".log";
}

void CDV_ProgramLog::RollLocked(const std::string& day)
{
  // Stored before the folder is opened, so a folder that cannot be read is not tried again on each
  // line of the same day.
  m_day = day;
  DIR* folder = opendir(m_folder.c_str());
  if (folder == nullptr)
    return;
  std::vector<std::string> files;
  while (dirent* entry = readdir(folder))
  {
    if (IsDailyFileName(entry->d_name, m_name))
      files.push_back(entry->d_name);
  }
  closedir(folder);
  // The date in the name sorts the files from the oldest to the newest.
  std::sort(files.begin(), files.end());
  const size_t keep = static_cast<size_t>(kKeptDays);
  // With 9 files and 7 to keep, i takes 0 and 1 and the two oldest go. Adding keep to i, instead
  // of subtracting it from the size, avoids unsigned wrap when there are fewer than 7 files.
  for (size_t i = 0; i + keep < files.size(); ++i)
    unlink((m_folder + "/" + files[i]).c_str());
}

bool CDV_ProgramLog::Printf(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  bool ok = PrintfArgs(format, args);
  va_end(args);
  return ok;
}

bool CDV_ProgramLog::PrintfArgs(const char* format, va_list args)
{
  std::string line;
  if (!FormatLogText(line, format, args))
    return false;
  return WriteLine(line);
}

bool CDV_ProgramLog::WriteLine(const std::string& line)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  // The clock is read once, so the time stamp and the date in the file name agree even around
  // midnight.
  const time_t now = m_timeSource ? m_timeSource() : time(nullptr);
  std::string text = line;
  EndLine(text);
  // The system log gets the line without the time stamp added for the file.
  if (m_bSyslog)
    syslog(LOG_INFO, "%s", text.c_str());
  const std::string day = DayOf(now);
  const std::string path = GetFilePath(now);
  const bool ok = AppendToLogFile(path, FormatLogTime(now) + " " + text, true);
  // Runs after the append, so the new day's file already counts among those kept. The first line
  // of a new object gets here too, because m_day starts empty.
  if (day != m_day)
    RollLocked(day);
  return ok;
}

CDV_ProgramLog* GetProgramLog()
{
  // Acquire pairs with the release in SetProgramLog, so a thread that sees the pointer also sees
  // the finished object behind it.
  return g_programLog.load(std::memory_order_acquire);
}

void SetProgramLog(CDV_ProgramLog* log)
{
  g_programLog.store(log, std::memory_order_release);
}

bool WriteProgramLog(CDV_ProgramLog* log, const char* format, ...)
{
  // Lets a caller pass the result of GetProgramLog straight in, with logging on or off.
  if (log == nullptr)
    return false;
  va_list args;
  va_start(args, format);
  bool ok = log->PrintfArgs(format, args);
  va_end(args);
  return ok;
}

// ---------------------------------------------------------------------------------------------
// CDV_StartupLogStream
// ---------------------------------------------------------------------------------------------

CDV_StartupLogStream::CDV_StartupLogStream() = default;

CDV_StartupLogStream::~CDV_StartupLogStream()
{
  CDV_StartupLogStream* self = this;
  g_startupLog.compare_exchange_strong(self, nullptr);
}

void CDV_StartupLogStream::SetTimeSource(std::function<time_t()> source)
{
  m_timeSource = std::move(source);
}

time_t CDV_StartupLogStream::Now() const
{
  return m_timeSource ? m_timeSource() : time(nullptr);
}

bool CDV_StartupLogStream::Open(const char* path)
{
  // The stream is closed first and m_path is set last, so a failed Open leaves it closed.
  Close();
  if (path == nullptr || *path == '\0')
    return false;
  const std::string target = path;
  struct stat st;
  // lstat looks at the entry itself, so a symbolic link here is renamed and its target is left
  // alone.
  if (lstat(target.c_str(), &st) == 0)
  {
    // Keep the earlier log under a time-stamped name beside it.
    const time_t now = Now();
    tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const size_t slash = target.rfind('/');
    const size_t dot = target.rfind('.');
    // A dot counts only inside the last path part and not as its first character.
    // "logs/VRIMLog.txt" has its slash at 4 and its dot at 12, so ".txt" is the extension; in
    // "a.b/log" the dot lies before the slash and there is none.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string stem = hasExtension ? target.substr(0, dot) : target;
    const std::string extension = hasExtension ? target.substr(dot) : std::string();
    std::string kept = stem + "_" + stamp + extension;
    // A second start within the same second finds the stamped name taken and tries "-2", then "-3"
    // and so on.
    for (int n = 2; lstat(kept.c_str(), &st) == 0 && n < 100; ++n)
      kept = stem + "_" + stamp + "-" + std::to_string(n) + extension;
    if (rename(target.c_str(), kept.c_str()) != 0)
      return false;
  }
  // O_EXCL makes the open fail if something has appeared at the path since the rename, so the log
  // begins with a file made here.
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0)
    return false;
  ::close(fd);
  m_path = target;
  return true;
}

void CDV_StartupLogStream::Close()
{
  m_path.clear();
}

bool CDV_StartupLogStream::Printf(const char* format, ...)
{
  if (!IsOpen())
    return false;
  std::string line;
  va_list args;
  va_start(args, format);
  bool ok = FormatLogText(line, format, args);
  va_end(args);
  if (!ok)
    return false;
  EndLine(line);
  // Does not create the file: if it was removed after Open, the line is dropped and the answer is
  // false.
  return AppendToLogFile(m_path, line, false);
}

bool CDV_StartupLogStream::WriteTimeStamp()
{
  if (!IsOpen())
    return false;
  return AppendToLogFile(m_path, FormatLogTime(Now()) + "\n", false);
}

CDV_StartupLogStream* GetStartupLog()
{
  return g_startupLog.load(std::memory_order_acquire);
}

void SetStartupLog(CDV_StartupLogStream* log)
{
  g_startupLog.store(log, std::memory_order_release);
}
