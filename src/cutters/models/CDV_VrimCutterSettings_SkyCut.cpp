#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"

#include <iterator>
#include <string>

#include "cutters/models/CDV_VrimModelRows.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "ui/CDV_ControlDropList.h"

namespace {

using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;

// The layout of four circles ("4c"), read with the circle sets.
constexpr int32_t kFourCircleLayout = 15;

// What the brand's SetDefaults writes into the record's own fields.
const std::vector<Row>& SkyCutDefaults()
{
  static const std::vector<Row> rows = [] {
    TDV_VrimHpglDefaults defaults;
    defaults.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
    defaults.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    defaults.baud = 115200;
    defaults.tcp = 8080;
    std::vector<Row> made = VrimHpglDefaultRows(defaults);
    const Row more[] = {
        VrimDefault<double>(kVrimDefaultsOriginOffset, &S::m_dSetOriginX, 0.0),
        VrimDefault<double>(kVrimDefaultsOriginOffset, &S::m_dSetOriginY, 0.0),
        VrimDefault<int32_t>(kVrimDefaultsJob, &S::m_nAfterCut, 1),
        VrimDefault<double>(kVrimDefaultsJob, &S::m_dAfterCutAdvance, 1.0),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bSelectionOnly, false),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bMirrorH, false),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bMirrorV, false),
    };
    made.insert(made.end(), std::begin(more), std::end(more));
    return made;
  }();
  return rows;
}

// The brand's built-in presets.
const std::vector<TDV_VrimPresetRow> kSkyCutPresets = {
    {"Copy Paper", 10, 50, kVrimToolCut, true, false, -1, 30, 10},
    {"Pen", 10, 50, kVrimToolDraw, true, true},
};

// The Siser presets: name, speed, pressure, second pressure; every cut preset moves at 10.
std::vector<TDV_VrimPresetRow> SiserPresets()
{
  struct Value
  {
    const char* name;
    int64_t speed, pressure, prssc;
  };
  static const Value kValues[] = {
      {"Cardstock (65lb/176gsm)", 10, 40, 30},
      {"Cardstock (80lb/216gsm)", 10, 43, 30},
      {"Cardstock (100lb/270gsm)", 8, 45, 30},
      {"Cardstock (110lb/300gsm)", 8, 60, 30},
      {"Cardstock (130lb/350gsm)", 8, 70, 30},
      {"Copy Paper", 10, 40, 30},
      {"Heat-Transfer Vinyl", 10, 15, 15},
      {"Heat-Transfer Vinyl (Aurora)", 4, 25, 15},
      {"Heat-Transfer Vinyl (Brick 600)", 4, 25, 15},
      {"Heat-Transfer Vinyl (ColorPrint Extra PU)", 8, 20, 15},
      {"Heat-Transfer Vinyl (Diamond Dust)", 4, 25, 15},
      {"Heat-Transfer Vinyl (DigiBrick)", 4, 45, 15},
      {"Heat-Transfer Vinyl (Easy Glow)", 8, 20, 15},
      {"Heat-Transfer Vinyl (Easy Puff)", 4, 25, 15},
      {"Heat-Transfer Vinyl (Easy Puff Metallic)", 4, 25, 15},
      {"Heat-Transfer Vinyl (EasyPatterns Plus Glow)", 8, 25, 15},
      {"Heat-Transfer Vinyl (EasyReflective)", 8, 20, 15},
      {"Heat-Transfer Vinyl (EasySubli)", 8, 20, 15},
      {"Heat-Transfer Vinyl (Hi-5 Print Matte)", 8, 20, 15},
      {"Heat-Transfer Vinyl (S-Print)", 8, 20, 15},
      {"Heat-Transfer Vinyl (SparklePrint)", 4, 25, 15},
      {"Heat-Transfer Vinyl (StripFlock Pro)", 8, 20, 15},
      {"Heat-Transfer Vinyl (Sublithin Soft)", 4, 25, 15},
      {"Heat-Transfer Vinyl (Twinkle)", 4, 25, 15},
      {"Pressure-Sensitive Vinyl", 10, 15, 15},
      {"Pressure-Sensitive Vinyl (Blackboard)", 8, 20, 15},
      {"Pressure-Sensitive Vinyl (Glitter)", 8, 20, 15},
      {"Stencil Material", 6, 110, 15},
      {"Sticker Paper", 10, 15, 10},
      {"Vellum", 10, 75, 15},
  };
  std::vector<TDV_VrimPresetRow> rows;
  for (const Value& v : kValues)
  {
    const bool copyPaper = std::string(v.name) == "Copy Paper";
    rows.push_back({v.name, v.speed, v.pressure, kVrimToolCut, copyPaper, false, -1, v.prssc, 10});
  }
  rows.push_back({"Pen", 10, 50, kVrimToolDraw, true, true});
  return rows;
}

// A mark set of the class for the cutter with its own defaults run (none when the class is not
// registered).
CDV_VrimRegMarksBase* MakeMarks(EDV_VrimRegMarksClass marksClass, CDV_VrimCutter* cutter)
{
  CDV_VrimRegMarksBase* marks = CreateRegMarks(marksClass, cutter);
  if (marks)
    marks->SetDefaults();
  return marks;
}

}  // namespace

// ---------------------------------------------------------------- the brand base

