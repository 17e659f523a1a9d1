// Janome JEF and SEW files and Singer XXX files.
#include "foundation/CDV_Path.h"
#include "import/internal/CDV_FileEmbroideryBuilder.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"

namespace {

constexpr int64_t kJefColourCountOffset = 24;
constexpr int64_t kJefCodesOffset = 116;
constexpr int64_t kJefLowestStitchCount = -99;
// One more than the 78 rows of the Janome table, so a reduced code is 0 to 78: 0 for no thread, 1
// to 78 for a row.
constexpr uint64_t kJefCodeModulus = 79;
constexpr int64_t kSewStitchOffset = 7544;
constexpr int64_t kXxxColourCountOffset = 39;
constexpr int64_t kXxxEndOffset = 252;
constexpr int64_t kXxxCommandsOffset = 256;
constexpr int64_t kXxxColourEntrySkip = 6;

// JEF reads a byte only when another follows it: the file's last byte is never used.
struct JefBytes
{
    CDV_BitReader& reader;
    bool ended = false;

    // Returns 0 once the data has ended, which looks like a real zero byte, so callers must test
    // ended before they use the value. The flag stays set after the first miss.
    uint8_t Next()
    {
        if (ended || reader.GetRemaining() < 2)
        {
            ended = true;
            return 0;
        }
        return reader.ReadByte();
    }
};

// Codes that may follow 0x7F without starting a block or adding a record. ReadXxx still clears its
// after-stop state on them.
bool IsXxxIgnoredCode(uint8_t code)
{
    return code == 0 || (code >= 2 && code <= 7) || code == 0x17 || code == 0x46;
}

}  // namespace

// Reads the colour codes, then walks two-byte records in which 0x80 as the first byte introduces a
// command. An unusable stitch count or offset leaves the pattern without blocks, and the call
// still succeeds.
bool CDV_FileEmbroideryReader::ReadJef(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    CDV_FileEmbroideryThreadList& threads = *m_pPattern->m_pThreads;
    LoadJanomeThreads(threads);

    const int64_t stitchOffset = m_Reader.ReadInt32();
    EmbroiderySeek(m_Reader, kJefColourCountOffset);
    const int64_t colours = m_Reader.ReadInt32();
    const int64_t stitchCount = m_Reader.ReadInt32();
    EmbroiderySeek(m_Reader, kJefCodesOffset);
    const int64_t codes = EmbroideryCountThatFits(m_Reader, colours, 4);
    // The remainder brings any code into 0 to 78: code 80 becomes 1, the first row of the table.
    // The unsigned cast keeps the result from being negative.
    for (int64_t i = 0; i < codes; ++i)
        threads.m_Codes.push_back(static_cast<int64_t>(static_cast<uint64_t>(m_Reader.ReadInt32()) % kJefCodeModulus));

    CDV_FileEmbroideryBuilder builder(m_pPattern->m_Blocks);
    auto startBlock = [&] {
        // Codes count from 1, hence the - 1. A block beyond the code list gets 0, so the index is
        // -1, GetThread returns null and the block starts without a thread colour.
        const CDV_FileEmbroideryThread* thread = threads.GetThread(threads.GetIdTextListItemAt(builder.m_nBlockNumber) - 1);
        builder.StartBlock(thread ? &thread->m_nColor : nullptr);
    };
    if (stitchCount >= kJefLowestStitchCount && m_Reader.Seek(stitchOffset))
    {
        JefBytes bytes{m_Reader};
        // The first byte of a record is read ahead, here and at the end of the loop, so that the
        // loop condition sees the end of the data before a record is begun.
        uint8_t b0 = bytes.Next();
        while (!bytes.ended && !builder.Full())
        {
            const uint8_t b1 = bytes.Next();
            if (bytes.ended)
                break;
            int64_t dx = EmbroiderySigned8(b0);
            int64_t dy = EmbroiderySigned8(b1);
            int kind = kDV_EmbroideryStitch;
            if (b0 == 0x80)
            {
                // An odd second byte is a stop; 2, 4 and 6 are moves. Both carry their
                // displacement in two further bytes. 0x10 ends the design, and other values fall
                // through as a plain stitch made of the two bytes already read.
                if ((b1 & 1) || b1 == 2 || b1 == 4 || b1 == 6)
                {
                    kind = (b1 & 1) ? kDV_EmbroideryStop : kDV_EmbroideryMove;
                    dx = EmbroiderySigned8(bytes.Next());
                    dy = EmbroiderySigned8(bytes.Next());
                    if (bytes.ended)
                        break;
                }
                else if (b1 == 0x10)
                {
                    break;
                }
            }
            if (kind == kDV_EmbroideryStop)
            {
                // The old block is closed before the new one starts, and the stop record is then
                // added to the new block as its first.
                builder.Close(kDV_EmbroideryStop);
                startBlock();
            }
            else if (!builder.m_pBlock)
            {
                startBlock();
            }
            builder.Add(dx, dy, kind);
            b0 = bytes.Next();
        }
    }
    m_Reader.Close();
    return EmitPattern();
}

