// Studio documents are opened by the user: both generations' readers walk arbitrary bytes
// (no image folder, so nothing is written).
#include "import/CDV_FileStudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    {
        CDV_FileStudio reader;
        reader.OpenMemory(data, size, 0);
    }
    CDV_FileStudio3 reader3;
    reader3.OpenMemory(data, size, 0);
    return 0;
}
