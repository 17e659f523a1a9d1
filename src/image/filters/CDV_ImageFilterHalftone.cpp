#include "image/filters/CDV_ImageFilterHalftone.h"

#include <cstring>

#include "image/filters/internal/CDV_FilterRegion.h"
#include "image/CDV_Image.h"

CDV_ImageFilterHalftone::CDV_ImageFilterHalftone() : CDV_ImageFilterWithControls(0, 255)
{
  SetName("Black & White");
  SetMethod(kDitherOrdered);
}

CDV_ImageFilterHalftone::~CDV_ImageFilterHalftone() = default;

CDV_ImageFilter* CDV_ImageFilterHalftone::Clone() const
{
  CDV_ImageFilterHalftone* copy = new CDV_ImageFilterHalftone;
  copy->m_nThreshold = m_nThreshold;
  return copy;
}

bool CDV_ImageFilterHalftone::ApplyInPlace(CDV_Image& image)
{
  const int64_t step = image.m_nBitsPerPixel / 8;
  if ((step != 3 && step != 4) || !DV_ImagePixelsComplete(image))
    return true;
  const int64_t count = image.m_nWidth * image.m_nHeight;
  uint8_t* p = image.m_pPixels;
  for (int64_t i = 0; i < count; ++i, p += step)
    p[0] = p[1] = p[2] = DV_AverageGrey(p, 3) > m_nThreshold ? 255 : 0;
  return true;
}

bool CDV_ImageFilterHalftone::ReadAttributes(const CDV_XmlAttributeList& attributes)
{
  ReadIntAttribute(attributes, "threshold", m_nThreshold);
  return true;
}

bool CDV_ImageFilterHalftone::WriteAttributes(CDV_XmlWriter& writer)
{
  WriteIntAttribute(writer, "threshold", m_nThreshold);
  return true;
}

bool CDV_ImageFilterHalftone::Apply(const CDV_Image& source, CDV_Image& destination,
                                    const FilterRect* rect)
{
  if (m_nType != kTypeDithering && m_nType != kTypeErrorDiffusion)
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
  // The screen also reads 8-bit pictures as grey; the threshold conversion takes colour only.
  if (sourceStep != 3 && sourceStep != 4 && !(sourceStep == 1 && m_nType == kTypeDithering))
    return true;

  if (m_nType == kTypeErrorDiffusion && sourceStep == 3 && destinationStep == 3)
  {
    // Every colour of the picture is its own nearest colour: the picture is copied.
    for (int64_t y = 0; y < height; ++y)
      std::memcpy(region.DestinationRow(y), region.SourceRow(y), static_cast<size_t>(width * 3));
    return true;
  }

  bool screened = false;
  if (m_nType == kTypeDithering)
  {
    SetMethod(kDitherOrdered);
    if (!BeginRun(width, height))
      return false;
    screened = GetRunMethod() == kDitherOrdered;
  }
  for (int64_t y = 0; y < height; ++y)
  {
    const uint8_t* s = region.SourceRow(y);
    uint8_t* d = region.DestinationRow(y);
    for (int64_t x = 0; x < width; ++x, s += sourceStep, d += destinationStep)
    {
      const int64_t g = DV_AverageGrey(s, sourceStep);
      const bool white = screened ? IsOrderedOn(g, x, y) : g > m_nThreshold;
      region.PutValue(d, white ? 255 : 0);
    }
  }
  EndRun();
  return true;
}
