/*
 * Checks the bytes that the stream writers produce and how the readers take bytes back from
 * memory, from a path and from an open FILE. Writer tests compare the whole buffer with a list of
 * bytes, for numbers in both byte orders. Reader tests check the value and the position together,
 * because a number that does not fit in the remaining data reads as 0 and leaves the position
 * alone. The file tests use a repeating pattern long enough to cross the edges of the reader's
 * window. The last test joins both sides and reads back what a stream wrote.
 */
#include "foundation/CDV_BitStream.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace bit_stream_test {

namespace {

// Copies the stream's content for comparison. A stream with nothing written has a null buffer,
// which becomes an empty vector.
std::vector<uint8_t> Bytes(const CDV_BitStream& stream)
{
    const uint8_t* buffer = stream.GetBuffer();
    return buffer == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(buffer, buffer + stream.GetByteSize());
}

// Limited to the bytes there are, so a result that is too short fails the comparison and is not
// read past its end.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t count)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
}

// Tells whether UTF-8 text was cut in the middle of a character. The bytes C3 A9 give false: the
// lead byte C3 asks for two bytes and two are there. C3 alone gives true, as one is missing.
bool EndsInsideCharacter(const uint8_t* bytes, size_t count)
{
    // The last character must be complete: find its lead byte and compare its length.
    size_t i = count;
    // Continuation bytes have the form 10xxxxxx; stepping back over them leaves i just behind the
    // lead byte.
    while (i > 0 && (bytes[i - 1] & 0xC0) == 0x80)
        --i;
    // No lead byte was found. An empty text is complete, but one made of continuation bytes alone
    // is not.
    if (i == 0)
        return count != 0;
    const uint8_t lead = bytes[i - 1];
    // The top bits of the lead byte give the length: 0 for one byte, 110 for two, 1110 for three,
    // and anything else counts as four.
    const size_t need = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    return count - (i - 1) != need;
}

