#include "brands/brother/internal/CDV_VrimCutterSettings_Brother.h"

namespace {

const CDV_VrimModelTable& BrotherTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.bladeOffset = c.overcut = 0, c.word1 = 0x102a015b, c.word2 = 0x80;
    // Laser 0, 96 units per inch, cut mode 0, five port records; no connection kind.
    TDV_VrimHpglDefaults d;
    d.units = 96, d.cbw = 0, d.cma = 33;
    d.kinds = 0;
    d.flow = 4;
    d.last = -1;  // the last connection keeps its value
    return VrimMakeTable(c, VrimHpglDefaultRows(d), std::nullopt, 0);
  }();
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Brother, CDV_VrimCutterSettings, BrotherTable())
