/*
 * Keeps the installed host in one atomic pointer, so setting and reading it from different threads
 * is no data race.
 */
#include "ui/CDV_WebCameraView.h"

#include <atomic>

namespace {

std::atomic<CDV_WebCameraViewHost*>& WebCameraViewHostSlot()
{
  static std::atomic<CDV_WebCameraViewHost*> host{nullptr};
  return host;
}

}  // namespace

void SetWebCameraViewHost(CDV_WebCameraViewHost* host) { WebCameraViewHostSlot() = host; }

CDV_WebCameraViewHost* GetWebCameraViewHost() { return WebCameraViewHostSlot(); }
