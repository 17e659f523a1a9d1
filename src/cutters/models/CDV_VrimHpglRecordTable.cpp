#include "cutters/models/CDV_VrimHpglRecordTable.h"

namespace {
using Row = CDV_VrimDefaultRow;
using S = CDV_VrimCutterSettings;
}  // namespace

std::vector<TDV_VrimPortRow> VrimPortsWithTcp(std::vector<TDV_VrimPortRow> ports)
{
    ports.emplace_back(kVrimPortSlotTcp, kVrimPortTcp);
    return ports;
}

TDV_VrimHpglRecordValues VrimHpglOriginRow(uint64_t features, uint64_t word1)
{
    TDV_VrimHpglRecordValues v;
    v.features = features, v.word1 = word1, v.word2 = 0x40, v.kind = 2;
    v.marks = "CDV_VrimRegMarks";
    v.laserX = v.laserY = 445;
    v.cutMode = 1, v.regMarkType = 1;
    v.ports = VrimHpglSixPorts();
    return v;
}

TDV_VrimHpglRecordValues VrimHpglScoreRow(uint64_t kinds, int64_t flow)
{
    TDV_VrimHpglRecordValues v;
    v.features = 0x8007, v.word1 = 0x160f3d7f, v.word2 = 0x240, v.kind = 2;
    v.scorePressure = true;
    v.bladeOffset = v.overcut = 0;
    v.marks = "CDV_VrimRegMarks";
    v.cutMode = 1, v.regMarkType = 1;
    v.kinds = kinds;
    v.ports = VrimHpglSixPorts();
    v.flow = flow;
    return v;
}

std::vector<Row> VrimHpglAfterCutRows()
{
    return {
        VrimDefault<int32_t>(kVrimDefaultsJob, &S::m_nAfterCut, 1),
        VrimDefault<double>(kVrimDefaultsJob, &S::m_dAfterCutAdvance, 1.0),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bSelectionOnly, false),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bMirrorH, false),
        VrimDefault<bool>(kVrimDefaultsJob, &S::m_bMirrorV, false),
    };
}

std::vector<Row> VrimHpglSetOriginRows()
{
    return {
        VrimDefault<double>(kVrimDefaultsOriginOffset, &S::m_dSetOriginX, 0.0),
        VrimDefault<double>(kVrimDefaultsOriginOffset, &S::m_dSetOriginY, 0.0),
    };
}

std::vector<Row> VrimJoinRows(std::vector<Row> first, const std::vector<Row>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

CDV_VrimModelTable MakeHpglRecordTable(const TDV_VrimHpglRecordValues& v)
{
    TDV_HpglRowValues common;
    common.m_nFeatures = v.features;
    common.m_nCapabilities = v.word1;
    common.m_nCapabilities2 = v.word2;
    common.m_nKindWord = v.kind;
    common.m_nCommandLanguage = v.commandLanguage;
    common.m_nLaserX = v.laserX;
    common.m_nLaserY = v.laserY;
    common.m_nUnits = v.units;
    common.m_bSoftwareSpeed = v.softwareSpeed;
    common.m_nCutMode = v.cutMode;
    common.m_nRegMarkType = v.regMarkType;
    common.m_nConnections = v.kinds;
    common.m_vecPorts = v.ports;
    common.m_nBaud = v.baud;
    common.m_nFlow = v.flow;
    common.m_nTcpPort = v.tcp;
    CDV_VrimModelTable table = MakeHpglModelTable(common, v.regMarkMode, v.marks, v.markType);

    std::vector<Row>& ctor = table.m_vecConstructor;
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
    if (v.last != kVrimLastUsb)
        rows.push_back(VrimDefault<int32_t>(0, &S::m_nLastConnection, v.last));
    if (v.curveResolution >= 0)
        rows.push_back(VrimDefault<int64_t>(kVrimDefaultsCurveResolution, &S::m_nCurveResolution, v.curveResolution));
    if (v.commandLanguageDefault >= 0)
        rows.push_back(
            VrimDefault<int32_t>(kVrimDefaultsCommandLanguage, &S::m_nCommandLanguage, v.commandLanguageDefault));
    rows.insert(rows.end(), v.moreDefaults.begin(), v.moreDefaults.end());
    return table;
}
