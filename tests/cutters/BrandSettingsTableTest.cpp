// Every model settings class of the HP-GL brands (Graphtec, Ioline, Jinka, KingCut, Goldcut,
// Kasa, JiaChen, Gerber, Janome, MyCut,
// Bridge, Calortrans, EastSign, Craftwell, CutOK, Dika, FlyCut,
// Focusbinding and Gercutter), one row each: the mark sets it asks the registry for,
// the set it answers, its constructor values and what registration (SetDefaults with every bit)
// gives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Bridge.h"
#include "cutters/models/CDV_VrimCutterSettings_Craftwell.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_FlyCut.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Graphtec.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Ioline.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Janome.h"
#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"

namespace brand_settings_table_test {

namespace {

using namespace brandtest;

// Columns are matched by position after M, which supplies both the class text and its maker, so
// swapping two neighbours of one type, such as the laser X and Y values, still compiles. The
// answered column indexes the marks list: the row asking for {TS, P} answers 1, the P set, while
// -1 expects a null pointer. The counts {1, 0} beside {AG, ACG} mean that registration runs the
// first set's defaults once and the second's not at all. Every row gives one count per mark name,
// and none where the marks list is empty.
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
    {M(JiaChen), "JC-H", {T}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 9600, 16, 0, kSix, 4},
    {M(Gerber), "FasTrack", {RO}, {1}, 0, 2, 0x5, 0x120e1d7b, 0x240, 0, 0, 572, 952, 1016, 28, 33, 0, false, 1, 0x43, 0, 9600, 4, 0, kFive, 4},
    {M(JanomeArtisticCut), "JanomeArtisticCut (BL)", {TS, P}, {1, 1}, 1, 1, 0x800b, 0x060f3d7b, 0x240, 8, 0, 0, 0, 1016, 28, 33, 0, true, 3, 0x29, 0, 38400, 4, 8080, kFiveTcp, 4},
    {M(MyCut), "MSG", {AG, ACG}, {1, 0}, 0, 2, 0x4008007, 0x102fad7f, 0x40, 0x10008, 2, 0, 0, 1016, 28, 33, 0, true, 3, 0x6B, 1, 38400, 8, 9100, kFiveTcp, 4},
    {M(Bridge), "Bridge", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x3, 0, 9600, 1, 0, kSix, 4},
    {M(BridgePro), "PRO", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x43, 0, 9600, 1, 0, kSix, 4},
    {M(Calortrans), "Calortrans", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(CalortransCT), "CT", {P}, {1}, 0, 1, 0x8207, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x1, 0, 38400, 1, 0, kSix, 4},
    {M(EastSign), "EastSign", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, 0x1, 0, 57600, 1, 0, kSix, 4},
    {M(EastSignECP), "ECP", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, 0x41, 0, 57600, 1, 0, kSix, 4},
    {M(Craftwell), "CraftwellEcraft", {}, {}, -1, 0, 0, 0x80923, 0, 0, 0, 0, 0, 96, 0, 0, 0, false, 1, 0x1, 0, 9600, 0, 0, kFive, 0},
    {M(CutOk), "DC", {GZ}, {1}, 0, 1, 0x8005, 0xe2d7b, 0x40, 0, 0, 750, 500, 1000, 28, 33, 0, false, 1, 0x41, 0, 9600, 0, 0, kFive, 4},
    {M(Dika), "DK", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 2, 682, 972, 1016, 28, 33, 0, true, 1, 0x41, 0, 9600, 12, 0, kFive, 4},
    {M(FlyCutCz), "CZ", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 800, 28, 33, 0, true, 1, 0x41, 0, 38400, 12, 0, kFive, 4},
    {M(FlyCutFy), "FY", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 800, 28, 33, 0, true, 1, 0x41, 0, 38400, 12, 0, kFive, 4},
    {M(FlyCutSg), "SG", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 800, 28, 33, 0, true, 1, 0x41, 0, 38400, 12, 0, kFive, 4},
    {M(FlyCutMc), "MC", {GZ}, {1}, 0, 1, 0x8005, 0, 0, 0, 0, 750, 500, 1000, 28, 33, 0, false, 1, 0x41, 0, 9600, 0, 0, kFive, 4},
    {M(FocusBindingFpt), "FocusBindingFpt", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 1, 682, 972, 1016, 28, 33, 0, true, 1, 0x1, 0, 38400, 5, 0, kFive, 4},
    {M(GerCutter), "Ger", {}, {}, -1, 0, 0x8003, 0xc0d7b, 0, 0, 0, 445, 445, 1016, 28, 33, 0, false, 1, 0x1, 0, 9600, 4, 0, kFive, 4},
    // clang-format on
};

#undef M

// GoogleTest builds a fresh fixture for each row, so no record or mark set is carried from one
// model to the next. The fixture holds no state of its own; what the rows share is the global
// registry and the list behind Made(), and both are handled in the two overrides below.
class BrandSettingsTable : public ::testing::TestWithParam<ModelRow>
{
protected:
    // The factories must be in place before the body builds its record, since the expected marks
    // are those asked for by the end of registration. This call also empties Made(), so that an
    // answered value of 0 means the first set of this row and not one left from the row before.
    void SetUp() override { RegisterRecordingMarks(); }
    // Runs even when the body stops at a fatal failure, so the recording factories do not stay
    // registered for other tests in the same process. Made() keeps its old pointers until the next
    // registration empties it, so it is not to be read after the body ends.
    void TearDown() override { ClearRegMarksClasses(); }
};

// One body serves the whole table. A new model therefore needs a row and the include of its
// settings header, while a new column needs a field in ModelRow, a value in every row and a check
// in ExpectModelRow.
TEST_P(BrandSettingsTable, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  // Most checks in there do not stop the test, so one run reports every wrong column of a row. A
  // fatal failure over the mark sets returns early, because the answered index could otherwise run
  // past the list. The ports column is rebuilt bit by bit: each port is set to 99, and the slots
  // that read 0 after the reset make the mask, so kSix (0xBD) stands for slots 0, 2, 3, 4, 5 and
  // 7.
  ExpectModelRow(GetParam());
}

// The class name labels each instance because GoogleTest wants unique names made of letters,
// digits and underscores. The model names would not do: "JK" and "CT" each occur in two rows, and
// "CA-H" and "GC-ABJ" contain a hyphen. Giving one class a second row would need another label.
INSTANTIATE_TEST_SUITE_P(AllModels, BrandSettingsTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

}  // namespace

}  // namespace brand_settings_table_test
