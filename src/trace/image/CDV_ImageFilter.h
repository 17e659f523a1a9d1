// The base of the pixel filters, and the sharpen filter.
//
// A filter holds its parameters, a display name and a change event; it is applied in place to
// one CDV_Image through `ApplyInPlace`. Filters are short-lived: their creator sets the
// parameters, applies them and destroys them. This is the early part of the family: the frame
// and the fixed-kernel sharpen filter.
#pragma once

#include <string>

#include "foundation/TDV_Event.h"

class CDV_Image;

class CDV_ImageFilter
{
public:
  CDV_ImageFilter();
  virtual ~CDV_ImageFilter();
  CDV_ImageFilter(const CDV_ImageFilter&) = delete;
  CDV_ImageFilter& operator=(const CDV_ImageFilter&) = delete;

  // A new filter of the same class with the same parameters and no handlers; the caller owns it.
  virtual CDV_ImageFilter* Clone() const;
  // Applies the filter to the image in place; the base does nothing and answers true.
  virtual bool ApplyInPlace(CDV_Image& image);

  void SetName(const char* name);
  const std::string& GetName() const { return m_strName; }

  // Fired with the filter when one of its parameters changes value.
  TDV_Event<CDV_ImageFilter*> m_eventChanged;

protected:
  std::string m_strName;
};

// Sharpens a 24- or 32-bit picture in place with a fixed 5 x 5 kernel (smaller for pictures
// under 5 pixels wide or high): weights e^-(u^2 + v^2) around a centre of -2 x their sum,
// normalised to sum 1. The first three bytes of each pixel are sharpened, a fourth byte is kept.
// Samples outside the picture repeat the nearest edge pixel.
class CDV_ImageFilterSharpen : public CDV_ImageFilter
{
public:
  CDV_ImageFilterSharpen();
  CDV_ImageFilter* Clone() const override;
  // True; pictures of other depths, or with an even kernel size, are left unchanged.
  bool ApplyInPlace(CDV_Image& image) override;
};
