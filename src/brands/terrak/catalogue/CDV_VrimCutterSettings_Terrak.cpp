/*
 * Builds the two constant tables behind the Terrak settings classes, one for the Pro model and one
 * for the rest, from a single function that branches on the model.
 */
#include "brands/terrak/internal/CDV_VrimCutterSettings_Terrak.h"

namespace {

CDV_VrimModelTable TerrakTable(bool pro)
{
  TDV_VrimModelConstants c;
  c.features = pro ? 0x800b : 0x8007, c.scorePressure = true, c.word1 = 0x60f3d7f, c.word2 = 0x240;
  if (!pro)
    c.kind = 2;
  c.deviceOption = c.colorJobs = c.mergeJobsPerTool = true;
  // Only the starting numbers differ by model; the ports and the tcp number set below apply to
  // both.
  TDV_VrimHpglDefaults d = pro ? VrimHpglBluetoothDefaults(0, 0, 3, 4) : VrimHpglBluetoothDefaults(572, 952, 1, 5);
  d.ports = VrimPortsWithTcp(VrimHpglFivePorts());
  d.tcp = 8080;
  return VrimMakeTable(c, VrimHpglDefaultRows(d), pro ? EDV_VrimRegMarksClass::Tessun : EDV_VrimRegMarksClass::Standard,
                       pro ? 2 : 1);
}

const CDV_VrimModelTable& TerrakRecordTable()
{
  // Built on the first call and kept, so later settings objects get the same table.
  static const CDV_VrimModelTable table = TerrakTable(false);
  return table;
}

const CDV_VrimModelTable& TerrakProTable()
{
  static const CDV_VrimModelTable table = TerrakTable(true);
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Terrak, CDV_VrimCutterSettings_Hpgl, TerrakRecordTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_TerrakPro, CDV_VrimCutterSettings_Hpgl, TerrakProTable())
