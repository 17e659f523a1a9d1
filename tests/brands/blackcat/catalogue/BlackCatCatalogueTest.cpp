// The Black Cat family of the brand's catalogue: its golden row (identity, the shown name, model
// list, records in the order they are listed with their classes, device class, origin corner, mat
// logo, ranges, texts, USB ids and the record answered outside the list), its speeds by model and
// the model name its preferences file keeps, the sub-model records' rows and presets, and the
// catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "BrandSettingsRow.h"
#include "BrandSettingsSupport.h"
#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/blackcat/internal/CDV_VrimCutter_BlackCat.h"
#include "brands/blackcat/internal/CDV_VrimCutterSettings_BlackCat.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "document/CDV_VrimCutMaterialPreset.h"
#include "support/TestSupport.h"

namespace blackcat_catalogue_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::Repeat;
using familyrows::SpeedText;
using familyrows::Text;

// Checks the Black Cat family from the outside in: the family's answers, its speed conversion and
// preferences file, its place in the cutter lists, and then the sub-model records behind it. Row()
// holds the expected answers of the family, while kRows further down holds those of the record
// classes. The family tests share a fixture that supplies recording registries, and the record
// tests register the mark set classes themselves. Much of the state involved lives outside the
// test objects (registries, preferences folder, cutter lists), so the tests put it back when they
// finish.
const FamilyGolden& Row()
{
  // Built at the first call and shared afterwards. The speed range 0 to 127 is the one the Cougar
  // answers; the other models have ranges of their own, which ConvertsSpeedsByModel checks.
  static const FamilyGolden row = {familyrows::Make<CDV_VrimCutter_BlackCat>(),
                                   14,
                                   "Black Cat",
                                   "Black Cat Cougar/Lynx",
                                   "blackcat",
                                   3,
                                   9,
                                   0,
                                   127,
                                   1,
                                   255,
                                   "8mm/s",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   {"Cougar", "Lynx", "Cougar Plus", "Cougar Pro"},
                                   {"BlackCat_Cougar", "BlackCat_Lynx", "BlackCat_CougarPlus", "BlackCat_CougarPro"},
                                   Repeat("CDV_VrimDeviceBlackCatHpgl", 4),
                                   "BlackCat_Cougar",
                                   0.0};
  return row;
}

// The text starts as "unset", so a GetModelName that writes nothing can be told from one that
// answers a name. An index outside the model list gives just that.
std::string ModelName(CDV_VrimCutter& family)
{
  CDV_String name("unset");
  family.GetModelName(name);
  return Text(name);
}

class BlackCatFamily : public ::testing::Test
{
protected:
  // These three settings are process-wide and would carry over into later tests. The preferences
  // test, for one, points the folder at a temporary directory whose object is gone by the time
  // this runs.
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  // As a fixture member it is built before the test body and destroyed after TearDown, so the mark
  // set and device class names are known for as long as a test's families exist.
  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScan"},
                                   {"CDV_VrimDeviceBlackCatHpgl"}};
};

TEST_F(BlackCatFamily, AnswersItsRow)
{
  familyrows::ExpectFamilyRow(Row());
}

TEST_F(BlackCatFamily, EachModelHasTheRecordClassOfItsMachine)
{
  CDV_VrimCutter_BlackCat family;
  // In list order: the Cougar, Lynx and Cougar Plus share one class, and the Cougar Pro has its
  // own.
  const std::vector<const std::type_info*> classes = {
      &typeid(CDV_VrimCutterSettings_BlackCat), &typeid(CDV_VrimCutterSettings_BlackCat),
      &typeid(CDV_VrimCutterSettings_BlackCat), &typeid(CDV_VrimCutterSettings_BlackCatPro)};
  // Stops the test on a different count, since the loop indexes both lists by the same number.
  ASSERT_EQ(family.GetSettingsCount(), classes.size());
  for (size_t i = 0; i < classes.size(); ++i)
  {
    CDV_VrimCutterSettings* record = family.GetSettingsAt(i);
    // typeid on the dereferenced pointer compares the exact dynamic type, so a record of a derived
    // class wouldn't pass for its base.
    EXPECT_TRUE(typeid(*record) == *classes[i]) << i;
    EXPECT_EQ(record->GetCutter(), &family);
  }
}

