/*
 * Builds embroidery files in memory as byte strings with known contents. The format builders place
 * header fields and raw pieces through one little-endian layout helper and derive offsets from the
 * sizes of the pieces before them. Compressed sections take a longer path: bytes become literal
 * and match tokens, tokens are cut into blocks, and each block writes its code tables before the
 * tokens. One bit writer serves all blocks of a section, so padding comes only at its end. A
 * recorder lists reader callbacks in call order.
 */
#include "EmbroideryTestFiles.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace embroiderytest {

namespace {

// Grows the string with zero bytes when the value would end past it, so callers can start from an
// empty string. Negative values come out in two's complement; 0x1234 with width 2 gives 34 12.
void PutLe(std::string& bytes, int64_t offset, int width, int64_t value)
{
    if (bytes.size() < static_cast<size_t>(offset + width))
        bytes.resize(static_cast<size_t>(offset + width), '\0');
    for (int i = 0; i < width; ++i)
        bytes[static_cast<size_t>(offset + i)] = static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
}

// Huffman code lengths of the frequencies, none longer than 16 (frequencies are halved until
// they fit). Unused symbols get 0.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> freq)
{
    const size_t n = freq.size();
    for (;;)
    {
        std::vector<uint8_t> lengths(n, 0);
        struct Node
        {
            uint64_t weight;
            int index;
        };
        // Leaves have the indices 0 to n-1 and merged nodes follow them, so a symbol's code length
        // is the number of parent links up to the root, whose parent stays -1.
        std::vector<int> parent;
        std::vector<uint64_t> weights;
        // The comparison is reversed because priority_queue keeps the largest on top and the
        // lightest is needed. Ties go by index, which keeps the output deterministic.
        auto cmp = [](const Node& a, const Node& b) { return a.weight > b.weight || (a.weight == b.weight && a.index > b.index); };
        std::priority_queue<Node, std::vector<Node>, decltype(cmp)> heap(cmp);
        for (size_t i = 0; i < n; ++i)
        {
            parent.push_back(-1);
            if (freq[i])
                heap.push({freq[i], static_cast<int>(i)});
        }
        // Fewer than two used symbols make no tree; callers check for this first and write the
        // one-symbol form.
        if (heap.size() < 2)
            return lengths;
        while (heap.size() > 1)
        {
            Node a = heap.top();
            heap.pop();
            Node b = heap.top();
            heap.pop();
            const int id = static_cast<int>(parent.size());
            parent.push_back(-1);
            parent[static_cast<size_t>(a.index)] = id;
            parent[static_cast<size_t>(b.index)] = id;
            heap.push({a.weight + b.weight, id});
        }
        int longest = 0;
        for (size_t i = 0; i < n; ++i)
        {
            if (!freq[i])
                continue;
            int depth = 0;
            for (int p = parent[i]; p >= 0; p = parent[static_cast<size_t>(p)])
                ++depth;
            lengths[i] = static_cast<uint8_t>(depth);
            longest = std::max(longest, depth);
        }
        if (longest <= 16)
            return lengths;
        // Rounding up keeps every used symbol at 1 or more, so none loses its code, while halving
        // flattens the tree: 1, 2, 9 become 1, 1, 5.
        for (uint32_t& f : freq)
            if (f)
                f = (f + 1) / 2;
    }
}

// Canonical codes: shorter codes first, within a length in symbol order.
std::vector<uint32_t> CanonicalCodes(const std::vector<uint8_t>& lengths)
{
    // Lengths 1, 2, 2 give the binary codes 0, 10 and 11. A decoder can rebuild the codes from the
    // lengths, so only the lengths are written.
    std::vector<uint32_t> codes(lengths.size(), 0);
    uint32_t code = 0;
    for (int len = 1; len <= 16; ++len)
    {
        for (size_t i = 0; i < lengths.size(); ++i)
            if (lengths[i] == len)
                codes[i] = code++;
        code <<= 1;
    }
    return codes;
}

// Leaves the last used symbol in `only`, the sole one when the count is 1. It's untouched when no
// symbol is used, so callers set it to 0.
size_t UsedCount(const std::vector<uint32_t>& freq, int* only)
{
    size_t used = 0;
    for (size_t i = 0; i < freq.size(); ++i)
        if (freq[i])
        {
            ++used;
            *only = static_cast<int>(i);
        }
    return used;
}

// The lengths of the length code or the distance code, or the one-symbol form.
void WritePtLengths(BitWriter& out, const std::vector<uint32_t>& freq, std::vector<uint8_t>& lengths,
                    std::vector<uint32_t>& codes, int special)
{
    int only = 0;
    const size_t used = UsedCount(freq, &only);
    lengths.assign(freq.size(), 0);
    codes.assign(freq.size(), 0);
    // A count of 0 followed by the symbol replaces the table. The lengths stay 0, so later puts
    // with this code write no bits.
    if (used < 2)
    {
        out.Put(0, 5);
        out.Put(static_cast<uint32_t>(only), 5);
        return;
    }
    lengths = CodeLengths(freq);
    codes = CanonicalCodes(lengths);
    int n = static_cast<int>(lengths.size());
    while (n > 0 && lengths[static_cast<size_t>(n - 1)] == 0)
        --n;
    out.Put(static_cast<uint32_t>(n), 5);
    int i = 0;
    while (i < n)
    {
        const int c = lengths[static_cast<size_t>(i++)];
        // Lengths up to 6 take 3 bits. From 7 on, three ones are followed by a 1 for each step
        // above 7 and a closing 0: 9 becomes 111110.
        if (c < 7)
            out.Put(static_cast<uint32_t>(c), 3);
        else
        {
            out.Put(7, 3);
            for (int k = 7; k < c; ++k)
                out.Put(1, 1);
            out.Put(0, 1);
        }
        // i has already advanced, so with special 3 this comes after the lengths of symbols 0 to
        // 2: two bits tell how many zero lengths, up to three, are skipped. The distance code
        // passes -1, which never matches.
        if (i == special)
        {
            int zeros = 0;
            while (zeros < 3 && i + zeros < n && lengths[static_cast<size_t>(i + zeros)] == 0)
                ++zeros;
            out.Put(static_cast<uint32_t>(zeros), 2);
            i += zeros;
        }
    }
}

// One step of the run-length coded symbol lengths: a symbol of the small code and the raw bits
// after it.
struct PtItem
{
    int symbol;
    int extraBits;
    uint32_t extra;
};

// Counts all tokens before writing, because both code tables precede the first token. The range
// must stay below 65,536 tokens to fit the 16-bit count.
void WriteBlock(BitWriter& out, const std::vector<Token>& tokens, size_t from, size_t to)
{
    std::vector<uint32_t> symbolFreq(511, 0), distanceFreq(15, 0);
    // The class is the bit length of the position: 0 gives 0, 1 gives 1, 5 gives 3 and 1,023 gives
    // 10.
    auto classOf = [](unsigned position) {
        int c = 0;
        while ((position >> c) != 0)
            ++c;
        return c;
    };
    for (size_t t = from; t < to; ++t)
    {
        ++symbolFreq[static_cast<size_t>(tokens[t].symbol)];
        if (tokens[t].symbol >= 256 && tokens[t].symbol < 510)
            ++distanceFreq[static_cast<size_t>(classOf(tokens[t].position))];
    }
    out.Put(static_cast<uint32_t>(to - from), 16);

    int only = 0;
    std::vector<uint8_t> symbolLengths(511, 0);
    std::vector<uint32_t> symbolCodes(511, 0);
    // A block with a single distinct symbol stores that symbol in 9 bits instead of a table. Its
    // code length stays 0, so the block's token count alone tells how often it repeats.
    if (UsedCount(symbolFreq, &only) < 2)
    {
        out.Put(0, 5);
        out.Put(0, 5);
        out.Put(0, 9);
        out.Put(static_cast<uint32_t>(only), 9);
    }
    else
    {
        symbolLengths = CodeLengths(symbolFreq);
        symbolCodes = CanonicalCodes(symbolLengths);
        int n = 511;
        while (n > 0 && symbolLengths[static_cast<size_t>(n - 1)] == 0)
            --n;
        std::vector<PtItem> items;
        for (int i = 0; i < n;)
        {
            if (symbolLengths[static_cast<size_t>(i)] != 0)
            {
                // Values 0 to 2 are taken by runs of zero lengths, so real lengths move up by 2;
                // the longest, 16, becomes 18, the last index of ptFreq.
                items.push_back({symbolLengths[static_cast<size_t>(i)] + 2, 0, 0});
                ++i;
                continue;
            }
            int run = 0;
            while (i + run < n && symbolLengths[static_cast<size_t>(i + run)] == 0)
                ++run;
            i += run;
            while (run > 0)
            {
                // Nine extra bits cover runs of 20 to 531 and four cover 3 to 18. A run of 19 fits
                // neither, so it becomes 18 and a single zero.
                if (run >= 20)
                {
                    const int take = std::min(run, 531);
                    items.push_back({2, 9, static_cast<uint32_t>(take - 20)});
                    run -= take;
                }
                else if (run >= 3)
                {
                    const int take = std::min(run, 18);
                    items.push_back({1, 4, static_cast<uint32_t>(take - 3)});
                    run -= take;
                }
                else
                {
                    items.push_back({0, 0, 0});
                    --run;
                }
            }
        }
        std::vector<uint32_t> ptFreq(19, 0);
        for (const PtItem& item : items)
            ++ptFreq[static_cast<size_t>(item.symbol)];
        std::vector<uint8_t> ptLengths;
        std::vector<uint32_t> ptCodes;
        WritePtLengths(out, ptFreq, ptLengths, ptCodes, 3);
        out.Put(static_cast<uint32_t>(n), 9);
        for (const PtItem& item : items)
        {
            out.Put(ptCodes[static_cast<size_t>(item.symbol)], ptLengths[static_cast<size_t>(item.symbol)]);
            if (item.extraBits)
                out.Put(item.extra, item.extraBits);
        }
    }
    std::vector<uint8_t> distanceLengths;
    std::vector<uint32_t> distanceCodes;
    WritePtLengths(out, distanceFreq, distanceLengths, distanceCodes, -1);

    for (size_t t = from; t < to; ++t)
    {
        const Token& token = tokens[t];
        out.Put(symbolCodes[static_cast<size_t>(token.symbol)], symbolLengths[static_cast<size_t>(token.symbol)]);
        if (token.symbol >= 256 && token.symbol < 510)
        {
            const int c = classOf(token.position);
            out.Put(distanceCodes[static_cast<size_t>(c)], distanceLengths[static_cast<size_t>(c)]);
            // The class implies the top bit, so only the lower bits follow: position 5 has class 3
            // and sends 5 - 4 = 1 in two bits.
            if (c > 1)
                out.Put(token.position - (1u << (c - 1)), c - 1);
        }
    }
}

}  // namespace