// The 25,000-byte file of (i mod 251).
std::string PatternBytes(size_t size)
{
    // 251 is a prime, so the pattern does not line up with a window of 10,240 bytes: offset 10,240
    // holds 200 and not 0. Data taken from the wrong window therefore shows up as a wrong value.
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writer
// ---------------------------------------------------------------------------------------------

TEST(BitStreamTest, ByteOrderOfTheWriters)
{
    struct Case
    {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing. It takes the base class, so the same call runs on both byte orders.
        void (*write)(CDV_BitStream&);
        std::vector<uint8_t> little;
        std::vector<uint8_t> big;
    };
    // WriteByte keeps the low eight bits, so 0x1AB is written as AB. A negative number goes out in
    // two's complement, -2 as FF FE with the high byte first.
    const Case kCases[] = {
        {"byte", [](CDV_BitStream& s) { s.WriteByte(0x1AB); }, {0xAB}, {0xAB}},
        {"int16", [](CDV_BitStream& s) { s.WriteInt16(0x1234); }, {0x34, 0x12}, {0x12, 0x34}},
        {"int16 -2", [](CDV_BitStream& s) { s.WriteInt16(-2); }, {0xFE, 0xFF}, {0xFF, 0xFE}},
        {"int32", [](CDV_BitStream& s) { s.WriteInt32(0x89ABCDEF); }, {0xEF, 0xCD, 0xAB, 0x89}, {0x89, 0xAB, 0xCD, 0xEF}},
        {"float 1.0", [](CDV_BitStream& s) { s.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}, {0x3F, 0x80, 0x00, 0x00}},
        {"double 1.0",
         [](CDV_BitStream& s) { s.WriteDouble(1.0); },
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},
         {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        // Names the table row in a failure message, which the loop alone would not tell.
        SCOPED_TRACE(c.name);
        CDV_BitStreamLittleEndian little;
        c.write(little);
        EXPECT_EQ(Bytes(little), c.little);
        CDV_BitStreamBigEndian big;
        c.write(big);
        EXPECT_EQ(Bytes(big), c.big);
    }
}

// The count in front of a string is in bytes, not characters, and is one byte wide for
// WriteString8 and two for WriteString16. Text that is too long is cut at the largest count, or a
// little before it so that no character is split.
TEST(BitStreamTest, CountedStrings)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool eightBit;
        // Only the first bytes, as some rows write tens of thousands.
        std::vector<uint8_t> expectedStart;
        // Both the value returned and the number of text bytes that follow the count.
        int64_t count;
    };
    // 40,000 e acute are 80,000 bytes. The limit of 65,535 is odd and would split one, so 65,534
    // are written and the count is FE FF. In the last row repairing comes first: FF grows to three
    // bytes, which makes 257, and since the new character does not fit below 255 it is dropped
    // whole, leaving 254.
    const Case kCases[] = {
        {"e acute", "\xC3\xA9", false, {0x02, 0x00, 0xC3, 0xA9}, 2},
        {"invalid byte repaired", "\xFF", false, {0x03, 0x00, 0xEF, 0xBF, 0xBD}, 3},
        {"empty", "", false, {0x00, 0x00}, 0},
        {"70,000 ASCII bytes", std::string(70000, 'a'), false, {0xFF, 0xFF, 'a'}, 65535},
        {"40,000 e acute", [] {
             std::string s;
             for (int i = 0; i < 40000; ++i)
                 s += "\xC3\xA9";
             return s;
         }(), false, {0xFE, 0xFF, 0xC3, 0xA9}, 65534},
        {"8-bit e acute", "\xC3\xA9", true, {0x02, 0xC3, 0xA9}, 2},
        {"8-bit 300 bytes", std::string(300, 'x'), true, {0xFF, 'x'}, 255},
        {"8-bit 128 x e acute", [] {
             std::string s;
             for (int i = 0; i < 128; ++i)
                 s += "\xC3\xA9";
             return s;
         }(), true, {0xFE, 0xC3, 0xA9}, 254},
        {"8-bit repaired then cut", std::string(254, 'x') + "\xFF", true, {0xFE, 'x'}, 254},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CDV_BitStreamLittleEndian stream;
        const int64_t count = c.eightBit ? stream.WriteString8(c.text.data(), c.text.size())
                                         : stream.WriteString16(c.text.data(), c.text.size());
        EXPECT_EQ(count, c.count);
        const std::vector<uint8_t> bytes = Bytes(stream);
        const size_t countBytes = c.eightBit ? 1 : 2;
        // The buffer must hold the count and the cut text and nothing more.
        ASSERT_EQ(bytes.size(), countBytes + static_cast<size_t>(c.count));
        EXPECT_EQ(Prefix(bytes, c.expectedStart.size()), c.expectedStart);
        // The count is skipped here because its bytes are no text.
        EXPECT_FALSE(EndsInsideCharacter(bytes.data() + countBytes, bytes.size() - countBytes));
    }
}

// Strings of both kinds may be mixed in one stream, and a null text is written like an empty one,
// as a count of zero.
TEST(BitStreamTest, StringObjectsAndNullTexts)
{
    CDV_BitStreamLittleEndian stream;
    EXPECT_EQ(stream.WriteString16(CDV_String("ab")), 2);
    EXPECT_EQ(stream.WriteString8(CDV_String("c")), 1);
    EXPECT_EQ(stream.WriteString16(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t>{0x02, 0x00, 'a', 'b', 0x01, 'c', 0x00, 0x00}));
}

TEST(BitStreamTest, BlocksAndAppendedStreams)
{
    CDV_BitStreamLittleEndian a;
    EXPECT_EQ(a.GetByteSize(), 0u);
    EXPECT_EQ(a.GetBuffer(), nullptr);
    EXPECT_TRUE(a.WriteBytes("xyz", 3));
    // A null block is fine with length 0 but refused with any bytes to copy, and the refused call
    // adds nothing to the size checked below.
    EXPECT_TRUE(a.WriteBytes(nullptr, 0));
    EXPECT_FALSE(a.WriteBytes(nullptr, 2));
    CDV_BitStreamLittleEndian b;
    b.WriteInt16(0x0102);
    EXPECT_TRUE(a.AppendStream(b));
    // Appending a stream to itself doubles it, here from 5 to 10 bytes. The source is then the
    // buffer that has to grow, so an implementation must not read from the old memory after
    // growing.
    EXPECT_TRUE(a.AppendStream(a));
    EXPECT_EQ(a.GetByteSize(), 10u);
    EXPECT_EQ(Bytes(a), (std::vector<uint8_t>{'x', 'y', 'z', 0x02, 0x01, 'x', 'y', 'z', 0x02, 0x01}));
}

