/*
 * Builds the default settings of the Vevor models from small record values. The SK and TT records
 * start from the plain Vevor record and change what differs, while the Vevor Smart record is
 * filled from scratch. The constructors hand these records to the shared HP-GL and two-tool
 * settings classes. The Vevor Smart class also adds its line time-outs and identifiers to the
 * defaults and supplies its own material presets.
 */
#include "brands/vevor/internal/CDV_VrimCutterSettings_Vevor.h"

#include "cutters/models/CDV_VrimModelRows.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

constexpr uint64_t kForceScan = 1;

// The baud rate is the one value callers choose: 9600 for the plain machines, the TT and the SK,
// 115200 for the KI-CS. A change to any other value here reaches those four records, except where
// the TT or SK sets the field again.
V Vevor(int64_t baud)
{
  V v;
  v.features = 0x8203, v.word1 = 0x100f0d7b;
  v.regMarkMode = 0;
  v.laserX = v.laserY = 445;
  v.kinds = kVrimConnUsb | kVrimConnSerial;
  v.ports = VrimHpglFivePorts();
  v.baud = baud, v.flow = 12;
  return v;
}

V VevorTT()
{
  // The overrides must follow this call, which fills the whole record. Against the plain values,
  // features gains bit 0x4 and word1 gains bit 0x2000, and the laser offsets go from 445 back to
  // 0.
  V v = Vevor(9600);
  v.features = 0x8207, v.word1 = 0x100f2d7b, v.word2 = 0x40, v.kind = 0x10000;
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, kForceScan)};
  v.marks = EDV_VrimRegMarksClass::VevorCircle;
  v.regMarkMode = 2;
  v.laserX = v.laserY = 0;
  v.regMarkType = 3;
  return v;
}

V VevorSk()
{
  // Features keeps the plain bits and gains 0x400000. The laser offsets of 445 stay as the plain
  // record sets them.
  V v = Vevor(9600);
  v.features = 0x408203;
  v.moreConstructor = {VrimDefault<int64_t>(0, &S::m_nToolCount, 2)};
  return v;
}

V VevorSmart()
{
  // Does not start from the plain record, so neither its baud rate nor its laser offsets of 445
  // carry over. A later change to the plain record does not reach the Smart machines.
  V v;
  v.features = 0x408005, v.word1 = 0x160f2d7b, v.word2 = 0x1240, v.kind = 8;
  v.scorePressure = true;
  v.cutSpeed = 30, v.cutForce = 18, v.scoreDefault = 12, v.penSpeed = 30, v.penForce = 15;
  v.moreConstructor = {VrimDefault<int64_t>(0, &S::m_nToolCount, 2), VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),
                       VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, kForceScan)};
  v.marks = EDV_VrimRegMarksClass::AutoScanVevorSmart;
  v.regMarkMode = 2;
  v.softwareSpeed = true;
  v.kinds = kVrimConnUsb | kVrimConnPrinter;
  v.ports = VrimHpglFivePorts();
  v.flow = 12;
  return v;
}

// In the order the list shows them; "Copy Paper" and "Pen" are the defaults. The name of the
// flash transfer vinyl ends with a blank.
const std::vector<TDV_VrimPresetRow>& VevorSmartPresets()
{
  // Built at the first call and then kept, so the returned reference stays valid for the rest of
  // the run.
  static const std::vector<TDV_VrimPresetRow> rows = {
      {"Cardstock (100g)", 15, 18, 0, false, false, -1, 12, 25},
      {"Cardstock (150g)", 15, 20, 0, false, false, -1, 12, 25},
      {"Cardstock (250g)", 10, 26, 0, false, false, -1, 12, 25},
      {"Copy Paper", 30, 18, 0, true, false, -1, 8, 5},
      {"Gloss Photo Paper (210g)", 15, 22, 0, false, false, -1, 18, 25},
      {"Gloss Photo Paper (230g)", 10, 25, 0, false, false, -1, 18, 25},
      {"Sticker Paper", 10, 24, 0, false, false, -1, 18, 25},
      {"Transfer Sheet", 10, 24, 0, false, false, -1, 18, 25},
      {"Vinyl", 30, 18, 0, false, false, -1, 18, 25},
      {"Vinyl - Black Heat Transfer", 25, 18, 0, false, false, -1, 18, 25},
      {"Vinyl - Coloured Heat Transfer", 20, 19, 0, false, false, -1, 19, 20},
      {"Vinyl - Gloss", 20, 20, 0, false, false, -1, 19, 20},
      {"Vinyl - Flash Heat Transfer ", 20, 22, 0, false, false, -1, 22, 20},
      {"Vinyl - Hard Plastic", 15, 26, 0, false, false, -1, 18, 25},
      {"Vinyl - Laser Heat Transfer", 20, 24, 0, false, false, -1, 24, 20},
      {"Vinyl - Matte", 30, 18, 0, false, false, -1, 18, 25},
      {"Vinyl - Matte Gold Heat Transfer", 30, 21, 0, false, false, -1, 18, 25},
      {"Vinyl - Pearlescent", 25, 19, 0, false, false, -1, 18, 25},
      {"Vinyl - Transfer", 30, 19, 0, false, false, -1, 18, 25},
      {"Pen", 25, 15, 1, true, true, -1, -1, 5},
  };
  return rows;
}

}  // namespace

// SetDefaults copies entry i into line identifier i, so the order counts. The first and third
// entries are equal, so an identifier alone does not tell its position.
const char* const kVrimVevorSmartLineIds[4] = {
    "00010203-0405-0607-0809-0A0B0C0DFFE0",
    "00010203-0405-0607-0809-0A0B0C0DFFE2",
    "00010203-0405-0607-0809-0A0B0C0DFFE0",
    "00010203-0405-0607-0809-0A0B0C0DFFE1",
};

using Hpgl = CDV_VrimCutterSettings_HpglRecord;

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Vevor, Hpgl, Vevor(9600))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_VevorKICS, Hpgl, Vevor(115200))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_VevorTT, Hpgl, VevorTT())

CDV_VrimCutterSettings_VevorSk::CDV_VrimCutterSettings_VevorSk(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_TwoToolHpgl(cutter, modelName, VrimHpglRecordTableOf([] { return VevorSk(); }),
                                         "1 (right)", "2 (left)", true)
{
}

// The tool names follow the tool index: index 0 is the right tool, which the device selects with
// "SP1;", and index 1 the left one, selected with "SP2;".
CDV_VrimCutterSettings_VevorSmart::CDV_VrimCutterSettings_VevorSmart(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_TwoToolHpgl(cutter, modelName, VrimHpglRecordTableOf([] { return VevorSmart(); }),
                                         "1 (right)", "2 (left)", true)
{
}

void CDV_VrimCutterSettings_VevorSmart::SetDefaults(uint64_t flags)
{
  // The inherited defaults run first, so that they cannot overwrite the line values set below.
  CDV_VrimCutterSettings_TwoToolHpgl::SetDefaults(flags);
  // When the caller resets other groups only, the time-outs and identifiers stay as the inherited
  // call left them.
  if (!(flags & kVrimDefaultsLine))
    return;
  m_SerialLine.m_nReadTimeout = 0;
  m_SerialLine.m_nWriteTimeout = 0;
  for (int i = 0; i < 4; ++i)
    m_SerialLine.m_strLineIds[i].Assign(kVrimVevorSmartLineIds[i]);
}

void CDV_VrimCutterSettings_VevorSmart::AddDefaultCutPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  VrimAddPresetRows(*this, manager, VevorSmartPresets(), m_BladePresetsOwn.GetDefaultDrawPreset());
}
