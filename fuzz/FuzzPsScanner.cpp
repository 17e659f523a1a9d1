// PostScript files come from outside: the scanner and the header reader over arbitrary bytes,
// with low limits so that runaway input shows as a limit, not as a timeout.
#include "import/postscript/CDV_PostscriptVM_Object.h"
#include "import/postscript/CDV_PostscriptVM_Scanner.h"
#include "FuzzPsNoRecord.h"

#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::vector<uint8_t> copy(data, data + size);
    CDV_PostscriptVM_Limits limits;
    limits.m_nMaxLineLength = 64 * 1024;
    limits.m_nMaxProcedureDepth = 64;
    limits.m_nMaxStringLength = 64 * 1024;
    for (int withHeader = 0; withHeader < 2; ++withHeader)
    {
        FILE* stream = fmemopen(copy.data(), copy.size(), "rb");
        if (!stream)
            return 0;
        CDV_PostscriptVM_Scanner scanner;
        scanner.Init(nullptr);
        scanner.SetLimits(limits);
        scanner.Attach(stream);
        CDV_PostscriptVM_DocumentHeader header;
        if (withHeader)
            scanner.ReadEpsHeader(&header, nullptr);
        // The first byte picks binary-section reads now and then.
        const int binaryEvery = 1 + (data[0] & 7);
        for (int count = 0; count < 100000; ++count)
        {
            CDV_PostscriptVM_Object* token = scanner.NextToken(count % binaryEvery == 0 ? kScanBinarySection : 0);
            if (!token)
            {
                if (scanner.AtEndOfFile() || scanner.LimitReached())
                    break;
                scanner.Advance(1);  // step over what did not scan
                continue;
            }
            token->GetText();
            token->Release();
        }
        scanner.Free();
        std::fclose(stream);
    }
    return 0;
}
