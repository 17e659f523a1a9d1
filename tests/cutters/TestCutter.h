// A cutter with one settings record whose mark mode, copy axis and origin kind the test sets. The
// device tests run their jobs on it, and the settings tests of the catalogue make their records
// for it: it builds on the catalogue alone.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace devtest {

class TestSettings : public CDV_VrimCutterSettings
{
public:
  explicit TestSettings(CDV_VrimCutter* cutter) : CDV_VrimCutterSettings(cutter, "Model"), m_Marks(cutter)
  {
    m_ToolData.RebuildToolData();
  }
  int64_t GetRegMarkMode() override { return m_nMarkMode; }
  CDV_VrimRegMarksBase* GetRegMarks() override { return m_bHasMarks ? &m_Marks : nullptr; }
  int64_t GetCopiesAxisKind() override { return m_nCopyAxis; }

  int64_t m_nMarkMode = 0;
  int64_t m_nCopyAxis = 2;
  bool m_bHasMarks = true;
  CDV_VrimRegMarksBase m_Marks;
};

class TestCutter : public CDV_VrimCutter
{
public:
  TestCutter() : m_Settings(this) { m_strDisplayName.Assign("Test Cutter"); }
  int GetOriginCorner() override { return m_nOriginKind; }
  CDV_VrimDevice* CreateDevice() override { return nullptr; }
  CDV_VrimCutterSettings* GetCurrentSettings() override { return &m_Settings; }
  void FlipOrigin(double&, double&) override {}
  int64_t GetDeviceModelIndex() override { return m_nSubModelIndex; }
  // Device speeds are shown as they are (mm/s).
  int64_t SpeedToDevice(int64_t value) override { return value; }
  int64_t SpeedFromDevice(int64_t value) override { return value; }

  int m_nOriginKind = 0;
  TestSettings m_Settings;
};

}  // namespace devtest
