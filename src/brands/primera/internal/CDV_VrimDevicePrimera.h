// The Primera cutter's device: HP-GL with pens and the "EX;" end, each job preceded by a media
// record that gives the machine the mat size. Its job path is one pass: no sheets, copies or
// marks of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "brands/primera/internal/CDV_VrimPrimeraPort.h"
#include "devices/families/CDV_VrimFamilyDevices.h"

class CDV_VrimDevicePrimera : public TDV_FamilyDevice<CDV_VrimUsb_Primera>
{
public:
  CDV_VrimDevicePrimera();
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  void AfterCut() override;
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;

  // Fills m_preamble with the media record of a mat of the given size in inches.
  void BuildMediaRecord(double widthInches, double heightInches);

  std::vector<uint8_t> m_preamble;
};
