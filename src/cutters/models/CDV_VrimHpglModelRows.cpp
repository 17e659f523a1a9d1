#include "cutters/models/CDV_VrimHpglModelRows.h"

#include "cutters/CDV_VrimDevicePort.h"

namespace {

using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;

}  // namespace

std::vector<std::pair<int, uint32_t>> VrimHpglFivePorts()
{
    return {{kVrimPortSlotUsb, kVrimPortUsb},
            {kVrimPortSlotSerial, kVrimPortSerial},
            {kVrimPortSlotParallel, kVrimPortParallel},
            {kVrimPortSlotBluetooth, kVrimPortBluetooth},
            {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
}

std::vector<std::pair<int, uint32_t>> VrimHpglSixPorts()
{
    return {{kVrimPortSlotUsb, kVrimPortUsb},         {kVrimPortSlotSerial, kVrimPortSerial},
            {kVrimPortSlotParallel, kVrimPortParallel}, {kVrimPortSlotPrinter, kVrimPortPrinter},
            {kVrimPortSlotBluetooth, kVrimPortBluetooth}, {kVrimPortSlotLocalNet, kVrimPortLocalNet}};
}

std::vector<std::pair<int, uint32_t>> VrimHpglNetworkPorts()
{
    return {{kVrimPortSlotUsb, kVrimPortUsb},
            {kVrimPortSlotUsb2, kVrimPortUsbLocation},
            {kVrimPortSlotSerial, kVrimPortSerial},
            {kVrimPortSlotParallel, kVrimPortParallel},
            {kVrimPortSlotBluetooth, kVrimPortBluetooth},
            {kVrimPortSlotLocalNet, kVrimPortLocalNet},
            {kVrimPortSlotTcp, kVrimPortTcp}};
}

std::vector<CDV_VrimDefaultRow> MakeHpglConstructorRows(const TDV_HpglRowValues& v)
{
    std::vector<CDV_VrimDefaultRow> rows = {
        VrimOrBits(&S::m_nDialogFeatures, v.m_nFeatures),
        VrimOrBits(&S::m_nCapabilities, v.m_nCapabilities),
        VrimOrBits(&S::m_nCapabilitiesEx, v.m_nCapabilities2),
    };
    if (v.m_nKindWord >= 0)
        rows.push_back(VrimDefault<uint64_t>(0, &S::m_nModelFlags, static_cast<uint64_t>(v.m_nKindWord)));
    if (v.m_nCommandLanguage >= 0)
        rows.push_back(VrimDefault<int32_t>(0, &S::m_nCommandLanguage, v.m_nCommandLanguage));
    return rows;
}

std::vector<CDV_VrimDefaultRow> MakeHpglDefaultRows(const TDV_HpglRowValues& v)
{
    std::vector<CDV_VrimDefaultRow> rows = {
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetX, v.m_nLaserX),
        VrimDefault<int64_t>(0, &S::m_nDefaultLaserOffsetY, v.m_nLaserY),
        VrimDefault<uint64_t>(0, &S::m_nConnectionKinds, v.m_nConnections),
        VrimDefault<int32_t>(0, &S::m_nLastConnection, kVrimLastUsb),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetX, v.m_nLaserX),
        VrimDefault<int64_t>(kVrimDefaultsLaserOffset, &S::m_nLaserOffsetY, v.m_nLaserY),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchDefault, v.m_nUnits),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchX, v.m_nUnits),
        VrimDefault<int64_t>(kVrimDefaultsUnits, &S::m_nUnitsPerInchY, v.m_nUnits),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetX, 0),
        VrimDefault<int64_t>(kVrimDefaultsOriginOffset, &S::m_nOriginOffsetY, 0),
        VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompWidth, 28),
        VrimDefault<int64_t>(kVrimDefaultsBladeComp, &S::m_nBladeCompMinAngle, 33),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bUseSoftwareSpeed, v.m_bSoftwareSpeed),
        VrimDefault<int32_t>(kVrimDefaultsCutMode, &S::m_nCutMode, v.m_nCutMode),
    };
    if (v.m_nRegMarkType >= 0)
        rows.push_back(VrimDefault<int32_t>(kVrimDefaultsRegMarkType, &S::m_nRegMarkType, v.m_nRegMarkType));
    for (const auto& [slot, type] : v.m_vecPorts)
        rows.push_back(VrimPortDefault(kVrimDefaultsPorts, slot, type));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineBaud, v.m_nBaud));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineParity, 0));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineFormat, kVrimLineDefaultFormat));
    rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineFlow, v.m_nFlow));
    if (v.m_nTcpPort >= 0)
        rows.push_back(VrimLineDefault(kVrimDefaultsLine, Row::Target::LineTcpPort, v.m_nTcpPort));
    return rows;
}

CDV_VrimModelTable MakeHpglModelTable(const TDV_HpglRowValues& values, int64_t regMarkMode, const char* markClass,
                                      int32_t markType)
{
    CDV_VrimModelTable table;
    table.m_vecConstructor = MakeHpglConstructorRows(values);
    table.m_vecDefaults = MakeHpglDefaultRows(values);
    table.m_nRegMarkMode = regMarkMode;
    table.m_pszMarkClass = markClass;
    table.m_nMarkType = markType;
    return table;
}
