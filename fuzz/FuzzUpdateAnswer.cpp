// The update server's answer to the version query, as the update check reads it and decides
// whether a newer version exists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/CDV_VrimUpdateCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_VrimVersionQuery query;
  query.m_nCurrentMajor = 3;
  query.m_nCurrentMinor = 14;
  if (ReadVersionAnswer(std::string(reinterpret_cast<const char*>(data), size), query))
    IsUpdateAvailable(query);
  return 0;
}
