// The settings records of the KNK Force, KNK Zing Orbit, Zumbra, MoMo, Tessun, Liyu, Master Plex
// Cutter, Mimaki, Mutoh, OmniSign Plus and Pazzles sub-models, row by row: what each constructor
// sets, what each SetDefaults writes (and what it leaves alone), the port records reset, the mark
// set asked of the registry and the constant answers. Records are registered by calling
// SetDefaults with every group bit, as a family does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "KnkToPazzlesTestSupport.h"
#include "cutters/models/CDV_VrimCutterSettings_KnkForce.h"
#include "cutters/models/CDV_VrimCutterSettings_KnkOrbit.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MoMo.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToPazzles.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Zumbra.h"

namespace model_settings_knk_to_pazzles_test {

namespace {

using cuttertest::AsRecording;
using cuttertest::RecordingRegistries;

using Factory = std::function<CDV_VrimCutterSettings*()>;

template <typename T>
Factory Make(const char* model)
{
    return [model] { return new T(nullptr, model); };
}

// Port slots and the type each must have after a reset of the port records.
enum PortSet : int
{
    Five,     // usb, serial, parallel, bluetooth, local network
    Six,      // the five and printer
    FiveTcp,  // the five and tcp
    Zumbra,   // usb, serial, local network
};

std::vector<std::pair<int, uint32_t>> PortsOf(PortSet set)
{
    if (set == Zumbra)
        return {{kVrimPortSlotUsb, 0}, {kVrimPortSlotSerial, 1}, {kVrimPortSlotLocalNet, 5}};
    std::vector<std::pair<int, uint32_t>> ports = {{kVrimPortSlotUsb, 0}, {kVrimPortSlotSerial, 1},
                                                   {kVrimPortSlotParallel, 3}, {kVrimPortSlotBluetooth, 2},
                                                   {kVrimPortSlotLocalNet, 5}};
    if (set == Six)
        ports.push_back({kVrimPortSlotPrinter, 4});
    if (set == FiveTcp)
        ports.push_back({kVrimPortSlotTcp, 7});
    return ports;
}

// Option bytes of the constructors.
enum Options : int
{
    None = 0,
    Merge = 0x1,       // merge jobs per tool
    Device = 0x2,      // device option
    Job = 0x4,         // job option
    Msp = 0x8,         // msp flag
    Prssc = 0x10,      // prssc flag
};

// What a record must show; -1 in p2c and tcp: its SetDefaults does not write it.
struct Row
{
    const char* label;
    Factory make;
    uint64_t features, word1, word2, kind;
    int32_t cmdLang;
    int64_t laserX, laserY, uid, uix, uiy;
    bool softsp;
    int32_t cutMode, p2c;
    uint64_t kinds;
    int32_t last;
    PortSet ports;
    int64_t baud, flow, tcp;
    int64_t markMode;
    const char* marks;  // the class GetRegMarks answers, or null
    int options;
    int64_t blade, overcut, cutSpeed, cutForce, penSpeed, penForce, tools;
    uint64_t forceScan;
};

// The rows keep their layout of a few values a line.
// clang-format off
const Row kRows[] = {
    // label, make, features, word1, word2, kind, cmd_lang, laser x, y, uid, uix, uiy, softsp,
    // cutmode, p2c, kinds, last, ports, bd, fl, tcp, mark mode, marks, options, bo, ov,
    // cut speed, pressure, pen speed, pressure, tools, force-scan word
    {"KnkForce", Make<CDV_VrimCutterSettings_KnkForce>("KNKForce"), 0x10408005, 0x700fad7f, 0x24f, 0x1002, 0, 850,
     228, 1016, 1016, 1016, true, 0, -1, 0x20, 7, FiveTcp, 57600, 5, 54322, 1, "CDV_VrimRegMarksKnkForce",
     Merge | Device | Prssc, 12, 40, 20, 10, 10, 8, 2, 9},
    {"KnkOrbit", Make<CDV_VrimCutterSettings_KnkOrbit>("Zing Orbit"), 0x1808007, 0x360fbd7f, 0x260, 8, 0, 0, 0, 1016,
     1016, 1016, true, 0, -1, 0x29, 0, FiveTcp, 57600, 5, 8080, 2, "CDV_VrimRegMarks_KnkOrbit",
     Merge | Device | Job | Msp | Prssc, 12, 40, 10, 50, 10, 50, 1, 0},
    {"ZumbraCM1", Make<CDV_VrimCutterSettings_Zumbra>("CM1"), 0x400009, 0x160fbd7b, 0x240, 9, 0, 0, 0, 1016, 1016,
     1016, true, 0, 3, 0x3, 0, Zumbra, 115200, 0, 11110, 2, "CDV_VrimRegMarks_AutoScanZumbra4", Merge | Prssc, 12,
     40, 5, 50, 5, 45, 2, 11},
    {"ZumbraiDrell", Make<CDV_VrimCutterSettings_ZumbraiDrell>("iDrell"), 0x400009, 0x160fbd7b, 0x240, 8, 0, 0, 0,
     1016, 1016, 1016, true, 0, 3, 0x3, 0, Zumbra, 115200, 0, 11110, 2, "CDV_VrimRegMarks_AutoScanZumbraiDrell",
     Merge | Prssc, 12, 40, 5, 50, 5, 45, 1, 11},
    {"MoMo", Make<CDV_VrimCutterSettings_MoMo>("MM-CAH"), 0x808007, 0x162fbd7f, 0x220, 8, 0, 0, 0, 1016, 1016, 1016,
     false, 0, -1, 0x61, 0, FiveTcp, 115200, 4, 8080, 2, "CDV_VrimRegMarksSkyCut", Prssc, 12, 40, 10, 50, 10, 50, 2,
     0},

    {"Liyu", Make<CDV_VrimCutterSettings_Liyu>("Liyu"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 445, 445, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuTC", Make<CDV_VrimCutterSettings_LiyuTC>("TC"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 0, 0, 20, 10, 10, 8, 1, 0},
    {"LiyuSCL", Make<CDV_VrimCutterSettings_LiyuSCL>("SC-L"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuSCE", Make<CDV_VrimCutterSettings_LiyuSCE>("SC-E"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuDF", Make<CDV_VrimCutterSettings_LiyuDF>("DF"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 998, 998, 998, false,
     1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHF", Make<CDV_VrimCutterSettings_LiyuHF>("HF"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 998, 998, 998, false,
     1, 1, 0x1, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHT", Make<CDV_VrimCutterSettings_LiyuHT>("HT"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 9600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHC", Make<CDV_VrimCutterSettings_LiyuHC>("HC"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 38400, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuSCA", Make<CDV_VrimCutterSettings_LiyuSCA>("SC-A"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuSCAM", Make<CDV_VrimCutterSettings_LiyuSCAM>("SC-AM"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016,
     1016, false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuTCA", Make<CDV_VrimCutterSettings_LiyuTCA>("TC-A"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016, 1016,
     false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuHCAF", Make<CDV_VrimCutterSettings_LiyuHCAF>("HC-AF"), 0x8007, 0x102f2d7f, 0x40, 2, 0, 0, 0, 1016, 1016,
     1016, false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8, 1, 0},
    {"LiyuTCAA", Make<CDV_VrimCutterSettings_LiyuTCAA>("TC-AA"), 0x8007, 0x102f2d7f, 0x40, 8, 0, 0, 0, 1016, 1016,
     1016, false, 1, 1, 0x41, 0, Six, 57600, 1, -1, 2, "CDV_VrimRegMarks_AutoScanLumaTip3", None, 12, 40, 20, 10, 10,
     8, 1, 1},

    {"TessunAutoMark", Make<CDV_VrimCutterSettings_TessunAutoMark>("Tessun"), 0x800b, 0x60f3d7b, 0x240, 8, 0, 0, 0,
     1016, 1016, 1016, true, 0, 3, 0x9, 0, Five, 38400, 4, -1, 2, "CDV_VrimRegMarks_Tessun",
     Merge | Device | Job | Prssc, 12, 40, 4, 50, 4, 50, 1, 0},
    {"TessunManual", Make<CDV_VrimCutterSettings_TessunManual>("TessunManual"), 0x8007, 0, 0, 2, 0, 572, 952, 1016,
     1016, 1016, true, 0, 1, 0x9, 0, Five, 38400, 4, -1, 1, "CDV_VrimRegMarks", None, 12, 40, 4, 50, 4, 50, 1, 0},
    {"MasterPlexCutter", Make<CDV_VrimCutterSettings_MasterPlexCutter>("MasterPC"), 0x8003, 0xc0d7b, 0, 0, 1, 445,
     445, 1016, 1016, 1016, false, 1, -1, 0x1, 0, Five, 9600, 6, -1, 0, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10,
     8, 1, 0},
    {"MasterPlexCutter_XYP", Make<CDV_VrimCutterSettings_MasterPlexCutter_XYP>("XY-P"), 0x8003, 0xc0d7b, 0, 0, 1, 445,
     445, 1016, 1016, 1016, false, 1, -1, 0x1, 0, Five, 9600, 6, -1, 0, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10,
     8, 1, 0},
    {"Mimaki", Make<CDV_VrimCutterSettings_Mimaki>("CG-60AR"), 0x4008007, 0x162fbd7f, 0x240, 8, 2, 0, 0, 1016, 1016,
     1016, true, 0, 3, 0x6b, 0, FiveTcp, 38400, 8, 11110, 2, "CDV_VrimRegMarks_AutoScanMimaki", Merge | Prssc, 12,
     40, 20, 10, 10, 8, 1, 1},
    {"MutohKona", Make<CDV_VrimCutterSettings_MutohKona>("Kona"), 0x8007, 0x102fad7f, 0x40, 8, 2, 0, 0, 1016, 1016,
     1016, true, 0, 3, 0x43, 0, Five, 9600, 8, -1, 2, "CDV_VrimRegMarks_AutoScanMutoh", None, 12, 40, 20, 10, 10, 8,
     1, 1},
    {"MutohSC", Make<CDV_VrimCutterSettings_MutohSC>("SC"), 0x8007, 0x102fad7f, 0x40, 8, 2, 0, 0, 1016, 1016, 1016,
     true, 0, 3, 0x43, 0, Five, 9600, 12, -1, 2, "CDV_VrimRegMarks_AutoScanMutoh", None, 12, 40, 20, 10, 10, 8, 1, 1},
    {"OmniSignPlusPro", Make<CDV_VrimCutterSettings_OmniSignPlusPro>("PRO"), 0x800b, 0x60f3d7f, 0x240, 0, 0, 0, 0,
     1016, 1016, 1016, true, 0, 3, 0x9, 0, FiveTcp, 38400, 4, 8080, 2, "CDV_VrimRegMarks_Tessun",
     Merge | Device | Job | Prssc, 12, 40, 20, 10, 10, 8, 1, 0},
    {"Pazzles", Make<CDV_VrimCutterSettings_Pazzles>("Pazzles"), 0x8001, 0x160e0d7b, 0, 0, 0, 0, 0, 1595, 1595,
     1595, true, 0, -1, 0x1, 0, Five, 57600, 4, -1, 0, nullptr, Prssc, 38, 46, 3, 13, 3, 13, 1, 0},
    {"PazzlesVue", Make<CDV_VrimCutterSettings_PazzlesVue>("PazzlesVue"), 0x8009, 0x160e2d7b, 0x40, 0x1f0, 0, 0, 0,
     1595, 1596, 1613, true, 0, 5, 0x1, 0, Five, 57600, 4, -1, 2, "CDV_VrimRegMarks_AutoScanPazzles", Prssc, 38, 46,
     3, 15, 3, 15, 1, 0},
    {"PazzlesMighty", Make<CDV_VrimCutterSettings_PazzlesMighty>("PazzlesMighty"), 0x8003, 0xc0d7f, 0, 0, 0, 445, 445,
     1016, 1016, 1016, false, 1, -1, 0x1, 0, Five, 19200, 1, -1, 0, "CDV_VrimRegMarks", None, 12, 40, 20, 10, 10, 8,
     1, 0},
};
// clang-format on

// Failures name the row, not its bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.label; }

std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.label; }

class KnkToPazzlesRecordRows : public ::testing::TestWithParam<Row>
{
protected:
    RecordingRegistries m_registries{cuttertest::KnkToPazzlesMarkClasses(), {}};
};

TEST_P(KnkToPazzlesRecordRows, RegisteredRecordHasTheRowsValues)
{
    const Row& row = GetParam();
    std::unique_ptr<CDV_VrimCutterSettings> record(row.make());
    // Values the row's SetDefaults must leave alone, and ports it must not reset.
    record->m_nRegMarkType = 7;
    record->m_SerialLine.m_nTcpPort = 1234;
    record->m_nCurveResolution = 2;
    record->m_nCommSpeed = 0;
    record->m_nScoringPressure = 9;
    for (CDV_VrimDevicePort& port : record->m_Ports)
        port.Reset(99);
    record->SetDefaults(0xfffff);

    EXPECT_EQ(record->m_nDialogFeatures, row.features);
    EXPECT_EQ(record->m_nCapabilities, row.word1);
    EXPECT_EQ(record->m_nCapabilitiesEx, row.word2);
    EXPECT_EQ(record->m_nModelFlags, row.kind);
    EXPECT_EQ(record->m_nCommandLanguage, row.cmdLang);
    EXPECT_EQ(record->m_nDefaultLaserOffsetX, row.laserX);
    EXPECT_EQ(record->m_nDefaultLaserOffsetY, row.laserY);
    EXPECT_EQ(record->m_nLaserOffsetX, row.laserX);
    EXPECT_EQ(record->m_nLaserOffsetY, row.laserY);
    EXPECT_EQ(record->m_nUnitsPerInchDefault, row.uid);
    EXPECT_EQ(record->m_nUnitsPerInchX, row.uix);
    EXPECT_EQ(record->m_nUnitsPerInchY, row.uiy);
    EXPECT_EQ(record->m_bUseSoftwareSpeed, row.softsp);
    EXPECT_EQ(record->m_nCutMode, row.cutMode);
    EXPECT_EQ(record->m_nRegMarkType, row.p2c < 0 ? 7 : row.p2c);
    EXPECT_EQ(record->m_nConnectionKinds, row.kinds);
    EXPECT_EQ(record->m_nLastConnection, row.last);
    EXPECT_EQ(record->m_nBladeCompWidth, 28);
    EXPECT_EQ(record->m_nBladeCompMinAngle, 33);
    EXPECT_EQ(record->m_nOriginOffsetX, 0);
    EXPECT_EQ(record->m_nOriginOffsetY, 0);
    EXPECT_EQ(record->m_nToolSurfaceHeight, 300);
    // Groups no row writes keep what they had.
    EXPECT_EQ(record->m_nCurveResolution, 2);
    EXPECT_EQ(record->m_nCommSpeed, 0);
    EXPECT_EQ(record->m_nScoringPressure, 9);

    EXPECT_EQ(record->m_SerialLine.m_nBaudRate, row.baud);
    EXPECT_EQ(record->m_SerialLine.m_nParity, 0);
    EXPECT_EQ(record->m_SerialLine.m_nFormat, 0x13110008u);
    EXPECT_EQ(record->m_SerialLine.m_nFlowControl, row.flow);
    EXPECT_EQ(record->m_SerialLine.m_nTcpPort, row.tcp < 0 ? 1234 : row.tcp);

    EXPECT_EQ(record->GetRegMarkMode(), row.markMode);
    EXPECT_EQ(record->m_bOneJobPerTool, (row.options & Merge) != 0);
    EXPECT_EQ(record->m_bAllowNegativeCoords, (row.options & Device) != 0);
    EXPECT_EQ(record->m_bColorJobFlag, (row.options & Job) != 0);
    EXPECT_EQ(record->m_bPresetMoveSpeed, (row.options & Msp) != 0);
    EXPECT_EQ(record->m_bCustomScorePressure, (row.options & Prssc) != 0);
    EXPECT_EQ(record->m_nDefaultBladeOffset, row.blade);
    EXPECT_EQ(record->m_nDefaultOvercut, row.overcut);
    EXPECT_EQ(record->m_nDefaultCutSpeed, row.cutSpeed);
    EXPECT_EQ(record->m_nDefaultCutForce, row.cutForce);
    EXPECT_EQ(record->m_nDefaultPenSpeed, row.penSpeed);
    EXPECT_EQ(record->m_nDefaultPenForce, row.penForce);
    EXPECT_EQ(record->m_nToolCount, row.tools);
    EXPECT_EQ(record->m_nRegMarkScanFlags, row.forceScan);

    const auto ports = PortsOf(row.ports);
    for (int slot = 0; slot < kVrimPortSlotCount; ++slot) {
        uint32_t expected = 99;
        for (const auto& [s, type] : ports)
            if (s == slot)
                expected = type;
        EXPECT_EQ(record->m_Ports[slot].m_nType, expected) << "slot " << slot;
    }

    if (!row.marks) {
        EXPECT_EQ(record->GetRegMarks(), nullptr);
    } else {
        cuttertest::RecordingMarks* marks = AsRecording(record->GetRegMarks());
        ASSERT_NE(marks, nullptr);
        EXPECT_EQ(marks->m_strClass, row.marks);
        EXPECT_GE(marks->m_nDefaultsCalls, 1);
    }
    // The preset files are named by the model.
    EXPECT_EQ(std::string(record->m_strMaterialPresetFile.GetBuffer()),
              "Cut_" + std::string(record->GetModelName().GetBuffer()) + ".xml");
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, KnkToPazzlesRecordRows, ::testing::ValuesIn(kRows), RowName);

}  // namespace

}  // namespace model_settings_knk_to_pazzles_test