// ---------------------------------------------------------------------------------------------
// Reader
// ---------------------------------------------------------------------------------------------

TEST(BitReaderTest, WindowedFileReadsEveryByteAcrossTheEdges)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("pattern.bin");
    ASSERT_TRUE(vrimtest::WriteBytes(path, PatternBytes(25000)));

    // The same checks run with flags 0, where the file is read through a window, and with the
    // whole file in memory. Callers must not notice a difference.
    for (int flags : {0, kDV_BitReaderWhole}) {
        SCOPED_TRACE(flags);
        CDV_BitReaderLittleEndian reader;
        ASSERT_TRUE(reader.OpenFile(path, flags));
        EXPECT_EQ(reader.GetSize(), 25000);
        for (int i = 0; i < 25000; ++i) {
            // ASSERT and not EXPECT, so that one slip stops the loop and does not report thousands
            // of failures.
            ASSERT_EQ(reader.GetPosition(), i);
            ASSERT_EQ(reader.ReadByte(), i % 251) << "at " << i;
        }
        // A 0 at the end cannot be told from a 0 in the data by the value alone; callers have to
        // look at GetRemaining.
        EXPECT_EQ(reader.ReadByte(), 0);  // at the end
        EXPECT_EQ(reader.GetPosition(), 25000);
        EXPECT_EQ(reader.GetRemaining(), 0);
    }
}

TEST(BitReaderTest, WindowedFileSeeksAndStraddles)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("pattern.bin");
    const std::string bytes = PatternBytes(25000);
    ASSERT_TRUE(vrimtest::WriteBytes(path, bytes));
    // Works out the expected number from the pattern itself. The cast through int32_t keeps the
    // sign, since ReadInt32 returns a signed value widened to 64 bits.
    auto le32 = [&bytes](size_t at) {
        uint32_t v = 0;
        // From the highest byte down, as the last one in the file is the most significant.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
        return static_cast<int64_t>(static_cast<int32_t>(v));
    };

    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenFile(path, 0));
    // A 32-bit read across the first window edge (10,240).
    ASSERT_TRUE(reader.Seek(10238));
    // Takes two bytes from before the edge and two from behind it.
    EXPECT_EQ(reader.ReadInt32(), le32(10238));
    EXPECT_EQ(reader.GetPosition(), 10242);
    // Across the second edge, arriving there by reading forward from the start of the window.
    ASSERT_TRUE(reader.Seek(20478));
    EXPECT_EQ(reader.ReadInt16(), static_cast<uint16_t>((static_cast<uint8_t>(bytes[20479]) << 8) | static_cast<uint8_t>(bytes[20478])));
    // Backwards, before the window.
    ASSERT_TRUE(reader.Seek(3));
    // Going back means loading an earlier part of the file again.
    EXPECT_EQ(reader.ReadInt32(), le32(3));
    // The end itself is allowed; beyond it is refused and the position stays.
    EXPECT_TRUE(reader.Seek(25000));
    EXPECT_FALSE(reader.Seek(25001));
    EXPECT_EQ(reader.GetPosition(), 25000);
    EXPECT_FALSE(reader.Seek(-1));
    // Two bytes before the end a 32-bit read answers 0 and leaves the position.
    ASSERT_TRUE(reader.Seek(24998));
    EXPECT_EQ(reader.ReadInt32(), 0);
    EXPECT_EQ(reader.GetPosition(), 24998);
    // A double needs eight bytes and is refused in the same way.
    EXPECT_EQ(reader.ReadDouble(), 0.0);
    EXPECT_EQ(reader.GetPosition(), 24998);
    // The two bytes left are still readable after the refused reads, which is why those must not
    // move the position.
    EXPECT_EQ(reader.ReadInt16(), static_cast<uint16_t>((static_cast<uint8_t>(bytes[24999]) << 8) | static_cast<uint8_t>(bytes[24998])));
    // Skip moves relative to the position, through Seek.
    EXPECT_TRUE(reader.Skip(-20000));
    EXPECT_EQ(reader.GetPosition(), 5000);
    // 5,000 + 20,001 would be one past the end, so the move is refused and the position stays.
    EXPECT_FALSE(reader.Skip(20001));
    EXPECT_EQ(reader.GetPosition(), 5000);
    EXPECT_EQ(reader.ReadByte(), 5000 % 251);
}

