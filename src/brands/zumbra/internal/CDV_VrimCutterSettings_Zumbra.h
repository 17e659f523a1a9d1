// The settings classes of the Zumbra cutters. The CM1 is a two-tool record (tool 1 uses mirrors of
// the record's preset managers) with a two-mark and a four-mark set; the iDrell has one tool and
// one mark set. Both read their marks with the machine's sensor, talk Bluetooth LE with the
// machine's service identifiers, recognise their machine by the name it announces and scale the
// force before it is sent.
#pragma once

#include <memory>

#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

// What both Zumbra records share beyond their rows: the line values SetDefaults writes besides
// the common ones, and the built-in materials.
class CDV_VrimCutterSettings_ZumbraBase : public CDV_VrimCutterSettings_HpglRecord
{
public:
  void SetDefaults(uint64_t flags) override;
  void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;

protected:
  CDV_VrimCutterSettings_ZumbraBase(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table);
};

class CDV_VrimCutterSettings_Zumbra : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_ZumbraBase>
{
public:
  CDV_VrimCutterSettings_Zumbra(CDV_VrimCutter* cutter, const char* modelName);
  ~CDV_VrimCutterSettings_Zumbra() override;

  // The two-mark set while no layout is chosen, else the four-mark set.
  CDV_VrimRegMarksBase* GetRegMarks() override;
  bool AcceptsDeviceId(const char* identification) override;
  // 10 below 11, else 8/11 of the force, truncated.
  int64_t ConvertForce(int64_t value) override;

  CDV_VrimRegMarksBase* GetTwoMarkSet() const { return m_pMarks.get(); }
  CDV_VrimRegMarksBase* GetFourMarkSet() const { return m_pFourMarks.get(); }

private:
  std::unique_ptr<CDV_VrimRegMarksBase> m_pFourMarks;
};

class CDV_VrimCutterSettings_ZumbraiDrell : public CDV_VrimCutterSettings_ZumbraBase
{
public:
  CDV_VrimCutterSettings_ZumbraiDrell(CDV_VrimCutter* cutter, const char* modelName);

  bool AcceptsDeviceId(const char* identification) override;
  // Ten times the force.
  int64_t ConvertForce(int64_t value) override;
  // The built-in materials only: the custom presets keep the values of the defaults among them.
  void CreateDefaultMaterialPresets() override;
};
