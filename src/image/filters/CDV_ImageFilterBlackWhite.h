// Black and white: reduces a picture to black and white at a threshold T (default 127),
// optionally dithered. A negative T inverts the result: with A = 255 (T >= 0) or 0 (T < 0),
// B = 255 - A and M = |T| (T >= 0) or |T| + 1 (T < 0), a grey value v becomes A when v > M and
// B otherwise.
#pragma once

#include <cstdint>

#include "image/filters/internal/CDV_ImageFilterDitherBase.h"
#include "image/CDV_ImageFilter.h"

class CDV_ImageFilterBlackWhite : public CDV_ImageFilter, public CDV_ImageFilterDitherBase
{
public:
  CDV_ImageFilterBlackWhite();
  ~CDV_ImageFilterBlackWhite() override;

  // A new black-and-white filter with the same threshold.
  CDV_ImageFilter* Clone() const override;
  // Each 3-byte pixel becomes white when (T < 0) differs from (average > |T|), else black; true.
  bool ApplyInPlace(CDV_Image& image) override;
  bool DetachControls() override { return true; }
  int64_t OnControlCommand(int64_t) override { return 1; }
  // "threshold".
  bool ReadAttributes(const CDV_XmlAttributeList& attributes) override;
  bool WriteAttributes(CDV_XmlWriter& writer) override;

  // Stores the value and fires the change event when it differs.
  void SetThreshold(int64_t threshold) { StoreAndNotify(m_nThreshold, threshold); }
  int64_t GetThreshold() const { return m_nThreshold; }

  // Converts the source (8-, 24- or 32-bit; or its rectangle) into the caller-made destination:
  // one byte per pixel for 8-bit destinations, three for 24-bit, three and 255 for 32-bit.
  // False for a destination too small for the picture or error rows beyond the size limit.
  bool Apply(const CDV_Image& source, CDV_Image& destination, const FilterRect* rect);

private:
  int64_t m_nThreshold = 127;
};
