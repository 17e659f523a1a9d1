/*
 * Works out why a project file cannot be read, and the first check that fails decides the answer.
 * File system checks come first, then a look at the opening bytes, then a full expat parse in
 * chunks. During the parse the element handlers only note the root name, the project element and
 * its version in a shared record. That record is judged after the whole text has proved well
 * formed, so damage outranks a foreign root or a newer version.
 */
#include "projectfile/internal/CDV_VrimJurnFailure.h"

#include <expat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimJurn.h"

namespace
{
// The file is fed to the parser in chunks of this size.
constexpr size_t kJurnDiagnoseChunk = 64 * 1024;

// What the parser saw of the elements.
struct SDV_JurnDiagnosis
{
    int64_t depth = 0;
    std::string root;
    bool project = false;
    int64_t version = 0;
};

void XMLCALL JurnDiagnoseStart(void* user, const XML_Char* name, const XML_Char** attributes)
{
    SDV_JurnDiagnosis& seen = *static_cast<SDV_JurnDiagnosis*>(user);
    // Raised before the tests below, so the document element is seen at depth 1 and its children
    // at depth 2.
    ++seen.depth;
    if (seen.depth == 1)
        seen.root = name;
    // A project's root element stands inside the document element "xml" (or is the document
    // element itself in a bare file).
    if (seen.depth <= 2 && !seen.project && std::strcmp(name, "quorvane") == 0)
    {
        seen.project = true;
        // Expat passes names and values alternately, ended by a null name. Without a version_major
        // the version stays 0 and never counts as newer.
        for (const XML_Char** attribute = attributes; attribute && attribute[0]; attribute += 2)
            if (std::strcmp(attribute[0], "version_major") == 0)
                seen.version = std::strtoll(attribute[1], nullptr, 0);  // as the reader reads it
    }
}

void XMLCALL JurnDiagnoseEnd(void* user, const XML_Char* /*name*/)
{
    --static_cast<SDV_JurnDiagnosis*>(user)->depth;
}

CDV_VrimJurnFailure JurnSystemFailure(int error)
{
    CDV_VrimJurnFailure failure;
    failure.m_Kind = error == ENOENT || error == ENOTDIR ? CDV_VrimJurnFailureKind::Missing
                                                         : CDV_VrimJurnFailureKind::Unreadable;
    failure.m_strDetail = std::error_code(error, std::generic_category()).message();
    return failure;
}

// Whether the first bytes of a file can begin XML text: after a UTF-8 byte order mark and white
// space comes "<", and no NUL byte lies among them.
bool JurnLooksLikeXml(const char* bytes, size_t length)
{
    // UTF-16 text with ASCII markup has NUL bytes too, so it is also answered as not XML.
    if (std::memchr(bytes, '\0', length))
        return false;
    size_t at = 0;
    if (length >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0)
        at = 3;
    while (at < length && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    // Bytes that are all white space run to the end and give false.
    return at < length && bytes[at] == '<';
}

struct SDV_JurnFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct SDV_JurnParserFree
{
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
}  // namespace

CDV_VrimJurnFailure DiagnoseJurnFile(const CDV_Path& path)
{
    namespace fs = std::filesystem;
    const std::string name = path.GetPathString();
    CDV_VrimJurnFailure failure;
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (error)
        return JurnSystemFailure(error.value());
    // Tested before opening, since some systems let fopen open a directory and fail only on the
    // first read.
    if (fs::is_directory(status))
        return JurnSystemFailure(EISDIR);
    // Cleared so that an older error is not reported if fopen fails without setting errno; EIO
    // stands in then.
    errno = 0;
    std::unique_ptr<std::FILE, SDV_JurnFileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file)
        return JurnSystemFailure(errno ? errno : EIO);
    // If the size cannot be had, the limit is skipped and the file is still read.
    const uintmax_t size = fs::file_size(name, error);
    if (!error && size > kDV_XmlReaderMaxFileSize)
    {
        failure.m_Kind = CDV_VrimJurnFailureKind::TooLarge;
        return failure;
    }

    std::unique_ptr<XML_ParserStruct, SDV_JurnParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return JurnSystemFailure(ENOMEM);
    SDV_JurnDiagnosis seen;
    XML_SetUserData(parser.get(), &seen);
    XML_SetElementHandler(parser.get(), JurnDiagnoseStart, JurnDiagnoseEnd);
    std::unique_ptr<char[]> buffer(new char[kJurnDiagnoseChunk]);
    bool first = true;
    for (;;)
    {
        const size_t got = std::fread(buffer.get(), 1, kJurnDiagnoseChunk, file.get());
        if (std::ferror(file.get()))
            return JurnSystemFailure(errno ? errno : EIO);
        // Read errors are ruled out above, so a short chunk means the end. A file of exactly
        // 131072 bytes gives two full chunks and then an empty last one.
        const bool last = got < kJurnDiagnoseChunk;
        if (first)
        {
            first = false;
            if (got == 0)
            {
                failure.m_Kind = CDV_VrimJurnFailureKind::Empty;
                return failure;
            }
            if (!JurnLooksLikeXml(buffer.get(), got))
            {
                failure.m_Kind = CDV_VrimJurnFailureKind::NotXml;
                return failure;
            }
        }
        // The final flag makes expat report text that stops early, such as an element left open.
        if (XML_Parse(parser.get(), buffer.get(), static_cast<int>(got), last ? 1 : 0) == XML_STATUS_ERROR)
        {
            failure.m_Kind = CDV_VrimJurnFailureKind::Damaged;
            failure.m_nLine = static_cast<int64_t>(XML_GetCurrentLineNumber(parser.get()));
            // Expat counts columns from 0 but lines from 1, so only the column is raised.
            failure.m_nColumn = static_cast<int64_t>(XML_GetCurrentColumnNumber(parser.get())) + 1;
            const XML_LChar* message = XML_ErrorString(XML_GetErrorCode(parser.get()));
            failure.m_strDetail = message ? message : "";
            return failure;
        }
        if (last)
            break;
    }
    if (!seen.project)
    {
        failure.m_Kind = CDV_VrimJurnFailureKind::NotProject;
        failure.m_strDetail = seen.root;
    }
    else if (seen.version > kVrimJurnNewestVersion)
    {
        // With 7 as the newest version, 8 lands here and 7 falls through to Content.
        failure.m_Kind = CDV_VrimJurnFailureKind::NewerVersion;
        failure.m_nVersion = seen.version;
    }
    else
    {
        // The text is well formed and the version is known, so what stopped the reader is none of
        // the causes tested above.
        failure.m_Kind = CDV_VrimJurnFailureKind::Content;
    }
    return failure;
}
