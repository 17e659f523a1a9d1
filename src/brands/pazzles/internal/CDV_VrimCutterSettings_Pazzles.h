// The settings records of the three Pazzles families: the Inspiration's and the Vue's word-packet
// records, which count different units per inch and send further line values, and the Mighty
// Cutter's HP-GL record over the USB-only origin row.
#pragma once

#include "cutters/models/CDV_VrimHpglRecordTable.h"

VRIM_HPGL_RECORD_CLASS(CDV_VrimCutterSettings_PazzlesMighty, CDV_VrimCutterSettings_HpglRecord)

class CDV_VrimCutterSettings_Pazzles : public CDV_VrimCutterSettings_HpglRecord
{
public:
  CDV_VrimCutterSettings_Pazzles(CDV_VrimCutter* cutter, const char* modelName);
  void SetDefaults(uint64_t flags) override;
  void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};

class CDV_VrimCutterSettings_PazzlesVue : public CDV_VrimCutterSettings_HpglRecord
{
public:
  CDV_VrimCutterSettings_PazzlesVue(CDV_VrimCutter* cutter, const char* modelName);
  void SetDefaults(uint64_t flags) override;
  void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
};
