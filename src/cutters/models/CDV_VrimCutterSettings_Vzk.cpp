#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

// Blade presets keep the blade-offset and overcut indexes only.
constexpr uint64_t kBladeIndexFields = kVrimBladeOffsetIndex | kVrimBladeOvercutIndex;
// Material presets: the blade-offset, overcut and quality indexes instead of the two values.
constexpr uint64_t kMaterialValueFields = kVrimPresetBladeOffset | kVrimPresetBladeOffsetIndex | kVrimPresetOvercut |
                                          kVrimPresetOvercutIndex | kVrimPresetQuality;
constexpr uint64_t kMaterialIndexFields = kVrimPresetBladeOffsetIndex | kVrimPresetOvercutIndex | kVrimPresetQuality;

// The blade-offset choices: label and millimetres.
constexpr double kOffsetMm[] = {0.0, 0.175, 0.25, 0.275, 0.3, 0.5, 0.75, 1.0};
const char* const kOffsetLabels[] = {"0.175", "0.25", "0.275", "0.3", "0.5", "0.75", "1.0"};
const char* const kOvercutLabels[] = {"0.25", "0.50", "0.75", "1.0",  "1.25", "1.50",
                                      "1.75", "2.0",  "2.25", "2.50", "2.75", "3.0"};
constexpr int64_t kOvercutCount = 12;

struct QualityLevel
{
    const char* name;
    const char* command;
};
const QualityLevel kTwoLevels[] = {{"Fine", "AS0.2;"}, {"Draft", "AS0.7;"}};
const QualityLevel kFourLevels[] = {{"Fine", "AS0.2;"}, {"Normal", "AS0.7;"}, {"Fair", "AS1.4;"}, {"Draft", "AS2.8;"}};
const QualityLevel kFiveLevels[] = {
    {"Small Letter", "AS0.2;"}, {"Fine", "AS0.7;"}, {"Normal", "AS1.4;"}, {"Fair", "AS2.8;"}, {"Draft", "AS4.2;"}};

const QualityLevel* QualityAt(int levels, int64_t index)
{
    if (index < 0)
        return nullptr;
    switch (levels) {
    case 2: return index < 2 ? &kTwoLevels[index] : nullptr;
    case 4: return index < 4 ? &kFourLevels[index] : nullptr;
    case 5: return index < 5 ? &kFiveLevels[index] : nullptr;
    default: return nullptr;
    }
}

// One built-in cut material preset of the brand: string id, speed, pressure, blade-offset index.
struct CutPresetRow
{
    int nameId;
    int64_t speed, pressure, offsetIndex;
};
const CutPresetRow kCutPresets[] = {{1357, 3, 14, 2}, {1350, 3, 31, 2}, {1351, 3, 45, 5},
                                    {1334, 5, 14, 2}, {1352, 5, 24, 2}, {1353, 5, 21, 2},
                                    {1354, 8, 15, 2}, {1355, 3, 38, 2}, {1356, 5, 27, 2}};

}  // namespace

