// Process-wide values that several device families read: the laser-marker offsets, the run
// origin offsets and the print-and-cut reference point (device units, 0 at start).
//
// The cut runner sets the offsets at the start of every cut and the calibration dialogs change
// the laser pair; the devices only read them. They are atomics: written on one thread, read on
// the cut worker without a lock.
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<int64_t> g_nLaserOffsetX;
extern std::atomic<int64_t> g_nLaserOffsetY;
extern std::atomic<int64_t> g_nRunOriginOffsetX;
extern std::atomic<int64_t> g_nRunOriginOffsetY;

void SetCalibrationOffsetX(int64_t value);
void SetCalibrationOffsetY(int64_t value);
void SetRunOriginOffsetX(int64_t value);
void SetRunOriginOffsetY(int64_t value);

class CDV_VrimCutterSettings;
// Publishes a settings record's laser-marker offset pair and origin offset pair as the
// process-wide values (at the start of every cut, before the device is made).
void PublishOriginOffsets(const CDV_VrimCutterSettings& settings);

// A point in device units whose two coordinates are read and written without a lock.
struct TDV_DevicePoint
{
  std::atomic<int64_t> x{0};
  std::atomic<int64_t> y{0};
  void Set(int64_t nx, int64_t ny)
  {
    x.store(nx, std::memory_order_relaxed);
    y.store(ny, std::memory_order_relaxed);
  }
};

// The reference point that the manual print-and-cut wizards record.
extern TDV_DevicePoint g_PrintCutReferencePoint;
