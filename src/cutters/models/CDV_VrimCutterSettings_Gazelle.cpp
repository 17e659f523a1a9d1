#include "cutters/internal/models/CDV_VrimCutterSettings_Gazelle.h"

namespace {

const CDV_VrimModelTable& GazelleTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8005, c.word1 = 0x000e2d7b, c.word2 = 0x40;
    c.cutSpeed = 2, c.cutForce = 2, c.penSpeed = 2, c.penForce = 2;
    return VrimMakeTable(c, VrimHpglDefaultRows(VrimGazelleStyleDefaults()), EDV_VrimRegMarksClass::Gazelle, 1);
  }();
  return table;
}

TDV_VrimModelExtras GazelleStyleExtras(bool penIsDraw)
{
  TDV_VrimModelExtras extras;
  extras.presets = {
      {"Copy Paper", 2, 2, 0, true},
      {"Construction Paper", 2, 4},
      {"Cardstock", 1, 5},
      {"Vellum", 2, 3},
      {"Vinyl", 2, 2},
      {"Pen", 2, 2, penIsDraw ? 1 : 0, false, true},
  };
  extras.dataAndStopBitsOnly = true;
  extras.readTimeout = 500;
  extras.writeTimeout = 0;
  extras.further3 = 500;
  return extras;
}

}  // namespace

TDV_VrimHpglDefaults VrimGazelleStyleDefaults()
{
  TDV_VrimHpglDefaults d;
  d.laserX = 750, d.laserY = 500;
  d.units = 1000;
  d.kinds = kVrimConnUsb | kVrimConnPrinter;
  // The packed word is not written whole: the extras set its data and stop bits.
  d.format = -1;
  d.flow = 0;
  return d;
}

const TDV_VrimModelExtras& VrimGazelleStyleExtras(bool penIsDraw)
{
  static const TDV_VrimModelExtras cutPen = GazelleStyleExtras(false);
  static const TDV_VrimModelExtras drawPen = GazelleStyleExtras(true);
  return penIsDraw ? drawPen : cutPen;
}

CDV_VrimCutterSettings_Gazelle::CDV_VrimCutterSettings_Gazelle(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, GazelleTable(), VrimGazelleStyleExtras(false))
{
}
