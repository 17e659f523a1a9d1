// The settings class of the Singer Momento: a two-tool record (tool 1 uses mirrors of the
// record's preset managers) whose machine reads SkyCut-style marks with its sensor, with its own
// blade tools and a list of built-in materials.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

class CDV_VrimCutterSettings_Singer : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>
{
public:
  CDV_VrimCutterSettings_Singer(CDV_VrimCutter* cutter, const char* modelName);
  ~CDV_VrimCutterSettings_Singer() override;

  void CreateDefaultBladePresets() override;
  void AddDefaultBladePresets(CDV_VrimBladePresetManager* manager) override;
  void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};
