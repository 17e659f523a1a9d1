// Bytes from a network peer: the message reader and the commands it makes, fed in pieces whose
// sizes come from the input itself.
#include <cstddef>
#include <cstdint>

#include "devices/network/CDV_LocalNetworkCommand.h"

namespace {

bool Keep(CDV_VrimLocalNetworkCommand* command, void*)
{
  if (command->m_Kind == kDV_LocalNetworkCommandAuth)
    static_cast<CDV_VrimLocalNetworkCommand_Auth*>(command)->Verify("password");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  CDV_LocalNetworkCommandReader reader;
  reader.SetHandler(&Keep, nullptr);
  size_t at = 0;
  while (at < size) {
    const size_t piece = 1 + data[at] % 64;
    const size_t take = piece < size - at ? piece : size - at;
    reader.Feed(data + at, take);
    at += take;
  }
  return 0;
}
