#include "cutters/models/CDV_VrimCutterSettings_Bridge.h"

namespace {

// The brand records: the "origin" brand row with its connections, baud rate, flow control 1 and,
// where given, curve resolution 1.
TDV_VrimHpglRecordValues Origin(uint64_t features, uint64_t kinds, int64_t baud, bool curveResolution)
{
    TDV_VrimHpglRecordValues v = VrimHpglOriginRow(features, 0x100f2d7f);
    v.kinds = kinds;
    v.baud = baud, v.flow = 1;
    if (curveResolution)
        v.curveResolution = 1;
    return v;
}

TDV_VrimHpglRecordValues Cotek()
{
    TDV_VrimHpglRecordValues v = Origin(0x8007, kVrimConnUsb, 9600, false);
    v.laserX = v.laserY = 0;
    v.bladeOffset = v.overcut = 0;
    return v;
}

TDV_VrimHpglRecordValues GerCutter()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8003, v.word1 = 0xc0d7b;
    v.regMarkMode = 0;
    v.laserX = v.laserY = 445;
    v.ports = VrimHpglFivePorts();
    return v;
}

std::vector<CDV_VrimDefaultRow> NoBladeDefaults()
{
    return {VrimDefault<int64_t>(0, &CDV_VrimCutterSettings::m_nDefaultBladeOffset, 0),
            VrimDefault<int64_t>(0, &CDV_VrimCutterSettings::m_nDefaultOvercut, 0)};
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Bridge, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(Origin(0x8207, kVrimConnUsb | kVrimConnSerial, 9600, true)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BridgePro, CDV_VrimCutterSettings_Bridge, VrimSubModelTable(true))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Calortrans, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(Origin(0x8207, kVrimConnUsb, 38400, true)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CalortransCT, CDV_VrimCutterSettings_Calortrans, VrimSubModelTable(false))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSign, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(Origin(0x8007, kVrimConnUsb, 57600, false)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSignECP, CDV_VrimCutterSettings_EastSign,
                      VrimSubModelTable(true, {VrimLineDefault(kVrimDefaultsLine, CDV_VrimDefaultRow::Target::LineBaud,
                                                               57600)}))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Copam, CDV_VrimCutterSettings_Hpgl,
                      MakeHpglRecordTable(Origin(0x8207, kVrimConnUsb, 9600, true)))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CopamCP, CDV_VrimCutterSettings_Copam,
                      VrimSubModelTable(false, {}, NoBladeDefaults()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Cotek, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Cotek()))
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_GerCutter, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(GerCutter()))
