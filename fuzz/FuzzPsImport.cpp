// The EPS/PostScript importer over files from outside: the bytes as a file, the whole import
// (interpreter, shapes, clip groups, pictures, scaling) under low run limits, so that a runaway
// program shows as a limit, not as a timeout (run with -timeout=10 or more).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzInputFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "foundation/CDV_Path.h"
#include "import/ps/CDV_VrimObjectImporterPs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UsePrivateFuzzTempRoot("ps-import");
    FuzzInputFile input(data, size);
    if (input.Path().empty())
        return 0;
    CDV_VrimObjectImporterPs importer;
    CDV_PostscriptVM_Limits& limits = importer.m_Limits;
    limits.m_nMaxExecutedObjects = 1000000;
    // Half the fuzzer's usual timeout: a runaway program meets this limit, not the timeout.
    limits.m_nMaxSeconds = 5;
    limits.m_nMaxExecutionDepth = 100;
    limits.m_nMaxSectionDepth = 16;
    limits.m_nMaxOperandStack = 10000;
    limits.m_nMaxDictStack = 100;
    limits.m_nMaxGStateDepth = 100;
    limits.m_nMaxLiveObjects = 1000000;
    limits.m_nMaxLineLength = 64 * 1024;
    limits.m_nMaxProcedureDepth = 64;
    limits.m_nMaxStringLength = 64 * 1024;
    limits.m_nMaxPathPoints = 100000;
    std::unique_ptr<CDV_VrimObject> group(importer.ImportFile(CDV_Path(input.Path()), 0));
    if (group)
        (void)group->GetBounds();
    return 0;
}
