#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

// The brand records: the "origin" brand row with laser 445, flow control 1 and, where asked, the
// curve resolution 1.
CDV_VrimModelTable PlainTable(uint64_t features, int64_t laser, uint64_t kinds, int64_t baud, bool curveResolution)
{
  TDV_VrimHpglRecordValues v = VrimHpglOriginRow(features, 0x100f2d7f);
  v.bladeOffset = v.overcut = -1;
  v.laserX = v.laserY = laser;
  v.curveResolution = curveResolution ? 1 : -1;
  v.kinds = static_cast<int64_t>(kinds);
  v.baud = baud, v.flow = 1;
  return MakeHpglRecordTable(v);
}

const CDV_VrimModelTable& BridgeTable()
{
  static const CDV_VrimModelTable table = PlainTable(0x8207, 445, kVrimConnUsb | kVrimConnSerial, 9600, true);
  return table;
}

const CDV_VrimModelTable& CalortransTable()
{
  static const CDV_VrimModelTable table = PlainTable(0x8207, 445, kVrimConnUsb, 38400, true);
  return table;
}

const CDV_VrimModelTable& EastSignTable()
{
  static const CDV_VrimModelTable table = PlainTable(0x8007, 445, kVrimConnUsb, 57600, false);
  return table;
}

const CDV_VrimModelTable& CopamTable()
{
  static const CDV_VrimModelTable table = PlainTable(0x8207, 445, kVrimConnUsb, 9600, true);
  return table;
}

const CDV_VrimModelTable& GerCutterTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8003, c.word1 = 0xc0d7b;
    TDV_VrimHpglDefaults d;
    d.laserX = d.laserY = 445;
    return VrimMakeTable(c, VrimHpglDefaultRows(d), std::nullopt, 0);
  }();
  return table;
}

// The sub-models: the base's SetDefaults, then the laser cleared, the printer added where asked
// and the line speed written again where the row names it.
CDV_VrimModelTable SubTable(bool printer, int64_t baud = -1, int64_t bladeDefaults = -1)
{
  TDV_VrimModelConstants c;
  c.bladeOffset = c.overcut = bladeDefaults;
  std::vector<CDV_VrimDefaultRow> rows = VrimLaserZeroRows(printer);
  if (baud >= 0)
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, CDV_VrimDefaultRow::Target::LineBaud, baud));
  return VrimMakeTable(c, rows, std::nullopt, -1, true);
}

const CDV_VrimModelTable& BridgeProTable()
{
  static const CDV_VrimModelTable table = SubTable(true);
  return table;
}

const CDV_VrimModelTable& CalortransCTTable()
{
  static const CDV_VrimModelTable table = SubTable(false);
  return table;
}

const CDV_VrimModelTable& EastSignECPTable()
{
  static const CDV_VrimModelTable table = SubTable(true, 57600);
  return table;
}

const CDV_VrimModelTable& CopamCPTable()
{
  static const CDV_VrimModelTable table = SubTable(false, -1, 0);
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Bridge, CDV_VrimCutterSettings_Hpgl, BridgeTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BridgePro, CDV_VrimCutterSettings_Bridge, BridgeProTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Calortrans, CDV_VrimCutterSettings_Hpgl, CalortransTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CalortransCT, CDV_VrimCutterSettings_Calortrans, CalortransCTTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSign, CDV_VrimCutterSettings_Hpgl, EastSignTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSignECP, CDV_VrimCutterSettings_EastSign, EastSignECPTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Copam, CDV_VrimCutterSettings_Hpgl, CopamTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CopamCP, CDV_VrimCutterSettings_Copam, CopamCPTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_GerCutter, CDV_VrimCutterSettings_Hpgl, GerCutterTable())
