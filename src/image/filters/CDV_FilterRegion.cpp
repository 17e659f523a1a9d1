/*
 * Works out which part of a source picture a filter reads and where the results go. Setup clips
 * the rectangle and checks both buffers, after which the row methods give the start of each row
 * relative to the region. The destination is treated as tightly packed rows of the region's width,
 * whatever its own width is.
 */
#include "image/filters/internal/CDV_FilterRegion.h"

#include <algorithm>

#include "image/CDV_Image.h"

bool CDV_FilterRegion::Setup(const CDV_Image& source, const CDV_Image& destination,
                             const FilterRect* rect)
{
  *this = CDV_FilterRegion{};
  // A source under 8 bits gets step 0 and is refused below, unless the region is empty.
  m_nSourceStep = source.m_nBitsPerPixel / 8;
  const uint16_t destinationBits = destination.m_nBitsPerPixel;
  m_nDestinationStep = destinationBits == 32 ? 4 : destinationBits == 24 ? 3 : 1;

  int64_t left = 0, top = 0, right = source.m_nWidth, bottom = source.m_nHeight;
  if (rect != nullptr)
  {
    left = std::clamp<int64_t>(rect->left, 0, source.m_nWidth);
    top = std::clamp<int64_t>(rect->top, 0, source.m_nHeight);
    // Using left as the lower bound turns a reversed rectangle into an empty one: at width 100,
    // left 120 and right 50 both end at 100.
    right = std::clamp<int64_t>(rect->right, left, source.m_nWidth);
    bottom = std::clamp<int64_t>(rect->bottom, top, source.m_nHeight);
  }
  m_nLeft = left;
  m_nTop = top;
  m_nWidth = std::max<int64_t>(right - left, 0);
  m_nHeight = std::max<int64_t>(bottom - top, 0);
  // Succeeds before the row pointers are set, so callers must test IsEmpty before they ask for a
  // row.
  if (IsEmpty())
    return true;

  uint64_t sourceBytes = 0;
  if (source.m_pPixels == nullptr || m_nSourceStep <= 0 ||
      !DV_ImageByteCount(source.m_nWidth, source.m_nHeight, source.m_nBitsPerPixel, sourceBytes) ||
      source.m_nByteSize < sourceBytes)
    return false;
  uint64_t destinationBytes = 0;
  if (destination.m_pPixels == nullptr ||
      !DV_ImageByteCount(m_nWidth, m_nHeight, static_cast<uint16_t>(m_nDestinationStep * 8),
                         destinationBytes) ||
      destination.m_nByteSize < destinationBytes)
    return false;
  m_pSource = source.m_pPixels;
  m_pDestination = destination.m_pPixels;
  m_nSourceRowBytes = source.GetRowBytes();
  return true;
}

const uint8_t* CDV_FilterRegion::SourceRow(int64_t y) const
{
  return m_pSource + (m_nTop + y) * m_nSourceRowBytes + m_nLeft * m_nSourceStep;
}

uint8_t* CDV_FilterRegion::DestinationRow(int64_t y) const
{
  return m_pDestination + y * m_nWidth * m_nDestinationStep;
}

void CDV_FilterRegion::MakeOpaque() const
{
  if (m_nDestinationStep != 4 || IsEmpty())
    return;
  for (int64_t y = 0; y < m_nHeight; ++y)
  {
    uint8_t* d = DestinationRow(y);
    for (int64_t x = 0; x < m_nWidth; ++x)
      d[x * 4 + 3] = 255;
  }
}
