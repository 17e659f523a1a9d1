#include "devices/protocols/internal/CDV_XxteaCipher.h"

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

inline uint32_t Mix(uint32_t y, uint32_t z, uint32_t sum, uint32_t p, uint32_t e, const uint32_t key[4])
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

uint32_t Magnitude(int32_t count)
{
    // |INT32_MIN| does not fit an int32_t; work in the unsigned range.
    return count < 0 ? 0u - static_cast<uint32_t>(count) : static_cast<uint32_t>(count);
}

}  // namespace

uint32_t XxteaPassCount(int32_t count)
{
    const uint32_t n = Magnitude(count);
    return n < 2 ? 0u : 6u + 52u / n;
}

void XxteaCryptBlock(uint32_t* v, int32_t count, const uint32_t keyIn[4])
{
    const uint32_t n = Magnitude(count);
    if (n < 2 || !v || !keyIn)
        return;
    uint32_t key[4] = {keyIn[0], keyIn[1], keyIn[2], keyIn[3]};
    uint32_t passes = XxteaPassCount(count);
    uint32_t y, z, p, e;
    if (count > 0) {
        uint32_t sum = 0;
        z = v[n - 1];
        do {
            sum += kDelta;
            e = (sum >> 2) & 3;
            for (p = 0; p < n - 1; ++p) {
                y = v[p + 1];
                z = v[p] += Mix(y, z, sum, p, e, key);
            }
            y = v[0];
            z = v[n - 1] += Mix(y, z, sum, p, e, key);
        } while (--passes);
    } else {
        uint32_t sum = passes * kDelta;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = n - 1; p > 0; --p) {
                z = v[p - 1];
                y = v[p] -= Mix(y, z, sum, p, e, key);
            }
            z = v[n - 1];
            y = v[0] -= Mix(y, z, sum, p, e, key);
            sum -= kDelta;
        } while (sum != 0);
    }
}
