// The shared state of the embroidery stitch decoders: the needle position, the block being
// filled and the count of blocks started (which picks each block's thread).
#pragma once

#include <cstdint>
#include <memory>

#include "import/internal/CDV_FileEmbroideryPattern.h"

class CDV_FileEmbroideryBuilder
{
public:
    explicit CDV_FileEmbroideryBuilder(std::vector<std::unique_ptr<CDV_FileEmbroideryColorBlock>>& blocks)
        : m_Blocks(blocks)
    {
    }

    // A new block appended to the list; coloured from `color` (0xFFBBGGRR) when given.
    void StartBlock(const uint64_t* color)
    {
        auto created = std::make_unique<CDV_FileEmbroideryColorBlock>();
        if (color)
            created->m_Color.SetRGB(static_cast<uint32_t>(*color));
        ++m_nBlockNumber;
        m_pBlock = created.get();
        m_Blocks.push_back(std::move(created));
    }

    // A record from the position to the position moved by (dx, dy), in the current block.
    void Add(int64_t dx, int64_t dy, int kind)
    {
        CDV_FileEmbroideryStitch stitch;
        stitch.m_nStartX = m_nX;
        stitch.m_nStartY = m_nY;
        m_nX += dx;
        m_nY += dy;
        stitch.m_nEndX = m_nX;
        stitch.m_nEndY = m_nY;
        stitch.m_nKind = kind;
        m_pBlock->m_Stitches.push_back(stitch);
        ++m_nRecords;
    }

    // Appends a marker record of the kind (all coordinates 0) to the current block, if any.
    void Close(int kind)
    {
        if (!m_pBlock)
            return;
        CDV_FileEmbroideryStitch marker;
        marker.m_nKind = kind;
        m_pBlock->m_Stitches.push_back(marker);
        ++m_nRecords;
    }

    bool Full() const { return m_nRecords >= kDV_EmbroideryMaxRecords; }

    std::vector<std::unique_ptr<CDV_FileEmbroideryColorBlock>>& m_Blocks;
    CDV_FileEmbroideryColorBlock* m_pBlock = nullptr;
    int64_t m_nX = 0;
    int64_t m_nY = 0;
    int64_t m_nBlockNumber = 0;
    int64_t m_nRecords = 0;
};

// How many of `count` entries of `size` bytes the data holds from the reader's position on: a
// forged count never loops past the file.
inline int64_t EmbroideryCountThatFits(const CDV_BitReader& reader, int64_t count, int64_t size)
{
    const int64_t fits = reader.GetRemaining() / size;
    return count < 0 ? 0 : count < fits ? count : fits;
}

// Moves to a header field: past the end of the file the reader stands at the end, so that the
// field reads as 0 (a failed seek would leave the reader where it was and read other bytes).
inline void EmbroiderySeek(CDV_BitReader& reader, int64_t position)
{
    if (!reader.Seek(position))
        reader.Seek(reader.GetSize());
}

// Signed values of file bytes.
inline int64_t EmbroiderySigned8(uint8_t value)
{
    return static_cast<int8_t>(value);
}

inline int64_t EmbroiderySigned16(uint8_t low, uint8_t high)
{
    return static_cast<int16_t>(static_cast<uint16_t>(high << 8 | low));
}
