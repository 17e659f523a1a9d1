#include "foundation/CDV_TransportLog.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/CDV_DateTime.h"

namespace {

// Formatting stops doubling its buffer after this many failed attempts.
constexpr int kMaxFormatRetries = 8;

uint64_t NowHundredths()
{
    const double now = CFAbsoluteTimeGetCurrent() * 100.0;
    return now > 0.0 ? static_cast<uint64_t>(now) : 0;
}

// Copies the file at `from` to the new location `to`; an existing entry at `to` is never
// overwritten (false).
bool CopyFileTo(const CDV_Path& from, CDV_Path& to)
{
    if (to.Exists())
        return false;
    size_t size = 0;
    unsigned char* bytes = from.ReadFile(&size);
    if (!bytes) {
        // An empty file reads as null with size 0; anything else is a read failure.
        if (size != 0 || !from.FileExists())
            return false;
        FILE* f = from.OpenFile("rb");
        if (!f)
            return false;
        std::fclose(f);
        return to.CreateFile(false) && to.FileExists();
    }
    const bool ok = to.WriteFile(bytes, size, false);
    delete[] bytes;
    return ok;
}

}  // namespace

CDV_TransportLog::CDV_TransportLog() = default;

CDV_TransportLog::~CDV_TransportLog() = default;

bool CDV_TransportLog::SetLogFile(const CDV_Path& file)
{
    CDV_Path::operator=(file);
    m_bFilePending = 1;
    m_bArchived = 0;
    m_bArchiveRequested = 0;
    return true;
}

bool CDV_TransportLog::StartLogFile(const CDV_Path& file, bool replace)
{
    CDV_Path::operator=(file);
    m_bFilePending = 0;
    m_bArchived = 0;
    m_bArchiveRequested = 0;
    if (!replace)
        return true;
    CreateFile(true);
    FILE* f = OpenFile("w");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

void CDV_TransportLog::ArchiveLogFile()
{
    if (!m_bArchived)
        m_bArchiveRequested = 1;
}

std::string CDV_TransportLog::ArchiveName(const std::string& fileName, const CDV_DateTime& when)
{
    std::string stem = fileName;
    std::string extension;
    const size_t dot = fileName.rfind('.');
    if (dot != std::string::npos) {
        stem = fileName.substr(0, dot);
        extension = fileName.substr(dot + 1);
    }
    char stamp[160];
    std::snprintf(stamp, sizeof stamp, "_%lld-%lld-%lld-%lld-%lld-%lld.", static_cast<long long>(when.m_year),
                  static_cast<long long>(when.m_month), static_cast<long long>(when.m_day),
                  static_cast<long long>(when.m_hour), static_cast<long long>(when.m_minute),
                  static_cast<long long>(when.m_second));
    return stem + stamp + extension;
}

bool CDV_TransportLog::FormatLine(std::string& out, const char* format, va_list args)
{
    out.clear();
    if (!format)
        return false;
    size_t size = std::strlen(format) * 2 + 256;
    for (int attempt = 0; attempt <= kMaxFormatRetries; ++attempt) {
        std::vector<char> buffer(size);
        va_list copy;
        va_copy(copy, args);
        const int n = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (n < 0) {
            size *= 2;
            continue;
        }
        if (static_cast<size_t>(n) >= buffer.size()) {
            // Too long for the first buffer: once more into a buffer of the text's size.
            buffer.assign(static_cast<size_t>(n) + 2, '\0');
            va_copy(copy, args);
            const int m = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
            va_end(copy);
            if (m < 0) {
                size *= 2;
                continue;
            }
            out.assign(buffer.data(), static_cast<size_t>(m));
            return true;
        }
        out.assign(buffer.data(), static_cast<size_t>(n));
        return true;
    }
    return false;
}

void CDV_TransportLog::Archive()
{
    m_bArchived = 1;
    m_bArchiveRequested = 0;
    CDV_DateTime now;
    now.SetToCurrentTime();
    CDV_Path folder;
    GetParentFolder(folder);
    CDV_Path target;
    target.SetChildPath(ArchiveName(GetFileName(), now).c_str(), folder);
    if (FileExists()) {
        // A failed copy leaves the log on its own file, which was not deleted.
        if (!CopyFileTo(*this, target))
            return;
        DeleteFile();
        SetPath(target.GetPathString());
        return;
    }
    SetPath(target.GetPathString());
    CreateFile(true);
}

void CDV_TransportLog::PrepareFile()
{
    if (m_bFilePending) {
        m_bFilePending = 0;
        if (!m_bArchiveRequested) {
            CreateFile(true);
            return;
        }
    } else if (!m_bArchiveRequested) {
        return;
    }
    Archive();
}

bool CDV_TransportLog::AppendLine(const std::string& line, bool withPending)
{
    FILE* f = OpenFile("a");
    if (!f)
        return false;
    if (withPending && !m_strPending.empty()) {
        std::fwrite(m_strPending.data(), 1, m_strPending.size(), f);
        m_strPending.clear();
    }
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
    return true;
}

void CDV_TransportLog::Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PrintfV(format, args);
    va_end(args);
}

void CDV_TransportLog::PrintfV(const char* format, va_list args)
{
    PrepareFile();
    if (IsEmpty() || !FileExists())
        return;
    std::string line;
    if (FormatLine(line, format, args))
        AppendLine(line, true);
}

void CDV_TransportLog::PrintfPending(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PrintfPendingV(format, args);
    va_end(args);
}

void CDV_TransportLog::PrintfPendingV(const char* format, va_list args)
{
    std::string line;
    if (!FormatLine(line, format, args))
        return;
    if (m_bFilePending) {
        m_strPending += line;
        m_strPending += '\n';
        return;
    }
    if (IsEmpty() || !FileExists())
        return;
    AppendLine(line, false);
}

void CDV_TransportLog::ResetTimer()
{
    m_nTimeMark = 0;
}

void CDV_TransportLog::LogElapsed(bool restart)
{
    const uint64_t now = NowHundredths();
    const float hundredths = static_cast<float>(now - m_nTimeMark);
    Printf("%f sec\n", static_cast<double>(hundredths) / 100.0);
    if (restart)
        m_nTimeMark = now;
}
