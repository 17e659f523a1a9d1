// PostScript programs from outside run through the whole interpreter: bytes through the run
// from memory, with the document header read (first byte even) or skipped (odd), a recording
// paint client and low limits, so that a runaway program shows as a limit, not as a timeout.
#include "import/postscript/CDV_PostscriptVM.h"

#include <cstdio>
#include <vector>

namespace {

struct Recording
{
    int64_t m_nPaths = 0;
    double m_dSum = 0;
};

void RecordPath(CDV_PostscriptVM_Path* path, void* user)
{
    auto* recording = static_cast<Recording*>(user);
    ++recording->m_nPaths;
    for (const auto& sub : path->GetSubPaths())
        for (const auto& point : sub->points)
            recording->m_dSum += point.x + point.y;
}

void RecordColor(void* user, double r, double g, double b)
{
    static_cast<Recording*>(user)->m_dSum += r + g + b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int flags = (data[0] & 1) ? kPostscriptRunSkipHeader : 0;
    std::vector<uint8_t> copy(data + 1, data + size);
    FILE* stream = fmemopen(copy.data(), copy.size(), "rb");
    if (!stream)
        return 0;
    Recording recording;
    CDV_PostscriptVM vm;
    InitInterpreter(&vm);
    vm.m_pUserData = &recording;
    vm.m_pfnStrokePath = RecordPath;
    vm.m_pfnFillPath = RecordPath;
    vm.m_pfnClipPath = RecordPath;
    vm.m_pfnSetColor = RecordColor;
    vm.m_Limits.m_nMaxExecutedObjects = 1000000;
    vm.m_Limits.m_nMaxSeconds = 10;
    vm.m_Limits.m_nMaxExecutionDepth = 100;
    vm.m_Limits.m_nMaxSectionDepth = 16;
    vm.m_Limits.m_nMaxOperandStack = 10000;
    vm.m_Limits.m_nMaxDictStack = 100;
    vm.m_Limits.m_nMaxGStateDepth = 100;
    vm.m_Limits.m_nMaxLiveObjects = 1000000;
    vm.m_Limits.m_nMaxLineLength = 64 * 1024;
    vm.m_Limits.m_nMaxProcedureDepth = 64;
    vm.m_Limits.m_nMaxStringLength = 64 * 1024;
    Run(&vm, stream, flags);
    std::fclose(stream);
    DestroyInterpreter(&vm);
    return 0;
}
