#include "brands/pazzles/internal/CDV_VrimCutterSettings_Pazzles.h"

#include "cutters/models/CDV_VrimModelRows.h"
#include "document/CDV_VrimCutMaterialPreset.h"

namespace {

// The cut window's "Use software speed & pressure" box: the Pazzles packets carry the pressure and
// the speed of every job, so the window has no box and its sliders are always live.
constexpr uint64_t kSoftwareSpeedBox = 0x1000;
// The second pressure slider: a Pazzles job carries one pressure, sent before its first move, and
// nothing of a second one (a scoring line is cut with the job's pressure), so the window has none.
constexpr uint64_t kSecondPressureSlider = 0x200;

TDV_VrimHpglRecordValues PazzlesRecordRow()
{
  TDV_VrimHpglRecordValues v;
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

TDV_VrimHpglRecordValues PazzlesVueRecordRow()
{
  TDV_VrimHpglRecordValues v = PazzlesRecordRow();
  v.features = 0x8009, v.word1 = 0x160e3d7b & ~kSoftwareSpeedBox, v.word2 = 0x240 & ~kSecondPressureSlider,
  v.kind = 0x1f0;
  v.cutForce = v.penForce = 15;
  v.marks = EDV_VrimRegMarksClass::AutoScanPazzles;
  v.regMarkMode = 2;
  v.regMarkType = 5;
  // Its carriage counts its own units along each axis.
  v.moreDefaults = {
      VrimDefault<int64_t>(kVrimDefaultsUnits, &CDV_VrimCutterSettings::m_nUnitsPerInchX, 1596),
      VrimDefault<int64_t>(kVrimDefaultsUnits, &CDV_VrimCutterSettings::m_nUnitsPerInchY, 1613),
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

// The Mighty Cutter: the USB-only origin row at 19200 baud with the hardware handshake.
TDV_VrimHpglRecordValues PazzlesMightyRecordRow()
{
  return VrimHpglOriginUsbOnlyRow(0xc0d7f, 19200, 1);
}

// The two further values of the Pazzles line record.
void SetPazzlesLineTail(CDV_VrimLineConfiguration& line)
{
  line.m_nTail[0] = 0;
  line.m_nTail[1] = 200;
}

}  // namespace

VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_PazzlesMighty, CDV_VrimCutterSettings_HpglRecord, PazzlesMightyRecordRow())

CDV_VrimCutterSettings_Pazzles::CDV_VrimCutterSettings_Pazzles(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, VrimHpglRecordTableOf([] { return PazzlesRecordRow(); }))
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
    : CDV_VrimCutterSettings_HpglRecord(cutter, modelName, VrimHpglRecordTableOf([] { return PazzlesVueRecordRow(); }))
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
