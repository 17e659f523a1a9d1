// Base64, SHA-256 digests and random numbers.
//
// The Base64 and digest functions wrap Crypto++; its headers stay in the implementation file.
// Nothing here throws: failures are reported by the return value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Base64
// ---------------------------------------------------------------------------------------------

// Standard Base64 (RFC 4648 alphabet "+" and "/", "=" fill characters, no line breaks) of a byte
// block. The text replaces the contents of `out` (no terminating NUL is stored in the vector).
// Returns false when the text cannot be produced (null bytes with a non-zero length); an empty
// block gives an empty text and true.
bool Base64Encode(const void* bytes, size_t length, std::vector<uint8_t>& out);

// The same, answering the text as a std::string (empty on failure or for an empty block).
std::string Base64EncodeToString(const void* bytes, size_t length);

// Lenient decoding of Base64 text: every character outside the Base64 alphabet (line breaks,
// spaces, ",", "-", "_", NUL ...) is skipped; decoding ends at the first "=" or at the end of
// the text. The decoded bytes replace the contents of
// `out`; their number follows from the text itself, never from a size stored elsewhere.
// Returns false for null text; an empty or character-less text decodes to nothing and true.
// Trailing characters that do not complete a byte are ignored.
bool Base64Decode(const char* text, size_t length, std::vector<uint8_t>& out);

// Convenience form for a NUL-terminated text.
bool Base64Decode(const char* text, std::vector<uint8_t>& out);

// Decodes into a new[] block followed by one NUL byte that `outLength` does not count. Returns
// null (and 0 in `outLength`) when the text is null or holds no decodable byte. The caller frees
// the block with delete[].
uint8_t* Base64DecodeToBuffer(const char* text, size_t length, size_t* outLength);

// ---------------------------------------------------------------------------------------------
// SHA-256
// ---------------------------------------------------------------------------------------------

// Number of bytes of a SHA-256 digest.
constexpr size_t kSha256DigestSize = 32;

// SHA-256 of a byte block into `digest` (32 bytes). False when it cannot be computed (null bytes
// with a non-zero length, null destination).
bool Sha256Digest(const void* bytes, size_t length, uint8_t digest[kSha256DigestSize]);

// The same into a vector (cleared and filled with 32 bytes).
bool Sha256Digest(const void* bytes, size_t length, std::vector<uint8_t>& digest);

// Letter case of hexadecimal digits A to F. Every wire format that carries a digest states its
// own case.
enum class EDV_HexCase
{
    Upper,
    Lower
};

// SHA-256 of a byte block as 64 hexadecimal digits in the given case (empty on failure).
std::string Sha256Hex(const void* bytes, size_t length, EDV_HexCase hexCase);

// SHA-256 of a text (its bytes up to the NUL) as 64 hexadecimal digits in the given case.
std::string Sha256Hex(const char* text, EDV_HexCase hexCase);

// Compares two hexadecimal digest texts without regard to the case of A to F. False when either
// is null or the lengths differ. The comparison time does not depend on where they differ.
bool Sha256HexEqual(const char* a, const char* b);

// ---------------------------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------------------------

// The next value of the C library's generator (0 to RAND_MAX), widened to 64 bits. The generator
// is seeded once, at the first call. Not for secrets: use CDV_SecureRandom for keys, prefixes and
// challenges.
int64_t Random();

// A pseudo-random integer between two bounds, both included. The order of the bounds does not
// matter: (999999, 1) and (1, 999999) both give 1 to 999,999; equal bounds give that value.
// Spans wider than the C generator's range are still covered and stay within the bounds.
// Not for secrets.
int64_t RandomInRange(int64_t upper, int64_t lower);

// Random numbers from the operating system's cryptographic source, for anything secret (keys,
// cipher prefixes, challenges).
class CDV_SecureRandom
{
public:
    // Fills `length` bytes. False when the system source fails (the block is then zeroed).
    static bool FillBytes(void* bytes, size_t length);

    // A uniformly distributed integer between two bounds, both included, in either order. Answers
    // false (and leaves `out` unchanged) when the system source fails.
    static bool InRange(int64_t upper, int64_t lower, int64_t& out);
};
