// A small generic byte stream: a table of five operations and the data record of one stream
// kind. The XML tree reader and writer work through it; the two file kinds below wrap a file of
// the standard I/O library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CDV_IoStream;

// The operations of one stream kind, in slot order. The first slot moves bytes: an input kind
// fills `read`, an output kind `write` (the other stays null).
struct CDV_IoStreamOps
{
    size_t (*read)(CDV_IoStream& stream, char* buffer, size_t length);
    size_t (*write)(CDV_IoStream& stream, const uint8_t* bytes, size_t length);
    bool (*atEnd)(CDV_IoStream& stream);
    bool (*error)(CDV_IoStream& stream);
    bool (*close)(CDV_IoStream& stream);
    void (*release)(CDV_IoStream& stream);
};

class CDV_IoStream
{
public:
    // A stream of the kind with its data record; null when either is missing or memory runs out.
    static CDV_IoStream* Create(const CDV_IoStreamOps* ops, void* data);
    // Releases the kind's data (release slot), then the stream. Null is ignored.
    static void Free(CDV_IoStream* stream);

    // Reads up to `length` bytes into the buffer, which must hold length + 1 bytes: a zero byte
    // is stored right after the bytes read. 0 for a stream that cannot read.
    size_t Read(char* buffer, size_t length);
    // Writes the bytes; the number written. 0 for a stream that cannot write.
    size_t Write(const void* bytes, size_t length);
    bool AtEnd();
    bool Error();
    bool Close();

    void* GetData() const { return m_pData; }
    // Whether the stream is of the kind with these operations.
    bool IsKind(const CDV_IoStreamOps* ops) const { return m_pOps == ops; }

private:
    CDV_IoStream(const CDV_IoStreamOps* ops, void* data) : m_pOps(ops), m_pData(data) {}

    const CDV_IoStreamOps* m_pOps;
    void* m_pData;
};

// Input streams deliver at most this many bytes in all; past it a read answers 0 and the
// stream reports an error (an outside file that large is no document this program reads).
constexpr uint64_t kDV_FileInputStreamMaxBytes = uint64_t{256} << 20;

// Opens the file with mode "rt" and wraps it; null when it cannot be opened or wrapped.
CDV_IoStream* OpenFileInputStream(const char* path);
// Wraps an open file for reading. Null when memory runs out; the file then stays the caller's.
// Closing the stream closes the file, except the standard input.
CDV_IoStream* CreateFileInputStream(FILE* file);
// Lowers the total number of bytes the input stream delivers (for callers with a smaller limit).
void SetFileInputStreamLimit(CDV_IoStream* stream, uint64_t maxBytes);

// Opens the file with mode "wt" and wraps it; null when it cannot be opened or wrapped.
CDV_IoStream* OpenFileOutputStream(const char* path);
// Wraps an open file for writing. Null when memory runs out; the file then stays the caller's.
// Closing the stream closes the file, except the standard output and the standard error.
CDV_IoStream* CreateFileOutputStream(FILE* file);
