// Test-side writers of embroidery files (also compiled into the import benchmark, so free of the
// test framework; ExpectEvents lives in EmbroideryTestEvents.cpp): a little-endian byte builder driven by tables of
// fields, the encoder of the compressed stitch sections, and a recorder of the reader callbacks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "import/internal/CDV_FileEmbroideryPattern.h"

namespace embroiderytest {

constexpr double kUnit = 0.003937007874015749;

// One field of a layout: `width` bytes (1, 2 or 4) of `value`, little-endian, at `offset`.
struct Field
{
    int64_t offset;
    int width;
    int64_t value;
};

// Raw bytes at an offset.
struct Chunk
{
    int64_t offset;
    std::string bytes;
};

// A file of at least `size` bytes (zero-filled) with the fields and chunks written in table
// order; the file grows to hold them.
std::string Layout(size_t size, std::initializer_list<Field> fields, std::initializer_list<Chunk> chunks = {});

std::string Bytes(std::initializer_list<int> values);
std::string Le16(int64_t value);
std::string Le32(int64_t value);

// One decoded unit of a section: a literal (0..255), a match length symbol (256..509) with its
// position code (distance - 1), or the end symbol 510.
struct Token
{
    int symbol;
    unsigned position = 0;
};

// The bit format of the sections: blocks with their own code lengths, at most `blockSymbols`
// symbols each; `end` appends the end symbol.
std::vector<uint8_t> EncodeTokens(const std::vector<Token>& tokens, size_t blockSymbols = 8192);
// Greedy matches within the 1,024-byte window, then EncodeTokens (with the end symbol when
// `end`).
std::vector<uint8_t> EncodeSection(const std::vector<uint8_t>& data, bool end = true, size_t blockSymbols = 8192);

// Writes bits most significant first.
class BitWriter
{
public:
    void Put(uint32_t value, int bits);
    std::vector<uint8_t> Finish();

private:
    std::vector<uint8_t> m_Bytes;
    uint32_t m_nAccumulator = 0;
    int m_nBits = 0;
};

// A HUS or VIP file: the 42-byte header, the colour part and the three encoded sections.
std::string HusFile(const std::vector<uint8_t>& commands, const std::vector<uint8_t>& xs,
                    const std::vector<uint8_t>& ys, const std::string& colourPart, int64_t colourCount,
                    int64_t stitchCount);

// A PEC section: "LA:", the colour count at 48 (the index count unless given), the indices at
// 49, the stitches at 532.
std::string PecSection(const std::vector<int>& indices, const std::string& stitches, int count = -1);
// A PES file: header, marker (bytes before the block names when it is not 0xFFFF), "CEmbOne"
// with its stitch group, "CSewSeg", then the PEC section.
std::string PesFile(const std::string& section, int64_t marker = 0xFFFF, const std::string& beforeNames = "");
// One DST record of a move of -121 to 121 on each axis in balanced ternary; `flags` is the third
// byte's own bits (0x03 sewn, 0x83 jump, 0xC3 colour change).
std::string DstRecord(int dx, int dy, int flags = 0x03);
// A DST file: the header text padded to 512 bytes with blanks, then the records.
std::string DstFile(const std::string& header, const std::string& records);
// A JEF file: header, thread codes, stitches right after them.
std::string JefFile(const std::vector<int64_t>& codes, const std::string& stitches, int64_t stitchCount = 10);
// A SEW file: colour count, codes, stitches at 7544.
std::string SewFile(const std::vector<int>& codes, const std::string& stitches);
// An XXX file: commands from 256, the end value (their end unless given), the colour table at
// end + 6.
std::string XxxFile(const std::string& commands, const std::vector<uint32_t>& rgbs, int64_t end = -1);

// One callback as the reader made it: 'N' new block, 'E' end block, 'C' colour, 'B' begin path,
// 'A' add point.
struct Event
{
    char kind;
    uint32_t colour = 0;
    double x = 0;
    double y = 0;
};

Event Pt(char kind, int64_t x, int64_t y);

struct Recorder
{
    std::vector<Event> events;
    void Attach(CDV_FileEmbroideryCallbacks& callbacks);
};

void ExpectEvents(const std::vector<Event>& got, const std::vector<Event>& want);

}  // namespace embroiderytest
