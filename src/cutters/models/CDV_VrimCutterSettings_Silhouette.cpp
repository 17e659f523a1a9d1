#include "cutters/models/CDV_VrimCutterSettings_Silhouette.h"

#include <iterator>

#include "cutters/CDV_VrimBladePreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;

// The machines' own resolution.
constexpr int64_t kSilhouetteUnits = 508;

// The SD, CAMEO (1/2) and Portrait presets.
const std::vector<TDV_VrimPresetRow> kFirstPresets = {
    {"Copy Paper", 10, 10, true},
    {"Construction Paper", 10, 25},
    {"Cardstock", 5, 30},
    {"Vellum", 3, 14},
    {"Vinyl", 8, 9},
    {"Pen", 10, 10, false, true},
};

// The presets of the later machines.
const std::vector<TDV_VrimPresetRow> kLaterPresets = {
    {"Cardstock", 5, 30},
    {"Chipboard", 1, 30},
    {"Construction Paper", 10, 25},
    {"Copy Paper", 10, 10, true},
    {"Fabric", 5, 30},
    {"Foil", 5, 30},
    {"Stencil", 2, 30},
    {"Vellum", 3, 14},
    {"Vinyl", 8, 9},
    {"Pen", 10, 10, true, true},
};

constexpr uint64_t kUsbBluetooth = kVrimConnUsb | kVrimConnBluetooth;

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

// capabilities, second word, tools, blade depths, connections, reset blade depth, both blade
// managers, auto blade list, pass counts, presets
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

CDV_VrimModelTable MakeTable(const TDV_SilhouetteModelValues& v)
{
    CDV_VrimModelTable table;
    table.m_vecConstructor = {
        VrimOrBits(&S::m_nDialogFeatures, 0x5),
        VrimOrBits(&S::m_nCapabilities, v.capabilities),
        VrimOrBits(&S::m_nCapabilitiesEx, v.capabilitiesEx),
        VrimDefault<bool>(0, &S::m_bCustomScorePressure, true),
        VrimDefault<bool>(0, &S::m_bShowBladeValues, false),
        VrimDefault<bool>(0, &S::m_bListUserBladePresets, false),
        VrimDefault<int64_t>(0, &S::m_nDefaultBladeOffset, 18),
        VrimDefault<int64_t>(0, &S::m_nDefaultOvercut, 0),
        VrimDefault<int64_t>(0, &S::m_nDefaultCutSpeed, 8),
        VrimDefault<int64_t>(0, &S::m_nDefaultCutForce, 10),
        VrimDefault<int64_t>(0, &S::m_nDefaultPenSpeed, 8),
        VrimDefault<int64_t>(0, &S::m_nDefaultPenForce, 10),
        VrimDefault<int64_t>(0, &S::m_nToolCount, v.toolCount),
        VrimDefault<int64_t>(0, &S::m_nMaxBladeDepth, v.bladeDepthChoices),
    };
    table.m_vecDefaults = {
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, 0),
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, 0),
        VrimDefault<uint64_t>(0, &S::m_nConnectionKinds, v.connectionKinds),
        VrimDefault<int32_t>(0, &S::m_nLastConnection, kVrimLastUsb),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetX, 0),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetY, 0),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchDefault, kSilhouetteUnits),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchX, kSilhouetteUnits),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchY, kSilhouetteUnits),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetX, 0),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetY, 0),
        VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, 0),
        VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, 0),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bUseSoftwareSpeed, true),
        VrimDefault<int32_t>(kVrimDefaultsCutMode, &S::m_nCutMode, 0),
        VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotUsb, kVrimPortUsb),
        VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotSerial, kVrimPortSerial),
        VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotParallel, kVrimPortParallel),
        VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotBluetooth, kVrimPortBluetooth),
        VrimPortDefault(kVrimDefaultsPorts, kVrimPortSlotLocalNet, kVrimPortLocalNet),
        VrimLineDefault(kVrimDefaultsLine, Row::Target::LineBaud, 9600),
        VrimLineDefault(kVrimDefaultsLine, Row::Target::LineParity, 0),
        VrimLineDefault(kVrimDefaultsLine, Row::Target::LineFormat, kVrimLineDefaultFormat),
        VrimLineDefault(kVrimDefaultsLine, Row::Target::LineFlow, 0),
    };
    table.m_nRegMarkMode = 2;
    table.m_pszMarkClass = "CDV_VrimRegMarksSilhouette";
    return table;
}

