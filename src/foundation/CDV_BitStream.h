// Binary writer and reader with a byte order: the building blocks of content files and bundles.
//
// CDV_BitStream collects bytes in a growable buffer; CDV_BitReader reads from a file (through a
// window of 10,240 bytes, or whole) or from a memory block. A read past the end of the data
// yields 0 and leaves the read position where it was. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CDV_Path;
class CDV_String;

enum class EDV_ByteOrder
{
    LittleEndian,  // low byte first
    BigEndian      // high byte first
};

// ---------------------------------------------------------------------------------------------
// Writer
// ---------------------------------------------------------------------------------------------

class CDV_BitStream
{
public:
    explicit CDV_BitStream(EDV_ByteOrder order);
    virtual ~CDV_BitStream();
    CDV_BitStream(const CDV_BitStream&) = default;
    CDV_BitStream& operator=(const CDV_BitStream&) = default;

    // The largest byte counts of the two string forms.
    static constexpr size_t kMaxString16Bytes = 65535;
    static constexpr size_t kMaxString8Bytes = 255;

    EDV_ByteOrder GetByteOrder() const { return m_order; }

    // Integer writers: the low 8, 16 or 32 bits of the value in the stream's byte order.
    // Every writer answers false when the memory for the bytes cannot be had (nothing is then
    // appended).
    bool WriteByte(uint32_t value);
    bool WriteInt16(int64_t value);
    bool WriteInt32(int64_t value);
    // IEEE single (4 bytes) and double (8 bytes) in the stream's byte order.
    bool WriteFloat(float value);
    bool WriteDouble(double value);

    // A text as a 16-bit byte count followed by its UTF-8 bytes. Invalid UTF-8 sequences are
    // first replaced by U+FFFD; a text longer than 65,535 bytes is cut to at most that many,
    // at a character boundary, so that count and bytes agree. A null text writes count 0.
    // Answers the count written, or -1 when the memory cannot be had.
    int64_t WriteString16(const char* text);
    int64_t WriteString16(const char* bytes, size_t length);
    int64_t WriteString16(const CDV_String& text);

    // The same with a one-byte count: at most 255 bytes, cut at a character boundary.
    int64_t WriteString8(const char* text);
    int64_t WriteString8(const char* bytes, size_t length);
    int64_t WriteString8(const CDV_String& text);

    // Appends a raw block (false for null bytes with a non-zero length).
    bool WriteBytes(const void* bytes, size_t length);
    // Appends every byte of another stream (the stream itself may be given).
    bool AppendStream(const CDV_BitStream& other);

    // Appends `count` pseudo-random bytes (filler that carries no information). False when the
    // memory cannot be had (nothing is then appended).
    bool AddRandomFiller(size_t count);

    // Empties the stream so that it can be used again (the byte order stays).
    void Reset() { m_bytes.clear(); }

    // Number of bytes written so far.
    size_t GetByteSize() const { return m_bytes.size(); }
    // The written bytes (null while nothing is written); valid until the next write.
    const uint8_t* GetBuffer() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    const uint8_t* GetData() const { return GetBuffer(); }

private:
    bool WriteUnsigned(uint64_t value, int byteCount);
    int64_t WriteCountedString(const char* bytes, size_t length, size_t maxBytes, int countBytes);

    std::vector<uint8_t> m_bytes;
    EDV_ByteOrder m_order;
};

class CDV_BitStreamLittleEndian : public CDV_BitStream
{
public:
    CDV_BitStreamLittleEndian() : CDV_BitStream(EDV_ByteOrder::LittleEndian) {}
};

class CDV_BitStreamBigEndian : public CDV_BitStream
{
public:
    CDV_BitStreamBigEndian() : CDV_BitStream(EDV_ByteOrder::BigEndian) {}
};

// ---------------------------------------------------------------------------------------------
// Reader
// ---------------------------------------------------------------------------------------------

