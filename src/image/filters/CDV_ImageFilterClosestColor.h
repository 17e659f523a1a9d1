// Separates one colour from the rest of a picture: pixels within a tolerance of the target
// colour become black, all others white.
#pragma once

#include <cstdint>

#include "image/filters/internal/CDV_ImageFilterWithControls.h"

class CDV_Image;

class CDV_ImageFilterClosestColor : public CDV_ImageFilterWithControls
{
public:
  CDV_ImageFilterClosestColor();

  // A new filter with the same threshold; the target colour is not copied.
  CDV_ImageFilter* Clone() const override;
  // Averages the three colour bytes of every pixel (integer division) and writes 255 to them
  // when the average is above the threshold, else 0. Pictures under 24 bits are left alone.
  bool ApplyInPlace(CDV_Image& image) override;
  // The attribute "threshold".
  bool ReadAttributes(const CDV_XmlAttributeList& attributes) override;
  bool WriteAttributes(CDV_XmlWriter& writer) override;

  // Stores the threshold; fires the change event when the value differs.
  void SetThreshold(int64_t threshold);
  int64_t GetThreshold() const { return m_nThreshold; }
  // The target colour, packed 0x00BBGGRR; no event.
  void SetColor(int64_t color) { m_nColor = color; }
  int64_t GetColor() const { return m_nColor; }

  // Writes 0 for pixels whose weighted distance to the target colour is at most the threshold,
  // 255 for the others, into an 8-, 24- or 32-bit destination (a 32-bit destination gets a
  // fourth byte of 0). `rect` is left, top, right, bottom with exclusive ends, or null for the
  // whole picture; it is clipped to the source. A source under 24 bits, another destination
  // depth or a destination too small for the pixels visited writes nothing. Always true.
  bool Apply(const CDV_Image& source, CDV_Image& destination, const FilterRect* rect) const;

protected:
  int64_t GetControlValue() const override { return m_nThreshold; }
  void SetControlValue(int64_t value) override { SetThreshold(value); }

private:
  int64_t m_nThreshold = 100;
  int64_t m_nColor = 0;
};