bool CDV_FileEmbroideryReader::ReadSew(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    CDV_FileEmbroideryThreadList& threads = *m_pPattern->m_pThreads;
    LoadJanomeThreads(threads);

    const int64_t colours = EmbroideryCountThatFits(m_Reader, m_Reader.ReadInt16(), 2);
    // Thread numbers count from 1. A number outside the table stores a null pointer, so the list
    // keeps one entry per colour read and block numbers still match.
    for (int64_t i = 0; i < colours; ++i)
        threads.m_UsedThreads.push_back(threads.GetThread(static_cast<int64_t>(m_Reader.ReadInt16()) - 1));

    CDV_FileEmbroideryBuilder builder(m_pPattern->m_Blocks);
    if (m_Reader.Seek(kSewStitchOffset))
    {
        // Carries a move over to the following record. It is read into kind and cleared on each
        // pass, so it lasts for one record unless it is set again.
        bool move = false;
        while (m_Reader.GetRemaining() > 0 && !builder.Full())
        {
            const uint8_t b0 = m_Reader.ReadByte();
            const uint8_t b1 = m_Reader.ReadByte();
            int64_t dx = EmbroiderySigned8(b0);
            int64_t dy = EmbroiderySigned8(b1);
            int kind = move ? kDV_EmbroideryMove : kDV_EmbroideryStitch;
            move = false;
            if (b0 == 0x80)
            {
                if (b1 == 0x10)
                    break;
                if (b1 == 0x01 || b1 == 0x02 || b1 == 0x04)
                {
                    dx = EmbroiderySigned8(m_Reader.ReadByte());
                    dy = EmbroiderySigned8(m_Reader.ReadByte());
                    if (b1 == 0x01)
                    {
                        kind = kDV_EmbroideryStop;
                        builder.Close(kDV_EmbroideryStop);
                        // Without this the records after a stop would go on into the closed block.
                        // The next record that is kept finds no block and opens one with the next
                        // thread.
                        builder.m_pBlock = nullptr;
                    }
                    else
                    {
                        kind = kDV_EmbroideryMove;
                        // The record after a move command counts as a move as well, even if it is
                        // a plain pair of bytes.
                        move = true;
                    }
                }
            }
            // A displacement of 127 or -127 on either axis drops the record and turns the next one
            // into a move. The test comes before a block is opened, so a dropped record cannot
            // start one.
            if (dx == 127 || dx == -127 || dy == 127 || dy == -127)
            {
                move = true;
                continue;
            }
            if (!builder.m_pBlock)
            {
                const CDV_FileEmbroideryThread* thread = threads.GetPointerAt(builder.m_nBlockNumber);
                builder.StartBlock(thread ? &thread->m_nColor : nullptr);
            }
            builder.Add(dx, dy, kind);
        }
    }
    m_Reader.Close();
    return EmitPattern();
}

