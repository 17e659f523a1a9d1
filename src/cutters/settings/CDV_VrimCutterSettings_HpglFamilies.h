// The settings classes of the sub-models of the SignKey, VicSign, DGI, Silver Bullet, KNK, Likcut,
// Primera and Marsh families.
//
// Every class is the HP-GL record over one row of values: what its constructor ORs into the
// feature words and sets, the registration-mark sets it embeds, what its SetDefaults writes under
// each group bit, and its built-in material presets. A sub-model's row repeats its family's values
// with the columns the sub-model changes. The few operations no row can say (the Likcut device-id
// test, force conversion and mark-set choice, the Primera connection list) are code.
#pragma once

#include <memory>
#include <vector>

#include "cutters/CDV_VrimBladePresetManager.h"
#include "cutters/CDV_VrimCutMaterialPresetManager.h"
#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"

// One built-in material preset.
struct TDV_HpglPresetRow
{
  const char* name;
  int64_t speed;
  int64_t force;
  int64_t passes = 0;  // 0: none
  int64_t second = -1; // -1: none
  int64_t msp = -1;    // -1: none
  bool selected = false;
  bool pen = false;
};

struct TDV_HpglModelValues
{
  // ---- constructor
  uint64_t dialogFeatures = 0;
  uint64_t capabilities = 0;
  uint64_t capabilitiesEx = 0;
  uint64_t modelFlags = 0;  // 0: the base's
  const char* marks1 = nullptr;
  const char* marks2 = nullptr;
  int64_t regMarkMode = 1;
  int32_t commandLanguage = -1;  // -1: the base's
  int64_t toolCount = 0;         // 0: the base's
  uint64_t regMarkScanFlags = 0;
  bool customScorePressure = false;
  bool allowNegative = false;
  bool wizard = false;
  bool oneJobPerTool = false;
  bool presetMoveSpeed = false;
  bool setOriginWizard = false;
  int64_t cutSpeed = -1, cutForce = -1, penSpeed = -1, penForce = -1, scorePressure = -1;
  int64_t bladeOffset = -1, overcut = -1;
  const char* cameraName = nullptr;
  bool twoTools = false;  // a second material and blade preset manager serve tool 1
  // ---- SetDefaults
  int64_t laserX = 0, laserY = 0;
  int64_t units = 1016;
  bool softwareSpeed = false;
  int32_t cutMode = 0;
  int32_t markType = -1;  // -1: kept
  uint64_t kinds = kVrimConnUsb;
  int32_t last = kVrimLastUsb;
  std::vector<int> ports;  // port slots reset to their own types
  int64_t baud = 9600, flow = 4, tcp = -1;
  int64_t readTimeout = -1;  // under the line group; -1: kept
  bool lowEnergyIds = false;  // the Bluetooth LE identifiers of the Likcut machines (line group)
  bool secondToolOffset = false;  // bit 0x40000: the second tool's offset 1092 x 0
  bool clearSetOrigin = false;
  bool bladeIntoTool = false;  // the default blade offset and overcut into cut tool 0 (0x2)
  // ---- presets
  std::vector<TDV_HpglPresetRow> presets;
};

class CDV_VrimCutterSettings_HpglModel : public CDV_VrimCutterSettings_Hpgl
{
public:
  CDV_VrimCutterSettings_HpglModel(CDV_VrimCutter* cutter, const char* modelName, const TDV_HpglModelValues& values);
  ~CDV_VrimCutterSettings_HpglModel() override;

  void SetDefaults(uint64_t flags) override;
  int64_t GetRegMarkMode() override { return m_Values.regMarkMode; }
  CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks1.get(); }
  void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override;
  bool HasCamera() override { return m_Values.cameraName != nullptr; }
  // Two-tool models: tool 1 has presets of its own.
  bool SetCurrentTool(int64_t index) override;
  CDV_VrimBladePresetManager* GetBladePresets(int64_t tool) override;
  CDV_VrimCutMaterialPresetManager* GetMaterialPresets(int64_t tool) override;
  void FillCarriageList(CDV_ControlDropList* list) override;
  void CreateDefaultMaterialPresets() override;

  const TDV_HpglModelValues& GetValues() const { return m_Values; }
  CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }

protected:
  // The GATT service and characteristics of the Likcut machines in the line identifiers.
  void SetLowEnergyIds();

  const TDV_HpglModelValues& m_Values;
  std::unique_ptr<CDV_VrimCutMaterialPresetManagerRef> m_pMaterialPresets2;
  std::unique_ptr<CDV_VrimBladePresetManagerRef> m_pBladePresets2;
  std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks1;
  std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks2;
};

#define DV_HPGL_MODEL(Name, Base)                                \
  class Name : public Base                                       \
  {                                                              \
  public:                                                        \
    Name(CDV_VrimCutter* cutter, const char* modelName);         \
                                                                 \
  protected:                                                     \
    Name(CDV_VrimCutter* cutter, const char* modelName, const TDV_HpglModelValues& values) \
        : Base(cutter, modelName, values)                        \
    {                                                            \
    }                                                            \
  };

DV_HPGL_MODEL(CDV_VrimCutterSettings_SignKey, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_SignKeySK, CDV_VrimCutterSettings_SignKey)
DV_HPGL_MODEL(CDV_VrimCutterSettings_SignKeySKA, CDV_VrimCutterSettings_SignKey)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSign, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHL, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHP, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHS, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHSF, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHSQ, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHW, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHWF, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_VicSignHWQ, CDV_VrimCutterSettings_VicSign)
DV_HPGL_MODEL(CDV_VrimCutterSettings_Dgi, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_DgiOm, CDV_VrimCutterSettings_Dgi)
DV_HPGL_MODEL(CDV_VrimCutterSettings_SilverBullet, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_SilverBulletPlatinumPro, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_Knk, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkGroovee, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkMaxx, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkMaxxAir, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkXl, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkZing, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_KnkZingAir, CDV_VrimCutterSettings_Knk)
DV_HPGL_MODEL(CDV_VrimCutterSettings_Marsh, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_MarshStencilExpress, CDV_VrimCutterSettings_Marsh)

#undef DV_HPGL_MODEL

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

class CDV_VrimCutterSettings_LikCut : public CDV_VrimCutterSettings_LikCutBase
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

// The Primera offers the printer queue, the parallel port and USB.
class CDV_VrimCutterSettings_Primera : public CDV_VrimCutterSettings_HpglModel
{
public:
  CDV_VrimCutterSettings_Primera(CDV_VrimCutter* cutter, const char* modelName);
  void GetConnectionTypeList(std::vector<int64_t>& types) override;
};
