// Row builders of the model settings classes, for the many models whose values follow one shape.
//
// Most HP-GL models write the same groups in their SetDefaults with different values: the laser
// default (every call) and laser offset (0x10), units per inch (0x1), origin offset 0 (0x8), the
// blade compensation (0x2), the software speed switch (0x1000), the cut mode (0x200), often the
// mark layout (0x4), the curve resolution (0x800) and the command language (0x2000), the offered
// connections and the last connection (every call), the port records (0x100) and the line
// configuration (0x80). `TDV_VrimHpglDefaults` names those values once and
// `VrimHpglDefaultRows` turns them into the rows of `CDV_VrimModelTable`; likewise
// `TDV_VrimModelConstants` for what a constructor sets. The record rows of
// CDV_VrimHpglRecordTable.h and the family rows of the settings folder are made of these two.
// `TDV_VrimListedModel` adds a model's own list of built-in material presets and the line values
// no row names (time-outs, and data and stop bits set with XON and XOFF kept).
#pragma once

class CDV_VrimBladePreset;

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "cutters/CDV_VrimModelSettings.h"

class CDV_VrimCutMaterialPresetManager;

// A port slot and the port type its record is reset to.
using TDV_VrimPortRow = std::pair<int, uint32_t>;

// The port lists the models reset: usb, serial, parallel, bluetooth, local network; the same with
// the printer port after parallel; and usb, usb_r, serial, parallel, bluetooth, local network, tcp.
std::vector<TDV_VrimPortRow> VrimHpglFivePorts();
std::vector<TDV_VrimPortRow> VrimHpglSixPorts();
std::vector<TDV_VrimPortRow> VrimHpglNetworkPorts();
// A port list with tcp added.
std::vector<TDV_VrimPortRow> VrimPortsWithTcp(std::vector<TDV_VrimPortRow> ports);

// What a model's SetDefaults writes; -1 (or the noted value) leaves a group out.
struct TDV_VrimHpglDefaults
{
  int64_t laserX = 0, laserY = 0;                            // the laser default on every call, lx and ly under 0x10
  int64_t units = 1016;                                      // uid, uix, uiy (0x1)
  bool originOffset = true;                                  // box, boy 0 (0x8)
  int64_t cbw = 28, cma = 33;                                // 0x2
  int32_t softwareSpeed = 0;                                 // use_softsp (0x1000); -1 not written
  int32_t cutMode = 0;                                       // 0x200
  int32_t regMarkType = -1;                                  // p2c_regmark (0x4)
  int64_t curveResolution = -1;                              // crv_res (0x800)
  int32_t commandLanguageDefault = -1;                       // cmd_lang (0x2000)
  int64_t kinds = kVrimConnUsb;                              // connection types, every call; -1 not written
  int32_t last = kVrimLastUsb;                               // last connection, every call; -1 not written
  std::vector<TDV_VrimPortRow> ports = VrimHpglFivePorts();  // 0x100, in this order
  // The line configuration (0x80).
  int64_t baud = 9600, parity = 0, flow = 4;
  int64_t format = kVrimLineDefaultFormat;  // the packed word; -1 kept
  int64_t tcp = -1;
};

// The values of the Bluetooth-capable machines: software speed, usb and bluetooth, the five ports,
// 38400 baud, with the laser, the mark layout and the flow control given.
TDV_VrimHpglDefaults VrimHpglBluetoothDefaults(int64_t laserX, int64_t laserY, int32_t markType, int64_t flow);
// The rows of a SetDefaults with these values.
std::vector<CDV_VrimDefaultRow> VrimHpglDefaultRows(const TDV_VrimHpglDefaults& values);
// The rows of a sub-model over a brand base: the laser default (0, 0) with lx, ly 0 under 0x10,
// and, with `printer`, the printer connection added on every call.
std::vector<CDV_VrimDefaultRow> VrimLaserZeroRows(bool printer);

