/*
 * Checks the file-backed streams through their public calls: reads in chunks, the read limit,
 * refused writes and the closing of the underlying FILE. A stream is made either from a path or
 * from a FILE that is already open, and is released with CDV_IoStream::Free, which also closes the
 * file if Close has not done so. Tests about contents work in a temporary directory, while tests
 * about closing mostly use a FILE built over a CookieState, whose counter shows how many closes
 * got through. Standard input, output and error are the exception, as their descriptors must
 * survive both calls.
 */
#include "foundation/CDV_IoStream.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestSupport.h"

namespace io_stream_test {

namespace {

// A stdio file over memory that counts how often it is closed and accepts a limited number of
// written bytes.
struct CookieState
{
    int closes = 0;
    // A total over the life of the file, not an allowance for each write.
    size_t acceptBytes = 1000;
    std::string written;
};

ssize_t CookieWrite(void* cookie, const char* buf, size_t size)
{
    auto* s = static_cast<CookieState*>(cookie);
    // Takes what still fits: with a limit of 2 and nothing written yet, a request for 3 bytes
    // stores 2. The subtraction cannot wrap, since no more than the limit is ever stored, provided
    // the limit is not lowered after writing begins.
    const size_t n = std::min(size, s->acceptBytes - s->written.size());
    if (n == 0)
        return -1;
    s->written.append(buf, n);
    return static_cast<ssize_t>(n);
}

int CookieClose(void* cookie)
{
    ++static_cast<CookieState*>(cookie)->closes;
    return 0;
}

// The FILE keeps a pointer to the state, so the state must outlive it. The result is null when the
// stream cannot be made, which callers check.
FILE* CountingFile(CookieState& state, const char* mode)
{
    // The read and seek hooks stay null; the tests that open with "r" need the file only for its
    // closing.
    cookie_io_functions_t io{};
    io.write = CookieWrite;
    io.close = CookieClose;
    FILE* f = fopencookie(&state, mode, io);
    // Without a buffer each write reaches CookieWrite at once. With one, a refusal would show up
    // only at a flush and the stream could not report the exact count.
    if (f)
        setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

TEST(FileInputStream, ReadsThreeBytesAndStoresAZeroAfterThem)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("abc.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(path, "abc"));
    CDV_IoStream* stream = OpenFileInputStream(path.c_str());
    ASSERT_NE(stream, nullptr);
    char buffer[1040];
    // The filler makes it visible that Read touches the three bytes and one zero, and nothing
    // beyond them.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(stream->Read(buffer, 1024), 3u);
    // The explicit length keeps the zero inside the comparison; a plain C string would end before
    // it.
    EXPECT_EQ(std::string(buffer, 4), std::string("abc\0", 4));
    EXPECT_EQ(buffer[4], 'x');
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_FALSE(stream->Error());
    CDV_IoStream::Free(stream);
}

TEST(FileInputStream, AFileOfWholeChunksEndsWithAnEmptyRead)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("four.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(path, "wxyz"));
    CDV_IoStream* stream = OpenFileInputStream(path.c_str());
    ASSERT_NE(stream, nullptr);
    char buffer[8];
    EXPECT_EQ(stream->Read(buffer, 2), 2u);
    // Building the string without a length relies on the zero that Read stores after the two
    // bytes, so a buffer needs room for one byte more than is asked for.
    EXPECT_EQ(std::string(buffer), "wx");
    EXPECT_EQ(stream->Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer), "yz");
    std::memset(buffer, 'x', sizeof buffer);
    // Both earlier reads were filled completely, so this one is the first to run into the end. It
    // returns 0 and still stores the terminating zero at the start of the buffer.
    EXPECT_EQ(stream->Read(buffer, 2), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_TRUE(stream->AtEnd());
    CDV_IoStream::Free(stream);
}

TEST(FileInputStream, MissingFileGivesNoStream)
{
    vrimtest::TempDir dir;
    EXPECT_EQ(OpenFileInputStream(dir.File("none.txt").c_str()), nullptr);
    EXPECT_EQ(OpenFileInputStream(nullptr), nullptr);
    EXPECT_EQ(CreateFileInputStream(nullptr), nullptr);
}

TEST(FileInputStream, ClosingTwiceClosesTheFileOnce)
{
    CookieState state;
    FILE* f = CountingFile(state, "r");
    ASSERT_NE(f, nullptr);
    CDV_IoStream* stream = CreateFileInputStream(f);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->AtEnd());
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(state.closes, 1);
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_FALSE(stream->Error());
    // A repeated Close reports success without reaching the file again; a second fclose on the
    // same FILE would be undefined behaviour.
    EXPECT_TRUE(stream->Close());
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // Reading after Close is allowed and acts like reading at the end: no bytes, an empty string
    // in the buffer.
    EXPECT_EQ(stream->Read(buffer, 3), 0u);
    EXPECT_EQ(buffer[0], '\0');
    CDV_IoStream::Free(stream);
    EXPECT_EQ(state.closes, 1);
}

TEST(FileInputStream, FreeWithoutCloseClosesTheFile)
{
    CookieState state;
    FILE* f = CountingFile(state, "r");
    ASSERT_NE(f, nullptr);
    CDV_IoStream::Free(CreateFileInputStream(f));
    EXPECT_EQ(state.closes, 1);
}

TEST(FileInputStream, StandardInputStaysOpen)
{
    const int fd = fileno(stdin);
    // Makes sure the descriptor is open to begin with, as fcntl gives -1 for a closed one and the
    // last check would otherwise prove nothing.
    ASSERT_NE(fcntl(fd, F_GETFD), -1);
    CDV_IoStream* stream = CreateFileInputStream(stdin);
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->Close());
    CDV_IoStream::Free(stream);
    EXPECT_NE(fcntl(fd, F_GETFD), -1);
}

TEST(FileInputStream, StopsAtItsSizeLimitWithAnError)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("big.txt");
    ASSERT_TRUE(vrimtest::WriteBytes(path, "0123456789"));
    CDV_IoStream* stream = OpenFileInputStream(path.c_str());
    ASSERT_NE(stream, nullptr);
    SetFileInputStreamLimit(stream, 4);
    char buffer[16];
    EXPECT_EQ(stream->Read(buffer, 3), 3u);
    // Three of the four allowed bytes are used up, so only one is left for this read.
    EXPECT_EQ(stream->Read(buffer, 3), 1u);
    EXPECT_EQ(std::string(buffer), "3");
    // Reaching the limit is not yet an error; the flag appears with the next read, when the file
    // still has data beyond it.
    EXPECT_FALSE(stream->Error());
    EXPECT_EQ(stream->Read(buffer, 3), 0u);
    EXPECT_TRUE(stream->Error());
    EXPECT_TRUE(stream->AtEnd());
    CDV_IoStream::Free(stream);

