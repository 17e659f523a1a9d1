#include "image/filters/CDV_ImageFilterGrayscale.h"

#include <algorithm>

#include "image/filters/internal/CDV_FilterRegion.h"
#include "image/CDV_Image.h"

CDV_ImageFilterGrayscale::CDV_ImageFilterGrayscale()
{
  SetName("Grayscale");
}

CDV_ImageFilterGrayscale::~CDV_ImageFilterGrayscale() = default;

CDV_ImageFilter* CDV_ImageFilterGrayscale::Clone() const
{
  return new CDV_ImageFilterGrayscale;
}

bool CDV_ImageFilterGrayscale::ApplyInPlace(CDV_Image& image)
{
  BuildLevelTable();
  const int64_t step = image.m_nBitsPerPixel / 8;
  if ((step != 3 && step != 4) || !DV_ImagePixelsComplete(image))
    return true;
  const int64_t count = image.m_nWidth * image.m_nHeight;
  uint8_t* p = image.m_pPixels;
  for (int64_t i = 0; i < count; ++i, p += step)
  {
    const uint8_t v = static_cast<uint8_t>((3 * p[0] + 4 * p[1] + 2 * p[2]) / 9);
    p[0] = p[1] = p[2] = v;
  }
  return true;
}

void CDV_ImageFilterGrayscale::BuildLevelTable()
{
  m_nLevels = std::clamp<int64_t>(m_nLevels, 2, 255);
  const uint8_t step = static_cast<uint8_t>(255 / (m_nLevels - 1));
  for (int i = 0; i < 256; ++i)
  {
    const int64_t level = static_cast<int64_t>(static_cast<double>(i) / step + 0.5) * step;
    m_levelTable[i] = static_cast<uint8_t>(std::min<int64_t>(255, level));
  }
}

int64_t CDV_ImageFilterGrayscale::GreyOfPixel(int32_t mode, const uint8_t* p)
{
  switch (mode)
  {
    case kGrayMax:
      return std::max({p[0], p[1], p[2]});
    case kGrayMin:
      return std::min({p[0], p[1], p[2]});
    case kGrayDesaturation:
      return (int64_t(std::max({p[0], p[1], p[2]})) + std::min({p[0], p[1], p[2]})) / 2;
    case kGrayLuma:
      return static_cast<int64_t>((p[0] * 0.299f + p[1] * 0.587f) + p[2] * 0.114f);
    case kGrayRed:
      return p[0];
    case kGrayGreen:
      return p[1];
    case kGrayBlue:
      return p[2];
    default:
      return (int64_t(p[0]) + p[1] + p[2]) / 3;
  }
}

bool CDV_ImageFilterGrayscale::Apply(const CDV_Image& source, CDV_Image& destination,
                                     const FilterRect* rect)
{
  BuildLevelTable();
  if (m_nMode < kGrayAverage || m_nMode > kGrayBlue)
    return false;
  CDV_FilterRegion region;
  if (!region.Setup(source, destination, rect))
    return false;
  if (region.IsEmpty())
    return true;
  const int64_t width = region.GetWidth();
  const int64_t height = region.GetHeight();
  const int64_t sourceStep = region.GetSourceStep();
  const int64_t destinationStep = region.GetDestinationStep();
  const uint16_t destinationBits = destination.m_nBitsPerPixel;

  if (m_nMode != kGrayAverage)
  {
    if ((sourceStep != 3 && sourceStep != 4) ||
        (destinationBits != 8 && destinationBits != 24 && destinationBits != 32))
      return true;
    for (int64_t y = 0; y < height; ++y)
    {
      const uint8_t* s = region.SourceRow(y);
      uint8_t* d = region.DestinationRow(y);
      for (int64_t x = 0; x < width; ++x, s += sourceStep, d += destinationStep)
        region.PutValue(d, m_levelTable[GreyOfPixel(m_nMode, s)]);
    }
    return true;
  }

  if (sourceStep != 1 && sourceStep != 3 && sourceStep != 4)
  {
    region.MakeOpaque();
    return true;
  }
  if (!BeginRun(width, height))
    return false;
  region.MakeOpaque();
  const int32_t method = GetRunMethod();
  for (int64_t y = 0; y < height; ++y)
  {
    const uint8_t* s = region.SourceRow(y);
    uint8_t* d = region.DestinationRow(y);
    for (int64_t x = 0; x < width; ++x, s += sourceStep, d += destinationStep)
    {
      const int64_t g = DV_AverageGrey(s, sourceStep);
      uint8_t value;
      if (method == kDitherOrdered)
        value = IsOrderedOn(g, x, y) ? m_levelTable[255] : m_levelTable[0];
      else if (method == kDitherNone)
        value = m_levelTable[g];
      else
      {
        const int64_t v = TakeDiffusedValue(g, x, y);
        value = m_levelTable[v];
        if (value != v)
          DiffuseError(x, y, v - value);
      }
      region.PutValue(d, value);
    }
  }
  EndRun();
  return true;
}
