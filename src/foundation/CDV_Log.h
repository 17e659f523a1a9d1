// Appending formatted lines to a log file.
#pragma once

#include <cstdarg>

// Formats a printf-style line and appends it to the file at `logFilePath` (created when
// missing), adding a line feed when the text does not end with one. The line is written with
// one append so that lines from several threads do not mix. Nothing happens (false) when the
// file cannot be opened for appending or the format cannot be applied.
bool LogToFile(const char* logFilePath, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The same with an argument list.
bool LogToFileArgs(const char* logFilePath, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));
