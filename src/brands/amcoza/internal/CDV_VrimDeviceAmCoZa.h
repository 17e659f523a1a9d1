// The AM.CO.ZA cutters' device: the family device whose dialect follows the settings record's
// command language (1 HP-GL, 2 DMPL; any other language sends no moves, lines or footer), with
// the FlatCUT's own footer and mark search, the pen command at a tool change, the marked-area
// shape for the sub-models 16 to 20 and the brand's port object.
#pragma once

#include "brands/amcoza/internal/CDV_VrimAmCoZaPort.h"
#include "devices/families/CDV_VrimMarkedAreaDevice.h"

class CDV_VrimDeviceAmCoZa : public TDV_MarkedAreaDevice<CDV_VrimUsb_AmCoZa>
{
public:
  CDV_VrimDeviceAmCoZa();
  void ApplyToolData(CDV_VrimCutterSettingsToolData* tool) override;
  // With "Use software speed & pressure", the HP-GL models are sent the cut's speed ("VS%d;")
  // and force ("FS%d;"); the up speed has no plain HP-GL command and DMPL none of the three.
  void SetSpeedPressure(int64_t upSpeed, int64_t cutSpeed, int64_t pressure, uint64_t flags) override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;
  void Finish(uint64_t flags) override;
  void FormatMarkSearch(CDV_VrimRegMarksBase* marks, int64_t x, int64_t y, int64_t width, int64_t height) override;
  void EndJob() override;
  void AfterCut() override;

  // Whether the settings record names HP-GL (1) or DMPL (2).
  bool HasKnownLanguage() const;

  // The sub-model index of the FlatCUT, whose HP-GL footer has no trailing "@;@".
  static constexpr int64_t kFlatCutSubModel = 21;
};

// The row of the AM.CO.ZA device (dialects: 0 HP-GL, 1 HP-GL of the FlatCUT, 2 DMPL).
const TDV_FamilyRow& AmCoZaFamilyRow();
