// The model settings of the Summa, Galdor craft, UKCutter, Westvale (KWCutter and VexelCut
// included), Vevor, Vinyl4, Vinyl Express and Xyron machines: one row per record with the mark
// sets it asks the registry for, its constructor values and what registration (SetDefaults with
// every bit) gives it, then the cases single records are known by.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/models/CDV_VrimCutterSettings_GaldorCraft.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "cutters/models/CDV_VrimCutterSettings_UKCutter.h"
#include "cutters/models/CDV_VrimCutterSettings_Vevor.h"
#include "cutters/models/CDV_VrimCutterSettings_VinylExpress.h"
#include "cutters/models/CDV_VrimCutterSettings_Vinyl4.h"
#include "cutters/models/CDV_VrimCutterSettings_Westvale.h"
#include "cutters/models/CDV_VrimCutterSettings_Xyron.h"
#include "document/CDV_VrimCutMaterialPreset.h"

using namespace brandtest;

namespace {

using S = CDV_VrimCutterSettings;
using Maker = std::unique_ptr<S> (*)(const char*);

const std::string P = "CDV_VrimRegMarks";
const std::string T = "CDV_VrimRegMarksTerrak";
const std::string SUM = "CDV_VrimRegMarks_AutoScanSumma";
const std::string OPOS = "CDV_VrimRegMarks_AutoScanSummaOposXY";
const std::string AG = "CDV_VrimRegMarks_AutoScanGaldor";
const std::string ACG = "CDV_VrimRegMarks_AutoScanCircleGaldor";
const std::string L3 = "CDV_VrimRegMarks_AutoScanLumaTip3";
const std::string O3 = "CDV_VrimRegMarks_AutoScanOrvex3";
const std::string KWC = "CDV_VrimRegMarks_AutoScanWestvaleKWCutter";
const std::string SK = "CDV_VrimRegMarksSkyCut";
const std::string SKC = "CDV_VrimRegMarksSkyCutCircle";
const std::string VC = "CDV_VrimRegMarksVevorCircle";
const std::string VS = "CDV_VrimRegMarks_AutoScanVevorSmart";
const std::string SIL = "CDV_VrimRegMarksSilhouette";
const std::string GT = "CDV_VrimRegMarks_Graphtec";

// A recording factory for every set these records name (and the ones the shared support knows).
void RegisterAllRecordingMarks()
{
    RegisterRecordingMarks();
    for (const std::string& name : {SUM, OPOS, L3, O3, KWC, SK, SKC, VC, VS, SIL, GT}) {
        RegisterRegMarksClass(name.c_str(), [name](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
            auto* marks = new RecordingMarks(cutter, name);
            Made().push_back(marks);
            return marks;
        });
    }
}

// Port slots a SetDefaults with 0x100 resets (bit = slot).
constexpr uint32_t kFive = 0xAD;      // usb, serial, parallel, bluetooth, local network
constexpr uint32_t kSix = 0xBD;       // and printer
constexpr uint32_t kFiveTcp = 0x2AD;  // five and tcp

struct Presets
{
    int64_t cutSpeed = 20, cutForce = 10, penSpeed = 10, penForce = 8, bo = 12, ov = 40;
};
const Presets kBase;
const Presets kSumma{50, 30, 50, 20, 0, 0};
const Presets kBladeZero{20, 10, 10, 8, 0, 0};

// What a record must show; -1 in p2c, crv and tcp: its SetDefaults leaves the field alone.
struct Row
{
    const char* cls;
    Maker make;
    const char* model;
    std::vector<std::string> marks;  // asked for, in order
    std::vector<int> markDefaults;   // how often each set's defaults ran by registration's end
    int answered;                    // the set GetRegMarks answers (-1 none)
    int64_t mode;
    uint64_t features, word1, word2, kind;
    int32_t cmdLang;
    int64_t laserX, laserY, units, cbw, cma;
    int32_t cutMode;
    bool softsp;
    int32_t p2c;
    int64_t crv;
    uint64_t kinds;
    int32_t last;
    int64_t baud, flow, tcp;
    uint32_t ports;
    int64_t tools;
    bool prssc, forceScan, deviceOption;
    Presets presets;
};

template <typename C>
std::unique_ptr<S> Make(const char* model)
{
    return std::make_unique<C>(nullptr, model);
}

#define M(C) #C, Make<CDV_VrimCutterSettings_##C>

const Row kRows[] = {
    // clang-format off
    // cls, model, marks, defaults, answered, mode, features, word 1, word 2, kind, cmd, laser x, y, units, cbw, cma,
    // cutmode, softsp, p2c, crv, kinds, last, bd, fl, tcp, ports, tools, prssc, force scan, device option, presets
    {M(Summa), "Summa", {}, {}, -1, 0, 0x8003, 0x160f317b, 0x240, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x21, 0, 9600, 8, 9100, kFiveTcp, 1, true, false, false, kSumma},
    {M(SummaHpgl), "Summa HPGL", {SUM, OPOS}, {1, 0}, 0, 2, 0x8007, 0x160f317b, 0x240, 8200, 1, 0, 0, 1000, 28, 33, 0, true, 3, -1, 0x63, 0, 9600, 5, 9100, kFiveTcp, 1, true, true, false, kSumma},
    {M(SummaDmpl), "Summa DMPL", {SUM, OPOS}, {1, 0}, 0, 2, 0x8007, 0x160f317b, 0x240, 8200, 2, 0, 0, 1000, 28, 33, 0, true, 3, -1, 0x23, 0, 9600, 5, 9100, kFiveTcp, 1, true, true, false, kSumma},
    {M(SummaD60), "D", {SUM, OPOS}, {1, 0}, 0, 2, 0x8007, 0x160f317b, 0x240, 8200, 2, 0, 0, 1000, 28, 33, 0, true, 3, -1, 0x3, 0, 9600, 5, -1, kFive, 1, true, true, false, kSumma},
    {M(GaldorCraft), "DIY", {AG}, {1}, 0, 2, 0x8007, 0x502fad7f, 0x440, 8, 1, 0, 0, 1016, 28, 33, 0, true, 3, -1, 0x6b, 0, 9600, 5, 9100, kFiveTcp, 2, false, false, false, kBase},
    {M(UKCutter), "UKCutter", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, -1, 0x1, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(UKCutterSmurf), "SMURF", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, -1, 0x1, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(UKCutterEH), "EH", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, -1, 0x41, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(Westvale), "Westvale", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleCopam), "Copam", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBladeZero},
    {M(WestvaleLumaTip), "Luma Tip I", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleLumaTip2), "Luma Tip II", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 998, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleLumaTip3), "Luma Tip III", {P, L3}, {1, 1}, 1, 2, 0x8207, 0x102f2d7f, 0x840, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleKW), "KW", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x43, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvalePcut), "PCUT", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSC), "SC", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 3, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSC2), "SC2", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 57600, 3, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSecabo), "Secabo", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 1080, -730, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleTC), "TC", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleSaga), "ORVEX", {P}, {1}, 0, 1, 0x2008207, 0x102f2d7f, 0x840, 2, 0, 1080, -730, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, true, kBase},
    {M(WestvaleOrvex2), "ORVEX2", {P}, {1}, 0, 1, 0x2008207, 0x102f2d7f, 0x840, 2, 0, 1080, -730, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleOrvex3), "ORVEX3", {P, O3}, {1, 1}, 1, 2, 0x2008207, 0x102f2d7f, 0x840, 8, 0, -952, 190, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleOrvex3), "ORVEX3 SE", {P, O3}, {1, 1}, 1, 2, 0x2008207, 0x102f2d7f, 0x840, 8, 0, -952, 190, 1016, 28, 33, 1, false, 1, 1, 0x41, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleFelCut), "FelCut", {P}, {1}, 0, 1, 0x8207, 0x102f2d7f, 0x840, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleKWCutterKW100), "KW100", {P}, {1}, 0, 1, 0x8201, 0x100f0d7b, 0, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
    {M(WestvaleKWCutterKW200), "KW200", {KWC}, {1}, 0, 2, 0x44088207, 0x162f3d7f, 0x40, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, true, true, kBase},
    {M(WestvaleKWCutterKW300), "KW300", {KWC}, {1}, 0, 2, 0x64088207, 0x162f3d7f, 0x40, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, true, true, kBase},
    {M(WestvaleKWCutterKW300), "KW400", {KWC}, {1}, 0, 2, 0x64088207, 0x162f3d7f, 0x40, 8, 0, 0, 0, 1016, 28, 33, 1, false, 1, 1, 0x1, 0, 9600, 1, -1, kSix, 1, false, true, true, kBase},
    {M(WestvaleVexelCut), "VexelCut", {SK, SKC}, {1, 1}, 0, 2, 0x24808007, 0x162fbd7f, 0x220, 0x10008, 0, 0, 0, 1016, 28, 33, 0, false, -1, -1, 0x63, 7, 115200, 4, 8080, kFiveTcp, 1, true, false, true, {10, 50, 10, 40, 12, 40}},
    {M(Vevor), "375", {}, {}, -1, 0, 0x8203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 9600, 12, -1, kFive, 1, false, false, false, kBase},
    {M(Vevor), "1350", {}, {}, -1, 0, 0x8203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 9600, 12, -1, kFive, 1, false, false, false, kBase},
    {M(VevorKICS), "KI-CS", {}, {}, -1, 0, 0x8203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 115200, 12, -1, kFive, 1, false, false, false, kBase},
    {M(VevorTT), "TT", {VC}, {1}, 0, 2, 0x8207, 0x100f2d7b, 0x40, 0x10000, 0, 0, 0, 1016, 28, 33, 0, false, 3, -1, 0x3, 0, 9600, 12, -1, kFive, 1, false, true, false, kBase},
    {M(VevorSk), "SK", {}, {}, -1, 0, 0x408203, 0x100f0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x3, 0, 9600, 12, -1, kFive, 2, false, false, false, kBase},
    {M(VevorSmart), "Smart1", {VS}, {1}, 0, 2, 0x408005, 0x160f2d7b, 0x1240, 8, 0, 0, 0, 1016, 28, 33, 0, true, -1, -1, 0x41, 0, 9600, 12, -1, kFive, 2, true, true, false, {30, 18, 30, 15, 12, 40}},
    {M(Vinyl4Studio), "V4-S720 Studio", {T}, {1}, 0, 1, 0x8007, 0x102fad7f, 0x40, 2, 0, 650, -2650, 1016, 28, 33, 0, true, 13, -1, 0x6b, 0, 38400, 1, 9100, kFiveTcp, 1, false, false, true, kBase},
    {M(Vinyl4Business), "V4-B720 Business", {AG, ACG}, {1, 0}, 0, 2, 0x4008007, 0x102fad7f, 0x40, 8, 2, 650, -2650, 1016, 28, 33, 0, true, 3, -1, 0x6b, 1, 38400, 8, 9100, kFiveTcp, 1, false, true, true, kBase},
    {M(VinylExpress), "VinylExpress", {}, {}, -1, 0, 0x8003, 0x160f1d7b, 0x200, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x1, 0, 9600, 12, -1, kFive, 1, true, false, false, kBase},
    {M(VinylExpressR), "R Series", {}, {}, -1, 0, 0x8003, 0x160f1d7b, 0x200, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x1, 0, 9600, 12, -1, kFive, 1, true, false, false, kBase},
    {M(VinylExpressLynx), "Lynx", {}, {}, -1, 0, 0x8003, 0x160f1d7b, 0x200, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x1, 0, 9600, 12, -1, kFive, 1, true, false, false, kBase},
    {M(VinylExpressGRC), "GRC", {}, {}, -1, 0, 0x8003, 0x160f1d7b, 0x200, 0, 0, 445, 445, 1016, 28, 33, 0, false, -1, -1, 0x1, 0, 9600, 12, -1, kFive, 1, true, false, false, kBase},
    {M(Xyron), "XyronWishblade", {SIL}, {1}, 0, 2, 0x5, 0x161a217b, 0x240, 0, 3, 0, 0, 508, 0, 0, 0, true, -1, -1, 0x1, 0, 9600, 0, -1, kFive, 1, true, false, false, {8, 10, 8, 10, 0, 0}},
    // clang-format on
};

