// Colour reduction before colour tracing: the picture is smoothed, reduced to at most n colours
// (default 5) with the colour octree and written as a 24-bit picture of palette colours, or as
// 8-bit palette indexes. Pixels that are not fully opaque take a key colour that no palette
// colour shares (index 255 in indexed output), and the destination is then marked transparent.
#pragma once

#include <cstdint>

#include "image/CDV_ImageFilter.h"

class CDV_ImageFilterQuantize2 : public CDV_ImageFilter
{
public:
  CDV_ImageFilterQuantize2();
  ~CDV_ImageFilterQuantize2() override;

  // A new quantiser with default settings.
  CDV_ImageFilter* Clone() const override;
  // Does nothing; true.
  bool ApplyInPlace(CDV_Image& image) override;

  // Store the value only. The colour count must lie from 1 to 256.
  void SetColorCount(int64_t count) { m_nColorCount = count; }
  void SetIndexedOutput(bool indexed) { m_bIndexedOutput = indexed; }
  int64_t GetColorCount() const { return m_nColorCount; }
  bool GetIndexedOutput() const { return m_bIndexedOutput; }

  // Creates the destination anew (the rectangle's or the source's size, 8 or 24 bits) with the
  // palette and writes the reduced pixels. False, and the destination untouched, when the
  // source has no pixels, a depth other than 8, 24 or 32, or the colour count lies outside 1 to
  // 256.
  bool Apply(const CDV_Image& source, CDV_Image& destination, const FilterRect* rect);

private:
  int64_t m_nColorCount = 5;
  bool m_bIndexedOutput = false;
};
