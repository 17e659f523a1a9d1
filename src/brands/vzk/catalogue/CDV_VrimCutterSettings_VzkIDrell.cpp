#include "brands/vzk/internal/CDV_VrimCutterSettings_VzkIDrell.h"

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/models/CDV_VrimCutterSettings_Vzk.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

using Vzk = CDV_VrimCutterSettings_Vzk;

}  // namespace

CDV_VrimCutterSettings_VzkIDrell::CDV_VrimCutterSettings_VzkIDrell(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimVzkToolLists<CDV_VrimCutterSettings_Hpgl>(cutter, modelName)
{
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanVzkIDrell, cutter));
  m_bLabelsInMm = true;
  m_nDialogFeatures |= 0x8000004;
  m_nCapabilities |= 0x17fe317b;
  m_nCapabilitiesEx |= 0x240;
  if (m_pMarks)
    m_pMarks->SetDefaults();
  ApplyVzkOptions();
  CDV_VrimCutterSettings_VzkIDrell::SetDefaults(0xfffff);
}

CDV_VrimCutterSettings_VzkIDrell::~CDV_VrimCutterSettings_VzkIDrell() = default;

void CDV_VrimCutterSettings_VzkIDrell::SetDefaults(uint64_t flags)
{
  SetVzkGroups(flags);
  m_nConnectionKinds = kVrimConnUsb | kVrimConnAirPrint;
  if (flags & kVrimDefaultsPorts)
    ResetPorts({{kVrimPortSlotUsb, kVrimPortUsb},
                {kVrimPortSlotSerial, kVrimPortSerial},
                {kVrimPortSlotParallel, kVrimPortParallel},
                {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                {kVrimPortSlotLocalNet, kVrimPortLocalNet},
                {kVrimPortSlotAirPrint, kVrimPortAirPrint}});
}

void CDV_VrimCutterSettings_VzkIDrell::GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
  const bool draw = tool && tool->m_nKind == kVrimToolDraw;
  CDV_VrimVzkLists::OffsetCommand(tool && !draw ? tool->m_nBladeOffsetIndex : 0, out);
}

void CDV_VrimCutterSettings_VzkIDrell::CreateDefaultBladePresets()
{
  Vzk::AddBrandBladePresets(&m_BladePresetsOwn, 1360);
}

void CDV_VrimCutterSettings_VzkIDrell::CreateDefaultMaterialPresets()
{
  Vzk::AddBrandCutPresets(&m_MaterialPresetsOwn, true);
  if (CDV_VrimCutMaterialPreset* cut = m_MaterialPresetsOwn.GetCutCustomPreset())
  {
    cut->SetSpeed(5, true);
    cut->SetPressure(14, true);
  }
  if (CDV_VrimCutMaterialPreset* draw = m_MaterialPresetsOwn.GetDrawCustomPreset())
  {
    draw->SetSpeed(5, true);
    draw->SetPressure(14, true);
  }
}
