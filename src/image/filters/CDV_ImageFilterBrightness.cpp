/*
 * Changes brightness and contrast by mapping each colour byte through a 256-entry table that is
 * built once per call. ApplyInPlace copies the image and lets Apply write back into the original.
 * Apply needs a destination of the same size and depth and does not allocate one.
 */
#include "image/filters/CDV_ImageFilterBrightness.h"

#include <cmath>

#include "image/CDV_Image.h"

CDV_ImageFilterBrightness::CDV_ImageFilterBrightness()
{
  SetName("Brightness/Contrast");
}

CDV_ImageFilter* CDV_ImageFilterBrightness::Clone() const
{
  auto* copy = new CDV_ImageFilterBrightness;
  copy->m_nBrightness = m_nBrightness;
  copy->m_nContrast = m_nContrast;
  return copy;
}

void CDV_ImageFilterBrightness::SetBrightness(int64_t brightness)
{
  StoreAndNotify(m_nBrightness, brightness);
}

void CDV_ImageFilterBrightness::SetContrast(int64_t contrast)
{
  StoreAndNotify(m_nContrast, contrast);
}

bool CDV_ImageFilterBrightness::ReadAttributes(const CDV_XmlAttributeList& attributes)
{
  ReadIntAttribute(attributes, "brightness", m_nBrightness);
  ReadIntAttribute(attributes, "contrast", m_nContrast);
  return true;
}

bool CDV_ImageFilterBrightness::WriteAttributes(CDV_XmlWriter& writer)
{
  WriteIntAttribute(writer, "brightness", m_nBrightness);
  WriteIntAttribute(writer, "contrast", m_nContrast);
  return true;
}

bool CDV_ImageFilterBrightness::ApplyInPlace(CDV_Image& image)
{
  CDV_Image copy;
  // If the copy fails, the image has not been touched yet.
  if (!copy.CopyFrom(image))
    return false;
  return Apply(copy, image, nullptr);
}

bool CDV_ImageFilterBrightness::Apply(const CDV_Image& source, CDV_Image& destination,
                                      const FilterRect*) const
{
  const int64_t bpp = source.m_nBitsPerPixel / 8;
  if (destination.m_nWidth != source.m_nWidth || destination.m_nHeight != source.m_nHeight ||
      destination.m_nBitsPerPixel != source.m_nBitsPerPixel ||
      (source.m_pPixels && !destination.m_pPixels))
    return false;
  if ((bpp != 3 && bpp != 4) || !source.m_pPixels)
    return true;
  const double mid = double(m_nMidLevel);
  // Brightness 50 gives 63.5, floored to 63; -50 gives -64.
  const int64_t offset = int64_t(std::floor(double(m_nBrightness) * 0.01 * mid));
  // Contrast -100 makes the factor 0, so every byte becomes 127; lower values reverse the order of
  // the tones.
  const double factor = double(m_nContrast + 100) * 0.01;
  // The result of every byte value, computed once.
  uint8_t table[256];
  for (int v = 0; v < 256; ++v)
  {
    // With brightness 50 and contrast 20, byte 100 gives 100 + 63 - 127 = 36, times 1.2 floored to
    // 43, plus 127 = 170.
    const double out = std::floor(double(v + offset - m_nMidLevel) * factor) + mid;
    // The limits are tested before the cast, because converting a double outside the byte range is
    // undefined.
    table[v] = out >= 255.0 ? 255 : (out <= 0.0 ? 0 : uint8_t(out));
  }
  // Treats the pixels as one run, which relies on rows without padding.
  const int64_t count = source.m_nWidth * source.m_nHeight;
  const uint8_t* s = source.m_pPixels;
  uint8_t* d = destination.m_pPixels;
  for (int64_t i = 0; i < count; ++i, s += bpp, d += bpp)
  {
    d[0] = table[s[0]];
    d[1] = table[s[1]];
    d[2] = table[s[2]];
    if (bpp == 4)
      d[3] = s[3];
  }
  return true;
}