const CDV_VrimModelTable& TableOf(const TDV_SilhouetteModelValues& values)
{
    static const std::vector<CDV_VrimModelTable> tables = [] {
        std::vector<CDV_VrimModelTable> made;
        for (const TDV_SilhouetteModelValues& v : kValues)
            made.push_back(MakeTable(v));
        return made;
    }();
    return tables[static_cast<size_t>(&values - kValues)];
}

}  // namespace

// ---------------------------------------------------------------- the shared values

CDV_VrimCutterSettings_SilhouetteBase::CDV_VrimCutterSettings_SilhouetteBase(CDV_VrimCutter* cutter,
                                                                             const char* modelName,
                                                                             const TDV_SilhouetteModelValues& values)
    : TDV_VrimModelSettings<CDV_VrimCutterSettings>(cutter, modelName, TableOf(values)), m_Values(values)
{
}

void CDV_VrimCutterSettings_SilhouetteBase::SetDefaults(uint64_t flags)
{
    TDV_VrimModelSettings<CDV_VrimCutterSettings>::SetDefaults(flags);
    if (flags & kVrimDefaultsLine) {
        m_SerialLine.m_nReadTimeout = 500;
        m_SerialLine.m_nWriteTimeout = 0;
        // A line value the configuration element does not carry.
        m_SerialLine.m_nFurther[0] = 500;
    }
}

void CDV_VrimCutterSettings_SilhouetteBase::InitCutToolData(CDV_VrimCutterSettingsToolData* tool)
{
    CDV_VrimCutterSettings::InitCutToolData(tool);
    if (tool && m_Values.resetBladeDepth)
        tool->m_nBladeDepth = 4;
}

void CDV_VrimCutterSettings_SilhouetteBase::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
    std::vector<TDV_VrimPresetRow> rows = *m_Values.presets;
    if (m_Values.passCounts)
        for (TDV_VrimPresetRow& row : rows)
            row.passes = 1;
    AddPresetRows(manager, rows, m_BladePresetsOwn.GetDrawCustomPreset());
}

CDV_VrimCutterSettings_Silhouette::CDV_VrimCutterSettings_Silhouette(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SilhouetteBase(cutter, modelName, kValues[kSd])
{
}

// ---------------------------------------------------------------- two carriages

void CDV_VrimCutterSettings_SilhouetteTwoTool::FillToolHeadDropList(CDV_ControlDropList* list)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("1 (red)");
    list->AddString("2 (blue)");
}

void CDV_VrimCutterSettings_SilhouetteTwoTool::CreateDefaultBladePresets()
{
    AddDefaultBladePresets(&m_BladePresetsOwn);
    // The second manager lists the first one's presets: adding them there again would list
    // every preset twice. It starts from the same preset instead.
    if (m_Values.bothBladeManagers)
        m_BladePresets2.SetCurrentPreset(m_BladePresetsOwn.GetCurrentPreset());
}

void CDV_VrimCutterSettings_SilhouetteTwoTool::AddDefaultBladePresets(CDV_VrimBladePresetManager* manager)
{
    if (!m_Values.autoBladeList) {
        CDV_VrimCutterSettings::AddDefaultBladePresets(manager);
        return;
    }
    if (!manager)
        return;
    manager->AddBuiltInPreset(new CDV_VrimBladePreset("Blade", 18, 0, kVrimBladeOffset, kVrimToolCut), true);
    manager->AddBuiltInPreset(new CDV_VrimBladePreset("Auto Blade", 18, 0, kVrimBladeOffset | kVrimBladeAuto, kVrimToolCut),
                              true);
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
    m_pMaterialPresets = inUse;
}

CDV_VrimCutterSettings::SAVE_STATE* CDV_VrimCutterSettings_SilhouetteTwoTool::CreateSaveState()
{
    return new SAVE_STATE_CURIO();
}

#define VRIM_SILHOUETTE_CTOR(Name, Kind)                                                             \
    Name::Name(CDV_VrimCutter* cutter, const char* modelName)                                        \
        : CDV_VrimCutterSettings_SilhouetteTwoTool(cutter, modelName, kValues[Kind])                 \
    {                                                                                                \
    }

VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCameo3, kCameo3)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCameo4, kCameo4)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCameo5, kCameo5)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouetteCurio, kCurio)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouettePortrait2, kPortrait2)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouettePortrait3, kPortrait3)
VRIM_SILHOUETTE_CTOR(CDV_VrimCutterSettings_SilhouettePortrait4, kPortrait4)

#undef VRIM_SILHOUETTE_CTOR
