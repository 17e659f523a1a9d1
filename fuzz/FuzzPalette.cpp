// Palette files come from the user's palette folders.
#include "FuzzInputFile.h"
#include "document/CDV_VrimPalette.h"
#include "foundation/CDV_Path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    if (file.Path().empty())
        return 0;
    CDV_VrimPalette palette;
    palette.LoadFile(CDV_Path(file.Path().c_str()));
    return 0;
}
