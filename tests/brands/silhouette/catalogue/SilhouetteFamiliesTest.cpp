// The Silhouette families: every row of their table, the model names and indexes each family
// answers in its own way, their origin flip, their preferences files and the catalogue's
// registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyTableRow.h"
#include "brands/silhouette/internal/CDV_VrimCutter_Silhouette.h"
#include "brands/silhouette/internal/CDV_VrimCutterSettings_Silhouette.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "transport/CDV_VrimDevicePort.h"
#include "support/TestSupport.h"

namespace silhouette_families_test {

namespace {

using cuttertest::RecordingRegistries;
using familytable::CurrentRecordName;
using familytable::FamilyRow;
using familytable::Make;
using familytable::ModelName;

// The mark class that the registries of this fixture are given; the whole brand shares it.
const std::vector<std::string> kMarkClasses = {"CDV_VrimRegMarksSilhouette"};

// One device class for each row of the table below, in a different order from the rows: Portrait
// stands third in both, but Curio comes after the CAMEO 5 here and there alike, followed by the
// later Portraits.
const std::vector<std::string> kDeviceClasses = {
    "CDV_VrimDeviceSilhouette",         "CDV_VrimDeviceSilhouetteCameo",     "CDV_VrimDeviceSilhouettePortrait",
    "CDV_VrimDeviceSilhouetteCameo3",   "CDV_VrimDeviceSilhouetteCameo4",    "CDV_VrimDeviceSilhouetteCameo5",
    "CDV_VrimDeviceSilhouetteCurio",    "CDV_VrimDeviceSilhouettePortrait2", "CDV_VrimDeviceSilhouettePortrait3",
    "CDV_VrimDeviceSilhouettePortrait4"};

// The expected values of the ten families, shared by the table test and the catalogue test, which
// uses the key and the file name of each row. The entries are filled by position, so two
// neighbouring numbers that change places still compile and only show up as a failed comparison.
const std::vector<FamilyRow>& Rows()
{
  // Built on the first call and kept, so the returned reference stays valid. The first three rows
  // share the number 107, the "Silhouette" record and one settings class; they differ in the
  // names, the device class and the index they start with: 0, 1 and 2. The CAMEO 4 and CAMEO 5
  // rows are the ones with several records, three and four, and they start at 0.
  static const std::vector<FamilyRow> rows = {
      {Make<CDV_VrimCutter_Silhouette>(),
       107,
       "Silhouette SD",
       "Silhouette SD",
       "silhouette",
       "CDV_VrimDeviceSilhouette",
       88,
       0,
       1,
       10,
       1,
       33,
       {"SD"},
       0,
       "SD",
       {"Silhouette"},
       typeid(CDV_VrimCutterSettings_Silhouette),
       "Silhouette",
       0},
      {Make<CDV_VrimCutter_SilhouetteCameo>(),
       107,
       "Silhouette CAMEO (1/2)",
       "Silhouette CAMEO (1/2)",
       "silhouette_cameo",
       "CDV_VrimDeviceSilhouetteCameo",
       88,
       0,
       1,
       10,
       1,
       33,
       {"CAMEO"},
       1,
       "CAMEO",
       {"Silhouette"},
       typeid(CDV_VrimCutterSettings_Silhouette),
       "Silhouette",
       1},
      {Make<CDV_VrimCutter_SilhouettePortrait>(),
       107,
       "Silhouette Portrait",
       "Silhouette Portrait",
       "silhouette_portrait",
       "CDV_VrimDeviceSilhouettePortrait",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait"},
       2,
       "Portrait",
       {"Silhouette"},
       typeid(CDV_VrimCutterSettings_Silhouette),
       "Silhouette",
       2},
      {Make<CDV_VrimCutter_SilhouetteCameo3>(),
       108,
       "Silhouette CAMEO 3",
       "Silhouette CAMEO 3",
       "silhouette_cameo3",
       "CDV_VrimDeviceSilhouetteCameo3",
       90,
       0,
       1,
       10,
       1,
       33,
       {"CAMEO 3"},
       0,
       "CAMEO 3",
       {"Silhouette CAMEO 3"},
       typeid(CDV_VrimCutterSettings_SilhouetteCameo3),
       "Silhouette CAMEO 3",
       0},
      {Make<CDV_VrimCutter_SilhouetteCameo4>(),
       109,
       "Silhouette CAMEO 4",
       "Silhouette CAMEO 4",
       "silhouette_cameo4",
       "CDV_VrimDeviceSilhouetteCameo4",
       91,
       0,
       1,
       30,
       1,
       33,
       {"CAMEO 4", "CAMEO 4 Plus", "CAMEO 4 Pro"},
       0,
       "CAMEO 4",
       {"CAMEO 4", "CAMEO 4 Plus", "CAMEO 4 Pro"},
       typeid(CDV_VrimCutterSettings_SilhouetteCameo4),
       "CAMEO 4",
       0},
      {Make<CDV_VrimCutter_SilhouetteCameo5>(),
       110,
       "Silhouette CAMEO 5",
       "Silhouette CAMEO 5",
       "silhouette_cameo5",
       "CDV_VrimDeviceSilhouetteCameo5",
       92,
       0,
       1,
       30,
       1,
       33,
       {"CAMEO 5", "CAMEO 5 Alpha", "CAMEO 5 Plus", "CAMEO 5 Pro"},
       0,
       "CAMEO 5",
       {"CAMEO 5", "CAMEO 5 Alpha", "CAMEO 5 Plus", "CAMEO 5 Pro"},
       typeid(CDV_VrimCutterSettings_SilhouetteCameo5),
       "CAMEO 5",
       0},
      {Make<CDV_VrimCutter_SilhouetteCurio>(),
       111,
       "Silhouette Curio",
       "Silhouette Curio",
       "silhouette_curio",
       "CDV_VrimDeviceSilhouetteCurio",
       89,
       0,
       1,
       10,
       1,
       33,
       {"Curio"},
       0,
       "Curio",
       {"Silhouette Curio"},
       typeid(CDV_VrimCutterSettings_SilhouetteCurio),
       "Silhouette Curio",
       0},
      {Make<CDV_VrimCutter_SilhouettePortrait2>(),
       113,
       "Silhouette Portrait 2",
       "Silhouette Portrait 2",
       "silhouette_portrait2",
       "CDV_VrimDeviceSilhouettePortrait2",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait 2"},
       0,
       "Portrait 2",
       {"Silhouette Portrait 2"},
       typeid(CDV_VrimCutterSettings_SilhouettePortrait2),
       "Silhouette Portrait 2",
       0},
      {Make<CDV_VrimCutter_SilhouettePortrait3>(),
       114,
       "Silhouette Portrait 3",
       "Silhouette Portrait 3",
       "silhouette_portrait3",
       "CDV_VrimDeviceSilhouettePortrait3",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait 3"},
       0,
       "Portrait 3",
       {"Silhouette Portrait 3"},
       typeid(CDV_VrimCutterSettings_SilhouettePortrait3),
       "Silhouette Portrait 3",
       0},
      {Make<CDV_VrimCutter_SilhouettePortrait4>(),
       115,
       "Silhouette Portrait 4",
       "Silhouette Portrait 4",
       "silhouette_portrait4",
       "CDV_VrimDeviceSilhouettePortrait4",
       88,
       0,
       1,
       10,
       1,
       33,
       {"Portrait 4"},
       0,
       "Portrait 4",
       {"Silhouette Portrait 4"},
       typeid(CDV_VrimCutterSettings_SilhouettePortrait4),
       "Silhouette Portrait 4",
       0},
  };
  return rows;
}

// Holds the registries for the length of one test. As a member they exist before the test body
// builds a family, and they are destroyed only after the body's local families are gone.
class SilhouetteFamilies : public ::testing::Test
{
protected:
  // The mat transform set by the origin test is shared state outside the fixture; resetting the
  // rotation after each test keeps it from reaching the next one.
  void TearDown() override { ResetPageRotation(); }

