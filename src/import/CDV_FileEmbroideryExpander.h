// The decoder of the compressed stitch sections of HUS and VIP files: a sliding window of 2^w
// bytes whose literals, match lengths and match distances are coded with static Huffman codes
// sent block by block (the code lengths travel in the stream; no table is built in).
//
// Symbols 0 to 255 are literal bytes, 256 to 509 match lengths 3 to 256, 510 ends the data.
// Bits are taken most significant first. Input that runs out reads as zero bits; decoding stops
// after the fifth byte asked for beyond the end, at symbol 510, on a bad code table, or when the
// output is full.
#pragma once

#include <cstdint>
#include <vector>

class CDV_FileEmbroideryExpander
{
public:
    static constexpr int kSymbolCount = 511;
    static constexpr int kLengthCodeCount = 19;
    static constexpr int kDistanceCodeCount = 15;
    static constexpr int kEndSymbol = 510;

    // Expands `length` compressed bytes into at most `capacity` output bytes with a window of
    // 2^windowExponent bytes (10 to 14). The count of bytes written, or -1 when the decoder
    // failed (bad window exponent, missing input or output, a bad code table or count).
    int64_t Expand(const uint8_t* input, int64_t length, uint8_t* output, int64_t capacity, int windowExponent);

    bool Failed() const { return m_bFailed; }

private:
    void Decode();
    void FillBits(int n);
    unsigned GetBits(int n);
    int DecodeChar();
    unsigned DecodePosition();
    void ReadPtLengths(int count, int width, int special);
    void ReadCharLengths();
    bool MakeTable(int count, const uint8_t* lengths, int tableBits, uint16_t* table, int tableSize);
    void Fail();
    // Stores one decoded byte in the window, flushing whole windows to the output.
    void Put(uint8_t value);

    const uint8_t* m_pInput = nullptr;
    int64_t m_nInputLeft = 0;
    uint16_t m_nBitBuffer = 0;
    uint8_t m_nPendingByte = 0;
    int m_nPendingBits = 0;
    int m_nExhausted = 0;
    bool m_bFailed = false;

    std::vector<uint8_t> m_Window;
    uint32_t m_nWindowSize = 0;
    uint32_t m_nWrite = 0;

    uint8_t m_SymbolLengths[kSymbolCount] = {};
    uint16_t m_SymbolTable[4096] = {};
    uint8_t m_PtLengths[kLengthCodeCount + 1] = {};
    uint16_t m_PtTable[256] = {};
    uint16_t m_Left[2 * kSymbolCount - 1] = {};
    uint16_t m_Right[2 * kSymbolCount - 1] = {};
    uint16_t m_nBlockLeft = 0;

    uint8_t* m_pOutput = nullptr;
    int64_t m_nCapacity = 0;
    int64_t m_nWritten = 0;  // flushed to the output
};

// The expansion of one section to at most `count` bytes into `out` (its size is what the
// section delivered); false when the decoder failed or `count` is not positive.
bool ExpandEmbroiderySection(const uint8_t* bytes, int64_t length, int64_t count, std::vector<uint8_t>& out);
