#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"

#include "cutters/models/CDV_VrimOriginRecordTables.h"

namespace {

const CDV_VrimModelTable& BridgeTable()
{
  static const CDV_VrimModelTable table = VrimOriginBrandTable(0x8207, 445, kVrimConnUsb | kVrimConnSerial, 9600, true);
  return table;
}

const CDV_VrimModelTable& CalortransTable()
{
  static const CDV_VrimModelTable table = VrimOriginBrandTable(0x8207, 445, kVrimConnUsb, 38400, true);
  return table;
}

const CDV_VrimModelTable& EastSignTable()
{
  static const CDV_VrimModelTable table = VrimOriginBrandTable(0x8007, 445, kVrimConnUsb, 57600, false);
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

const CDV_VrimModelTable& BridgeProTable()
{
  static const CDV_VrimModelTable table = VrimOriginSubModelTable(true);
  return table;
}

const CDV_VrimModelTable& CalortransCTTable()
{
  static const CDV_VrimModelTable table = VrimOriginSubModelTable(false);
  return table;
}

const CDV_VrimModelTable& EastSignECPTable()
{
  static const CDV_VrimModelTable table = VrimOriginSubModelTable(true, 57600);
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Bridge, CDV_VrimCutterSettings_Hpgl, BridgeTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BridgePro, CDV_VrimCutterSettings_Bridge, BridgeProTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Calortrans, CDV_VrimCutterSettings_Hpgl, CalortransTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CalortransCT, CDV_VrimCutterSettings_Calortrans, CalortransCTTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSign, CDV_VrimCutterSettings_Hpgl, EastSignTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSignECP, CDV_VrimCutterSettings_EastSign, EastSignECPTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_GerCutter, CDV_VrimCutterSettings_Hpgl, GerCutterTable())
