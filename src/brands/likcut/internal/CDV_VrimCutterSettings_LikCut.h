// The settings classes of the LikCut sub-models (S31, S41, S501): HP-GL records over the shared
// family rows, with the device-id test, the force conversion and the choice of mark set in code.
#pragma once

#include "cutters/settings/CDV_VrimCutterSettings_HpglFamilies.h"

// The Likcut models: the device-id test, the force conversion and the choice of mark set.
class CDV_VrimCutterSettings_LikCutBase : public CDV_VrimCutterSettings_HpglModel
{
public:
  CDV_VrimCutterSettings_LikCutBase(CDV_VrimCutter* cutter, const char* modelName, const TDV_HpglModelValues& values,
                                    const char* deviceId, int kind);
  bool AcceptsDeviceId(const char* identification) override;
  int64_t ConvertForce(int64_t value) override;
  CDV_VrimRegMarksBase* GetRegMarks() override;
  void CreateDefaultMaterialPresets() override;

private:
  const char* m_pszDeviceId;
  int m_nKind;  // 0 S31, 1 S41, 2 S501
};

// The S31 has two tools, and tool 1 presets of its own.
class CDV_VrimCutterSettings_LikCut : public TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_LikCutBase>
{
public:
  CDV_VrimCutterSettings_LikCut(CDV_VrimCutter* cutter, const char* modelName);
};
class CDV_VrimCutterSettings_LikCutS41 : public CDV_VrimCutterSettings_LikCutBase
{
public:
  CDV_VrimCutterSettings_LikCutS41(CDV_VrimCutter* cutter, const char* modelName);
};
class CDV_VrimCutterSettings_LikCutS501 : public CDV_VrimCutterSettings_LikCutBase
{
public:
  CDV_VrimCutterSettings_LikCutS501(CDV_VrimCutter* cutter, const char* modelName);
};