    // A file exactly as long as the limit reads whole without an error.
    stream = OpenFileInputStream(path.c_str());
    SetFileInputStreamLimit(stream, 10);
    EXPECT_EQ(stream->Read(buffer, 15), 10u);
    EXPECT_EQ(stream->Read(buffer, 15), 0u);
    EXPECT_FALSE(stream->Error());
    EXPECT_TRUE(stream->AtEnd());
    CDV_IoStream::Free(stream);
}

TEST(FileOutputStream, WritesEveryByteIncludingFF)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("out.txt");
    CDV_IoStream* stream = OpenFileOutputStream(path.c_str());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Write("abc", 3), 3u);
    // Taken through a signed char, 0xFF becomes -1, the usual value of EOF, and could be mistaken
    // for a failed write.
    const uint8_t ff = 0xFF;
    EXPECT_EQ(stream->Write(&ff, 1), 1u);
    // A write of length zero returns 0 as a refused one does, so the error flag is what tells them
    // apart.
    EXPECT_EQ(stream->Write("z", 0), 0u);
    EXPECT_FALSE(stream->Error());
    EXPECT_FALSE(stream->AtEnd());
    EXPECT_TRUE(stream->Close());
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_EQ(stream->Write("d", 1), 0u);
    CDV_IoStream::Free(stream);
    EXPECT_EQ(vrimtest::ReadBytes(path), std::string("abc\xFF"));
}

TEST(FileOutputStream, StopsAtTheFirstRefusedByte)
{
    CookieState state;
    state.acceptBytes = 2;
    FILE* f = CountingFile(state, "w");
    ASSERT_NE(f, nullptr);
    CDV_IoStream* stream = CreateFileOutputStream(f);
    ASSERT_NE(stream, nullptr);
    // The count covers the bytes that got through, here 2 of 3, and the error flag marks the
    // shortfall.
    EXPECT_EQ(stream->Write("abc", 3), 2u);
    EXPECT_EQ(state.written, "ab");
    EXPECT_TRUE(stream->Error());
    EXPECT_TRUE(stream->Close());
    EXPECT_TRUE(stream->Close());
    CDV_IoStream::Free(stream);
    EXPECT_EQ(state.closes, 1);
}

TEST(FileOutputStream, StandardOutputAndErrorStayOpen)
{
    for (FILE* f : {stdout, stderr})
    {
        const int fd = fileno(f);
        CDV_IoStream* stream = CreateFileOutputStream(f);
        ASSERT_NE(stream, nullptr);
        EXPECT_TRUE(stream->Close());
        CDV_IoStream::Free(stream);
        EXPECT_NE(fcntl(fd, F_GETFD), -1);
    }
}

TEST(FileOutputStream, AnInputStreamCannotWriteNorAnOutputStreamRead)
{
    vrimtest::TempDir dir;
    const std::string path = dir.File("x.txt");
    // Opening for output creates the file, which is why the input stream below finds it.
    CDV_IoStream* out = OpenFileOutputStream(path.c_str());
    ASSERT_NE(out, nullptr);
    char buffer[4] = {'q', 'q', 'q', 'q'};
    // The refused read still terminates the buffer, so a caller that treats it as a string sees an
    // empty one.
    EXPECT_EQ(out->Read(buffer, 3), 0u);
    EXPECT_EQ(buffer[0], '\0');
    CDV_IoStream::Free(out);
    CDV_IoStream* in = OpenFileInputStream(path.c_str());
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Write("a", 1), 0u);
    CDV_IoStream::Free(in);
}

TEST(FileOutputStream, AReadLimitLeavesAnOutputStreamAloneAndItEndsOnceClosed)
{
    CookieState state;
    FILE* f = CountingFile(state, "w");
    ASSERT_NE(f, nullptr);
    CDV_IoStream* stream = CreateFileOutputStream(f);
    ASSERT_NE(stream, nullptr);
    // On an input stream a limit of 0 would allow no bytes at all; here all four must still be
    // written.
    SetFileInputStreamLimit(stream, 0);
    EXPECT_EQ(stream->Write("abcd", 4), 4u);
    EXPECT_FALSE(stream->Error());
    EXPECT_FALSE(stream->AtEnd());
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(state.written, "abcd");
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_FALSE(stream->Error());
    EXPECT_EQ(stream->Write("e", 1), 0u);
    CDV_IoStream::Free(stream);
    EXPECT_EQ(state.closes, 1);
}

}  // namespace

}  // namespace io_stream_test