  RecordingRegistries m_registries{kMarkClasses, kDeviceClasses};
};

TEST_F(SilhouetteFamilies, EveryRowOfTheTable)
{
  for (const FamilyRow& row : Rows())
  {
    // Names the row in a failure message, since the checks all sit in one shared function.
    SCOPED_TRACE(row.fileName);
    familytable::ExpectFamilyRow(row);
  }
}

TEST_F(SilhouetteFamilies, SilhouetteSdAnswersItsThreeMachines)
{
  CDV_VrimCutter_Silhouette family;
  // Kept to show that choosing another machine changes the index but not the settings record: the
  // three machines share this one.
  CDV_VrimCutterSettings* record = family.GetCurrentSettings();
  // The match is case-sensitive, and a refused name leaves the index where it was.
  EXPECT_FALSE(family.SelectSubModelByName("cameo"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
  EXPECT_TRUE(family.SelectSubModelByName("CAMEO"));
  EXPECT_EQ(family.GetSelectedModelIndex(), 1);
  EXPECT_EQ(ModelName(family), "CAMEO");
  EXPECT_EQ(family.GetCurrentSettings(), record);
  EXPECT_TRUE(family.SelectSubModelByName("Portrait"));
  EXPECT_EQ(ModelName(family), "Portrait");
  EXPECT_EQ(family.GetCurrentSettings(), record);
  // The registered record name is not one of the machines' names.
  EXPECT_FALSE(family.SelectSubModelByName("Silhouette"));
  // Still 2, the Portrait chosen last: the refused record name did not move the selection.
  EXPECT_EQ(family.GetSelectedModelIndex(), 2);
  // An index beyond the three machines has no name. GetModelName then leaves its argument alone,
  // which the text "kept" makes visible; a cleared string would fail the check.
  family.SetSubModelIndex(5);
  CDV_String name("kept");
  family.GetModelName(name);
  EXPECT_STREQ(name.GetBuffer(), "kept");
  // On this family 0 stays 0, the SD; the next test shows the two families where it does not.
  family.SetSubModelIndex(0);
  EXPECT_EQ(family.GetSelectedModelIndex(), 0);
}

// Both families know the same three machines as the SD family, but take index 0 to mean their own
// machine: 0 becomes 1 on the CAMEO and 2 on the Portrait. Other indexes pass through unchanged.
TEST_F(SilhouetteFamilies, CameoAndPortraitTurnIndexZeroIntoTheirOwn)
{
  CDV_VrimCutter_SilhouetteCameo cameo;
  cameo.SetSubModelIndex(0);
  EXPECT_EQ(cameo.GetSelectedModelIndex(), 1);
  cameo.SetSubModelIndex(2);
  EXPECT_EQ(cameo.GetSelectedModelIndex(), 2);
  // Choosing by name is not subject to that change, so the SD with its real index 0 can still be
  // reached this way.
  EXPECT_TRUE(cameo.SelectSubModelByName("SD"));
  EXPECT_EQ(cameo.GetSelectedModelIndex(), 0);

  CDV_VrimCutter_SilhouettePortrait portrait;
  portrait.SetSubModelIndex(0);
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 2);
  // Index 1 is the CAMEO even on the Portrait family; the preferences test below relies on this.
  portrait.SetSubModelIndex(1);
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 1);
}

TEST_F(SilhouetteFamilies, SingleMachineFamiliesKeepTheirIndex)
{
  CDV_VrimCutter_SilhouetteCameo3 cameo3;
  // With a single machine the index is ignored: 2 is neither stored nor reported.
  cameo3.SetSubModelIndex(2);
  EXPECT_EQ(cameo3.GetSelectedModelIndex(), 0);
  // Even the family's own model name and record name are refused, so false from this call does not
  // mean that the name is unknown.
  EXPECT_FALSE(cameo3.SelectSubModelByName("CAMEO 3"));
  EXPECT_FALSE(cameo3.SelectSubModelByName("Silhouette CAMEO 3"));
  EXPECT_EQ(ModelName(cameo3), "CAMEO 3");
}

TEST_F(SilhouetteFamilies, MultiModelFamiliesMapTheirIndexes)
{
  CDV_VrimCutter_SilhouetteCameo5 cameo5;
  // In index order: position i is the name expected for sub-model i, both as the record name and
  // as the model name.
  const char* names[] = {"CAMEO 5", "CAMEO 5 Alpha", "CAMEO 5 Plus", "CAMEO 5 Pro"};
  for (int64_t i = 0; i < 4; ++i)
  {
    cameo5.SetSubModelIndex(i);
    EXPECT_EQ(CurrentRecordName(cameo5), names[i]);
    EXPECT_EQ(ModelName(cameo5), names[i]);
  }
  // A negative index falls back to the first record.
  cameo5.SetSubModelIndex(-3);
  EXPECT_EQ(CurrentRecordName(cameo5), "CAMEO 5");
  EXPECT_TRUE(cameo5.SelectSubModelByName("CAMEO 5 Pro"));
  EXPECT_EQ(cameo5.GetSelectedModelIndex(), 3);

  // The same index means different things on the two families: 3 is the Pro on the CAMEO 5, but
  // lies past the end of the three CAMEO 4 records and falls back to the first, as the last check
  // here shows.
  CDV_VrimCutter_SilhouetteCameo4 cameo4;
  cameo4.SetSubModelIndex(1);
  EXPECT_EQ(CurrentRecordName(cameo4), "CAMEO 4 Plus");
  cameo4.SetSubModelIndex(2);
  EXPECT_EQ(CurrentRecordName(cameo4), "CAMEO 4 Pro");
  cameo4.SetSubModelIndex(3);
  EXPECT_EQ(CurrentRecordName(cameo4), "CAMEO 4");
}

TEST_F(SilhouetteFamilies, UsbIdsAreTheBasesOnly)
{
  CDV_VrimCutter_Silhouette silhouette;
  // The family makes no list of its own; the one entry below is added to a list that the caller
  // supplies.
  EXPECT_EQ(silhouette.CreateUsbIdList(), nullptr);
  CDV_VrimUsbIdList base;
  EXPECT_TRUE(silhouette.AddUsbIds(&base));
  // An ASSERT, because the next line reads item 0 and needs it to exist.
  ASSERT_EQ(base.GetCount(), 1u);
  EXPECT_EQ(base.GetItem(0)->m_nVendorId, 0x0403);
}

TEST_F(SilhouetteFamilies, SilhouetteOriginFlip)
{
  // Angle 0 with a mat of 12 by 24; the second size enters the expected x below.
  SetCutMatTransform(0, 12.0, 24.0);
  for (const std::function<CDV_VrimCutter*()>& make :
       {Make<CDV_VrimCutter_Silhouette>(), Make<CDV_VrimCutter_SilhouetteCameo4>(),
        Make<CDV_VrimCutter_SilhouettePortrait3>()})
  {
    // The factory hands over a new family, which the loop owns. The point is also set anew on each
    // pass, because FlipOrigin changes it in place.
    std::unique_ptr<CDV_VrimCutter> family(make());
    double x = 100.0, y = 30.0;
    family->FlipOrigin(x, y);
    // The axes change places and one is mirrored: the new x is 508 units per inch times 24 minus
    // the old y, 12192 - 30 = 12162, and the new y is the old x, 100.
    EXPECT_DOUBLE_EQ(x, 508.0 * 24.0 - 30.0);
    EXPECT_DOUBLE_EQ(y, 100.0);
  }
  // With the page turned by 90 the point must come back unchanged; a flip on top of the rotation
  // would turn it twice.
  SetCutMatTransform(90, 12.0, 24.0);
  CDV_VrimCutter_SilhouetteCurio curio;
  double x = 100.0, y = 30.0;
  curio.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 30.0);
}

TEST_F(SilhouetteFamilies, CameoPreferencesFileNamesItsMachine)
{
  vrimtest::TempDir folder;
  // The folder setting outlives the test, so it is put back to an empty path at the end, before
  // the temporary folder object is destroyed.
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_SilhouetteCameo cameo;
  ASSERT_TRUE(cameo.SavePrefs());
  // The family's display name is "Silhouette CAMEO (1/2)"; the slash would separate folders in a
  // path, so the file name has an underscore there.
  const std::string cameoText = vrimtest::ReadBytes(folder.File("Silhouette CAMEO (1_2).dat"));
  // The file carries the family key and the machine's name, so the machine can be told apart
  // although three families share one record.
  EXPECT_NE(cameoText.find("c=\"silhouette_cameo\" m=\"CAMEO\""), std::string::npos);
  SetCutterPrefsFolder(CDV_Path());
}

TEST_F(SilhouetteFamilies, PortraitPreferencesFileReadsBackTheChosenMachine)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    // Saved and destroyed inside its own block, so the second family below can learn of the choice
    // only from the file.
    CDV_VrimCutter_SilhouettePortrait portrait;
    portrait.SetSubModelIndex(1);  // the CAMEO, chosen on the Portrait family
    ASSERT_TRUE(portrait.SavePrefs());
  }
  CDV_VrimCutter_SilhouettePortrait portrait;
  // Checked before loading: a new Portrait family starts at 2, so the 1 seen afterwards must have
  // been read from the file.
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 2);
  ASSERT_TRUE(portrait.LoadPrefs(true));
  EXPECT_EQ(portrait.GetSelectedModelIndex(), 1);
  EXPECT_EQ(ModelName(portrait), "CAMEO");
  SetCutterPrefsFolder(CDV_Path());
}

