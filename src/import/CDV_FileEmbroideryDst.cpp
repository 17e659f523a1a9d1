// Tajima DST and Melco EXP stitch files.
#include <cctype>
#include <cstring>

#include "foundation/CDV_Path.h"
#include "import/internal/CDV_FileEmbroideryBuilder.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"

namespace {

constexpr int64_t kDstHeaderBytes = 512;
constexpr uint8_t kDstEnd = 0xF3;

// Weights of the bits of one DST byte: x for bits 0 to 3, y for bits 4 to 7.
struct DstWeights
{
    int x[4];
    int y[4];
};

// Adds to dx and dy without clearing them, so that the three bytes of a record accumulate; the
// caller zeroes them first.
void AddDstByte(uint8_t value, const DstWeights& weights, int64_t& dx, int64_t& dy)
{
    for (int bit = 0; bit < 4; ++bit)
    {
        if (value & (1u << bit))
            dx += weights.x[bit];
        if (value & (0x10u << bit))
            dy += weights.y[bit];
    }
}

// Each axis is a sum of 1, 3, 9, 27 and 81, each added, subtracted or left out, so a move lies
// between -121 and 121. With b0 = 0x05 (1 + 9), b1 = 0x02 (-3) and b2 = 0, dx is 7. The zero
// weights in the third byte belong to bits that carry no distance; 0x40 and 0x80 are flags for
// ReadDst.
void DecodeDstRecord(uint8_t b0, uint8_t b1, uint8_t b2, int64_t& dx, int64_t& dy)
{
    static constexpr DstWeights kFirst{{1, -1, 9, -9}, {-9, 9, -1, 1}};
    static constexpr DstWeights kSecond{{3, -3, 27, -27}, {-27, 27, -3, 3}};
    static constexpr DstWeights kThird{{0, 0, 81, -81}, {-81, 81, 0, 0}};
    dx = dy = 0;
    AddDstByte(b0, kFirst, dx, dy);
    AddDstByte(b1, kSecond, dx, dy);
    AddDstByte(b2, kThird, dx, dy);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// Only "TC" fields, in either case, have an effect: each appends one thread, so their order in the
// header becomes the thread order. The colour is read as hexadecimal up to the first other
// character, "1A,x" giving 0x1A, and at most 16 digits, which fill the 64 bits.
void CDV_FileEmbroideryReader::ParseDstHeaderField(char key[2], const char* value, size_t length)
{
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    key[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[1])));
    if (key[0] != 'T' || key[1] != 'C' || !m_pPattern)
        return;
    uint64_t color = 0;
    for (size_t i = 0; i < length && i < 16; ++i)
    {
        const int digit = HexDigit(value[i]);
        if (digit < 0)
            break;
        color = color << 4 | static_cast<uint64_t>(digit);
    }
    auto thread = std::make_unique<CDV_FileEmbroideryThread>();
    thread->m_nColor = color;
    m_pPattern->m_pThreads->AppendIdTextEntry(std::move(thread));
}

