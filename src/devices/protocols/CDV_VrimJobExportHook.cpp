#include "devices/protocols/CDV_VrimJobExportHook.h"

#include <atomic>

namespace {

std::atomic<CDV_VrimJobExportHook*> g_pJobExportHook{nullptr};

}  // namespace

CDV_VrimJobExportHook::~CDV_VrimJobExportHook() = default;

void RegisterJobExportHook(CDV_VrimJobExportHook* hook)
{
  g_pJobExportHook.store(hook, std::memory_order_release);
}

CDV_VrimJobExportHook* GetJobExportHook()
{
  return g_pJobExportHook.load(std::memory_order_acquire);
}
