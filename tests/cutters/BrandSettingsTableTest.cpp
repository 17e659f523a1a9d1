// Every model settings class of the HP-GL brands (Graphtec, Ioline, Jinka, KingCut, Goldcut,
// Kasa, Helo, JiaChen, Pelliton, HefeiKaxing, Gerber, Janome, MyCut, Gazelle, Black Cat,
// Bridge, Calortrans, EastSign, Copam, Cotek, Craftwell, CutOK, Darvo, Dika, FlyCut,
// Focusbinding, Gercutter and Terrak), one row each: the mark sets it asks the registry for,
// the set it answers, its constructor values and what registration (SetDefaults with every bit)
// gives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsSupport.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_BlackCat.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/models/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Gazelle.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Graphtec.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Janome.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_MyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Pelliton.h"

namespace brand_settings_table_test {

namespace {

using namespace brandtest;

using S = CDV_VrimCutterSettings;
using Maker = std::unique_ptr<S> (*)(const char*);

const std::string P = "CDV_VrimRegMarks";
const std::string T = "CDV_VrimRegMarksTerrak";
const std::string GZ = "CDV_VrimRegMarksGazelle";
const std::string RO = "CDV_VrimRegMarksRoland";
const std::string GT = "CDV_VrimRegMarks_Graphtec";
const std::string TS = "CDV_VrimRegMarks_Tessun";
const std::string AS = "CDV_VrimRegMarks_AutoScan";
const std::string AG = "CDV_VrimRegMarks_AutoScanGaldor";
const std::string ACG = "CDV_VrimRegMarks_AutoScanCircleGaldor";
const std::string L3 = "CDV_VrimRegMarks_AutoScanLumaTip3";
const std::string HK = "CDV_VrimRegMarks_AutoScanHefeiKaxing";

// Port slots a SetDefaults with 0x100 resets (bit = slot).
constexpr uint32_t kFive = 0xAD;        // usb, serial, parallel, bluetooth, local network
constexpr uint32_t kSix = 0xBD;         // and printer
constexpr uint32_t kFiveTcp = 0x2AD;    // five and tcp
constexpr uint32_t kSixTcp = 0x2BD;     // six and tcp

struct ModelRow
{
    const char* cls;
    Maker make;
    const char* model;
    std::vector<std::string> marks;  // asked for, in order
    std::vector<int> markDefaults;   // how often each set's defaults ran by registration's end
    int answered;                    // the set GetRegMarks answers (-1 none)
    int64_t mode;
    uint64_t features, words1, words2, kind;
    int32_t cmdLang;
    int64_t laserX, laserY, units, cbw, cma;
    int32_t cutMode;
    bool softsp;
    int32_t p2c;
    uint64_t kinds;
    int32_t last;
    int64_t baud, flow, tcp;
    uint32_t ports;
    int64_t copyStep;
};

template <typename C>
std::unique_ptr<S> Make(const char* model)
{
    return Registered<C>(model);
}

#define M(C) #C, Make<CDV_VrimCutterSettings_##C>

const ModelRow kRows[] = {
    // clang-format off
    {M(Graphtec), "CE-6000", {GT}, {1}, 0, 2, 0x200015, 0x160f317b, 0x200, 8, 3, 0, 0, 254, 0, 0, 0, false, 1, 0x63, 0, 9600, 4, 9100, kSixTcp, 0},
    {M(Ioline), "Ioline", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(Ioline600Ae), "600Ae", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(IolineClassic), "Classic", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(IolineLP), "LP", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(IolineSmartTrac), "SmartTrac", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(IolineStudio), "Studio", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(IolineSummit), "Summit", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(IolineSuper88), "Super 88", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(Jinka), "HL", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaJK), "JK", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaGC_ABJ), "GC-ABJ", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaGC_ASF), "GC-ASF", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaPE), "PE", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaXE), "XE", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaXL), "XL", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(JinkaYS), "YS", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 1, 0, kSix, 4},
    {M(KingCut), "KingCut", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(KingCutCA), "CA", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(KingCutCAH), "CA-H", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(KingCutCB), "CB", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(KingCutCBH), "CB-H", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(KingCutCT), "CT", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(KingCutCTH), "CT-H", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(Goldcut), "Goldcut", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 8, 0, kSix, 4},
    {M(GoldcutJk), "JK", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 8, 0, kSix, 4},
    {M(Kasa), "Kasa", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 8, 0, kSix, 4},
    {M(KasaProSeriesIV), "PRO Series IV", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 9600, 8, 0, kSix, 4},
    {M(Helo), "Helo", {T}, {1}, 0, 1, 0x8003, 0x100fad7b, 0, 2, 0, 445, 445, 1016, 28, 33, 0, false, 1, 0x41, 0, 9600, 4, 0, kFive, 4},
    {M(Helo_Hsp), "HSP", {T}, {1}, 0, 1, 0x8003, 0x100fad7b, 0, 2, 0, 445, 445, 1016, 28, 33, 0, false, 1, 0x41, 0, 9600, 4, 0, kFive, 4},
    {M(JiaChen), "JC-H", {T}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 16, 0, kSix, 4},
    {M(PellitonOqx), "OQX", {P, AS}, {1, 0}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 2, 0, 0, 1016, 28, 33, 1, false, 1, 0xB, 1, 9600, 8, 0, kSix, 4},
    {M(PellitonUqd720), "UQD720", {P, AS}, {1, 1}, 1, 2, 0x8007, 0x100f2d7f, 0x40, 2, 2, 0, 0, 800, 28, 33, 1, false, 3, 0xB, 1, 38400, 8, 0, kSix, 4},
    {M(PellitonUqd720s), "UQD720S", {P, AS}, {1, 1}, 1, 2, 0x8007, 0x100f2d7f, 0x40, 2, 2, 0, 0, 800, 28, 33, 1, false, 3, 0xB, 1, 38400, 8, 0, kSix, 4},
    {M(PellitonTc), "TC", {P, AS, L3}, {1, 0, 1}, 2, 2, 0x8007, 0x100f2d7f, 0x40, 8, 2, 0, 0, 1016, 28, 33, 1, false, 1, 0xB, 1, 9600, 8, 0, kSix, 4},
    {M(HefeiKaxing), "GC-ABJ", {HK}, {1}, 0, 2, 0x808007, 0x162fbd7f, 0x220, 8, 0, 0, 0, 1016, 28, 33, 0, false, 1, 0x43, 1, 38400, 12, 0, kFiveTcp, 4},
    {M(Gerber), "FasTrack", {RO}, {1}, 0, 2, 0x5, 0x120e1d7b, 0x240, 0, 0, 572, 952, 1016, 28, 33, 0, false, 1, 0x43, 0, 9600, 4, 0, kFive, 4},
    {M(JanomeArtisticCut), "JanomeArtisticCut (BL)", {TS, P}, {1, 1}, 1, 1, 0x800b, 0x060f3d7b, 0x240, 8, 0, 0, 0, 1016, 28, 33, 0, true, 3, 0x29, 0, 38400, 4, 8080, kFiveTcp, 4},
    {M(MyCut), "MSG", {AG, ACG}, {1, 0}, 0, 2, 0x4008007, 0x102fad7f, 0x40, 0x10008, 2, 0, 0, 1016, 28, 33, 0, true, 3, 0x6B, 1, 38400, 8, 9100, kFiveTcp, 4},
    {M(Gazelle), "Gazelle", {GZ}, {1}, 0, 1, 0x8005, 0xe2d7b, 0x40, 0, 0, 750, 500, 1000, 28, 33, 0, false, 1, 0x41, 0, 9600, 0, 0, kFive, 4},
    {M(BlackCat), "BlackCat_Cougar", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 0, 572, 952, 1016, 28, 33, 0, true, 1, 0x9, 0, 38400, 5, 0, kFive, 4},
    {M(BlackCatPro), "BlackCat_CougarPro", {AS}, {1}, 0, 2, 0x800b, 0x160fbd7f, 0x240, 8, 0, 0, 0, 1016, 28, 33, 0, true, 3, 0x9, 0, 38400, 4, 0, kFive, 4},
    {M(Bridge), "Bridge", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x3, 0, 9600, 1, 0, kSix, 4},
    {M(BridgePro), "PRO", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x43, 0, 9600, 1, 0, kSix, 4},
    {M(Calortrans), "Calortrans", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(CalortransCT), "CT", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(EastSign), "EastSign", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 57600, 1, 0, kSix, 4},
    {M(EastSignECP), "ECP", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 57600, 1, 0, kSix, 4},
    {M(Copam), "Copam", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(CopamCP), "CP", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(Cotek), "CTK-C", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 1, 0, kSix, 4},
    {M(Craftwell), "CraftwellEcraft", {}, {}, -1, 0, 0, 0x80923, 0, 0, 0, 0, 0, 96, 0, 0, 0, false, 1, 0x1, 0, 9600, 0, 0, kFive, 0},
    {M(CutOk), "DC", {GZ}, {1}, 0, 1, 0x8005, 0xe2d7b, 0x40, 0, 0, 750, 500, 1000, 28, 33, 0, false, 1, 0x41, 0, 9600, 0, 0, kFive, 4},
    {M(DarvoSL), "DARVO-SL", {T}, {1}, 0, 1, 0x8007, 0x102fad7f, 0x40, 2, 2, 0, 0, 1016, 28, 33, 0, false, 1, 0x3, 1, 38400, 1, 0, kFive, 4},
    {M(Dika), "DK", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 2, 682, 972, 1016, 28, 33, 0, true, 1, 0x41, 0, 9600, 12, 0, kFive, 4},
    {M(FlyCutCz), "CZ", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 800, 28, 33, 0, true, 1, 0x41, 0, 38400, 12, 0, kFive, 4},
    {M(FlyCutFy), "FY", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 800, 28, 33, 0, true, 1, 0x41, 0, 38400, 12, 0, kFive, 4},
    {M(FlyCutSg), "SG", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 800, 28, 33, 0, true, 1, 0x41, 0, 38400, 12, 0, kFive, 4},
    {M(FlyCutMc), "MC", {GZ}, {1}, 0, 1, 0x8005, 0, 0, 0, 0, 750, 500, 1000, 28, 33, 0, false, 1, 0x41, 0, 9600, 0, 0, kFive, 4},
    {M(FocusBindingFpt), "FocusBindingFpt", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 1016, 28, 33, 0, true, 1, 0x1, 0, 38400, 5, 0, kFive, 4},
    {M(GerCutter), "Ger", {}, {}, -1, 0, 0x8003, 0xc0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, 1, 0x1, 0, 9600, 4, 0, kFive, 4},
    {M(Terrak), "TerrakRx", {P}, {1}, 0, 1, 0x8007, 0x60f3d7f, 0x240, 2, 0, 572, 952, 1016, 28, 33, 0, true, 1, 0x9, 0, 38400, 5, 8080, kFiveTcp, 4},
    {M(TerrakPro), "TerrakRxPro", {TS}, {1}, 0, 2, 0x800b, 0x60f3d7f, 0x240, 0, 0, 0, 0, 1016, 28, 33, 0, true, 3, 0x9, 0, 38400, 4, 8080, kFiveTcp, 4},
    // clang-format on
};

