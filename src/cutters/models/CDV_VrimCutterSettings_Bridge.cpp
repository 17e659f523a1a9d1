#include "cutters/models/CDV_VrimCutterSettings_Bridge.h"

namespace {

TDV_VrimModelConstants PlainConstants(uint64_t features)
{
    TDV_VrimModelConstants c;
    c.features = features, c.word1 = 0x100f2d7f, c.word2 = 0x40, c.kind = 2;
    return c;
}

// The SetDefaults of the brand records: laser 445 (or 0), cut mode "origin", layout 1, six port
// records, flow control 1.
TDV_VrimHpglDefaults OriginDefaults(int64_t laser, uint64_t kinds, int64_t baud, bool curveResolution)
{
    TDV_VrimHpglDefaults d;
    d.laserX = d.laserY = laser;
    d.cutMode = 1, d.regMarkType = 1;
    d.curveResolution = curveResolution ? 1 : -1;
    d.kinds = static_cast<int64_t>(kinds);
    d.ports = VrimHpglSixPorts();
    d.baud = baud, d.flow = 1;
    return d;
}

CDV_VrimModelTable PlainTable(uint64_t features, const TDV_VrimHpglDefaults& d, int64_t bladeDefaults = -1)
{
    TDV_VrimModelConstants c = PlainConstants(features);
    c.bladeOffset = c.overcut = bladeDefaults;
    return VrimMakeTable(c, VrimHpglDefaultRows(d), "CDV_VrimRegMarks", 1);
}

const CDV_VrimModelTable& BridgeTable()
{
    static const CDV_VrimModelTable table =
        PlainTable(0x8207, OriginDefaults(445, kVrimConnUsb | kVrimConnSerial, 9600, true));
    return table;
}

const CDV_VrimModelTable& CalortransTable()
{
    static const CDV_VrimModelTable table = PlainTable(0x8207, OriginDefaults(445, kVrimConnUsb, 38400, true));
    return table;
}

const CDV_VrimModelTable& EastSignTable()
{
    static const CDV_VrimModelTable table = PlainTable(0x8007, OriginDefaults(445, kVrimConnUsb, 57600, false));
    return table;
}

const CDV_VrimModelTable& CopamTable()
{
    static const CDV_VrimModelTable table = PlainTable(0x8207, OriginDefaults(445, kVrimConnUsb, 9600, true));
    return table;
}

const CDV_VrimModelTable& CotekTable()
{
    static const CDV_VrimModelTable table = PlainTable(0x8007, OriginDefaults(0, kVrimConnUsb, 9600, false), 0);
    return table;
}

const CDV_VrimModelTable& GerCutterTable()
{
    static const CDV_VrimModelTable table = [] {
        TDV_VrimModelConstants c;
        c.features = 0x8003, c.word1 = 0xc0d7b;
        TDV_VrimHpglDefaults d;
        d.laserX = d.laserY = 445;
        return VrimMakeTable(c, VrimHpglDefaultRows(d), nullptr, 0);
    }();
    return table;
}

// The sub-models: the base's SetDefaults, then the laser cleared, the printer added where asked
// and the line speed written again where the row names it.
CDV_VrimModelTable SubTable(bool printer, int64_t baud = -1, int64_t bladeDefaults = -1)
{
    TDV_VrimModelConstants c;
    c.bladeOffset = c.overcut = bladeDefaults;
    std::vector<CDV_VrimDefaultRow> rows = VrimLaserZeroRows(printer);
    if (baud >= 0)
        rows.push_back(VrimLineDefault(kVrimDefaultsLine, CDV_VrimDefaultRow::Target::LineBaud, baud));
    return VrimMakeTable(c, rows, nullptr, -1, true);
}

const CDV_VrimModelTable& BridgeProTable()
{
    static const CDV_VrimModelTable table = SubTable(true);
    return table;
}

const CDV_VrimModelTable& CalortransCTTable()
{
    static const CDV_VrimModelTable table = SubTable(false);
    return table;
}

const CDV_VrimModelTable& EastSignECPTable()
{
    static const CDV_VrimModelTable table = SubTable(true, 57600);
    return table;
}

const CDV_VrimModelTable& CopamCPTable()
{
    static const CDV_VrimModelTable table = SubTable(false, -1, 0);
    return table;
}

}  // namespace

VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Bridge, CDV_VrimCutterSettings_Hpgl, BridgeTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_BridgePro, CDV_VrimCutterSettings_Bridge, BridgeProTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Calortrans, CDV_VrimCutterSettings_Hpgl, CalortransTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CalortransCT, CDV_VrimCutterSettings_Calortrans, CalortransCTTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSign, CDV_VrimCutterSettings_Hpgl, EastSignTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_EastSignECP, CDV_VrimCutterSettings_EastSign, EastSignECPTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Copam, CDV_VrimCutterSettings_Hpgl, CopamTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_CopamCP, CDV_VrimCutterSettings_Copam, CopamCPTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_Cotek, CDV_VrimCutterSettings_Hpgl, CotekTable())
VRIM_TABLE_MODEL_CTOR(CDV_VrimCutterSettings_GerCutter, CDV_VrimCutterSettings_Hpgl, GerCutterTable())
