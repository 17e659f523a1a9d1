/*
 * Makes the tables of "origin" records in two ways: a brand table is a full record row with some
 * values replaced, while a sub-model table holds only the differences and relies on the base's
 * SetDefaults running first.
 */
#include "cutters/models/CDV_VrimOriginRecordTables.h"

#include <vector>

#include "cutters/models/CDV_VrimHpglRecordTable.h"

CDV_VrimModelTable VrimOriginBrandTable(uint64_t features, int64_t laser, uint64_t kinds, int64_t baud,
                                        bool curveResolution, int64_t bladeDefaults)
{
  TDV_VrimHpglRecordValues v = VrimHpglOriginRow(features, 0x100f2d7f);
  v.bladeOffset = v.overcut = bladeDefaults;
  v.laserX = v.laserY = laser;
  v.curveResolution = curveResolution ? 1 : -1;
  v.kinds = static_cast<int64_t>(kinds);
  v.baud = baud, v.flow = 1;
  return MakeHpglRecordTable(v);
}

CDV_VrimModelTable VrimOriginSubModelTable(bool printer, int64_t baud, int64_t bladeDefaults)
{
  TDV_VrimModelConstants c;
  c.bladeOffset = c.overcut = bladeDefaults;
  std::vector<CDV_VrimDefaultRow> rows = VrimLaserZeroRows(printer);
  if (baud >= 0)
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, CDV_VrimDefaultRow::Target::LineBaud, baud));
  // The true is baseFirst: the zero laser rows must follow the base's, or its laser values would
  // win.
  return VrimMakeTable(c, rows, std::nullopt, -1, true);
}