// The same speed number means different things by model, so each block selects a model first and
// then converts in both directions.
TEST_F(BlackCatFamily, ConvertsSpeedsByModel)
{
  CDV_VrimCutter_BlackCat family;
  EXPECT_TRUE(family.SelectSubModelByName("Lynx"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_EQ(family.SpeedToDevice(12), 600);
  // The Lynx knows the steps 1 to 12. Both 13 and 0 fall outside them and give 200, which is
  // neither the slowest step (50) nor the fastest (600).
  EXPECT_EQ(family.SpeedToDevice(13), 200);
  EXPECT_EQ(family.SpeedToDevice(0), 200);
  EXPECT_EQ(family.SpeedToDevice(1), 50);
  // Going back, 60 answers step 1, whose speed is 50, and 10 answers step 1 as well although it
  // lies below every step: the result doesn't drop to 0.
  EXPECT_EQ(family.SpeedFromDevice(60), 1);
  EXPECT_EQ(family.SpeedFromDevice(10), 1);
  EXPECT_EQ(family.SpeedFromDevice(600), 12);
  EXPECT_EQ(SpeedText(family, 12), "600mm/s");
  int64_t min = 0, max = 0;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{12}));
  family.GetForceRange(min, max);
  // The Lynx's force ends at 159, where the Cougar Plus and Pro go up to 255.
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{159}));
  EXPECT_EQ(ModelName(family), "Lynx");

  EXPECT_TRUE(family.SelectSubModelByName("Cougar"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
  // The Cougar's number isn't the speed itself: 9 stands for 10 mm/s and 10 for 15 mm/s, and the
  // way back returns the same numbers.
  EXPECT_EQ(family.SpeedToDevice(9), 10);
  EXPECT_EQ(family.SpeedToDevice(10), 15);
  EXPECT_EQ(family.SpeedFromDevice(15), 10);
  EXPECT_EQ(family.SpeedFromDevice(10), 9);
  EXPECT_EQ(SpeedText(family, 10), "15mm/s");

  // The Cougar Plus and Pro reach 167 instead of 127, yet agree with the Cougar on number 10.
  for (int64_t index : {2, 3})
  {
    family.SetSubModelIndex(index);
    family.GetSpeedRange(min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{0}, int64_t{167})) << index;
    family.GetForceRange(min, max);
    EXPECT_EQ(max, 255);
    EXPECT_EQ(family.SpeedToDevice(10), 15);
  }
  // Any other index counts as a "Cougar" and leaves the model name alone.
  family.SetSubModelIndex(7);
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{0}, int64_t{127}));
  EXPECT_EQ(family.SpeedToDevice(9), 10);
  EXPECT_EQ(ModelName(family), "unset");

  // Names are matched with their letter case; a refused name keeps the index.
  family.SetSubModelIndex(2);
  EXPECT_FALSE(family.SelectSubModelByName("lynx"));
  // The record's own name isn't accepted either; the selection goes by the names of the model
  // list.
  EXPECT_FALSE(family.SelectSubModelByName("BlackCat_Lynx"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 2);
  EXPECT_EQ(ModelName(family), "Cougar Plus");
}

// The file keeps the model under its list name, "Lynx", while the entry for its record carries the
// record name, "BlackCat_Lynx". Mixing the two up would break reading, because
// SelectSubModelByName refuses the record name.
TEST_F(BlackCatFamily, WritesItsListNameAndReadsItBack)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    // The inner block destroys the writing family before the file is read, so the second family
    // can learn the index from the file alone.
    CDV_VrimCutter_BlackCat family;
    family.SetSubModelIndex(1);
    ASSERT_TRUE(family.SavePrefs());
  }
  const std::string text = vrimtest::ReadBytes(folder.File("Black Cat.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"blackcat\" m=\"Lynx\">"), std::string::npos);
  EXPECT_NE(text.find("<model n=\"BlackCat_Lynx\""), std::string::npos);
  CDV_VrimCutter_BlackCat again;
  ASSERT_TRUE(again.LoadPrefs(true));
  EXPECT_EQ(again.GetSelectedModelIndex(), 1);
  // Step 12 gives 600 as it does after selecting the Lynx by name, so the conversion follows the
  // loaded model.
  EXPECT_EQ(again.SpeedToDevice(12), 600);
}

// Builds one list before the catalogue is registered and one after, which shows that the family
// comes from the registration. The order matters: the clearing at the top removes what an earlier
// test may have registered under number 14.
TEST(BlackCatCatalogue, RegistersTheFamilyAndItsTraits)
{
  ClearCutterFamilies();
  UnregisterCutterFamily(14);
  // The supported families without the brand's catalogue hold no Black Cat family.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  // The two lists have different numbers, so the second is built apart from the first.
  CDV_VrimCutterList* without = NewCutterList(4711);
  BuildCutterList(without);
  EXPECT_EQ(FindCutterByKey(without, "blackcat"), nullptr);
  ClearCutterList(without, true);

  ASSERT_TRUE(RegisterBlackCatCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4712);
  BuildCutterList(list);
  CDV_VrimCutter* family = FindCutterByKey(list, "blackcat");
  // Stops here when the family is missing, because the next line dereferences it.
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(Text(family->GetDisplayNameMember()), "Black Cat");
  // The traits record, as the runner and the windows read it.
  const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(14);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::SilverBullet);
  EXPECT_TRUE(traits.m_bFeedsFromFar);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::BlackCat);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::BlackCat);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  // Registering again keeps the same record.
  EXPECT_TRUE(RegisterBlackCatCatalogue());
  ClearCutterList(list, true);
  // The lists and the registered families outlive the test unless they are removed here.
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

using namespace brandtest;

