#include "cutters/models/CDV_VrimCutterSettings_FlyCut.h"

namespace {

// The Terrak-style constructor values of FlyCut, Dika and Focusbinding.
TDV_VrimModelConstants TerrakStyleConstants(int32_t commandLanguage)
{
    TDV_VrimModelConstants c;
    c.features = 0x8007, c.scorePressure = true, c.word1 = 0x160fbd7f, c.word2 = 0x240, c.kind = 2;
    c.commandLanguage = commandLanguage;
    return c;
}

// Laser (682, 972), software speed, layout 1, five port records.
TDV_VrimHpglDefaults TerrakStyleDefaults(int64_t units, uint64_t kinds, int64_t baud, int64_t flow)
{
    TDV_VrimHpglDefaults d;
    d.laserX = 682, d.laserY = 972;
    d.units = units;
    d.softwareSpeed = 1, d.regMarkType = 1;
    d.kinds = static_cast<int64_t>(kinds);
    d.baud = baud, d.flow = flow;
    return d;
}

const CDV_VrimModelTable& FlyCutTable()
{
    static const CDV_VrimModelTable table =
        VrimMakeTable(TerrakStyleConstants(1), VrimHpglDefaultRows(TerrakStyleDefaults(800, 0x41, 38400, 12)),
                      "CDV_VrimRegMarksTerrak", 1);
    return table;
}

const CDV_VrimModelTable& DikaTable()
{
    static const CDV_VrimModelTable table =
        VrimMakeTable(TerrakStyleConstants(2), VrimHpglDefaultRows(TerrakStyleDefaults(1016, 0x41, 9600, 12)),
                      "CDV_VrimRegMarksTerrak", 1);
    return table;
}

const CDV_VrimModelTable& FocusBindingTable()
{
    static const CDV_VrimModelTable table =
        VrimMakeTable(TerrakStyleConstants(1), VrimHpglDefaultRows(TerrakStyleDefaults(1016, 0x1, 38400, 5)),
                      "CDV_VrimRegMarksTerrak", 1);
    return table;
}

const CDV_VrimModelTable& DarvoSLTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_VrimModelConstants c;
        c.features = 0x8007, c.word1 = 0x102fad7f, c.word2 = 0x40, c.kind = 2, c.commandLanguage = 2;
        TDV_VrimHpglDefaults d;
        d.regMarkType = 1;
        d.kinds = kVrimConnUsb | kVrimConnSerial;
        d.last = kVrimLastSerial;
        d.baud = 38400, d.flow = 1;
        return VrimMakeTable(c, VrimHpglDefaultRows(d), "CDV_VrimRegMarksTerrak", 1);
    }();
    return table;
}

// CutOK and FlyCut "MC": the Gazelle-style defaults; CutOK also has capability words.
CDV_VrimModelTable GazelleStyleTable(bool words)
{
    TDV_VrimModelConstants c;
    c.features = 0x8005;
    if (words)
        c.word1 = 0xe2d7b, c.word2 = 0x40;
    c.cutSpeed = 2, c.cutForce = 2, c.penSpeed = 2, c.penForce = 2;
    return VrimMakeTable(c, VrimHpglDefaultRows(VrimGazelleStyleDefaults()), "CDV_VrimRegMarksGazelle", 1);
}

const CDV_VrimModelTable& CutOkTable()
{
    static const CDV_VrimModelTable table = GazelleStyleTable(true);
    return table;
}

const CDV_VrimModelTable& FlyCutMcTable()
{
    static const CDV_VrimModelTable table = GazelleStyleTable(false);
    return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_FlyCut, CDV_VrimCutterSettings_Hpgl, FlyCutTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_DarvoSL, CDV_VrimCutterSettings_Hpgl, DarvoSLTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Dika, CDV_VrimCutterSettings_Hpgl, DikaTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_FocusBindingFpt, CDV_VrimCutterSettings_Hpgl, FocusBindingTable())

CDV_VrimCutterSettings_FlyCutMc::CDV_VrimCutterSettings_FlyCutMc(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, FlyCutMcTable(), VrimGazelleStyleExtras(true))
{
}

CDV_VrimCutterSettings_CutOk::CDV_VrimCutterSettings_CutOk(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName, CutOkTable(), VrimGazelleStyleExtras(false))
{
}