// Fields are written before chunks, so a chunk wins where the two overlap.
std::string Layout(size_t size, std::initializer_list<Field> fields, std::initializer_list<Chunk> chunks)
{
    std::string bytes(size, '\0');
    for (const Field& field : fields)
        PutLe(bytes, field.offset, field.width, field.value);
    for (const Chunk& chunk : chunks)
    {
        if (bytes.size() < chunk.offset + chunk.bytes.size())
            bytes.resize(chunk.offset + chunk.bytes.size(), '\0');
        bytes.replace(static_cast<size_t>(chunk.offset), chunk.bytes.size(), chunk.bytes);
    }
    return bytes;
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

std::string Le16(int64_t value)
{
    std::string s;
    PutLe(s, 0, 2, value);
    return s;
}

std::string Le32(int64_t value)
{
    std::string s;
    PutLe(s, 0, 4, value);
    return s;
}

// Value bits above `bits` are ignored, and a count of 0 writes nothing, which the one-symbol
// tables rely on.
void BitWriter::Put(uint32_t value, int bits)
{
    for (int i = bits - 1; i >= 0; --i)
    {
        m_nAccumulator = m_nAccumulator << 1 | ((value >> i) & 1);
        if (++m_nBits == 8)
        {
            m_Bytes.push_back(static_cast<uint8_t>(m_nAccumulator));
            m_nAccumulator = 0;
            m_nBits = 0;
        }
    }
}

// Pads the last byte with zero bits: 101 becomes 0xA0.
std::vector<uint8_t> BitWriter::Finish()
{
    if (m_nBits)
        Put(0, 8 - m_nBits);
    return m_Bytes;
}

// blockSymbols must be at least 1 for the loop to advance and at most 65,535 for the count field.
// No tokens give an empty result.
std::vector<uint8_t> EncodeTokens(const std::vector<Token>& tokens, size_t blockSymbols)
{
    BitWriter out;
    for (size_t from = 0; from < tokens.size(); from += blockSymbols)
        WriteBlock(out, tokens, from, std::min(tokens.size(), from + blockSymbols));
    return out.Finish();
}

std::vector<uint8_t> EncodeSection(const std::vector<uint8_t>& data, bool end, size_t blockSymbols)
{
    std::vector<Token> tokens;
    // head holds the newest position of each 12-bit hash, and previous links a position to the
    // older one with the same hash; -1 ends the chain.
    std::vector<int> head(1 << 12, -1), previous(data.size(), -1);
    auto hash = [&](size_t i) { return ((data[i] << 8) ^ (data[i + 1] << 4) ^ data[i + 2]) & 0xFFF; };
    size_t i = 0;
    auto insert = [&](size_t at) {
        if (at + 2 < data.size())
        {
            const int h = hash(at);
            previous[at] = head[static_cast<size_t>(h)];
            head[static_cast<size_t>(h)] = static_cast<int>(at);
        }
    };
    while (i < data.size())
    {
        size_t bestLength = 0, bestDistance = 0;
        if (i + 2 < data.size())
        {
            int tries = 32;
            // Goes from the newest candidate to older ones, so distances only grow and the first
            // beyond 1,024 ends the search. Hash collisions are harmless because the bytes
            // themselves are compared.
            for (int c = head[static_cast<size_t>(hash(i))]; c >= 0 && tries-- > 0; c = previous[static_cast<size_t>(c)])
            {
                const size_t distance = i - static_cast<size_t>(c);
                if (distance > 1024)
                    break;
                size_t length = 0;
                // A match may overlap the bytes it produces: ten equal bytes become one literal
                // and a match of length 9 at distance 1.
                while (length < 256 && i + length < data.size() && data[static_cast<size_t>(c) + length] == data[i + length])
                    ++length;
                if (length > bestLength)
                {
                    bestLength = length;
                    bestDistance = distance;
                }
            }
        }
        if (bestLength >= 3)
        {
            // Lengths 3 to 256 become the symbols 256 to 509, and distance 1 becomes position 0.
            tokens.push_back({static_cast<int>(bestLength + 253), static_cast<unsigned>(bestDistance - 1)});
            // Positions inside the match enter the chains too, so later matches can start at any
            // of them.
            for (size_t k = 0; k < bestLength; ++k)
                insert(i + k);
            i += bestLength;
        }
        else
        {
            tokens.push_back({data[i]});
            insert(i);
            ++i;
        }
    }
    if (end)
        tokens.push_back({510});
    return EncodeTokens(tokens, blockSymbols);
}

std::string HusFile(const std::vector<uint8_t>& commands, const std::vector<uint8_t>& xs,
                    const std::vector<uint8_t>& ys, const std::string& colourPart, int64_t colourCount,
                    int64_t stitchCount)
{
    // The three sections lie back to back after the colour part, so a colour part of 4 bytes puts
    // the commands at 46. Both counts are stored as given, without a check against the sections.
    const std::vector<uint8_t> packed[3] = {EncodeSection(commands), EncodeSection(xs), EncodeSection(ys)};
    const int64_t a = 42 + static_cast<int64_t>(colourPart.size());
    const int64_t x = a + static_cast<int64_t>(packed[0].size());
    const int64_t y = x + static_cast<int64_t>(packed[1].size());
    std::string bytes = Layout(42, {{0, 4, 0x5B5B5B5B}, {4, 4, stitchCount}, {8, 4, colourCount}, {20, 4, a}, {24, 4, x}, {28, 4, y}},
                               {{32, "HUSVIPxx"}});
    bytes += colourPart;
    for (const auto& section : packed)
        bytes.append(section.begin(), section.end());
    return bytes;
}

// ---- Files of each format ----

// A PEC section: "LA:", the colour count at 48, the indices at 49, the stitches at 532.
std::string PecSection(const std::vector<int>& indices, const std::string& stitches, int count)
{
    std::string indexBytes;
    for (int i : indices)
        indexBytes += static_cast<char>(i);
    // A count passed in is stored even when it differs from the number of indices.
    const int n = count >= 0 ? count : static_cast<int>(indices.size());
    return Layout(532, {{48, 1, n}}, {{0, "LA:"}, {49, indexBytes}, {532, stitches}});
}

// Writes the PEC offset of a PES head.
void PutOffset(std::string& head, size_t offset)
{
    head.replace(8, 4, Le32(static_cast<int64_t>(offset)));
}

std::string PesFile(const std::string& section, int64_t marker, const std::string& beforeNames)
{
    std::string head = Layout(22, {{8, 4, 0}, {18, 4, marker}}, {{0, "#PES0001"}});
    head += beforeNames;
    head += Le16(7) + "CEmbOne";
    head += std::string(8, '\0');                       // four 16-bit values
    head += std::string(8 + 24 + 2 + 8 + 8 + 2, '\0');  // the stitch group up to its last value
    head += Le32(0xFFFF);
    head += Le16(7) + "CSewSeg";
    // The offset can be filled in only once the head has its final length; with an empty
    // beforeNames the section starts at 104.
    PutOffset(head, head.size());
    return head + section;
}

std::string DstRecord(int dx, int dy, int flags)
{
    // Weights 1, 3, 9, 27, 81: the byte and the bits (plus, minus) of each digit.
    static const int kByte[5] = {0, 1, 0, 1, 2};
    static const int kXBits[5][2] = {{0x01, 0x02}, {0x01, 0x02}, {0x04, 0x08}, {0x04, 0x08}, {0x04, 0x08}};
    static const int kYBits[5][2] = {{0x80, 0x40}, {0x80, 0x40}, {0x20, 0x10}, {0x20, 0x10}, {0x20, 0x10}};
    int bytes[3] = {0, 0, flags};
    auto put = [&](int value, const int (*bits)[2]) {
        for (int digit = 0; digit < 5 && value != 0; ++digit)
        {
            // In C++ the remainder takes the sign of the dividend; this brings it to 0, 1 or 2 for
            // negative moves as well.
            int r = ((value % 3) + 3) % 3;
            if (r == 1)
            {
                bytes[kByte[digit]] |= bits[digit][0];
                value = (value - 1) / 3;
            }
            else if (r == 2)
            {
                // Remainder 2 is written as -1 with a carry: 5 is 9 - 3 - 1, so DstRecord(5, 0)
                // gives 06 02 03. Five digits reach 121; whatever is left after them is dropped.
                bytes[kByte[digit]] |= bits[digit][1];
                value = (value + 1) / 3;
            }
            else
            {
                value /= 3;
            }
        }
    };
    put(dx, kXBits);
    put(dy, kYBits);
    return Bytes({bytes[0], bytes[1], bytes[2]});
}

std::string DstFile(const std::string& header, const std::string& records)
{
    std::string bytes = Layout(512, {}, {{0, header}});
    bytes.resize(512, ' ');
    return bytes + records;
}

std::string JefFile(const std::vector<int64_t>& codes, const std::string& stitches, int64_t stitchCount)
{
    std::string codeBytes;
    for (int64_t code : codes)
        codeBytes += Le32(code);
    // Each code takes four bytes, so two codes put the stitches at 124.
    const int64_t offset = 116 + static_cast<int64_t>(codeBytes.size());
    return Layout(116, {{0, 4, offset}, {24, 4, static_cast<int64_t>(codes.size())}, {28, 4, stitchCount}},
                  {{116, codeBytes}, {offset, stitches}});
}

std::string SewFile(const std::vector<int>& codes, const std::string& stitches)
{
    std::string codeBytes;
    for (int code : codes)
        codeBytes += Le16(code);
    // The stitch offset is fixed, which leaves room for 3,771 two-byte codes after the count.
    return Layout(7544, {{0, 2, static_cast<int64_t>(codes.size())}}, {{2, codeBytes}, {7544, stitches}});
}

std::string XxxFile(const std::string& commands, const std::vector<uint32_t>& rgbs, int64_t end)
{
    std::string table;
    for (uint32_t rgb : rgbs)
        table += Bytes({0xAA, static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)});
    // A given end changes only the stored value; the filler and the colour table still follow the
    // commands directly.
    const int64_t e = end >= 0 ? end : 256 + static_cast<int64_t>(commands.size());
    return Layout(256, {{39, 2, static_cast<int64_t>(rgbs.size())}, {252, 4, e}},
                  {{256, commands}, {256 + static_cast<int64_t>(commands.size()), std::string(6, 'U') + table}});
}

