// The settings classes of the sub-models of the SignKey, VicSign, DGI and Marsh families, and the
// family row a brand's own records of the same shape build on.
//
// Every class is the HP-GL record over one row of values: what its constructor ORs into the
// feature words and sets, the registration-mark sets it embeds, what its SetDefaults writes under
// each group bit, and its built-in material presets. A sub-model's row repeats its family's values
// with the columns the sub-model changes; what no row can say is a brand record's own code.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cutters/models/CDV_VrimCutterSettings_Hpgl.h"
#include "cutters/models/CDV_VrimHpglRecordTable.h"
#include "cutters/models/CDV_VrimTwoToolSettings.h"

// A family row: the record row (constructor values, SetDefaults groups, first mark set) and what
// these families add to it.
struct TDV_HpglModelValues : TDV_VrimHpglRecordValues
{
  // ---- constructor
  std::optional<EDV_VrimRegMarksClass> marks2;  // a second mark set the record owns, or none
  int64_t toolCount = 0;         // 0: the base's
  bool wizard = false;
  bool setOriginWizard = false;
  const char* cameraName = nullptr;
  bool twoTools = false;  // the carriage list names the two tools
  // ---- SetDefaults
  bool lowEnergyIds = false;      // the Bluetooth LE identifiers of the bridge machines (line group)
  bool secondToolOffset = false;  // bit 0x40000: the second tool's offset 1092 x 0
  bool clearSetOrigin = false;
  bool bladeIntoTool = false;  // the default blade offset and overcut into cut tool 0 (0x2)
  // ---- the built-in presets (none: the base's) and the line's read time-out
  TDV_VrimModelExtras extras;

  // The rows of the values above, made by VrimHpglFamilyRow.
  CDV_VrimModelTable table;
};

class CDV_VrimCutterSettings_HpglModel : public TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>
{
public:
  CDV_VrimCutterSettings_HpglModel(CDV_VrimCutter* cutter, const char* modelName, const TDV_HpglModelValues& values);
  ~CDV_VrimCutterSettings_HpglModel() override;

  void SetDefaults(uint64_t flags) override;
  bool HasCamera() override { return m_Values.cameraName != nullptr; }
  void FillCarriageList(CDV_ControlDropList* list) override;

  const TDV_HpglModelValues& GetValues() const { return m_Values; }
  CDV_VrimRegMarksBase* GetSecondRegMarks() const { return m_pMarks2.get(); }

protected:
  // The GATT service and characteristics of the bridge machines in the line identifiers.
  void SetLowEnergyIds();

  const TDV_HpglModelValues& m_Values;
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
DV_HPGL_MODEL(CDV_VrimCutterSettings_Marsh, CDV_VrimCutterSettings_HpglModel)
DV_HPGL_MODEL(CDV_VrimCutterSettings_MarshStencilExpress, CDV_VrimCutterSettings_Marsh)

// Defines the constructor of a class DV_HPGL_MODEL declares over its row of values.
#define DV_HPGL_MODEL_CTOR(Name, Base, Values) \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName) : Base(cutter, modelName, Values) {}

// One built-in material preset: name, speed, force, passes (0 none), second pressure and move
// speed (-1 none), made the default, a pen.
TDV_VrimPresetRow VrimHpglPreset(const char* name, int64_t speed, int64_t force, int64_t passes = 0,
                                 int64_t second = -1, int64_t msp = -1, bool selected = false, bool pen = false);

// The row with its table: the record row's rows and the further constructor and SetDefaults rows
// of these families.
TDV_HpglModelValues VrimHpglFamilyRows(TDV_HpglModelValues v);
