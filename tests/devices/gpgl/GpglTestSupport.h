// Fixtures of the GPGL device tests: the texts ended by ETX and the square job.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "cutcommands/CDV_VrimCommandBuilderBase.h"
#include "devices/hpgl/DeviceTestSupport.h"

namespace gpgltest {

constexpr char ETX = '\x03';

// The texts joined, each followed by ETX.
inline std::string Etx(std::initializer_list<const char*> texts)
{
  std::string out;
  for (const char* t : texts)
    out += std::string(t) + ETX;
  return out;
}

// The square (0,0)-(100,0)-(100,100)-(0,100)-(0,0).
inline void Square(CDV_VrimCommandBuilderBase& b)
{
  b.Move(0, 0);
  b.CutLine(0, 0, 100, 0);
  b.CutLine(100, 0, 100, 100);
  b.CutLine(100, 100, 0, 100);
  b.CutLine(0, 100, 0, 0);
}

}  // namespace gpgltest
