/*
 * Checks how .hus and .vip embroidery files are decoded into blocks of stitches, threads and
 * drawing events. The fixture writes built bytes to a temporary file and runs them through one
 * reader with a recorder attached; the tests then look at the reader's pattern, the recorded
 * events or both. Damaged input must make the read fail without events and without long work. The
 * last test calls the VIP colour routine directly, with a small table of its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "EmbroideryTestFiles.h"
#include "foundation/CDV_Path.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"
#include "support/TestSupport.h"

namespace embroidery_hus_test {

using namespace embroiderytest;

namespace {

// A HUS colour is a 16-bit little-endian thread index, so {3, 12} becomes 03 00 0C 00.
std::string HusColours(std::initializer_list<int> indices)
{
    std::string part;
    for (int index : indices)
        part += Le16(index);
    return part;
}

// Builds the value from the highest byte down and returns it signed: 2A 00 00 00 gives 42, FF FF
// FF FF gives -1. The caller must make sure that four bytes exist at the offset.
int64_t Le32At(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
    return static_cast<int32_t>(value);
}

struct HusTest : ::testing::Test
{
    // Clears the events first, so they belong to the latest read even when a test reads several
    // files with the same reader. Returns the reader's own result, which may be false on purpose.
    bool Read(const std::string& bytes, bool vip = false)
    {
        const std::string file = dir.File(vip ? "f.vip" : "f.hus");
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        recorder.events.clear();
        recorder.Attach(reader);
        return vip ? reader.ReadVip(CDV_Path(file)) : reader.ReadHus(CDV_Path(file));
    }

    vrimtest::TempDir dir;
    Recorder recorder;
    CDV_FileEmbroideryReader reader;
};

TEST_F(HusTest, CommandsColoursAndMoves)
{
    // The three lists run in parallel, one entry per stitch. Moves are signed bytes that add up: x
    // reaches 1 + 2 + 3 + 4 = 10 at the fourth command and 36 at the eighth, while the 0xFF in y
    // is -1 and keeps y at -1.
    const std::vector<uint8_t> commands = {0x10, 0x80, 0x84, 0x01, 0x81, 0x02, 0x90, 0x03};
    const std::vector<uint8_t> xs = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<uint8_t> ys = {0xFF, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(Read(HusFile(commands, xs, ys, HusColours({3, 12}), 2, 8)));
    const auto& blocks = reader.m_pPattern->m_Blocks;
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->m_Stitches.back().m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[1]->m_Stitches[0].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[1]->m_Stitches[4].m_nKind, kDV_EmbroideryEnd);
    ExpectEvents(recorder.events,
                 {{'N'}, {'C', 0xFF0000FF}, Pt('B', 0, 0), Pt('A', 3, -1), Pt('B', 0, 0), {'E'},
                  {'N'}, {'C', 0xFFFFFFFF}, Pt('B', 3, -1), Pt('A', 10, -1), Pt('B', 15, -1), Pt('A', 21, -1),
                  Pt('B', 28, -1), Pt('A', 36, -1), Pt('A', 36, -1), {'E'}});
}

TEST_F(HusTest, FirstColourChangeOpensTheFirstBlock)
{
    // The colour change comes before any stitch, so it must not leave an empty block in front or
    // move on to the second colour. That colour, index 5, still appears in the thread list.
    ASSERT_TRUE(Read(HusFile({0x84, 0x10}, {1, 1}, {0, 0}, HusColours({29, 5}), 2, 2)));
    const auto& blocks = reader.m_pPattern->m_Blocks;
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0]->m_Stitches.size(), 2u);
    EXPECT_EQ(blocks[0]->m_Stitches[0].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[0]->m_Color.ToARGB(), 0xFF000000u);  // index 29 has no thread
    EXPECT_EQ(reader.m_pPattern->m_pThreads->GetPointerAt(1)->m_nColor, 0xFF00FFFFu);
}

TEST_F(HusTest, ShortSectionsLimitTheStitches)
{
    // The header promises 5 stitches, but there are 4 commands, 3 x moves and 5 y moves. The
    // shortest list wins: 3 stitches, ending at x = 3 * 1 and y = 3 * 2.
    ASSERT_TRUE(Read(HusFile({0x10, 0x10, 0x10, 0x10}, {1, 1, 1}, {2, 2, 2, 2, 2}, "", 0, 5)));
    ASSERT_EQ(reader.m_pPattern->m_Blocks.size(), 1u);
    const auto& stitches = reader.m_pPattern->m_Blocks[0]->m_Stitches;
    ASSERT_EQ(stitches.size(), 3u);
    EXPECT_EQ(stitches[2].m_nEndX, 3);
    EXPECT_EQ(stitches[2].m_nEndY, 6);
    // N = 0: nothing to read, an empty pattern.
    ASSERT_TRUE(Read(HusFile({0x10}, {1}, {1}, "", 0, 0)));
    EXPECT_TRUE(reader.m_pPattern->m_Blocks.empty());
}

TEST_F(HusTest, DamagedHeadersAndSectionsFail)
{
    const std::string good = HusFile({0x10, 0x10}, {1, 1}, {1, 1}, "", 0, 2);
    const int64_t size = static_cast<int64_t>(good.size());
    // Patches one 32-bit header field in a copy of the good file. Offset 4 holds the stitch count;
    // 20, 24 and 28 hold the starts of the command, x and y sections. A section ends where the
    // next one starts, so two equal offsets make an empty one.
    auto with = [&](int64_t offset, int64_t value) {
        std::string bytes = good;
        bytes.replace(static_cast<size_t>(offset), 4, Le32(value));
        return bytes;
    };
    std::string garbage = good;
    // Leaves the count and the section offsets as they were, so the failure has to come from the
    // data itself.
    garbage.replace(42, 4, std::string(4, '\xFF'));
    struct Case
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"command section after x", with(20, size - 2)},
        {"negative command offset", with(20, -1)},
        {"empty command section", with(20, Le32At(good, 24))},
        {"empty x section", with(24, Le32At(good, 28))},
        {"y section past the end", with(28, size + 10)},
        {"empty y section", with(28, size)},
        {"too many stitches", with(4, 5000001)},
        {"forged stitch count", with(4, 0x7FFFFFFF)},
        {"undecodable section", garbage},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(Read(c.bytes)) << c.name;
        EXPECT_TRUE(recorder.events.empty()) << c.name;
    }
    // The same reader must still read a good file after the failures.
    ASSERT_TRUE(Read(good));
    EXPECT_FALSE(recorder.events.empty());
}

TEST_F(HusTest, ForgedCountWithATinySectionEndsFast)
{
    // Three sections of one byte each, at 42, 43 and 44, under a count of 2^31, which is negative
    // as a signed 32-bit number.
    std::string bytes = Layout(42, {{4, 4, int64_t{1} << 31}, {20, 4, 42}, {24, 4, 43}, {28, 4, 44}}, {{42, "\x01\x02\x03"}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Read(bytes));
    bytes.replace(4, 4, Le32(5000000));
    // The result is left open on purpose; for this count the time limit is what matters.
    Read(bytes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(HusTest, VipColoursStayBlackWithoutTheTable)
{
    // The colour part starts with its size in bytes: 8 for two colours of four bytes. The colour
    // bytes are not zero, so black blocks show that they were not used as they stand.
    const std::string twoColours = Le32(8) + Bytes({0x12, 0x34, 0x56, 0, 0x78, 0x9A, 0xBC, 0});
    for (const auto& [count, part] : {std::pair<int64_t, std::string>{0, Le32(0)}, {2, twoColours}})
    {
        ASSERT_TRUE(Read(HusFile({0x10, 0x84, 0x10}, {1, 1, 1}, {1, 1, 1}, part, count, 3), true)) << count;
        EXPECT_EQ(reader.m_pPattern->m_pThreads->GetCount(), count);
        for (const auto& block : reader.m_pPattern->m_Blocks)
            EXPECT_EQ(block->m_Color.ToARGB(), 0xFF000000u) << count;
        EXPECT_EQ(reader.m_pPattern->m_Blocks.size(), 2u);
    }
}

TEST(EmbroideryVipColours, DescramblingRule)
{
    // Worked through: byte 0 has no predecessor, so 0x10 ^ 1 = 0x11; then 1 ^ 0x20 ^ 2 = 0x23 and
    // 2 ^ 0x30 ^ 3 = 0x31. Byte 0 becomes the lowest colour byte, and alpha is set to 0xFF. The
    // second colour needs table bytes from index 4 on, and the table ends after that one.
    const uint8_t raw[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t table[] = {0x10, 0x20, 0x30, 0x40, 0x50};
    // Byte i = raw[i - 1] ^ table[i] ^ raw[i]; the second colour runs past the table: black.
    EXPECT_EQ(DescrambleVipColours(raw, 2, table, sizeof table), (std::vector<uint64_t>{0xFF312311u, 0xFF000000u}));
    EXPECT_EQ(DescrambleVipColours(raw, 2, nullptr, 0), (std::vector<uint64_t>{0xFF000000u, 0xFF000000u}));
}

}  // namespace

}  // namespace embroidery_hus_test
