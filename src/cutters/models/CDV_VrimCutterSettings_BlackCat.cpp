#include "cutters/internal/models/CDV_VrimCutterSettings_BlackCat.h"

namespace {

// Software speed, usb and bluetooth, five port records, 38400 baud.
TDV_VrimHpglDefaults BluetoothDefaults(int64_t laserX, int64_t laserY, int32_t markType, int64_t flow)
{
  TDV_VrimHpglDefaults d;
  d.laserX = laserX, d.laserY = laserY;
  d.softwareSpeed = 1, d.regMarkType = markType;
  d.kinds = kVrimConnUsb | kVrimConnBluetooth;
  d.baud = 38400, d.flow = flow;
  return d;
}

const CDV_VrimModelTable& BlackCatTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8007, c.scorePressure = true, c.word1 = 0x160fbd7f, c.word2 = 0x240, c.kind = 2;
    c.cutSpeed = 67, c.cutForce = 50, c.penSpeed = 50, c.penForce = 30;
    c.colorJobs = c.mergeJobsPerTool = c.msp = c.deviceOption = true;
    return VrimMakeTable(c, VrimHpglDefaultRows(BluetoothDefaults(572, 952, 1, 5)), EDV_VrimRegMarksClass::Terrak, 1);
  }();
  return table;
}

const TDV_VrimModelExtras& BlackCatExtras()
{
  static const TDV_VrimModelExtras extras = {{
      {"Copy Paper", 67, 50, 0, true},
      {"Pen", 50, 30, 1, false, true},
  }};
  return extras;
}

const CDV_VrimModelTable& BlackCatProTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x800b, c.scorePressure = true, c.word1 = 0x160fbd7f, c.word2 = 0x240, c.kind = 8;
    return VrimMakeTable(c, VrimHpglDefaultRows(BluetoothDefaults(0, 0, 3, 4)), EDV_VrimRegMarksClass::AutoScan, 2);
  }();
  return table;
}

CDV_VrimModelTable TerrakTable(bool pro)
{
  TDV_VrimModelConstants c;
  c.features = pro ? 0x800b : 0x8007, c.scorePressure = true, c.word1 = 0x60f3d7f, c.word2 = 0x240;
  if (!pro)
    c.kind = 2;
  c.deviceOption = c.colorJobs = c.mergeJobsPerTool = true;
  TDV_VrimHpglDefaults d = pro ? BluetoothDefaults(0, 0, 3, 4) : BluetoothDefaults(572, 952, 1, 5);
  d.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  d.tcp = 8080;
  return VrimMakeTable(c, VrimHpglDefaultRows(d), pro ? EDV_VrimRegMarksClass::Tessun : EDV_VrimRegMarksClass::Standard,
                       pro ? 2 : 1);
}

const CDV_VrimModelTable& TerrakRecordTable()
{
  static const CDV_VrimModelTable table = TerrakTable(false);
  return table;
}

const CDV_VrimModelTable& TerrakProTable()
{
  static const CDV_VrimModelTable table = TerrakTable(true);
  return table;
}

}  // namespace

CDV_VrimCutterSettings_BlackCat::CDV_VrimCutterSettings_BlackCat(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, BlackCatTable(), BlackCatExtras())
{
}

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BlackCatPro, CDV_VrimCutterSettings_Hpgl, BlackCatProTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Terrak, CDV_VrimCutterSettings_Hpgl, TerrakRecordTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_TerrakPro, CDV_VrimCutterSettings_Hpgl, TerrakProTable())
