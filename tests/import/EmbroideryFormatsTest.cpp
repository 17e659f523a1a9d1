/*
 * Writes small embroidery files byte by byte into a temporary folder, reads them back and checks
 * the result. The PES reader and the general reader both leave blocks of stitches behind, each
 * block with a colour. A Recorder attached before the read collects the drawing events sent out
 * during it. Stitches hold absolute positions that run on from block to block, so the expected
 * points are sums of the steps in the file. Failed reads are checked through the reader's status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EmbroideryTestFiles.h"
#include "foundation/CDV_Path.h"
#include "import/internal/CDV_FileBrotherPesReader.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"
#include "support/TestSupport.h"

namespace embroidery_formats_test {

using namespace embroiderytest;

namespace {




// The test framework makes a new fixture for each test, so folder and recorder start empty there.
// Within one test they are shared: loops write over the same file name and must clear the events
// themselves. The aliases below give the formats suite names of their own over this one type.
struct FormatFixture : ::testing::Test
{
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string file = dir.File(name);
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        return file;
    }

    vrimtest::TempDir dir;
    Recorder recorder;
};

using PesTest = FormatFixture;

TEST_F(PesTest, BarePecAndPesSectionsReadAlike)
{
    // The steps (10, 20) and (63, -64) add up to (73, -44), where the second block starts after
    // the colour change 0xFE 0xB0. The end of the first stitch of either block, (10, 20) or (72,
    // -45), does not appear among the events.
    const std::string section = PecSection({5, 29}, Bytes({0x0A, 0x14, 0x3F, 0x40, 0xFE, 0xB0, 0x02, 0x7F, 0x7F, 0x01, 0x01, 0xFF, 0x00}));
    std::vector<std::vector<Event>> runs;
    for (const std::string& bytes : {"#PEC0001" + section, PesFile(section)})
    {
        CDV_FileBrotherPesReader reader;
        recorder.events.clear();
        recorder.Attach(reader);
        ASSERT_TRUE(reader.Read(CDV_Path(Write("f.pes", bytes))));
        // This copies the events, because the next pass clears the recorder.
        runs.push_back(recorder.events);
    }
    // Red 237, 23, 31 then white 240; 0x3F is +63 and 0x40 is -64; 0x7F is -1. No repeated
    // last point.
    ExpectEvents(runs[0], {{'N'}, {'C', 0xFF1F17ED}, Pt('B', 0, 0), Pt('A', 73, -44), Pt('B', 0, 0), {'E'},
                           {'N'}, {'C', 0xFFF0F0F0}, Pt('B', 73, -44), Pt('A', 73, -44), Pt('B', 0, 0), {'E'}});
    ExpectEvents(runs[1], runs[0]);
}

TEST_F(PesTest, LongMovesAndTypes)
{
    // A byte with 0x80 set starts a two-byte step: the low 12 bits are a signed number and the
    // bits 0x10 and 0x20 mark a jump and a trim. 0x87 0xD0 holds 0x7D0 = 2000, and 0x9F 0xFF holds
    // 0xFFF = -1 as a jump. x and y choose their form separately, so 0x01 0xA0 0x05 is a short 1
    // and a long 5. When both marks occur, the jump wins.
    struct Case
    {
        std::string bytes;
        int64_t dx, dy;
        int kind;
    } cases[] = {
        {Bytes({0x87, 0xD0, 0x00}), 2000, 0, kDV_EmbroideryPesStitch},
        {Bytes({0x9F, 0xFF, 0x00}), -1, 0, kDV_EmbroideryPesJump},
        {Bytes({0xA0, 0x00, 0x00}), 0, 0, kDV_EmbroideryPesTrim},
        {Bytes({0x90, 0x00, 0x00}), 0, 0, kDV_EmbroideryPesJump},
        {Bytes({0x01, 0xA0, 0x05}), 1, 5, kDV_EmbroideryPesTrim},
        {Bytes({0xA0, 0x00, 0xB0, 0x02}), 0, 2, kDV_EmbroideryPesJump},
        {Bytes({0x01, 0x8F, 0xFE}), 1, -2, kDV_EmbroideryPesStitch},
    };
    for (const Case& c : cases)
    {
        CDV_FileBrotherPesReader reader;
        ASSERT_TRUE(reader.Read(CDV_Path(Write("m.pec", "#PEC0001" + PecSection({1}, c.bytes + Bytes({0xFF, 0x00}))))));
        ASSERT_EQ(reader.m_pPecBlock->m_Blocks.size(), 1u);
        const auto& stitches = reader.m_pPecBlock->m_Blocks[0]->m_Stitches;
        ASSERT_EQ(stitches.size(), 2u);
        EXPECT_EQ(stitches[0].m_nEndX, c.dx);
        EXPECT_EQ(stitches[0].m_nEndY, c.dy);
        EXPECT_EQ(stitches[0].m_nKind, c.kind);
        // The end mark is stored as a stitch of its own. Its position is 0, not the last one
        // reached.
        EXPECT_EQ(stitches[1].m_nKind, kDV_EmbroideryPesEnd);
        EXPECT_EQ(stitches[1].m_nEndX, 0);
    }
}

TEST_F(PesTest, ColourIndicesAndPalette)
{
    // N = 0 and N = 1 read one index byte; blocks past the list and indices of 65 and more are
    // black.
    const std::string stitches = Bytes({1, 1, 0xFE, 0xB0, 0, 1, 1, 0xFE, 0xB0, 0, 1, 1, 0xFF, 0});
    struct Case
    {
        std::vector<int> indices;
        int count;
        uint32_t colours[3];
    } cases[] = {
        {{13, 64}, 0, {0xFF00FFFF, 0xFF000000, 0xFF000000}},
        {{13, 64}, 1, {0xFF00FFFF, 0xFF000000, 0xFF000000}},
        {{13, 64}, 2, {0xFF00FFFF, 0xFFC8C8FF, 0xFF000000}},
        {{65, 1, 2}, 3, {0xFF000000, 0xFF7C1F0E, 0xFFA3550A}},
    };
    for (const Case& c : cases)
    {
        CDV_FileBrotherPesReader reader;
        // The count is given apart from the list, so a file can claim fewer indices than it holds.
        // With {13, 64} and a count of 1, only the first block gets a palette colour.
        ASSERT_TRUE(reader.Read(CDV_Path(Write("c.pec", "#PEC0001" + PecSection(c.indices, stitches, c.count)))));
        const auto& blocks = reader.m_pPecBlock->m_Blocks;
        ASSERT_EQ(blocks.size(), 3u);
        // Even a count of 0 leaves one index in the list.
        EXPECT_EQ(reader.m_pPecBlock->m_ColorIndices.size(), static_cast<size_t>(c.count < 1 ? 1 : c.count));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(blocks[static_cast<size_t>(i)]->m_Color.ToARGB(), c.colours[i]) << i;
        EXPECT_EQ(blocks[0]->m_Stitches.back().m_nKind, kDV_EmbroideryPesColorChange);
    }
}

TEST_F(PesTest, HeaderChecks)
{
    const std::string section = PecSection({1}, Bytes({1, 1, 2, 2, 0xFF, 0}));
    // The first 0xFF is followed by 0x01 and must not end the scan; the pair 0xFF 0xFF comes after
    // it. The 501 bytes of 0x01 below hold no pair within the tries allowed.
    std::string scanned = PesFile(section, 0x1234, Bytes({0x00, 0xFF, 0x01, 0xFF, 0xFF}));
    std::string noPair = PesFile(section, 0x1234, std::string(501, '\x01'));
    std::string farOffset = PesFile(section);
    // The four bytes at offset 8 say where the stitch section starts, low byte first. The size of
    // the file is the first position that lies outside it.
    farOffset.replace(8, 4, Le32(static_cast<int64_t>(farOffset.size())));
    std::string negativeOffset = PesFile(section);
    negativeOffset.replace(8, 4, Le32(-4));
    struct Case
    {
        const char* name;
        std::string bytes;
        // A true result does not promise anything to draw: the file without "LA:" reads well and
        // sends no events. The good files send six, which is one block with its colour and three
        // points between start and end.
        bool read;
        size_t events;
    } cases[] = {
        {"pec", "#PEC0001" + section, true, 6},
        {"pex", "#PEX0001" + section, false, 0},
        {"pes", PesFile(section), true, 6},
        {"scan", scanned, true, 6},
        {"no pair in 500 tries", noPair, false, 0},
        {"offset past the end", farOffset, false, 0},
        {"negative offset", negativeOffset, false, 0},
        {"no LA:", "#PEC0001" + std::string(600, '\0'), true, 0},
    };
    for (const Case& c : cases)
    {
        CDV_FileBrotherPesReader reader;
        recorder.events.clear();
        recorder.Attach(reader);
        EXPECT_EQ(reader.Read(CDV_Path(Write("h.pes", c.bytes))), c.read) << c.name;
        EXPECT_EQ(recorder.events.size(), c.events) << c.name;
    }
    CDV_FileBrotherPesReader reader;
    EXPECT_FALSE(reader.Read(CDV_Path(dir.File("none.pes"))));
    EXPECT_EQ(reader.m_nStatus, kDV_EmbroideryStatusCannotOpen);
}

using DstTest = FormatFixture;


TEST_F(DstTest, BalancedTernaryRecords)
{
    // A step is a sum of powers of three, each added, subtracted or left out. With all five added
    // it reaches 1 + 3 + 9 + 27 + 81 = 121, the longest step of one record. 0x05 0x05 0x07 adds
    // them for x and 0x0A 0x0A 0x0B subtracts them. 0x80 in the third byte makes the record a
    // jump.
    struct Case
    {
        std::string record;
        int64_t dx, dy;
        int kind;
    } cases[] = {
        {Bytes({0x01, 0x00, 0x03}), 1, 0, kDV_EmbroideryStitch},
        {Bytes({0x00, 0x00, 0x03}), 0, 0, kDV_EmbroideryStitch},
        {Bytes({0x05, 0x05, 0x07}), 121, 0, kDV_EmbroideryStitch},
        {Bytes({0x0A, 0x0A, 0x0B}), -121, 0, kDV_EmbroideryStitch},
        {Bytes({0xA0, 0xA0, 0x23}), 0, 121, kDV_EmbroideryStitch},
        {Bytes({0x50, 0x50, 0x13}), 0, -121, kDV_EmbroideryStitch},
        {Bytes({0x80, 0x00, 0x83}), 0, 1, kDV_EmbroideryJump},
    };
    for (const Case& c : cases)
    {
        // Checks the helper that encodes records against the bytes written by hand. The third byte
        // is left out of the comparison because it also carries the record's kind.
        if (c.kind == kDV_EmbroideryStitch)
            EXPECT_EQ(DstRecord(static_cast<int>(c.dx), static_cast<int>(c.dy)).substr(0, 2), c.record.substr(0, 2));
        CDV_FileEmbroideryReader reader;
        // 0xF3 ends the pattern. The stitch behind it is there to show that reading stops.
        ASSERT_TRUE(reader.ReadDst(CDV_Path(Write("r.dst", DstFile("", c.record + Bytes({0, 0, 0xF3, 1, 0, 3}))))));
        ASSERT_EQ(reader.m_pPattern->m_Blocks.size(), 1u);
        const auto& stitches = reader.m_pPattern->m_Blocks[0]->m_Stitches;
        ASSERT_EQ(stitches.size(), 1u);  // nothing after the end record
        EXPECT_EQ(stitches[0].m_nEndX, c.dx);
        EXPECT_EQ(stitches[0].m_nEndY, c.dy);
        EXPECT_EQ(stitches[0].m_nKind, c.kind);
    }
}

TEST_F(DstTest, ColourChangesTakeTheHeaderThreads)
{
    // 0xC3 is a colour change (0x40 wins over 0x80); "tc" works as "TC"; "#" gives 0.
    const std::string header = "LA:x\rTC:FF0000\rtc:00ff00,1\rTC:#123456\r";
    // Two stitches, a colour change, a jump, a colour change, two stitches, a colour change and
    // one stitch make four blocks. The header has three threads, so the fourth block falls back to
    // black.
    const std::string records = Bytes({1, 0, 3, 1, 0, 3, 0, 0, 0xC3, 0x80, 0, 0x83, 0, 0, 0xC3, 1, 0, 3, 1, 0, 3, 0, 0, 0xC3, 1, 0, 3, 1});
    CDV_FileEmbroideryReader reader;
    recorder.Attach(reader);
    ASSERT_TRUE(reader.ReadDst(CDV_Path(Write("c.dst", DstFile(header, records)))));
    const auto& threads = *reader.m_pPattern->m_pThreads;
    ASSERT_EQ(threads.GetCount(), 3);
    EXPECT_EQ(threads.GetThread(0)->m_nColor, 0xFF0000u);
    EXPECT_EQ(threads.GetThread(1)->m_nColor, 0x00FF00u);
    EXPECT_EQ(threads.GetThread(2)->m_nColor, 0u);
    const auto& blocks = reader.m_pPattern->m_Blocks;
    ASSERT_EQ(blocks.size(), 4u);
    // A colour change is stored twice, as the last stitch of the block it closes and the first of
    // the block it opens.
    EXPECT_EQ(blocks[0]->m_Stitches.back().m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[1]->m_Stitches[0].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[1]->m_Stitches[1].m_nKind, kDV_EmbroideryJump);
    // The block with only a colour change and a jump draws nothing; the trailing byte is ignored.
    ExpectEvents(recorder.events,
                 {{'N'}, {'C', 0xFFFF0000}, Pt('B', 0, 0), Pt('A', 2, 0), Pt('B', 0, 0), {'E'},
                  {'N'}, {'C', 0xFF00FF00}, Pt('B', 2, 0), Pt('B', 2, 1), Pt('B', 0, 0), {'E'},
                  {'N'}, {'C', 0xFF000000}, Pt('B', 2, 1), Pt('A', 3, 1), Pt('A', 4, 1), Pt('B', 0, 0), {'E'},
                  {'N'}, {'C', 0xFF000000}, Pt('B', 4, 1), Pt('A', 5, 1), Pt('A', 5, 1), {'E'}});
}

TEST_F(DstTest, ShortFilesHaveNoRecords)
{
    CDV_FileEmbroideryReader reader;
    recorder.Attach(reader);
    // Ten bytes end inside the header. The read succeeds and leaves a pattern without blocks,
    // whereas a file that cannot be opened fails with a status.
    ASSERT_TRUE(reader.ReadDst(CDV_Path(Write("s.dst", "TC:0000FF\r"))));
    EXPECT_TRUE(reader.m_pPattern->m_Blocks.empty());
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(reader.ReadDst(CDV_Path(dir.File("none.dst"))));
    EXPECT_EQ(reader.m_nStatus, kDV_EmbroideryStatusCannotOpen);
}

using ExpTest = FormatFixture;

TEST_F(ExpTest, Records)
{
    // Steps are signed bytes, so 0xFE is -2. 0x80 starts a command only with certain second bytes:
    // 0x80 0x08 is an ordinary stitch of (-128, 8). After 0x80 0x02 the step (16, 2) stays a
    // stitch while (16, 5) becomes a move. 0x80 0x80 drops the step behind it. Moves and stops
    // open a new block.
    struct Case
    {
        std::string bytes;
        int64_t dx, dy;
        int kind;
        size_t blocks;
    } cases[] = {
        {Bytes({0x10, 0xFE}), 16, -2, kDV_EmbroideryStitch, 1},
        {Bytes({0x80, 0x02, 0x10, 0x02}), 16, 2, kDV_EmbroideryStitch, 1},
        {Bytes({0x80, 0x02, 0x10, 0x05}), 16, 5, kDV_EmbroideryMove, 2},
        {Bytes({0x80, 0x04, 0xF0, 0x05}), -16, 5, kDV_EmbroideryMove, 2},
        {Bytes({0x80, 0x01, 0x00, 0x00}), 0, 0, kDV_EmbroideryStop, 2},
        {Bytes({0x80, 0x08}), -128, 8, kDV_EmbroideryStitch, 1},
        {Bytes({0x80, 0x80, 0x33, 0x44}), 0, 0, kDV_EmbroideryMove, 2},
    };
    for (const Case& c : cases)
    {
        CDV_FileEmbroideryReader reader;
        ASSERT_TRUE(reader.ReadExp(CDV_Path(Write("r.exp", Bytes({1, 1}) + c.bytes + Bytes({1})))));
        const auto& blocks = reader.m_pPattern->m_Blocks;
        ASSERT_EQ(blocks.size(), c.blocks);
        const auto& last = blocks.back()->m_Stitches;
        // In a single block the record follows the leading (1, 1) stitch and has index 1. When it
        // opens a second block, it is the first stitch there.
        const CDV_FileEmbroideryStitch& s = last[c.blocks == 1 ? 1 : 0];
        EXPECT_EQ(s.m_nEndX - s.m_nStartX, c.dx);
        EXPECT_EQ(s.m_nEndY - s.m_nStartY, c.dy);
        EXPECT_EQ(s.m_nKind, c.kind);
        // The lone last byte reads with a missing 0: a stitch of (1, 0).
        EXPECT_EQ(last.back().m_nEndX - last.back().m_nStartX, 1);
        EXPECT_EQ(last.back().m_nEndY, last.back().m_nStartY);
        if (c.blocks == 2)
        {
            // The closed block ends in a stitch of the same kind, but its position is 0 and not
            // where the needle stood.
            EXPECT_EQ(blocks[0]->m_Stitches.back().m_nKind, c.kind);
            EXPECT_EQ(blocks[0]->m_Stitches.back().m_nEndX, 0);
            EXPECT_EQ(blocks[1]->m_Color.ToARGB(), 0xFF000000u);
        }
    }
}

using JanomeTest = FormatFixture;


TEST_F(JanomeTest, CatalogueRows)
{
    CDV_FileEmbroideryThreadList list;
    LoadJanomeThreads(list);
    ASSERT_EQ(list.GetCount(), 78);
    EXPECT_STREQ(list.GetThread(0)->m_Name.GetBuffer(), "Black");
    EXPECT_EQ(list.GetThread(0)->m_nCode, 2);
    EXPECT_STREQ(list.GetThread(41)->m_Name.GetBuffer(), "Red");
    EXPECT_EQ(list.GetThread(41)->m_nColor, 0xFF0000FFu);
    EXPECT_STREQ(list.GetThread(77)->m_Name.GetBuffer(), "Bamboo");
    // A row's code is not its index: the last row, 77, has code 224. Indices outside the list give
    // a null pointer, so callers have to check before using the thread.
    EXPECT_EQ(list.GetThread(77)->m_nCode, 224);
    EXPECT_EQ(list.GetThread(77)->m_nColor, 0xFF81BEE3u);
    EXPECT_EQ(list.GetThread(78), nullptr);
    EXPECT_EQ(list.GetThread(-1), nullptr);
    // Loading replaces what the list held. Otherwise the count would be 78 + 29 = 107.
    LoadHusqvarnaThreads(list);
    ASSERT_EQ(list.GetCount(), 29);
    EXPECT_STREQ(list.GetThread(28)->m_Name.GetBuffer(), "Light Brown");
    EXPECT_EQ(list.GetThread(28)->m_nColor, 0xFF0A5AAFu);
}

TEST_F(JanomeTest, JefCodesPickCatalogueColours)
{
    // 80 reduces to 1 ("Black"), 79 to 0 (no thread), 2 is "White"; -1 is taken unsigned.
    const std::string stitches = Bytes({1, 1, 0x80, 0x03, 2, 2, 1, 1, 0x80, 0x11, 0, 0, 1, 1, 0x80, 0x01, 0, 0, 1, 1,
                                        0x80, 0x01, 0, 0, 1, 1, 0x80, 0x10, 9});
    CDV_FileEmbroideryReader reader;
    ASSERT_TRUE(reader.ReadJef(CDV_Path(Write("c.jef", JefFile({80, 79, 2, -1}, stitches)))));
    const auto& threads = *reader.m_pPattern->m_pThreads;
    // Codes are stored already reduced modulo 79. Code n then picks catalogue row n - 1, which
    // leaves 0 without a thread and drawn in black.
    EXPECT_EQ(threads.m_Codes, (std::vector<int64_t>{1, 0, 2, 50}));
    const auto& blocks = reader.m_pPattern->m_Blocks;
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0]->m_Color.ToARGB(), 0xFF000000u);
    EXPECT_EQ(blocks[1]->m_Color.ToARGB(), 0xFF000000u);
    EXPECT_EQ(blocks[2]->m_Color.ToARGB(), 0xFFF0F0F0u);
    // -1 taken as an unsigned 64-bit number is 50 modulo 79: catalogue row 49, "Dark Sepia".
    EXPECT_EQ(blocks[3]->m_Color.ToARGB(), 0xFF25265Cu);
    EXPECT_EQ(blocks[4]->m_Color.ToARGB(), 0xFF000000u);
    EXPECT_EQ(blocks[0]->m_Stitches.back().m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[1]->m_Stitches[0].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(blocks[1]->m_Stitches[0].m_nEndX, 3);  // the colour change moves (2, 2)
}

TEST_F(JanomeTest, JefRecords)
{
    struct Case
    {
        std::string bytes;
        int64_t dx, dy;
        int kind;
    } cases[] = {
        {Bytes({0x80, 0x06, 0x05, 0xFB}), 5, -5, kDV_EmbroideryMove},
        {Bytes({0x80, 0x08}), -128, 8, kDV_EmbroideryStitch},
        {Bytes({0x10, 0xF0}), 16, -16, kDV_EmbroideryStitch},
    };
    for (const Case& c : cases)
    {
        CDV_FileEmbroideryReader reader;
        ASSERT_TRUE(reader.ReadJef(CDV_Path(Write("r.jef", JefFile({}, Bytes({1, 1}) + c.bytes + Bytes({0x80, 0x10}))))));
        const auto& stitches = reader.m_pPattern->m_Blocks.at(0)->m_Stitches;
        ASSERT_EQ(stitches.size(), 2u);
        // The leading stitch ends at (1, 1), so taking 1 off leaves the step of the record under
        // test. The closing 0x80 0x10 ends the pattern without adding a stitch.
        EXPECT_EQ(stitches[1].m_nEndX - 1, c.dx);
        EXPECT_EQ(stitches[1].m_nEndY - 1, c.dy);
        EXPECT_EQ(stitches[1].m_nKind, c.kind);
    }
    // The last byte is never used: a file ending in a stitch drops it.
    CDV_FileEmbroideryReader reader;
    ASSERT_TRUE(reader.ReadJef(CDV_Path(Write("e.jef", JefFile({}, Bytes({1, 1, 2, 2}))))));
    EXPECT_EQ(reader.m_pPattern->m_Blocks.at(0)->m_Stitches.size(), 1u);
    // A stitch count below -99 reads no stitches.
    ASSERT_TRUE(reader.ReadJef(CDV_Path(Write("n.jef", JefFile({}, Bytes({1, 1, 2, 2, 0}), -100)))));
    EXPECT_TRUE(reader.m_pPattern->m_Blocks.empty());
    // -99 is the lowest count that still reads stitches. The extra 0 takes the place of the unused
    // last byte, so both stitches survive here, unlike in the file before these two.
    ASSERT_TRUE(reader.ReadJef(CDV_Path(Write("m.jef", JefFile({}, Bytes({1, 1, 2, 2, 0}), -99)))));
    EXPECT_EQ(reader.m_pPattern->m_Blocks.at(0)->m_Stitches.size(), 2u);
}

TEST_F(JanomeTest, JefForgedColourCountStopsAtTheData)
{
    std::string bytes = JefFile({2}, Bytes({1, 1, 2, 2, 0}));
    // The number of colours sits at offset 24, low byte first. With 2147483647 claimed and one
    // code written, the reader has to stop where the bytes run out and not trust the count.
    bytes.replace(24, 4, Le32(0x7FFFFFFF));
    CDV_FileEmbroideryReader reader;
    ASSERT_TRUE(reader.ReadJef(CDV_Path(Write("f.jef", bytes))));
    EXPECT_LE(reader.m_pPattern->m_pThreads->m_Codes.size(), 2u);
}


TEST_F(JanomeTest, SewMovesAndDrops)
{
    // A move, then two stitches: the first is a move, the run starts at the second. 0x7F 0x00 is
    // dropped and makes the next stitch a move. A colour change without a block adds nothing.
    const std::string stitches = Bytes({0x80, 0x01, 2, 0, 1, 0, 0x80, 0x02, 10, 0, 3, 0, 4, 0, 0x7F, 0x00, 5, 0, 6, 0,
                                        0x80, 0x01, 1, 1, 2, 2, 0x80, 0x10, 1, 1});
    CDV_FileEmbroideryReader reader;
    recorder.Attach(reader);
    ASSERT_TRUE(reader.ReadSew(CDV_Path(Write("s.sew", SewFile({2, 42, 0}, stitches)))));
    const auto& blocks = reader.m_pPattern->m_Blocks;
    // There are two colour changes but only two blocks, because the first one finds no block to
    // close. It does not use up a colour either: the first block still takes code 2, white, and
    // the second takes 42, red.
    ASSERT_EQ(blocks.size(), 2u);
    const auto& first = blocks[0]->m_Stitches;
    ASSERT_EQ(first.size(), 8u);
    // x runs 2, 3, 13, 16, 20, 25, 31, 32 through these stitches. The stitch after the move
    // command and the stitch after the dropped record both turn into moves; the one that follows
    // each of them sews again.
    const int kinds[] = {kDV_EmbroideryStop, kDV_EmbroideryStitch, kDV_EmbroideryMove, kDV_EmbroideryMove,
                         kDV_EmbroideryStitch, kDV_EmbroideryMove, kDV_EmbroideryStitch, kDV_EmbroideryStop};
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].m_nKind, kinds[i]) << i;
    EXPECT_EQ(first[5].m_nEndX, 25);  // the dropped record did not move
    // The colour change moves by (1, 1) to (32, 1), and the stitch of (2, 2) after it ends at (34,
    // 3). That stitch is the only one in the last block, so its point comes twice.
    ExpectEvents(recorder.events, {{'N'}, {'C', 0xFFF0F0F0}, Pt('B', 0, 0), Pt('A', 3, 0), Pt('B', 13, 0), Pt('B', 16, 0),
                                   Pt('A', 20, 0), Pt('B', 25, 0), Pt('A', 31, 0), Pt('B', 0, 0), {'E'},
                                   {'N'}, {'C', 0xFF0000FF}, Pt('B', 31, 0), Pt('A', 34, 3), Pt('A', 34, 3), {'E'}});
}


TEST_F(JanomeTest, XxxEndValueAndBlocks)
{
    {
        CDV_FileEmbroideryReader reader;
        // With an end value of 256 no stitch is read although four bytes are present. The colour
        // table is still loaded.
        ASSERT_TRUE(reader.ReadXxx(CDV_Path(Write("a.xxx", XxxFile(Bytes({1, 1, 2, 2}), {0x102030}, 256)))));
        EXPECT_TRUE(reader.m_pPattern->m_Blocks.empty());
        ASSERT_EQ(reader.m_pPattern->m_pThreads->GetCount(), 1);
    }
    // 0x7F 0x08 opens a block with the next colour; the stitch after it moves, the next sews.
    CDV_FileEmbroideryReader reader;
    recorder.Attach(reader);
    // 0x7E starts a long move with two 16-bit steps, low byte first: 0x10 0x00 is 16 and 0xFB 0xFF
    // is -5.
    ASSERT_TRUE(reader.ReadXxx(CDV_Path(Write("b.xxx", XxxFile(Bytes({1, 1, 0x7F, 0x08, 2, 2, 3, 3, 0x7E, 0x10, 0x00, 0xFB, 0xFF}),
                                                            {0x0000FF, 0x00FF00})))));
    const auto& blocks = reader.m_pPattern->m_Blocks;
    ASSERT_EQ(blocks.size(), 2u);
    const auto& second = blocks[1]->m_Stitches;
    ASSERT_EQ(second.size(), 4u);
    // The block starts with a stop for the colour change itself, which makes four stitches out of
    // three steps.
    EXPECT_EQ(second[0].m_nKind, kDV_EmbroideryStop);
    EXPECT_EQ(second[1].m_nKind, kDV_EmbroideryMove);
    EXPECT_EQ(second[2].m_nKind, kDV_EmbroideryStitch);
    EXPECT_EQ(second[3].m_nKind, kDV_EmbroideryMove);
    EXPECT_EQ(second[3].m_nEndX - second[3].m_nStartX, 16);
    EXPECT_EQ(second[3].m_nEndY - second[3].m_nStartY, -5);
    EXPECT_EQ(blocks[1]->m_Color.ToARGB(), 0xFF00FF00u);
}

TEST_F(JanomeTest, FilesAboveTheSizeCapAreRefused)
{
    // A sparse file one byte over 64 MiB: refused before anything is read.
    const std::string file = Write("big.dst", "TC:FF0000\r");
    // As a DST file the short text alone would be read successfully, so the size is what causes
    // the refusal.
    std::filesystem::resize_file(file, static_cast<uintmax_t>(kDV_EmbroideryMaxFileBytes) + 1);
    using Read = bool (CDV_FileEmbroideryReader::*)(const CDV_Path&);
    // The read methods share one signature, so a member pointer can run the same check over all
    // seven formats.
    for (Read read : {&CDV_FileEmbroideryReader::ReadDst, &CDV_FileEmbroideryReader::ReadExp,
                      &CDV_FileEmbroideryReader::ReadJef, &CDV_FileEmbroideryReader::ReadSew,
                      &CDV_FileEmbroideryReader::ReadXxx, &CDV_FileEmbroideryReader::ReadHus,
                      &CDV_FileEmbroideryReader::ReadVip})
    {
        // A new reader for each format keeps the status of the one before from passing for this
        // one's.
        CDV_FileEmbroideryReader reader;
        EXPECT_FALSE((reader.*read)(CDV_Path(file)));
        EXPECT_EQ(reader.m_nStatus, kDV_EmbroideryStatusTooLarge);
        // The refusal comes before a pattern is made, so the pointer stays null. Callers must look
        // at the result first.
        EXPECT_EQ(reader.m_pPattern, nullptr);
    }
    CDV_FileBrotherPesReader pes;
    EXPECT_FALSE(pes.Read(CDV_Path(file)));
    EXPECT_EQ(pes.m_nStatus, kDV_EmbroideryStatusTooLarge);
    std::filesystem::remove(file);
}

}  // namespace

}  // namespace embroidery_formats_test
