#include "import/CDV_FileEmbroideryXxx.h"

#include "foundation/CDV_Path.h"

namespace {

constexpr int64_t kColourCountOffset = 39;
constexpr int64_t kColourTableOffset = 252;
constexpr int64_t kCommandsOffset = 256;
constexpr int64_t kColourEntrySkip = 6;

// The state of the command decoder: the pen position, the block being filled and the count of
// blocks started (which picks each block's thread).
struct XxxDecoder
{
    CDV_FileEmbroideryPattern& pattern;
    int64_t x = 0;
    int64_t y = 0;
    CDV_FileEmbroideryBlock* block = nullptr;
    int64_t blockNumber = 0;
    int64_t records = 0;

    void StartBlock()
    {
        auto created = std::make_unique<CDV_FileEmbroideryBlock>();
        if (const DV_IDTEXTENTRY* thread = pattern.m_Threads.GetEntry(blockNumber))
            created->m_Color.SetRGB(static_cast<uint32_t>(thread->nId));
        ++blockNumber;
        block = created.get();
        pattern.m_Blocks.push_back(std::move(created));
    }

    void Add(int64_t dx, int64_t dy, int kind)
    {
        if (!block)
            StartBlock();
        CDV_FileEmbroideryStitch stitch;
        stitch.m_nStartX = x;
        stitch.m_nStartY = y;
        x += dx;
        y += dy;
        stitch.m_nEndX = x;
        stitch.m_nEndY = y;
        stitch.m_nKind = kind;
        block->m_Stitches.push_back(stitch);
        ++records;
    }

    // Closes the current block with a marker record of the kind (all coordinates 0).
    void Close(int kind)
    {
        if (!block)
            return;
        CDV_FileEmbroideryStitch marker;
        marker.m_nKind = kind;
        block->m_Stitches.push_back(marker);
        ++records;
    }
};

bool IsIgnoredCode(uint8_t code)
{
    return code == 0 || (code >= 2 && code <= 7) || code == 0x17 || code == 0x46;
}

int64_t Signed8(uint8_t value)
{
    return static_cast<int8_t>(value);
}

int64_t Signed16(uint8_t low, uint8_t high)
{
    return static_cast<int16_t>(static_cast<uint16_t>(high << 8 | low));
}

}  // namespace

void CDV_FileEmbroideryPattern::CreateLists()
{
    m_Blocks.clear();
    ClearIdTextEntries(m_Threads);
}

bool CDV_FileEmbroideryXxx::Read(const CDV_Path& path)
{
    m_nStatus = kDV_EmbroideryStatusOk;
    if (!m_Reader.OpenFile(path, kDV_BitReaderWhole))
    {
        m_nStatus = kDV_EmbroideryStatusCannotOpen;
        return false;
    }
    m_pPattern = std::make_unique<CDV_FileEmbroideryPattern>();
    m_pPattern->CreateLists();

    m_Reader.Seek(kColourCountOffset);
    const uint16_t colours = m_Reader.ReadInt16();
    m_Reader.Seek(kColourTableOffset);
    const int64_t tableOffset = m_Reader.ReadInt32();
    m_Reader.Seek(tableOffset + kColourEntrySkip);
    for (uint16_t i = 0; i < colours; ++i)
    {
        m_Reader.ReadByte();
        const uint32_t red = m_Reader.ReadByte();
        const uint32_t green = m_Reader.ReadByte();
        const uint32_t blue = m_Reader.ReadByte();
        auto thread = std::make_unique<DV_IDTEXTENTRY>();
        InitIdTextEntry(*thread, 0xFF000000u | blue << 16 | green << 8 | red, "", 0);
        AppendIdTextEntry(m_pPattern->m_Threads, std::move(thread));
    }

    m_Reader.Seek(kCommandsOffset);
    DecodeCommands(tableOffset);
    m_Reader.Close();
    EmitPaths();
    return true;
}

void CDV_FileEmbroideryXxx::DecodeCommands(int64_t tableOffset)
{
    XxxDecoder decoder{*m_pPattern};
    bool afterStop = false;
    // Every pass consumes at least one byte, so the loop ends with the data.
    while (m_Reader.GetRemaining() > 0 && m_Reader.GetPosition() < tableOffset &&
           decoder.records < kDV_EmbroideryMaxRecords)
    {
        const uint8_t first = m_Reader.ReadByte();
        const uint8_t second = m_Reader.ReadByte();
        if (first == 0x7D || first == 0x7E)
        {
            const uint8_t third = m_Reader.ReadByte();
            const uint8_t fourth = m_Reader.ReadByte();
            const uint8_t fifth = m_Reader.ReadByte();
            decoder.Add(Signed16(second, third), Signed16(fourth, fifth), kDV_EmbroideryMove);
            afterStop = false;
        }
        else if (first == 0x7F)
        {
            if (IsIgnoredCode(second))
            {
                afterStop = false;
            }
            else if (second == 1)
            {
                const int64_t dx = Signed8(m_Reader.ReadByte());
                const int64_t dy = Signed8(m_Reader.ReadByte());
                decoder.Close(kDV_EmbroideryMove);
                decoder.StartBlock();
                decoder.Add(dx, dy, kDV_EmbroideryMove);
                afterStop = false;
            }
            else
            {
                decoder.Close(kDV_EmbroideryStop);
                decoder.StartBlock();
                decoder.Add(0, 0, kDV_EmbroideryStop);
                afterStop = true;
            }
        }
        else
        {
            decoder.Add(Signed8(first), Signed8(second),
                        afterStop ? kDV_EmbroideryMove : kDV_EmbroideryStitch);
            afterStop = false;
        }
    }
}

void CDV_FileEmbroideryXxx::EmitPaths()
{
    if (!m_pPattern)
        return;
    auto point = [this](PointFn fn, int64_t x, int64_t y) {
        if (fn)
            fn(m_pUserData, x * kDV_EmbroideryUnitToInch, y * kDV_EmbroideryUnitToInch);
    };
    for (const auto& block : m_pPattern->m_Blocks)
    {
        const std::vector<CDV_FileEmbroideryStitch>& stitches = block->m_Stitches;
        if (stitches.size() < 2)
            continue;
        if (m_pfnBeginPath)
            m_pfnBeginPath(m_pUserData);
        if (m_pfnSetColor)
            m_pfnSetColor(block->m_Color.ToARGB(), m_pUserData);
        point(m_pfnMoveTo, stitches.front().m_nStartX, stitches.front().m_nStartY);
        for (size_t i = 1; i < stitches.size(); ++i)
        {
            const CDV_FileEmbroideryStitch& s = stitches[i];
            point(s.m_nKind == kDV_EmbroideryStitch ? m_pfnLineTo : m_pfnMoveTo, s.m_nEndX,
                  s.m_nEndY);
        }
        if (stitches.back().m_nKind == kDV_EmbroideryStitch)
            point(m_pfnLineTo, stitches.back().m_nEndX, stitches.back().m_nEndY);
        if (m_pfnEndPath)
            m_pfnEndPath(m_pUserData);
    }
}
