// Graphtec GSD files are opened by the user: the header check on arbitrary bytes.
#include "foundation/CDV_Path.h"
#include "import/CDV_FileGraphtecGsd.h"
#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CDV_FileGraphtecGsd_Reader reader;
        if (size > 0 && reader.m_Reader.OpenMemory(data, size, 0))
            reader.m_Document.ReadHeader(reader);
    }
    FuzzInputFile file(data, size);
    CDV_FileGraphtecGsd_Reader reader;
    reader.OpenAndParse(CDV_Path(file.Path()));
    return 0;
}
