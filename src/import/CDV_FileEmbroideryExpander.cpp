/*
 * Turns a bit stream into bytes through a sliding window, rebuilding the code tables at the start
 * of each block. ExpandEmbroiderySection sizes the output and calls Expand, which resets the state
 * and runs Decode; Decode then alternates DecodeChar, DecodePosition and Put until a stop
 * condition holds. The bit readers share one 16-bit look-ahead buffer, so table lookups peek at it
 * and then discard just the bits the code used. Both decoding tables share the m_Left and m_Right
 * trees, and m_PtTable serves first for the code lengths and then for the distances, which makes
 * the reading order inside a block binding.
 */
#include "import/CDV_FileEmbroideryExpander.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The two table widths must agree with the array sizes: 2^12 is the 4096 entries of m_SymbolTable
// and 2^8 the 256 of m_PtTable. The shifts by 4 and by 8 in the lookups depend on them too.
constexpr int kSymbolTableBits = 12;
constexpr int kPtTableBits = 8;
constexpr int kMaxCodeLength = 16;
constexpr int kExhaustionLimit = 5;
constexpr int kBadTableExhaustion = 10;

}  // namespace

// Marks the stream as bad and also lifts the exhaustion count over kExhaustionLimit, so either
// test in Decode ends the loop.
void CDV_FileEmbroideryExpander::Fail()
{
    m_bFailed = true;
    m_nExhausted = kBadTableExhaustion;
}

// Drops the top n bits of the look-ahead buffer and refills it from below, so that it holds 16
// valid bits again. Bits come from m_nPendingByte, whose low m_nPendingBits bits are still unused.
// The first call, with n = 16 and nothing pending, loads two bytes: the first goes to the high
// half and the second to the low half.
void CDV_FileEmbroideryExpander::FillBits(int n)
{
    m_nBitBuffer = static_cast<uint16_t>(n >= 16 ? 0 : m_nBitBuffer << n);
    while (n > m_nPendingBits)
    {
        n -= m_nPendingBits;
        m_nBitBuffer = static_cast<uint16_t>(m_nBitBuffer | (n >= 16 ? 0 : m_nPendingByte << n));
        if (m_nInputLeft > 0)
        {
            m_nPendingByte = *m_pInput++;
            --m_nInputLeft;
        }
        else
        {
            // Past the end the stream continues as zeros. The buffer runs 16 bits ahead of the
            // decoding, so even a complete stream can ask for bytes here while its last symbols
            // are decoded; that is why a few such requests are tolerated.
            m_nPendingByte = 0;
            ++m_nExhausted;
        }
        m_nPendingBits = 8;
    }
    m_nPendingBits -= n;
    m_nBitBuffer = static_cast<uint16_t>(m_nBitBuffer | (m_nPendingByte >> m_nPendingBits));
}

unsigned CDV_FileEmbroideryExpander::GetBits(int n)
{
    if (n == 0)
        return 0;
    const unsigned value = m_nBitBuffer >> (16 - n);
    FillBits(n);
    return value;
}

