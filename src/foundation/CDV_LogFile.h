// Log files: the log-file object, the program log, and the start-up log stream.
//
// Every formatting call takes a printf format that must be a literal of the program; outside
// text goes in as an argument ("%s"). The compiler checks the arguments against the format.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>

class CDV_Path;

// ---------------------------------------------------------------------------------------------
// Log-file object
// ---------------------------------------------------------------------------------------------

// A log-file object: a location, a collecting mode and the text collected so far.
//
// In collecting mode `AddLine` keeps the lines in memory; `Printf` writes any collected (pending)
// text and then its message to the file. Writing never creates the file: a file that does not
// exist (a log that is closed) drops what is written. Safe to use from several threads.
class CDV_LogFile
{
public:
  // Most bytes of collected text kept: beyond it the oldest whole lines are dropped.
  static constexpr size_t kMaxCollectedBytes = 1024 * 1024;

  CDV_LogFile();
  explicit CDV_LogFile(const char* path);
  // Writes any collected text to the file when the file exists.
  ~CDV_LogFile();
  CDV_LogFile(const CDV_LogFile&) = delete;
  CDV_LogFile& operator=(const CDV_LogFile&) = delete;

  // Points the object at a file, outside collecting mode; an empty path closes it.
  void SetPath(const char* path);
  std::string GetPath() const;
  // Creates the file when it is missing (empty); false when it cannot be made.
  bool CreateFile();

  // Points the object at a file and switches it to collecting mode; the collected text is
  // emptied.
  void SetCollecting(const CDV_Path& location);
  void SetCollecting(const char* path);
  bool IsCollecting() const;
  // The text collected and not yet written.
  std::string GetCollectedText() const;
  // Writes the collected text to the file (when it exists) and leaves collecting mode.
  bool Flush();

  // Formats a line; in collecting mode appends it with a line feed to the collected text,
  // otherwise appends it with a line feed to the file when the file exists.
  bool AddLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool AddLineArgs(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  // Formats the message (as long as it is) and appends it, after any pending collected text, to
  // the file when it exists. No line feed is added. False when nothing was written.
  bool Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool PrintfArgs(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

private:
  bool AppendLocked(const std::string& text);

  mutable std::mutex m_mutex;
  std::string m_path;
  bool m_bCollecting;
  std::string m_collected;
};

// Appends bytes to a file in one write (lines of several threads never mix); with `create` the
// file is made (mode 0644) when missing, otherwise a missing file makes it fail. Links at the
// path are not followed.
bool AppendToLogFile(const std::string& path, const std::string& text, bool create);

// Formats a printf-style text (as long as it is). False when the format cannot be applied.
bool FormatLogText(std::string& out, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

// "YYYY-MM-DD HH:MM:SS" of a time in local time.
std::string FormatLogTime(time_t when);

// ---------------------------------------------------------------------------------------------
// Program log
// ---------------------------------------------------------------------------------------------

// The program log: the application shell makes one when logging is on. Each line goes, with a
// time stamp, to the system log (syslog, when enabled) and to the day's file in the logs folder,
// "<name>_YYYY-MM-DD.log"; when a new day's file is started, only the newest seven of these
// files are kept.
class CDV_ProgramLog
{
public:
  // Levels of the level switch: lines above the set level are for the asking.
  static constexpr int kLevelError = 0;
  static constexpr int kLevelInfo = 1;
  static constexpr int kLevelDebug = 2;
  static constexpr int kKeptDays = 7;

  // Logs into `folder` (created when missing) under the file-name stem `name`; `useSyslog`
  // also sends each line to the system log.
  CDV_ProgramLog(const std::string& folder, const char* name, bool useSyslog);
  ~CDV_ProgramLog();
  CDV_ProgramLog(const CDV_ProgramLog&) = delete;
  CDV_ProgramLog& operator=(const CDV_ProgramLog&) = delete;

  // The level switch (kLevelInfo at first); callers test it before lines of a higher level.
  int GetLevel() const { return m_nLevel; }
  void SetLevel(int level) { m_nLevel = level; }
  bool IsLevelOn(int level) const { return level <= m_nLevel; }

  // One line (a line feed is added when missing). False when the file could not be written.
  bool Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool PrintfArgs(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
  bool WriteLine(const std::string& line);

  // The file written for the day of `when`.
  std::string GetFilePath(time_t when) const;
  const std::string& GetFolder() const { return m_folder; }

  // The wall clock the log reads (tests set a fixed one); null restores time().
  void SetTimeSource(std::function<time_t()> source);

private:
  void RollLocked(const std::string& day);

  std::mutex m_mutex;
  std::string m_folder;
  std::string m_name;
  bool m_bSyslog;
  int m_nLevel;
  std::string m_day;   // the day of the file in use ("YYYY-MM-DD"), empty before the first line
  std::function<time_t()> m_timeSource;
};

// The program log, null when logging is off. The installer keeps the object alive.
CDV_ProgramLog* GetProgramLog();
void SetProgramLog(CDV_ProgramLog* log);

// Appends one printf-style line to the program log `log` (nothing, false, for null).
bool WriteProgramLog(CDV_ProgramLog* log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---------------------------------------------------------------------------------------------
// Start-up log stream
// ---------------------------------------------------------------------------------------------

// The start-up log: a text file written line by line while the program starts. Opening it on a
// path where an earlier log lies renames the earlier one to a time-stamped name beside it
// ("VRIMLog.txt" becomes "VRIMLog_YYYYMMDD-HHMMSS.txt"), so that it is kept.
class CDV_StartupLogStream
{
public:
  CDV_StartupLogStream();
  ~CDV_StartupLogStream();
  CDV_StartupLogStream(const CDV_StartupLogStream&) = delete;
  CDV_StartupLogStream& operator=(const CDV_StartupLogStream&) = delete;

  // Opens (creates) the log at `path`. False when it cannot be created.
  bool Open(const char* path);
  bool IsOpen() const { return !m_path.empty(); }
  const std::string& GetPath() const { return m_path; }
  // Stops writing.
  void Close();

  // One formatted line (a line feed is added when missing).
  bool Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A line with the current date and time.
  bool WriteTimeStamp();

  // The wall clock (tests set a fixed one); null restores time().
  void SetTimeSource(std::function<time_t()> source);

private:
  time_t Now() const;

  std::string m_path;
  std::function<time_t()> m_timeSource;
};

// The start-up log of the workspace, null when logging is off. The installer keeps the object
// alive.
CDV_StartupLogStream* GetStartupLog();
void SetStartupLog(CDV_StartupLogStream* log);
