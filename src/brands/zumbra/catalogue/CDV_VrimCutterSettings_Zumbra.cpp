/*
 * Describes the two Zumbra cutter models: their settings records, line setup, material presets,
 * force scaling and the identification text each accepts. Both records come from one builder, and
 * a common base class applies the line defaults and fills the presets. The two-tool model creates
 * two mark sets itself and picks one by mark type, while the iDrell model names its mark class in
 * the record. Those mark classes are registered by RegisterZumbraBrand, so that has to run before
 * settings are constructed.
 */
#include "brands/zumbra/internal/CDV_VrimCutterSettings_Zumbra.h"

#include <cstring>

#include "cutters/models/CDV_VrimModelRows.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

// The machine's GATT service and characteristics, in the order the line record keeps them.
constexpr const char* kZumbraLineIds[4] = {
    "00010203-0405-0607-0809-0A0B0C0DFFE0",
    "00010203-0405-0607-0809-0A0B0C0DFFE2",
    "00010203-0405-0607-0809-0A0B0C0DFFE0",
    "00010203-0405-0607-0809-0A0B0C0DFFE1",
};

// Holds the values both models share; only the tool count and kind are passed in. A change here
// therefore reaches both tables, while a difference for one model belongs in that model's table
// function.
V Zumbra(int64_t toolCount, int64_t kind)
{
  V v;
  v.features = 0x400009, v.word1 = 0x160fbd7b, v.word2 = 0x240, v.kind = kind;
  v.commandLanguage = 0;
  v.scorePressure = true;
  v.cutSpeed = 5, v.cutForce = 50, v.scoreDefault = 35, v.penSpeed = 5, v.penForce = 45;
  v.moreConstructor = {
      VrimDefault<int64_t>(0, &S::m_nToolCount, toolCount),
      VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),
      VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 11),
  };
  v.regMarkMode = 2;
  v.softwareSpeed = true;
  v.regMarkType = 3;
  v.kinds = kVrimConnUsb | kVrimConnSerial;
  v.ports = {{kVrimPortSlotUsb, kVrimPortUsb},
             {kVrimPortSlotSerial, kVrimPortSerial},
             {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
  v.baud = 115200, v.flow = 0, v.tcp = 11110;
  v.moreDefaults = {
      VrimDefault<int64_t>(0x40000, &S::m_nRotaryToolOffsetX, 1092),
      VrimDefault<int64_t>(0x40000, &S::m_nRotaryToolOffsetY, 0),
  };
  return v;
}

// Every material cuts at speed 5 and moves at that speed.
TDV_VrimPresetRow Material(const char* name, int64_t pressure, int64_t prssc, bool makeDefault = false)
{
  return {name, 5, pressure, kVrimToolCut, makeDefault, false, -1, prssc, 5};
}

const std::vector<TDV_VrimPresetRow>& ZumbraMaterials()
{
  // Only Copy Paper passes true for makeDefault. Keep it to one row when adding materials, so the
  // default stays unambiguous.
  static const std::vector<TDV_VrimPresetRow> rows = {
      Material("Basic Heat Transfer Vinyl", 60, 40),
      Material("Chameleon Heat Transfer Vinyl", 60, 40),
      Material("Chameleon Permanent Adhesive Vinyl", 60, 40),
      Material("Cold Color-changing Permanent Adhesive Vinyl", 60, 40),
      Material("Copy Paper", 40, 30, true),
      Material("Cardstock", 50, 35),
      Material("Flocked Heat Transfer Vinyl", 60, 40),
      Material("Glitter Cardstock", 60, 40),
      Material("Glitter Heat Transfer Vinyl", 60, 40),
      Material("Glossy Permanent Adhesive Vinyl", 35, 20),
      Material("Glossy Self-adhesive Vinyl", 77, 40),
      Material("Holographic Heat Transfer Vinyl", 60, 40),
      Material("Holographic Permanent Adhesive Vinyl", 60, 40),
      Material("Hot Color-changing Permanent Adhesive Vinyl", 35, 20),
      Material("Matte Metallic Permanent Adhesive Vinyl", 60, 40),
      Material("Matte Permanent Adhesive Vinyl", 110, 40),
      Material("Matte Self-adhesive Vinyl", 90, 40),
      Material("Mesh Hole Heat Transfer Vinyl", 60, 40),
      // The name as the machines' users know it, misspelling included.
      Material("Metallic Heat Trasnfer Vinyl", 60, 40),
      Material("Metallic Permanent Adhesive Vinyl", 77, 40),
      Material("Pattern Heat Transfer Vinyl", 60, 40),
      Material("Reflective Heat Transfer Vinyl", 43, 20),
      Material("Shimmer Permanent Adhesive Vinyl", 60, 40),
      Material("Soft Metallic Permanent Adhesive Vinyl", 60, 40),
      Material("Sublimation Paper (105g)", 60, 40),
      Material("Sublimation Paper (120g)", 39, 20),
  };
  return rows;
}

bool NameContains(const char* identification, const char* part)
{
  // The null test must come first, because strstr may not be given a null pointer. The match is
  // case-sensitive and may sit anywhere in the text, so a prefix or suffix around the model code
  // does no harm.
  return identification && std::strstr(identification, part) != nullptr;
}

const CDV_VrimModelTable& ZumbraTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(Zumbra(2, 9));
  return table;
}

