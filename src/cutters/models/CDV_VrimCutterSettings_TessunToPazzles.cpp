#include "cutters/models/CDV_VrimCutterSettings_TessunToPazzles.h"

#include "cutters/CDV_VrimCutterSettingsToolData.h"
#include "cutters/models/CDV_VrimModelRows.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "foundation/CDV_NumberText.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

// ---------------------------------------------------------------- Liyu

V Liyu()
{
  V v;
  v.features = 0x8007, v.word1 = 0x102f2d7f, v.word2 = 0x40, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.laserX = v.laserY = 445;
  v.cutMode = 1, v.regMarkType = 1;
  v.ports = VrimHpglSixPorts();
  v.baud = 9600, v.flow = 1;
  return v;
}

// A sub-model of the brand row: laser 0, perhaps 998 units, the printer and another line speed.
V LiyuSub(int64_t units = 1016, bool printer = false, int64_t baud = 9600)
{
  V v = Liyu();
  v.laserX = v.laserY = 0;
  v.units = units;
  if (printer)
    v.kinds |= kVrimConnPrinter;
  v.baud = baud;
  return v;
}

V LiyuTC()
{
  V v = LiyuSub();
  v.bladeOffset = v.overcut = 0;
  return v;
}

V LiyuSCA()
{
  return LiyuSub(1016, true, 57600);
}

V LiyuTCAA()
{
  V v = LiyuSCA();
  v.kind = 8;
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1)};
  v.regMarkMode = 2;
  return v;
}

// ---------------------------------------------------------------- Tessun and OmniSign Plus

V TessunAutoMark()
{
  V v;
  v.features = 0x800b, v.word1 = 0x60f3d7b, v.word2 = 0x240, v.kind = 8;
  v.scorePressure = true;
  v.cutSpeed = 4, v.cutForce = 50, v.penSpeed = 4, v.penForce = 50;
  v.moreConstructor = {
      VrimDefault<bool>(0, &S::m_bColorJobFlag, true),
      VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),
      VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true),
  };
  v.marks = EDV_VrimRegMarksClass::Tessun;
  v.regMarkMode = 2;
  v.softwareSpeed = true;
  v.regMarkType = 3;
  v.kinds = kVrimConnUsb | kVrimConnBluetooth;
  v.ports = VrimHpglFivePorts();
  v.baud = 38400, v.flow = 4;
  return v;
}

// Marks located by hand: the Tessun's connections, line and presets without its sensor.
V TessunManual()
{
  V v = TessunAutoMark();
  v.features = 0x8007, v.word1 = v.word2 = 0, v.kind = 2;
  v.scorePressure = false;
  v.moreConstructor.clear();
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.regMarkMode = 1;
  v.laserX = 572, v.laserY = 952;
  v.regMarkType = 1;
  return v;
}

V OmniSignPlusPro()
{
  V v = TessunAutoMark();
  v.word1 = 0x60f3d7f, v.kind = -1;
  v.cutSpeed = v.cutForce = v.penSpeed = v.penForce = -1;
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.tcp = 8080;
  return v;
}

// The Tessun built-in materials.
const std::vector<TDV_VrimPresetRow>& TessunMaterials()
{
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Copy Paper", 4, 50, kVrimToolCut, true},
      {"Pen", 4, 30, kVrimToolDraw, false, true, -1, -1, 4},
  };
  return rows;
}

// ---------------------------------------------------------------- Master Plex Cutter and Pazzles Mighty

V OriginUsbOnly(uint64_t word1, int64_t baud, int64_t flow)
{
  V v;
  v.features = 0x8003, v.word1 = word1;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.regMarkMode = 0;
  v.laserX = v.laserY = 445;
  v.cutMode = 1;
  v.ports = VrimHpglFivePorts();
  v.baud = baud, v.flow = flow;
  return v;
}

V MasterPlexCutter()
{
  V v = OriginUsbOnly(0xc0d7b, 9600, 6);
  v.commandLanguageDefault = 1;
  return v;
}

V PazzlesMighty()
{
  return OriginUsbOnly(0xc0d7f, 19200, 1);
}

// ---------------------------------------------------------------- Mimaki and Mutoh

V SensorDmpl(uint64_t features, uint64_t word1, uint64_t kinds, EDV_VrimRegMarksClass marks)
{
  V v;
  v.features = features, v.word1 = word1, v.word2 = 0x40, v.kind = 8;
  v.commandLanguage = 2;
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1)};
  v.marks = marks;
  v.regMarkMode = 2;
  v.softwareSpeed = true;
  v.regMarkType = 3;
  v.kinds = kinds;
  v.ports = VrimHpglFivePorts();
  v.flow = 8;
  return v;
}