// Builds a canonical Huffman decoder from code lengths. Codes of up to tableBits bits fill a run
// of direct table entries; longer ones share an entry that leads into the m_Left/m_Right tree.
// Values below count are symbols, values from count up are tree nodes. With lengths {1, 2, 2} and
// 8 table bits, symbol 0 fills entries 0 to 127, symbol 1 fills 128 to 191 and symbol 2 fills 192
// to 255.
bool CDV_FileEmbroideryExpander::MakeTable(int count, const uint8_t* lengths, int tableBits, uint16_t* table,
                                           int tableSize)
{
    uint32_t lengthCount[kMaxCodeLength + 1] = {};
    for (int i = 0; i < count; ++i)
    {
        if (lengths[i] > kMaxCodeLength)
            return false;
        ++lengthCount[lengths[i]];
    }
    // start[len] is the first code of that length, left-aligned to 16 bits. A complete code ends
    // exactly at 0x10000, whose low 16 bits are zero; lengths {1, 2} end at 0xC000 and are
    // refused.
    uint32_t start[kMaxCodeLength + 2] = {};
    for (int len = 1; len <= kMaxCodeLength; ++len)
        start[len + 1] = start[len] + (lengthCount[len] << (kMaxCodeLength - len));
    if ((start[kMaxCodeLength + 1] & 0xFFFF) != 0)
        return false;

    const int jutBits = kMaxCodeLength - tableBits;
    uint32_t weight[kMaxCodeLength + 1] = {};
    for (int len = 1; len <= tableBits; ++len)
    {
        // Short codes are rescaled to table indexes, while longer ones keep their 16-bit alignment
        // because their lower bits steer the walk through the tree.
        start[len] >>= jutBits;
        weight[len] = 1u << (tableBits - len);
    }
    for (int len = tableBits + 1; len <= kMaxCodeLength; ++len)
        weight[len] = 1u << (kMaxCodeLength - len);
    std::fill(table, table + tableSize, uint16_t{0});

    uint32_t avail = static_cast<uint32_t>(count);
    // Selects the first bit after the table index: bit 3 for 12 table bits, bit 7 for 8. The
    // decoding loops begin their walk at the same bits.
    const uint32_t mask = 1u << (15 - tableBits);
    constexpr uint32_t kNodeLimit = 2 * kSymbolCount - 1;
    for (int symbol = 0; symbol < count; ++symbol)
    {
        const int len = lengths[symbol];
        if (len == 0)
            continue;
        const uint32_t next = start[len] + weight[len];
        if (len <= tableBits)
        {
            if (next > static_cast<uint32_t>(tableSize))
                return false;
            for (uint32_t i = start[len]; i < next; ++i)
                table[i] = static_cast<uint16_t>(symbol);
        }
        else
        {
            uint32_t code = start[len];
            const uint32_t index = (code & 0xFFFF) >> jutBits;
            if (index >= static_cast<uint32_t>(tableSize))
                return false;
            uint16_t* node = &table[index];
            for (int i = len - tableBits; i > 0; --i)
            {
                if (*node == 0)
                {
                    // Nodes are numbered from count, and the last usable index of m_Left and
                    // m_Right is 1020. The symbol tree starts at 511, while a distance tree has at
                    // most 15 codes of 8 extra levels, so it stays below index 135 and leaves the
                    // symbol tree of the same block intact.
                    if (avail >= kNodeLimit)
                        return false;
                    m_Left[avail] = m_Right[avail] = 0;
                    *node = static_cast<uint16_t>(avail++);
                }
                if (*node < count)
                    return false;  // a leaf where the code needs a branch
                node = (code & mask) ? &m_Right[*node] : &m_Left[*node];
                code <<= 1;
            }
            *node = static_cast<uint16_t>(symbol);
        }
        start[len] = next;
    }
    return true;
}

// Reads the lengths of a small code and builds m_PtTable from them. It runs twice in a block: for
// the code that packs the symbol lengths, and later for the distances.
void CDV_FileEmbroideryExpander::ReadPtLengths(int count, int width, int special)
{
    const int n = static_cast<int>(GetBits(width));
    if (n == 0)
    {
        const unsigned c = GetBits(width);
        if (c >= static_cast<unsigned>(count))
            return Fail();
        // A count of zero means that one symbol stands for everything. Its length is left at 0, so
        // decoding it consumes no bits.
        std::fill(m_PtLengths, m_PtLengths + count, uint8_t{0});
        std::fill(m_PtTable, m_PtTable + 256, static_cast<uint16_t>(c));
        return;
    }
    if (n > count)
        return Fail();
    int i = 0;
    while (i < n)
    {
        // Lengths 0 to 6 take three bits. From 7 on, each further 1 bit adds one and a 0 bit ends
        // the run: 111 0 is 7 and 111 110 is 9, which uses 9 - 3 = 6 bits.
        unsigned c = m_nBitBuffer >> 13;
        if (c == 7)
        {
            unsigned bit = 1u << 12;
            while (bit & m_nBitBuffer)
            {
                bit >>= 1;
                ++c;
            }
        }
        FillBits(c < 7 ? 3 : static_cast<int>(c) - 3);
        if (c > static_cast<unsigned>(kMaxCodeLength))
            return Fail();
        m_PtLengths[i++] = static_cast<uint8_t>(c);
        // After the length at position special, two bits tell how many zero lengths follow.
        // Passing -1 turns this off, since i is at least 1 here.
        if (i == special)
        {
            int zeros = static_cast<int>(GetBits(2));
            while (zeros-- > 0 && i < count)
                m_PtLengths[i++] = 0;
        }
    }
    while (i < count)
        m_PtLengths[i++] = 0;
    if (!MakeTable(count, m_PtLengths, kPtTableBits, m_PtTable, 256))
        Fail();
}

