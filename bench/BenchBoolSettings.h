// The boolean commands' settings as a fresh installation has them (every key at its default),
// for the benchmarks that run the Path menu's commands.
#pragma once

#include <cstdint>

#include "effects/CDV_VrimBoolOpCommand.h"

namespace vrimbench {

class DefaultBoolSettings : public CDV_VrimBoolOpSettings
{
public:
  bool GetBool(const char*, bool defaultValue) const override { return defaultValue; }
  int64_t GetInteger(const char*, int64_t defaultValue) const override { return defaultValue; }
};

}  // namespace vrimbench
