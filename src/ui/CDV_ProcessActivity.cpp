/*
 * Holds the installed factory in an atomic, which CreateProcessActivity reads once so that test
 * and call agree.
 */
#include "ui/CDV_ProcessActivity.h"

#include <atomic>

namespace {
std::atomic<CDV_ProcessActivityFactory> g_Factory{nullptr};
}

void SetProcessActivityFactory(CDV_ProcessActivityFactory factory)
{
  g_Factory.store(factory);
}

CDV_ProcessActivity* CreateProcessActivity()
{
  CDV_ProcessActivityFactory factory = g_Factory.load();
  return factory ? factory() : nullptr;
}
