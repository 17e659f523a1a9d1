/*
 * Builds the settings objects of the Silhouette machines from one table of values, kValues. A
 * class's constructor hands its row to the shared base, which finds the matching model table and
 * extras by the row's position in kValues; both sets are made once, at first use, and then shared
 * by the objects. The later classes also override the creation of default presets, because they
 * keep a second preset manager for the second tool. The extras copy the preset vectors at that
 * first use, so no settings object may be created before this file's globals are initialised.
 */
#include "brands/silhouette/internal/CDV_VrimCutterSettings_Silhouette.h"

#include "cutters/CDV_VrimBladePreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

// The SD, CAMEO (1/2) and Portrait presets.
const std::vector<TDV_VrimPresetRow> kFirstPresets = {
    {"Copy Paper", 10, 10, kVrimToolCut, true},
    {"Construction Paper", 10, 25},
    {"Cardstock", 5, 30},
    {"Vellum", 3, 14},
    {"Vinyl", 8, 9},
    {"Pen", 10, 10, kVrimToolDraw, false, true},
};

// The presets of the later machines.
const std::vector<TDV_VrimPresetRow> kLaterPresets = {
    {"Cardstock", 5, 30},
    {"Chipboard", 1, 30},
    {"Construction Paper", 10, 25},
    {"Copy Paper", 10, 10, kVrimToolCut, true},
    {"Fabric", 5, 30},
    {"Foil", 5, 30},
    {"Stencil", 2, 30},
    {"Vellum", 3, 14},
    {"Vinyl", 8, 9},
    {"Pen", 10, 10, kVrimToolDraw, true, true},
};

// A mask of connection bits, which MakeTable passes on as the kinds of the default rows. The SD
// and Curio rows carry the USB bit alone.
constexpr uint64_t kUsbBluetooth = kVrimConnUsb | kVrimConnBluetooth;

// The numbers are positions in kValues, so a new kind needs its row at the same place. A kind
// without a row would still compile: the array would end in a zeroed row whose presets pointer is
// null, and MakeExtras dereferences that pointer.
enum Kind
{
  kSd,
  kCameo3,
  kCameo4,
  kCameo5,
  kCurio,
  kPortrait2,
  kPortrait3,
  kPortrait4,
  kKindCount
};

// capabilities, second word, tools, blade depths, connections, reset blade depth, second
// carriage's blade, auto blade list, pass counts, presets
const TDV_SilhouetteModelValues kValues[kKindCount] = {
    {0x161b297b, 0x1240, 1, 0, kVrimConnUsb, false, false, false, true, &kFirstPresets},
    {0x561b297b, 0x1340, 2, 10, kUsbBluetooth, false, false, true, true, &kLaterPresets},
    {0x561f297b, 0x1340, 2, 10, kUsbBluetooth, true, false, true, true, &kLaterPresets},
    {0x561f297b, 0x1340, 2, 10, kUsbBluetooth, true, false, true, true, &kLaterPresets},
    {0x561a297b, 0x1240, 2, 0, kVrimConnUsb, false, true, false, false, &kLaterPresets},
    {0x561b297b, 0x1240, 1, 0, kUsbBluetooth, false, false, true, true, &kLaterPresets},
    {0x560b297b, 0x1240, 1, 0, kUsbBluetooth, false, false, true, true, &kLaterPresets},
    {0x560b297b, 0x1240, 1, 0, kUsbBluetooth, false, false, true, true, &kLaterPresets},
};

