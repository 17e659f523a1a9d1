#include "printcut/print/CDV_PrinterSystem.h"

#include <algorithm>
#include <atomic>

#include "printcut/print/CDV_CupsPrinterSystem.h"

namespace {

std::atomic<CDV_PrinterSystem*> g_installed{nullptr};

}  // namespace

bool CDV_PrinterSystem::GetResolution(const std::string&, double&, double&)
{
  return false;
}

bool CDV_PrinterSystem::IsKnownQueue(const std::string& queue)
{
  std::vector<std::string> queues;
  if (queue.empty() || !ListQueues(queues))
    return false;
  return std::find(queues.begin(), queues.end(), queue) != queues.end();
}

CDV_PrinterSystem* GetPrinterSystem()
{
  if (CDV_PrinterSystem* system = g_installed.load())
    return system;
  static CDV_CupsPrinterSystem machine;
  return &machine;
}

void SetPrinterSystem(CDV_PrinterSystem* system)
{
  g_installed.store(system);
}

double HundredthsMmToPoints(int value)
{
  return value / 100.0 / 25.4 * kDV_PointsPerInch;
}
