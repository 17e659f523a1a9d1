/*
 * Fills value rows for HP-GL records and flattens such a row into a model table. The row builders
 * start from the struct's own defaults and change only what their kind of record needs, so an
 * untouched value keeps its default, and one left at -1 yields no table row. A caller may still
 * change values before it passes the row to MakeHpglRecordTable; later changes to the row don't
 * reach the table.
 */
#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {
using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;
}  // namespace

TDV_VrimHpglRecordValues VrimHpglOriginRow(uint64_t features, uint64_t word1)
{
  TDV_VrimHpglRecordValues v;
  v.features = features, v.word1 = word1, v.word2 = 0x40, v.kind = 2;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.laserX = v.laserY = 445;
  v.cutMode = 1, v.regMarkType = 1;
  v.ports = VrimHpglSixPorts();
  return v;
}

// Kind, word 2 and regMarkType stay at -1, 0 and -1, so the table gets no row for them and leaves
// those three settings alone.
TDV_VrimHpglRecordValues VrimHpglOriginUsbOnlyRow(uint64_t word1, int64_t baud, int64_t flow)
{
  TDV_VrimHpglRecordValues v;
  v.features = 0x8003, v.word1 = word1;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.regMarkMode = 0;
  v.laserX = v.laserY = 445;
  v.cutMode = 1;
  v.ports = VrimHpglFivePorts();
  v.baud = baud, v.flow = flow;
  return v;
}

TDV_VrimHpglRecordValues VrimHpglSensorDmplRow(uint64_t features, uint64_t word1, uint64_t kinds,
                                               EDV_VrimRegMarksClass marks)
{
  TDV_VrimHpglRecordValues v;
  v.features = features, v.word1 = word1, v.word2 = 0x40, v.kind = 8;
  v.commandLanguage = 2;
  // Lands behind the rows of VrimConstantRows. forceScan stays -1, so this is the row's one entry
  // for the scan flags.
  v.moreConstructor = {VrimDefault<uint64_t>(0, &S::m_nRegMarkScanFlags, 1)};
  v.marks = marks;
  v.regMarkMode = 2;
  v.softwareSpeed = true;
  v.regMarkType = 3;
  v.kinds = kinds;
  v.ports = VrimHpglFivePorts();
  v.flow = 8;
  return v;
}

TDV_VrimHpglRecordValues VrimHpglScoreRow(uint64_t kinds, int64_t flow)
{
  TDV_VrimHpglRecordValues v;
  v.features = 0x8007, v.word1 = 0x160f3d7f, v.word2 = 0x240, v.kind = 2;
  v.scorePressure = true;
  // 0 is a real value here: the later test is value >= 0, so both fields get a row with 0, where
  // the default -1 would add none.
  v.bladeOffset = v.overcut = 0;
  v.marks = EDV_VrimRegMarksClass::Standard;
  v.cutMode = 1, v.regMarkType = 1;
  v.kinds = kinds;
  v.ports = VrimHpglSixPorts();
  v.flow = flow;
  return v;
}

TDV_VrimHpglRecordValues VrimHpglLaserRow(int32_t commandLanguage, int64_t units, uint64_t kinds, int64_t baud,
                                          int64_t flow)
{
  TDV_VrimHpglRecordValues v;
  v.features = 0x8007, v.word1 = 0x160fbd7f, v.word2 = 0x240, v.kind = 2;
  v.scorePressure = true;
  v.commandLanguage = commandLanguage;
  v.marks = EDV_VrimRegMarksClass::Terrak;
  v.laserX = 682, v.laserY = 972;
  v.units = units;
  v.softwareSpeed = true, v.regMarkType = 1;
  v.kinds = static_cast<int64_t>(kinds);
  v.ports = VrimHpglFivePorts();
  v.baud = baud, v.flow = flow;
  return v;
}

std::vector<Row> VrimHpglAfterCutRows()
{
  return {
      VrimDefault<int32_t>(kVrimDefaultsJob, &S::m_nAfterCut, 1),
      VrimDefault<double>(kVrimDefaultsJob, &S::m_dAfterCutAdvance, 1.0),
      VrimDefault<bool>(kVrimDefaultsJob, &S::m_bSelectionOnly, false),
      VrimDefault<bool>(kVrimDefaultsJob, &S::m_bMirrorH, false),
      VrimDefault<bool>(kVrimDefaultsJob, &S::m_bMirrorV, false),
  };
}

std::vector<Row> VrimHpglSetOriginRows()
{
  return {
      VrimDefault<double>(kVrimDefaultsOriginOffset, &S::m_dSetOriginX, 0.0),
      VrimDefault<double>(kVrimDefaultsOriginOffset, &S::m_dSetOriginY, 0.0),
  };
}

std::vector<Row> VrimJoinRows(std::vector<Row> first, const std::vector<Row>& second)
{
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

CDV_VrimModelTable MakeHpglRecordTable(const TDV_VrimHpglRecordValues& v)
{
  // The record struct derives from both value structs, so the same v serves as the constructor
  // constants and as the SetDefaults values. moreDefaults go behind the common rows and keep their
  // own order.
  CDV_VrimModelTable table =
      VrimMakeTable(v, VrimJoinRows(VrimHpglDefaultRows(v), v.moreDefaults), v.marks, v.regMarkMode);
  table.m_vecConstructor.insert(table.m_vecConstructor.end(), v.moreConstructor.begin(), v.moreConstructor.end());
  table.m_nMarkType = v.markType;
  return table;
}
