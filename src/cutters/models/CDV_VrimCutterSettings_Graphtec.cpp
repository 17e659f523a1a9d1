#include "cutters/models/CDV_VrimCutterSettings_Graphtec.h"

#include "cutters/models/CDV_VrimModelRows.h"

namespace {

using S = CDV_VrimCutterSettings;

CDV_VrimModelTable GraphtecTable()
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x200015, v.word1 = 0x160f317b, v.word2 = 0x200, v.kind = 8, v.scorePressure = true;
    v.cutSpeed = 10, v.cutForce = 10, v.penSpeed = 10, v.penForce = 10, v.bladeOffset = 0, v.overcut = 0;
    v.moreConstructor = {
        VrimDefault<bool>(0, &S::m_bShowBladeValues, false),
        VrimDefault<bool>(0, &S::m_bListUserBladePresets, false),
        VrimDefault<bool>(0, &S::m_bNoFc18, true),
    };
    v.marks = "CDV_VrimRegMarks_Graphtec";
    v.regMarkMode = 2;
    v.units = 254;
    v.commandLanguageDefault = 3;
    v.kinds = kVrimConnUsb | kVrimConnSerial | kVrimConnTcp | kVrimConnPrinter;
    v.ports = VrimPortsWithTcp(VrimHpglSixPorts());
    v.tcp = 9100;
    v.moreDefaults = {VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, 0),
                      VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, 0)};
    CDV_VrimModelTable table = MakeHpglRecordTable(v);
    // The line keeps its base values but for the TCP port.
    VrimEraseRows(table.m_vecDefaults, [](const CDV_VrimDefaultRow& row) {
        using Target = CDV_VrimDefaultRow::Target;
        return row.m_eTarget == Target::LineBaud || row.m_eTarget == Target::LineParity ||
               row.m_eTarget == Target::LineFormat || row.m_eTarget == Target::LineFlow;
    });
    return table;
}

}  // namespace

CDV_VrimCutterSettings_Graphtec::CDV_VrimCutterSettings_Graphtec(CDV_VrimCutter* cutter, const char* modelName)
    : CDV_VrimGpglModelSettings(cutter, modelName, VRIM_STATIC_TABLE(GraphtecTable()))
{
    // The record gives itself its own defaults at once; registration repeats them.
    SetDefaults(0xfffff);
}
