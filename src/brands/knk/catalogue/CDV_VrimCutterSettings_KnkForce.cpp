#include "brands/knk/internal/CDV_VrimCutterSettings_KnkForce.h"

#include <string_view>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_NumberText.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

// The material presets of this record also carry the start and end depth and the plunge and
// lift speeds.
constexpr uint64_t kDepthAndZSpeedFields = 0x6C00;

V KnkForce()
{
  V v;
  v.features = 0x10408005, v.word1 = 0x700fad7f, v.word2 = 0x24f, v.kind = 0x1002;
  v.scorePressure = true;
  v.moreConstructor = {
      VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 9),
      VrimDefault<int64_t>(0, &S::m_nToolCount, 2),
      VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),
      VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true),
  };
  v.laserX = 850, v.laserY = 228;
  v.softwareSpeed = true;
  v.kinds = kVrimConnTcp;
  v.last = kVrimLastTcp;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 57600, v.flow = 5, v.tcp = 54322;
  v.moreDefaults = {
      VrimDefault<int64_t>(0x40000, &S::m_nRotaryToolOffsetX, 0),
      VrimDefault<int64_t>(0x40000, &S::m_nRotaryToolOffsetY, 1778),
  };
  v.moreDefaults = VrimJoinRows(VrimJoinRows(v.moreDefaults, VrimHpglSetOriginRows()), VrimHpglAfterCutRows());
  return v;
}

const CDV_VrimModelTable& KnkForceTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(KnkForce());
  return table;
}

// One built-in material: every one cuts with pressure 50, moves at its speed and plunges and
// lifts at one speed.
struct ForceMaterial
{
  const char* name;
  int64_t speed;
  int64_t passes;
  int64_t zSpeed;
  int64_t startDepth;
  int64_t endDepth;
};

constexpr ForceMaterial kForceMaterials[] = {
    {"Acetate - 5 mil", 25, 1, 40, 40, 40},
    {"Aluminum 36 gauge", 15, 3, 25, 15, 35},
    {"Art Paper", 25, 1, 40, 90, 90},
    {"Candle Wax", 15, 1, 40, 12, 12},
    {"Chipboard", 15, 2, 40, 100, 110},
    {"Contact Paper", 25, 1, 25, 12, 12},
    {"Craft Foam - 0.07\"", 25, 1, 25, 12, 12},
    {"Craft Plastic", 25, 5, 40, 85, 125},
    {"Duck Tape", 25, 1, 40, 70, 70},
    {"Fabric", 25, 2, 40, 10, 10},
    {"Foam Sheets", 25, 2, 40, 50, 70},
    {"Foil", 25, 1, 40, 20, 20},
    {"Grungepaper", 25, 2, 40, 40, 50},
    {"Leather", 25, 2, 40, 15, 15},
    {"Magnet - 0.035\"", 25, 2, 40, 130, 140},
    {"Paper", 25, 1, 40, 70, 70},
    {"Posterboard", 25, 2, 40, 95, 95},
    {"Shrinky Dink", 40, 2, 40, 45, 55},
    {"Vellum", 25, 1, 40, 20, 20},
    {"Vinyl", 25, 1, 40, 20, 20},
};
constexpr const char* kForceDefaultMaterial = "Paper";

void SetDepthsAndZSpeed(CDV_VrimCutMaterialPreset* preset, int64_t zSpeed, int64_t startDepth, int64_t endDepth)
{
  preset->SetPlungeSpeed(zSpeed, true);
  preset->SetLiftSpeed(zSpeed, true);
  preset->SetStartDepth(startDepth, true);
  preset->SetEndDepth(endDepth, true);
}

void FillNumbered(CDV_ControlDropList* list, int64_t count)
{
  if (!list)
    return;
  list->ResetContent();
  for (int64_t i = 1; i <= count; ++i)
    list->AddString(Int64ToText(i).c_str());
}

}  // namespace

CDV_VrimCutterSettings_KnkForce::CDV_VrimCutterSettings_KnkForce(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>(cutter, modelName, KnkForceTable())
{
  SetToolNames("1 (left)", "2 (right)");
  m_bPresetsPerTool = true;
  // The mark sets after the second managers.
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::KnkForce, cutter));
  m_pScanMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanKnkForce, cutter));
  for (CDV_VrimRegMarksBase* marks : {m_pMarks.get(), m_pScanMarks.get()})
    if (marks)
      marks->SetDefaults();
  m_MaterialPresetsOwn.SetFieldMask(m_MaterialPresetsOwn.GetFieldMask() | kDepthAndZSpeedFields);
  m_MaterialPresets2.SetFieldMask(m_MaterialPresets2.GetFieldMask() | kDepthAndZSpeedFields);
}

