#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"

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

// ---------------------------------------------------------------- Tessun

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

// The Tessun built-in materials.
const std::vector<TDV_VrimPresetRow>& TessunMaterials()
{
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Copy Paper", 4, 50, kVrimToolCut, true},
      {"Pen", 4, 30, kVrimToolDraw, false, true, -1, -1, 4},
  };
  return rows;
}

// ---------------------------------------------------------------- Master Plex Cutter

V MasterPlexCutter()
{
  V v = VrimHpglOriginUsbOnlyRow(0xc0d7b, 9600, 6);
  v.commandLanguageDefault = 1;
  return v;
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

TDV_VrimHpglRecordValues VrimTessunAutoMarkRow()
{
  return TessunAutoMark();
}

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
