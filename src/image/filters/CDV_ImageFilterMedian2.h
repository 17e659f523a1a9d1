// Median filters: the exact per-channel median over a square window, by constant-time
// histograms (the one the tracing uses) and by sorting.
#pragma once

#include <cstdint>

#include "image/filters/internal/CDV_ImageFilterWithControls.h"

class CDV_Image;

// For every pixel and channel, writes to `destination` the median of the (2r + 1)^2 samples of
// that channel around the pixel in `source` (samples outside repeat the nearest edge pixel).
// Both pictures are width x height pixels of `channels` bytes, rows `sourceStep` and
// `destinationStep` bytes apart. Wide pictures are processed in vertical stripes whose column
// histograms fit `memoryBudget` bytes. False, with nothing written, when the picture is smaller
// than the window in either direction or the working memory cannot be had.
bool ConstantTimeMedian(const uint8_t* source, uint8_t* destination, int64_t width,
                        int64_t height, int64_t sourceStep, int64_t destinationStep, int r,
                        int channels, uint64_t memoryBudget);

class CDV_ImageFilterMedian2 : public CDV_ImageFilterRadiusControls
{
public:
  CDV_ImageFilterMedian2();

  // A new filter with the same radius.
  CDV_ImageFilter* Clone() const override;
  // Median-filters every byte of an 8-, 24- or 32-bit picture in place with a
  // (2r + 1) x (2r + 1) window. True; a picture smaller than the window, radius 0 and other
  // depths are left unchanged.
  bool ApplyInPlace(CDV_Image& image) override;
  bool IsPlainFilter() const override { return false; }

  // Stores the radius; fires the change event when it differs.
  void SetRadius(int64_t radius);
  int64_t GetRadius() const { return m_nRadius; }

protected:
  int64_t GetControlValue() const override { return m_nRadius; }
  void SetControlValue(int64_t value) override { SetRadius(value); }

private:
  int64_t m_nRadius = 2;
};

// The sorting median: window n = 2 x ceil(s / 10) + 1 (3 when s is not above 0), kept inside
// the picture at its borders.
class CDV_ImageFilterMedian : public CDV_ImageFilterRadiusControls
{
public:
  CDV_ImageFilterMedian();

  // A new filter with the same size value.
  CDV_ImageFilter* Clone() const override;
  // Replaces each colour byte of a 24- or 32-bit picture (the byte of an 8-bit one) by the
  // median of its channel over the n x n window; a fourth byte is kept. False, with nothing
  // changed, when the picture is narrower or lower than n; other depths answer true unchanged.
  bool ApplyInPlace(CDV_Image& image) override;
  bool IsPlainFilter() const override { return false; }

  // Stores the size value; fires the change event when it differs.
  void SetSize(int64_t size);
  int64_t GetSize() const { return m_nSize; }

protected:
  int64_t GetControlValue() const override { return m_nSize; }
  void SetControlValue(int64_t value) override { SetSize(value); }

private:
  int64_t m_nSize = 20;
};