Event Pt(char kind, int64_t x, int64_t y)
{
    return {kind, 0, static_cast<double>(x) * kUnit, static_cast<double>(y) * kUnit};
}

// The lambdas capture nothing, so they can be plain function pointers and reach the recorder
// through the user data. The recorder must stay at this address while callbacks can arrive. 'P'
// marks the end of a path.
void Recorder::Attach(CDV_FileEmbroideryCallbacks& callbacks)
{
    callbacks.m_pUserData = this;
    callbacks.m_pfnNewBlock = [](void* u) { static_cast<Recorder*>(u)->events.push_back({'N'}); };
    callbacks.m_pfnEndBlock = [](void* u) { static_cast<Recorder*>(u)->events.push_back({'E'}); };
    callbacks.m_pfnSetBlockColor = [](uint32_t c, void* u) { static_cast<Recorder*>(u)->events.push_back({'C', c}); };
    callbacks.m_pfnBeginPath = [](void* u, double x, double y) {
        static_cast<Recorder*>(u)->events.push_back({'B', 0, x, y});
    };
    callbacks.m_pfnAddPoint = [](void* u, double x, double y) {
        static_cast<Recorder*>(u)->events.push_back({'A', 0, x, y});
    };
    callbacks.m_pfnEndPath = [](void* u) { static_cast<Recorder*>(u)->events.push_back({'P'}); };
}


}  // namespace embroiderytest
