// The decoder of the compressed HUS and VIP sections, with the output size taken from the input.
#include "FuzzEmbroideryInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunEmbroideryExpandFuzzInput(data, size);
    return 0;
}
