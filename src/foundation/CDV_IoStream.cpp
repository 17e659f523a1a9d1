/*
 * Dispatches byte-stream calls through a table of function pointers and supplies two such tables,
 * one that reads and one that writes a standard I/O FILE. WrapFile ties a file, a new data record
 * and a table into one stream; Read, Write, AtEnd, Error and Close then reach functions that fetch
 * the record with DataOf. Those functions share the record's closed flag, so calls made after
 * Close no longer use the FILE. Free runs the release slot, which closes the file and deletes the
 * record, before the stream object itself goes.
 */
#include "foundation/CDV_IoStream.h"

#include <new>

CDV_IoStream* CDV_IoStream::Create(const CDV_IoStreamOps* ops, void* data)
{
    // Refusing null here lets the other methods use m_pOps without testing it.
    if (!ops || !data)
        return nullptr;
    return new (std::nothrow) CDV_IoStream(ops, data);
}

void CDV_IoStream::Free(CDV_IoStream* stream)
{
    if (!stream)
        return;
    // The release slot receives the stream and reads its data record, so it has to run before the
    // delete.
    if (stream->m_pOps->release)
        stream->m_pOps->release(*stream);
    delete stream;
}

size_t CDV_IoStream::Read(char* buffer, size_t length)
{
    if (!buffer)
        return 0;
    if (!m_pOps->read)
    {
        buffer[0] = '\0';
        return 0;
    }
    return m_pOps->read(*this, buffer, length);
}

size_t CDV_IoStream::Write(const void* bytes, size_t length)
{
    if (!bytes || !m_pOps->write)
        return 0;
    return m_pOps->write(*this, static_cast<const uint8_t*>(bytes), length);
}

bool CDV_IoStream::AtEnd()
{
    // A kind without this slot counts as ended, so a loop that reads until the end stops.
    return m_pOps->atEnd ? m_pOps->atEnd(*this) : true;
}

bool CDV_IoStream::Error()
{
    return m_pOps->error ? m_pOps->error(*this) : false;
}

bool CDV_IoStream::Close()
{
    return m_pOps->close ? m_pOps->close(*this) : true;
}

// ---------------------------------------------------------------- file kinds

// The data record of the file output stream kind.
struct CDV_FileOutputStream
{
    FILE* file = nullptr;
    // Once this is 1, the FILE may already be gone and must not be used.
    uint8_t closed = 0;
};

// The data record of the file input stream kind: the output record's fields and the read limit.
struct CDV_FileInputStream
{
    FILE* file = nullptr;
    uint8_t closed = 0;
    uint64_t delivered = 0;                        // bytes read so far
    uint64_t limit = kDV_FileInputStreamMaxBytes;  // most bytes delivered
    // Set when a read at the limit finds a further byte; AtEnd and Error then both answer true.
    uint8_t overLimit = 0;
};

