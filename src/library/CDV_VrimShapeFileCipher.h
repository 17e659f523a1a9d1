// Decoding of library shape files of the older format: the file is a sequence of 8-byte
// little-endian words, each the modular power of a small block of the plain bytes. The first
// word gives the plain length, the following words give B bytes each (B from the modulus).
//
// The exponent and modulus are a setting of the shape reader ("shape_key" in the installation's
// configuration file, or set by the program); there is none by default, and then older files
// are refused. They are never written to a log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using DV_UInt128 = unsigned __int128;

// Largest plain length a decoding gives, and largest enciphered input it takes.
constexpr size_t kDV_ShapeCipherMaxPlainBytes = 64u << 20;

// 0 when the modulus is below 256, else its bit length divided by 8 (rounded down).
size_t GetBlockSize(DV_UInt128 modulus);
// The exponent's bits, lowest first, as many as its bit length.
std::vector<bool> GetExponentBits(DV_UInt128 exponent);
// value ^ exponent mod modulus, right-to-left square and multiply (products modulo 2^128, which
// is exact for moduli below 2^64). A zero modulus answers 0.
DV_UInt128 PowMod128(DV_UInt128 value, const std::vector<bool>& exponentBits, DV_UInt128 modulus);
// True when exponent and modulus are non-zero, the input is given and not empty.
bool CheckDecodeArguments(DV_UInt128 exponent, DV_UInt128 modulus, const uint8_t* input,
                          size_t length);

// Decodes `length` bytes of words into `output` (replaced). `blockSize` 0 takes GetBlockSize of
// the modulus. False, with `output` empty, for bad arguments, a block size of 0, an input that is
// not whole words or shorter than one word or than B, a plain length beyond what the following
// words carry ((words - 1) x B) or beyond kDV_ShapeCipherMaxPlainBytes. Words after the output is
// full add nothing; every output byte comes from a word.
bool DecipherShapeWords(DV_UInt128 exponent, DV_UInt128 modulus, const uint8_t* input,
                        size_t length, std::vector<uint8_t>& output, size_t blockSize = 0);

// The shape reader's exponent and modulus.
struct CDV_VrimOlderShapeKey
{
  uint64_t exponent = 0;
  uint64_t modulus = 0;
};

// Sets the key the program decodes older shape files with (tests, tools); ClearOlderShapeFileKey
// returns to the configuration file's setting.
void SetOlderShapeFileKey(const CDV_VrimOlderShapeKey& key);
void ClearOlderShapeFileKey();
// The key set by the program, else the "shape_key" element ("exponent", "modulus"; decimal or
// "0x" hexadecimal) of the first folder set's configuration record. False when there is none.
bool GetOlderShapeFileKey(CDV_VrimOlderShapeKey& key);

// Decodes the whole of an older shape file with the reader's key. Without a key the file is
// refused: false, the refusal logged (the key never is) and the user told once per run. `error`
// (when given) receives the reason.
bool DecodeOlderShapeFile(const uint8_t* bytes, size_t length, std::vector<uint8_t>& plain,
                          std::string* error = nullptr);
// Lets the next refusal tell the user again (tests).
void ResetOlderShapeFileNotice();
