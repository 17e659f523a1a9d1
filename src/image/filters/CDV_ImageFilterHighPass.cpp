#include "image/filters/CDV_ImageFilterHighPass.h"

#include <cmath>

#include "image/CDV_Image.h"

namespace {

// One line of samples, `count` of them `step` bytes apart.
void BlurLine(uint8_t* first, int64_t count, int64_t step, double a, double b)
{
  double c = 0.0;
  double s = 0.0;
  uint8_t* p = first;
  for (int64_t i = 0; i < count; ++i, p += step)
  {
    c = c * a + *p * b;
    s = s * a + b * c;
    *p = uint8_t(int64_t(s));
  }
  p = first + (count - 1) * step;
  for (int64_t i = count - 1; i >= 0; --i, p -= step)
  {
    c = c * a + *p * b;
    s = s * a + b * c;
    *p = uint8_t(int64_t(s));
  }
  p = first;
  for (int64_t i = 0; i < count; ++i, p += step)
  {
    c = c * a;
    s = s * a + b * c;
    if (c + s < 1.0 / 255.0)
      break;
    *p = uint8_t(int64_t(*p + s));
  }
}

}  // namespace

CDV_ImageFilterHighPass::CDV_ImageFilterHighPass()
{
  SetName("High Pass");
}

CDV_ImageFilter* CDV_ImageFilterHighPass::Clone() const
{
  return new CDV_ImageFilterHighPass;
}

bool CDV_ImageFilterHighPass::ApplyInPlace(CDV_Image&)
{
  return true;
}

void CDV_ImageFilterHighPass::BlurInPlace(CDV_Image& image, double sigma)
{
  if (!(sigma > 0.0) || !std::isfinite(sigma) || image.m_nBitsPerPixel != 8 || !image.m_pPixels)
    return;
  const double q = 1.0 + 2.0 / (sigma * sigma);
  const double a = q - std::sqrt(q * q - 1.0);
  const double b = 1.0 - a;
  const int64_t width = image.m_nWidth;
  const int64_t height = image.m_nHeight;
  if (width <= 0 || height <= 0)
    return;
  for (int64_t y = 0; y < height; ++y)
    BlurLine(image.m_pPixels + y * width, width, 1, a, b);
  for (int64_t x = 0; x < width; ++x)
    BlurLine(image.m_pPixels + x, height, width, a, b);
}

bool CDV_ImageFilterHighPass::Apply(const CDV_Image& source, CDV_Image& destination) const
{
  if (source.m_nBitsPerPixel != 8 || !source.m_pPixels)
    return false;
  if (!destination.CopyFrom(source))
    return false;
  BlurInPlace(destination, m_fRadius);
  const uint64_t count = source.m_nByteSize;
  const uint8_t* s = source.m_pPixels;
  uint8_t* d = destination.m_pPixels;
  for (uint64_t i = 0; i < count; ++i)
    d[i] = uint8_t(int(s[i]) - int(d[i]) + 128);
  return true;
}