V Mimaki()
{
  V v = SensorDmpl(0x4008007, 0x162fbd7f,
                   kVrimConnUsb | kVrimConnSerial | kVrimConnBluetooth | kVrimConnTcp | kVrimConnPrinter,
                   EDV_VrimRegMarksClass::AutoScanMimaki);
  v.word2 = 0x240;
  v.scorePressure = true;
  v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bOneJobPerTool, true));
  v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bModelSwitch, true));
  v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  v.baud = 38400, v.tcp = 11110;
  return v;
}

V Mutoh(int64_t flow)
{
  V v = SensorDmpl(0x8007, 0x102fad7f, kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter,
                   EDV_VrimRegMarksClass::AutoScanMutoh);
  v.flow = flow;
  return v;
}

// ---------------------------------------------------------------- Pazzles

// The cut window's "Use software speed & pressure" box: the Pazzles packets carry the pressure and
// the speed of every job, so the window has no box and its sliders are always live.
constexpr uint64_t kSoftwareSpeedBox = 0x1000;
// The second pressure slider: a Pazzles job carries one pressure, sent before its first move, and
// nothing of a second one (a scoring line is cut with the job's pressure), so the window has none.
constexpr uint64_t kSecondPressureSlider = 0x200;

V Pazzles()
{
  V v;
  v.features = 0x8001, v.word1 = 0x160e1d7b & ~kSoftwareSpeedBox, v.word2 = 0x200 & ~kSecondPressureSlider;
  v.scorePressure = true;
  v.bladeOffset = 38, v.overcut = 46;
  v.cutSpeed = 3, v.cutForce = 13, v.penSpeed = 3, v.penForce = 13;
  v.regMarkMode = 0;
  v.units = 1595;
  v.softwareSpeed = true;
  v.ports = VrimHpglFivePorts();
  v.baud = 57600, v.flow = 4;
  return v;
}

V PazzlesVue()
{
  V v = Pazzles();
  v.features = 0x8009, v.word1 = 0x160e3d7b & ~kSoftwareSpeedBox, v.word2 = 0x240 & ~kSecondPressureSlider,
  v.kind = 0x1f0;
  v.cutForce = v.penForce = 15;
  v.marks = EDV_VrimRegMarksClass::AutoScanPazzles;
  v.regMarkMode = 2;
  v.regMarkType = 5;
  // Its carriage counts its own units along each axis.
  v.moreDefaults = {
      VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchX, 1596),
      VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchY, 1613),
  };
  return v;
}

const std::vector<TDV_VrimPresetRow>& PazzlesVueMaterials()
{
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Acrylic (0.2 mm)", 2, 35},
      {"Balsa Wood (1.75 mm)", 3, 30},
      {"Cardstock (Thick)", 3, 15},
      {"Cardstock (Smooth)", 4, 18},
      {"Cardstock (Textured)", 3, 18},
      {"Chipboard", 2, 35},
      {"Copy Paper", 3, 10, kVrimToolCut, true},
      {"Fabric", 3, 20},
      {"Fabric Paper", 2, 15},
      {"Felt Paper (1.75 mm)", 3, 40},
      {"Flocked Paper", 3, 15},
      {"Pen", 2, 8, kVrimToolDraw, false, true, -1, -1, 2},
  };
  return rows;
}

const std::vector<TDV_VrimPresetRow>& PazzlesMaterials()
{
  // The pen is a cut preset that holds the pen.
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Copy Paper", 3, 10, kVrimToolCut, true},
      {"Construction Paper", 3, 13},
      {"Cardstock", 3, 15},
      {"Chipboard", 2, 25},
      {"Vellum", 3, 14},
      {"Vinyl", 3, 13},
      {"Pen", 4, 3, kVrimToolCut, false, true},
  };
  return rows;
}

// The table of the row that `make` answers, made once.
template <V (*make)()>
const CDV_VrimModelTable& TableOf()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(make());
  return table;
}

}  // namespace