// Turns one value row into the model table of its class. The literals here hold for every
// Silhouette class; the capability words, connection kinds, tool count and blade depth choices
// come from the row.
CDV_VrimModelTable MakeTable(const TDV_SilhouetteModelValues& v)
{
  using S = CDV_VrimCutterSettings;
  TDV_VrimModelConstants constants;
  constants.features = 0x5;
  constants.word1 = v.capabilities;
  constants.word2 = v.capabilitiesEx;
  constants.scorePressure = true;
  constants.bladeOffset = 18;
  constants.overcut = 0;
  // Speed 8 and force 10 fit even the narrowest ranges of the family rows, speed 1 to 10 and force
  // 1 to 33.
  constants.cutSpeed = constants.penSpeed = 8;
  constants.cutForce = constants.penForce = 10;
  // GPGL at 508 units per inch, no blade compensation, the machine's own speed commands.
  TDV_VrimHpglDefaults defaults;
  // 508 units per inch are 20 units per millimetre (508 / 25.4).
  defaults.units = 508;
  defaults.cbw = defaults.cma = 0;
  defaults.softwareSpeed = 1;
  defaults.kinds = static_cast<int64_t>(v.connectionKinds);
  defaults.ports = VrimHpglFivePorts();
  defaults.flow = 0;
  CDV_VrimModelTable table =
      VrimMakeTable(constants, VrimHpglDefaultRows(defaults), EDV_VrimRegMarksClass::Silhouette, 2);
  table.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bShowBladeValues, false));
  table.m_vecConstructor.push_back(VrimDefault<bool>(0, &S::m_bListUserBladePresets, false));
  // CAMEO 3, for example, gets 2 tools and depth choice 10, Portrait 2 gets 1 and 0.
  table.m_vecConstructor.push_back(VrimDefault<int64_t>(0, &S::m_nToolCount, v.toolCount));
  table.m_vecConstructor.push_back(VrimDefault<int64_t>(0, &S::m_nMaxBladeDepth, v.bladeDepthChoices));
  return table;
}

TDV_VrimModelExtras MakeExtras(const TDV_SilhouetteModelValues& v)
{
  TDV_VrimModelExtras extras;
  // This has to be a copy: the Curio shares kLaterPresets with classes that set a pass count but
  // wants none itself, so the loop below must not write to the shared rows.
  extras.presets = *v.presets;
  if (v.passCounts)
    for (TDV_VrimPresetRow& row : extras.presets)
      row.passes = 1;
  extras.readTimeout = 500;
  extras.writeTimeout = 0;
  extras.further3 = 500;
  return extras;
}

size_t KindOf(const TDV_SilhouetteModelValues& values)
{
  // The subtraction is valid only for a reference to an element of kValues itself. A copy of a
  // row, even with equal values, has no position in the array.
  return static_cast<size_t>(&values - kValues);
}

const CDV_VrimModelTable& TableOf(const TDV_SilhouetteModelValues& values)
{
  // Built in kValues order, so KindOf's result is the index here too. The vector does not change
  // afterwards, which keeps the returned references valid.
  static const std::vector<CDV_VrimModelTable> tables = [] {
    std::vector<CDV_VrimModelTable> made;
    for (const TDV_SilhouetteModelValues& v : kValues)
      made.push_back(MakeTable(v));
    return made;
  }();
  return tables[KindOf(values)];
}

const TDV_VrimModelExtras& ExtrasOf(const TDV_SilhouetteModelValues& values)
{
  static const std::vector<TDV_VrimModelExtras> extras = [] {
    std::vector<TDV_VrimModelExtras> made;
    for (const TDV_SilhouetteModelValues& v : kValues)
      made.push_back(MakeExtras(v));
    return made;
  }();
  return extras[KindOf(values)];
}

}  // namespace

// ---------------------------------------------------------------- the shared values

CDV_VrimCutterSettings_SilhouetteBase::CDV_VrimCutterSettings_SilhouetteBase(CDV_VrimCutter* cutter,
                                                                             const char* modelName,
                                                                             const TDV_SilhouetteModelValues& values)
    : TDV_VrimListedModel<CDV_VrimCutterSettings>(cutter, modelName, TableOf(values), ExtrasOf(values)),
      m_Values(values)
{
}