// One row per record class, so the Cougar's row also speaks for the Lynx and Cougar Plus. The
// Cougar's laser offsets are 572 and 952, the values the laser group test below expects, while the
// Pro's are 0 and 0.
const ModelRow kRows[] = {
    // clang-format off
    {M(BlackCat), "BlackCat_Cougar", {T}, {1}, 0, 1, 0x8007, 0x160fbd7f, 0x240, 2, 0, 572, 952, 1016, 28, 33, 0, true, 1, 0x9, 0, 38400, 5, 0, kFive, 4},
    {M(BlackCatPro), "BlackCat_CougarPro", {AS}, {1}, 0, 2, 0x800b, 0x160fbd7f, 0x240, 8, 0, 0, 0, 1016, 28, 33, 0, true, 3, 0x9, 0, 38400, 4, 0, kFive, 4},
    // clang-format on
};

#undef M

// Each row runs with freshly registered mark set classes and clears them again, because that
// registry is shared with the other tests.
class BlackCatRecords : public ::testing::TestWithParam<ModelRow>
{
protected:
  void SetUp() override { RegisterRecordingMarks(); }
  void TearDown() override { ClearRegMarksClasses(); }
};

TEST_P(BlackCatRecords, MarkSetsConstructorValuesAndRegisteredDefaults)
{
  ExpectModelRow(GetParam());
}

// The class name becomes the test's suffix. GoogleTest wants these suffixes unique and made of
// letters, digits and underscores, so two rows can't share a class name.
INSTANTIATE_TEST_SUITE_P(Models, BlackCatRecords, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.cls); });

TEST(BlackCatRecordPresets, TheCougarsListCopyPaperAndAPenAndMergeEachToolsJobs)
{
  RegisterRecordingMarks();
  auto s = Registered<CDV_VrimCutterSettings_BlackCat>("BlackCat_Lynx");
  s->FillAllDefaultMaterialPresets();
  s->m_MaterialPresetsOwn.SetListKind(0);
  // An assertion, since the presets at 0 and 1 are dereferenced right after.
  ASSERT_EQ(s->m_MaterialPresetsOwn.GetBuiltInViewCount(), 2);
  const CDV_VrimCutMaterialPreset* paper = s->m_MaterialPresetsOwn.GetBuiltInPreset(0);
  const CDV_VrimCutMaterialPreset* pen = s->m_MaterialPresetsOwn.GetBuiltInPreset(1);
  EXPECT_STREQ(paper->GetName(), "Copy Paper");
  EXPECT_EQ(std::make_pair(paper->m_nSpeed, paper->m_nPressure), std::make_pair(int64_t{67}, int64_t{50}));
  EXPECT_EQ(paper->m_nType, 0);
  EXPECT_STREQ(pen->GetName(), "Pen");
  EXPECT_EQ(std::make_pair(pen->m_nSpeed, pen->m_nPressure), std::make_pair(int64_t{50}, int64_t{30}));
  // The types tell the two jobs apart: 0 for the paper, 1 for the pen.
  EXPECT_EQ(pen->m_nType, 1);
  EXPECT_EQ(pen->m_nMoveSpeed, 50);
  EXPECT_TRUE(s->m_bPresetMoveSpeed);
  EXPECT_TRUE(s->m_bColorJobFlag);
  EXPECT_TRUE(s->m_bOneJobPerTool);
  EXPECT_TRUE(s->m_bAllowNegativeCoords);
  ClearRegMarksClasses();
}

// Every field is first given a value that differs from its default, so each check below shows
// whether the call wrote it.
TEST(BlackCatRecordDefaults, TheLaserGroupAloneSetsOnlyTheLaser)
{
  RegisterRecordingMarks();
  auto s = Registered<CDV_VrimCutterSettings_BlackCat>("BlackCat_Cougar");
  // The class's row has 1016 and 38400; 508 units and 1200 baud stand in here, so a default
  // written by mistake would be seen.
  s->SetUnitsPerInch(508);
  s->m_SerialLine.m_nBaudRate = 1200;
  s->m_nLaserOffsetX = s->m_nLaserOffsetY = 3;
  s->m_nDefaultLaserOffsetX = s->m_nDefaultLaserOffsetY = 0;
  // The laser group fills the default offsets and also the current ones, replacing the 3 with 572
  // and 952.
  s->SetDefaults(0x10);
  EXPECT_EQ(s->m_nDefaultLaserOffsetX, 572);
  EXPECT_EQ(s->m_nDefaultLaserOffsetY, 952);
  EXPECT_EQ(s->m_nLaserOffsetX, 572);
  EXPECT_EQ(s->m_nLaserOffsetY, 952);
  EXPECT_EQ(s->m_nUnitsPerInchDefault, 508);
  EXPECT_EQ(s->m_nUnitsPerInchX, 508);
  EXPECT_EQ(s->m_SerialLine.m_nBaudRate, 1200);
  ClearRegMarksClasses();
}

}  // namespace

}  // namespace blackcat_catalogue_test