// ---------------------------------------------------------------- rows only

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Liyu, CDV_VrimCutterSettings_HpglRecord, Liyu())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuTC, CDV_VrimCutterSettings_Liyu, LiyuTC())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuSCL, CDV_VrimCutterSettings_Liyu, LiyuSub())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuSCE, CDV_VrimCutterSettings_Liyu, LiyuSub())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuDF, CDV_VrimCutterSettings_Liyu, LiyuSub(998))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuHF, CDV_VrimCutterSettings_Liyu, LiyuSub(998))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuHT, CDV_VrimCutterSettings_Liyu, LiyuSub(1016, true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuHC, CDV_VrimCutterSettings_Liyu, LiyuSub(1016, true, 38400))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuSCA, CDV_VrimCutterSettings_Liyu, LiyuSCA())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuSCAM, CDV_VrimCutterSettings_Liyu, LiyuSCA())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuTCA, CDV_VrimCutterSettings_Liyu, LiyuSCA())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_LiyuHCAF, CDV_VrimCutterSettings_Liyu, LiyuSCA())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MasterPlexCutter, CDV_VrimCutterSettings_HpglRecord, MasterPlexCutter())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MasterPlexCutter_XYP, CDV_VrimCutterSettings_MasterPlexCutter,
                      MasterPlexCutter())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MutohKona, CDV_VrimCutterSettings_HpglRecord, Mutoh(8))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_MutohSC, CDV_VrimCutterSettings_HpglRecord, Mutoh(12))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_OmniSignPlusPro, CDV_VrimCutterSettings_HpglRecord, OmniSignPlusPro())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PazzlesMighty, CDV_VrimCutterSettings_HpglRecord, PazzlesMighty())

// ---------------------------------------------------------------- Liyu TC-AA

CDV_VrimCutterSettings_LiyuTCAA::CDV_VrimCutterSettings_LiyuTCAA(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_Liyu(cutter, modelName, TableOf<LiyuTCAA>())
{
  m_pScanMarks.reset(CreateRegMarks(EDV_VrimRegMarksClass::AutoScanLumaTip3, cutter));
  if (m_pScanMarks)
    m_pScanMarks->SetDefaults();
}

CDV_VrimCutterSettings_LiyuTCAA::~CDV_VrimCutterSettings_LiyuTCAA() = default;

// ---------------------------------------------------------------- Tessun

CDV_VrimCutterSettings_TessunAutoMark::CDV_VrimCutterSettings_TessunAutoMark(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, TableOf<TessunAutoMark>())
{
}

void CDV_VrimCutterSettings_TessunAutoMark::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, TessunMaterials());
}

CDV_VrimCutterSettings_TessunManual::CDV_VrimCutterSettings_TessunManual(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, TableOf<TessunManual>())
{
  // Marks are located by hand: the sensor's feature bit is off.
  m_nDialogFeatures &= ~static_cast<uint64_t>(0x8);
}

void CDV_VrimCutterSettings_TessunManual::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, TessunMaterials());
}

// ---------------------------------------------------------------- Mimaki

CDV_VrimCutterSettings_Mimaki::CDV_VrimCutterSettings_Mimaki(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, TableOf<Mimaki>())
{
}

void CDV_VrimCutterSettings_Mimaki::GetToolOffsetCommand(CDV_VrimCutterSettingsToolData* tool, CDV_String& out)
{
  const double offset = tool ? tool->m_dBladeOffset : 0.0;
  if (offset == 0.0)
  {
    out.Assign("ZO0.00;");
    return;
  }
  // The offset in millimetres; the device sends the next command right after it.
  out.Assign(FormatCLocale("ZO%.02f", offset / 1016.0 * 25.4).c_str());
}

// ---------------------------------------------------------------- Pazzles

namespace {

// The two further values of the Pazzles line record.
void SetPazzlesLineTail(CDV_VrimLineConfiguration& line)
{
  line.m_nTail[0] = 0;
  line.m_nTail[1] = 200;
}

}  // namespace

CDV_VrimCutterSettings_Pazzles::CDV_VrimCutterSettings_Pazzles(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, TableOf<Pazzles>())
{
}

void CDV_VrimCutterSettings_Pazzles::SetDefaults(uint64_t flags)
{
  CDV_VrimCutterSettings_HpglRecord::SetDefaults(flags);
  if (flags & kVrimDefaultsLine)
    SetPazzlesLineTail(m_SerialLine);
}

void CDV_VrimCutterSettings_Pazzles::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, PazzlesMaterials());
}

CDV_VrimCutterSettings_PazzlesVue::CDV_VrimCutterSettings_PazzlesVue(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, TableOf<PazzlesVue>())
{
}

void CDV_VrimCutterSettings_PazzlesVue::SetDefaults(uint64_t flags)
{
  CDV_VrimCutterSettings_HpglRecord::SetDefaults(flags);
  if (!(flags & kVrimDefaultsLine))
    return;
  CDV_VrimLineConfiguration& line = m_SerialLine;
  line.m_nReadTimeout = 100;
  line.m_nWriteTimeout = 200;
  SetPazzlesLineTail(line);
  line.m_nFurther[0] = 2;
  line.m_nFurther[1] = 130;
  line.m_nFurther[2] = 0;
}

void CDV_VrimCutterSettings_PazzlesVue::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, PazzlesVueMaterials());
}
