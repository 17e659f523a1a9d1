// The model settings of the Summa, Galdor craft, UKCutter, Westvale (KWCutter and VexelCut
// included), Vevor, Vinyl Express and Xyron machines: one row per record with the mark
// sets it asks the registry for, its constructor values and what registration (SetDefaults with
// every bit) gives it, then the cases single records are known by.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "BrandSettingsSupport.h"
#include "ModelSettingsRow.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_GaldorCraft.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_UKCutter.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Vevor.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_VinylExpress.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Westvale.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_Xyron.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/RegMarksClassNames.h"

namespace model_settings_summa_to_xyron_test {

namespace {

using namespace brandtest;
using namespace modelrow;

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
  for (const std::string& name : {SUM, OPOS, L3, O3, KWC, SK, SKC, VC, VS, SIL, GT})
  {
    EXPECT_TRUE(vrimtest::RegisterRegMarksClassNamed(name, [name](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
      auto* marks = new RecordingMarks(cutter, name);
      Made().push_back(marks);
      return marks;
    })) << name;
  }
}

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

TEST_P(SummaToXyronSettings, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectSettingsRow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, SummaToXyronSettings, ::testing::ValuesIn(kRows), RowName);

// ---------------------------------------------------------------- single records

class SummaToXyronCases : public ::testing::Test
{
protected:
  void SetUp() override { RegisterAllRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

std::vector<std::string> ToolNames(S& record)
{
  SelectableList list;
  list.AddString("stale");
  record.FillToolHeadDropList(&list);
  return list.GetItems();
}

std::vector<std::string> BuiltInNames(CDV_VrimCutMaterialPresetManager* manager)
{
  std::vector<std::string> names;
  manager->SetListKind(0);
  for (int i = 0; i < manager->GetBuiltInViewCount(); ++i)
    names.push_back(manager->GetBuiltInPreset(i)->GetName());
  return names;
}

TEST_F(SummaToXyronCases, Orvex3AndOrvex3SeAreTwoRecordsWithTheirOwnSetsAndPresetFiles)
{
  auto orvex3 = Registered<CDV_VrimCutterSettings_WestvaleOrvex3>("ORVEX3");
  auto orvex3se = Registered<CDV_VrimCutterSettings_WestvaleOrvex3>("ORVEX3 SE");
  ASSERT_EQ(Made().size(), 4u);
  EXPECT_EQ(orvex3->GetRegMarks(), Made()[1]);
  EXPECT_EQ(orvex3se->GetRegMarks(), Made()[3]);
  EXPECT_EQ(Made()[3]->m_strClass, O3);
  EXPECT_STREQ(orvex3->m_strMaterialPresetFile.GetBuffer(), "Cut_ORVEX3.xml");
  EXPECT_STREQ(orvex3se->m_strMaterialPresetFile.GetBuffer(), "Cut_ORVEX3 SE.xml");
  EXPECT_STREQ(orvex3->m_strBladePresetFile.GetBuffer(), "Blade_ORVEX3.xml");
  EXPECT_STREQ(orvex3se->m_strBladePresetFile.GetBuffer(), "Blade_ORVEX3 SE.xml");
  for (S* record : {orvex3.get(), orvex3se.get()})
  {
    EXPECT_EQ(record->m_nDefaultLaserOffsetX, -952);
    EXPECT_EQ(record->m_nDefaultLaserOffsetY, 190);
  }
  // Each reset of the record resets its scanning set again, and only its own.
  orvex3->SetDefaults(kVrimDefaultsUnits);
  EXPECT_EQ(Made()[1]->m_nDefaultsCalls, 2);
  EXPECT_EQ(Made()[3]->m_nDefaultsCalls, 1);
  EXPECT_EQ(Made()[0]->m_nDefaultsCalls, 1);
  auto* orvex = dynamic_cast<CDV_VrimCutterSettings_WestvaleOrvex3*>(orvex3.get());
  ASSERT_NE(orvex, nullptr);
  EXPECT_EQ(orvex->GetBaseRegMarks(), Made()[0]);
}

TEST_F(SummaToXyronCases, SummaAnswersTheOposXYSetWhileItsLayoutIsChosen)
{
  const std::pair<Maker, const char*> models[] = {{Registered<CDV_VrimCutterSettings_SummaHpgl>, "Summa HPGL"},
                                                  {Registered<CDV_VrimCutterSettings_SummaDmpl>, "Summa DMPL"},
                                                  {Registered<CDV_VrimCutterSettings_SummaD60>, "D"}};
  for (const auto& [make, model] : models)
  {
    Made().clear();
    std::unique_ptr<S> record = make(model);
    ASSERT_EQ(Made().size(), 2u);
    EXPECT_EQ(record->m_nRegMarkType, 3);
    EXPECT_EQ(record->GetRegMarks(), Made()[0]);
    record->SetRegMarkType(12);
    ASSERT_EQ(record->m_nRegMarkType, 12);
    EXPECT_EQ(record->GetRegMarks(), Made()[1]);
    EXPECT_EQ(Made()[1]->m_strClass, OPOS);
    record->m_nRegMarkType = 3;
    EXPECT_EQ(record->GetRegMarks(), Made()[0]);
  }
}

TEST_F(SummaToXyronCases, SummaRecordsOfferTheFlexCutStyleLast)
{
  const std::vector<int64_t> summa = {9, 0, 1, 2, 3, 4, 5, 6};
  std::vector<std::unique_ptr<S>> records;
  records.push_back(Registered<CDV_VrimCutterSettings_Summa>("Summa"));
  records.push_back(Registered<CDV_VrimCutterSettings_SummaHpgl>("Summa HPGL"));
  records.push_back(Registered<CDV_VrimCutterSettings_SummaDmpl>("Summa DMPL"));
  records.push_back(Registered<CDV_VrimCutterSettings_SummaD60>("D"));
  for (const auto& record : records)
  {
    std::vector<int64_t> styles = {42};
    record->GetLineStyles(styles);
    EXPECT_EQ(styles, summa);
  }
  std::vector<int64_t> styles;
  Registered<CDV_VrimCutterSettings_Vevor>("375")->GetLineStyles(styles);
  EXPECT_EQ(styles, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
}

TEST_F(SummaToXyronCases, WestvaleSc2LineGroup)
{
  auto sc2 = Registered<CDV_VrimCutterSettings_WestvaleSC2>("SC2");
  sc2->m_SerialLine.m_nBaudRate = 1200;
  sc2->m_SerialLine.m_nFlowControl = 0;
  sc2->m_SerialLine.m_nFormat = 0;
  sc2->m_nLaserOffsetX = 5;
  sc2->SetDefaults(kVrimDefaultsLine);
  EXPECT_EQ(sc2->m_SerialLine.m_nBaudRate, 57600);
  EXPECT_EQ(sc2->m_SerialLine.m_nFlowControl, 3);
  EXPECT_EQ(sc2->m_SerialLine.GetDataBits(), 8);
  EXPECT_EQ(sc2->m_SerialLine.GetXon(), 0x11);
  EXPECT_EQ(sc2->m_SerialLine.GetXoff(), 0x13);
  EXPECT_EQ(sc2->m_nLaserOffsetX, 5);
}

TEST_F(SummaToXyronCases, LumaTip2UnitsOnlyWithTheUnitsGroup)
{
  auto luma = Registered<CDV_VrimCutterSettings_WestvaleLumaTip2>("Luma Tip II");
  luma->m_nUnitsPerInchDefault = luma->m_nUnitsPerInchX = luma->m_nUnitsPerInchY = 1016;
  luma->SetDefaults(kVrimDefaultsLaserOffset);
  EXPECT_EQ(luma->m_nUnitsPerInchX, 1016);
  luma->SetDefaults(kVrimDefaultsUnits);
  EXPECT_EQ(luma->m_nUnitsPerInchDefault, 998);
  EXPECT_EQ(luma->m_nUnitsPerInchX, 998);
  EXPECT_EQ(luma->m_nUnitsPerInchY, 998);
}

TEST_F(SummaToXyronCases, OrvexLaserDefaultOnEveryCallOffsetOnlyWithItsGroup)
{
  auto orvex = Registered<CDV_VrimCutterSettings_WestvaleSaga>("ORVEX");
  orvex->m_nDefaultLaserOffsetX = orvex->m_nDefaultLaserOffsetY = 0;
  orvex->m_nLaserOffsetX = 5;
  orvex->m_nLaserOffsetY = 6;
  orvex->SetDefaults(kVrimDefaultsUnits);
  EXPECT_EQ(orvex->m_nDefaultLaserOffsetX, 1080);
  EXPECT_EQ(orvex->m_nDefaultLaserOffsetY, -730);
  EXPECT_EQ(orvex->m_nLaserOffsetX, 5);
  EXPECT_EQ(orvex->m_nLaserOffsetY, 6);
  orvex->SetDefaults(kVrimDefaultsLaserOffset);
  EXPECT_EQ(orvex->m_nLaserOffsetX, 1080);
  EXPECT_EQ(orvex->m_nLaserOffsetY, -730);
}

TEST_F(SummaToXyronCases, GaldorCraftSecondToolUsesTheMirrors)
{
  auto craft = Registered<CDV_VrimCutterSettings_GaldorCraft>("DIY");
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_EQ(Made()[0]->GetMarkType(), 3);
  EXPECT_EQ(ToolNames(*craft), (std::vector<std::string>{"1 (L)", "2 (R)"}));

  CDV_VrimCutMaterialPresetManager* first = craft->GetMaterialPresetManagerForTool(0);
  CDV_VrimBladePresetManager* firstBlades = craft->GetBladePresetManagerForTool(0);
  CDV_VrimCutMaterialPresetManager* second = craft->GetMaterialPresetManagerForTool(1);
  CDV_VrimBladePresetManager* secondBlades = craft->GetBladePresetManagerForTool(1);
  ASSERT_NE(first, second);
  ASSERT_NE(firstBlades, secondBlades);
  EXPECT_EQ(second->GetOwner(), first);

  ASSERT_TRUE(craft->SetCurrentTool(1));
  EXPECT_EQ(craft->GetMaterialPresetManager(), second);
  EXPECT_EQ(craft->GetBladePresetManager(), secondBlades);
  EXPECT_FALSE(craft->SetCurrentTool(2));
  EXPECT_EQ(craft->GetCurrentTool(), 1);
  EXPECT_EQ(craft->GetMaterialPresetManager(), second);
  ASSERT_TRUE(craft->SetCurrentTool(0));
  EXPECT_EQ(craft->GetMaterialPresetManager(), first);
  EXPECT_EQ(craft->GetBladePresetManager(), firstBlades);

  // Its built-in presets go to the record's own manager only.
  craft->CreateDefaultBladePresets();
  craft->CreateDefaultMaterialPresets();
  EXPECT_EQ(BuiltInNames(first), (std::vector<std::string>{"Cut", "Pen"}));
  EXPECT_EQ(second->GetBuiltInCount(), 0);
}

TEST_F(SummaToXyronCases, VevorSkFillsBothToolsPresets)
{
  auto sk = Registered<CDV_VrimCutterSettings_VevorSk>("SK");
  EXPECT_EQ(ToolNames(*sk), (std::vector<std::string>{"1 (right)", "2 (left)"}));
  sk->CreateDefaultBladePresets();
  sk->CreateDefaultMaterialPresets();
  for (int64_t tool : {0, 1})
  {
    CDV_VrimCutMaterialPresetManager* manager = sk->GetMaterialPresetManagerForTool(tool);
    EXPECT_EQ(BuiltInNames(manager), (std::vector<std::string>{"Cut", "Pen"})) << tool;
    ASSERT_NE(manager->GetBuiltInPreset(0), nullptr) << tool;
    EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nSpeed, 20) << tool;
    EXPECT_EQ(manager->GetBuiltInPreset(0)->m_nPressure, 10) << tool;
  }
  EXPECT_NE(sk->GetMaterialPresetManagerForTool(0), sk->GetMaterialPresetManagerForTool(1));
}

TEST_F(SummaToXyronCases, VevorSmartLineIdentifiersOnlyWithTheLineGroup)
{
  auto smart = Registered<CDV_VrimCutterSettings_VevorSmart>("Smart2");
  const char* const ids[] = {"00010203-0405-0607-0809-0A0B0C0DFFE0", "00010203-0405-0607-0809-0A0B0C0DFFE2",
                             "00010203-0405-0607-0809-0A0B0C0DFFE0", "00010203-0405-0607-0809-0A0B0C0DFFE1"};
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(smart->m_SerialLine.m_strLineIds[i].GetBuffer(), ids[i]) << i;
  EXPECT_EQ(smart->m_SerialLine.m_nReadTimeout, 0);
  EXPECT_EQ(smart->m_SerialLine.m_nWriteTimeout, 0);
  EXPECT_TRUE(smart->m_bOneJobPerTool);

  for (CDV_String& id : smart->m_SerialLine.m_strLineIds)
    id.Assign("kept");
  smart->m_SerialLine.m_nReadTimeout = 300;
  smart->SetDefaults(0xfffff & ~static_cast<uint64_t>(kVrimDefaultsLine));
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(smart->m_SerialLine.m_strLineIds[i].GetBuffer(), "kept") << i;
  EXPECT_EQ(smart->m_SerialLine.m_nReadTimeout, 300);
  smart->SetDefaults(kVrimDefaultsLine);
  for (int i = 0; i < 4; ++i)
    EXPECT_STREQ(smart->m_SerialLine.m_strLineIds[i].GetBuffer(), ids[i]) << i;
  EXPECT_EQ(smart->m_SerialLine.m_nReadTimeout, 0);
}

TEST_F(SummaToXyronCases, VevorSmartBuiltInMaterials)
{
  auto smart = Registered<CDV_VrimCutterSettings_VevorSmart>("Smart1");
  smart->CreateDefaultBladePresets();
  smart->CreateDefaultMaterialPresets();

  struct Material
  {
    const char* name;
    int64_t speed, pressure, prssc, msp;
  };
  const Material expected[] = {
      {"Cardstock (100g)", 15, 18, 12, 25},
      {"Cardstock (150g)", 15, 20, 12, 25},
      {"Cardstock (250g)", 10, 26, 12, 25},
      {"Copy Paper", 30, 18, 8, 5},
      {"Gloss Photo Paper (210g)", 15, 22, 18, 25},
      {"Gloss Photo Paper (230g)", 10, 25, 18, 25},
      {"Sticker Paper", 10, 24, 18, 25},
      {"Transfer Sheet", 10, 24, 18, 25},
      {"Vinyl", 30, 18, 18, 25},
      {"Vinyl - Black Heat Transfer", 25, 18, 18, 25},
      {"Vinyl - Coloured Heat Transfer", 20, 19, 19, 20},
      {"Vinyl - Gloss", 20, 20, 19, 20},
      {"Vinyl - Flash Heat Transfer ", 20, 22, 22, 20},
      {"Vinyl - Hard Plastic", 15, 26, 18, 25},
      {"Vinyl - Laser Heat Transfer", 20, 24, 24, 20},
      {"Vinyl - Matte", 30, 18, 18, 25},
      {"Vinyl - Matte Gold Heat Transfer", 30, 21, 18, 25},
      {"Vinyl - Pearlescent", 25, 19, 18, 25},
      {"Vinyl - Transfer", 30, 19, 18, 25},
  };
  for (int64_t tool : {0, 1})
  {
    CDV_VrimCutMaterialPresetManager* manager = smart->GetMaterialPresetManagerForTool(tool);
    ASSERT_EQ(manager->GetBuiltInCount(), 20) << tool;
    manager->SetListKind(0);
    ASSERT_EQ(manager->GetBuiltInViewCount(), 20) << tool;
    int cut = 0;
    for (int i = 0; i < 19; ++i)
    {
      const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
      EXPECT_STREQ(preset->GetName(), expected[i].name) << i;
      EXPECT_EQ(preset->m_nType, kVrimToolCut) << i;
      EXPECT_EQ(preset->m_nSpeed, expected[i].speed) << i;
      EXPECT_EQ(preset->m_nPressure, expected[i].pressure) << i;
      EXPECT_EQ(preset->m_nSecondPressure, expected[i].prssc) << i;
      EXPECT_EQ(preset->m_nMoveSpeed, expected[i].msp) << i;
      cut += preset->m_nType == kVrimToolCut;
    }
    EXPECT_EQ(cut, 19);
    const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(19);
    EXPECT_STREQ(pen->GetName(), "Pen");
    EXPECT_EQ(pen->m_nType, kVrimToolDraw);
    EXPECT_EQ(pen->m_nSpeed, 25);
    EXPECT_EQ(pen->m_nPressure, 15);
    EXPECT_EQ(pen->m_nMoveSpeed, 5);
    ASSERT_NE(manager->GetDefaultCutPreset(), nullptr);
    EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
    ASSERT_NE(manager->GetDefaultDrawPreset(), nullptr);
    EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  }
  // The custom cut preset starts from the preset defaults with the score pressure.
  const CDV_VrimCutMaterialPreset* custom = smart->GetMaterialPresetManager()->GetCutCustomPreset();
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->m_nSpeed, 30);
  EXPECT_EQ(custom->m_nPressure, 18);
  EXPECT_EQ(custom->m_nSecondPressure, 12);
}

TEST_F(SummaToXyronCases, XyronLineBladeListAndMaterials)
{
  auto xyron = Registered<CDV_VrimCutterSettings_Xyron>("XyronWishblade");
  EXPECT_EQ(xyron->m_nCommandLanguage, 3);
  EXPECT_STREQ(GetCommandLanguageText(xyron->m_nCommandLanguage), "gpgl");
  EXPECT_EQ(xyron->m_SerialLine.m_nReadTimeout, 500);
  EXPECT_EQ(xyron->m_SerialLine.m_nWriteTimeout, 0);
  EXPECT_EQ(xyron->m_SerialLine.m_nFurther[0], 500);
  EXPECT_FALSE(xyron->m_bShowBladeValues);
  EXPECT_FALSE(xyron->m_bListUserBladePresets);

  xyron->CreateDefaultBladePresets();
  xyron->CreateDefaultMaterialPresets();
  // Blade presets by name only, without the custom blade.
  SelectableList blades;
  xyron->FillBladePresetList(&blades);
  EXPECT_EQ(blades.GetItems(), (std::vector<std::string>{"Blade", "Pen"}));

  struct Material
  {
    const char* name;
    int64_t speed, pressure;
    int32_t type;
  };
  const Material expected[] = {{"Copy Paper", 10, 10, kVrimToolCut}, {"Construction Paper", 10, 25, kVrimToolCut},
                               {"Cardstock", 5, 30, kVrimToolCut},   {"Vellum", 3, 14, kVrimToolCut},
                               {"Vinyl", 8, 9, kVrimToolCut},        {"Pen", 10, 10, kVrimToolDraw}};
  CDV_VrimCutMaterialPresetManager* manager = xyron->GetMaterialPresetManager();
  ASSERT_EQ(manager->GetBuiltInCount(), 6);
  manager->SetListKind(0);
  ASSERT_EQ(manager->GetBuiltInViewCount(), 6);
  for (int i = 0; i < 6; ++i)
  {
    const CDV_VrimCutMaterialPreset* preset = manager->GetBuiltInPreset(i);
    EXPECT_STREQ(preset->GetName(), expected[i].name) << i;
    EXPECT_EQ(preset->m_nSpeed, expected[i].speed) << i;
    EXPECT_EQ(preset->m_nPressure, expected[i].pressure) << i;
    EXPECT_EQ(preset->m_nType, expected[i].type) << i;
  }
  EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
  const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(5);
  EXPECT_TRUE(pen->Has(kVrimPresetHolder));
  EXPECT_STREQ(pen->m_strHolder.GetBuffer(), xyron->GetBladePresetManager()->GetDrawCustomPreset()->GetName());
  // The custom cut preset starts from the preset defaults.
  EXPECT_EQ(manager->GetCutCustomPreset()->m_nSpeed, 8);
  EXPECT_EQ(manager->GetCutCustomPreset()->m_nPressure, 10);
}

TEST_F(SummaToXyronCases, VexelCutReachesTheMachineOverTheNetwork)
{
  auto vexel = Registered<CDV_VrimCutterSettings_WestvaleVexelCut>("VexelCut");
  EXPECT_EQ(vexel->m_nLastConnection, kVrimLastTcp);
  EXPECT_EQ(vexel->m_nAfterCut, 0);
  EXPECT_STREQ(vexel->m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "192.168.4.1");
  EXPECT_STREQ(vexel->m_SerialLine.m_strAddress.GetBuffer(), "192.168.4.1");
  EXPECT_EQ(&vexel->GetCurrentPort(), &vexel->m_Ports[kVrimPortSlotTcp]);

  // Without the port and line groups the addresses stay.
  vexel->m_Ports[kVrimPortSlotTcp].m_Path.Assign("10.0.0.9");
  vexel->m_SerialLine.m_strAddress.Assign("10.0.0.9");
  vexel->m_nAfterCut = 2;
  vexel->SetDefaults(kVrimDefaultsUnits);
  EXPECT_STREQ(vexel->m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "10.0.0.9");
  EXPECT_STREQ(vexel->m_SerialLine.m_strAddress.GetBuffer(), "10.0.0.9");
  EXPECT_EQ(vexel->m_nAfterCut, 2);
  EXPECT_EQ(vexel->m_nLastConnection, kVrimLastTcp);

  vexel->CreateDefaultBladePresets();
  vexel->CreateDefaultMaterialPresets();
  CDV_VrimCutMaterialPresetManager* manager = vexel->GetMaterialPresetManager();
  ASSERT_EQ(BuiltInNames(manager), (std::vector<std::string>{"Copy Paper", "Pen"}));
  const CDV_VrimCutMaterialPreset* paper = manager->GetBuiltInPreset(0);
  EXPECT_EQ(paper->m_nType, kVrimToolCut);
  EXPECT_EQ(paper->m_nSpeed, 400);
  EXPECT_EQ(paper->m_nPressure, 70);
  EXPECT_EQ(paper->m_nMoveSpeed, 400);
  const CDV_VrimCutMaterialPreset* pen = manager->GetBuiltInPreset(1);
  EXPECT_EQ(pen->m_nType, kVrimToolDraw);
  EXPECT_EQ(pen->m_nSpeed, 400);
  EXPECT_EQ(pen->m_nPressure, 60);
  EXPECT_STREQ(manager->GetDefaultCutPreset()->GetName(), "Copy Paper");
  EXPECT_STREQ(manager->GetDefaultDrawPreset()->GetName(), "Pen");
  const CDV_VrimCutMaterialPreset* custom = manager->GetCutCustomPreset();
  EXPECT_EQ(custom->m_nSpeed, 400);
  EXPECT_EQ(custom->m_nPressure, 70);
  EXPECT_EQ(custom->m_nMoveSpeed, 400);
  EXPECT_EQ(custom->m_nSecondPressure, 0);
  EXPECT_TRUE(custom->Has(kVrimPresetSecondPressure));
  const CDV_VrimCutMaterialPreset* draw = manager->GetDrawCustomPreset();
  EXPECT_EQ(draw->m_nSpeed, 400);
  EXPECT_EQ(draw->m_nPressure, 70);
}

TEST_F(SummaToXyronCases, VinylExpressQSeriesAndQeAreGraphtecRecords)
{
  auto graphtec = Registered<CDV_VrimCutterSettings_Graphtec>("CE-6000");
  std::vector<std::unique_ptr<S>> records;
  records.push_back(Registered<CDV_VrimCutterSettings_VinylExpressQ>("Q Series"));
  records.push_back(Registered<CDV_VrimCutterSettings_VinylExpressQE>("QE"));
  for (const auto& record : records)
  {
    EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_Graphtec*>(record.get()), nullptr);
    EXPECT_EQ(record->m_nDialogFeatures, graphtec->m_nDialogFeatures);
    EXPECT_EQ(record->m_nCapabilities, graphtec->m_nCapabilities);
    EXPECT_EQ(record->m_nCapabilitiesEx, graphtec->m_nCapabilitiesEx);
    EXPECT_EQ(record->m_nModelFlags, graphtec->m_nModelFlags);
    EXPECT_EQ(record->m_nCommandLanguage, graphtec->m_nCommandLanguage);
    EXPECT_EQ(record->m_nUnitsPerInchX, graphtec->m_nUnitsPerInchX);
    EXPECT_EQ(record->m_nConnectionKinds, graphtec->m_nConnectionKinds);
    EXPECT_EQ(record->m_SerialLine.m_nBaudRate, graphtec->m_SerialLine.m_nBaudRate);
    EXPECT_EQ(record->GetRegMarkMode(), graphtec->GetRegMarkMode());
    ASSERT_NE(record->GetRegMarks(), nullptr);
    EXPECT_EQ(static_cast<RecordingMarks*>(record->GetRegMarks())->m_strClass, GT);
  }
}

}  // namespace

}  // namespace model_settings_summa_to_xyron_test
