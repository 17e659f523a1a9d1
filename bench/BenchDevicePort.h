// The device benchmarks' port, which only counts the bytes written to it, and a cutter of
// plain settings ("Bench") for a device to send through.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "devices/ports/CDV_VrimUsb_Base.h"

namespace vrimbench {

// A port that takes every write whole and counts its bytes.
class CountingPort : public CDV_VrimUsb_Base
{
public:
  bool FindDevice(CDV_VrimCutter*) override { return true; }
  bool Open(const TDV_LineSettings&) override { return m_bOpen = true; }
  bool Reopen(const TDV_LineSettings&) override { return true; }
  bool Close() override
  {
    m_bOpen = false;
    return true;
  }
  bool Write(const void*, uint64_t length, uint64_t& written) override
  {
    m_nBytes += length;
    written = length;
    return true;
  }
  bool HasTransport() override { return m_bOpen; }
  bool IsSerialLine() override { return false; }
  bool m_bOpen = false;
  uint64_t m_nBytes = 0;
};

class BenchDeviceSettings : public CDV_VrimCutterSettings
{
public:
  explicit BenchDeviceSettings(CDV_VrimCutter* cutter) : CDV_VrimCutterSettings(cutter, "Bench") {}
};

// A cutter of the origin corner 0 whose settings are its own.
class BenchDeviceCutter : public CDV_VrimCutter
{
public:
  BenchDeviceCutter() : m_Settings(this) {}
  int GetOriginCorner() override { return 0; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }
  BenchDeviceSettings m_Settings;
};

}  // namespace vrimbench
