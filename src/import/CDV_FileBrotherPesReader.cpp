/*
 * Reads a PES embroidery file and passes its stitches on as colour blocks. Read checks the
 * signature, steps through the optional design sections, seeks to the PEC block and has it decoded
 * into m_Blocks, which EmitPattern then hands to the callbacks. The section classes share the
 * context's m_Reader and each starts where the previous one stopped, so the order of the calls and
 * the number of bytes each consumes matter.
 */
#include "import/internal/CDV_FileBrotherPesReader.h"

#include <cstring>

#include "foundation/CDV_Path.h"
#include "import/internal/CDV_FileEmbroideryBuilder.h"

namespace {

// Bounds the search for the FF FF marker in Read, so a file without it is rejected after a limited
// number of bytes.
constexpr int kPesMarkerTries = 500;
// This offset and the next count from the first marker byte of the PEC block, not from the start
// of the file.
constexpr int64_t kPecCountOffset = 48;
constexpr int64_t kPecStitchOffset = 532;
// Place of the PEC block in a file without design sections: 3 signature bytes, 1 kind byte and 4
// version characters come before it.
constexpr int64_t kPecHeaderOffset = 8;

constexpr uint8_t kPecPalette[65][3] = {
    {0, 0, 0},       {14, 31, 124},   {10, 85, 163},   {48, 135, 119},  {75, 107, 175},  {237, 23, 31},
    {209, 92, 0},    {145, 54, 151},  {228, 154, 203}, {145, 95, 172},  {157, 214, 125}, {232, 169, 0},
    {254, 186, 53},  {255, 255, 0},   {112, 188, 31},  {186, 152, 0},   {168, 168, 168}, {123, 111, 0},
    {255, 255, 179}, {79, 85, 86},    {0, 0, 0},       {11, 61, 145},   {119, 1, 118},   {41, 49, 51},
    {42, 19, 1},     {246, 74, 138},  {178, 118, 36},  {252, 187, 196}, {254, 55, 15},   {240, 240, 240},
    {106, 28, 138},  {168, 221, 196}, {37, 132, 187},  {254, 179, 67},  {255, 240, 141}, {208, 166, 96},
    {209, 84, 0},    {102, 186, 73},  {19, 74, 70},    {135, 135, 135}, {216, 202, 198}, {67, 86, 7},
    {254, 227, 197}, {249, 147, 188}, {0, 56, 34},     {178, 175, 212}, {104, 106, 176}, {239, 227, 185},
    {247, 56, 102},  {181, 76, 100},  {19, 43, 26},    {199, 1, 85},    {254, 158, 50},  {168, 222, 235},
    {0, 103, 26},    {78, 41, 144},   {47, 126, 32},   {253, 217, 222}, {255, 217, 17},  {9, 91, 166},
    {240, 249, 112}, {227, 243, 91},  {255, 200, 100}, {255, 200, 150}, {255, 200, 200},
};

// A 7-bit short value (0x00 to 0x7F) as a signed move.
int64_t PecShort(uint8_t value)
{
    // The upper half of the range is negative: 0x3F is 63, 0x40 is -64 and 0x7F is -1.
    return value < 0x40 ? value : static_cast<int64_t>(value) - 128;
}

// A 12-bit long value from its two bytes.
int64_t PecLong(uint8_t high, uint8_t low)
{
    // The low four bits of `high` are bits 8 to 11 of the value, and 0x08 is its sign; the upper
    // four bits are flags for the caller. For 0x8F, 0xFE the value is 0xFFE, 4094, less 4096: -2.
    int64_t value = static_cast<int64_t>(high & 0x0F) << 8 | low;
    if (high & 0x08)
        value -= 0x1000;
    return value;
}

// The name is consumed whether or not it matches; a mismatch does not rewind the reader.
bool ReadBlockName(CDV_BitReader& reader, const char* expected)
{
    CDV_String name;
    reader.ReadString16(name);
    return name.IsEqualCString(expected, 1);
}

}  // namespace