void CDV_VrimCutterSettings_SilhouetteBase::InitCutToolData(CDV_VrimCutterSettingsToolData* tool)
{
  // The base goes first, so that the depth of 4 replaces whatever it set. Only the CAMEO 4 and
  // CAMEO 5 rows ask for this.
  CDV_VrimCutterSettings::InitCutToolData(tool);
  if (tool && m_Values.resetBladeDepth)
    tool->m_nBladeDepth = 4;
}

CDV_VrimCutterSettings_Silhouette::CDV_VrimCutterSettings_Silhouette(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SilhouetteBase(cutter, modelName, kValues[kSd])
{
}

// ---------------------------------------------------------------- two carriages

void CDV_VrimCutterSettings_SilhouetteTwoTool::CreateDefaultBladePresets()
{
  // Calls the override below, so the list depends on autoBladeList. It must be filled before its
  // current preset is read for the second manager, which only the Curio row asks for.
  AddDefaultBladePresets(&m_BladePresetsOwn);
  // The second manager lists the first one's presets: adding them there again would list
  // every preset twice. It starts from the same preset instead.
  if (m_Values.bothBladeManagers)
    m_BladePresets2.SetCurrentPreset(m_BladePresetsOwn.GetCurrentPreset());
}

void CDV_VrimCutterSettings_SilhouetteTwoTool::AddDefaultBladePresets(CDV_VrimBladePresetManager* manager)
{
  // Among the classes with two carriages only the Curio takes this path.
  if (!m_Values.autoBladeList)
  {
    CDV_VrimCutterSettings::AddDefaultBladePresets(manager);
    return;
  }
  if (!manager)
    return;
  // Both blades use the same 18 that MakeTable sets as blade offset; they differ in name and in
  // the kVrimBladeAuto flag.
  manager->AddBuiltInPreset(new CDV_VrimBladePreset("Blade", 18, 0, kVrimBladeOffset, kVrimToolCut), true);
  manager->AddBuiltInPreset(
      new CDV_VrimBladePreset("Auto Blade", 18, 0, kVrimBladeOffset | kVrimBladeAuto, kVrimToolCut), true);
  manager->AddBuiltInPreset(new CDV_VrimBladePreset("Pen", 0, 0, kVrimBladeOffset | kVrimBladeOvercut, kVrimToolDraw),
                            false);
}

void CDV_VrimCutterSettings_SilhouetteTwoTool::CreateDefaultMaterialPresets()
{
  // The custom presets' values go to the manager in use: each manager is in use while it is
  // filled.
  CDV_VrimCutMaterialPresetManager* inUse = m_pMaterialPresets;
  m_pMaterialPresets = &m_MaterialPresetsOwn;
  AddDefaultMaterialPresets(&m_MaterialPresetsOwn);
  m_pMaterialPresets = &m_MaterialPresets2;
  AddDefaultMaterialPresets(&m_MaterialPresets2);
  // Without this the second tool's manager would stay in use after the call, whichever tool was
  // selected before.
  m_pMaterialPresets = inUse;
}

CDV_VrimCutterSettings::SAVE_STATE* CDV_VrimCutterSettings_SilhouetteTwoTool::CreateSaveState()
{
  // Each call allocates a new snapshot; no settings are copied into it here.
  return new SAVE_STATE_CURIO();
}

// Defines the constructor that the header's class macro declares, bound to one row of kValues. A
// new machine therefore needs a Kind, a row, a class in the header and a line below.
#define VRIM_SILHOUETTE_CTOR(Name, Kind)                                           \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName)                        \
      : CDV_VrimCutterSettings_SilhouetteTwoTool(cutter, modelName, kValues[Kind]) \
  {                                                                                \
  }

VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCameo3, kCameo3)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCameo4, kCameo4)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCameo5, kCameo5)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCurio, kCurio)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouettePortrait2, kPortrait2)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouettePortrait3, kPortrait3)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouettePortrait4, kPortrait4)

#undef VRIM_SILHOUETTE_CTOR