const CDV_VrimModelTable& ZumbraiDrellTable()
{
  // The lambda runs once, on first use. It adjusts its own copy of the shared values, so the
  // two-tool table is unaffected.
  static const CDV_VrimModelTable table = [] {
    V v = Zumbra(1, 8);
    v.marks = EDV_VrimRegMarksClass::AutoScanZumbraiDrell;
    return MakeHpglRecordTable(v);
  }();
  return table;
}

}  // namespace

// ---------------------------------------------------------------- both records

CDV_VrimCutterSettings_ZumbraBase::CDV_VrimCutterSettings_ZumbraBase(CDV_VrimCutter* cutter, const char* modelName,
                                                                     const CDV_VrimModelTable& table)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, table)
{
}

void CDV_VrimCutterSettings_ZumbraBase::SetDefaults(uint64_t flags)
{
  // The base runs first so that the line values written below are the ones that remain.
  CDV_VrimCutterSettings_HpglRecord::SetDefaults(flags);
  // Without the line bit the serial line is left as it was, including values changed since the
  // last reset.
  if (!(flags & kVrimDefaultsLine))
    return;
  CDV_VrimLineConfiguration& line = m_SerialLine;
  line.m_nReadTimeout = 50;
  // The bound has to match the length of kZumbraLineIds, whose order is the order of the slots
  // filled here.
  for (int i = 0; i < 4; ++i)
    line.m_strLineIds[i].Assign(kZumbraLineIds[i]);
  for (int64_t& value : line.m_nFurther)
    value = 0;
  line.m_nFurtherOne[0] = 1;
}

void CDV_VrimCutterSettings_ZumbraBase::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  if (!manager)
    return;
  // The material rows go in before the pen, so the cutting presets are added ahead of the drawing
  // one.
  VrimAddPresetRows(*this, manager, ZumbraMaterials());
  // The pen holds the default pen of the blade presets.
  auto* pen = new CDV_VrimCutMaterialPreset("Pen", 5, 45, kVrimToolDraw);
  // The holder comes from m_BladePresetsOwn, so the blade presets must already have their default
  // draw preset when this runs.
  pen->SetHolder(m_BladePresetsOwn.GetDefaultDrawPreset(), true);
  // When the manager refuses the preset it has not taken ownership, so the pen must be deleted
  // here. After a successful add it must not be.
  if (!manager->AddBuiltInPreset(pen, true))
    delete pen;
}

// ---------------------------------------------------------------- CM1

CDV_VrimCutterSettings_Zumbra::CDV_VrimCutterSettings_Zumbra(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_ZumbraBase>(cutter, modelName, ZumbraTable())
{
  SetToolNames("1 (right)", "2 (left)");
  m_bPresetsPerTool = true;
  // The mark sets after the second managers.
  m_pMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanZumbra, cutter));
  m_pFourMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanZumbra4, cutter));
  // Either pointer may be empty if CreateRegMarks yields nothing, hence the test. Each set gets
  // its defaults here, whichever mark type is selected, so switching type later finds both ready.
  for (CDV_VrimRegMarksBase* marks : {m_pMarks.get(), m_pFourMarks.get()})
    if (marks)
      marks->SetDefaults();
}

// The sets are released in the reverse of the order in which the constructor made them.
CDV_VrimCutterSettings_Zumbra::~CDV_VrimCutterSettings_Zumbra()
{
  // The mark sets go before the second managers.
  m_pFourMarks.reset();
  m_pMarks.reset();
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_Zumbra::GetRegMarks()
{
  // Type 0 selects the first set and every other value the second, including the 3 that the record
  // gives as mark type. The settings keep ownership of the result, which is null if that set could
  // not be created.
  return m_nRegMarkType == 0 ? m_pMarks.get() : m_pFourMarks.get();
}

bool CDV_VrimCutterSettings_Zumbra::AcceptsDeviceId(const char* identification)
{
  return NameContains(identification, "RT_GA01");
}

int64_t CDV_VrimCutterSettings_Zumbra::ConvertForce(int64_t value)
{
  // Small values, zero and negatives included, all become 10. Larger ones are scaled by about 8/11
  // and the cast drops the fraction: 50 gives 36.36 and so 36, 60 gives 43.6 and so 43.
  if (value < 11)
    return 10;
  return static_cast<int64_t>(static_cast<double>(value) * 0.7272727272727273);
}

// ---------------------------------------------------------------- iDrell

CDV_VrimCutterSettings_ZumbraiDrell::CDV_VrimCutterSettings_ZumbraiDrell(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_ZumbraBase(cutter, modelName, ZumbraiDrellTable())
{
}

bool CDV_VrimCutterSettings_ZumbraiDrell::AcceptsDeviceId(const char* identification)
{
  return NameContains(identification, "ZB_iDrell");
}

int64_t CDV_VrimCutterSettings_ZumbraiDrell::ConvertForce(int64_t value)
{
  // A plain factor with no lower limit, unlike the two-tool model: 50 becomes 500 and 0 stays 0.
  return value * 10;
}

void CDV_VrimCutterSettings_ZumbraiDrell::CreateDefaultMaterialPresets()
{
  // Fills this object's own manager with the shared list, the pen included, so both models offer
  // the same materials.
  AddDefaultCutPresets(&m_MaterialPresetsOwn);
}