// Flags of CDV_BitReader::OpenFile, OpenFileStream and OpenMemory.
constexpr int kDV_BitReaderCopy = 0x01;   // OpenMemory: read a private copy of the block
constexpr int kDV_BitReaderWhole = 0x02;  // OpenFile/OpenFileStream: read all data into memory
                                          // at once (OpenMemory: also copies)

class CDV_BitReader
{
public:
    // Size of the window through which a file is read when it is not read whole.
    static constexpr size_t kWindowSize = 10240;

    explicit CDV_BitReader(EDV_ByteOrder order);
    virtual ~CDV_BitReader();
    CDV_BitReader(const CDV_BitReader&) = delete;
    CDV_BitReader& operator=(const CDV_BitReader&) = delete;

    // Opens a file for reading as raw bytes. With kDV_BitReaderWhole the file is read into the
    // reader's own buffer and closed at once; otherwise it is read through the window and closed
    // by Close or the destructor. False when the file cannot be opened or read.
    bool OpenFile(const char* path, int flags);
    bool OpenFile(const std::string& path, int flags) { return OpenFile(path.c_str(), flags); }
    bool OpenFile(const CDV_Path& path, int flags);

    // Reads at most `length` bytes from an open file, starting at its current position, through
    // the window (kDV_BitReaderWhole: all at once). The reader never closes that file and never
    // reads past `length` bytes; it moves the file's position as it reads. False for a null
    // file or a negative length.
    bool OpenFileStream(FILE* file, int64_t length, int flags);

    // Reads a memory block. With either flag bit (kDV_BitReaderCopy or kDV_BitReaderWhole) the
    // reader takes a private copy; without, the caller's block is read in place and must outlive
    // the reader (or the next Open/Close). False for a null or empty block.
    bool OpenMemory(const void* block, size_t size, int flags);

    // Appends bytes to the data (a memory reader, a whole-file reader, or an empty reader, which
    // becomes a memory reader). A reader of the caller's block takes a copy first. False for a
    // file read through the window, for null bytes with a non-zero size, or when the memory
    // cannot be had.
    bool AppendData(const void* block, size_t size);

    // Reads the `length` bytes that start at the parent's read position. The range is clamped
    // to the bytes the parent holds in memory there (a parent reading a file through its window
    // gives at most what the window holds); fewer bytes than asked make a shorter range. When
    // the parent holds its whole data in memory the range reads that memory in place, so the
    // parent must outlive the range and must not be opened, closed or appended to meanwhile;
    // from a windowed parent the range takes a copy. The range's own position starts at 0;
    // GetRangeOffset gives the absolute offset of its first byte. False (and an empty reader)
    // when the parent has no byte at its position or `length` is not positive.
    bool OpenRange(CDV_BitReader& parent, int64_t length);
    // Absolute offset of the data's first byte (0 unless the reader is a range; nested ranges
    // add up).
    int64_t GetRangeOffset() const { return m_rangeOffset; }

    // Closes a file the reader opened itself and forgets the data; the reader can be opened
    // again.
    void Close();

    // Byte offset of the next read from the start of the data.
    int64_t GetPosition() const { return m_position; }
    // Number of bytes of data (for a file, its size, or the stream's length).
    int64_t GetSize() const { return m_size; }
    // Bytes between the read position and the end of the data.
    int64_t GetRemaining() const { return m_size - m_position; }

    // Sets the read position; the end of the data itself is allowed. False, with the position
    // unchanged, for a position before the start or beyond the end.
    bool Seek(int64_t position);
    // Seek to the current position plus `count` (a negative count moves back).
    bool Skip(int64_t count);

    // Byte reads after ReadBits / SkipBits start at the next whole byte.

    // One byte; 0 at the end.
    uint8_t ReadByte();
    // The byte at the read position without moving on; 0 at the end.
    uint8_t PeekByte();
    // Unsigned 16-bit value; 0 when fewer than 2 bytes remain (the position then stays).
    uint16_t ReadInt16();
    // 32-bit value, sign-extended; 0 when fewer than 4 bytes remain (the position then stays).
    int64_t ReadInt32();
    // IEEE single and double; 0 when fewer bytes remain (the position then stays).
    float ReadFloat();
    double ReadDouble();

