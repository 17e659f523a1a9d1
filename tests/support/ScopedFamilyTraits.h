// A family's traits record registered under a code for the life of the object, as a brand's
// Register function registers its families' records at start-up: the tests of the libraries
// below the brands show what a record's field does through a code of their own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "cutters/CDV_VrimFamilyTraits.h"

namespace vrimtest {

// A code no family carries, for the record a test registers.
inline constexpr int32_t kTestFamilyCode = 9201;

class ScopedFamilyTraits
{
public:
  ScopedFamilyTraits(int32_t code, const TDV_VrimFamilyTraits& traits) : m_nCode(code)
  {
    UnregisterCutterFamily(code);
    EXPECT_TRUE(RegisterCutterFamily(code, traits)) << code;
  }
  ~ScopedFamilyTraits() { UnregisterCutterFamily(m_nCode); }
  ScopedFamilyTraits(const ScopedFamilyTraits&) = delete;
  ScopedFamilyTraits& operator=(const ScopedFamilyTraits&) = delete;

private:
  int32_t m_nCode;
};

}  // namespace vrimtest