CDV_VrimCutterSettings_KnkForce::~CDV_VrimCutterSettings_KnkForce()
{
  // The mark sets go before the second managers.
  m_pScanMarks.reset();
  m_pMarks.reset();
}

int64_t CDV_VrimCutterSettings_KnkForce::GetRegMarkMode()
{
  return m_nRegMarkType == kAutoScanLayout ? 2 : 1;
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_KnkForce::GetRegMarks()
{
  return m_nRegMarkType == kAutoScanLayout ? m_pScanMarks.get() : m_pMarks.get();
}

void CDV_VrimCutterSettings_KnkForce::FillDepthChoices(CDV_ControlDropList* list)
{
  // The depth below the tool surface; at least one choice however high the surface is set.
  const int64_t count = kDepthTravel - m_nToolSurfaceHeight;
  FillNumbered(list, count < 1 ? 1 : count);
}

void CDV_VrimCutterSettings_KnkForce::FillZSpeedChoices(CDV_ControlDropList* list)
{
  FillNumbered(list, kZSpeedChoices);
}

void CDV_VrimCutterSettings_KnkForce::FillFirstDepthList(CDV_ControlDropList* list)
{
  FillDepthChoices(list);
}
void CDV_VrimCutterSettings_KnkForce::FillSecondDepthList(CDV_ControlDropList* list)
{
  FillDepthChoices(list);
}
void CDV_VrimCutterSettings_KnkForce::FillLiftSpeedList(CDV_ControlDropList* list)
{
  FillZSpeedChoices(list);
}
void CDV_VrimCutterSettings_KnkForce::FillPlungeSpeedList(CDV_ControlDropList* list)
{
  FillZSpeedChoices(list);
}
void CDV_VrimCutterSettings_KnkForce::FillDownSpeedList(CDV_ControlDropList* list)
{
  FillZSpeedChoices(list);
}
void CDV_VrimCutterSettings_KnkForce::FillUpSpeedList(CDV_ControlDropList* list)
{
  FillZSpeedChoices(list);
}

void CDV_VrimCutterSettings_KnkForce::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  if (!manager)
    return;
  for (const ForceMaterial& row : kForceMaterials)
  {
    auto* preset = new CDV_VrimCutMaterialPreset(row.name, row.speed, 50, kVrimToolCut);
    preset->SetPasses(row.passes, true);
    preset->SetMoveSpeed(row.speed, true);
    SetDepthsAndZSpeed(preset, row.zSpeed, row.startDepth, row.endDepth);
    if (!manager->AddBuiltInPreset(preset, std::string_view(row.name) == kForceDefaultMaterial))
      delete preset;
  }
  auto* pen = new CDV_VrimCutMaterialPreset("Pen", 25, 10, kVrimToolDraw);
  pen->SetPasses(1, true);
  pen->SetMoveSpeed(25, true);
  SetDepthsAndZSpeed(pen, 15, 35, 35);
  pen->SetHolder(m_BladePresetsOwn.GetDefaultDrawPreset(), true);
  if (!manager->AddBuiltInPreset(pen, true))
    delete pen;
}

void CDV_VrimCutterSettings_KnkForce::ApplyDefaultsToCustomPresets(int64_t, int64_t, int64_t, int64_t, int64_t)
{
  // The machine's own starting values, whatever the record's preset defaults say.
  CDV_VrimCutMaterialPresetManager* manager = GetMaterialPresetManager();
  if (!manager)
    return;
  if (CDV_VrimCutMaterialPreset* cut = manager->GetCutCustomPreset())
  {
    cut->SetSpeed(40, true);
    cut->SetMoveSpeed(40, true);
    cut->SetPressure(50, true);
    SetDepthsAndZSpeed(cut, 20, 80, 80);
  }
  if (CDV_VrimCutMaterialPreset* draw = manager->GetDrawCustomPreset())
  {
    SetDepthsAndZSpeed(draw, 15, 35, 35);
    draw->SetMoveSpeed(25, true);
    const CDV_VrimBladePreset* holder = m_BladePresetsOwn.GetDefaultDrawPreset();
    draw->SetHolder(holder ? holder : m_BladePresetsOwn.GetDrawCustomPreset(), true);
  }
}

bool CDV_VrimCutterSettings_KnkForce::ReadSettingsAttributes(const CDV_XmlAttributeList&)
{
  // The machine sets its origin itself: an origin offset in the file is not taken.
  m_nOriginOffsetX = 0;
  m_nOriginOffsetY = 0;
  return true;
}

CDV_VrimCutterSettings::SAVE_STATE* CDV_VrimCutterSettings_KnkForce::CreateSaveState()
{
  return new SAVE_STATE_KNKFORCE();
}
