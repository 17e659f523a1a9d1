#include "brands/cotek/internal/CDV_VrimCutterSettings_Cotek.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

// The "origin" brand row with laser 0, flow control 1 and the "Blade" preset's values 0.
const CDV_VrimModelTable& CotekTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimHpglRecordValues v = VrimHpglOriginRow(0x8007, 0x100f2d7f);
    v.bladeOffset = v.overcut = 0;
    v.laserX = v.laserY = 0;
    v.curveResolution = -1;
    v.kinds = static_cast<int64_t>(kVrimConnUsb);
    v.baud = 9600, v.flow = 1;
    return MakeHpglRecordTable(v);
  }();
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Cotek, CDV_VrimCutterSettings_Hpgl, CotekTable())
