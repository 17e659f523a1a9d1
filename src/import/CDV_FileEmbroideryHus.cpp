// Husqvarna HUS and Viking VIP files: a header, a colour part and three compressed sections
// (stitch commands, x moves, y moves) of one byte per stitch each.
#include <algorithm>
#include <vector>

#include "foundation/CDV_Path.h"
#include "import/internal/CDV_FileEmbroideryBuilder.h"
#include "import/CDV_FileEmbroideryExpander.h"
#include "import/internal/CDV_FileEmbroideryPattern.h"

namespace {

constexpr int64_t kHusColourPartOffset = 42;
constexpr uint8_t kHusColourChange = 0x84;
constexpr uint8_t kHusMove = 0x81;
constexpr uint8_t kHusEnd = 0x90;

// The byte table that descrambles VIP colours. No public description of its values was at hand,
// so it is empty: every colour byte lies past its end and reads as black.
constexpr const uint8_t* kVipDescrambleTable = nullptr;
constexpr size_t kVipDescrambleTableSize = 0;

struct HusHeader
{
    int64_t count = 0;
    int64_t colours = 0;
    int64_t commands = 0;
    int64_t xs = 0;
    int64_t ys = 0;
};

HusHeader ReadHusHeader(CDV_BitReader& reader)
{
    HusHeader header;
    EmbroiderySeek(reader, 4);
    // The cast makes the count non-negative, so ReadSections tests only its upper bound. The
    // offsets keep their sign and are tested for it.
    header.count = static_cast<uint32_t>(reader.ReadInt32());
    header.colours = reader.ReadInt32();
    EmbroiderySeek(reader, 20);
    header.commands = reader.ReadInt32();
    header.xs = reader.ReadInt32();
    header.ys = reader.ReadInt32();
    EmbroiderySeek(reader, kHusColourPartOffset);
    return header;
}

// Maps a command byte to a record kind. A byte that is none of the three known commands counts as
// a stitch.
int HusKind(uint8_t command)
{
    switch (command)
    {
    case kHusColourChange:
        return kDV_EmbroideryStop;
    case kHusMove:
        return kDV_EmbroideryMove;
    case kHusEnd:
        return kDV_EmbroideryEnd;
    default:
        return kDV_EmbroideryStitch;
    }
}

}  // namespace

// Undoes a chained XOR: each byte is combined with its table entry and with the raw byte before
// it, and the chain runs on from one colour to the next. raw must hold 4 * colours bytes. A colour
// with red, green or blue past the table's end becomes opaque black.
std::vector<uint64_t> DescrambleVipColours(const uint8_t* raw, int64_t colours, const uint8_t* table,
                                           size_t tableSize)
{
    std::vector<uint64_t> out;
    uint8_t previous = 0;
    for (int64_t j = 0; j < colours; ++j)
    {
        uint8_t rgb[4] = {};
        bool known = true;
        for (int b = 0; b < 4; ++b)
        {
            const size_t i = static_cast<size_t>(4 * j + b);
            if (table && i < tableSize)
                rgb[b] = static_cast<uint8_t>(previous ^ table[i] ^ raw[i]);
            else if (b < 3)
                known = false;
            // The chain uses the raw byte, not the decoded one, so it stays in step even where the
            // table has no entry.
            previous = raw[i];
        }
        // Red sits in the low byte and blue in bits 16 to 23: red 10, green 20, blue 30 give
        // 0xFF1E140A.
        out.push_back(known ? 0xFF000000u | uint32_t{rgb[2]} << 16 | uint32_t{rgb[1]} << 8 | rgb[0] : 0xFF000000u);
    }
    return out;
}

