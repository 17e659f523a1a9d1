/*
 * Flags the values each channel of a palette uses to pick a free one, and refills a palette from
 * an array of entries.
 */
#include "image/CDV_PaletteColors.h"

namespace {

uint8_t SmallestUnused(const bool (&used)[256])
{
  for (int v = 0; v < 255; ++v)
    if (!used[v])
      return static_cast<uint8_t>(v);
  return 0;
}

}  // namespace

void PaletteKeyColor(const CDV_ImagePalette& palette, uint8_t& red, uint8_t& green, uint8_t& blue)
{
  bool usedRed[256] = {};
  bool usedGreen[256] = {};
  bool usedBlue[256] = {};
  for (const CDV_PaletteEntry& entry : palette)
  {
    usedRed[entry.red] = true;
    usedGreen[entry.green] = true;
    usedBlue[entry.blue] = true;
  }
  red = SmallestUnused(usedRed);
  green = SmallestUnused(usedGreen);
  blue = SmallestUnused(usedBlue);
}

void SetPaletteColors(CDV_ImagePalette& palette, const CDV_PaletteEntry* colors, size_t count)
{
  // The palette is emptied before colors is read, so colors must not point into it; a null colors
  // leaves it empty.
  palette.clear();
  if (colors == nullptr)
    return;
  palette.reserve(count);
  for (size_t i = 0; i < count; ++i)
    palette.push_back({colors[i].red, colors[i].green, colors[i].blue, 0});
}