// Opaque colour with red in the lowest byte: index 1, {14, 31, 124}, gives 0xFF7C1F0E. An index
// outside the table gives 0, whose alpha is 0 too.
uint32_t GetPecPaletteColor(int64_t index)
{
    if (index < 0 || index >= 65)
        return 0;
    const uint8_t* rgb = kPecPalette[index];
    return 0xFF000000u | uint32_t{rgb[2]} << 16 | uint32_t{rgb[1]} << 8 | rgb[0];
}

bool CDV_FileBrotherPes_Block::Read(CDV_FileBrotherPesReader&)
{
    return true;
}

// Takes the fields in file order. The reads whose result is dropped keep the position in step;
// without them every later field would shift.
bool CDV_FileBrotherPes_StitchGroup::Read(CDV_FileBrotherPesReader& context)
{
    CDV_BitReader& reader = context.m_Reader;
    for (int& value : m_Values1)
        value = reader.ReadInt16();
    for (float& value : m_Floats)
        value = reader.ReadFloat();
    reader.ReadInt16();
    for (int& value : m_Values2)
        value = reader.ReadInt16();
    reader.ReadInt32();
    reader.ReadInt32();
    m_nValue3 = reader.ReadInt16();
    m_nLast = reader.ReadInt32();
    return m_nLast == 0xFFFF;
}

bool CDV_FileBrotherPes_CEmbOne::Read(CDV_FileBrotherPesReader& context)
{
    for (int& value : m_Values)
        value = context.m_Reader.ReadInt16();
    // Also moves the reader past the group, to where Read looks for the next block name.
    m_Group.Read(context);
    return true;
}

bool CDV_FileBrotherPes_CSewSeg::Read(CDV_FileBrotherPesReader&)
{
    return true;
}

bool CDV_FileBrotherPes_PecCodeBlock::Read(CDV_FileBrotherPesReader& context)
{
    CDV_BitReader& reader = context.m_Reader;
    const int64_t start = reader.GetPosition();
    if (reader.ReadByte() != 0x4C || reader.ReadByte() != 0x41 || reader.ReadByte() != 0x3A)
        return false;
    EmbroiderySeek(reader, start + kPecCountOffset);
    const uint8_t count = reader.ReadByte();
    m_ColorIndices.clear();
    // A count of 0 still reads one index, so the list is never empty.
    for (int i = 0; i < (count < 1 ? 1 : count); ++i)
        m_ColorIndices.push_back(reader.ReadByte());

    m_Blocks.clear();
    if (!reader.Seek(start + kPecStitchOffset))
        return true;
    CDV_FileEmbroideryBuilder builder(m_Blocks);
    // Each pass takes a control code or one move. The bytes 05 7E are a short move: dx 5, dy -2.
    while (reader.GetRemaining() > 0 && !builder.Full())
    {
        const uint8_t b1 = reader.ReadByte();
        const uint8_t b2 = reader.ReadByte();
        // Both control codes are tested before the move is decoded, because their first byte is
        // above 0x7F and would pass for a long x value.
        if (b1 == 0xFF && b2 == 0x00)
        {
            builder.Close(kDV_EmbroideryPesEnd);
            return true;
        }
        if (b1 == 0xFE && b2 == 0xB0)
        {
            reader.ReadByte();
            builder.Close(kDV_EmbroideryPesColorChange);
            // With no current block, the next move opens one and takes the next colour; a colour
            // change with no move after it leaves no empty block.
            builder.m_pBlock = nullptr;
            continue;
        }
        int64_t dx = 0;
        int kind = kDV_EmbroideryPesStitch;
        // After a short x, b2 is already the first byte of y. After a long x, b2 was its low byte,
        // and y begins with a fresh byte.
        uint8_t c = b2;
        if (b1 < 0x80)
        {
            dx = PecShort(b1);
        }
        else
        {
            c = reader.ReadByte();
            dx = PecLong(b1, b2);
            kind = (b1 & 0x10) ? kDV_EmbroideryPesJump : (b1 & 0x20) ? kDV_EmbroideryPesTrim : kDV_EmbroideryPesStitch;
        }
        int64_t dy = 0;
        if (c < 0x80)
        {
            dy = PecShort(c);
        }
        else
        {
            dy = PecLong(c, reader.ReadByte());
            // The flags of y override the kind taken from x, and jump is tested last so that it
            // wins over trim, as it does for x. Without flags here the kind from x stands.
            if (c & 0x20)
                kind = kDV_EmbroideryPesTrim;
            if (c & 0x10)
                kind = kDV_EmbroideryPesJump;
        }
        // The block number selects the colour index; beyond the list, palette entry 0 (black) is
        // used.
        if (!builder.m_pBlock)
        {
            const int64_t k = builder.m_nBlockNumber;
            const uint64_t color =
                GetPecPaletteColor(k < static_cast<int64_t>(m_ColorIndices.size()) ? m_ColorIndices[static_cast<size_t>(k)] : 0);
            builder.StartBlock(&color);
        }
        builder.Add(dx, dy, kind);
    }
    return true;
}

