#include "foundation/CDV_Crypto.h"

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/sha.h>

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

bool IsBase64AlphabetChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The characters of the text that Crypto++'s decoder is given: the alphabet characters up to the
// first "=", everything else dropped.
std::string FilterBase64Text(const char* text, size_t length)
{
    std::string filtered;
    filtered.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '=')
            break;
        if (IsBase64AlphabetChar(c))
            filtered.push_back(static_cast<char>(c));
    }
    return filtered;
}

void AppendHex(std::string& out, const uint8_t* bytes, size_t length, EDV_HexCase hexCase)
{
    static const char kUpper[] = "0123456789ABCDEF";
    static const char kLower[] = "0123456789abcdef";
    const char* digits = hexCase == EDV_HexCase::Upper ? kUpper : kLower;
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0F]);
    }
}

std::once_flag g_seedOnce;

void SeedCGeneratorOnce()
{
    std::call_once(g_seedOnce, [] {
        unsigned int seed = 0;
        if (!CDV_SecureRandom::FillBytes(&seed, sizeof(seed)))
            seed = static_cast<unsigned int>(time(nullptr)) ^ static_cast<unsigned int>(getpid());
        srand(seed);
    });
}

// The low and high bound of two bounds given in either order, and the number of values between
// them (both included) as an unsigned 64-bit count; 0 stands for the full 2^64 range.
void OrderBounds(int64_t a, int64_t b, int64_t& lo, uint64_t& span)
{
    lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1u;
}

int64_t AddOffset(int64_t lo, uint64_t offset)
{
    // Unsigned addition wraps instead of overflowing; the result lies within [lo, hi].
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + offset);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Base64
// ---------------------------------------------------------------------------------------------

bool Base64Encode(const void* bytes, size_t length, std::vector<uint8_t>& out)
{
    out.clear();
    if (length == 0)
        return true;
    if (bytes == nullptr)
        return false;
    try {
        CryptoPP::StringSource source(static_cast<const CryptoPP::byte*>(bytes), length, true,
                                      new CryptoPP::Base64Encoder(new CryptoPP::VectorSink(out), false));
    } catch (...) {
        out.clear();
        return false;
    }
    return true;
}

std::string Base64EncodeToString(const void* bytes, size_t length)
{
    std::vector<uint8_t> text;
    if (!Base64Encode(bytes, length, text))
        return std::string();
    return std::string(text.begin(), text.end());
}

bool Base64Decode(const char* text, size_t length, std::vector<uint8_t>& out)
{
    out.clear();
    if (text == nullptr)
        return false;
    const std::string filtered = FilterBase64Text(text, length);
    if (filtered.empty())
        return true;
    try {
        CryptoPP::StringSource source(filtered, true, new CryptoPP::Base64Decoder(new CryptoPP::VectorSink(out)));
    } catch (...) {
        out.clear();
        return false;
    }
    return true;
}

bool Base64Decode(const char* text, std::vector<uint8_t>& out)
{
    if (text == nullptr) {
        out.clear();
        return false;
    }
    return Base64Decode(text, strlen(text), out);
}

uint8_t* Base64DecodeToBuffer(const char* text, size_t length, size_t* outLength)
{
    if (outLength != nullptr)
        *outLength = 0;
    std::vector<uint8_t> bytes;
    if (!Base64Decode(text, length, bytes) || bytes.empty())
        return nullptr;
    uint8_t* block = new (std::nothrow) uint8_t[bytes.size() + 1];
    if (block == nullptr)
        return nullptr;
    memcpy(block, bytes.data(), bytes.size());
    block[bytes.size()] = 0;
    if (outLength != nullptr)
        *outLength = bytes.size();
    return block;
}

// ---------------------------------------------------------------------------------------------
// SHA-256
// ---------------------------------------------------------------------------------------------