// The size asked for is cut to what is left before memory is taken, so a wild length from a file
// does no harm: from position 100 a request for a billion bytes gives 24,900.
TEST(BitReaderTest, ReadBlockLargerThanTheWindow)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("pattern.bin");
    const std::string bytes = PatternBytes(25000);
    ASSERT_TRUE(vrimtest::WriteBytes(path, bytes));
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenFile(path, 0));
    ASSERT_TRUE(reader.Seek(100));
    int64_t count = 0;
    uint8_t* block = reader.ReadBlock(1000000000, &count, true);  // a size from damaged data
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(count, 24900);
    EXPECT_EQ(memcmp(block, bytes.data() + 100, 24900), 0);
    // The true asks for a zero behind the data. It is not part of the count, so the block is one
    // byte longer than count says.
    EXPECT_EQ(block[24900], 0);
    // The block belongs to the caller and is released with delete[].
    delete[] block;
    EXPECT_EQ(reader.GetPosition(), 25000);
    // With nothing left the answer is null and the count is set to 0.
    EXPECT_EQ(reader.ReadBlock(1, &count, false), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(BitReaderTest, MemoryValues)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> data;
        int64_t (*read)(CDV_BitReader&);
        int64_t expected;
        // Also shows refused reads: the row with three bytes for an int32 expects 0 here, as
        // nothing is consumed.
        int64_t positionAfter;
    };
    // ReadInt16 does not extend the sign, so FF FF is 65,535, while ReadInt32 does and gives -1.
    // The floating-point rows multiply by 100 to fit the integer column: 1.5 becomes 150 and 2.5
    // becomes 250, both exact.
    const Case kCases[] = {
        {"int16", {0x01, 0x02}, [](CDV_BitReader& r) -> int64_t { return r.ReadInt16(); }, 0x0201, 2},
        {"int16 unsigned", {0xFF, 0xFF}, [](CDV_BitReader& r) -> int64_t { return r.ReadInt16(); }, 0xFFFF, 2},
        {"int32 sign", {0xFF, 0xFF, 0xFF, 0xFF}, [](CDV_BitReader& r) { return r.ReadInt32(); }, -1, 4},
        {"int32", {0xEF, 0xCD, 0xAB, 0x09}, [](CDV_BitReader& r) { return r.ReadInt32(); }, 0x09ABCDEF, 4},
        {"int32 short", {0x01, 0x02, 0x03}, [](CDV_BitReader& r) { return r.ReadInt32(); }, 0, 0},
        {"byte", {0x80}, [](CDV_BitReader& r) -> int64_t { return r.ReadByte(); }, 0x80, 1},
        {"float", {0x00, 0x00, 0xC0, 0x3F}, [](CDV_BitReader& r) -> int64_t { return static_cast<int64_t>(r.ReadFloat() * 100); }, 150, 4},
        {"double", {0, 0, 0, 0, 0, 0, 0x04, 0x40}, [](CDV_BitReader& r) -> int64_t { return static_cast<int64_t>(r.ReadDouble() * 100); }, 250, 8},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CDV_BitReaderLittleEndian reader;
        // Flags 0 make no copy, which is fine because the table outlives the reader.
        ASSERT_TRUE(reader.OpenMemory(c.data.data(), c.data.size(), 0));
        EXPECT_EQ(c.read(reader), c.expected);
        EXPECT_EQ(reader.GetPosition(), c.positionAfter);
    }
}

TEST(BitReaderTest, ReadBlockClampsAndTerminates)
{
    const uint8_t data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(data, sizeof(data), kDV_BitReaderCopy));
    ASSERT_TRUE(reader.Skip(2));
    // Starts at -1 to show that the count is set even when no block is returned.
    int64_t count = -1;
    EXPECT_EQ(reader.ReadBlock(0, &count, true), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(reader.ReadBlock(-5, &count, true), nullptr);
    // Ten bytes are asked for at position 2 of 6, so four come back.
    uint8_t* block = reader.ReadBlock(10, &count, true);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(count, 4);
    // Building a string from the bare pointer relies on the added zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block)), "cdef");
    delete[] block;
    EXPECT_EQ(reader.GetPosition(), 6);
}