TEST_F(SilhouetteFamilies, TheCatalogueRegistersTheFamiliesAndTheirTraits)
{
  // Eight codes for the ten rows, because the SD, CAMEO (1/2) and Portrait families share one
  // code.
  const std::vector<int32_t> codes = {kVrimFamilySilhouette,          kVrimFamilySilhouetteCameo3,
                                      kVrimFamilySilhouetteCameo4,    kVrimFamilySilhouetteCameo5,
                                      kVrimFamilySilhouetteCurio,     kVrimFamilySilhouettePortrait2,
                                      kVrimFamilySilhouettePortrait3, kVrimFamilySilhouettePortrait4};
  // Registrations are shared by the whole process; clearing them, and the codes one by one, gives
  // a known start whatever ran before.
  ClearCutterFamilies();
  for (int32_t code : codes)
    UnregisterCutterFamily(code);
  // The supported families without the brand's catalogue hold none of its families.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  // A first list, built before the brand registers, as the counter-check: none of the ten keys may
  // be found in it.
  CDV_VrimCutterList* without = NewCutterList(4721);
  BuildCutterList(without);
  for (const FamilyRow& row : Rows())
    EXPECT_EQ(FindCutterByKey(without, row.key), nullptr) << row.key;
  ClearCutterList(without, true);

  // An ASSERT, since the rest of the test reads what this call registers.
  ASSERT_TRUE(RegisterSilhouetteCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4722);
  // The list has to be built after the registration; the first one was built before it and stayed
  // without these families.
  BuildCutterList(list);
  for (const FamilyRow& row : Rows())
  {
    CDV_VrimCutter* family = FindCutterByKey(list, row.key);
    // The pointer is used on the next line, so a missing family must stop the test here.
    ASSERT_NE(family, nullptr) << row.key;
    EXPECT_STREQ(family->GetDisplayNameMember().GetBuffer(), row.fileName);
  }
  // Each code's traits record, as the runner and the windows read it.
  for (int32_t code : codes)
  {
    EXPECT_EQ(GetCutterFamilyTraits(code).m_CutWindow, EDV_VrimCutWindow::Silhouette) << code;
    EXPECT_EQ(GetCutterFamilyTraits(code).m_AutoPrintCutWindow, EDV_VrimAutoPrintCutWindow::Silhouette) << code;
  }
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouette).m_NotFoundWindow, EDV_VrimCutterNotFoundWindow::Silhouette);
  // One code covers three machines, so the preview frame is chosen by sub-model; the CAMEO 4 and
  // Portrait 3 codes below name a fixed frame.
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouette).m_Frame, EDV_VrimPreviewFrame::SilhouetteBySubModel);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouette).m_MatLabel, "Silhouette");
  // The SD, CAMEO (1/2) and Portrait run only the cut; the later machines open the settings window first.
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouette).m_RunSteps.m_Settings, EDV_VrimRunStep::None);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouetteCameo5).m_RunSteps.m_Settings, EDV_VrimRunStep::Window);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouetteCameo4).m_Frame, EDV_VrimPreviewFrame::Cameo);
  EXPECT_TRUE(GetCutterFamilyTraits(kVrimFamilySilhouetteCameo4).m_bCutWindowPicksSubModel);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouettePortrait3).m_Frame, EDV_VrimPreviewFrame::Portrait);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilySilhouettePortrait3).m_MatLabel, "Silhouette Portrait 3");
  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterSilhouetteCatalogue());
  // The lists go before the family registrations, and both go before the test ends, so later tests
  // find neither.
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace silhouette_families_test
