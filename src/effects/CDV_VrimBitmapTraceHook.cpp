#include "effects/CDV_VrimBitmapTraceHook.h"

#include <utility>

namespace {

CDV_VrimBitmapTraceHook& Hook()
{
    static CDV_VrimBitmapTraceHook hook;
    return hook;
}

}  // namespace

void SetBitmapTraceHook(CDV_VrimBitmapTraceHook hook) { Hook() = std::move(hook); }

const CDV_VrimBitmapTraceHook& GetBitmapTraceHook() { return Hook(); }
