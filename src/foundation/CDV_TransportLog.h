// The device communication log: a plain-text file into which a cut run or a device test writes
// what happened on the connection, one printf-style line at a time.
//
// The log is its file location (it derives from CDV_Path) plus a little state. It is handed
// around by pointer (protocol device, port object, transports); whoever created it owns it, a
// null log means that nothing is logged. Every line opens the file, appends and closes it, so
// the file on disk is complete after each line.
//
// After SetLogFile the file is "pending": lines given with PrintfPending are held in memory,
// and the first Printf replaces the file by an empty one (or, when an archive was requested,
// first moves the earlier run's file aside under a time-stamped name) and writes the held lines
// before its own.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"

class CDV_DateTime;

class CDV_TransportLog : public CDV_Path
{
public:
    // An empty location: every line is dropped until a file is set.
    CDV_TransportLog();
    // Drops held text without writing it.
    ~CDV_TransportLog();
    CDV_TransportLog(const CDV_TransportLog&) = delete;
    CDV_TransportLog& operator=(const CDV_TransportLog&) = delete;

    // Points the log at a file that the next Printf starts; nothing on disk is touched and held
    // text stays. Always true.
    bool SetLogFile(const CDV_Path& file);
    // Points the log at a file and starts it at once: with `replace` the file is replaced by an
    // empty one (false when it cannot be opened for writing); without it nothing is touched.
    bool StartLogFile(const CDV_Path& file, bool replace);
    // Asks the next Printf to move the existing file aside under a time-stamped name, unless
    // this log was archived since its file was set.
    void ArchiveLogFile();

    // Writes one line (the text and a line feed) to the file; dropped when no file exists at the
    // location or it cannot be opened for appending.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Holds the line while the file is pending; otherwise appends it to an existing file. Never
    // starts the file and never writes held text.
    void PrintfPending(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The same two with an argument list.
    void PrintfV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    void PrintfPendingV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // Time mark 0.
    void ResetTimer();
    // Writes the seconds since the time mark ("%f sec\n"); with `restart` the mark moves to now.
    void LogElapsed(bool restart);

    // The archive name of a file name at a moment: the name without its extension,
    // "_year-month-day-hour-minute-second." and the extension without its dot
    // ("VRIM_Cameo3.txt" at 09:05:02 on 7 March 2024 gives "VRIM_Cameo3_2024-3-7-9-5-2.txt").
    static std::string ArchiveName(const std::string& fileName, const CDV_DateTime& when);

    // Formats a printf line. The first buffer holds twice the format's length plus 256 bytes; a
    // longer text is formatted again into a buffer of its size; a format error doubles the
    // buffer a bounded number of times. False (line dropped) when formatting keeps failing.
    static bool FormatLine(std::string& out, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    bool IsFilePending() const { return m_bFilePending != 0; }
    bool IsArchived() const { return m_bArchived != 0; }
    bool IsArchiveRequested() const { return m_bArchiveRequested != 0; }
    const std::string& GetPendingText() const { return m_strPending; }

    uint8_t m_bFilePending = 0;
    uint8_t m_bArchived = 0;
    uint8_t m_bArchiveRequested = 0;
    uint64_t m_nTimeMark = 0;  // hundredths of a second of the absolute time
    std::string m_strPending;  // whole lines, each with its line feed

private:
    // Starts a pending file or performs a requested archive before a Printf line.
    void PrepareFile();
    // Moves the existing file aside under its time-stamped name and takes that location.
    void Archive();
    // Appends held text (when `withPending`) and the line to the existing file.
    bool AppendLine(const std::string& line, bool withPending);
};

// The protocol devices' name for the same log.
using CDV_DeviceLog = CDV_TransportLog;