void CDV_FileBrotherPesReader::Init()
{
    // Assigns the base part only, which resets the callbacks; the reader's own members are cleared
    // one by one below.
    static_cast<CDV_FileEmbroideryCallbacks&>(*this) = CDV_FileEmbroideryCallbacks();
    m_Version.Empty();
    m_nPecOffset = 0;
    m_pEmbOne.reset();
    m_pSewSeg.reset();
    m_pPecBlock.reset();
    m_Reader.Close();
    m_nStatus = kDV_EmbroideryStatusOk;
}

// Releases the sections and the file but leaves the callbacks and the status as they are.
void CDV_FileBrotherPesReader::Free()
{
    m_pEmbOne.reset();
    m_pSewSeg.reset();
    m_pPecBlock.reset();
    m_Reader.Close();
    m_Version.Empty();
}

bool CDV_FileBrotherPesReader::Read(const CDV_Path& path)
{
    if (!OpenEmbroideryFile(m_Reader, path, m_nStatus))
        return false;
    if (m_Reader.ReadByte() != 0x23 || m_Reader.ReadByte() != 0x50 || m_Reader.ReadByte() != 0x45)
        return false;
    const uint8_t kind = m_Reader.ReadByte();
    // Ignoring bit 0x10 accepts exactly two kinds, 0x43 ('C') and 0x53 ('S'). Only the second has
    // a PEC offset and design sections.
    if ((kind & ~0x10) != 0x43)
        return false;
    m_Reader.ReadChars(m_Version, 4);

    int64_t section = kPecHeaderOffset;
    if (kind == 0x53)
    {
        m_nPecOffset = m_Reader.ReadInt32();
        m_Reader.ReadInt16();
        m_Reader.ReadInt16();
        m_Reader.ReadInt16();
        if (m_Reader.ReadInt32() != 0xFFFF)
        {
            bool found = false;
            // The second byte is read only when the first is 0xFF, so the search consumes at most
            // 1000 bytes.
            for (int i = 0; i < kPesMarkerTries && !found; ++i)
                found = m_Reader.ReadByte() == 0xFF && m_Reader.ReadByte() == 0xFF;
            if (!found)
                return false;
        }
        if (ReadBlockName(m_Reader, "CEmbOne"))
        {
            m_pEmbOne = std::make_unique<CDV_FileBrotherPes_CEmbOne>();
            m_pEmbOne->Read(*this);
        }
        if (ReadBlockName(m_Reader, "CSewSeg"))
        {
            m_pSewSeg = std::make_unique<CDV_FileBrotherPes_CSewSeg>();
            m_pSewSeg->Read(*this);
        }
        section = m_nPecOffset;
    }
    // The section offset comes from the file: it must lie inside it.
    if (section < 0 || section >= m_Reader.GetSize() || !m_Reader.Seek(section))
        return false;
    m_pPecBlock = std::make_unique<CDV_FileBrotherPes_PecCodeBlock>();
    m_pPecBlock->Read(*this);
    // The stitches are in memory by now, so the callbacks run with the file already closed.
    m_Reader.Close();
    return EmitPattern();
}

bool CDV_FileBrotherPesReader::EmitPattern()
{
    if (m_pPecBlock)
        EmitEmbroideryBlocks(*this, m_pPecBlock->m_Blocks, kDV_EmbroideryPesStitch, false);
    return true;
}
