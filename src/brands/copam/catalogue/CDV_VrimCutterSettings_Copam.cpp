#include "brands/copam/internal/CDV_VrimCutterSettings_Copam.h"

#include "cutters/models/CDV_VrimOriginRecordTables.h"

namespace {

const CDV_VrimModelTable& CopamTable()
{
  static const CDV_VrimModelTable table = VrimOriginBrandTable(0x8207, 445, kVrimConnUsb, 9600, true);
  return table;
}

const CDV_VrimModelTable& CopamCPTable()
{
  static const CDV_VrimModelTable table = VrimOriginSubModelTable(false, -1, 0);
  return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Copam, CDV_VrimCutterSettings_Hpgl, CopamTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CopamCP, CDV_VrimCutterSettings_Copam, CopamCPTable())
