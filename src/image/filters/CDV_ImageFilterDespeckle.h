// Removes small patches of one colour by merging each into the most similar colour around it,
// in 20 levels of growing patch size and falling colour tolerance.
#pragma once

#include <cstdint>

#include "image/CDV_ImageFilter.h"

class CDV_Image;

class CDV_ImageFilterDespeckle : public CDV_ImageFilter
{
public:
  CDV_ImageFilterDespeckle();

  CDV_ImageFilter* Clone() const override;
  // Runs the levels 0 to 19 with tightness 1 on an 8- or 24-bit picture; other depths are left
  // unchanged. True.
  bool ApplyInPlace(CDV_Image& image) override;

  // One level: every 4-connected region of one exact colour smaller than 2^level pixels takes
  // the colour of its nearest differing neighbour pixel when their distance
  // sqrt(sum of squared byte differences / 3) is at most floor(256 / (tightness x level + 1)).
  static void DespeckleLevel(CDV_Image& image, int level, double tightness);
};
