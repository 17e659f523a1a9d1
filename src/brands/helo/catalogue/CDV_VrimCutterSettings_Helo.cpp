/*
 * Builds the brand's model table once, on first use, from its constants and the HP-GL defaults,
 * with both laser offsets starting at the same value, 445.
 */
#include "brands/helo/internal/CDV_VrimCutterSettings_Helo.h"

namespace {

const CDV_VrimModelTable& HeloTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimModelConstants c;
    c.features = 0x8003, c.word1 = 0x100fad7b, c.kind = 2;
    TDV_VrimHpglDefaults d;
    d.laserX = d.laserY = 445;
    d.regMarkType = 1;
    d.kinds = kVrimConnUsb | kVrimConnPrinter;
    return VrimMakeTable(c, VrimHpglDefaultRows(d), EDV_VrimRegMarksClass::Terrak, 1);
  }();
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Helo, CDV_VrimCutterSettings_Hpgl, HeloTable())