bool Sha256Digest(const void* bytes, size_t length, uint8_t digest[kSha256DigestSize])
{
    if (digest == nullptr || (bytes == nullptr && length != 0))
        return false;
    static const uint8_t kEmpty = 0;
    try {
        CryptoPP::SHA256 hash;
        hash.CalculateDigest(digest, length != 0 ? static_cast<const CryptoPP::byte*>(bytes) : &kEmpty, length);
    } catch (...) {
        return false;
    }
    return true;
}

bool Sha256Digest(const void* bytes, size_t length, std::vector<uint8_t>& digest)
{
    digest.assign(kSha256DigestSize, 0);
    if (!Sha256Digest(bytes, length, digest.data())) {
        digest.clear();
        return false;
    }
    return true;
}

std::string Sha256Hex(const void* bytes, size_t length, EDV_HexCase hexCase)
{
    uint8_t digest[kSha256DigestSize];
    if (!Sha256Digest(bytes, length, digest))
        return std::string();
    std::string hex;
    hex.reserve(2 * kSha256DigestSize);
    AppendHex(hex, digest, kSha256DigestSize, hexCase);
    return hex;
}

std::string Sha256Hex(const char* text, EDV_HexCase hexCase)
{
    if (text == nullptr)
        return std::string();
    return Sha256Hex(text, strlen(text), hexCase);
}

bool Sha256HexEqual(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    const size_t length = strlen(a);
    if (strlen(b) != length)
        return false;
    unsigned int difference = 0;
    for (size_t i = 0; i < length; ++i) {
        unsigned int ca = static_cast<unsigned char>(a[i]);
        unsigned int cb = static_cast<unsigned char>(b[i]);
        // Fold A-F to a-f (ASCII only); other characters stay as they are.
        ca |= (ca >= 'A' && ca <= 'F') ? 0x20u : 0u;
        cb |= (cb >= 'A' && cb <= 'F') ? 0x20u : 0u;
        difference |= ca ^ cb;
    }
    return difference == 0;
}

// ---------------------------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------------------------

int64_t Random()
{
    SeedCGeneratorOnce();
    return static_cast<int64_t>(rand());
}

int64_t RandomInRange(int64_t upper, int64_t lower)
{
    int64_t lo = 0;
    uint64_t span = 0;
    OrderBounds(upper, lower, lo, span);
    if (span == 1)
        return lo;
    SeedCGeneratorOnce();
    const uint64_t generatorRange = static_cast<uint64_t>(RAND_MAX) + 1u;
    if (span != 0 && span <= generatorRange)
        return AddOffset(lo, static_cast<uint64_t>(rand()) % span);
    // Wider spans: join several draws into one 64-bit value.
    uint64_t value = 0;
    for (int i = 0; i < 3; ++i)
        value = value * generatorRange + static_cast<uint64_t>(rand());
    return AddOffset(lo, span == 0 ? value : value % span);
}

bool CDV_SecureRandom::FillBytes(void* bytes, size_t length)
{
    if (length == 0)
        return true;
    if (bytes == nullptr)
        return false;
    uint8_t* cursor = static_cast<uint8_t*>(bytes);
    size_t left = length;
    while (left > 0) {
        const ssize_t got = getrandom(cursor, left, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            memset(bytes, 0, length);
            return false;
        }
        cursor += got;
        left -= static_cast<size_t>(got);
    }
    return true;
}

bool CDV_SecureRandom::InRange(int64_t upper, int64_t lower, int64_t& out)
{
    int64_t lo = 0;
    uint64_t span = 0;
    OrderBounds(upper, lower, lo, span);
    if (span == 1) {
        out = lo;
        return true;
    }
    uint64_t value = 0;
    if (span == 0) {
        if (!FillBytes(&value, sizeof(value)))
            return false;
        out = AddOffset(lo, value);
        return true;
    }
    // Rejection sampling keeps every value equally likely: draws at or above the largest
    // multiple of the span are drawn again.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1u) % span;
    do {
        if (!FillBytes(&value, sizeof(value)))
            return false;
    } while (value > limit);
    out = AddOffset(lo, value % span);
    return true;
}
