/*
 * Writes and reads binary data in a chosen byte order. CDV_BitStream appends to a growing byte
 * vector, its numbers going through WriteUnsigned and its texts through WriteCountedString.
 * CDV_BitReader reads from a file, a borrowed block or its own copy; m_pData shows the bytes from
 * m_dataStart on, and Ensure moves that window over a file as reading advances. The read place is
 * m_position plus m_bitOffset, which only the bit methods leave inside a byte; the byte reads go
 * to the next whole byte first.
 */
#include "foundation/CDV_BitStream.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

#include <sys/stat.h>

#include <cstring>
#include <new>
#include <random>

namespace {

bool IsUtf8Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The longest prefix of valid UTF-8 text of at most `maxBytes` bytes that ends at a character
// boundary.
size_t CutAtCharacterBoundary(const std::string& text, size_t maxBytes)
{
    // A text that fits returns here, so below text[cut] is inside the string and is the first byte
    // to be left out.
    if (text.size() <= maxBytes)
        return text.size();
    size_t cut = maxBytes;
    // A continuation byte at the cut means that a character straddles it. For 61 C3 A9 and a limit
    // of 2, text[2] is A9, so the cut moves to 1 and the whole character goes.
    while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[cut])))
        --cut;
    return cut;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDV_BitStream
// ---------------------------------------------------------------------------------------------

CDV_BitStream::CDV_BitStream(EDV_ByteOrder order) : m_order(order) {}

CDV_BitStream::~CDV_BitStream() = default;

// Keeps the lowest `byteCount` bytes of the value and drops the rest; `byteCount` may not exceed
// 8, the size of the local array. 0x1234 in two bytes gives 34 12 in little endian and 12 34
// otherwise.
bool CDV_BitStream::WriteUnsigned(uint64_t value, int byteCount)
{
    uint8_t bytes[8];
    for (int i = 0; i < byteCount; ++i) {
        const int shift = m_order == EDV_ByteOrder::LittleEndian ? 8 * i : 8 * (byteCount - 1 - i);
        bytes[i] = static_cast<uint8_t>(value >> shift);
    }
    return WriteBytes(bytes, static_cast<size_t>(byteCount));
}

bool CDV_BitStream::WriteByte(uint32_t value)
{
    return WriteUnsigned(value, 1);
}

bool CDV_BitStream::WriteInt16(int64_t value)
{
    // The conversion to unsigned keeps the two's complement bits, so -2 is stored as FFFE.
    return WriteUnsigned(static_cast<uint64_t>(value), 2);
}

bool CDV_BitStream::WriteInt32(int64_t value)
{
    return WriteUnsigned(static_cast<uint64_t>(value), 4);
}

bool CDV_BitStream::WriteFloat(float value)
{
    uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    // Copies the bit pattern instead of converting the number, so 1.0f goes out as 3F800000 in the
    // stream's byte order.
    memcpy(&bits, &value, sizeof(bits));
    return WriteUnsigned(bits, 4);
}

bool CDV_BitStream::WriteDouble(double value)
{
    uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    memcpy(&bits, &value, sizeof(bits));
    return WriteUnsigned(bits, 8);
}

