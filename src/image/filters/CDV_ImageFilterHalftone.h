// Halftone: type 0 ("Dithering") screens the picture's grey values with an ordered pattern set
// (pattern kind and matrix size of the dither settings, Bayer 8 by default), type 1 ("Error
// Diffusion") reduces it to black and white at the threshold T (default 100). Its threshold is
// shown by a label, an edit box and a slider (0 to 255).
#pragma once

#include <cstdint>

#include "image/filters/internal/CDV_ImageFilterDitherBase.h"
#include "image/filters/internal/CDV_ImageFilterWithControls.h"

class CDV_ImageFilterHalftone : public CDV_ImageFilterWithControls, public CDV_ImageFilterDitherBase
{
public:
  static constexpr int32_t kTypeDithering = 0;
  static constexpr int32_t kTypeErrorDiffusion = 1;

  CDV_ImageFilterHalftone();
  ~CDV_ImageFilterHalftone() override;

  // A new halftone filter with the same threshold (type, kernel and dither settings default).
  CDV_ImageFilter* Clone() const override;
  // Each 3-byte pixel becomes white when its average is above T, else black; true.
  bool ApplyInPlace(CDV_Image& image) override;
  // "threshold".
  bool ReadAttributes(const CDV_XmlAttributeList& attributes) override;
  bool WriteAttributes(CDV_XmlWriter& writer) override;

  // Store the value only. The kernel numbers: 0 Floyd-Steinberg, 1 Stucki, 2 Jarvis-Judice-Ninke.
  void SetType(int32_t type) { m_nType = type; }
  void SetKernel(int32_t kernel) { m_nKernel = kernel; }
  int32_t GetType() const { return m_nType; }
  int32_t GetKernel() const { return m_nKernel; }
  // Stores the value and fires the change event when it differs.
  void SetThreshold(int64_t threshold) { StoreAndNotify(m_nThreshold, threshold); }
  int64_t GetThreshold() const { return m_nThreshold; }

  // Type 0: the ordered screen (white 255 / black 0; the plain threshold when the kind and size
  // name no pattern set); type 1: the threshold, a 24-bit picture into a 24-bit destination is
  // copied. Destinations: one byte per pixel for 8-bit, three for 24-bit, three and 255 for
  // 32-bit. False for another type or a destination too small for the picture.
  bool Apply(const CDV_Image& source, CDV_Image& destination, const FilterRect* rect);

protected:
  int64_t GetControlValue() const override { return m_nThreshold; }
  void SetControlValue(int64_t value) override { SetThreshold(value); }

private:
  int32_t m_nType = kTypeDithering;
  int32_t m_nKernel = 0;
  int64_t m_nThreshold = 100;
};
