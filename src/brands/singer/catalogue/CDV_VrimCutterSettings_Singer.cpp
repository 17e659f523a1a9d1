#include "brands/singer/internal/CDV_VrimCutterSettings_Singer.h"

#include <string_view>

#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

V Singer()
{
  V v;
  v.features = 0x4808007, v.word1 = 0x160fad7f, v.word2 = 0x1200, v.kind = 8;
  v.scorePressure = true;
  v.cutSpeed = 400, v.cutForce = 500, v.scoreDefault = 300, v.penSpeed = 300, v.penForce = 400;
  v.moreConstructor = {
      VrimDefault<int64_t>(0, &S::m_nToolCount, 2),
      VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),        // each tool's jobs merged into one
      VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true),  // the device copies it when a job starts
  };
  v.regMarkMode = 2;
  v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 115200, v.tcp = 8080;
  v.moreDefaults = VrimJoinRows(
      {
          VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftX, 0),
          VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nPositionShiftY, 0),
      },
      VrimHpglAfterCutRows());
  return v;
}

const CDV_VrimModelTable& SingerTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(Singer());
  return table;
}

// One built-in material: name, speed, pressure, prssc and the number it carries.
struct SingerMaterial
{
  const char* name;
  int64_t speed;
  int64_t pressure;
  int64_t prssc;
  int32_t number;
};

// In the order the list shows them.
constexpr SingerMaterial kSingerMaterials[] = {
    {"Acetate Sheets", 400, 280, 140, 11},
    {"Acrylic 2 mm", 250, 600, 300, 11},
    {"Aluminum < 2 mm", 250, 200, 100, 11},
    {"Brass < 2 mm", 250, 600, 300, 11},
    {"Bronze < 2 mm", 250, 200, 100, 11},
    {"Cardstock", 400, 340, 170, 11},
    {"Cardstock Light 65lb (175 gsm)", 400, 280, 140, 11},
    {"Cardstock Medium 80lb (220 gsm)", 400, 320, 160, 11},
    {"Cardstock Heavy 110lb (300 gsm)", 400, 460, 230, 11},
    {"Copper < 2 mm", 250, 200, 100, 11},
    {"Copy Paper", 400, 160, 80, 11},
    {"Fabrics (Extra Light)", 400, 1020, 510, 3},
    {"Fabrics (Light)", 400, 1040, 520, 3},
    {"Fabrics (Medium)", 400, 1080, 540, 3},
    {"Fabrics (Heavy)", 400, 1150, 500, 3},
    {"Fabrics (Extra Heavy)", 400, 1200, 600, 3},
    {"Foam", 300, 300, 150, 4},
    {"Freezer Paper", 400, 160, 80, 11},
    {"Leather < 2 mm", 300, 500, 250, 11},
    {"Magnetic Sheet", 300, 560, 280, 5},
    {"Mylar 4 mil", 400, 360, 180, 9},
    {"Mylar 7 mil", 400, 580, 290, 11},
    {"Quilting Cotton", 400, 1080, 540, 2},
    {"Parchment Paper", 400, 140, 80, 11},
    {"Stainless Steel < 2 mm", 250, 600, 300, 11},
    {"Stencil Material", 400, 540, 270, 11},
    {"Sterling Silver < 2 mm", 250, 200, 100, 11},
    {"Sticker Paper", 400, 160, 80, 11},
    {"Transparency Sheets", 400, 260, 130, 11},
    {"Vellum", 400, 280, 140, 11},
    {"Vinyl", 400, 160, 80, 11},
    {"Vinyl (Heat Transfer Glitter)", 400, 160, 80, 11},
    {"Vinyl (Heat Transfer)", 400, 140, 70, 11},
    {"Vinyl (Glitter)", 400, 180, 90, 11},
};

}  // namespace

CDV_VrimCutterSettings_Singer::CDV_VrimCutterSettings_Singer(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_HpglRecord>(cutter, modelName, SingerTable())
{
  SetToolNames("1 (R)", "2 (L)");
  m_bPresetsPerTool = true;
  // The mark set after the second managers.
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::SkyCut, cutter));
  if (m_pMarks)
    m_pMarks->SetDefaults();
}

CDV_VrimCutterSettings_Singer::~CDV_VrimCutterSettings_Singer()
{
  // The mark set goes before the second managers.
  m_pMarks.reset();
}

void CDV_VrimCutterSettings_Singer::CreateDefaultBladePresets()
{
  // The mirror lists the record's blade presets; adding them to it as well would list each
  // twice. It starts on the same blade.
  AddDefaultBladePresets(&m_BladePresetsOwn);
  m_BladePresets2.SetCurrentPreset(m_BladePresetsOwn.GetCurrentPreset());
}

void CDV_VrimCutterSettings_Singer::AddDefaultBladePresets(CDV_VrimBladePresetManager* manager)
{
  if (!manager)
    return;
  constexpr uint64_t values = kVrimBladeOffset | kVrimBladeOvercut;
  manager->AddBuiltInPreset(
      new CDV_VrimBladePreset("Blade", m_nDefaultBladeOffset, m_nDefaultOvercut, values, kVrimToolCut), true);
  manager->AddBuiltInPreset(
      new CDV_VrimBladePreset("Rotary Blade", 0, m_nDefaultOvercut, values | kVrimBladeRotary, kVrimToolCut), false);
  manager->AddBuiltInPreset(
      new CDV_VrimBladePreset("Debossing", 0, m_nDefaultOvercut, values | kVrimBladeDebossing, kVrimToolCut), false);
  manager->AddBuiltInPreset(
      new CDV_VrimBladePreset("Engraving", 0, m_nDefaultOvercut, values | kVrimBladeEngraving, kVrimToolCut), false);
  manager->AddBuiltInPreset(new CDV_VrimBladePreset("Pen", 0, 0, values, kVrimToolDraw), false);
}

void CDV_VrimCutterSettings_Singer::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  if (!manager)
    return;
  for (const SingerMaterial& row : kSingerMaterials)
  {
    auto* preset = new CDV_VrimCutMaterialPreset(row.name, row.speed, row.pressure, kVrimToolCut, row.number);
    preset->SetSecondPressure(row.prssc, true);
    const std::string_view name = row.name;
    // The later of the two defaults wins.
    const bool makeDefault = name == "Cardstock" || name == "Quilting Cotton";
    if (!manager->AddBuiltInPreset(preset, makeDefault))
      delete preset;
  }
  auto* pen = new CDV_VrimCutMaterialPreset("Pen", 400, 300, kVrimToolDraw, 0);
  pen->SetHolder(m_BladePresetsOwn.GetDrawCustomPreset(), true);
  if (!manager->AddBuiltInPreset(pen, true))
    delete pen;
}
