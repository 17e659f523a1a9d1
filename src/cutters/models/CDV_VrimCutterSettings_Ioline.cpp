#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"

#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {

// The Ioline record: the "origin" brand row with its baud rate and flow control.
TDV_VrimHpglRecordValues IolineStyle(uint64_t features, int64_t baud, int64_t flow)
{
  TDV_VrimHpglRecordValues v = VrimHpglOriginRow(features, 0x100f2d7f);
  v.baud = baud, v.flow = flow;
  return v;
}

const CDV_VrimModelTable& IolineTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(IolineStyle(0x8007, 9600, 1));
  return table;
}

const CDV_VrimModelTable& KingCutTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimHpglRecordValues v = IolineStyle(0x8207, 38400, 1);
    v.curveResolution = 1;
    return MakeHpglRecordTable(v);
  }();
  return table;
}

const CDV_VrimModelTable& GoldcutTable()
{
  static const CDV_VrimModelTable table = MakeHpglRecordTable(IolineStyle(0x8007, 9600, 8));
  return table;
}

const CDV_VrimModelTable& JiaChenTable()
{
  static const CDV_VrimModelTable table = [] {
    TDV_VrimHpglRecordValues v = IolineStyle(0x8007, 9600, 16);
    v.marks = EDV_VrimRegMarksClass::Terrak;
    return MakeHpglRecordTable(v);
  }();
  return table;
}

// A sub-model over its brand's base: the base's SetDefaults first, then the laser cleared (and
// the printer offered).
const CDV_VrimModelTable& SubModelTable(bool printer)
{
  static const CDV_VrimModelTable plain = VrimMakeTable({}, VrimLaserZeroRows(false), std::nullopt, -1, true);
  static const CDV_VrimModelTable withPrinter = VrimMakeTable({}, VrimLaserZeroRows(true), std::nullopt, -1, true);
  return printer ? withPrinter : plain;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Ioline, CDV_VrimCutterSettings_Hpgl, IolineTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Ioline600Ae, CDV_VrimCutterSettings_Ioline, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineClassic, CDV_VrimCutterSettings_Ioline, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineLP, CDV_VrimCutterSettings_Ioline, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineSmartTrac, CDV_VrimCutterSettings_Ioline, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineStudio, CDV_VrimCutterSettings_Ioline, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineSummit, CDV_VrimCutterSettings_Ioline, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineSuper88, CDV_VrimCutterSettings_Ioline, SubModelTable(false))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Jinka, CDV_VrimCutterSettings_Hpgl, IolineTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaJK, CDV_VrimCutterSettings_Jinka, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaGC_ABJ, CDV_VrimCutterSettings_Jinka, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaGC_ASF, CDV_VrimCutterSettings_Jinka, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaPE, CDV_VrimCutterSettings_Jinka, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaXE, CDV_VrimCutterSettings_Jinka, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaXL, CDV_VrimCutterSettings_Jinka, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaYS, CDV_VrimCutterSettings_Jinka, SubModelTable(true))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCut, CDV_VrimCutterSettings_Hpgl, KingCutTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCA, CDV_VrimCutterSettings_KingCut, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCAH, CDV_VrimCutterSettings_KingCut, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCB, CDV_VrimCutterSettings_KingCut, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCBH, CDV_VrimCutterSettings_KingCut, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCT, CDV_VrimCutterSettings_KingCut, SubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCTH, CDV_VrimCutterSettings_KingCut, SubModelTable(false))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Goldcut, CDV_VrimCutterSettings_Hpgl, GoldcutTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_GoldcutJk, CDV_VrimCutterSettings_Goldcut, SubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Kasa, CDV_VrimCutterSettings_Hpgl, GoldcutTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KasaProSeriesIV, CDV_VrimCutterSettings_Kasa, SubModelTable(true))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JiaChen, CDV_VrimCutterSettings_Hpgl, JiaChenTable())
