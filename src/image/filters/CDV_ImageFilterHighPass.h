// Keeps the fine detail of an 8-bit grey picture: the picture minus a recursive blur of it,
// around mid grey 128.
#pragma once

#include "image/CDV_ImageFilter.h"

class CDV_Image;

class CDV_ImageFilterHighPass : public CDV_ImageFilter
{
public:
  CDV_ImageFilterHighPass();

  // A new high-pass filter with the default radius.
  CDV_ImageFilter* Clone() const override;
  // Does nothing (the filter runs from a source into a destination only).
  bool ApplyInPlace(CDV_Image& image) override;

  // The blur's sigma; no event.
  void SetRadius(double radius) { m_fRadius = radius; }
  double GetRadius() const { return m_fRadius; }

  // The destination becomes a copy of the 8-bit source, is blurred with the radius, and every
  // byte then becomes (source - blurred + 128) modulo 256. A radius that is not above 0 blurs
  // nothing, so every byte becomes 128. False, with the destination untouched, for a source
  // that is not 8 bits a pixel or has no pixels.
  bool Apply(const CDV_Image& source, CDV_Image& destination) const;

  // The recursive blur of an 8-bit picture in place: each row and then each column runs
  // forward, backward and a decaying tail. Nothing happens for a radius not above 0.
  static void BlurInPlace(CDV_Image& image, double sigma);

private:
  double m_fRadius = 4.0;
};