// Reads the part both formats share, after the caller has prepared the thread list. It fills the
// thread list and the blocks of m_pPattern; false means the pattern must not be emitted.
bool CDV_FileEmbroideryReader::ReadSections(bool vip)
{
    CDV_FileEmbroideryThreadList& threads = *m_pPattern->m_pThreads;
    const HusHeader header = ReadHusHeader(m_Reader);
    const int64_t size = m_Reader.GetSize();
    // Offsets and the stitch count come from outside: checked before anything is allocated.
    if (header.commands < 0 || header.commands >= header.xs || header.xs >= header.ys || header.ys >= size ||
        header.count > kDV_EmbroideryMaxRecords)
        return false;

    if (vip)
    {
        m_Reader.ReadInt32();
        const int64_t colours = EmbroideryCountThatFits(m_Reader, header.colours, 4);
        std::vector<uint8_t> raw(static_cast<size_t>(4 * colours));
        for (uint8_t& byte : raw)
            byte = m_Reader.ReadByte();
        for (uint64_t color : DescrambleVipColours(raw.data(), colours, kVipDescrambleTable, kVipDescrambleTableSize))
        {
            auto thread = std::make_unique<CDV_FileEmbroideryThread>();
            thread->m_nColor = color;
            threads.AppendIdTextEntry(std::move(thread));
        }
    }
    else
    {
        const int64_t colours = EmbroideryCountThatFits(m_Reader, header.colours, 2);
        // A palette index out of range stores a null pointer rather than being dropped, which
        // keeps the later entries lined up with their block numbers.
        for (int64_t i = 0; i < colours; ++i)
            threads.m_UsedThreads.push_back(threads.GetThread(m_Reader.ReadInt16()));
    }
    // A file without stitches is valid: it succeeds with no blocks.
    if (header.count == 0)
        return true;

    std::vector<uint8_t> sections[3];
    const int64_t bounds[4] = {header.commands, header.xs, header.ys, size};
    int64_t stitches = header.count;
    for (int s = 0; s < 3; ++s)
    {
        m_Reader.Seek(bounds[s]);
        int64_t got = 0;
        std::unique_ptr<uint8_t[]> packed(m_Reader.ReadBlock(bounds[s + 1] - bounds[s], &got, false));
        if (!packed || !ExpandEmbroiderySection(packed.get(), got, header.count, sections[s]))
            return false;
        // A section may expand to fewer bytes than the header promised, so the shortest decides.
        // With 100 stitches announced and sizes 100, 98 and 100, the loop handles 98 and does not
        // index past an end.
        stitches = std::min<int64_t>(stitches, static_cast<int64_t>(sections[s].size()));
    }

    CDV_FileEmbroideryBuilder builder(m_pPattern->m_Blocks);
    for (int64_t i = 0; i < stitches; ++i)
    {
        const uint8_t command = sections[0][static_cast<size_t>(i)];
        // The colour change closes the running block, and its own record then becomes the first
        // one of the next block. A block is also opened for the first record of the file, whatever
        // its command.
        if (command == kHusColourChange)
            builder.Close(kDV_EmbroideryStop);
        if (command == kHusColourChange || !builder.m_pBlock)
        {
            const CDV_FileEmbroideryThread* thread =
                vip ? threads.GetThread(builder.m_nBlockNumber) : threads.GetPointerAt(builder.m_nBlockNumber);
            builder.StartBlock(thread ? &thread->m_nColor : nullptr);
        }
        builder.Add(EmbroiderySigned8(sections[1][static_cast<size_t>(i)]),
                    EmbroiderySigned8(sections[2][static_cast<size_t>(i)]), HusKind(command));
    }
    return true;
}

bool CDV_FileEmbroideryReader::ReadHus(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    // The palette has to be in place first, because ReadSections resolves the file's colour
    // indexes against it.
    LoadHusqvarnaThreads(*m_pPattern->m_pThreads);
    const bool read = ReadSections(false);
    // The sections have been unpacked into the blocks by now, so emitting no longer needs the
    // file. After a failed read the && skips EmitPattern, and no callback sees a partial pattern.
    m_Reader.Close();
    return read && EmitPattern();
}

bool CDV_FileEmbroideryReader::ReadVip(const CDV_Path& path)
{
    if (!Begin(path))
        return false;
    m_pPattern->m_pThreads->ClearIdTextEntries();
    const bool read = ReadSections(true);
    m_Reader.Close();
    return read && EmitPattern();
}
