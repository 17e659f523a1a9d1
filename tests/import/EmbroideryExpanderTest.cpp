/*
 * Feeds packed bit streams to the embroidery expander and compares what comes out with the
 * expected bytes. The streams are built at three levels: single bit fields, hand-made tokens and
 * whole sections packed from generated data. Most of them go through the helper Expand, which puts
 * guard bytes behind the output buffer and so also catches writes past the capacity. The expander
 * reports the number of bytes written, or -1 for a stream it cannot decode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "EmbroideryTestFiles.h"
#include "import/CDV_FileEmbroideryExpander.h"

namespace embroidery_expander_test {

using namespace embroiderytest;

namespace {

constexpr uint8_t kGuard = 0xEE;

// Expands into a buffer of `capacity` bytes followed by guard bytes; the guard must survive.
std::vector<uint8_t> Expand(const std::vector<uint8_t>& packed, int64_t capacity, int64_t* written = nullptr,
                            int exponent = 10)
{
    // The output part is filled with the guard value too, so a byte that the expander counts but
    // never writes shows up as 0xEE.
    std::vector<uint8_t> out(static_cast<size_t>(capacity) + 64, kGuard);
    CDV_FileEmbroideryExpander expander;
    const int64_t n = expander.Expand(packed.data(), static_cast<int64_t>(packed.size()), out.data(), capacity, exponent);
    for (size_t i = static_cast<size_t>(capacity); i < out.size(); ++i)
        EXPECT_EQ(out[i], kGuard) << "written past the end at " << i;
    // The raw result goes out before the resize, because a failure (-1) and an empty output both
    // come back as an empty vector.
    if (written)
        *written = n;
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

// A block whose symbol code is the one-symbol form: `count` symbols of `symbol`.
void ConstantBlock(BitWriter& bits, int count, int symbol)
{
    // The header is 54 bits: the symbol count, then three codes for lengths, symbols and
    // distances. Each code starts with its number of entries; 0 there means that the next field
    // names the single value the code stands for.
    bits.Put(static_cast<uint32_t>(count), 16);
    bits.Put(0, 5);
    bits.Put(0, 5);
    bits.Put(0, 9);
    bits.Put(static_cast<uint32_t>(symbol), 9);
    bits.Put(0, 5);
    bits.Put(0, 5);
}

TEST(EmbroideryExpander, ConstantBlockConsumesNoBits)
{
    // When decoding 'A' took any bit, the second block's header would be read wrongly.
    BitWriter bits;
    ConstantBlock(bits, 3, 'A');
    ConstantBlock(bits, 1, CDV_FileEmbroideryExpander::kEndSymbol);
    const std::vector<uint8_t> packed = bits.Finish();
    EXPECT_EQ(Expand(packed, 100), (std::vector<uint8_t>{'A', 'A', 'A'}));
    // The capacity cuts inside the block: two of the three symbols are written and the call still
    // succeeds.
    EXPECT_EQ(Expand(packed, 2), (std::vector<uint8_t>{'A', 'A'}));
}

TEST(EmbroideryExpander, HandMadeTokens)
{
    // Symbols below 256 are literal bytes, 256 + k copies k + 3 bytes, and distance d starts d + 1
    // bytes back. After "abcd", {256, 3} goes four back and adds "abc"; {257, 1} then goes two
    // back for four bytes and adds "bcbc", the last two of which it has just written itself.
    // Copying must therefore run byte by byte. 510 ends the output whatever follows.
    struct Case
    {
        const char* name;
        std::vector<Token> tokens;
        std::vector<uint8_t> expected;
    } cases[] = {
        // Length 5 (symbol 258) at distance 0 repeats the byte just written.
        {"literal and match", {{'Z'}, {258, 0}, {510}}, {'Z', 'Z', 'Z', 'Z', 'Z', 'Z'}},
        {"match before the start reads zeros", {{256, 100}, {'x'}, {510}}, {0, 0, 0, 'x'}},
        {"end symbol with input left", {{'a'}, {'b'}, {510}, {'c'}, {'d'}}, {'a', 'b'}},
        {"distance classes", {{'a'}, {'b'}, {'c'}, {'d'}, {256, 3}, {257, 1}, {510}}, {'a', 'b', 'c', 'd', 'a', 'b', 'c', 'b', 'c', 'b', 'c'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(EncodeTokens(c.tokens), 100), c.expected) << c.name;
}

// The C++ standard fixes the number sequence of mt19937, so a seed gives the same bytes with any
// library.
std::vector<uint8_t> Sample(size_t size, unsigned seed, int kind)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
    {
        switch (kind)
        {
        case 0:
            data[i] = static_cast<uint8_t>(random() % 4);  // small alphabet: many matches
            break;
        case 1:
            data[i] = static_cast<uint8_t>(random());  // hardly any match
            break;
        // About seven bytes in eight repeat the one before. The test of i comes first so that the
        // first byte never looks at data[-1].
        default:
            // Runs and repeats as stitch sections have them, with a skewed alphabet.
            data[i] = i > 0 && random() % 8 ? data[i - 1] : static_cast<uint8_t>(random() % 3 ? 0x80 : random() % 256);
            break;
        }
    }
    return data;
}

// The capacity equals the size of the data, so a single byte too many hits the guard. Packing the
// same data with two block sizes must make no difference to the result.
TEST(EmbroideryExpander, RoundTripsOfRandomSections)
{
    const size_t sizes[] = {1, 2, 3, 255, 1023, 1024, 1025, 4097, 65543, 100000};
    unsigned seed = 1;
    for (size_t size : sizes)
        for (int kind = 0; kind < 3; ++kind)
        {
            const std::vector<uint8_t> data = Sample(size, seed++, kind);
            for (size_t block : {size_t{8192}, size_t{97}})
            {
                int64_t written = 0;
                const std::vector<uint8_t> out = Expand(EncodeSection(data, true, block), static_cast<int64_t>(size), &written);
                EXPECT_EQ(written, static_cast<int64_t>(size)) << size << " " << kind;
                EXPECT_TRUE(out == data) << size << " " << kind << " " << block;
            }
        }
}

TEST(EmbroideryExpander, OutputNeverPassesTheCapacity)
{
    const std::vector<uint8_t> data = Sample(3000, 77, 2);
    const std::vector<uint8_t> packed = EncodeSection(data);
    for (int64_t capacity : {1, 1023, 1024, 1025, 2048, 2500, 3000, 5000})
    {
        const std::vector<uint8_t> out = Expand(packed, capacity);
        const size_t expected = static_cast<size_t>(std::min<int64_t>(capacity, 3000));
        // The sizes have to agree before std::equal runs: it walks over out and would read past
        // the end of data if out were longer.
        ASSERT_EQ(out.size(), expected) << capacity;
        EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin())) << capacity;
    }
}

TEST(EmbroideryExpander, InputThatRunsOutEndsAfterFiveBytes)
{
    // Without the end symbol the zero bits after the data read as one more block whose only
    // symbol is literal 0; decoding stops after that symbol.
    const std::vector<uint8_t> data = Sample(500, 5, 0);
    // The capacity of 10000 is far above the 500 bytes, so it is the end of the input that stops
    // decoding.
    const std::vector<uint8_t> out = Expand(EncodeSection(data, false), 10000);
    ASSERT_EQ(out.size(), data.size() + 1);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));
    EXPECT_EQ(out.back(), 0);
}

TEST(EmbroideryExpander, DamagedStreamsFail)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> packed;
    };
    // Takes pairs of value and bit width. In the streams below the fields before the last ones are
    // valid, so that decoding gets as far as the damage the case is named for.
    auto stream = [](std::initializer_list<std::pair<uint32_t, int>> fields) {
        BitWriter bits;
        for (const auto& [value, width] : fields)
            bits.Put(value, width);
        return bits.Finish();
    };
    // The refused values mark the limits: length codes run to 18, symbols to 510 and distances to
    // 14. In the incomplete code a single entry of length 1 uses only half of the code space.
    const Case cases[] = {
        {"length-code count above 19", stream({{5, 16}, {20, 5}})},
        {"constant length code past the alphabet", stream({{5, 16}, {0, 5}, {19, 5}})},
        {"constant symbol past the alphabet", stream({{5, 16}, {0, 5}, {0, 5}, {0, 9}, {511, 9}})},
        {"distance-code count above 15", stream({{5, 16}, {0, 5}, {0, 5}, {0, 9}, {'a', 9}, {16, 5}})},
        {"constant distance past the alphabet", stream({{5, 16}, {0, 5}, {0, 5}, {0, 9}, {'a', 9}, {0, 5}, {15, 5}})},
        // Two length-code lengths 1 and 0: the code does not fill its space.
        {"incomplete code", stream({{5, 16}, {2, 5}, {1, 3}, {0, 3}})},
        // A length of 17: 7 and ten further 1 bits.
        {"length above 16", stream({{5, 16}, {2, 5}, {7, 3}, {0x3FF, 10}, {0, 1}, {1, 3}})},
        {"all ones", std::vector<uint8_t>(64, 0xFF)},
    };
    for (const Case& c : cases)
    {
        int64_t written = 0;
        Expand(c.packed, 1000, &written);
        EXPECT_EQ(written, -1) << c.name;
        std::vector<uint8_t> out;
        EXPECT_FALSE(ExpandEmbroiderySection(c.packed.data(), static_cast<int64_t>(c.packed.size()), 1000, out)) << c.name;
    }
    const std::vector<uint8_t> good = EncodeSection({1, 2, 3});
    // The section itself is good, so the exponent alone causes the failure. 14 is accepted below,
    // and 10 is what the other tests use.
    for (int exponent : {9, 15})
    {
        int64_t written = 0;
        Expand(good, 10, &written, exponent);
        EXPECT_EQ(written, -1) << exponent;
    }
    int64_t written = 0;
    Expand(good, 10, &written, 14);
    EXPECT_EQ(written, 3);
    CDV_FileEmbroideryExpander expander;
    uint8_t out[4] = {};
    EXPECT_EQ(expander.Expand(nullptr, 10, out, 4, 10), -1);
    std::vector<uint8_t> section;
    // An expected size of 0 is refused, while 2 is met with the first two of the three bytes.
    EXPECT_FALSE(ExpandEmbroiderySection(good.data(), static_cast<int64_t>(good.size()), 0, section));
    ASSERT_TRUE(ExpandEmbroiderySection(good.data(), static_cast<int64_t>(good.size()), 2, section));
    EXPECT_EQ(section, (std::vector<uint8_t>{1, 2}));
}

}  // namespace

}  // namespace embroidery_expander_test
