// Softens a picture with a separable tent-weighted blur computed by running sums.
#pragma once

#include "image/filters/internal/CDV_ImageFilterWithControls.h"

class CDV_Image;

class CDV_ImageFilterGaussianBlur : public CDV_ImageFilterRadiusControls
{
public:
  CDV_ImageFilterGaussianBlur();

  // A new blur with the same radius and second value.
  CDV_ImageFilter* Clone() const override;
  // Blurs the colour bytes of an 8-, 24- or 32-bit picture in place with r = the radius
  // truncated: each pass takes floor(sum of (r + 1 - |i|) x sample / (r + 1)^2) over the
  // samples i = -r..r, repeating the edge pixels; a fourth byte is kept. True; other depths
  // and radius 0 leave the picture unchanged.
  bool ApplyInPlace(CDV_Image& image) override;
  // The attribute "radius".
  bool ReadAttributes(const CDV_XmlAttributeList& attributes) override;
  bool WriteAttributes(CDV_XmlWriter& writer) override;

  // Stores the radius; fires the change event when it differs.
  void SetRadius(double radius);
  double GetRadius() const { return m_fRadius; }
  double GetSecondValue() const { return m_fSecondValue; }

protected:
  // The controls show and take the radius truncated to an integer.
  int64_t GetControlValue() const override { return int64_t(m_fRadius); }
  void SetControlValue(int64_t value) override { SetRadius(double(value)); }

private:
  double m_fRadius = 5.0;
  double m_fSecondValue = 1.0;
};
