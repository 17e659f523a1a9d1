// The Terrak and TESSUN families of the brand's catalogue: the golden row of each (identity, model
// list, records in the order they are listed with their classes, device class, origin corner, mat
// logo, ranges, texts, USB ids and the record answered outside the list), their speeds in steps of
// 50 mm/s, the model names their preferences files keep, and the catalogue's registration with
// the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/terrak/internal/CDV_VrimCutter_Terrak.h"
#include "brands/terrak/internal/CDV_VrimCutterSettings_Terrak.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/models/CDV_VrimCutterSettings_TessunToLiyu.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"

namespace terrak_families_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::CurrentRecordName;
using familyrows::FamilyGolden;
using familyrows::Ids;
using familyrows::Make;
using familyrows::Repeat;
using familyrows::SpeedText;
using familyrows::Text;

// Both families list this one id, so the id alone does not tell a Terrak from a TESSUN.
const Ids kBaseIds = {{0x0403, 0x6001}};

// The golden rows, built once on the first call and shared by the row test and the catalogue test.
// The values are matched to the fields of FamilyGolden by position, so their order matters. The
// model names and record names run in parallel, with the device class repeated once per model:
// three for Terrak, two for TESSUN. The speed text agrees with its step, as 7 * 50 = 350.
const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Terrak>(),
       49,
       "Terrak",
       "Terrak",
       "terrak",
       3,
       30,
       1,
       19,
       1,
       255,
       "350mm/s",
       "7",
       kBaseIds,
       {"R12/24/48", "R12/24/48 Pro", "V24/48"},
       {"TerrakRx", "TerrakRxPro", "TerrakVx"},
       Repeat("CDV_VrimDeviceTerrak", 3),
       "TerrakRx",
       0.0},
      {Make<CDV_VrimCutter_TerrakTessun>(),
       67,
       "TESSUN",
       "TESSUN",
       "terrak_tessun",
       3,
       55,
       1,
       19,
       1,
       160,
       "350mm/s",
       "7",
       kBaseIds,
       {"TESSUN (AutoMark)", "TESSUN (Manual)"},
       {"Tessun", "TessunManual"},
       Repeat("CDV_VrimDeviceTessun", 2),
       "Tessun",
       0.0},
  };
  return rows;
}

// The name starts as "unset", so a family that leaves the argument untouched shows up in the
// comparison.
std::string ModelName(CDV_VrimCutter& family)
{
  CDV_String name("unset");
  family.GetModelName(name);
  return Text(name);
}

class TerrakFamilies : public ::testing::Test
{
protected:
  // The calibration transform, the page rotation and the preferences folder are shared by the
  // whole process. Without this reset a later test would still use the temporary folder of the one
  // before.
  void TearDown() override
  {
    ResetCutCalibrationTransform();
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  // As a fixture member this is in place before a test body makes its families, and it is only
  // destroyed after TearDown.
  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_Tessun"},
                                   {"CDV_VrimDeviceTerrak", "CDV_VrimDeviceTessun"}};
};

TEST_F(TerrakFamilies, EveryFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    familyrows::ExpectFamilyRow(g);
}

TEST_F(TerrakFamilies, EachModelHasTheRecordClassOfItsMachine)
{
  // The families are held as raw pointers because an initializer list can only copy its elements,
  // which a unique_ptr does not allow. The loop below takes ownership of each one. The first and
  // third Terrak models share a record class; only the Pro in the middle has its own.
  const std::vector<std::pair<CDV_VrimCutter*, std::vector<const std::type_info*>>> families = {
      {new CDV_VrimCutter_Terrak(),
       {&typeid(CDV_VrimCutterSettings_Terrak), &typeid(CDV_VrimCutterSettings_TerrakPro),
        &typeid(CDV_VrimCutterSettings_Terrak)}},
      {new CDV_VrimCutter_TerrakTessun(),
       {&typeid(CDV_VrimCutterSettings_TessunAutoMark), &typeid(CDV_VrimCutterSettings_TessunManual)}},
  };
  for (const auto& [made, classes] : families)
  {
    std::unique_ptr<CDV_VrimCutter> family(made);
    // The counts must agree before the loop, which uses the same index for both lists.
    ASSERT_EQ(family->GetSettingsCount(), classes.size());
    for (size_t i = 0; i < classes.size(); ++i)
    {
      CDV_VrimCutterSettings* record = family->GetSettingsAt(i);
      // typeid on the dereferenced pointer gives the exact class of the record, so a derived
      // record does not pass for its base as it would with dynamic_cast. The type_info objects are
      // compared by value, since their addresses need not be unique.
      EXPECT_TRUE(typeid(*record) == *classes[i]) << Text(family->GetKey()) << " " << i;
      EXPECT_EQ(record->GetCutter(), family.get());
    }
  }
}

TEST_F(TerrakFamilies, SpeedsAreStepsOfFifty)
{
  CDV_VrimCutter_Terrak family;
  EXPECT_EQ(family.SpeedToDevice(19), 950);
  EXPECT_EQ(SpeedText(family, 19), "950mm/s");
  // Device speeds between two steps are cut down and not rounded: 99 / 50 = 1.98 gives step 1, and
  // 149 / 50 = 2.98 below gives step 2.
  EXPECT_EQ(family.SpeedFromDevice(99), 1);
  EXPECT_EQ(family.SpeedFromDevice(950), 19);
  CDV_VrimCutter_TerrakTessun tessun;
  EXPECT_EQ(SpeedText(tessun, 19), "950mm/s");
  EXPECT_EQ(tessun.SpeedFromDevice(149), 2);
}

