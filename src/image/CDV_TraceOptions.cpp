/*
 * Resets the tracing settings and converts some of them between their stored form and whole
 * numbers. Setters check the range before writing, so a refused value leaves the old one in place.
 * The scaled getters round and clamp, because the public fields can also be written directly.
 */
#include "CDV_TraceOptions.h"

namespace
{
constexpr double kDV_CornerScale = 1.333;
}

CDV_TraceOptions::CDV_TraceOptions()
{
  cropLeft = 0;
  cropTop = 0;
  cropRight = 0;
  cropBottom = 0;
  SetDefaults();
}

void CDV_TraceOptions::SetDefaults()
{
  pickedColour = 0;
  useAlpha = false;
  colourTolerance = 5.0;
  sliderPercent = 50;
  dialogFlag = false;
  traceMode = 0;
  turnPolicy = 4;
  auxMode = 0;
  auxDistance = 0.1;
  auxValue = 1.0;
  auxFlag = false;
  resamplePercent = 1;
  highPassLevel = 1;
  secondLevel = 1;
  highPassA = false;
  highPassB = false;
  medianFilter = false;
  doubleLineTolerance = 0;
  threshold = 0.5;
  alphaMax = 1.0;
  turdSize = 2;
  optTolerance = 0.2;
  optiCurve = true;
  extraFlag1 = false;
  extraFlag2 = false;
  extraFlag3 = false;
  resolution = 72.0;
  colourCount = 5;
  flagA = false;
  layerFlag = true;
  flagB = true;
  maskMode = false;
  groupWithSource = false;
  writeFile = false;
  SelectAllColours();
}

void CDV_TraceOptions::SelectAllColours()
{
  colourSelected.fill(true);
}

int64_t CDV_TraceOptions::GetThreshold255() const
{
  // Adding 0.5 rounds to the nearest step: the default 0.5 gives 128, and a stored 100 / 255 comes
  // back as 100.
  const double scaled = threshold * 255.0 + 0.5;
  // Written as a negated comparison so that NaN also ends here and never reaches the integer cast.
  if (!(scaled > 0.0))
    return 0;
  if (scaled >= 255.0)
    return 255;
  return static_cast<int64_t>(scaled);
}

bool CDV_TraceOptions::SetThreshold255(uint64_t value)
{
  if (value > 255)
    return false;
  threshold = static_cast<double>(value) / 255.0;
  return true;
}

int64_t CDV_TraceOptions::GetCornerPercent() const
{
  // The default alphaMax of 1.0 is 75.02 percent of 1.333 and reads as 75.
  const double scaled = alphaMax / kDV_CornerScale * 100.0 + 0.5;
  if (!(scaled > 0.0))
    return 0;
  if (scaled >= 100.0)
    return 100;
  return static_cast<int64_t>(scaled);
}

bool CDV_TraceOptions::SetCornerPercent(uint64_t value)
{
  if (value > 100)
    return false;
  alphaMax = static_cast<double>(value) / 100.0 * kDV_CornerScale;
  return true;
}

bool CDV_TraceOptions::SetSpeckleSize(uint64_t value)
{
  if (value > 100)
    return false;
  turdSize = static_cast<int64_t>(value);
  return true;
}

bool CDV_TraceOptions::SetColourCount(uint64_t value)
{
  // Unlike the other setters this one has a lower bound too, so 0 and 1 are refused.
  if (value < 2 || value > 255)
    return false;
  colourCount = static_cast<int64_t>(value);
  return true;
}

bool CDV_TraceOptions::SetHighPassLevel(uint64_t value)
{
  if (value > 30)
    return false;
  highPassLevel = static_cast<int64_t>(value);
  return true;
}

bool CDV_TraceOptions::SetSecondLevel(uint64_t value)
{
  if (value > 30)
    return false;
  secondLevel = static_cast<int64_t>(value);
  return true;
}