CDV_VrimCutterSettings_SkyCut::CDV_VrimCutterSettings_SkyCut(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimTwoToolSettings<CDV_VrimCutterSettings_Hpgl>(cutter, modelName),
      m_pMarks(MakeMarks(EDV_VrimRegMarksClass::SkyCut, cutter)),
      m_pCircleMarks(MakeMarks(EDV_VrimRegMarksClass::SkyCutCircle, cutter))
{
  SetToolNames("1 (L)", "2 (R)");
  m_nDialogFeatures |= 0x24808007;
  m_nCapabilities |= 0x162fbd7f;
  m_nCapabilitiesEx |= 0x220;
  m_nModelFlags = 0x10008;
  m_bScanAnyLayout = true;
  m_bAllowNegativeCoords = true;  // the device option
  m_bCustomScorePressure = true;
  m_bPresetMoveSpeed = true;
  m_ZeroOffset.m_bCalibrated = false;
  m_ZeroOffset.m_nCalXA = 0;
  m_ZeroOffset.m_nCalYA = 0;
  m_nDefaultCutSpeed = 10;
  m_nDefaultCutForce = 50;
  m_nDefaultPenSpeed = 10;
  m_nDefaultPenForce = 40;
  m_nDefaultScorePressure = 30;
}

CDV_VrimCutterSettings_SkyCut::~CDV_VrimCutterSettings_SkyCut()
{
  m_pCircleMarks.reset();
  m_pMarks.reset();
}

void CDV_VrimCutterSettings_SkyCut::SetModelPresetDefaults()
{
  m_nDefaultCutSpeed = 4;
  m_nDefaultCutForce = 80;
  m_nDefaultPenSpeed = 4;
  m_nDefaultPenForce = 80;
}

void CDV_VrimCutterSettings_SkyCut::SetDefaults(uint64_t flags)
{
  ApplyDefaultRows(*this, SkyCutDefaults(), flags);
  m_ZeroOffset.Reset(flags);
  m_bCylinderMode = false;
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_SkyCut::GetRegMarks()
{
  return m_nRegMarkType == kFourCircleLayout ? m_pCircleMarks.get() : m_pMarks.get();
}

void CDV_VrimCutterSettings_SkyCut::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, kSkyCutPresets);
}

bool CDV_VrimCutterSettings_SkyCut::WriteSettingsAttributes(CDV_XmlWriter& writer)
{
  VrimWriteBoolAttribute(writer, "cylinder_mode", m_bCylinderMode);
  m_ZeroOffset.Write(writer);
  return true;
}

bool CDV_VrimCutterSettings_SkyCut::ReadSettingsAttributes(const CDV_XmlAttributeList& attributes)
{
  VrimReadBoolAttribute(attributes, "cylinder_mode", m_bCylinderMode);
  m_ZeroOffset.Read(attributes);
  // The laser offset of these machines is the camera offset: it is never taken from the file.
  m_nLaserOffsetX = 0;
  m_nLaserOffsetY = 0;
  return true;
}

// ---------------------------------------------------------------- the models

#define VRIM_SKYCUT_CTOR(Name, ToolCount)                                                                      \
  Name::Name(CDV_VrimCutter* cutter, const char* modelName) : CDV_VrimCutterSettings_SkyCut(cutter, modelName) \
  {                                                                                                            \
    SetModelPresetDefaults();                                                                                  \
    m_nToolCount = ToolCount;                                                                                  \
  }

VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutC, 1)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutD, 2)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutEV, 2)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutF, 2)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutJD, 2)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutV, 1)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutVH, 1)
VRIM_SKYCUT_CTOR(CDV_VrimCutterSettings_SkyCutSolo, 1)

#undef VRIM_SKYCUT_CTOR

CDV_VrimCutterSettings_SkyCutArtisan::CDV_VrimCutterSettings_SkyCutArtisan(CDV_VrimCutter* cutter,
                                                                           const char* modelName)
    : CDV_VrimCutterSettings_SkyCut(cutter, modelName)
{
  SetModelPresetDefaults();
  m_nCapabilities &= ~static_cast<uint64_t>(0x2000);
}

CDV_VrimCutterSettings_SkyCutA3::CDV_VrimCutterSettings_SkyCutA3(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SkyCut(cutter, modelName),
      m_pA3Marks(MakeMarks(EDV_VrimRegMarksClass::SkyCutA3, cutter)),
      m_pA3CircleMarks(MakeMarks(EDV_VrimRegMarksClass::SkyCutA3Circle, cutter))
{
  SetModelPresetDefaults();
}

CDV_VrimCutterSettings_SkyCutA3::~CDV_VrimCutterSettings_SkyCutA3()
{
  m_pA3CircleMarks.reset();
  m_pA3Marks.reset();
}

CDV_VrimRegMarksBase* CDV_VrimCutterSettings_SkyCutA3::GetRegMarks()
{
  return m_nRegMarkType == kFourCircleLayout ? m_pA3CircleMarks.get() : m_pA3Marks.get();
}

CDV_VrimCutterSettings_SkyCutA3Max5::CDV_VrimCutterSettings_SkyCutA3Max5(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SkyCutA3(cutter, modelName)
{
  m_nToolCount = 2;
}

CDV_VrimCutterSettings_SkyCutSiser::CDV_VrimCutterSettings_SkyCutSiser(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_SkyCut(cutter, modelName)
{
  SetModelPresetDefaults();
  m_bAdvanceRewind = true;
  m_nCapabilitiesEx |= 0x820;
}

void CDV_VrimCutterSettings_SkyCutSiser::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  static const std::vector<TDV_VrimPresetRow> rows = SiserPresets();
  VrimAddPresetRows(*this, manager, rows);
}
