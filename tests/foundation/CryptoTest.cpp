#include "foundation/CDV_Crypto.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace crypto_test {

namespace {

std::string ToString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string Decode(const std::string& text)
{
    std::vector<uint8_t> out;
    EXPECT_TRUE(Base64Decode(text.data(), text.size(), out)) << text;
    return ToString(out);
}

}  // namespace

TEST(CryptoTest, Base64Rfc4648Vectors)
{
    static const struct
    {
        const char* plain;
        const char* encoded;
    } kCases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.plain);
        std::vector<uint8_t> text;
        EXPECT_TRUE(Base64Encode(c.plain, strlen(c.plain), text));
        EXPECT_EQ(ToString(text), c.encoded);
        EXPECT_EQ(Base64EncodeToString(c.plain, strlen(c.plain)), c.encoded);
        EXPECT_EQ(Decode(c.encoded), c.plain);
    }
}

TEST(CryptoTest, Base64EncodeHasNoLineBreaksAndRoundTripsEveryByte)
{
    std::vector<uint8_t> bytes(3000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    const std::string text = Base64EncodeToString(bytes.data(), bytes.size());
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::vector<uint8_t> back;
    EXPECT_TRUE(Base64Decode(text.c_str(), back));
    EXPECT_EQ(back, bytes);
}

TEST(CryptoTest, Base64DecodeIsLenient)
{
    static const struct
    {
        const char* text;
        const char* plain;
    } kCases[] = {
        {"SGVs\r\n bG8=", "Hello"},        // line breaks and spaces skipped
        {"SGVsbG8=IGlnbm9yZWQ=", "Hello"}, // decoding ends at "="
        {"S,G-V.s:b_G`8", "Hello"},        // characters outside the alphabet skipped
        {"SGVsbG8", "Hello"},              // missing fill characters
        {"Zm9vY", "foo"},                  // a lone trailing character gives no byte
        {"====", ""},
        {" \t\r\n", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decode(c.text), c.plain);
    }
}

TEST(CryptoTest, Base64DecodeToBufferIsSizedByTheText)
{
    const char* text = "SGVs\n bG8=";
    size_t length = 99;
    uint8_t* block = Base64DecodeToBuffer(text, strlen(text), &length);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), length), "Hello");
    EXPECT_EQ(block[5], 0);
    delete[] block;

    length = 99;
    EXPECT_EQ(Base64DecodeToBuffer("!!", 2, &length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(Base64DecodeToBuffer(nullptr, 4, &length), nullptr);

    std::vector<uint8_t> out{1, 2, 3};
    EXPECT_FALSE(Base64Decode(nullptr, out));
    EXPECT_TRUE(out.empty());
}

TEST(CryptoTest, Sha256KnownDigests)
{
    static const struct
    {
        std::string input;
        const char* upperHex;
    } kCases[] = {
        {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input);
        uint8_t digest[kSha256DigestSize];
        ASSERT_TRUE(Sha256Digest(c.input.data(), c.input.size(), digest));
        std::string hex;
        for (uint8_t b : digest) {
            char pair[3];
            snprintf(pair, sizeof(pair), "%02X", b);
            hex += pair;
        }
        EXPECT_EQ(hex, c.upperHex);
        EXPECT_EQ(Sha256Hex(c.input.c_str(), EDV_HexCase::Upper), c.upperHex);
        std::string lower = c.upperHex;
        for (char& ch : lower)
            ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Sha256Hex(c.input.data(), c.input.size(), EDV_HexCase::Lower), lower);
        EXPECT_TRUE(Sha256HexEqual(lower.c_str(), c.upperHex));
    }
    std::vector<uint8_t> digest;
    EXPECT_FALSE(Sha256Digest(nullptr, 3, digest));
    EXPECT_TRUE(digest.empty());
    EXPECT_EQ(Sha256Hex(nullptr, EDV_HexCase::Lower), "");
}

TEST(CryptoTest, Sha256HexEqualComparesWholeTexts)
{
    EXPECT_TRUE(Sha256HexEqual("00aBcDeF", "00AbCdEf"));
    EXPECT_FALSE(Sha256HexEqual("00abcdef", "00abcde0"));
    EXPECT_FALSE(Sha256HexEqual("00abcdef", "00abcde"));
    EXPECT_FALSE(Sha256HexEqual(nullptr, "00"));
    EXPECT_FALSE(Sha256HexEqual("G0", "g0"));  // only A to F fold
}

TEST(CryptoTest, RandomInRangeStaysInsideEitherBoundOrder)
{
    static const struct
    {
        int64_t first;
        int64_t second;
        int64_t low;
        int64_t high;
    } kCases[] = {
        {999999, 1, 1, 999999},
        {100, 0, 0, 100},
        {1, 100, 1, 100},
        {-5, 5, -5, 5},
        {0, 1, 0, 1},
        {INT64_MAX, INT64_MIN, INT64_MIN, INT64_MAX},
        {int64_t(RAND_MAX) * 4, 0, 0, int64_t(RAND_MAX) * 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        std::set<int64_t> seen;
        for (int i = 0; i < 10000; ++i) {
            const int64_t value = RandomInRange(c.first, c.second);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        EXPECT_GT(seen.size(), 1u);  // not stuck at one value
    }
    for (int64_t bound : {int64_t(7), int64_t(0), int64_t(-3), INT64_MAX, INT64_MIN})
        EXPECT_EQ(RandomInRange(bound, bound), bound);
}

TEST(CryptoTest, RandomReachesBothEndsOfASmallRange)
{
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(RandomInRange(3, 1));
    EXPECT_EQ(seen, (std::set<int64_t>{1, 2, 3}));
    const int64_t value = Random();
    EXPECT_GE(value, 0);
    EXPECT_LE(value, RAND_MAX);
}

TEST(CryptoTest, SecureRandom)
{
    uint8_t a[32] = {};
    uint8_t b[32] = {};
    ASSERT_TRUE(CDV_SecureRandom::FillBytes(a, sizeof(a)));
    ASSERT_TRUE(CDV_SecureRandom::FillBytes(b, sizeof(b)));
    EXPECT_NE(memcmp(a, b, sizeof(a)), 0);
    EXPECT_TRUE(CDV_SecureRandom::FillBytes(nullptr, 0));
    EXPECT_FALSE(CDV_SecureRandom::FillBytes(nullptr, 1));

    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int64_t value = 0;
        ASSERT_TRUE(CDV_SecureRandom::InRange(9999, 1000, value));
        ASSERT_GE(value, 1000);
        ASSERT_LE(value, 9999);
        seen.insert(value);
    }
    EXPECT_GT(seen.size(), 100u);
    int64_t value = 0;
    ASSERT_TRUE(CDV_SecureRandom::InRange(4, 4, value));
    EXPECT_EQ(value, 4);
    ASSERT_TRUE(CDV_SecureRandom::InRange(INT64_MIN, INT64_MAX, value));
}

}  // namespace crypto_test
