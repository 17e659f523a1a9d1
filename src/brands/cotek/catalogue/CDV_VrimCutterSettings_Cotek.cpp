#include "brands/cotek/internal/CDV_VrimCutterSettings_Cotek.h"

#include "cutters/models/CDV_VrimOriginRecordTables.h"

namespace {

// The "origin" brand row with laser 0 and the "Blade" preset's values 0.
const CDV_VrimModelTable& CotekTable()
{
  static const CDV_VrimModelTable table = VrimOriginBrandTable(0x8007, 0, kVrimConnUsb, 9600, false, 0);
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Cotek, CDV_VrimCutterSettings_Hpgl, CotekTable())