void CDV_FileEmbroideryExpander::ReadCharLengths()
{
    // Nine bits give at most 511, which equals kSymbolCount, so n needs no range check.
    const int n = static_cast<int>(GetBits(9));
    if (n == 0)
    {
        const unsigned c = GetBits(9);
        if (c >= static_cast<unsigned>(kSymbolCount))
            return Fail();
        std::fill(m_SymbolLengths, m_SymbolLengths + kSymbolCount, uint8_t{0});
        std::fill(m_SymbolTable, m_SymbolTable + 4096, static_cast<uint16_t>(c));
        return;
    }
    int i = 0;
    while (i < n)
    {
        unsigned c = m_PtTable[m_nBitBuffer >> 8];
        for (unsigned bit = 1u << 7; c >= static_cast<unsigned>(kLengthCodeCount); bit >>= 1)
        {
            if (bit == 0)
                return Fail();
            c = (m_nBitBuffer & bit) ? m_Right[c] : m_Left[c];
        }
        FillBits(m_PtLengths[c]);
        if (c <= 2)
        {
            // Codes 0 to 2 stand for runs of unused symbols: one, 3 to 18, or 20 and more. Longer
            // runs are cut at the end of the array.
            int zeros = c == 0 ? 1 : c == 1 ? static_cast<int>(GetBits(4)) + 3 : static_cast<int>(GetBits(9)) + 20;
            while (zeros-- > 0 && i < kSymbolCount)
                m_SymbolLengths[i++] = 0;
        }
        else
        {
            // Codes 3 to 18 map to lengths 1 to 16, so the result cannot exceed kMaxCodeLength.
            m_SymbolLengths[i++] = static_cast<uint8_t>(c - 2);
        }
    }
    while (i < kSymbolCount)
        m_SymbolLengths[i++] = 0;
    if (!MakeTable(kSymbolCount, m_SymbolLengths, kSymbolTableBits, m_SymbolTable, 4096))
        Fail();
}

int CDV_FileEmbroideryExpander::DecodeChar()
{
    if (m_nBlockLeft == 0)
    {
        m_nBlockLeft = static_cast<uint16_t>(GetBits(16));
        // The order is fixed: ReadCharLengths decodes with the table built here, and the distance
        // table then overwrites both m_PtTable and m_PtLengths.
        ReadPtLengths(kLengthCodeCount, 5, 3);
        if (!m_bFailed)
            ReadCharLengths();
        if (!m_bFailed)
            ReadPtLengths(kDistanceCodeCount, 5, -1);
        if (m_bFailed)
            return 0;
    }
    // A block count of 0 wraps to 65,535 here, so such a block holds 65,536 symbols.
    --m_nBlockLeft;
    unsigned j = m_SymbolTable[m_nBitBuffer >> 4];
    for (unsigned bit = 1u << 3; j >= static_cast<unsigned>(kSymbolCount); bit >>= 1)
    {
        if (bit == 0)
        {
            Fail();
            return 0;
        }
        j = (m_nBitBuffer & bit) ? m_Right[j] : m_Left[j];
    }
    FillBits(m_SymbolLengths[j]);
    return static_cast<int>(j);
}

unsigned CDV_FileEmbroideryExpander::DecodePosition()
{
    unsigned j = m_PtTable[m_nBitBuffer >> 8];
    for (unsigned bit = 1u << 7; j >= static_cast<unsigned>(kDistanceCodeCount); bit >>= 1)
    {
        if (bit == 0)
        {
            Fail();
            return 0;
        }
        j = (m_nBitBuffer & bit) ? m_Right[j] : m_Left[j];
    }
    FillBits(m_PtLengths[j]);
    if (j == 0)
        return 0;
    // Class j stands for the values from 2^(j-1) to 2^j - 1, with the low j - 1 bits sent as they
    // are. Class 1 is 1 with no extra bits, class 4 covers 8 to 15, and class 14 reaches 16,383.
    return (1u << (j - 1)) + GetBits(static_cast<int>(j) - 1);
}

