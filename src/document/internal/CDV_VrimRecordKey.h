// The scrambling of the binary object records: the masks and shifts with which path
// coordinates, point types and em sizes are offset by the record's two random words (R1, R2), the
// caller's key (K) and a subpath's position k (the last subpath of n has k = 0, the first
// n - 1). Writers and readers use these and nothing else; tests use them to check the offsets.
// All arithmetic is on unsigned 32-bit words (it wraps); shifts by k are taken modulo 32.
#pragma once

#include <cstdint>

namespace vrimrecordkey {

constexpr uint32_t kMaskX = 0x000FFFF0;  // 16 bits wide
constexpr uint32_t kMaskY = 0x0007FFF8;  // 15 bits wide
constexpr uint32_t kMaskType = 0x00000FFF;  // 12 bits wide; covers the type bits 0 and 1
constexpr uint32_t kMaskEmWidth = 0x0000FFF0;  // 12 bits wide
constexpr uint32_t kMaskEmHeight = 0x000FFFF0;  // 16 bits wide
constexpr uint32_t kShiftEmWidth = 3;
constexpr uint32_t kShiftEmHeight = 5;

// The subpath-dependent word D.
inline uint32_t SubpathWord(uint32_t r2, uint32_t k)
{
    return (r2 & 0xFFFFu) << (k % 32u);
}

// Offsets added on writing and subtracted on reading.
inline double OffsetX(uint32_t key, uint32_t r1, uint32_t k)
{
    return static_cast<double>((r1 + (key << (k % 32u))) & kMaskX);
}

inline double OffsetY(uint32_t key, uint32_t r2, uint32_t k)
{
    return static_cast<double>(((key & 0xFFFFu) + SubpathWord(r2, k)) & kMaskY);
}

inline uint32_t TypeWord(uint32_t r2, uint32_t k, uint32_t pointType)
{
    return ((SubpathWord(r2, k) & kMaskType) + pointType) & 0xFFFFu;
}

inline double OffsetEmWidth(uint32_t r1)
{
    return static_cast<double>((r1 << kShiftEmWidth) & kMaskEmWidth);
}

inline double OffsetEmHeight(uint32_t r1)
{
    return static_cast<double>((r1 << kShiftEmHeight) & kMaskEmHeight);
}

// The child-count word: the number of children plus K AND R1 AND 0xFFFF.
inline uint32_t ChildCountWord(uint32_t key, uint32_t r1, uint32_t children)
{
    return children + (key & r1 & 0xFFFFu);
}

}  // namespace vrimrecordkey
