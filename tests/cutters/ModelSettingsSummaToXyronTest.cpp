// The model settings of the Summa, UKCutter, Vinyl Express and Xyron machines: one
// row per record with the mark sets it asks the registry for, its constructor values and what
// registration (SetDefaults with every bit) gives it, then the cases single records are known by.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "BrandSettingsSupport.h"
#include "ModelSettingsRow.h"
#include "cutters/CDV_VrimBladePreset.h"
#include "cutters/models/CDV_VrimCutterSettings_Summa.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_UKCutter.h"
#include "cutters/internal/models/CDV_VrimCutterSettings_VinylExpress.h"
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
const std::string ACG = "CDV_VrimRegMarks_AutoScanCircleGaldor";
const std::string SIL = "CDV_VrimRegMarksSilhouette";
const std::string GT = "CDV_VrimRegMarks_Graphtec";

// A recording factory for every set these records name (and the ones the shared support knows).
void RegisterAllRecordingMarks()
{
  RegisterRecordingMarks();
  for (const std::string& name : {SUM, OPOS, SIL, GT})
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
    {M(UKCutter), "UKCutter", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 445, 445, 1016, 28, 33, 1, false, 1, -1, 0x1, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(UKCutterSmurf), "SMURF", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, -1, 0x1, 0, 38400, 1, -1, kSix, 1, false, false, false, kBase},
    {M(UKCutterEH), "EH", {P}, {1}, 0, 1, 0x8007, 0x100f2d7f, 0x40, 2, 0, 0, 0, 1016, 28, 33, 1, false, 1, -1, 0x41, 0, 9600, 1, -1, kSix, 1, false, false, false, kBase},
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
