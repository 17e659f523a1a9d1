#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {
using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;
}  // namespace

const std::vector<TDV_VrimPortRow> kVrimHpglFivePorts = {{kVrimPortSlotUsb, kVrimPortUsb},
                                                         {kVrimPortSlotSerial, kVrimPortSerial},
                                                         {kVrimPortSlotParallel, kVrimPortParallel},
                                                         {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                                                         {kVrimPortSlotLocalNet, kVrimPortLocalNet}};

const std::vector<TDV_VrimPortRow> kVrimHpglSixPorts = {{kVrimPortSlotUsb, kVrimPortUsb},
                                                        {kVrimPortSlotSerial, kVrimPortSerial},
                                                        {kVrimPortSlotParallel, kVrimPortParallel},
                                                        {kVrimPortSlotPrinter, kVrimPortPrinter},
                                                        {kVrimPortSlotBluetooth, kVrimPortBluetooth},
                                                        {kVrimPortSlotLocalNet, kVrimPortLocalNet}};

std::vector<TDV_VrimPortRow> VrimPortsWithTcp(std::vector<TDV_VrimPortRow> ports)
{
    ports.emplace_back(kVrimPortSlotTcp, kVrimPortTcp);
    return ports;
}

CDV_VrimModelTable MakeHpglRecordTable(const TDV_VrimHpglRecordValues& v)
{
    CDV_VrimModelTable table;
    std::vector<Row>& ctor = table.m_vecConstructor;
    ctor.push_back(VrimOrBits(&S::m_nDialogFeatures, v.features));
    ctor.push_back(VrimOrBits(&S::m_nCapabilities, v.word1));
    ctor.push_back(VrimOrBits(&S::m_nCapabilitiesEx, v.word2));
    if (v.kind >= 0)
        ctor.push_back(VrimDefault<uint64_t>(0, &S::m_nModelFlags, static_cast<uint64_t>(v.kind)));
    if (v.commandLanguage >= 0)
        ctor.push_back(VrimDefault<int32_t>(0, &S::m_nCommandLanguage, v.commandLanguage));
    if (v.scorePressure)
        ctor.push_back(VrimDefault<bool>(0, &S::m_bCustomScorePressure, true));
    const std::pair<int64_t S::*, int64_t> presetDefaults[] = {
        {&S::m_nDefaultBladeOffset, v.bladeOffset}, {&S::m_nDefaultOvercut, v.overcut},
        {&S::m_nDefaultCutSpeed, v.cutSpeed},       {&S::m_nDefaultCutForce, v.cutForce},
        {&S::m_nDefaultPenSpeed, v.penSpeed},       {&S::m_nDefaultPenForce, v.penForce},
        {&S::m_nDefaultScorePressure, v.scoreDefault}};
    for (const auto& [field, value] : presetDefaults)
        if (value >= 0)
            ctor.push_back(VrimDefault<int64_t>(0, field, value));
    ctor.insert(ctor.end(), v.moreConstructor.begin(), v.moreConstructor.end());

    std::vector<Row>& rows = table.m_vecDefaults;
    rows = {
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, v.laserX),
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, v.laserY),
        VrimDefault<uint64_t>(0, &S::m_nConnectionKinds, v.kinds),
        VrimDefault<int32_t>(0, &S::m_nLastConnection, v.last),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetX, v.laserX),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetY, v.laserY),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchDefault, v.units),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchX, v.units),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchY, v.units),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetX, 0),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetY, 0),
        VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, 28),
        VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, 33),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bUseSoftwareSpeed, v.softwareSpeed),
        VrimDefault<int32_t>(kVrimDefaultsCutMode, &S::m_nCutMode, v.cutMode),
    };
    if (v.regMarkType >= 0)
        rows.push_back(VrimDefault<int32_t>(kVrimDefaultsRegMarkType, &S::m_nRegMarkType, v.regMarkType));
    if (v.curveResolution >= 0)
        rows.push_back(VrimDefault<int64_t>(kVrimDefaultsCurveResolution, &S::m_nCurveResolution, v.curveResolution));
    if (v.commandLanguageDefault >= 0)
        rows.push_back(
            VrimDefault<int32_t>(kVrimDefaultsCommandLanguage, &S::m_nCommandLanguage, v.commandLanguageDefault));
    for (const TDV_VrimPortRow& port : v.ports)
        rows.push_back(VrimPortDefault(kVrimDefaultsPorts, port.first, port.second));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineBaud, v.baud));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineParity, 0));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineFormat, kVrimLineDefaultFormat));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineFlow, v.flow));
    if (v.tcp >= 0)
        rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineTcpPort, v.tcp));
    rows.insert(rows.end(), v.moreDefaults.begin(), v.moreDefaults.end());

    table.m_nRegMarkMode = v.regMarkMode;
    table.m_pszMarkClass = v.marks;
    table.m_nMarkType = v.markType;
    return table;
}