CDV_VrimCutterSettings_Vzk::CDV_VrimCutterSettings_Vzk(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Hpgl(cutter, modelName)
{
    m_pMarks.reset(CreateRegMarks("CDV_VrimRegMarks_AutoScanVzk", cutter));
    m_pMarks2.reset(CreateRegMarks("CDV_VrimRegMarks_AutoScanVzk2", cutter));
    m_nDialogFeatures |= 0x8000004;
    m_nDialogFeaturesEx |= 0x6;
    m_nCapabilities |= 0x17ef717b;
    m_nCapabilitiesEx |= 0x240;
    m_nModelFlags = 8;
    m_bOneJobPerTool = m_bHolderFlag = m_bNoToolSelect = m_bAllowNegativeCoords = m_bCustomScorePressure = true;
    for (CDV_VrimRegMarksBase* marks : {m_pMarks.get(), m_pMarks2.get()})
        if (marks)
            marks->SetDefaults();
    m_nRegMarkScanFlags = 1;
    m_BladePresetsOwn.SetFieldMask(kBladeIndexFields);
    m_MaterialPresetsOwn.SetFieldMask((m_MaterialPresetsOwn.GetFieldMask() & ~kMaterialValueFields) |
                                      kMaterialIndexFields);
    CDV_VrimCutterSettings_Vzk::SetDefaults(0xfffff);
}

CDV_VrimCutterSettings_Vzk::~CDV_VrimCutterSettings_Vzk() = default;

void CDV_VrimCutterSettings_Vzk::SetModelTraits(int qualityLevels, bool tcp, bool secondMarks)
{
    m_nQualityLevels = qualityLevels;
    m_bTcpConnection = tcp;
    m_bSecondMarks = secondMarks;
}

void CDV_VrimCutterSettings_Vzk::SetDefaults(uint64_t flags)
{
    m_nDefaultLaserOffsetX = m_nDefaultLaserOffsetY = 0;
    if (flags & kVrimDefaultsLaserOffset)
        m_nLaserOffsetX = m_nLaserOffsetY = 0;
    SetHpglGroups(flags & ~kVrimDefaultsJob, 1016, true);
    m_nModelOption = 1;
    if (flags & kVrimDefaultsJob)
        m_bUseSoftwareSpeed = true;
    m_nLastConnection = kVrimLastUsb;
    m_nConnectionKinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
    if (flags & kVrimDefaultsPorts)
        ResetPorts({{kVrimPortSlotUsb, kVrimPortUsb},
                    {kVrimPortSlotSerial, kVrimPortSerial},
                    {kVrimPortSlotParallel, kVrimPortParallel},
                    {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                    {kVrimPortSlotLocalNet, kVrimPortLocalNet},
                    {kVrimPortSlotAirPrint, kVrimPortAirPrint},
                    {kVrimPortSlotTcp, kVrimPortTcp}});
    if (flags & kVrimDefaultsLine) {
        SetLineDefaults(9600, 4);
        m_SerialLine.m_nTcpPort = 9100;
    }
}

void CDV_VrimCutterSettings_Vzk::InitCutToolData(CDV_VrimCutterSettingsToolData* tool)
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

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_Vzk::GetRegMarks()
{
    return m_bSecondMarks ? m_pMarks2.get() : m_pMarks.get();
}

void CDV_VrimCutterSettings_Vzk::QualityIndexToText(int64_t index, CDV_String& out)
{
    QualityName(m_nQualityLevels, index, out);
}

void CDV_VrimCutterSettings_Vzk::GetConnectionTypeList(std::vector<int64_t>& types)
{
    CDV_VrimCutterSettings_Hpgl::GetConnectionTypeList(types);
    if (m_bTcpConnection)
        types.push_back(kVrimLastTcp);
}

double CDV_VrimCutterSettings_Vzk::GetToolBladeOffsetMm(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? BladeOffsetIndexToMm(tool->m_nBladeOffsetIndex) : 0.0;
}

double CDV_VrimCutterSettings_Vzk::GetToolOvercutMm(CDV_VrimCutterSettingsToolData* tool)
{
    return tool ? OvercutIndexToMm(tool->m_nOvercutIndex) : 0.0;
}

int64_t CDV_VrimCutterSettings_Vzk::GetToolOvercutDevice(CDV_VrimCutterSettingsToolData* tool)
{
    const double mm = GetToolOvercutMm(tool);
    return mm > 0.0 ? static_cast<int64_t>(static_cast<double>(m_nUnitsPerInchX) * mm / 25.4) : 0;
}

bool CDV_VrimCutterSettings_Vzk::HasToolOvercut(CDV_VrimCutterSettingsToolData* tool)
{
    // The index decides (not the stored value); an index beyond the list is no overcut.
    return tool && OvercutIndexToMm(tool->m_nOvercutIndex) > 0.0;
}

void CDV_VrimCutterSettings_Vzk::GetToolQualityText(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    QualityIndexToText(tool ? tool->m_nQualityIndex : -1, out);
}

void CDV_VrimCutterSettings_Vzk::GetToolQualityCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    QualityCommand(m_nQualityLevels, tool ? tool->m_nQualityIndex : -1, out);
}

void CDV_VrimCutterSettings_Vzk::GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
    OffsetCommand(tool ? tool->m_nBladeOffsetIndex : -1, out);
}

void CDV_VrimCutterSettings_Vzk::GetToolExtraCommand(CDV_VrimCutterSettingsToolData*, CDV_String& out)
{
    out.Empty();
}

// ---------------------------------------------------------------- the lists

double CDV_VrimCutterSettings_Vzk::BladeOffsetMm(int64_t index)
{
    return index >= 0 && index < static_cast<int64_t>(std::size(kOffsetMm)) ? kOffsetMm[index] : 0.0;
}

double CDV_VrimCutterSettings_Vzk::OvercutMm(int64_t index)
{
    return index >= 1 && index <= kOvercutCount ? 0.25 * static_cast<double>(index) : 0.0;
}

