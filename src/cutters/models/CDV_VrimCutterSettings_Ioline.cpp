#include "cutters/models/CDV_VrimCutterSettings_Ioline.h"

namespace {

// The Ioline record: the "origin" brand row with usb only, 9600 baud and flow control 1.
TDV_VrimHpglRecordValues Ioline(uint64_t features = 0x8007)
{
    TDV_VrimHpglRecordValues v = VrimHpglOriginRow(features, 0x100f2d7f);
    v.flow = 1;
    return v;
}

TDV_VrimHpglRecordValues KingCut()
{
    TDV_VrimHpglRecordValues v = Ioline(0x8207);
    v.curveResolution = 1;
    v.baud = 38400;
    return v;
}

TDV_VrimHpglRecordValues Goldcut()
{
    TDV_VrimHpglRecordValues v = Ioline();
    v.flow = 8;
    return v;
}

TDV_VrimHpglRecordValues JiaChen()
{
    TDV_VrimHpglRecordValues v = Ioline();
    v.marks = "CDV_VrimRegMarksTerrak";
    v.flow = 16;
    return v;
}

TDV_VrimHpglRecordValues Helo()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8003, v.word1 = 0x100fad7b, v.kind = 2;
    v.marks = "CDV_VrimRegMarksTerrak";
    v.laserX = v.laserY = 445;
    v.regMarkType = 1;
    v.kinds = kVrimConnUsb | kVrimConnPrinter;
    v.ports = VrimHpglFivePorts();
    return v;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Ioline, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Ioline()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Ioline600Ae, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineClassic, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineLP, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineSmartTrac, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineStudio, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineSummit, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_IolineSuper88, CDV_VrimCutterSettings_Ioline, VrimSubModelTable(false))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Jinka, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Ioline()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaJK, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaGC_ABJ, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaGC_ASF, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaPE, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaXE, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaXL, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JinkaYS, CDV_VrimCutterSettings_Jinka, VrimSubModelTable(true))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCut, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(KingCut()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCA, CDV_VrimCutterSettings_KingCut, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCAH, CDV_VrimCutterSettings_KingCut, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCB, CDV_VrimCutterSettings_KingCut, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCBH, CDV_VrimCutterSettings_KingCut, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCT, CDV_VrimCutterSettings_KingCut, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KingCutCTH, CDV_VrimCutterSettings_KingCut, VrimSubModelTable(false))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Goldcut, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Goldcut()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_GoldcutJk, CDV_VrimCutterSettings_Goldcut, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Kasa, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Goldcut()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_KasaProSeriesIV, CDV_VrimCutterSettings_Kasa, VrimSubModelTable(true))

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Helo, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Helo()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_JiaChen, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(JiaChen()))