TEST_F(TerrakFamilies, TerrakReportsItsListNameAndReadsItBack)
{
  vrimtest::TempDir folder;
  // The folder is set before any family saves or loads, so the test reads and writes only its own
  // files.
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    CDV_VrimCutter_Terrak family;
    cuttertest::SelectingDropList list;
    family.FillModelDropList(&list);
    ASSERT_EQ(list.GetItems()[2], "V24/48");
    family.SetSubModelIndex(2);
    EXPECT_EQ(ModelName(family), "V24/48");
    EXPECT_EQ(CurrentRecordName(family), "TerrakVx");
    // Terrak takes neither its record's name nor another letter case. Both refused calls come
    // before SavePrefs, so the "V24/48" found in the file also shows that they left the selection
    // alone.
    EXPECT_FALSE(family.SelectSubModelByName("TerrakVx"));
    EXPECT_FALSE(family.SelectSubModelByName("v24/48"));
    ASSERT_TRUE(family.SavePrefs());
  }
  // The file is named after the family's display name, while the c attribute holds its key in
  // lower case and m holds the name from the model list.
  const std::string text = vrimtest::ReadBytes(folder.File("Terrak.dat"));
  EXPECT_NE(text.find("<cutter_prefs c=\"terrak\" m=\"V24/48\">"), std::string::npos);
  // A new object is used here, so index 2 can only have come from the file.
  CDV_VrimCutter_Terrak again;
  ASSERT_TRUE(again.LoadPrefs(true));
  EXPECT_EQ(again.GetSelectedModelIndex(), 2);
  EXPECT_EQ(CurrentRecordName(again), "TerrakVx");
}

// TESSUN names its models by the list, and also takes its records' names, so a file written
// either way selects the model again.
TEST_F(TerrakFamilies, TessunSelectsItsModelAgainFromAFile)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    CDV_VrimCutter_TerrakTessun tessun;
    // The second model is chosen so that the selection read back differs from index 0.
    tessun.SetSubModelIndex(1);
    EXPECT_EQ(ModelName(tessun), "TESSUN (Manual)");
    ASSERT_TRUE(tessun.SavePrefs());
  }
  EXPECT_NE(vrimtest::ReadBytes(folder.File("TESSUN.dat")).find("m=\"TESSUN (Manual)\""), std::string::npos);
  CDV_VrimCutter_TerrakTessun tessun;
  ASSERT_TRUE(tessun.LoadPrefs(true));
  EXPECT_EQ(tessun.GetSelectedModelIndex(), 1);
  EXPECT_EQ(CurrentRecordName(tessun), "TessunManual");

  // The record names select too; other names and other letter cases do not.
  EXPECT_TRUE(tessun.SelectSubModelByName("Tessun"));
  // The selection goes from 1 to 0 and back to 1, so each accepted record name is seen to change
  // it.
  EXPECT_EQ(tessun.GetSelectedModelIndex(), 0);
  EXPECT_TRUE(tessun.SelectSubModelByName("TessunManual"));
  EXPECT_EQ(tessun.GetSelectedModelIndex(), 1);
  EXPECT_FALSE(tessun.SelectSubModelByName("tessun (manual)"));
  // A refused name leaves the selected model as it was.
  EXPECT_EQ(tessun.GetSelectedModelIndex(), 1);
}

TEST_F(TerrakFamilies, TheCatalogueRegistersTheFamiliesAndTheirTraits)
{
  // Families registered earlier in the same process would still be found, so both codes are
  // removed before the list without the brand is built. 67 is the TESSUN family's code, as in its
  // golden row.
  ClearCutterFamilies();
  UnregisterCutterFamily(kVrimFamilyTerrak);
  UnregisterCutterFamily(67);
  // The supported families without the brand's catalogue hold none of its families.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4711);
  BuildCutterList(without);
  for (const FamilyGolden& g : Rows())
    EXPECT_EQ(FindCutterByKey(without, g.key), nullptr) << g.key;
  ClearCutterList(without, true);

  ASSERT_TRUE(RegisterTerrakCatalogue());
  // The second list is built only after the registration, and from a list number of its own, so it
  // does not reuse the one filled without the brand.
  CDV_VrimCutterList* list = NewCutterList(4712);
  BuildCutterList(list);
  for (const FamilyGolden& g : Rows())
  {
    CDV_VrimCutter* family = FindCutterByKey(list, g.key);
    ASSERT_NE(family, nullptr) << g.key;
    // The display name is compared with the row's file name, the same text that names the
    // preferences file.
    EXPECT_EQ(Text(family->GetDisplayNameMember()), g.fileName);
  }
  // Each code's traits record, as the runner and the windows read it.
  for (int32_t code : {kVrimFamilyTerrak, 67})
  {
    const TDV_VrimFamilyTraits& traits = GetCutterFamilyTraits(code);
    EXPECT_TRUE(traits.m_bFeedsFromFar) << code;
    EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Terrak) << code;
    EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Terrak) << code;
    EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Terrak) << code;
    EXPECT_TRUE(traits.m_bHpglAutoPrintCut) << code;
  }
  // The preview frame is the one trait checked here in which the two families differ.
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyTerrak).m_Frame, EDV_VrimPreviewFrame::SilverBullet);
  EXPECT_EQ(GetCutterFamilyTraits(67).m_Frame, EDV_VrimPreviewFrame::Tessun);
  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterTerrakCatalogue());
  // The list is emptied before the lists themselves are deleted and the registered families
  // cleared, so that later tests do not meet the ones made here.
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace terrak_families_test
