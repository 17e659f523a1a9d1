// The file input stream over arbitrary bytes, read with the chunk sizes its reader uses and with
// the first byte choosing a small chunk and a small total limit.
#include <cstring>

#include "foundation/CDV_IoStream.h"
#include "FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInputFile file(data, size);
    CDV_IoStream* stream = OpenFileInputStream(file.Path().c_str());
    if (!stream)
        return 0;
    const size_t chunk = size > 0 ? 1 + data[0] % 64 : 1024;
    if (size > 1)
        SetFileInputStreamLimit(stream, data[1]);
    char buffer[1040];
    size_t total = 0;
    for (int i = 0; i < 100000; ++i)
    {
        const size_t n = stream->Read(buffer, chunk);
        if (n > chunk || buffer[n] != '\0')
            __builtin_trap();
        total += n;
        if (stream->Error() || stream->AtEnd() || n == 0)
            break;
    }
    if (total > size)
        __builtin_trap();
    stream->Close();
    CDV_IoStream::Free(stream);
    return 0;
}
