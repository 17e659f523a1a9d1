// XXX embroidery files are opened by the user: the decoder and its path output.
#include "foundation/CDV_Path.h"
#include "import/CDV_FileEmbroideryXxx.h"
#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    CDV_FileEmbroideryXxx reader;
    static double sink = 0;
    reader.m_pfnMoveTo = [](void*, double x, double y) { sink += x + y; };
    reader.m_pfnLineTo = [](void*, double x, double y) { sink -= x + y; };
    reader.Read(CDV_Path(file.Path()));
    return 0;
}
