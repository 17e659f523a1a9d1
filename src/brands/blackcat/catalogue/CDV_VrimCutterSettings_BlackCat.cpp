/*
 * Supplies the constant tables from which the Black Cat settings objects are built. Each table is
 * a function-local static, so it is made on first use and then shared by every settings object of
 * its class.
 */
#include "brands/blackcat/internal/CDV_VrimCutterSettings_BlackCat.h"

namespace {

const CDV_VrimModelTable& BlackCatTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8007, c.scorePressure = true, c.word1 = 0x160fbd7f, c.word2 = 0x240, c.kind = 2;
    // These speeds and forces are repeated in the presets of BlackCatExtras (67 and 50 for
    // cutting, 50 and 30 for the pen), so change both together.
    c.cutSpeed = 67, c.cutForce = 50, c.penSpeed = 50, c.penForce = 30;
    c.colorJobs = c.mergeJobsPerTool = c.msp = c.deviceOption = true;
    return VrimMakeTable(c, VrimHpglDefaultRows(VrimHpglBluetoothDefaults(572, 952, 1, 5)),
                         EDV_VrimRegMarksClass::Terrak, 1);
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
    // Fields not set here, the speeds and forces among them, keep the defaults of
    // TDV_VrimModelConstants.
    c.features = 0x800b, c.scorePressure = true, c.word1 = 0x160fbd7f, c.word2 = 0x240, c.kind = 8;
    return VrimMakeTable(c, VrimHpglDefaultRows(VrimHpglBluetoothDefaults(0, 0, 3, 4)), EDV_VrimRegMarksClass::AutoScan,
                         2);
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_BlackCat::CDV_VrimCutterSettings_BlackCat(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, BlackCatTable(), BlackCatExtras())
{
}

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BlackCatPro, CDV_VrimCutterSettings_Hpgl, BlackCatProTable())