#undef M

class BrandSettingsTable : public ::testing::TestWithParam<ModelRow>
{
protected:
    void SetUp() override { RegisterRecordingMarks(); }
    void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(BrandSettingsTable, MarkSetsConstructorValuesAndRegisteredDefaults)
{
    const ModelRow& row = GetParam();
    std::unique_ptr<S> s = row.make(row.model);
    EXPECT_STREQ(s->GetModelName().GetBuffer(), row.model);

    const std::vector<RecordingMarks*> made = Made();
    ExpectMarkSetsMade(made, row.marks, row.markDefaults);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(s->GetRegMarks(), row.answered < 0 ? nullptr : made[static_cast<size_t>(row.answered)]);
    EXPECT_EQ(s->GetRegMarkMode(), row.mode);

    EXPECT_EQ(s->m_nDialogFeatures, row.features);
    EXPECT_EQ(s->m_nCapabilities, row.words1);
    EXPECT_EQ(s->m_nCapabilitiesEx, row.words2);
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
    EXPECT_EQ(s->m_nBladeCompWidth, row.cbw);
    EXPECT_EQ(s->m_nBladeCompMinAngle, row.cma);
    EXPECT_EQ(s->m_nCutMode, row.cutMode);
    EXPECT_EQ(s->m_bUseSoftwareSpeed, row.softsp);
    EXPECT_EQ(s->m_nRegMarkType, row.p2c);
    EXPECT_EQ(s->m_nConnectionKinds, row.kinds);
    EXPECT_EQ(s->m_nLastConnection, row.last);
    EXPECT_EQ(s->m_SerialLine.m_nBaudRate, row.baud);
    EXPECT_EQ(s->m_SerialLine.m_nFlowControl, row.flow);
    EXPECT_EQ(s->m_SerialLine.m_nParity, 0);
    EXPECT_EQ(s->m_SerialLine.m_nTcpPort, row.tcp);
    EXPECT_EQ(s->GetCopyStepMode(), row.copyStep);
    // Base values no row writes.
    EXPECT_EQ(s->m_nToolSurfaceHeight, 300);
    EXPECT_EQ(s->m_nToolCount, 1);

    // The port records the model resets with 0x100, and only those.
    for (CDV_VrimDevicePort& port : s->m_Ports)
        port.m_nPort = 99;
    s->SetDefaults(kVrimDefaultsPorts);
    uint32_t reset = 0;
    for (int slot = 0; slot < kVrimPortSlotCount; ++slot)
        if (s->m_Ports[slot].m_nPort == 0)
            reset |= 1u << slot;
    EXPECT_EQ(reset, row.ports);
    EXPECT_EQ(s->m_Ports[kVrimPortSlotPrinter].m_nType, static_cast<uint32_t>(kVrimPortPrinter));
    EXPECT_EQ(s->m_Ports[kVrimPortSlotTcp].m_nType, static_cast<uint32_t>(kVrimPortTcp));

    // A field no SetDefaults writes survives a reset with every bit.
    s->m_nScoringPressure = 77;
    s->m_nAfterCut = 4;
    s->SetDefaults(0xfffff);
    EXPECT_EQ(s->m_nScoringPressure, 77);
    if (std::string(row.cls) != "HefeiKaxing") {
        EXPECT_EQ(s->m_nAfterCut, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, BrandSettingsTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

}  // namespace

}  // namespace brand_settings_table_test
