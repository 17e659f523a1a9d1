#include "cutters/models/CDV_VrimCutterSettings_VzkIDrell.h"

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

using Vzk = CDV_VrimCutterSettings_Vzk;
constexpr int kLevels = 2;

constexpr uint64_t kMaterialValueFields = kVrimPresetBladeOffset | kVrimPresetBladeOffsetIndex | kVrimPresetOvercut |
                                          kVrimPresetOvercutIndex | kVrimPresetQuality;
constexpr uint64_t kMaterialIndexFields = kVrimPresetBladeOffsetIndex | kVrimPresetOvercutIndex | kVrimPresetQuality;

}  // namespace

CDV_VrimCutterSettings_VzkIDrell::CDV_VrimCutterSettings_VzkIDrell(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
{
    m_pMarks.reset(CreateRegMarks("CDV_VrimRegMarks_AutoScanVzkIDrell", cutter));
    m_nDialogFeatures |= 0x8000004;
    m_nCapabilities |= 0x17fe317b;
    m_nCapabilitiesEx |= 0x240;
    m_nModelFlags = 8;
    m_bHolderFlag = m_bNoToolSelect = m_bAllowNegativeCoords = m_bCustomScorePressure = true;
    if (m_pMarks)
        m_pMarks->SetDefaults();
    m_nRegMarkScanFlags = 1;
    m_BladePresetsOwn.SetFieldMask(kVrimBladeOffsetIndex | kVrimBladeOvercutIndex);
    m_MaterialPresetsOwn.SetFieldMask((m_MaterialPresetsOwn.GetFieldMask() & ~kMaterialValueFields) |
                                      kMaterialIndexFields);
    CDV_VrimCutterSettings_VzkIDrell::SetDefaults(0xfffff);
}

CDV_VrimCutterSettings_VzkIDrell::~CDV_VrimCutterSettings_VzkIDrell() = default;

void CDV_VrimCutterSettings_VzkIDrell::SetDefaults(uint64_t flags)
{
    m_nDefaultLaserOffsetX = m_nDefaultLaserOffsetY = 0;
    if (flags & kVrimDefaultsLaserOffset)
        m_nLaserOffsetX = m_nLaserOffsetY = 0;
    SetHpglGroups(flags & ~kVrimDefaultsJob, 1016, true);
    m_nModelOption = 1;
    if (flags & kVrimDefaultsJob)
        m_bUseSoftwareSpeed = true;
    m_nLastConnection = kVrimLastUsb;
    m_nConnectionKinds = kVrimConnUsb | kVrimConnAirPrint;
    if (flags & kVrimDefaultsPorts)
        ResetPorts({{kVrimPortSlotUsb, kVrimPortUsb},
                    {kVrimPortSlotSerial, kVrimPortSerial},
                    {kVrimPortSlotParallel, kVrimPortParallel},
                    {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                    {kVrimPortSlotLocalNet, kVrimPortLocalNet},
                    {kVrimPortSlotAirPrint, kVrimPortAirPrint}});
    if (flags & kVrimDefaultsLine)
        SetLineDefaults(9600, 4);
}

void CDV_VrimCutterSettings_VzkIDrell::InitCutToolData(CDV_VrimCutterSettingsToolData* tool)
{
    CDV_VrimCutterSettings_Hpgl::InitCutToolData(tool);
    if (!tool)
        return;
    tool->m_dBladeOffset = 12.0;
    tool->m_dOvercut = 40.0;
    tool->m_nBladeOffsetIndex = 2;
    tool->m_nQualityIndex = 0;
    tool->m_nOvercutIndex = 0;
    tool->m_nPasses = 1;
}

double CDV_VrimCutterSettings_VzkIDrell::BladeOffsetIndexToMm(int64_t index) { return Vzk::BladeOffsetMm(index); }
double CDV_VrimCutterSettings_VzkIDrell::OvercutIndexToMm(int64_t index) { return Vzk::OvercutMm(index); }

void CDV_VrimCutterSettings_VzkIDrell::QualityIndexToText(int64_t index, CDV_String& out)
{
    Vzk::QualityName(kLevels, index, out);
}

void CDV_VrimCutterSettings_VzkIDrell::FillBladeOffsetList(CDV_ControlDropList* list) { Vzk::FillOffsetLabels(list, true); }
void CDV_VrimCutterSettings_VzkIDrell::FillQualityList(CDV_ControlDropList* list) { Vzk::FillQualityLabels(list, kLevels); }
void CDV_VrimCutterSettings_VzkIDrell::FillOvercutList(CDV_ControlDropList* list) { Vzk::FillOvercutLabels(list, true); }

double CDV_VrimCutterSettings_VzkIDrell::GetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? BladeOffsetIndexToMm(tool->m_nBladeOffsetIndex) : 0.0;
}

double CDV_VrimCutterSettings_VzkIDrell::GetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? OvercutIndexToMm(tool->m_nOvercutIndex) : 0.0;
}

int64_t CDV_VrimCutterSettings_VzkIDrell::GetToolOvercutDevice(CDV_VrimCutterSettingsToolData* tool)
{
    const double mm = GetToolOvercutMm(tool);
    return mm > 0.0 ? static_cast<int64_t>(static_cast<double>(m_nUnitsPerInchX) * mm / 25.4) : 0;
}

bool CDV_VrimCutterSettings_VzkIDrell::HasToolOvercut(CDV_VrimCutterSettingsToolData* tool)
{
    // The index decides (not the stored value); an index beyond the list is no overcut.
    return tool && OvercutIndexToMm(tool->m_nOvercutIndex) > 0.0;
}

void CDV_VrimCutterSettings_VzkIDrell::GetToolQualityText(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    QualityIndexToText(tool ? tool->m_nQualityIndex : -1, out);
}

void CDV_VrimCutterSettings_VzkIDrell::GetToolQualityCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    Vzk::QualityCommand(kLevels, tool ? tool->m_nQualityIndex : -1, out);
}

void CDV_VrimCutterSettings_VzkIDrell::GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    const bool draw = tool && tool->m_nKind == kVrimToolDraw;
    Vzk::OffsetCommand(tool && !draw ? tool->m_nBladeOffsetIndex : 0, out);
}

void CDV_VrimCutterSettings_VzkIDrell::GetToolExtraCommand(CDV_VrimCutterSettingsToolData*, CDV_String& out)
{
    out.Empty();
}

void CDV_VrimCutterSettings_VzkIDrell::CreateDefaultBladePresets()
{
    Vzk::AddBrandBladePresets(&m_BladePresetsOwn, 1360);
}

void CDV_VrimCutterSettings_VzkIDrell::CreateDefaultMaterialPresets()
{
    Vzk::AddBrandCutPresets(&m_MaterialPresetsOwn, true);
    if (CDV_VrimCutMaterialPreset* cut = m_MaterialPresetsOwn.GetCutCustomPreset()) {
        cut->SetSpeed(5, true);
        cut->SetPressure(14, true);
    }
    if (CDV_VrimCutMaterialPreset* draw = m_MaterialPresetsOwn.GetDrawCustomPreset()) {
        draw->SetSpeed(5, true);
        draw->SetPressure(14, true);
    }
}
