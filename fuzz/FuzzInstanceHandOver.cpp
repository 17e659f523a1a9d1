// What a later start (or anything else of the same user) sends the running program over its
// hand-over socket: the input arrives in pieces (each preceded by its length byte) and is read
// as the server reads it, up to the end or the refusal.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzBytes.h"
#include "app/CDV_VrimHandOverReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  FuzzBytes in(data, size);
  CDV_VrimHandOverReader reader;
  std::vector<SDV_OpenRequest> requests;
  while (!in.AtEnd())
  {
    const std::string piece = in.Text();
    if (reader.Take(piece.data(), piece.size(), requests) != CDV_VrimHandOverReader::EState::More)
      break;
  }
  return 0;
}