#undef M

class SummaToXyronSettings : public ::testing::TestWithParam<Row>
{
protected:
    void SetUp() override { RegisterAllRecordingMarks(); }
    void TearDown() override { ClearRegMarksClasses(); }
};

std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    std::string name = std::string(info.param.cls) + "_" + info.param.model;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

}  // namespace

TEST_P(SummaToXyronSettings, MarkSetsConstructorValuesAndRegisteredDefaults)
{
    const Row& row = GetParam();
    std::unique_ptr<S> s = row.make(row.model);
    // Values the row's SetDefaults must leave alone.
    s->m_nRegMarkType = 7;
    s->m_nCurveResolution = 2;
    s->m_SerialLine.m_nTcpPort = 1234;
    s->m_nScoringPressure = 77;
    s->m_nAfterCut = 4;
    s->SetDefaults(0xfffff);
    EXPECT_STREQ(s->GetModelName().GetBuffer(), row.model);

    const std::vector<RecordingMarks*> made = Made();
    ASSERT_EQ(made.size(), row.marks.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->m_strClass, row.marks[i]) << i;
        EXPECT_EQ(made[i]->m_nDefaults, row.markDefaults[i]) << i;
    }
    EXPECT_EQ(s->GetRegMarks(), row.answered < 0 ? nullptr : made[static_cast<size_t>(row.answered)]);
    EXPECT_EQ(s->GetRegMarkMode(), row.mode);

    EXPECT_EQ(s->m_nDialogFeatures, row.features);
    EXPECT_EQ(s->m_nCapabilities, row.word1);
    EXPECT_EQ(s->m_nCapabilitiesEx, row.word2);
    EXPECT_EQ(s->m_nModelFlags, row.kind);
    EXPECT_EQ(s->m_nCommandLanguage, row.cmdLang);
    EXPECT_EQ(s->m_nDefaultLaserOffsetX, row.laserX);
    EXPECT_EQ(s->m_nDefaultLaserOffsetY, row.laserY);
    EXPECT_EQ(s->m_nLaserOffsetX, row.laserX);
    EXPECT_EQ(s->m_nLaserOffsetY, row.laserY);
    EXPECT_EQ(s->m_nUnitsPerInchDefault, row.units);
    EXPECT_EQ(s->m_nUnitsPerInchX, row.units);
    EXPECT_EQ(s->m_nUnitsPerInchY, row.units);
    EXPECT_EQ(s->m_nOriginOffsetX, 0);
    EXPECT_EQ(s->m_nOriginOffsetY, 0);
    EXPECT_EQ(s->m_nBladeCompWidth, row.cbw);
    EXPECT_EQ(s->m_nBladeCompMinAngle, row.cma);
    EXPECT_EQ(s->m_nCutMode, row.cutMode);
    EXPECT_EQ(s->m_bUseSoftwareSpeed, row.softsp);
    EXPECT_EQ(s->m_nRegMarkType, row.p2c < 0 ? 7 : row.p2c);
    EXPECT_EQ(s->m_nCurveResolution, row.crv < 0 ? 2 : row.crv);
    EXPECT_EQ(s->m_nConnectionKinds, row.kinds);
    EXPECT_EQ(s->m_nLastConnection, row.last);
    EXPECT_EQ(s->m_SerialLine.m_nBaudRate, row.baud);
    EXPECT_EQ(s->m_SerialLine.m_nParity, 0);
    EXPECT_EQ(s->m_SerialLine.m_nFormat, 0x13110008u);
    EXPECT_EQ(s->m_SerialLine.m_nFlowControl, row.flow);
    EXPECT_EQ(s->m_SerialLine.m_nTcpPort, row.tcp < 0 ? 1234 : row.tcp);
    EXPECT_EQ(s->m_nToolCount, row.tools);
    EXPECT_EQ(s->m_bCustomScorePressure, row.prssc);
    EXPECT_EQ(s->m_nRegMarkScanFlags, row.forceScan ? 1u : 0u);
    EXPECT_EQ(s->m_bAllowNegativeCoords, row.deviceOption);
    EXPECT_EQ(s->m_nDefaultCutSpeed, row.presets.cutSpeed);
    EXPECT_EQ(s->m_nDefaultCutForce, row.presets.cutForce);
    EXPECT_EQ(s->m_nDefaultPenSpeed, row.presets.penSpeed);
    EXPECT_EQ(s->m_nDefaultPenForce, row.presets.penForce);
    EXPECT_EQ(s->m_nDefaultBladeOffset, row.presets.bo);
    EXPECT_EQ(s->m_nDefaultOvercut, row.presets.ov);
    // Base values no row writes.
    EXPECT_EQ(s->m_nToolSurfaceHeight, 300);
    EXPECT_EQ(s->m_nScoringPressure, 77);
    if (std::string(row.cls) != "WestvaleVexelCut") {
        EXPECT_EQ(s->m_nAfterCut, 4);
    }

    // The port records the model resets with 0x100, and only those.
    for (CDV_VrimDevicePort& port : s->m_Ports)
        port.m_nPort = 99;
    s->SetDefaults(kVrimDefaultsPorts);
    uint32_t reset = 0;
    for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
        if (s->m_Ports[slot].m_nPort == 0)
            reset |= 1u << slot;
    EXPECT_EQ(reset, row.ports);
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, SummaToXyronSettings, ::testing::ValuesIn(kRows), RowName);
