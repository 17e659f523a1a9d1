/*
 * Builds the default settings of the Westvale, KW Cutter and VexelCut models. Small functions take
 * a base row and change the values that differ, so an edit to a base reaches the rows made from
 * it: Westvale leads to LaserZero and Secabo, Secabo to both Orvex functions, and KW100 to KW200.
 * The constructors below tie these rows to settings classes. VexelCut has no row here; it extends
 * the SkyCut settings and overrides some of their defaults.
 */
#include "brands/westvale/internal/CDV_VrimCutterSettings_Westvale.h"

#include "cutters/models/CDV_VrimModelRows.h"

namespace {

using V = TDV_VrimHpglRecordValues;
using S = CDV_VrimCutterSettings;

V Westvale()
{
  V v = VrimHpglOriginRow(0x8207, 0x102f2d7f);
  v.word2 = 0x840;
  v.curveResolution = 1;
  v.flow = 1;
  return v;
}

// The brand's defaults followed by the laser at 0.
V LaserZero()
{
  V v = Westvale();
  v.laserX = v.laserY = 0;
  return v;
}

V Copam()
{
  V v = LaserZero();
  v.bladeOffset = v.overcut = 0;
  return v;
}

V LumaTip2()
{
  V v = LaserZero();
  v.units = 998;
  return v;
}

V LumaTip3()
{
  V v = LaserZero();
  v.kind = 8;
  v.regMarkMode = 2;
  return v;
}

V KW()
{
  V v = LaserZero();
  // The OR keeps the connection kinds of the base row and adds these two.
  v.kinds |= kVrimConnSerial | kVrimConnPrinter;
  return v;
}

V SC(int64_t baud)
{
  V v = LaserZero();
  // The base row has flow 1, so 1 | 3 gives 3. SC and SC2 differ only in the baud rate passed in.
  v.flow |= 3;
  v.baud = baud;
  return v;
}

V Secabo()
{
  V v = Westvale();
  // The Orvex rows start from this one, so they also get the printer connection and 38400 baud;
  // Orvex keeps these laser offsets, while Orvex3 sets its own.
  v.laserX = 1080, v.laserY = -730;
  v.kinds |= kVrimConnPrinter;
  v.baud = 38400;
  return v;
}

// The ORVEX machines; the first sets the device option, the second clears it.
V Orvex(bool deviceOption)
{
  V v = Secabo();
  v.features |= 0x2000000;
  // This assignment replaces the whole list, so entries added to moreConstructor in a base row
  // would be lost here.
  v.moreConstructor = {VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, deviceOption)};
  return v;
}

V Orvex3()
{
  // Starts from Secabo and not from Orvex, so the negative-coordinates default is not set by this
  // row.
  V v = Secabo();
  v.features |= 0x2000000;
  v.kind = 8;
  v.regMarkMode = 2;
  v.laserX = -952, v.laserY = 190;
  return v;
}

V KW100()
{
  // Has its own origin row, so changes to Westvale() do not reach the KW Cutter models.
  V v = VrimHpglOriginRow(0x8201, 0x100f0d7b);
  v.word2 = 0;
  v.curveResolution = 1;
  v.flow = 1;
  return v;
}

V KW200(uint64_t features)
{
  V v = KW100();
  // These values replace those of KW100 outright. KW200 passes 0x44088207 and KW300 passes
  // 0x64088207, which differ in the single bit 0x20000000.
  v.features = features, v.word1 = 0x162f3d7f, v.word2 = 0x40, v.kind = 8;
  v.marks = EDV_VrimRegMarksClass::AutoScanWestvaleKWCutter;
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1),
                       VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true)};
  v.regMarkMode = 2;
  v.laserX = v.laserY = 0;
  return v;
}

}  // namespace

using Westvale_ = CDV_VrimCutterSettings_Westvale;
using Hpgl = CDV_VrimCutterSettings_HpglRecord;

// LumaTip, Pcut, TC and FelCut share LaserZero(), so a value meant for one of them needs a row
// function of its own.
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_Westvale, Hpgl, Westvale())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleCopam, Westvale_, Copam())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleLumaTip, Westvale_, LaserZero())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleLumaTip2, Westvale_, LumaTip2())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleKW, Westvale_, KW())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvalePcut, Westvale_, LaserZero())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleSC, Westvale_, SC(9600))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleSC2, Westvale_, SC(57600))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleSecabo, Westvale_, Secabo())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleTC, Westvale_, LaserZero())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleSaga, Westvale_, Orvex(true))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleOrvex2, Westvale_, Orvex(false))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleFelCut, Westvale_, LaserZero())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleKWCutterKW100, Hpgl, KW100())
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleKWCutterKW200, Hpgl, KW200(0x44088207))
VRIM_HPGL_RECORD_CTOR(CDV_VrimCutterSettings_WestvaleKWCutterKW300, Hpgl, KW200(0x64088207))

CDV_VrimCutterSettings_WestvaleLumaTip3::CDV_VrimCutterSettings_WestvaleLumaTip3(CDV_VrimCutter* cutter,
                                                                                 const char* modelName)
    : TDV_VrimAutoScanSettings<CDV_VrimCutterSettings_Westvale>(
          cutter, modelName, VrimHpglRecordTableOf([] { return LumaTip3(); }), EDV_VrimRegMarksClass::AutoScanLumaTip3)
{
}

// The mark class is passed to the auto-scan base here, whereas KW200 names its mark class in the
// row.
CDV_VrimCutterSettings_WestvaleOrvex3::CDV_VrimCutterSettings_WestvaleOrvex3(CDV_VrimCutter* cutter,
                                                                             const char* modelName)
    : TDV_VrimAutoScanSettings<CDV_VrimCutterSettings_Westvale>(
          cutter, modelName, VrimHpglRecordTableOf([] { return Orvex3(); }), EDV_VrimRegMarksClass::AutoScanOrvex3)
{
}

// ---------------------------------------------------------------- VexelCut

CDV_VrimCutterSettings_WestvaleVexelCut::CDV_VrimCutterSettings_WestvaleVexelCut(CDV_VrimCutter* cutter,
                                                                                 const char* modelName)
    : CDV_VrimCutterSettings_SkyCut(cutter, modelName)
{
  m_nLastConnection = kVrimLastTcp;
}

void CDV_VrimCutterSettings_WestvaleVexelCut::SetDefaults(uint64_t flags)
{
  // The base runs first so that the values below win over its own.
  CDV_VrimCutterSettings_SkyCut::SetDefaults(flags);
  if (flags & kVrimDefaultsJob)
    m_nAfterCut = 0;
  // Set whatever the flags are; the other values here change only when their own flag is given.
  m_nLastConnection = kVrimLastTcp;
  if (flags & kVrimDefaultsPorts)
    m_Ports[kVrimPortSlotTcp].m_Path.Assign(kVrimVexelCutAddress);
  if (flags & kVrimDefaultsLine)
    m_SerialLine.m_strAddress.Assign(kVrimVexelCutAddress);
}

void CDV_VrimCutterSettings_WestvaleVexelCut::AddDefaultMaterialPresets(CDV_VrimCutMaterialPresetManager* manager)
{
  // The Pen row stops early, and its remaining fields take the defaults of TDV_VrimPresetRow.
  const std::vector<TDV_VrimPresetRow> rows = {
      {"Copy Paper", 400, 70, 0, true, false, -1, -1, 400},
      {"Pen", 400, 60, 1, true, true},
  };
  VrimAddPresetRows(*this, manager, rows, m_BladePresetsOwn.GetDefaultDrawPreset());
  ApplyDefaultsToCustomPresets(400, 70, 400, 70, 0);
}
