#include "cutters/models/CDV_VrimCutterSettings_Janome.h"

#include "cutters/regmarks/CDV_VrimRegMarksBase.h"

namespace {

using S = CDV_VrimCutterSettings;

// Gerber's row; Katana's is the same with usb alone, its own preset defaults and no mark set.
TDV_VrimHpglRecordValues Gerber()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x5, v.scorePressure = true, v.word1 = 0x120e1d7b, v.word2 = 0x240;
    v.marks = "CDV_VrimRegMarksRoland";
    v.regMarkMode = 2;
    v.laserX = 572, v.laserY = 952;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnPrinter;
    v.ports = VrimHpglFivePorts();
    return v;
}

TDV_VrimHpglRecordValues Katana()
{
    TDV_VrimHpglRecordValues v = Gerber();
    v.features = 0x8003, v.word1 = 0x060c117b, v.word2 = 0x200;
    v.cutSpeed = 2, v.cutForce = 40, v.penSpeed = 2, v.penForce = 30;
    v.marks = nullptr;
    v.regMarkMode = 0;
    v.kinds = kVrimConnUsb;
    return v;
}

const TDV_VrimModelExtras& KatanaExtras()
{
    static const TDV_VrimModelExtras extras = {{{"Copy Paper", 2, 40, true}}};
    return extras;
}

TDV_VrimHpglRecordValues Janome()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x800b, v.scorePressure = true, v.word1 = 0x060f3d7b, v.word2 = 0x240, v.kind = 8;
    v.cutSpeed = 50, v.cutForce = 30, v.penSpeed = 50, v.penForce = 20;
    v.moreConstructor = {
        VrimDefault<bool>(0, &S::m_bAllowNegativeCoords, true),  // the device option
        VrimDefault<bool>(0, &S::m_bOneJobPerTool, true),
        VrimDefault<bool>(0, &S::m_bModelSwitch, true),
    };
    v.marks = "CDV_VrimRegMarks_Tessun";
    v.softwareSpeed = true, v.regMarkType = 3;
    v.kinds = kVrimConnUsb | kVrimConnBluetooth | kVrimConnTcp;
    v.ports = VrimPortsWithTcp(VrimHpglFivePorts());
    v.baud = 38400, v.tcp = 8080;
    return v;
}

const TDV_VrimModelExtras& JanomeExtras()
{
    static const TDV_VrimModelExtras extras = {{
        {"Cardstock (Medium)", 50, 45, true},
        {"Cardstock (Heavy)", 50, 55},
        {"Craft Foam", 50, 65},
        {"Fabric (Light)", 50, 45},
        {"Fabric (Heavy)", 50, 50},
        {"Magnet", 50, 65},
        {"Paper (Copy/Printer)", 50, 20},
        {"Vellum (Light)", 50, 25},
        {"Vinyl", 50, 45},
        {"Pen", 50, 30, false, true},
    }};
    return extras;
}

}  // namespace

CDV_VrimCutterSettings_JanomeArtisticCut::CDV_VrimCutterSettings_JanomeArtisticCut(CDV_VrimCutter* cutter,
                                                                                   const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                       VRIM_STATIC_TABLE(MakeHpglRecordTable(Janome())),
                                                       JanomeExtras()),
      m_pMarks2(CreateRegMarks("CDV_VrimRegMarks", cutter))
{
    if (m_pMarks2)
        m_pMarks2->SetDefaults();
}

CDV_VrimCutterSettings_JanomeArtisticCut::~CDV_VrimCutterSettings_JanomeArtisticCut() = default;

CDV_VrimCutterSettings_Katana::CDV_VrimCutterSettings_Katana(CDV_VrimCutter* cutter, const char* modelName)
    : TDV_VrimListedModel<CDV_VrimCutterSettings_Hpgl>(cutter, modelName,
                                                       VRIM_STATIC_TABLE(MakeHpglRecordTable(Katana())),
                                                       KatanaExtras())
{
}

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Gerber, CDV_VrimCutterSettings_Hpgl, MakeHpglRecordTable(Gerber()))
