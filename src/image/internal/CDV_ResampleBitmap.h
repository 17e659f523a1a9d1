// Scaling a block of 8-, 24- or 32-bit pixels with a separable triangle (tent) filter.
//
// A horizontal pass over every source row fills an intermediate block of the new width; a
// vertical pass over its columns fills the result. Every byte of a pixel is one channel and is
// filtered alike (no premultiplication). The source is never changed or freed.
#pragma once

#include <cstdint>

struct CDV_PixelRect;

// One output pixel of an axis: its weights and the first and last source index it reads. An
// entry whose first index exceeds its last has no taps and yields 0.
struct ResampleWeightEntry
{
  double* weights = nullptr;  // window-size doubles; the first last - first + 1 are used
  int64_t first = 0;
  int64_t last = -1;
};

// The weights of one axis: one entry per output pixel.
struct ResampleWeightTable
{
  ResampleWeightEntry* entries = nullptr;
  int64_t windowSize = 0;  // 2 x ceil(support) + 1
  int64_t entryCount = 0;
};

// Weights for `outputCount` pixels read from `inputCount`, scale = output / input.
ResampleWeightTable* BuildResampleWeights(int64_t outputCount, int64_t inputCount, double scale);
void FreeResampleWeights(ResampleWeightTable* table);

// A new block (new[]) of destination width x height x bits / 8 bytes, or null when both sizes
// are equal (nothing allocated). Only the sizes of the rectangles count. Null as well for
// sizes that are not positive or whose byte count is absurd.
uint8_t* ResampleBitmap(const uint8_t* source, const CDV_PixelRect& sourceRect,
                        const CDV_PixelRect& destRect, int bitsPerPixel);
