/*
 * Offers two different tests that share one threshold. ApplyInPlace compares the average of the
 * colour bytes with it and ignores the target colour, while Apply uses it as the largest distance
 * from that colour. Apply packs its output by the width of the clipped rectangle, not by the
 * destination's own width.
 */
#include "image/filters/CDV_ImageFilterClosestColor.h"

#include <algorithm>

#include "image/CDV_Image.h"

CDV_ImageFilterClosestColor::CDV_ImageFilterClosestColor() : CDV_ImageFilterWithControls(0, 255)
{
  SetName("Closest Color");
}

CDV_ImageFilter* CDV_ImageFilterClosestColor::Clone() const
{
  auto* copy = new CDV_ImageFilterClosestColor;
  copy->m_nThreshold = m_nThreshold;
  return copy;
}

void CDV_ImageFilterClosestColor::SetThreshold(int64_t threshold)
{
  StoreAndNotify(m_nThreshold, threshold);
}

bool CDV_ImageFilterClosestColor::ReadAttributes(const CDV_XmlAttributeList& attributes)
{
  ReadIntAttribute(attributes, "threshold", m_nThreshold);
  return true;
}

// The target colour is not written, so it has to be set again after loading.
bool CDV_ImageFilterClosestColor::WriteAttributes(CDV_XmlWriter& writer)
{
  WriteIntAttribute(writer, "threshold", m_nThreshold);
  return true;
}

bool CDV_ImageFilterClosestColor::ApplyInPlace(CDV_Image& image)
{
  const int64_t bpp = image.m_nBitsPerPixel / 8;
  if (bpp < 3 || !image.m_pPixels)
    return true;
  const int64_t count = image.m_nWidth * image.m_nHeight;
  uint8_t* p = image.m_pPixels;
  for (int64_t i = 0; i < count; ++i, p += bpp)
  {
    const int64_t average = (int64_t(p[0]) + p[1] + p[2]) / 3;
    // An average equal to the threshold gives 0.
    const uint8_t value = average > m_nThreshold ? 255 : 0;
    p[0] = p[1] = p[2] = value;
  }
  return true;
}

bool CDV_ImageFilterClosestColor::Apply(const CDV_Image& source, CDV_Image& destination,
                                        const FilterRect* rect) const
{
  const int64_t sbpp = source.m_nBitsPerPixel / 8;
  const int64_t dbpp = destination.m_nBitsPerPixel / 8;
  if ((sbpp != 3 && sbpp != 4) || (dbpp != 1 && dbpp != 3 && dbpp != 4) || !source.m_pPixels ||
      !destination.m_pPixels)
    return true;
  int64_t left = 0, top = 0, right = source.m_nWidth, bottom = source.m_nHeight;
  if (rect)
  {
    left = std::clamp<int64_t>(rect->left, 0, source.m_nWidth);
    top = std::clamp<int64_t>(rect->top, 0, source.m_nHeight);
    // The lower bound left keeps the column count from going negative for a reversed rectangle.
    right = std::clamp<int64_t>(rect->right, left, source.m_nWidth);
    bottom = std::clamp<int64_t>(rect->bottom, top, source.m_nHeight);
  }
  const int64_t columns = right - left;
  const int64_t rows = bottom - top;
  // Both factors are bounded by the source's size, whose byte count is checked on creation.
  if (uint64_t(columns * rows * dbpp) > destination.m_nByteSize)
    return true;
  // The lowest byte is matched with the first byte of a pixel: 0x00204080 means red 128, green 64
  // and blue 32.
  const double red = double(m_nColor & 0xFF);
  const double green = double((m_nColor >> 8) & 0xFF);
  const double blue = double((m_nColor >> 16) & 0xFF);
  // Comparing squares avoids a root per pixel; a negative threshold therefore acts like its
  // positive value.
  const double limit = double(m_nThreshold * m_nThreshold);
  const int64_t rowBytes = source.GetRowBytes();
  uint8_t* out = destination.m_pPixels;
  for (int64_t y = top; y < bottom; ++y)
  {
    // Source rows are found by their row length, while the output pointer simply runs on.
    const uint8_t* p = source.m_pPixels + y * rowBytes + left * sbpp;
    for (int64_t x = 0; x < columns; ++x, p += sbpp, out += dbpp)
    {
      const double dr = (p[0] - red) * 0.299;
      const double dg = (p[1] - green) * 0.587;
      const double db = (p[2] - blue) * 0.114;
      // For target 0 and threshold 100, (200, 0, 0) has distance 59.8 and turns black, but (0,
      // 200, 0) has 117.4 and turns white. No distance exceeds about 170.5, so from 171 on
      // everything turns black.
      const uint8_t value = dr * dr + dg * dg + db * db <= limit ? 0 : 255;
      out[0] = value;
      if (dbpp >= 3)
        out[1] = out[2] = value;
      if (dbpp == 4)
        out[3] = 0;
    }
  }
  return true;
}