// Writes a count followed by that many bytes of text and returns the count without its own prefix,
// or -1 on failure. `maxBytes` has to be representable in `countBytes` bytes, because
// WriteUnsigned would cut off the higher part of the count.
int64_t CDV_BitStream::WriteCountedString(const char* bytes, size_t length, size_t maxBytes, int countBytes)
{
    try {
        const std::string valid = MakeValidUtf8(bytes, bytes == nullptr ? 0 : length);
        // The cut has to follow the repair, since a single invalid byte can grow to the three
        // bytes of U+FFFD.
        const size_t count = CutAtCharacterBoundary(valid, maxBytes);
        // Reserve first so that a failure leaves the stream as it was.
        m_bytes.reserve(m_bytes.size() + static_cast<size_t>(countBytes) + count);
        if (!WriteUnsigned(count, countBytes) || !WriteBytes(valid.data(), count))
            return -1;
        return static_cast<int64_t>(count);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int64_t CDV_BitStream::WriteString16(const char* text)
{
    return WriteString16(text, text == nullptr ? 0 : strlen(text));
}

int64_t CDV_BitStream::WriteString16(const char* bytes, size_t length)
{
    return WriteCountedString(bytes, length, kMaxString16Bytes, 2);
}

int64_t CDV_BitStream::WriteString16(const CDV_String& text)
{
    return WriteString16(text.GetBuffer(), text.GetLength());
}

int64_t CDV_BitStream::WriteString8(const char* text)
{
    return WriteString8(text, text == nullptr ? 0 : strlen(text));
}

int64_t CDV_BitStream::WriteString8(const char* bytes, size_t length)
{
    return WriteCountedString(bytes, length, kMaxString8Bytes, 1);
}

int64_t CDV_BitStream::WriteString8(const CDV_String& text)
{
    return WriteString8(text.GetBuffer(), text.GetLength());
}

bool CDV_BitStream::AddRandomFiller(size_t count)
{
    // One generator per thread, seeded at first use, so threads need no lock and the filler
    // differs from run to run.
    static thread_local std::minstd_rand generator{std::random_device{}()};
    try {
        // With the room reserved, the push_back calls below cannot run out of memory, so a failure
        // adds no bytes. Catching std::exception also covers the length_error that reserve throws
        // for an impossible size.
        m_bytes.reserve(m_bytes.size() + count);
    } catch (const std::exception&) {
        return false;
    }
    for (size_t i = 0; i < count; ++i)
        m_bytes.push_back(static_cast<uint8_t>(generator() >> 8));
    return true;
}

bool CDV_BitStream::WriteBytes(const void* bytes, size_t length)
{
    // Checked before the null test, so an empty write succeeds even with a null pointer.
    if (length == 0)
        return true;
    if (bytes == nullptr)
        return false;
    try {
        const uint8_t* begin = static_cast<const uint8_t*>(bytes);
        // The source may not lie inside m_bytes, as a vector cannot insert a range of itself;
        // AppendStream makes a copy for that case.
        m_bytes.insert(m_bytes.end(), begin, begin + length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The bytes are taken as they are: numbers in a stream of the other byte order are not turned
// round.
bool CDV_BitStream::AppendStream(const CDV_BitStream& other)
{
    if (&other == this) {
        try {
            const std::vector<uint8_t> copy(m_bytes);
            return WriteBytes(copy.data(), copy.size());
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    return WriteBytes(other.m_bytes.data(), other.m_bytes.size());
}

// ---------------------------------------------------------------------------------------------
// CDV_BitReader
// ---------------------------------------------------------------------------------------------

CDV_BitReader::CDV_BitReader(EDV_ByteOrder order) : m_order(order) {}

CDV_BitReader::~CDV_BitReader()
{
    Close();
}

// Forgets the source without closing it, so an owned file must be closed first, as Close does. The
// byte order is kept for the next source.
void CDV_BitReader::Reset()
{
    m_pFile = nullptr;
    m_bOwnsFile = false;
    m_fileStart = 0;
    m_own.clear();
    m_own.shrink_to_fit();
    m_pData = nullptr;
    m_dataStart = 0;
    m_dataCount = 0;
    m_size = 0;
    m_position = 0;
    m_bitOffset = 0;
    m_rangeOffset = 0;
}

void CDV_BitReader::Close()
{
    if (m_pFile != nullptr && m_bOwnsFile)
        fclose(m_pFile);
    Reset();
}

// Reads `length` bytes (or up to the end of the file when length is negative) from the file's
// current position into the own buffer.
bool CDV_BitReader::LoadWhole(FILE* file, int64_t length)
{
    try {
        std::vector<uint8_t> data;
        uint8_t chunk[65536];
        // With length 100000 the loop asks for 65536 and then 34464 bytes. A short read without a
        // file error is the end of the data and still succeeds, with a smaller size.
        while (length < 0 || static_cast<int64_t>(data.size()) < length) {
            size_t want = sizeof(chunk);
            if (length >= 0)
                want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(want), length - static_cast<int64_t>(data.size())));
            const size_t got = fread(chunk, 1, want, file);
            data.insert(data.end(), chunk, chunk + got);
            if (got < want) {
                if (ferror(file))
                    return false;
                break;
            }
        }
        // The bytes are gathered in a local vector and swapped in only when reading is complete,
        // so a failed read leaves the members unchanged.
        m_own.swap(data);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_pData = m_own.data();
    m_dataStart = 0;
    m_dataCount = static_cast<int64_t>(m_own.size());
    m_size = m_dataCount;
    m_position = 0;
    return true;
}

bool CDV_BitReader::OpenFile(const char* path, int flags)
{
    Close();
    if (path == nullptr || *path == 0)
        return false;
    // The "e" marks the descriptor close-on-exec, so that programs started later do not inherit
    // it.
    FILE* file = fopen(path, "rbe");
    if (file == nullptr)
        return false;
    struct stat info;
    const bool regular = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    if ((flags & kDV_BitReaderWhole) != 0 || !regular) {
        // Files that cannot be positioned (pipes, devices) are read whole as well.
        const bool ok = LoadWhole(file, -1);
        // The content is in memory by now, so the file is closed at once and m_pFile stays null;
        // AppendData is possible afterwards.
        fclose(file);
        if (!ok)
            Reset();
        return ok;
    }
    m_pFile = file;
    m_bOwnsFile = true;
    m_fileStart = 0;
    // The size is taken once at opening, so bytes added to the file later are not read. Nothing is
    // loaded yet: Ensure fetches the first window on demand.
    m_size = static_cast<int64_t>(info.st_size);
    return true;
}

bool CDV_BitReader::OpenFile(const CDV_Path& path, int flags)
{
    const std::string text = path.GetPathString();
    return OpenFile(text.c_str(), flags);
}

// Position 0 of the reader is the place where the stream stands now. The caller still owns the
// stream and has to keep it open while the reader uses it.
bool CDV_BitReader::OpenFileStream(FILE* file, int64_t length, int flags)
{
    Close();
    if (file == nullptr || length < 0)
        return false;
    struct stat info;
    const off_t start = ftello(file);
    const bool regular = start >= 0 && fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    if ((flags & kDV_BitReaderWhole) != 0 || !regular) {
        const bool ok = LoadWhole(file, length);
        if (!ok)
            Reset();
        return ok;
    }
    // Limits the size to what the file holds behind the start: at offset 100 of a 150-byte file, a
    // length of 80 becomes 50.
    const int64_t available = std::max<int64_t>(0, static_cast<int64_t>(info.st_size) - start);
    m_pFile = file;
    m_bOwnsFile = false;
    m_fileStart = start;
    m_size = std::min(length, available);
    return true;
}

bool CDV_BitReader::OpenMemory(const void* block, size_t size, int flags)
{
    Close();
    if (block == nullptr || size == 0)
        return false;
    if ((flags & (kDV_BitReaderCopy | kDV_BitReaderWhole)) != 0) {
        try {
            const uint8_t* begin = static_cast<const uint8_t*>(block);
            m_own.assign(begin, begin + size);
        } catch (const std::bad_alloc&) {
            Reset();
            return false;
        }
        m_pData = m_own.data();
    } else {
        // Only the pointer is kept here, so the caller's block must stay alive and in place until
        // the reader is closed or AppendData has copied it.
        m_pData = static_cast<const uint8_t*>(block);
    }
    m_dataStart = 0;
    m_dataCount = static_cast<int64_t>(size);
    m_size = m_dataCount;
    return true;
}

// Extends a memory reader, or starts one when nothing is open. The read position stays, so a
// reader that had reached the end goes on with the new bytes. File readers are refused, because
// m_own is their window.
bool CDV_BitReader::AppendData(const void* block, size_t size)
{
    if (m_pFile != nullptr)
        return false;
    if (size == 0)
        return true;
    if (block == nullptr)
        return false;
    try {
        if (m_pData != nullptr && m_pData != m_own.data())
            m_own.assign(m_pData, m_pData + m_dataCount);  // the caller's block becomes our copy
        const uint8_t* begin = static_cast<const uint8_t*>(block);
        m_own.insert(m_own.end(), begin, begin + size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_pData = m_own.data();
    m_dataStart = 0;
    m_dataCount = static_cast<int64_t>(m_own.size());
    m_size = m_dataCount;
    return true;
}

// The end itself is a valid position. A refused seek changes nothing, while a successful one also
// returns to the first bit of the byte.
bool CDV_BitReader::Seek(int64_t position)
{
    if (position < 0 || position > m_size)
        return false;
    m_position = position;
    m_bitOffset = 0;
    return true;
}

bool CDV_BitReader::Skip(int64_t count)
{
    // Tests for overflow by subtraction, before the sum is formed. The count runs from the current
    // byte, even when some of its bits were already read.
    if ((count > 0 && m_position > INT64_MAX - count) || (count < 0 && m_position < INT64_MIN - count))
        return false;
    return Seek(m_position + count);
}

bool CDV_BitReader::ReadFileRange(int64_t position, uint8_t* out, size_t count, size_t& got)
{
    got = 0;
    // Seeks before each read, because a stream passed to OpenFileStream may have been moved by its
    // owner in the meantime.
    if (fseeko(m_pFile, static_cast<off_t>(m_fileStart + position), SEEK_SET) != 0)
        return false;
    got = fread(out, 1, count, m_pFile);
    return got == count;
}

// After true, `count` bytes lie contiguously at m_pData + (m_position - m_dataStart). For a file,
// more than kWindowSize bytes cannot be had this way. A refill overwrites m_own, so pointers into
// an earlier window become invalid.
bool CDV_BitReader::Ensure(size_t count)
{
    // The difference is not negative, since the methods that move the position keep it at or below
    // m_size.
    if (count > static_cast<size_t>(m_size - m_position))
        return false;
    const int64_t end = m_position + static_cast<int64_t>(count);
    if (m_pData != nullptr && m_position >= m_dataStart && end <= m_dataStart + m_dataCount)
        return true;
    if (m_pFile == nullptr)
        return false;
    // Refill the window from the read position.
    const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(kWindowSize), m_size - m_position));
    if (want < count)
        return false;
    try {
        m_own.resize(kWindowSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    size_t got = 0;
    // The result is not needed: `got` is 0 when the seek fails and short when the file has shrunk,
    // and the last line tests it.
    ReadFileRange(m_position, m_own.data(), want, got);
    m_pData = m_own.data();
    m_dataStart = m_position;
    m_dataCount = static_cast<int64_t>(got);
    return got >= count;
}

void CDV_BitReader::AlignToByte()
{
    // The unread bits of the current byte are dropped.
    if (m_bitOffset != 0) {
        m_bitOffset = 0;
        ++m_position;
    }
}

// All or nothing: when fewer than `count` bytes are left, the position stays at the aligned byte
// and nothing is copied.
bool CDV_BitReader::ReadRaw(void* out, size_t count)
{
    AlignToByte();
    if (!Ensure(count))
        return false;
    memcpy(out, m_pData + (m_position - m_dataStart), count);
    m_position += static_cast<int64_t>(count);
    return true;
}

uint64_t CDV_BitReader::ReadUnsigned(int byteCount, bool& ok)
{
    uint8_t bytes[8];
    ok = ReadRaw(bytes, static_cast<size_t>(byteCount));
    if (!ok)
        return 0;
    uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        // Starts with the most significant byte in either order: for 34 12 in little endian, index
        // 1 gives 0x12 and index 0 makes it 0x1234.
        const int index = m_order == EDV_ByteOrder::LittleEndian ? byteCount - 1 - i : i;
        value = (value << 8) | bytes[index];
    }
    return value;
}

// Answers 0 at the end of the data, as the other number reads do, so a caller who must tell that
// from a stored 0 has to check the remaining size first.
uint8_t CDV_BitReader::ReadByte()
{
    bool ok = false;
    return static_cast<uint8_t>(ReadUnsigned(1, ok));
}

uint16_t CDV_BitReader::ReadInt16()
{
    bool ok = false;
    // Unsigned, unlike ReadInt32: FF FF reads as 65535, which the counts of ReadString16 rely on.
    return static_cast<uint16_t>(ReadUnsigned(2, ok));
}

int64_t CDV_BitReader::ReadInt32()
{
    bool ok = false;
    // The step through int32_t extends the sign, so FF FF FF FF reads as -1 and not as 4294967295.
    return static_cast<int32_t>(static_cast<uint32_t>(ReadUnsigned(4, ok)));
}

float CDV_BitReader::ReadFloat()
{
    bool ok = false;
    const uint32_t bits = static_cast<uint32_t>(ReadUnsigned(4, ok));
    float value = 0.0f;
    memcpy(&value, &bits, sizeof(value));
    return ok ? value : 0.0f;
}

double CDV_BitReader::ReadDouble()
{
    bool ok = false;
    const uint64_t bits = ReadUnsigned(8, ok);
    double value = 0.0;
    memcpy(&value, &bits, sizeof(value));
    return ok ? value : 0.0;
}

namespace {

// The next `count` bytes (fewer when the data ends) into the string; answers how many.
int64_t ReadCountedText(CDV_BitReader& reader, int64_t count, CDV_String& text)
{
    int64_t got = 0;
    uint8_t* bytes = reader.ReadBlock(count, &got, false);
    text.Assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(got));
    delete[] bytes;
    return got;
}

}  // namespace

int64_t CDV_BitReader::ReadString16(CDV_String& text)
{
    return ReadCountedText(*this, ReadInt16(), text);
}

int64_t CDV_BitReader::ReadString8(CDV_String& text)
{
    return ReadCountedText(*this, ReadByte(), text);
}

// Returns a new array the caller frees with delete[], or null when nothing was read. Unlike
// ReadRaw it accepts a partial result: with 10 bytes left, a request for 16 returns 10 and sets
// `count` to 10. The zero added by `terminate` is not counted.
uint8_t* CDV_BitReader::ReadBlock(int64_t length, int64_t* count, bool terminate)
{
    if (count != nullptr)
        *count = 0;
    AlignToByte();
    const int64_t take = std::min(length, GetRemaining());
    if (take <= 0)
        return nullptr;
    const size_t size = static_cast<size_t>(take);
    uint8_t* block = new (std::nothrow) uint8_t[size + (terminate ? 1 : 0)];
    if (block == nullptr)
        return nullptr;
    size_t got = 0;
    // The window serves only blocks that lie in it completely; one that reaches past its end is
    // read from the file as a whole.
    if (m_pData != nullptr && m_position >= m_dataStart && m_position + take <= m_dataStart + m_dataCount) {
        memcpy(block, m_pData + (m_position - m_dataStart), size);
        got = size;
    } else if (m_pFile != nullptr) {
        // Larger than what the window holds: read straight from the file.
        ReadFileRange(m_position, block, size, got);
    }
    if (got == 0) {
        delete[] block;
        return nullptr;
    }
    if (terminate)
        block[got] = 0;
    m_position += static_cast<int64_t>(got);
    if (count != nullptr)
        *count = static_cast<int64_t>(got);
    return block;
}

// ---------------------------------------------------------------------------------------------
// Ranges, counted texts, matrices and bits
// ---------------------------------------------------------------------------------------------

bool CDV_BitReader::OpenRange(CDV_BitReader& parent, int64_t length)
{
    if (&parent == this)
        return false;
    Close();
    // Apart from this alignment the parent's position does not move, so the caller has to skip the
    // range there.
    parent.AlignToByte();
    if (length <= 0 || !parent.Ensure(1))
        return false;
    const int64_t loaded = parent.m_dataStart + parent.m_dataCount - parent.m_position;
    const int64_t take = std::min(length, loaded);
    if (take <= 0)
        return false;
    const uint8_t* begin = parent.m_pData + (parent.m_position - parent.m_dataStart);
    if (parent.m_pFile != nullptr) {
        try {
            // A file parent overwrites its window at the next refill, so the range needs its own
            // copy. A memory parent lends its bytes, which must then outlive the range.
            m_own.assign(begin, begin + take);
        } catch (const std::bad_alloc&) {
            Reset();
            return false;
        }
        m_pData = m_own.data();
    } else {
        m_pData = begin;
    }
    m_dataStart = 0;
    m_dataCount = take;
    m_size = take;
    // Keeps the place of the range in the outermost source. A range taken at position 20 of a
    // stream opened at 100 gets 120, and one taken at position 5 inside it gets 125.
    m_rangeOffset = parent.m_rangeOffset + parent.m_fileStart + parent.m_position;
    return true;
}

uint8_t CDV_BitReader::PeekByte()
{
    const int64_t position = m_position;
    const int bitOffset = m_bitOffset;
    // ReadByte aligns first, so in the middle of a byte the next whole byte is shown. Both parts
    // of the position are saved for that reason.
    const uint8_t value = ReadByte();
    m_position = position;
    m_bitOffset = bitOffset;
    return value;
}

int64_t CDV_BitReader::ReadChars(CDV_String& text, int64_t count)
{
    return ReadCountedText(*this, std::min<int64_t>(count, 255), text);
}

// Reads a signed 32-bit count and at most `max` bytes of text. With count 300 and max 100 the
// other 200 bytes stay unread, for the caller to skip.
int64_t CDV_BitReader::ReadStringI32(CDV_String& text, int64_t max)
{
    const int64_t count = ReadInt32();
    if (count <= 0 || max <= 0) {
        text.Empty();
        return 0;
    }
    return ReadCountedText(*this, std::min(count, max), text);
}

int64_t CDV_BitReader::ReadStringI32X(CDV_String& text, int64_t max)
{
    const int64_t count = ReadInt32();
    // A second 32-bit value sits between the count and the text. It is read and dropped before the
    // empty case returns, so that the position is behind both fields then too.
    ReadInt32();
    if (count <= 0 || max <= 0) {
        text.Empty();
        return 0;
    }
    return ReadCountedText(*this, std::min(count, max), text);
}

// Reads nine floats in stream order. When the data ends early the answer is false and the missing
// values are 0, as a failed ReadFloat does not advance.
bool CDV_BitReader::ReadMatrix(double values[9])
{
    bool complete = true;
    for (int i = 0; i < 9; ++i) {
        complete = complete && GetRemaining() >= 4;
        values[i] = static_cast<double>(ReadFloat());
    }
    return complete;
}

// Takes bits from the highest of each byte down, whatever the byte order. From B4 (1011 0100),
// three bits give 101 = 5 and the next four 1010 = 10.
int64_t CDV_BitReader::ReadBits(int count, int signExtend)
{
    if (count <= 0 || count > 64)
        return 0;
    const int64_t remainingBytes = m_size - m_position;
    // The whole request is checked in advance, so asking for more bits than are left consumes
    // none.
    if (remainingBytes <= 0 || (remainingBytes - 1) * 8 + (8 - m_bitOffset) < count)
        return 0;
    uint64_t value = 0;
    int left = count;
    while (left > 0) {
        if (!Ensure(1))
            return 0;
        const uint8_t byte = m_pData[m_position - m_dataStart];
        const int take = std::min(8 - m_bitOffset, left);
        const uint8_t bits = static_cast<uint8_t>((byte >> (8 - m_bitOffset - take)) & ((1u << take) - 1));
        value = (value << take) | bits;
        m_bitOffset += take;
        left -= take;
        if (m_bitOffset == 8) {
            m_bitOffset = 0;
            ++m_position;
        }
    }
    // Fills the upper bits when the top bit read is set: 101 read as three bits becomes -3. A
    // count of 64 is excluded, because it has no bits to fill and a shift by 64 is undefined.
    if (signExtend != 0 && count < 64 && (value >> (count - 1)) & 1)
        value |= ~uint64_t{0} << count;
    return static_cast<int64_t>(value);
}

bool CDV_BitReader::SkipBits(int64_t count)
{
    if (count < 0 || count > (m_size - m_position) * 8 - m_bitOffset)
        return false;
    // Counts from the start of the current byte: at bit 5, skipping 6 gives 11, which is one byte
    // further at bit 3. Skipping exactly to the end is allowed and leaves bit offset 0.
    const int64_t bits = m_bitOffset + count;
    m_position += bits / 8;
    m_bitOffset = static_cast<int>(bits % 8);
    return true;
}