// Without a flag the reader works on the caller's own block, which must then stay alive and
// unchanged while it is read. Either flag makes a copy.
TEST(BitReaderTest, OpenMemoryCopiesWithEitherFlagBit)
{
    for (int flags : {0, kDV_BitReaderCopy, kDV_BitReaderWhole}) {
        SCOPED_TRACE(flags);
        uint8_t data[] = {1, 2, 3};
        CDV_BitReaderLittleEndian reader;
        ASSERT_TRUE(reader.OpenMemory(data, sizeof(data), flags));
        data[0] = 9;  // the caller changes its block after opening
        // The change to 9 shows through with flags 0, while the copies still hold 1.
        EXPECT_EQ(reader.ReadByte(), flags == 0 ? 9 : 1);
    }
    CDV_BitReaderLittleEndian reader;
    const uint8_t one = 1;
    // An empty block is refused like a null one, and the reader then behaves as if it had no data.
    EXPECT_FALSE(reader.OpenMemory(&one, 0, 1));
    EXPECT_FALSE(reader.OpenMemory(nullptr, 4, 1));
    EXPECT_EQ(reader.GetSize(), 0);
    EXPECT_EQ(reader.ReadByte(), 0);
}

TEST(BitReaderTest, AppendDataExtendsAMemoryReader)
{
    const uint8_t first[] = {0x01, 0x02};
    const uint8_t second[] = {0x03, 0x04};
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenMemory(first, sizeof(first), 0));  // the caller's block, not copied
    EXPECT_EQ(reader.ReadByte(), 1);
    // The first block is a constant array of the caller with no room behind it, so the reader has
    // to move the data to storage of its own before it can grow.
    ASSERT_TRUE(reader.AppendData(second, sizeof(second)));
    EXPECT_EQ(reader.GetSize(), 4);
    EXPECT_EQ(reader.GetPosition(), 1);
    // The position stayed at 1, so this number takes 02 from the first block and 03 from the
    // second.
    EXPECT_EQ(reader.ReadInt16(), 0x0302);
    EXPECT_EQ(reader.ReadByte(), 4);
    EXPECT_FALSE(reader.AppendData(nullptr, 1));

    CDV_BitReaderLittleEndian empty;
    // Appending also works on a reader that was never opened and starts it at position 0.
    ASSERT_TRUE(empty.AppendData(second, sizeof(second)));
    EXPECT_EQ(empty.ReadInt16(), 0x0403);
}

// A windowed reader holds only a part of the file in memory and cannot be extended. Opened with
// the whole file in memory, the same data can.
TEST(BitReaderTest, AppendDataRefusesAWindowedFile)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("f.bin"), "abc"));
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenFile(dir.File("f.bin"), 0));
    EXPECT_FALSE(reader.AppendData("d", 1));
    // The same reader may be opened again without closing it first.
    ASSERT_TRUE(reader.OpenFile(dir.File("f.bin"), kDV_BitReaderWhole));
    EXPECT_TRUE(reader.AppendData("d", 1));
    EXPECT_EQ(reader.GetSize(), 4);
}

// The reader starts where the FILE stands and counts from there: its position 0 is offset 1,000 of
// the file. The length of 15,000 is larger than one window, so a refill has to respect it too.
TEST(BitReaderTest, OpenFileStreamStopsAfterItsLengthAndLeavesTheFileOpen)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("stream.bin");
    const std::string bytes = PatternBytes(30000);
    ASSERT_TRUE(vrimtest::WriteBytes(path, bytes));
    for (int flags : {0, kDV_BitReaderWhole}) {
        SCOPED_TRACE(flags);
        FILE* file = fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(fseek(file, 1000, SEEK_SET), 0);
        {
            // In a block of its own, so that the reader is destroyed before the FILE is used
            // again.
            CDV_BitReaderLittleEndian reader;
            ASSERT_TRUE(reader.OpenFileStream(file, 15000, flags));
            EXPECT_EQ(reader.GetSize(), 15000);
            for (int i = 0; i < 15000; ++i)
                ASSERT_EQ(reader.ReadByte(), (1000 + i) % 251) << "at " << i;
            // The file has more bytes after this point, so the 0 comes from the length given and
            // not from the end of the file.
            EXPECT_EQ(reader.ReadByte(), 0);  // the byte after its length is not read
            EXPECT_FALSE(reader.Seek(15001));
        }
        // The reader has gone; the file is still open and usable.
        ASSERT_EQ(fseek(file, 0, SEEK_SET), 0);
        // The first byte of the pattern is 0, whereas a failed read would give EOF.
        EXPECT_EQ(fgetc(file), 0);
        EXPECT_EQ(fclose(file), 0);
    }
    CDV_BitReaderLittleEndian reader;
    EXPECT_FALSE(reader.OpenFileStream(nullptr, 10, 0));
}

