/*
 * Turns a picture into palette colours or palette indexes, leaving the choice of colours to
 * QuantizeImage. Apply first obtains the complete index map, then creates the destination from the
 * map's size and palette, and last translates each index into one or three bytes.
 */
#include "image/filters/CDV_ImageFilterQuantize2.h"

#include <memory>

#include "image/CDV_Image.h"
#include "image/CDV_OctreeQuantizer.h"
#include "image/CDV_PaletteColors.h"

CDV_ImageFilterQuantize2::CDV_ImageFilterQuantize2()
{
  SetName("Quantize");
}

CDV_ImageFilterQuantize2::~CDV_ImageFilterQuantize2() = default;

CDV_ImageFilter* CDV_ImageFilterQuantize2::Clone() const
{
  return new CDV_ImageFilterQuantize2;
}

bool CDV_ImageFilterQuantize2::ApplyInPlace(CDV_Image&)
{
  return true;
}

bool CDV_ImageFilterQuantize2::Apply(const CDV_Image& source, CDV_Image& destination,
                                     const FilterRect* rect)
{
  std::unique_ptr<CDV_IndexedMap> map = QuantizeImage(source, true, rect, m_nColorCount);
  if (!map)
    return false;
  const int32_t width = map->GetWidth();
  const int32_t height = map->GetHeight();
  if (!destination.Create(width, height, m_bIndexedOutput ? 8 : 24, nullptr, false))
    return false;
  auto* palette = new CDV_ImagePalette(map->GetValidPalette());
  // The palette is still read after being handed over, so the object must stay alive through the
  // next call.
  destination.SetPalette(palette);
  uint8_t key[3] = {0, 0, 0};
  PaletteKeyColor(*palette, key[0], key[1], key[2]);

  // This pointer runs on from row to row without a gap, so 5 pixels take exactly 15 bytes at 24
  // bits.
  uint8_t* d = destination.m_pPixels;
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
    {
      const int32_t index = map->GetIndex(x, y);
      // The cast keeps the low eight bits, so an index of -1 would be stored as 255.
      if (m_bIndexedOutput)
      {
        *d++ = static_cast<uint8_t>(index);
        continue;
      }
      // Indexes outside the valid entries (transparent pixels) take the key colour.
      const uint8_t* colour =
          index >= 0 && index < map->m_nColors ? map->m_palette[index] : key;
      *d++ = colour[0];
      *d++ = colour[1];
      *d++ = colour[2];
    }
  destination.SetTransparency(map->m_nTransparentCount > 0);
  return true;
}