    // A 16-bit byte count n and then n bytes into the string. When the data ends early the
    // string gets the bytes that remain. Answers the number of bytes stored.
    int64_t ReadString16(CDV_String& text);
    int64_t ReadString(CDV_String& text) { return ReadString16(text); }
    int64_t ReadStringU16(CDV_String& text) { return ReadString16(text); }
    // A one-byte count n (0 to 255) and then n bytes into the string, as ReadString16.
    int64_t ReadString8(CDV_String& text);
    int64_t ReadStringU8(CDV_String& text) { return ReadString8(text); }
    // Exactly `count` bytes (at most 255; fewer when the data ends) into the string; answers the
    // number stored.
    int64_t ReadChars(CDV_String& text, int64_t count);
    // A 32-bit count n and then min(n, max) bytes into the string; bytes beyond `max` are not
    // consumed, and a count of 0 or less gives the empty string. Answers the number stored.
    int64_t ReadStringI32(CDV_String& text, int64_t max);
    // The same with one more 32-bit value, read and ignored, between the count and the bytes.
    int64_t ReadStringI32X(CDV_String& text, int64_t max);
    // Nine IEEE singles widened to doubles, in data order; false when the data ended first (the
    // missing ones are 0).
    bool ReadMatrix(double values[9]);

    // The next `count` bits (1 to 64), most significant first, continuing within the current
    // byte; with `signExtend` the value is read as two's complement. 0 (and nothing consumed)
    // when fewer bits remain or the count is out of range.
    int64_t ReadBits(int count, int signExtend = 0);
    // Moves on by `count` bits; false, without moving, when that passes the end of the data.
    bool SkipBits(int64_t count);

    // A new[] block (the caller frees it with delete[]) holding the next bytes: `length` of
    // them, or fewer when the data ends; the memory taken never exceeds what the data holds,
    // whatever length a damaged file asks for. `count` receives the number copied and the
    // position moves on by it; with `terminate` a NUL follows the bytes. Null (count 0) for a
    // length of 0 or less, at the end of the data, or when the memory cannot be had.
    uint8_t* ReadBlock(int64_t length, int64_t* count, bool terminate);

private:
    // Makes `count` bytes from the read position available in m_pData; false at the end.
    bool Ensure(size_t count);
    bool ReadRaw(void* out, size_t count);
    // Moves past a partly read byte.
    void AlignToByte();
    uint64_t ReadUnsigned(int byteCount, bool& ok);
    bool ReadFileRange(int64_t position, uint8_t* out, size_t count, size_t& got);
    bool LoadWhole(FILE* file, int64_t length);
    void Reset();

    EDV_ByteOrder m_order;
    FILE* m_pFile = nullptr;         // the file read through the window (null otherwise)
    bool m_bOwnsFile = false;        // the reader opened m_pFile itself
    int64_t m_fileStart = 0;         // file offset of data byte 0
    std::vector<uint8_t> m_own;      // own buffer: window, whole file or copied block
    const uint8_t* m_pData = nullptr;  // the bytes in memory (m_own or the caller's block)
    int64_t m_dataStart = 0;         // data offset of m_pData[0]
    int64_t m_dataCount = 0;         // bytes valid at m_pData
    int64_t m_size = 0;              // bytes of data in all
    int64_t m_position = 0;
    int m_bitOffset = 0;             // bits of the byte at m_position already read (0 to 7)
    int64_t m_rangeOffset = 0;       // absolute offset of data byte 0 (ranges)
};

class CDV_BitReaderLittleEndian : public CDV_BitReader
{
public:
    CDV_BitReaderLittleEndian() : CDV_BitReader(EDV_ByteOrder::LittleEndian) {}
};