bool CDV_FileEmbroideryReader::ReadDst(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    // Must come before the header is parsed, since the parser appends to this list.
    m_pPattern->m_pThreads->ClearIdTextEntries();

    char header[kDstHeaderBytes] = {};
    for (int64_t i = 0; i < kDstHeaderBytes; ++i)
        header[i] = static_cast<char>(m_Reader.ReadByte());
    // Starts at 2 so that the two key characters before the colon exist. In "LA:ab\r" the colon is
    // at 2 and the end at 5, giving key "LA" and length 2.
    for (int64_t p = 2; p <= kDstHeaderBytes - 2; ++p)
    {
        if (header[p] != ':')
            continue;
        const char* end = static_cast<const char*>(std::memchr(header + p + 1, '\r', kDstHeaderBytes - p - 1));
        if (!end)
            break;
        char key[2] = {header[p - 2], header[p - 1]};
        ParseDstHeaderField(key, header + p + 1, static_cast<size_t>(end - (header + p + 1)));
        // Continues after the carriage return, so a colon inside a value does not start another
        // field.
        p = end - header;
    }

    const CDV_FileEmbroideryThreadList& threads = *m_pPattern->m_pThreads;
    CDV_FileEmbroideryBuilder builder(m_pPattern->m_Blocks);
    auto startBlock = [&] {
        // Block n takes the nth thread of the header; when there is none, the block starts without
        // a colour.
        const CDV_FileEmbroideryThread* thread = threads.GetThread(builder.m_nBlockNumber);
        builder.StartBlock(thread ? &thread->m_nColor : nullptr);
    };
    // One or two leftover bytes do not make a record and are ignored.
    while (m_Reader.GetRemaining() >= 3 && !builder.Full())
    {
        const uint8_t b0 = m_Reader.ReadByte();
        const uint8_t b1 = m_Reader.ReadByte();
        const uint8_t b2 = m_Reader.ReadByte();
        // Tested before the flags, because 0xF3 also has 0x40 and 0x80 set and would otherwise be
        // taken for a stop.
        if (b2 == kDstEnd)
            break;
        int64_t dx = 0, dy = 0;
        DecodeDstRecord(b0, b1, b2, dx, dy);
        int kind = kDV_EmbroideryStitch;
        if (b2 & 0x40)
        {
            kind = kDV_EmbroideryStop;
            // The stop ends the current block, and its own move becomes the first of the new one.
            builder.Close(kDV_EmbroideryStop);
            startBlock();
        }
        else
        {
            if (b2 & 0x80)
                kind = kDV_EmbroideryJump;
            if (!builder.m_pBlock)
                startBlock();
        }
        builder.Add(dx, dy, kind);
    }
    m_Reader.Close();
    return EmitPattern();
}

// There is no header to read: the stitches begin at the first byte, and all blocks start without a
// colour.
bool CDV_FileEmbroideryReader::ReadExp(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    m_pPattern->m_pThreads->ClearIdTextEntries();

    CDV_FileEmbroideryBuilder builder(m_pPattern->m_Blocks);
    while (m_Reader.GetRemaining() >= 1 && !builder.Full())
    {
        const uint8_t b0 = m_Reader.ReadByte();
        const uint8_t b1 = m_Reader.ReadByte();
        int64_t dx = EmbroiderySigned8(b0);
        int64_t dy = EmbroiderySigned8(b1);
        int kind = kDV_EmbroideryStitch;
        // 0x80 in the first byte announces a control code in the second. With a code not handled
        // below, the pair stays a stitch with the values decoded above.
        if (b0 == 0x80)
        {
            if (b1 & 1)
            {
                kind = kDV_EmbroideryStop;
                // The move belonging to the code is in the next two bytes, x first.
                dx = EmbroiderySigned8(m_Reader.ReadByte());
                dy = EmbroiderySigned8(m_Reader.ReadByte());
            }
            else if (b1 == 2 || b1 == 4 || b1 == 6)
            {
                dx = EmbroiderySigned8(m_Reader.ReadByte());
                dy = EmbroiderySigned8(m_Reader.ReadByte());
                kind = dy == 2 ? kDV_EmbroideryStitch : kDV_EmbroideryMove;
            }
            else if (b1 == 0x80)
            {
                // These two bytes are read only to keep the position in step; the record moves by
                // nothing but still starts a new block.
                m_Reader.ReadByte();
                m_Reader.ReadByte();
                dx = dy = 0;
                kind = kDV_EmbroideryMove;
            }
        }
        // Anything but a stitch closes the current block and opens another: 80 01 05 03 closes it
        // as a stop, and the move from 05 03 begins the next.
        if (kind != kDV_EmbroideryStitch)
        {
            builder.Close(kind);
            builder.StartBlock(nullptr);
        }
        else if (!builder.m_pBlock)
        {
            builder.StartBlock(nullptr);
        }
        builder.Add(dx, dy, kind);
    }
    m_Reader.Close();
    return EmitPattern();
}
