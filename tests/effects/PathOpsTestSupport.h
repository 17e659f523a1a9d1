// What the tests of the path operations share: the Path menu's settings with refitting off (the
// results stay Clipper's polygons) and the areas of Clipper rings.
#pragma once

#include <clipper.hpp>

#include <cmath>
#include <cstdint>
#include <string>

#include "effects/CDV_VrimBoolOpCommand.h"

namespace effectstest {

class PolygonBoolSettings : public CDV_VrimBoolOpSettings
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    return std::string(key) == kSettingAutoSimplify ? false : defaultValue;
  }
  int64_t GetInteger(const char*, int64_t defaultValue) const override { return defaultValue; }
};

// The sum of the rings' signed areas (Clipper units squared).
inline double RingsArea(const ClipperLib::Paths& paths)
{
  double sum = 0.0;
  for (const ClipperLib::Path& p : paths)
    sum += ClipperLib::Area(p);
  return sum;
}

// The area covered by exactly one of the two sets of rings (each read with the non-zero rule).
inline double DifferenceArea(const ClipperLib::Paths& a, const ClipperLib::Paths& b)
{
  ClipperLib::Clipper clipper;
  clipper.AddPaths(a, ClipperLib::ptSubject, true);
  clipper.AddPaths(b, ClipperLib::ptClip, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctXor, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return std::fabs(RingsArea(out));
}

}  // namespace effectstest
