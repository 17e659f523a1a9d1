#include "brands/katana/internal/CDV_VrimCutterSettings_Katana.h"

namespace {

const CDV_VrimModelTable& KatanaTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8003, c.scorePressure = true, c.word1 = 0x060c117b, c.word2 = 0x200;
    c.cutSpeed = 2, c.cutForce = 40, c.penSpeed = 2, c.penForce = 30;
    TDV_VrimHpglDefaults d;
    d.laserX = 572, d.laserY = 952;
    d.kinds = kVrimConnUsb;
    return VrimMakeTable(c, VrimHpglDefaultRows(d), std::nullopt, -1);
  }();
  return table;
}

const TDV_VrimModelExtras& KatanaExtras()
{
  static const TDV_VrimModelExtras extras = {{{"Copy Paper", 2, 40, 0, true}}};
  return extras;
}

}  // namespace

CDV_VrimCutterSettings_Katana::CDV_VrimCutterSettings_Katana(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, KatanaTable(), KatanaExtras())
{
}
