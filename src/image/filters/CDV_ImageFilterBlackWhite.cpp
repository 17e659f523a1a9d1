/*
 * Turns pictures into pure black and white, either in place with a plain threshold or from a
 * source into a destination with optional dithering. Apply lets CDV_FilterRegion check the
 * buffers, then brackets its pixel loop with BeginRun and EndRun of the dither base. The sign of
 * the threshold selects normal or inverted output.
 */
#include "image/filters/CDV_ImageFilterBlackWhite.h"

#include <cstdlib>

#include "image/filters/internal/CDV_FilterRegion.h"
#include "image/CDV_Image.h"

CDV_ImageFilterBlackWhite::CDV_ImageFilterBlackWhite()
{
  SetName("Black & White");
}

CDV_ImageFilterBlackWhite::~CDV_ImageFilterBlackWhite() = default;

// The caller owns the copy. Dither settings are not carried over.
CDV_ImageFilter* CDV_ImageFilterBlackWhite::Clone() const
{
  CDV_ImageFilterBlackWhite* copy = new CDV_ImageFilterBlackWhite;
  copy->m_nThreshold = m_nThreshold;
  return copy;
}

bool CDV_ImageFilterBlackWhite::ApplyInPlace(CDV_Image& image)
{
  const int64_t step = image.m_nBitsPerPixel / 8;
  if ((step != 3 && step != 4) || !DV_ImagePixelsComplete(image))
    return true;
  const bool inverted = m_nThreshold < 0;
  // No average exceeds 255, so 256 gives the same all-white result as -255 and keeps llabs away
  // from the lowest integer, which it cannot negate.
  const int64_t level = m_nThreshold < -255 ? 256 : std::llabs(m_nThreshold);
  const int64_t count = image.m_nWidth * image.m_nHeight;
  uint8_t* p = image.m_pPixels;
  for (int64_t i = 0; i < count; ++i, p += step)
  {
    // With -100, an average of 150 turns black and 50 turns white.
    const bool above = DV_AverageGrey(p, 3) > level;
    p[0] = p[1] = p[2] = (inverted != above) ? 255 : 0;
  }
  return true;
}

bool CDV_ImageFilterBlackWhite::ReadAttributes(const CDV_XmlAttributeList& attributes)
{
  ReadIntAttribute(attributes, "threshold", m_nThreshold);
  return true;
}

bool CDV_ImageFilterBlackWhite::WriteAttributes(CDV_XmlWriter& writer)
{
  WriteIntAttribute(writer, "threshold", m_nThreshold);
  return true;
}

bool CDV_ImageFilterBlackWhite::Apply(const CDV_Image& source, CDV_Image& destination,
                                      const FilterRect* rect)
{
  CDV_FilterRegion region;
  if (!region.Setup(source, destination, rect))
    return false;
  if (region.IsEmpty())
    return true;
  const int64_t width = region.GetWidth();
  const int64_t height = region.GetHeight();
  const int64_t sourceStep = region.GetSourceStep();
  const int64_t destinationStep = region.GetDestinationStep();
  if (sourceStep != 1 && sourceStep != 3 && sourceStep != 4)
  {
    region.MakeOpaque();
    return true;
  }
  // Runs before MakeOpaque, so a failure here leaves the destination untouched.
  if (!BeginRun(width, height))
    return false;
  region.MakeOpaque();

  // At -100 the level is 101: grey 102 becomes 0 and 101 becomes 255, while ApplyInPlace compares
  // with 100.
  const uint8_t above = m_nThreshold >= 0 ? 255 : 0;
  const uint8_t below = static_cast<uint8_t>(255 - above);
  // Thresholds beyond -255 compare like -255 (no grey lies above them).
  const int64_t level =
      m_nThreshold >= 0 ? m_nThreshold : (m_nThreshold < -255 ? 256 : -m_nThreshold + 1);
  auto rule = [&](int64_t v) { return v > level ? above : below; };

  const int32_t method = GetRunMethod();
  // Rows go down and pixels go right because errors are only passed to pixels that are still to
  // come.
  for (int64_t y = 0; y < height; ++y)
  {
    const uint8_t* s = region.SourceRow(y);
    uint8_t* d = region.DestinationRow(y);
    for (int64_t x = 0; x < width; ++x, s += sourceStep, d += destinationStep)
    {
      const int64_t g = DV_AverageGrey(s, sourceStep);
      uint8_t value;
      if (method == kDitherOrdered)
        value = rule(IsOrderedOn(g, x, y) ? above : below);
      else if (method == kDitherNone)
        value = rule(g);
      else
      {
        // At threshold 127 a value of 150 becomes 255 and passes on -105, which darkens the pixels
        // that follow.
        const int64_t v = TakeDiffusedValue(g, x, y);
        value = rule(v);
        if (value != v)
          DiffuseError(x, y, v - value);
      }
      region.PutValue(d, value);
    }
  }
  EndRun();
  return true;
}
