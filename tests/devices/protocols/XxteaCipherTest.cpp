#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "devices/protocols/internal/CDV_XxteaCipher.h"

namespace xxtea_cipher_test {

namespace {

const uint32_t kKey[4] = {0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u};

}  // namespace

TEST(XxteaCipher, BlocksUnderTwoWordsStayUntouched)
{
    for (int32_t count : {-1, 0, 1}) {
        uint32_t v[3] = {0xDEADBEEFu, 2u, 3u};
        XxteaCryptBlock(v, count, kKey);
        EXPECT_EQ(v[0], 0xDEADBEEFu) << count;
        EXPECT_EQ(v[1], 2u) << count;
        EXPECT_EQ(v[2], 3u) << count;
        EXPECT_EQ(XxteaPassCount(count), 0u) << count;
    }
}

TEST(XxteaCipher, PassCountsFollowTheBlockLength)
{
    struct Case
    {
        int32_t count;
        uint32_t passes;
    };
    for (const Case& c : {Case{2, 32}, Case{-2, 32}, Case{3, 23}, Case{-3, 23}, Case{4, 19}, Case{52, 7}, Case{53, 6},
                          Case{INT32_MIN, 6}})
        EXPECT_EQ(XxteaPassCount(c.count), c.passes) << c.count;
}

TEST(XxteaCipher, EnciphersThePublishedAndReferenceBlocks)
{
    // Two zero words under the zero key (32 passes).
    uint32_t zero[2] = {0, 0};
    const uint32_t zeroKey[4] = {0, 0, 0, 0};
    XxteaCryptBlock(zero, 2, zeroKey);
    EXPECT_EQ(zero[0], 0x053704ABu);
    EXPECT_EQ(zero[1], 0x575D8C80u);
    // Three words (23 passes; 22 would give C8C4DFC0 326BFE33 CF4B6A3C).
    uint32_t three[3] = {1, 2, 3};
    XxteaCryptBlock(three, 3, kKey);
    EXPECT_EQ(three[0], 0x4842F63Bu);
    EXPECT_EQ(three[1], 0x9FE71AB1u);
    EXPECT_EQ(three[2], 0x57B6914Eu);
    uint32_t two[2] = {0x11111111u, 0x22222222u};
    XxteaCryptBlock(two, 2, kKey);
    EXPECT_EQ(two[0], 0x89D8EFDEu);
    EXPECT_EQ(two[1], 0x26283467u);
}

TEST(XxteaCipher, DecipheringRestoresTheWords)
{
    for (int32_t n : {2, 3, 5, 12}) {
        std::vector<uint32_t> words(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            words[static_cast<size_t>(i)] = 0x9E3779B9u * static_cast<uint32_t>(i + 1);
        const std::vector<uint32_t> original = words;
        XxteaCryptBlock(words.data(), n, kKey);
        EXPECT_NE(words, original) << n;
        XxteaCryptBlock(words.data(), -n, kKey);
        EXPECT_EQ(words, original) << n;
    }
    uint32_t known[3] = {0x4842F63Bu, 0x9FE71AB1u, 0x57B6914Eu};
    XxteaCryptBlock(known, -3, kKey);
    EXPECT_EQ(known[0], 1u);
    EXPECT_EQ(known[1], 2u);
    EXPECT_EQ(known[2], 3u);
}

}  // namespace xxtea_cipher_test