// What a model's constructor sets; -1 (or false) leaves a value as the base gave it.
struct TDV_VrimModelConstants
{
  uint64_t features = 0;          // ORed into the feature flags
  uint64_t word1 = 0, word2 = 0;  // ORed into the capability words
  int64_t kind = -1;              // the kind word
  int32_t commandLanguage = -1;
  bool scorePressure = false;  // the custom cut preset takes the score pressure default
  bool msp = false;
  bool deviceOption = false, colorJobs = false, mergeJobsPerTool = false, scanAnyLayout = false;
  int64_t forceScan = -1;
  int64_t cutSpeed = -1, cutForce = -1, penSpeed = -1, penForce = -1;
  int64_t bladeOffset = -1, overcut = -1;
  int64_t scoreDefault = -1;  // the score pressure default
};

std::vector<CDV_VrimDefaultRow> VrimConstantRows(const TDV_VrimModelConstants& values);

// A table of its parts: constructor rows, SetDefaults rows, the mark set and the mark mode.
CDV_VrimModelTable VrimMakeTable(const TDV_VrimModelConstants& constants, std::vector<CDV_VrimDefaultRow> defaults,
                                 std::optional<EDV_VrimRegMarksClass> markClass, int64_t markMode,
                                 bool baseFirst = false);

// One built-in material preset of a model's own list. A negative speed or move speed (but -1)
// is a display speed that the record's cutter converts.
struct TDV_VrimPresetRow
{
  const char* name;
  int64_t speed;
  int64_t pressure;
  int32_t type = 0;  // 0 cut, 1 draw
  bool makeDefault = false;
  bool penHolder = false;  // its holder is the blade manager's custom draw preset
  int64_t passes = -1;     // mc; -1: not carried
  int64_t prssc = -1;      // the second pressure; -1: not carried
  int64_t msp = -1;        // the move speed; -1: as the construction gives it
};

// Adds the rows' presets to the manager, in order, as built-in presets. A pen row's holder is
// `penHolder` when given, else the blade manager's custom draw preset.
void VrimAddPresetRows(CDV_VrimCutterSettings& settings, CDV_VrimCutMaterialPresetManager* manager,
                       const std::vector<TDV_VrimPresetRow>& rows, const CDV_VrimBladePreset* penHolder = nullptr);

// What `TDV_VrimListedModel` adds to its table.
struct TDV_VrimModelExtras
{
  std::vector<TDV_VrimPresetRow> presets;  // empty: the base's presets
  // Under the line group (0x80): 8 data bits and stop code 0 with XON and XOFF kept; the read
  // and write time-outs and the third further value of the line record (-1: kept).
  bool dataAndStopBitsOnly = false;
  int64_t readTimeout = -1, writeTimeout = -1, further3 = -1;
};

// The line values of the extras, when the flags hold the line group.
void VrimApplyLineExtras(CDV_VrimCutterSettings& settings, const TDV_VrimModelExtras& extras, uint64_t flags);

template <typename Base = CDV_VrimCutterSettings>
class TDV_VrimListedModel : public TDV_VrimModelSettings<Base>
{
public:
  TDV_VrimListedModel(CDV_VrimCutter* cutter, const char* modelName, const CDV_VrimModelTable& table,
                      const TDV_VrimModelExtras& extras)
      : TDV_VrimModelSettings<Base>(cutter, modelName, table), m_pExtras(&extras)
  {
  }

  void SetDefaults(uint64_t flags) override
  {
    TDV_VrimModelSettings<Base>::SetDefaults(flags);
    VrimApplyLineExtras(*this, *m_pExtras, flags);
  }

  void AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager) override
  {
    if (m_pExtras->presets.empty())
      TDV_VrimModelSettings<Base>::AddDefaultCutPresets(manager);
    else
      VrimAddPresetRows(*this, manager, m_pExtras->presets);
  }

protected:
  const TDV_VrimModelExtras* m_pExtras;
};

// A model class over `Base` made of one table (its constructor is defined with the table).
#define VRIM_TABLE_MODEL(Name, Base)                     \
  class Name : public TDV_VrimModelSettings<Base>        \
  {                                                      \
  public:                                                \
    Name(CDV_VrimCutter* cutter, const char* modelName); \
  };

// A model class that adds nothing but its class to its base.
#define VRIM_SAME_MODEL(Name, Base) \
  class Name : public Base          \
  {                                 \
  public:                           \
    using Base::Base;               \
  };

// The constructor of a table model.
#define VRIM_TABLE_MODEL_CTOR(Name, Base, Table) \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName) : TDV_VrimModelSettings<Base>(cutter, modelName, Table) {}