void CDV_VrimCutterSettings_Vzk::OffsetCommand(int64_t index, CDV_String& out)
{
    char text[32];
    std::snprintf(text, sizeof text, "TO%d.%03d;", static_cast<int>(BladeOffsetMm(index)),
                  static_cast<int>(BladeOffsetMm(index) * 1000.0 + 0.5) % 1000);
    out.Assign(text);
}

void CDV_VrimCutterSettings_Vzk::QualityName(int levels, int64_t index, CDV_String& out)
{
    const QualityLevel* level = QualityAt(levels, index);
    out.Assign(level ? level->name : "");
}

void CDV_VrimCutterSettings_Vzk::QualityCommand(int levels, int64_t index, CDV_String& out)
{
    const QualityLevel* level = QualityAt(levels, index);
    out.Assign(level ? level->command : "AS0.2;");
}

void CDV_VrimCutterSettings_Vzk::FillOffsetLabels(CDV_ControlDropList* list, bool mm)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("0.0 (None)");
    for (const char* label : kOffsetLabels)
        list->AddString(mm ? (std::string(label) + " mm").c_str() : label);
}

void CDV_VrimCutterSettings_Vzk::FillOvercutLabels(CDV_ControlDropList* list, bool mm)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("0.0 (None)");
    for (const char* label : kOvercutLabels)
        list->AddString(mm ? (std::string(label) + " mm").c_str() : label);
}

void CDV_VrimCutterSettings_Vzk::FillQualityLabels(CDV_ControlDropList* list, int levels)
{
    if (!list)
        return;
    list->ResetContent();
    for (int64_t i = 0; const QualityLevel* level = QualityAt(levels, i); ++i)
        list->AddString(level->name);
}

// ---------------------------------------------------------------- presets

void CDV_VrimCutterSettings_Vzk::AddBrandBladePresets(CDV_VrimBladePresetManager* manager, int drawNameId)
{
    if (!manager)
        return;
    const struct
    {
        int nameId;
        int64_t offsetIndex;
        int32_t kind;
        bool current;
    } rows[] = {{1347, 2, kVrimToolCut, true}, {1348, 5, kVrimToolCut, false}, {drawNameId, 0, kVrimToolDraw, false}};
    for (const auto& row : rows) {
        auto* preset =
            new CDV_VrimBladePreset(CDV_String(row.nameId).GetBuffer(), row.offsetIndex, 0, kVrimBladeOffsetIndex, row.kind);
        if (!manager->AddBuiltInPreset(preset, row.current))
            delete preset;
    }
}

void CDV_VrimCutterSettings_Vzk::AddBrandCutPresets(CDV_VrimCutMaterialPresetManager* manager, bool fourthCurrent)
{
    if (!manager)
        return;
    for (const CutPresetRow& row : kCutPresets) {
        auto* preset =
            new CDV_VrimCutMaterialPreset(CDV_String(row.nameId).GetBuffer(), row.speed, row.pressure, kVrimToolCut);
        preset->SetBladeOffsetIndex(row.offsetIndex, true);
        preset->SetOvercutIndex(0, true);
        preset->SetPasses(0, false);
        if (!manager->AddBuiltInPreset(preset, fourthCurrent && row.nameId == 1334))
            delete preset;
    }
}

void CDV_VrimCutterSettings_Vzk::AddPenPreset(CDV_VrimCutMaterialPresetManager* manager, bool current)
{
    if (!manager)
        return;
    auto* pen = new CDV_VrimCutMaterialPreset("Pen", 3, 30, kVrimToolDraw);
    pen->SetBladeOffsetIndex(0, true);
    pen->SetOvercutIndex(0, true);
    pen->SetPasses(0, false);
    pen->SetHolder(m_BladePresetsOwn.GetDrawCustomPreset(), true);
    if (!manager->AddBuiltInPreset(pen, current))
        delete pen;
}

void CDV_VrimCutterSettings_Vzk::CreateDefaultBladePresets()
{
    AddBrandBladePresets(&m_BladePresetsOwn, 1349);
}

void CDV_VrimCutterSettings_Vzk::CreateDefaultMaterialPresets()
{
    AddBrandCutPresets(&m_MaterialPresetsOwn, true);
    AddPenPreset(&m_MaterialPresetsOwn, false);
    ApplyDefaultsToCustomPresets(5, 14, 5, 14, 0);
}
