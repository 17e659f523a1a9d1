/*
 * Builds one shared model table and hands it to the listed-model base for each settings object.
 */
#include "brands/gazelle/internal/CDV_VrimCutterSettings_Gazelle.h"

namespace {

const CDV_VrimModelTable& GazelleTable()
{
  // A function-local static is built on first use, so a constructor running during static
  // initialisation still finds a finished table.
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8005, c.word1 = 0x000e2d7b, c.word2 = 0x40;
    c.cutSpeed = 2, c.cutForce = 2, c.penSpeed = 2, c.penForce = 2;
    return VrimMakeTable(c, VrimHpglDefaultRows(VrimPaperPresetDefaults()), EDV_VrimRegMarksClass::Gazelle, 1);
  }();
  return table;
}

}  // namespace

CDV_VrimCutterSettings_Gazelle::CDV_VrimCutterSettings_Gazelle(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, GazelleTable(), VrimPaperPresetExtras(false))
{
}