// The stitch records run from kXxxCommandsOffset up to the position stored at kXxxEndOffset, and
// the colours lie behind them. The colours are read first because blocks take their colour when
// they start.
bool CDV_FileEmbroideryReader::ReadXxx(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    CDV_FileEmbroideryThreadList& threads = *m_pPattern->m_pThreads;
    threads.ClearIdTextEntries();

    EmbroiderySeek(m_Reader, kXxxColourCountOffset);
    const uint16_t colours = m_Reader.ReadInt16();
    EmbroiderySeek(m_Reader, kXxxEndOffset);
    const int64_t end = m_Reader.ReadInt32();
    EmbroiderySeek(m_Reader, end + kXxxColourEntrySkip);
    // At most 65,535 entries: the count is 16 bits.
    for (uint16_t i = 0; i < colours; ++i)
    {
        // Each colour entry has four bytes, and the first is passed over.
        m_Reader.ReadByte();
        const uint32_t red = m_Reader.ReadByte();
        const uint32_t green = m_Reader.ReadByte();
        const uint32_t blue = m_Reader.ReadByte();
        auto thread = std::make_unique<CDV_FileEmbroideryThread>();
        thread->m_nColor = 0xFF000000u | blue << 16 | green << 8 | red;
        threads.AppendIdTextEntry(std::move(thread));
    }

    EmbroiderySeek(m_Reader, kXxxCommandsOffset);
    CDV_FileEmbroideryBuilder builder(m_pPattern->m_Blocks);
    auto startBlock = [&] {
        const CDV_FileEmbroideryThread* thread = threads.GetThread(builder.m_nBlockNumber);
        builder.StartBlock(thread ? &thread->m_nColor : nullptr);
    };
    // Opens a block only when the first record needs one, so a file without records yields no
    // blocks.
    auto add = [&](int64_t dx, int64_t dy, int kind) {
        if (!builder.m_pBlock)
            startBlock();
        builder.Add(dx, dy, kind);
    };
    // Set by a stop, it makes the next two-byte displacement a move instead of a stitch. Any other
    // record clears it, so it does not reach beyond the next record.
    bool afterStop = false;
    // Every pass consumes at least one byte, so the loop ends with the data.
    while (m_Reader.GetRemaining() > 0 && m_Reader.GetPosition() < end && !builder.Full())
    {
        const uint8_t first = m_Reader.ReadByte();
        const uint8_t second = m_Reader.ReadByte();
        // Long form: five bytes in all, with two 16-bit displacements after the marker, recorded
        // as a move.
        if (first == 0x7D || first == 0x7E)
        {
            const uint8_t third = m_Reader.ReadByte();
            const uint8_t fourth = m_Reader.ReadByte();
            const uint8_t fifth = m_Reader.ReadByte();
            add(EmbroiderySigned16(second, third), EmbroiderySigned16(fourth, fifth), kDV_EmbroideryMove);
            afterStop = false;
        }
        else if (first == 0x7F)
        {
            if (IsXxxIgnoredCode(second))
            {
                afterStop = false;
            }
            else if (second == 1)
            {
                const int64_t dx = EmbroiderySigned8(m_Reader.ReadByte());
                const int64_t dy = EmbroiderySigned8(m_Reader.ReadByte());
                // Code 1 breaks the design without a stop: the old block is closed as a move, and
                // the displacement that follows opens the new one.
                builder.Close(kDV_EmbroideryMove);
                startBlock();
                builder.Add(dx, dy, kDV_EmbroideryMove);
                afterStop = false;
            }
            else
            {
                builder.Close(kDV_EmbroideryStop);
                startBlock();
                // The remaining codes are stops. They bring no displacement of their own, so the
                // new block begins with a record of length zero.
                builder.Add(0, 0, kDV_EmbroideryStop);
                afterStop = true;
            }
        }
        else
        {
            // Short form: the two bytes are the displacement itself.
            add(EmbroiderySigned8(first), EmbroiderySigned8(second),
                afterStop ? kDV_EmbroideryMove : kDV_EmbroideryStitch);
            afterStop = false;
        }
    }
    m_Reader.Close();
    return EmitPattern();
}