TEST(BitReaderTest, OpenFileStreamLongerThanTheFile)
{
    vrimtest::TempDir dir;
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("short.bin"), "abcdef"));
    FILE* file = fopen(dir.File("short.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(fseek(file, 2, SEEK_SET), 0);
    CDV_BitReaderLittleEndian reader;
    ASSERT_TRUE(reader.OpenFileStream(file, 100, 0));
    // The length of 100 is cut to the four bytes behind offset 2.
    EXPECT_EQ(reader.GetSize(), 4);
    int64_t count = 0;
    uint8_t* block = reader.ReadBlock(100, &count, true);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block)), "cdef");
    delete[] block;
    // Closed before the FILE is, so the reader does not hold on to a stream that is gone.
    reader.Close();
    fclose(file);
}

TEST(BitReaderTest, OpenFileFailures)
{
    vrimtest::TempDir dir;
    CDV_BitReaderLittleEndian reader;
    EXPECT_FALSE(reader.OpenFile(dir.File("missing.bin"), 0));
    // The cast picks the overload for plain text paths, as OpenFile also takes a location object.
    EXPECT_FALSE(reader.OpenFile(static_cast<const char*>(nullptr), 0));
    EXPECT_FALSE(reader.OpenFile(dir.Str(), 0));  // a folder is not a file
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("empty.bin"), ""));
    // An empty file opens, unlike an empty memory block, and then reads as 0.
    ASSERT_TRUE(reader.OpenFile(dir.File("empty.bin"), 0));
    EXPECT_EQ(reader.GetSize(), 0);
    EXPECT_EQ(reader.ReadInt32(), 0);
    // A file location object works as well.
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("four.bin"), std::string("\x01\x00\x00\x80", 4)));
    const CDV_Path location(dir.File("four.bin").c_str());
    ASSERT_TRUE(reader.OpenFile(location, 0));
    // The bytes 01 00 00 80 are 0x80000001, which is one above the smallest int32. The sum is made
    // in 64 bits, the type ReadInt32 returns.
    EXPECT_EQ(reader.ReadInt32(), static_cast<int64_t>(INT32_MIN) + 1);
}

TEST(BitReaderTest, StringsRoundTrip)
{
    CDV_BitStreamLittleEndian stream;
    stream.WriteString16("h\xC3\xA9llo");
    stream.WriteString8("ab");
    stream.WriteString16("");
    // Written by hand to imitate a damaged string: the count says 50 but three bytes follow.
    stream.WriteInt16(50);  // a count larger than the data that follows
    stream.WriteBytes("xyz", 3);
    CDV_BitReaderLittleEndian reader;
    // Reads straight from the stream's buffer, so nothing may be written to the stream from here
    // on.
    ASSERT_TRUE(reader.OpenMemory(stream.GetBuffer(), stream.GetByteSize(), 0));
    CDV_String text;
    // Six bytes for five characters, as the e acute takes two. ReadString reads the same two-byte
    // count as ReadString16.
    EXPECT_EQ(reader.ReadString(text), 6);
    EXPECT_STREQ(text.GetBuffer(), "h\xC3\xA9llo");
    EXPECT_EQ(reader.ReadString8(text), 2);
    EXPECT_STREQ(text.GetBuffer(), "ab");
    // An empty string must also clear the text left from the call before.
    EXPECT_EQ(reader.ReadString16(text), 0);
    EXPECT_STREQ(text.GetBuffer(), "");
    // The count is cut to what is left, and the return value tells the bytes really read.
    EXPECT_EQ(reader.ReadString16(text), 3);
    EXPECT_STREQ(text.GetBuffer(), "xyz");
    EXPECT_EQ(reader.GetRemaining(), 0);
}

}  // namespace bit_stream_test
