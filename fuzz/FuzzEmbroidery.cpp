// Embroidery files are opened by the user: the first byte picks one of the eight importers.
#include "FuzzEmbroideryInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunEmbroideryFuzzInput(data, size);
    return 0;
}
