// Shifts the brightness and stretches the contrast of a picture around a fixed mid level.
#pragma once

#include <cstdint>

#include "image/CDV_ImageFilter.h"

class CDV_Image;

class CDV_ImageFilterBrightness : public CDV_ImageFilter
{
public:
  CDV_ImageFilterBrightness();

  // A new filter with the same brightness and contrast.
  CDV_ImageFilter* Clone() const override;
  // Runs Apply from a copy of the image into the image.
  bool ApplyInPlace(CDV_Image& image) override;
  bool IsPlainFilter() const override { return false; }
  // Every command counts as handled; the filter has no controls.
  int64_t OnControlCommand(int64_t) override { return 1; }
  // The attributes "brightness" and then "contrast".
  bool ReadAttributes(const CDV_XmlAttributeList& attributes) override;
  bool WriteAttributes(CDV_XmlWriter& writer) override;

  // Store the value; fire the change event when it differs.
  void SetBrightness(int64_t brightness);
  void SetContrast(int64_t contrast);
  int64_t GetBrightness() const { return m_nBrightness; }
  int64_t GetContrast() const { return m_nContrast; }

  // Every colour byte v of a 24- or 32-bit source becomes floor((v + D - M) x F) + M within
  // 0..255, with D = floor(brightness x 0.01 x M), F = (contrast + 100) x 0.01 and M the mid
  // level 127; a fourth byte is copied. The rectangle is ignored. False, with nothing written,
  // when the destination differs from the source in size or depth; other depths are left
  // unchanged with a true result.
  bool Apply(const CDV_Image& source, CDV_Image& destination, const FilterRect* rect) const;

private:
  int64_t m_nBrightness = 0;
  int64_t m_nContrast = 0;
  int64_t m_nMidLevel = 127;
};
