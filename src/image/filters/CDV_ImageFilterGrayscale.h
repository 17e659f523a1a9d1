// Grey levels: turns a colour picture into a number of grey levels (2 to 255) by one of eight
// grey modes, optionally dithered.
#pragma once

#include <cstdint>

#include "image/filters/internal/CDV_ImageFilterDitherBase.h"
#include "image/CDV_ImageFilter.h"

enum GrayMode : int32_t
{
  kGrayAverage = 0,         // (b0 + b1 + b2) / 3; the byte itself for 8-bit sources
  kGrayMax = 1,             // max(b0, b1, b2)
  kGrayMin = 2,             // min(b0, b1, b2)
  kGrayDesaturation = 3,    // (max + min) / 2
  kGrayLuma = 4,            // 0.299 b0 + 0.587 b1 + 0.114 b2 in single precision, truncated
  kGrayRed = 5,
  kGrayGreen = 6,
  kGrayBlue = 7,
};

class CDV_ImageFilterGrayscale : public CDV_ImageFilter, public CDV_ImageFilterDitherBase
{
public:
  CDV_ImageFilterGrayscale();
  ~CDV_ImageFilterGrayscale() override;

  // A new grey-level filter with default settings.
  CDV_ImageFilter* Clone() const override;
  // Replaces the first three bytes of each 3-byte pixel by (3 b0 + 4 b1 + 2 b2) / 9; true.
  bool ApplyInPlace(CDV_Image& image) override;

  // Store the value only.
  void SetMode(int32_t mode) { m_nMode = mode; }
  void SetLevels(int64_t levels) { m_nLevels = levels; }
  int32_t GetMode() const { return m_nMode; }
  int64_t GetLevels() const { return m_nLevels; }

  // Clamps the level count to 2 .. 255 (stored back) and fills the level table.
  void BuildLevelTable();
  const uint8_t* GetLevelTable() const { return m_levelTable; }

  // Converts the source (or its rectangle) into the caller-made destination: one byte per pixel
  // for 8-bit destinations, three for 24-bit, three and 255 for 32-bit. False for a mode
  // outside 0 .. 7, a destination too small for the picture, or error rows beyond the size
  // limit.
  bool Apply(const CDV_Image& source, CDV_Image& destination, const FilterRect* rect);

  // The grey value of one pixel's first three bytes in the mode (0 .. 7).
  static int64_t GreyOfPixel(int32_t mode, const uint8_t* pixel);

private:
  int32_t m_nMode = kGrayAverage;
  int64_t m_nLevels = 255;
  uint8_t m_levelTable[256] = {};
};