namespace {

// The cast is unchecked: Data must be the record type that belongs to the stream's operations
// table.
template <class Data>
Data& DataOf(CDV_IoStream& stream)
{
    return *static_cast<Data*>(stream.GetData());
}

template <class Data>
bool IsOverLimit(const Data& d)
{
    // The output record has no overLimit field; the requires test picks the other branch for it at
    // compile time.
    if constexpr (requires { d.overLimit; })
        return d.overLimit != 0;
    else
        return false;
}

template <class Data>
bool FileAtEnd(CDV_IoStream& stream)
{
    Data& d = DataOf<Data>(stream);
    if (d.closed)
        return true;
    // feof turns true only after a read has met the end, so a freshly opened empty file is not yet
    // at its end.
    return IsOverLimit(d) || feof(d.file) != 0;
}

// A closed stream has no file left to report an error.
template <class Data>
bool FileError(CDV_IoStream& stream)
{
    Data& d = DataOf<Data>(stream);
    if (d.closed)
        return false;
    return IsOverLimit(d) || ferror(d.file) != 0;
}

// Closes the file on the first call unless it is one of the standard streams the process keeps.
template <class Data>
bool CloseFile(CDV_IoStream& stream, bool isStandard)
{
    Data& d = DataOf<Data>(stream);
    if (d.closed)
        return true;
    // Set before fclose, because a FILE must not be closed twice even when fclose reports a
    // failure.
    d.closed = 1;
    if (isStandard)
        return true;
    return fclose(d.file) == 0;
}

bool InputClose(CDV_IoStream& stream)
{
    return CloseFile<CDV_FileInputStream>(stream, DataOf<CDV_FileInputStream>(stream).file == stdin);
}

bool OutputClose(CDV_IoStream& stream)
{
    FILE* file = DataOf<CDV_FileOutputStream>(stream).file;
    return CloseFile<CDV_FileOutputStream>(stream, file == stdout || file == stderr);
}

void InputRelease(CDV_IoStream& stream)
{
    InputClose(stream);
    delete &DataOf<CDV_FileInputStream>(stream);
}

void OutputRelease(CDV_IoStream& stream)
{
    // The close result is dropped here; a caller who must know whether buffered output reached the
    // file calls Close before Free.
    OutputClose(stream);
    delete &DataOf<CDV_FileOutputStream>(stream);
}

size_t InputRead(CDV_IoStream& stream, char* buffer, size_t length)
{
    CDV_FileInputStream& d = DataOf<CDV_FileInputStream>(stream);
    size_t count = 0;
    if (!d.closed && length > 0)
    {
        // The limit can be set below what was already delivered: with 100 delivered and a limit of
        // 60, left is 0 instead of a wrapped unsigned value.
        const uint64_t left = d.delivered < d.limit ? d.limit - d.delivered : 0;
        size_t want = length;
        if (want > left)
        {
            want = static_cast<size_t>(left);
            // One byte past the limit tells a file that ends there from one that goes on.
            int next = EOF;
            // With a limit of 10 and reads of 4, the counts are 4, 4, 2 and then 0; only that
            // fourth read probes for a further byte. If it meets EOF, the file simply ended at the
            // limit.
            if (want == 0)
                next = fgetc(d.file);
            if (next != EOF)
                d.overLimit = 1;
        }
        if (want > 0)
            count = fread(buffer, 1, want, d.file);
        d.delivered += count;
    }
    // With a full read this is buffer[length], the extra byte the caller must provide.
    buffer[count] = '\0';
    return count;
}

size_t OutputWrite(CDV_IoStream& stream, const uint8_t* bytes, size_t length)
{
    CDV_FileOutputStream& d = DataOf<CDV_FileOutputStream>(stream);
    if (d.closed)
        return 0;
    size_t count = 0;
    // Stops at the first byte refused, so count is what the FILE accepted, which may still sit in
    // its buffer.
    while (count < length && fputc(bytes[count], d.file) != EOF)
        ++count;
    return count;
}

// The table's address also identifies the kind, as SetFileInputStreamLimit tests it through
// IsKind.
const CDV_IoStreamOps kInputOps = {InputRead, nullptr, FileAtEnd<CDV_FileInputStream>, FileError<CDV_FileInputStream>,
                                   InputClose, InputRelease};
const CDV_IoStreamOps kOutputOps = {nullptr, OutputWrite, FileAtEnd<CDV_FileOutputStream>,
                                    FileError<CDV_FileOutputStream>, OutputClose, OutputRelease};

template <class Data>
CDV_IoStream* WrapFile(FILE* file, const CDV_IoStreamOps* ops)
{
    if (!file)
        return nullptr;
    auto* data = new (std::nothrow) Data;
    if (!data)
        return nullptr;
    data->file = file;
    CDV_IoStream* stream = CDV_IoStream::Create(ops, data);
    // Create takes no ownership when it fails, so the record is deleted here and the file is left
    // to the caller.
    if (!stream)
        delete data;
    return stream;
}

template <class Data>
CDV_IoStream* OpenAndWrap(const char* path, const char* mode, const CDV_IoStreamOps* ops)
{
    if (!path)
        return nullptr;
    FILE* file = fopen(path, mode);
    if (!file)
        return nullptr;
    CDV_IoStream* stream = WrapFile<Data>(file, ops);
    // This function opened the file, so it also closes it when wrapping fails.
    if (!stream)
        fclose(file);
    return stream;
}

}  // namespace

CDV_IoStream* OpenFileInputStream(const char* path)
{
    return OpenAndWrap<CDV_FileInputStream>(path, "rt", &kInputOps);
}

CDV_IoStream* CreateFileInputStream(FILE* file)
{
    return WrapFile<CDV_FileInputStream>(file, &kInputOps);
}

void SetFileInputStreamLimit(CDV_IoStream* stream, uint64_t maxBytes)
{
    // Only an input stream has a limit; any other stream is left alone.
    if (stream && stream->GetData() && stream->IsKind(&kInputOps))
        DataOf<CDV_FileInputStream>(*stream).limit = maxBytes;
}

CDV_IoStream* OpenFileOutputStream(const char* path)
{
    return OpenAndWrap<CDV_FileOutputStream>(path, "wt", &kOutputOps);
}

CDV_IoStream* CreateFileOutputStream(FILE* file)
{
    return WrapFile<CDV_FileOutputStream>(file, &kOutputOps);
}
