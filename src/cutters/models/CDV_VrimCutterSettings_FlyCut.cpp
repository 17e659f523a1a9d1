#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

// The laser rows of FlyCut, Dika and Focusbinding.
const CDV_VrimModelTable& FlyCutTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(VrimHpglLaserRow(1, 800, 0x41, 38400, 12));
  return table;
}

const CDV_VrimModelTable& DikaTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(VrimHpglLaserRow(2, 1016, 0x41, 9600, 12));
  return table;
}

const CDV_VrimModelTable& FocusBindingTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(VrimHpglLaserRow(1, 1016, 0x1, 38400, 5));
  return table;
}

// CutOK and FlyCut "MC": the paper-preset defaults; CutOK also has capability words.
CDV_VrimModelTable PaperPresetTable(bool words)
{
  TDV_VrimModelConstants c;
  c.features = 0x8005;
  if (words)
    c.word1 = 0xe2d7b, c.word2 = 0x40;
  c.cutSpeed = 2, c.cutForce = 2, c.penSpeed = 2, c.penForce = 2;
  return VrimMakeTable(c, VrimHpglDefaultRows(VrimPaperPresetDefaults()), EDV_VrimRegMarksClass::Gazelle, 1);
}

const CDV_VrimModelTable& CutOkTable()
{
  static const CDV_VrimModelTable table = PaperPresetTable(true);
  return table;
}

const CDV_VrimModelTable& FlyCutMcTable()
{
  static const CDV_VrimModelTable table = PaperPresetTable(false);
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_FlyCut, CDV_VrimCutterSettings_Hpgl, FlyCutTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Dika, CDV_VrimCutterSettings_Hpgl, DikaTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_FocusBindingFpt, CDV_VrimCutterSettings_Hpgl, FocusBindingTable())

CDV_VrimCutterSettings_FlyCutMc::CDV_VrimCutterSettings_FlyCutMc(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, FlyCutMcTable(), VrimPaperPresetExtras(true))
{
}

CDV_VrimCutterSettings_CutOk::CDV_VrimCutterSettings_CutOk(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, CutOkTable(), VrimPaperPresetExtras(false))
{
}
