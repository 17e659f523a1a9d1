/*
 * Describes the three LikCut models as value records and gives their settings classes the
 * behaviour that the values cannot express. One number, the kind (0, 1 or 2), runs through it all:
 * LikCutValues fills a record for it, LikCutRows expands and keeps that record, and each
 * constructor hands the same number to the base class. The overrides for force and mark set then
 * branch on the stored kind, while the device-id test compares with the text given at
 * construction. A model therefore needs matching values, kind and device-id text.
 */
#include "brands/likcut/internal/CDV_VrimCutterSettings_LikCut.h"

#include <cstring>
#include <utility>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

// Starts from a default record and sets what the model needs; a field not named here keeps its
// default. Kind 0 differs from the others in tools, ports and presets, kind 2 in its marks and
// feature words. The last branches are plain else branches, so a fourth kind would silently take
// values from one of the existing models.
TDV_HpglModelValues LikCutValues(int kind)
{
  TDV_HpglModelValues v;
  v.kind = kind == 2 ? 8 : 9;
  if (kind == 0)
    v.features = 0x400009, v.word1 = 0x160fbd7b, v.word2 = 0x240;
  else if (kind == 1)
    v.features = 0x9, v.word1 = 0x160fbd7b, v.word2 = 0x240;
  else
    v.features = 0x400001, v.word1 = 0x160f9d7b, v.word2 = 0x200;
  // Kind 2 fills the first mark slot and leaves marks2 at its default. The other two name the same
  // class in both slots, because GetRegMarks can hand out the second set for them.
  if (kind == 2)
    v.marks = EDV_VrimRegMarksClass::AutoScanZumbraiDrell;
  else
    v.marks = v.marks2 = EDV_VrimRegMarksClass::AutoScanLikCut;
  v.regMarkMode = kind == 2 ? 0 : 2;
  v.toolCount = kind == 0 ? 2 : 1;
  v.mergeJobsPerTool = v.scorePressure = true;
  v.commandLanguage = 0;
  v.forceScan = 0xb;
  v.cutSpeed = 5, v.cutForce = 50, v.scoreDefault = 35, v.penSpeed = 5, v.penForce = 45;
  v.softwareSpeed = true, v.regMarkType = 3;
  // Both port lists offer USB, serial and the local network, each port paired with its slot.
  // Bluetooth is what kinds 1 and 2 add, and it needs both the flag in kinds and a row in ports.
  if (kind == 0)
  {
    v.kinds = kVrimConnUsb | kVrimConnSerial;
    v.ports = {{kVrimPortSlotUsb, kVrimPortUsb},
               {kVrimPortSlotSerial, kVrimPortSerial},
               {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
  }
  else
  {
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth;
    v.ports = {{kVrimPortSlotUsb, kVrimPortUsb},
               {kVrimPortSlotSerial, kVrimPortSerial},
               {kVrimPortSlotBluetooth, kVrimPortBluetooth},
               {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
  }
  v.baud = 38400, v.flow = 12, v.tcp = 11110, v.extras.readTimeout = 50;
  // Must agree with toolCount above: kind 0 gives 2 and true, the others 1 and false.
  v.twoTools = kind == 0;
  v.lowEnergyIds = true;
  v.secondToolOffset = true;
  if (kind == 0)
  {
    // Shortens the rows that share speed 5 and differ in the two force arguments at most. Without
    // numbers a row gets 60 and 40; vinyl("Cardstock", 50, 35) becomes VrimHpglPreset("Cardstock",
    // 5, 50, 0, 35, 5).
    auto vinyl = [](const char* name, int64_t force = 60, int64_t second = 40) {
      return VrimHpglPreset(name, 5, force, 0, second, 5);
    };
    // The order here is the order of the preset list. Copy Paper and Pen are written out because
    // they pass trailing flags that the helper has no parameter for; Pen also passes -1 where the
    // vinyl rows give their second force.
    v.extras.presets = {vinyl("Basic Heat Transfer Vinyl"),
                        vinyl("Chameleon Heat Transfer Vinyl"),
                        vinyl("Chameleon Permanent Adhesive Vinyl"),
                        vinyl("Cold Color-changing Permanent Adhesive Vinyl"),
                        VrimHpglPreset("Copy Paper", 5, 40, 0, 30, 5, true),
                        vinyl("Cardstock", 50, 35),
                        vinyl("Flocked Heat Transfer Vinyl"),
                        vinyl("Glitter Cardstock"),
                        vinyl("Glitter Heat Transfer Vinyl"),
                        vinyl("Glossy Permanent Adhesive Vinyl", 35, 20),
                        vinyl("Glossy Self-adhesive Vinyl", 77, 40),
                        vinyl("Holographic Heat Transfer Vinyl"),
                        vinyl("Holographic Permanent Adhesive Vinyl"),
                        vinyl("Hot Color-changing Permanent Adhesive Vinyl", 35, 20),
                        vinyl("Matte Metallic Permanent Adhesive Vinyl"),
                        vinyl("Matte Permanent Adhesive Vinyl", 110, 40),
                        vinyl("Matte Self-adhesive Vinyl", 90, 40),
                        vinyl("Mesh Hole Heat Transfer Vinyl"),
                        vinyl("Metallic Heat Trasnfer Vinyl"),
                        vinyl("Metallic Permanent Adhesive Vinyl", 77, 40),
                        vinyl("Pattern Heat Transfer Vinyl"),
                        vinyl("Reflective Heat Transfer Vinyl", 43, 20),
                        vinyl("Shimmer Permanent Adhesive Vinyl"),
                        vinyl("Soft Metallic Permanent Adhesive Vinyl"),
                        vinyl("Sublimation Paper (105g)"),
                        vinyl("Sublimation Paper (120g)", 39, 20),
                        VrimHpglPreset("Pen", 5, 45, 0, -1, 5, true, true)};
  }
  else
  {
    // These materials differ in name and force alone, so the loop below supplies the rest. The
    // forces run from 132 to 190, inside the family's force range of 1 to 200, and are levels:
    // ConvertForce multiplies them by five for these models.
    const std::pair<const char*, int64_t> forces[] = {{"Cardstock - 66lb(180gsm)", 162},
                                                      {"Cardstock - 85lb(230gsm)", 168},
                                                      {"Cardstock - 92lb(250gsm)", 190},
                                                      {"Cardstock - Glitter", 179},
                                                      {"Cardstock - Metallic", 184},
                                                      {"EVA Foam", 154},
                                                      {"Faux Leather", 165},
                                                      {"Heat Transfer Vinyl", 148},
                                                      {"Heat Transfer Vinyl - 3D Puff", 154},
                                                      {"Heat Transfer Vinyl - Chameleon", 144},
                                                      {"Heat Transfer Vinyl - Flocked", 142},
                                                      {"Heat Transfer Vinyl - Glitter", 160},
                                                      {"Heat Transfer Vinyl - Glitter Puff", 150},
                                                      {"Heat Transfer Vinyl - Glow In The Dark", 148},
                                                      {"Heat Transfer Vinyl - Holographic", 164},
                                                      {"Heat Transfer Vinyl - Mesh", 146},
                                                      {"Heat Transfer Vinyl - Metallic Foil", 146},
                                                      {"Heat Transfer Vinyl - Patterned", 148},
                                                      {"Heat Transfer Vinyl - PVC", 148},
                                                      {"Heat Transfer Vinyl - Reflective", 148},
                                                      {"Heat Transfer Vinyl - Sportflex", 148},
                                                      {"Party Foil", 143},
                                                      {"Photo Paper - 66lb(180gsm)", 167},
                                                      {"Photo Paper - 74lb(200gsm)", 170},
                                                      {"Vellum", 162},
                                                      {"Vinyl", 150},
                                                      {"Vinyl - Glitter", 149},
                                                      {"Vinyl - Holographic", 148},
                                                      {"Vinyl - Matte Metallic", 142},
                                                      {"Vinyl - Mirror Metallic", 132},
                                                      {"Vinyl - Reflective", 140},
                                                      {"Vinyl - Stencil", 143},
                                                      {"Window Cling", 150}};
    // True for one pass, so of these rows just "Cardstock - 66lb(180gsm)" gets the seventh
    // argument set, the one that Copy Paper sets in the list of kind 0. Moving another material to
    // the top moves the flag with it.
    bool first = true;
    for (const auto& [name, force] : forces)
    {
      v.extras.presets.push_back(VrimHpglPreset(name, 17, force, 0, 80, -1, first));
      first = false;
    }
    // Three materials with the numbers of the helper's defaults for kind 0 (5, 60, 0, 40, 5)
    // instead of the 17 and 80 used in the loop. They are appended, so they follow the table.
    for (const char* name : {"Chameleon Heat Transfer Vinyl", "Chameleon Permanent Adhesive Vinyl",
                             "Cold Color-changing Permanent Adhesive Vinyl"})
      v.extras.presets.push_back(VrimHpglPreset(name, 5, 60, 0, 40, 5));
    // Pen closes this list as it closes the one of kind 0, again with -1 for the second force and
    // both flags set.
    v.extras.presets.push_back(VrimHpglPreset("Pen", 17, 140, 0, -1, 5, true, true));
  }
  return v;
}

// The rows of the three models, made once on first use.
const TDV_HpglModelValues& LikCutRows(int kind)
{
  // The first call builds all three records, whichever kind it asks for, and the language makes
  // that initialisation happen once even with several threads. The records live until the program
  // ends, so the references handed to the settings constructors stay valid.
  static const TDV_HpglModelValues rows[3] = {VrimHpglFamilyRows(LikCutValues(0)), VrimHpglFamilyRows(LikCutValues(1)),
                                              VrimHpglFamilyRows(LikCutValues(2))};
  // The kind is used as an index without a range test, so callers must pass 0, 1 or 2.
  return rows[kind];
}

}  // namespace

// The device-id text is kept as a pointer, not copied, so it must outlive the object. The
// constructors below pass string literals, which do.
CDV_VrimCutterSettings_LikCutBase::CDV_VrimCutterSettings_LikCutBase(CDV_VrimCutter* cutter, const char* modelName,
                                                                     const TDV_HpglModelValues& values,
                                                                     const char* deviceId, int kind)
    : CDV_VrimCutterSettings_HpglModel(cutter, modelName, values), m_pszDeviceId(deviceId), m_nKind(kind)
{
}

// Looks for the model's text anywhere in the identification, with case respected: "XY-S41-02" is
// accepted by the S41 record and refused by the S501 one. A null identification is refused before
// strstr could read it.
bool CDV_VrimCutterSettings_LikCutBase::AcceptsDeviceId(const char* identification)
{
  return identification && std::strstr(identification, m_pszDeviceId) != nullptr;
}

// Kinds 1 and 2 send five times the level, so 150 gives 750. For kind 0, 10 and everything below
// it, zero and negative values included, gives 10; above that the product is taken before the
// division, so the fraction is cut once: 60 gives 480 / 11 = 43, where dividing first would give
// 40.
int64_t CDV_VrimCutterSettings_LikCutBase::ConvertForce(int64_t value)
{
  if (m_nKind != 0)
    return value * 5;
  return value <= 10 ? 10 : value * 8 / 11;
}

// The sets stay owned by the settings object; callers get a borrowed pointer. Kind 0 follows the
// chosen mark type, with 0 for the first set and anything else for the second; kind 1 has no
// choice. Kind 2 gives null, which callers must expect.
CDV_VrimRegMarksBase* CDV_VrimCutterSettings_LikCutBase::GetRegMarks()
{
  switch (m_nKind)
  {
    case 0: return m_nRegMarkType == 0 ? m_pMarks.get() : m_pMarks2.get();
    case 1: return m_pMarks2.get();
    default: return nullptr;
  }
}

void CDV_VrimCutterSettings_LikCutBase::CreateDefaultMaterialPresets()
{
  // Straight into the record's own manager, the custom presets untouched (the S31's two-tool
  // layer fills both of its managers instead).
  AddDefaultCutPresets(&m_MaterialPresetsOwn);
}

// The 0 given to LikCutRows and the 0 given to the base are the same kind and must change
// together, or the record would carry one model's values and another's force conversion. The same
// holds for the two constructors below.
CDV_VrimCutterSettings_LikCut::CDV_VrimCutterSettings_LikCut(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_LikCutBase>(cutter, modelName, LikCutRows(0), "RT_GA01", 0)
{
  m_bPresetsPerTool = true;
}

// Neither "S41" nor "S501" contains the other, so an identification that names one of them is not
// taken for the other.
CDV_VrimCutterSettings_LikCutS41::CDV_VrimCutterSettings_LikCutS41(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, LikCutRows(1), "S41", 1)
{
}

CDV_VrimCutterSettings_LikCutS501::CDV_VrimCutterSettings_LikCutS501(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_LikCutBase(cutter, modelName, LikCutRows(2), "S501", 2)
{
}
