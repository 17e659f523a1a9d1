// The block cipher of the LibCutter position frames: XXTEA (corrected block TEA) over a block of
// 32-bit words in host byte order. The routine holds no key: each caller passes its own. It is a
// protocol obfuscation needed to talk to the machines, never a protection of anything.
#pragma once

#include <cstdint>

// Enciphers (count >= 2) or deciphers (count <= -2) the first |count| words in place under the
// four-word key. Counts -1, 0 and 1 leave the words untouched.
void XxteaCryptBlock(uint32_t* words, int32_t count, const uint32_t key[4]);

// The passes over a block of |count| words: 6 + 52 / |count|; 0 for blocks the cipher leaves
// alone.
uint32_t XxteaPassCount(int32_t count);
