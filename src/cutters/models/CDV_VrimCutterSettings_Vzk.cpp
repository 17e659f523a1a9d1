#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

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
    : TDV_VrimVzkToolLists<CDV_VrimCutterSettings_Hpgl>(cutter, modelName)
{
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanVzk, cutter));
  m_pMarks2.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanVzk2, cutter));
  m_nDialogFeatures |= 0x8000004;
  m_nDialogFeaturesEx |= 0x6;
  m_nCapabilities |= 0x17ef717b;
  m_nCapabilitiesEx |= 0x240;
  m_bOneJobPerTool = true;
  for (CDV_VrimRegMarksBase* marks : {m_pMarks.get(), m_pMarks2.get()})
    if (marks)
      marks->SetDefaults();
  ApplyVzkOptions();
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
  SetVzkGroups(flags);
  m_nConnectionKinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
  if (flags & kVrimDefaultsPorts)
    ResetPorts({{kVrimPortSlotUsb, kVrimPortUsb},
                {kVrimPortSlotSerial, kVrimPortSerial},
                {kVrimPortSlotParallel, kVrimPortParallel},
                {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                {kVrimPortSlotLocalNet, kVrimPortLocalNet},
                {kVrimPortSlotAirPrint, kVrimPortAirPrint},
                {kVrimPortSlotTcp, kVrimPortTcp}});
  if (flags & kVrimDefaultsLine)
    m_SerialLine.m_nTcpPort = 9100;
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_Vzk::GetRegMarks()
{
  return m_bSecondMarks ? m_pMarks2.get() : m_pMarks.get();
}

void CDV_VrimCutterSettings_Vzk::GetConnectionTypeList(std::vector<int64_t>& types)
{
  CDV_VrimCutterSettings_Hpgl::GetConnectionTypeList(types);
  if (m_bTcpConnection)
    types.push_back(kVrimLastTcp);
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
  for (const auto& row : rows)
  {
    auto* preset = new CDV_VrimBladePreset(CDV_String(row.nameId).GetBuffer(), row.offsetIndex, 0,
                                           kVrimBladeOffsetIndex, row.kind);
    if (!manager->AddBuiltInPreset(preset, row.current))
      delete preset;
  }
}

void CDV_VrimCutterSettings_Vzk::AddBrandCutPresets(CDV_VrimCutMaterialPresetManager* manager, bool fourthCurrent)
{
  if (!manager)
    return;
  for (const CutPresetRow& row : kCutPresets)
  {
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