void CDV_FileEmbroideryExpander::Put(uint8_t value)
{
    m_Window[m_nWrite++] = value;
    if (m_nWrite == m_nWindowSize)
    {
        const int64_t room = std::min<int64_t>(m_nWindowSize, m_nCapacity - m_nWritten);
        std::memcpy(m_pOutput + m_nWritten, m_Window.data(), static_cast<size_t>(room));
        m_nWritten += room;
        // Only the write position goes back to zero. The old bytes stay in the window, so matches
        // can still reach them.
        m_nWrite = 0;
    }
}

void CDV_FileEmbroideryExpander::Decode()
{
    m_nBitBuffer = 0;
    m_nPendingByte = 0;
    m_nPendingBits = 0;
    // The lookups expect 16 valid bits, so the buffer must be primed before the first symbol.
    FillBits(16);
    m_nWrite = 0;
    const uint32_t windowMask = m_nWindowSize - 1;
    // Every symbol but the end adds at least one byte, so a full output ends the loop too.
    while (m_nWritten + m_nWrite < m_nCapacity)
    {
        const int c = DecodeChar();
        if (m_bFailed)
            break;
        if (c < 256)
        {
            Put(static_cast<uint8_t>(c));
        }
        else if (c == kEndSymbol)
        {
            break;
        }
        else
        {
            int length = c - 253;
            // Position 0 is the byte written last. Unsigned wrap and the mask carry the index
            // round the window: at m_nWrite 0 and position 0 in a 1024-byte window it is 1023.
            uint32_t from = (m_nWrite - DecodePosition() - 1) & windowMask;
            if (m_bFailed)
                break;
            while (length-- > 0 && m_nWritten + m_nWrite < m_nCapacity)
            {
                // Copying byte by byte lets a match overlap its own output: position 0 with length
                // 5 repeats the last byte five times.
                Put(m_Window[from]);
                from = (from + 1) & windowMask;
            }
        }
        if (m_nExhausted >= kExhaustionLimit)
            break;
    }
    // Put flushes full windows, so the part-filled one is still to be copied out here.
    const int64_t room = std::min<int64_t>(m_nWrite, m_nCapacity - m_nWritten);
    if (room > 0)
    {
        std::memcpy(m_pOutput + m_nWritten, m_Window.data(), static_cast<size_t>(room));
        m_nWritten += room;
    }
}

int64_t CDV_FileEmbroideryExpander::Expand(const uint8_t* input, int64_t length, uint8_t* output, int64_t capacity,
                                           int windowExponent)
{
    m_pInput = input;
    m_nInputLeft = length > 0 ? length : 0;
    m_nExhausted = 0;
    m_bFailed = false;
    m_nBlockLeft = 0;
    m_pOutput = output;
    m_nCapacity = capacity > 0 ? capacity : 0;
    m_nWritten = 0;
    if (windowExponent < 10 || windowExponent > 14 || !input || length <= 0 || (!output && capacity > 0))
        return -1;
    m_nWindowSize = 1u << windowExponent;
    try
    {
        // The window starts as zeros, so a match reaching back before the first byte yields zeros.
        m_Window.assign(m_nWindowSize + 2, 0);
    }
    catch (const std::bad_alloc&)
    {
        return -1;
    }
    if (m_nCapacity > 0)
        Decode();
    m_Window.clear();
    m_Window.shrink_to_fit();
    // Input that ends early is not a failure: the bytes decoded so far are counted and returned.
    return m_bFailed ? -1 : m_nWritten;
}

bool ExpandEmbroiderySection(const uint8_t* bytes, int64_t length, int64_t count, std::vector<uint8_t>& out)
{
    out.clear();
    if (count <= 0)
        return false;
    try
    {
        out.resize(static_cast<size_t>(count));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    CDV_FileEmbroideryExpander expander;
    // Sections use a window of 2^10 = 1024 bytes.
    const int64_t written = expander.Expand(bytes, length, out.data(), count, 10);
    if (written < 0)
    {
        out.clear();
        return false;
    }
    // The caller reads the delivered length from the size, so the unused tail is cut off.
    out.resize(static_cast<size_t>(written));
    return true;
}
