#include "cutters/models/CDV_VrimCutterSettings_BlackCat.h"

namespace {

using S = CDV_VrimCutterSettings;

// The score-pressure switch, word 2 0x240, software speed, usb and bluetooth, five port records,
// 38400 baud.
TDV_VrimHpglRecordValues Bluetooth(uint64_t features, uint64_t word1, int64_t laserX, int64_t laserY,
                                   int32_t markType, int64_t flow)
{
    TDV_VrimHpglRecordValues v;
    v.features = features, v.scorePressure = true, v.word1 = word1, v.word2 = 0x240;
    v.laserX = laserX, v.laserY = laserY;
    v.softwareSpeed = true, v.regMarkType = markType;
    v.kinds = kVrimConnUsb | kVrimConnBluetooth;
    v.ports = VrimHpglFivePorts();
    v.baud = 38400, v.flow = flow;
    return v;
}

// The device option, colour-job and merge-jobs-per-tool switches.
std::vector<CDV_VrimDefaultRow> JobSwitches()
{
    return {VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true), VrimDefault<bool>(0, &S::m_bColorJobFlag, true),
            VrimDefault<bool>(0, &S::m_bOneJobPerTool, true)};
}

TDV_VrimHpglRecordValues BlackCat()
{
    TDV_VrimHpglRecordValues v = Bluetooth(0x8007, 0x160fbd7f, 572, 952, 1, 5);
    v.kind = 2;
    v.cutSpeed = 67, v.cutForce = 50, v.penSpeed = 50, v.penForce = 30;
    v.moreConstructor = JobSwitches();
    v.moreConstructor.push_back(VrimDefault<bool>(0, &S::m_bPresetMoveSpeed, true));
    v.marks = "CDV_VrimRegMarksTerrak";
    return v;
}

const TDV_VrimModelExtras& BlackCatExtras()
{
    static const TDV_VrimModelExtras extras = {{
        {"Copy Paper", 67, 50, true},
        {"Pen", 50, 30, false, true, -1, -1, 50},
    }};
    return extras;
}

TDV_VrimHpglRecordValues BlackCatPro()
{
    TDV_VrimHpglRecordValues v = Bluetooth(0x800b, 0x160fbd7f, 0, 0, 3, 4);
    v.kind = 8;
    v.marks = "CDV_VrimRegMarks_AutoScan";
    v.regMarkMode = 2;
    return v;
}

TDV_VrimHpglRecordValues Terrak(bool pro)
{
    TDV_VrimHpglRecordValues v =
        pro ? Bluetooth(0x800b, 0x60f3d7f, 0, 0, 3, 4) : Bluetooth(0x8007, 0x60f3d7f, 572, 952, 1, 5);
    if (!pro)
        v.kind = 2;
    v.moreConstructor = JobSwitches();
    v.marks = pro ? "CDV_VrimRegMarks_Tessun" : "CDV_VrimRegMarks";
    v.regMarkMode = pro ? 2 : 1;
    v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    v.tcp = 8080;
    return v;
}

}  // namespace

CDV_VrimCutterSettings_BlackCat::CDV_VrimCutterSettings_BlackCat(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                       VRIM_STATIC_TABLE(MakeHpglRecordTable(BlackCat())),
                                                       BlackCatExtras())
{
}

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BlackCatPro, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(BlackCatPro()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Terrak, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Terrak(false)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_TerrakPro, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Terrak(true)))
