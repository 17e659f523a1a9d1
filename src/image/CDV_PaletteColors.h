// Helpers over image palettes (CDV_ImagePalette).
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/CDV_Image.h"

// For each channel separately, the smallest value from 0 to 254 that no palette colour has in
// that channel; 0 when all of them are taken (255 is never chosen). Transparent pixels take this
// colour so that it matches no palette colour.
void PaletteKeyColor(const CDV_ImagePalette& palette, uint8_t& red, uint8_t& green, uint8_t& blue);
inline void FindUnusedPaletteColor(const CDV_ImagePalette& palette, uint8_t& red, uint8_t& green,
                                   uint8_t& blue)
{
  PaletteKeyColor(palette, red, green, blue);
}

// Empties the palette and appends one entry per colour with its red, green and blue bytes and a
// spare byte of 0, in order.
void SetPaletteColors(CDV_ImagePalette& palette, const CDV_PaletteEntry* colors, size_t count);
inline void BuildPalette(CDV_ImagePalette& palette, const CDV_PaletteEntry* entries, size_t count)
{
  SetPaletteColors(palette, entries, count);
}
