#include "devices/core/CDV_VrimDeviceGlobals.h"

#include "cutters/CDV_VrimCutterSettings.h"

std::atomic<int64_t> g_nLaserOffsetX{0};
std::atomic<int64_t> g_nLaserOffsetY{0};
std::atomic<int64_t> g_nRunOriginOffsetX{0};
std::atomic<int64_t> g_nRunOriginOffsetY{0};
TDV_DevicePoint g_PrintCutReferencePoint;

void SetCalibrationOffsetX(int64_t value) { g_nLaserOffsetX.store(value, std::memory_order_relaxed); }
void SetCalibrationOffsetY(int64_t value) { g_nLaserOffsetY.store(value, std::memory_order_relaxed); }
void SetRunOriginOffsetX(int64_t value) { g_nRunOriginOffsetX.store(value, std::memory_order_relaxed); }
void SetRunOriginOffsetY(int64_t value) { g_nRunOriginOffsetY.store(value, std::memory_order_relaxed); }

void PublishOriginOffsets(const CDV_VrimCutterSettings& settings)
{
  SetCalibrationOffsetX(settings.m_nLaserOffsetX);
  SetCalibrationOffsetY(settings.m_nLaserOffsetY);
  SetRunOriginOffsetX(settings.m_nOriginOffsetX);
  SetRunOriginOffsetY(settings.m_nOriginOffsetY);
}
