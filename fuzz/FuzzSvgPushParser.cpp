// Imported SVG files are fed to the push parser in chunks.
#include "document/CDV_SvgPushParser.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDV_SvgSaxContext context;
    context.Init(nullptr);
    context.Begin();
    const char* bytes = reinterpret_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const size_t chunk = std::min<size_t>(8192, size - done);
        if (context.Feed(bytes + done, static_cast<int32_t>(chunk)) != 0)
            break;
        done += chunk;
    }
    context.Finish();
    context.Release();
    return 0;
}
