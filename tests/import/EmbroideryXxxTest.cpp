/*
 * Tests the XXX reader from file bytes to callbacks. Each test builds a small file in memory,
 * writes it to a temporary directory and reads it back, then checks the pattern the reader keeps,
 * the events it sent, or both. The inputs cover plain stitches, stops, long moves, command codes,
 * damaged headers and a missing file. Damaged files are expected to succeed with little or no
 * content; only a file that can't be opened makes the read fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CDV_Path.h"
#include "import/CDV_FileEmbroideryXxx.h"
#include "support/TestSupport.h"

namespace embroidery_xxx_test {

namespace {

// Written out here instead of taken from the reader, so a changed scale there shows up as a
// failure.
constexpr double kUnit = 0.003937007874015749;

// One callback as the reader made it: 'B' begin, 'E' end, 'C' colour, 'M' move, 'L' line.
struct Event
{
    char kind;
    uint32_t colour = 0;
    double x = 0;
    double y = 0;
};

struct Recorder
{
    std::vector<Event> events;

    // The reader keeps a pointer to this recorder, so the recorder must outlive the reads. Events
    // pile up over several reads until a test clears them.
    void Attach(CDV_FileEmbroideryXxx& reader)
    {
        reader.m_pUserData = this;
        reader.m_pfnBeginPath = [](void* u) { static_cast<Recorder*>(u)->events.push_back({'B'}); };
        reader.m_pfnEndPath = [](void* u) { static_cast<Recorder*>(u)->events.push_back({'E'}); };
        reader.m_pfnSetColor = [](uint32_t c, void* u) {
            static_cast<Recorder*>(u)->events.push_back({'C', c});
        };
        reader.m_pfnMoveTo = [](void* u, double x, double y) {
            static_cast<Recorder*>(u)->events.push_back({'M', 0, x, y});
        };
        reader.m_pfnLineTo = [](void* u, double x, double y) {
            static_cast<Recorder*>(u)->events.push_back({'L', 0, x, y});
        };
    }
};

Event Pt(char kind, int64_t x, int64_t y)
{
    return {kind, 0, x * kUnit, y * kUnit};
}

void ExpectEvents(const std::vector<Event>& got, const std::vector<Event>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
    {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_EQ(got[i].colour, want[i].colour) << i;
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << i;
    }
}

// A file: the header, the commands from 256 and the colour table right after them.
std::string XxxFile(const std::string& commands, const std::vector<uint32_t>& rgbs)
{
    std::string bytes(256, '\0');
    bytes[39] = static_cast<char>(rgbs.size() & 0xFF);
    bytes[40] = static_cast<char>(rgbs.size() >> 8);
    // The value at 252 is where the commands end. Six filler bytes follow, so the first colour
    // record starts at this value plus 6; two stitches give 260 and 266.
    const uint32_t table = static_cast<uint32_t>(256 + commands.size());
    for (int i = 0; i < 4; ++i)
        bytes[252 + i] = static_cast<char>(table >> (8 * i));
    bytes += commands;
    bytes += std::string(6, '\x55');
    for (uint32_t rgb : rgbs)
    {
        bytes += '\xAA';  // reserved
        bytes += static_cast<char>(rgb >> 16);
        bytes += static_cast<char>(rgb >> 8);
        bytes += static_cast<char>(rgb);
    }
    return bytes;
}

// Keeps the low byte of each value, so negative steps can be written directly: -5 becomes 0xFB.
std::string B(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

struct XxxFixture : ::testing::Test
{
    // Uses the same file name and the same reader each time, so a later call overwrites the file
    // and a test can check that nothing remains from the read before. A failed write is reported,
    // but reading goes on.
    bool Read(const std::string& bytes)
    {
        const std::string file = dir.File("f.xxx");
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        recorder.Attach(reader);
        return reader.Read(CDV_Path(file));
    }

    vrimtest::TempDir dir;
    Recorder recorder;
    CDV_FileEmbroideryXxx reader;
};

TEST(EmbroideryXxxScale, TenthMillimetresToInches)
{
    // Compared exactly, without a tolerance: a tenth of a millimetre is 1/254 inch, but the scale
    // in use is a neighbouring double that differs in the last digits.
    EXPECT_EQ(kDV_EmbroideryUnitToInch, kUnit);
    EXPECT_NE(kDV_EmbroideryUnitToInch, 1.0 / 254.0);
}

TEST_F(XxxFixture, StitchesOfOneColourMakeOnePath)
{
    // The steps end at (10, 0), (10, 20) and (5, 15). The expected path begins at the first
    // stitch's start, continues with the ends of the second and third, and repeats the last point;
    // (10, 0) doesn't appear. The colour bytes 11 22 33 come back with red lowest, as 0xFF332211.
    ASSERT_TRUE(Read(XxxFile(B({10, 0, 0, 20, -5, -5}), {0x112233})));
    EXPECT_EQ(reader.m_nStatus, 0);
    ASSERT_EQ(reader.m_pPattern->m_Blocks.size(), 1u);
    const auto& stitches = reader.m_pPattern->m_Blocks[0]->m_Stitches;
    ASSERT_EQ(stitches.size(), 3u);
    EXPECT_EQ(stitches[0].m_nStartX, 0);
    EXPECT_EQ(stitches[0].m_nEndX, 10);
    EXPECT_EQ(stitches[2].m_nEndX, 5);
    EXPECT_EQ(stitches[2].m_nEndY, 15);
    EXPECT_EQ(stitches[2].m_nKind, kDV_EmbroideryStitch);
    const CDV_FileEmbroideryThread* thread = reader.m_pPattern->m_pThreads->GetThread(0);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->m_nColor, uint64_t{0xFF332211});
    EXPECT_TRUE(thread->m_Name.IsEmpty());
    ExpectEvents(recorder.events, {{'B'}, {'C', 0xFF332211}, Pt('M', 0, 0), Pt('L', 10, 20),
                                   Pt('L', 5, 15), Pt('L', 5, 15), {'E'}});
}

TEST_F(XxxFixture, ConsecutiveStopsMakeABlockWithoutLines)
{
    // Two stitches reach (3, 3), and two stops then split the rest into further blocks. A stop
    // marker ends at (0, 0), not at the needle position, which carries on from (3, 3) to (6, 6)
    // and (7, 6). The table has one colour, so the later blocks are black.
    ASSERT_TRUE(Read(XxxFile(B({1, 1, 2, 2, 0x7F, 8, 0x7F, 8, 3, 3, 1, 0}), {0x0000FF})));
    ASSERT_EQ(reader.m_pPattern->m_Blocks.size(), 3u);
    const auto& middle = reader.m_pPattern->m_Blocks[1]->m_Stitches;
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_EQ(middle[0].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(middle[1].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(middle[1].m_nEndX, 0);
    // The stitch right after a stop is a move.
    EXPECT_EQ(reader.m_pPattern->m_Blocks[2]->m_Stitches[1].m_nKind, kDV_EmbroideryMove);
    ExpectEvents(recorder.events,
                 {{'B'}, {'C', 0xFFFF0000}, Pt('M', 0, 0), Pt('L', 3, 3), Pt('M', 0, 0), {'E'},
                  {'B'}, {'C', 0xFF000000}, Pt('M', 3, 3), Pt('M', 0, 0), {'E'},
                  {'B'}, {'C', 0xFF000000}, Pt('M', 3, 3), Pt('M', 6, 6), Pt('L', 7, 6),
                  Pt('L', 7, 6), {'E'}});
}

TEST_F(XxxFixture, LongMoveReadsSixteenBitSteps)
{
    // 0x7E and 0x7D are each followed by two signed little-endian 16-bit steps: 00 80 is -32768
    // and 34 12 is 0x1234. The one-byte stitch between them checks that normal steps resume after
    // a long move.
    ASSERT_TRUE(Read(XxxFile(B({0x7E, 0x00, 0x80, 0x00, 0x80, 1, 1, 0x7D, 0x34, 0x12, 0xFF, 0x7F}), {})));
    const auto& stitches = reader.m_pPattern->m_Blocks.at(0)->m_Stitches;
    ASSERT_EQ(stitches.size(), 3u);
    EXPECT_EQ(stitches[0].m_nEndX, -32768);
    EXPECT_EQ(stitches[0].m_nEndY, -32768);
    EXPECT_EQ(stitches[0].m_nKind, kDV_EmbroideryMove);
    EXPECT_EQ(stitches[2].m_nEndX, -32767 + 0x1234);
    EXPECT_EQ(stitches[2].m_nEndY, -32767 + 0x7FFF);
}

TEST_F(XxxFixture, CommandCodes)
{
    // 0x17 and 0x46 are ignored; 0x16 and 0x18 start blocks; 1 moves into a new block.
    ASSERT_TRUE(Read(XxxFile(B({1, 0, 0x7F, 0x17, 0x7F, 0x46, 1, 0, 0x7F, 0x16, 0x7F, 0x18,
                                0x7F, 1, 0xFE, 4, 2, 2}),
                             {0x010203, 0x040506})));
    // The two stitches reach (2, 0). Command 1 then takes the step 0xFE, 4, which is (-2, 4), and
    // so ends at (0, 4). Two colours serve the first two blocks and the third falls back to black.
    const auto& blocks = reader.m_pPattern->m_Blocks;
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0]->m_Stitches.size(), 3u);  // two stitches and the stop marker
    EXPECT_EQ(blocks[0]->m_Color.ToARGB(), 0xFF030201u);
    EXPECT_EQ(blocks[1]->m_Color.ToARGB(), 0xFF060504u);
    EXPECT_EQ(blocks[2]->m_Color.ToARGB(), 0xFF000000u);
    const auto& last = blocks[3]->m_Stitches;
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].m_nStartX, 2);
    EXPECT_EQ(last[0].m_nEndX, 0);
    EXPECT_EQ(last[0].m_nEndY, 4);
    EXPECT_EQ(last[0].m_nKind, kDV_EmbroideryMove);
    EXPECT_EQ(last[1].m_nKind, kDV_EmbroideryStitch);
    // The block before the colour change ends with a move marker.
    EXPECT_EQ(blocks[2]->m_Stitches.back().m_nKind, kDV_EmbroideryMove);
}

TEST_F(XxxFixture, BrokenFilesReadNothingWithoutFailing)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    std::string lowTable = XxxFile(B({1, 1, 2, 2}), {});
    lowTable[252] = 0;
    lowTable[253] = 1;  // 256: no room for commands
    // The colour count becomes 65,535 and the command end 0x7FFFFFFF, both far beyond the 260
    // bytes present. The reader must still create all threads and stop at the real end of the
    // data.
    std::string hugeCounts = XxxFile(B({1, 1, 0x7E, 0x00}), {});
    hugeCounts.resize(260);  // the file ends inside the long move
    hugeCounts[39] = '\xFF';
    hugeCounts[40] = '\xFF';
    hugeCounts[252] = '\xFF';
    hugeCounts[253] = '\xFF';
    hugeCounts[254] = '\xFF';
    hugeCounts[255] = '\x7F';
    std::string negativeTable = XxxFile(B({1, 1, 2, 2}), {});
    // Setting the top byte makes the stored 32-bit end negative when it's read as signed.
    negativeTable[255] = '\xFF';
    const Case cases[] = {
        {"short", std::string(100, '\x7F')},
        {"low table", lowTable},
        {"negative table", negativeTable},
    };
    for (const Case& c : cases)
    {
        recorder.events.clear();
        ASSERT_TRUE(Read(c.bytes)) << c.name;
        EXPECT_TRUE(reader.m_pPattern->m_Blocks.empty()) << c.name;
        EXPECT_TRUE(recorder.events.empty()) << c.name;
    }
    recorder.events.clear();
    ASSERT_TRUE(Read(hugeCounts));
    EXPECT_EQ(reader.m_pPattern->m_pThreads->GetCount(), 65535);
    ASSERT_EQ(reader.m_pPattern->m_Blocks.size(), 1u);
    const auto& stitches = reader.m_pPattern->m_Blocks[0]->m_Stitches;
    ASSERT_EQ(stitches.size(), 2u);
    EXPECT_EQ(stitches[1].m_nEndX, 1);  // the missing bytes read as 0
}

TEST_F(XxxFixture, MissingFileFailsWithStatusTwo)
{
    // Attaches by hand because the fixture's Read would create the file first.
    recorder.Attach(reader);
    EXPECT_FALSE(reader.Read(CDV_Path(dir.File("none.xxx"))));
    EXPECT_EQ(reader.m_nStatus, kDV_EmbroideryStatusCannotOpen);
    EXPECT_EQ(reader.m_pPattern, nullptr);
    EXPECT_TRUE(recorder.events.empty());
}

// Offset 39 is the first byte past a 39-byte file, so its 0xFF bytes must not leak into the colour
// count. A new reader for each case keeps earlier results out.
TEST_F(XxxFixture, HeaderFieldsPastTheEndOfAShortFileReadAsZero)
{
    // Shorter than the colour count's offset: no colours, whatever its first bytes hold.
    const struct
    {
        const char* what;
        std::string bytes;
        int64_t threads;
    } cases[] = {
        {"three bytes", B({0x61, 0x62, 0x63}), 0},
        {"thirty-nine bytes", std::string(39, '\xFF'), 0},
        {"whole file", XxxFile(B({1, 1}), {0x112233, 0x445566}), 2},
    };
    for (const auto& c : cases)
    {
        CDV_FileEmbroideryXxx fresh;
        const std::string file = dir.File("f.xxx");
        ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes)) << c.what;
        EXPECT_TRUE(fresh.Read(CDV_Path(file))) << c.what;
        ASSERT_NE(fresh.m_pPattern, nullptr) << c.what;
        EXPECT_EQ(fresh.m_pPattern->m_pThreads->GetCount(), c.threads) << c.what;
        // Only the whole file holds a stitch, so it alone may have blocks.
        EXPECT_TRUE(fresh.m_pPattern->m_Blocks.empty() == (c.threads == 0)) << c.what;
    }
}

}  // namespace

}  // namespace embroidery_xxx_test
