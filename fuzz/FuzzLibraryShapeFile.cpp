// Library shape files (".lcut2") from the design library's folders and downloads. The first byte
// chooses: 0 a deferred load and then the body, 1 a load of header and body at once, 2 the
// decoder alone over the rest (its key taken from the next 16 bytes). The older format is read
// with the key exponent 1, modulus 2^64 - 59 (eight plain bytes a word), so that the fuzzer
// reaches its parser with plain bytes of its own.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/CDV_VrimShapeFileCipher.h"
#include "library/LibraryShapeFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  SetOlderShapeFileKey({1, 0xFFFFFFFFFFFFFFC5ull});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1)
    return 0;
  const uint8_t choice = data[0] % 3;
  ++data;
  --size;
  switch (choice)
  {
    case 0: {
      LibraryShapeFile shapes;
      if (shapes.LoadFromMemory(data, size, true))
        shapes.ParseDeferred();
      for (int64_t i = 0; i < shapes.GetShapeCount(); ++i)
        shapes.GetShape(i);
      break;
    }
    case 1: {
      LibraryShapeFile shapes;
      shapes.LoadFromMemory(data, size, false);
      break;
    }
    default: {
      if (size < 16)
        return 0;
      uint64_t exponent = 0;
      uint64_t modulus = 0;
      for (int i = 0; i < 8; ++i)
      {
        // Small exponents keep each run short.
        exponent |= uint64_t(data[i]) << (8 * i);
        modulus |= uint64_t(data[8 + i]) << (8 * i);
      }
      std::vector<uint8_t> plain;
      DecipherShapeWords(exponent & 0xFFFF, modulus, data + 16, size - 16, plain);
      break;
    }
  }
  return 0;
}
