#include "cutters/models/CDV_VrimCutterSettings_FlyCut.h"

namespace {

// The Terrak-style rows of FlyCut, Dika and Focusbinding: laser (682, 972), software speed,
// layout 1, five port records.
TDV_VrimHpglRecordValues TerrakStyle(int32_t commandLanguage, int64_t units, uint64_t kinds, int64_t baud,
                                     int64_t flow)
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8007, v.scorePressure = true, v.word1 = 0x160fbd7f, v.word2 = 0x240, v.kind = 2;
    v.commandLanguage = commandLanguage;
    v.marks = "CDV_VrimRegMarksTerrak";
    v.laserX = 682, v.laserY = 972;
    v.units = units;
    v.softwareSpeed = true, v.regMarkType = 1;
    v.kinds = kinds;
    v.ports = VrimHpglFivePorts();
    v.baud = baud, v.flow = flow;
    return v;
}

TDV_VrimHpglRecordValues DarvoSL()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8007, v.word1 = 0x102fad7f, v.word2 = 0x40, v.kind = 2, v.commandLanguage = 2;
    v.marks = "CDV_VrimRegMarksTerrak";
    v.regMarkType = 1;
    v.kinds = kVrimConnUsb | kVrimConnSerial;
    v.last = kVrimLastSerial;
    v.ports = VrimHpglFivePorts();
    v.baud = 38400, v.flow = 1;
    return v;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_FlyCut, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(TerrakStyle(1, 800, kVrimConnUsb | kVrimConnPrinter, 38400, 12)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_DarvoSL, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(DarvoSL()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Dika, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(TerrakStyle(2, 1016, kVrimConnUsb | kVrimConnPrinter, 9600, 12)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_FocusBindingFpt, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(TerrakStyle(1, 1016, kVrimConnUsb, 38400, 5)))

// FlyCut "MC" has no capability masks of its own; CutOK has.
CDV_VrimCutterSettings_FlyCutMc::CDV_VrimCutterSettings_FlyCutMc(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                       VRIM_STATIC_TABLE(VrimGazelleStyleTable(0, 0)),
                                                       VrimGazelleStyleExtras(true))
{
}

CDV_VrimCutterSettings_CutOk::CDV_VrimCutterSettings_CutOk(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                       VRIM_STATIC_TABLE(VrimGazelleStyleTable(0xe2d7b, 0x40)),
                                                       VrimGazelleStyleExtras(false))
{
}
