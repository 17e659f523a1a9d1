// The SkyCut and Zephmark families of the brand's catalogue: the row of each, the SkyCut records
// by model and the record no list shows, the USB ids, the origin flip, the preferences files, and
// the catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "CutterTestSupport.h"
#include "FamilyListRows.h"
#include "FamilyTableRow.h"
#include "brands/skycut/internal/CDV_VrimCutter_SkyCut.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "support/TestSupport.h"
#include "transport/CDV_VrimDevicePort.h"

namespace skycut_families_test {

namespace {

using cuttertest::RecordingRegistries;
using familytable::CurrentRecordName;
using familytable::FamilyRow;
using familytable::Make;

// Built once on the first call and kept for the rest of the run, so the returned reference stays
// valid. The braces fill FamilyRow by position, so entries must keep that type's order. The SkyCut
// row gives typeid(void) where the Zephmark row names a settings class, because its models use
// several classes; SkyCutRecordsAreTheirModelsClasses checks those one by one.
const std::vector<FamilyRow>& Rows()
{
  static const std::vector<FamilyRow> rows = {
      {Make<CDV_VrimCutter_SkyCut>(),
       123,
       "SkyCut",
       "SkyCut",
       "skycut",
       "CDV_VrimDeviceSkyCut",
       33,
       3,
       1,
       12,
       1,
       160,
       {"A3", "A3 Max 5", "C", "CX", "D", "EV", "F", "JD", "V", "VH"},
       0,
       "A3",
       {"A3", "A3 Max 5", "C", "CX", "D", "EV", "F", "JD", "V", "VH"},
       typeid(void),
       "SkyCut",
       0},
      {Make<CDV_VrimCutter_Zephmark>(),
       125,
       "Zephmark",
       "Zephmark SOLO",
       "zephmark",
       "CDV_VrimDeviceSkyCut",
       0,
       3,
       1,
       12,
       1,
       160,
       {"SOLO"},
       0,
       "SOLO",
       {"SOLO"},
       typeid(CDV_VrimCutterSettings_SkyCutSolo),
       "SOLO",
       0},
  };
  return rows;
}

class SkyCutFamilies : public ::testing::Test
{
protected:
  // The origin flip test changes the cut mat transform through a free function, outside any family
  // object, so the rotation is reset after each test to keep it from reaching the next one.
  void TearDown() override { ResetPageRotation(); }

  // A fixture member, so the mark set and device names are registered before a test body
  // constructs its family.
  RecordingRegistries m_registries{{"CDV_VrimRegMarksSkyCut", "CDV_VrimRegMarksSkyCutCircle",
                                    "CDV_VrimRegMarksSkyCutA3", "CDV_VrimRegMarksSkyCutA3Circle"},
                                   {"CDV_VrimDeviceSkyCut"}};
};

TEST_F(SkyCutFamilies, EveryRowOfTheTable)
{
  for (const FamilyRow& row : Rows())
  {
    // Both rows run through the same checks, so the trace adds the file name that tells which
    // family failed.
    SCOPED_TRACE(row.fileName);
    familytable::ExpectFamilyRow(row);
  }
}

// Walks the models by index, so the expected list must be in the family's own order. C and CX
// share one settings class and differ only in name.
TEST_F(SkyCutFamilies, SkyCutRecordsAreTheirModelsClasses)
{
  CDV_VrimCutter_SkyCut family;
  const std::vector<std::pair<std::string, const std::type_info*>> expected = {
      {"A3", &typeid(CDV_VrimCutterSettings_SkyCutA3)}, {"A3 Max 5", &typeid(CDV_VrimCutterSettings_SkyCutA3Max5)},
      {"C", &typeid(CDV_VrimCutterSettings_SkyCutC)},   {"CX", &typeid(CDV_VrimCutterSettings_SkyCutC)},
      {"D", &typeid(CDV_VrimCutterSettings_SkyCutD)},   {"EV", &typeid(CDV_VrimCutterSettings_SkyCutEV)},
      {"F", &typeid(CDV_VrimCutterSettings_SkyCutF)},   {"JD", &typeid(CDV_VrimCutterSettings_SkyCutJD)},
      {"V", &typeid(CDV_VrimCutterSettings_SkyCutV)},   {"VH", &typeid(CDV_VrimCutterSettings_SkyCutVH)},
  };
  for (size_t i = 0; i < expected.size(); ++i)
  {
    family.SetSubModelIndex(static_cast<int64_t>(i));
    EXPECT_EQ(CurrentRecordName(family), expected[i].first);
    // typeid on the dereferenced pointer compares the exact dynamic class, so a record of a class
    // derived from the expected one fails here, where a dynamic_cast would accept it.
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == *expected[i].second) << i;
  }
  // Any index outside the models, negative ones too, answers the brand record no list shows.
  for (int64_t index : {10, -1})
  {
    // The models take indices 0 to 9, so 10 is the first one past the end.
    family.SetSubModelIndex(index);
    EXPECT_TRUE(typeid(*family.GetCurrentSettings()) == typeid(CDV_VrimCutterSettings_SkyCut));
    // The fallback record can be reached by index only: its own name is SkyCut, yet the lookup by
    // name does not find it.
    EXPECT_EQ(family.FindSettingsByModelName("SkyCut"), nullptr);
  }
}

TEST_F(SkyCutFamilies, UnlistedSkyCutRecordHasItsDefaults)
{
  CDV_VrimCutter_SkyCut family;
  family.SetSubModelIndex(10);
  auto* skycut = dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.GetCurrentSettings());
  ASSERT_NE(skycut, nullptr);
  EXPECT_STREQ(skycut->GetModelName().GetBuffer(), "SkyCut");
  EXPECT_EQ(skycut->m_nConnectionKinds, 0x63u);
  EXPECT_EQ(skycut->m_SerialLine.m_nBaudRate, 115200);
  EXPECT_EQ(skycut->m_SerialLine.m_nTcpPort, 8080);
  EXPECT_EQ(skycut->m_Ports[kVrimPortSlotTcp].m_nType, kVrimPortTcp);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalX, -1638);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalY, 225);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalXA, -1638);
  EXPECT_EQ(skycut->m_ZeroOffset.m_nCalYA, 225);
  EXPECT_FALSE(skycut->m_bCylinderMode);
  EXPECT_FALSE(skycut->m_ZeroOffset.m_bEnableMotor);
  // These two differ from the listed models, whose records start with a cut speed of 4 and a pen
  // force of 80, so the values also show which record was answered.
  EXPECT_EQ(skycut->m_nDefaultCutSpeed, 10);
  EXPECT_EQ(skycut->m_nDefaultPenForce, 40);
}

TEST_F(SkyCutFamilies, UsbIds)
{
  CDV_VrimCutter_SkyCut skycut;
  // The caller owns the returned list, hence the unique_ptr.
  std::unique_ptr<CDV_VrimUsbIdList> own(skycut.CreateUsbIdList());
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->GetCount(), 2u);
  EXPECT_EQ(own->GetItem(0)->m_nVendorId, 0x0483);
  EXPECT_EQ(own->GetItem(0)->m_nProductId, 0x5750);
  EXPECT_EQ(own->GetItem(1)->m_nVendorId, 0x0403);
  EXPECT_EQ(own->GetItem(1)->m_nProductId, 0x6001);
  CDV_VrimUsbIdList list;
  list.Append(0x1234, 0x0001);
  // AddUsbIds appends to a list that already has entries: the 0x1234 entry stays at index 0 and
  // the family's two ids follow in their own order, giving three.
  EXPECT_TRUE(skycut.AddUsbIds(&list));
  ASSERT_EQ(list.GetCount(), 3u);
  EXPECT_EQ(list.GetItem(1)->m_nProductId, 0x5750);
  EXPECT_EQ(list.GetItem(2)->m_nProductId, 0x6001);
}

TEST_F(SkyCutFamilies, SkyCutAndZephmarkOriginFlipIsTheBase)
{
  SetCutMatTransform(0, 12.0, 24.0);
  CDV_VrimCutter_Zephmark zephmark;
  double x = 100.0, y = 30.0;
  zephmark.FlipOrigin(x, y);
  // x is mirrored across the 12 inch width at 1016 units per inch: 12192 - 100 = 12092. y is left
  // as it was.
  EXPECT_DOUBLE_EQ(x, 1016.0 * 12.0 - 100.0);
  EXPECT_DOUBLE_EQ(y, 30.0);
}

TEST_F(SkyCutFamilies, SkyCutPreferencesFileHasTenModels)
{
  vrimtest::TempDir folder;
  // The folder is a global setting, so it has to point at the temporary directory before SavePrefs
  // and is set back to an empty path at the end, since the directory belongs to this test.
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  CDV_VrimCutter_SkyCut family;
  ASSERT_TRUE(family.SavePrefs());
  const std::string text = vrimtest::ReadBytes(folder.File("SkyCut.dat"));
  std::vector<std::string> models;
  // Each search resumes one character after the last hit, which is enough to move past it and
  // collects the names in file order. The record that no list shows must not turn up among them.
  for (size_t at = text.find("<model n=\""); at != std::string::npos; at = text.find("<model n=\"", at + 1))
  {
    // The searched text is 10 characters long, so start is the first letter of the name and the
    // next quote ends it: n="A3" gives A3.
    const size_t start = at + 10;
    models.push_back(text.substr(start, text.find('"', start) - start));
  }
  EXPECT_EQ(models, (std::vector<std::string>{"A3", "A3 Max 5", "C", "CX", "D", "EV", "F", "JD", "V", "VH"}));
  // The machines' own attributes are written in every settings element.
  EXPECT_NE(text.find(" cylinder_mode=\"false\" enable_motor=\"false\" zo_cal=\"false\" zo_calx=\"-1638\" "
                      "zo_caly=\"225\" zo_calxa=\"-1638\" zo_calya=\"225\">"),
            std::string::npos);

  CDV_VrimCutter_Zephmark zephmark;
  ASSERT_TRUE(zephmark.SavePrefs());
  EXPECT_TRUE(std::filesystem::exists(folder.File("Zephmark.dat")));
  SetCutterPrefsFolder(CDV_Path());
}

TEST_F(SkyCutFamilies, PreferencesFilesReadBack)
{
  vrimtest::TempDir folder;
  SetCutterPrefsFolder(CDV_Path(folder.Str()));
  {
    // The inner scope destroys this family before the second one loads, so nothing but the file
    // carries the values across.
    CDV_VrimCutter_SkyCut family;
    family.SetSubModelIndex(4);  // "D"
    auto* d = dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.GetCurrentSettings());
    // Each value written here differs from the default (-1638 for the calibration, false for
    // cylinder mode), so a load that did nothing would be noticed.
    d->m_ZeroOffset.m_nCalX = -1500;
    d->m_bCylinderMode = true;
    d->m_nOriginOffsetX = 40;
    ASSERT_TRUE(family.SavePrefs());
  }
  CDV_VrimCutter_SkyCut family;
  ASSERT_TRUE(family.LoadPrefs(true));
  // The selected model is saved along with the settings: no index is set on this family, yet it
  // comes back as 4, and GetCurrentSettings then answers the D record.
  EXPECT_EQ(family.GetSelectedModelIndex(), 4);
  auto* d = dynamic_cast<CDV_VrimCutterSettings_SkyCut*>(family.GetCurrentSettings());
  EXPECT_STREQ(d->GetModelName().GetBuffer(), "D");
  EXPECT_EQ(d->m_ZeroOffset.m_nCalX, -1500);
  EXPECT_TRUE(d->m_bCylinderMode);
  EXPECT_EQ(d->m_nOriginOffsetX, 40);
  SetCutterPrefsFolder(CDV_Path());
}

TEST(SkyCutCatalogue, RegistersTheFamiliesAndTheirTraits)
{
  // The list shows each family under its key, its preferences file named for it.
  std::vector<familyrows::FamilyGolden> listed(2);
  // Only the code, file name and key are filled in; the other fields of each entry keep their
  // defaults.
  listed[0].code = kVrimFamilySkyCut;
  listed[0].fileName = "SkyCut";
  listed[0].key = "skycut";
  listed[1].code = kVrimFamilyZephmarkSolo;
  listed[1].fileName = "Zephmark";
  listed[1].key = "zephmark";
  // Receives the registration function itself, so the trait lookups below have to come after this
  // call.
  familyrows::ExpectCatalogueAddsItsFamilies({kVrimFamilySkyCut, kVrimFamilyZephmarkSolo}, listed,
                                             RegisterSkyCutCatalogue);
  // Each code's traits record, as the runner, the preview and the windows read it.
  const TDV_VrimFamilyTraits skycut = GetCutterFamilyTraits(kVrimFamilySkyCut);
  EXPECT_EQ(skycut.m_Frame, EDV_VrimPreviewFrame::SkyCut);
  EXPECT_TRUE(skycut.m_bFeedsFromFar);
  EXPECT_EQ(skycut.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(skycut.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_TRUE(skycut.m_bHpglAutoPrintCut);
  EXPECT_TRUE(skycut.m_bSaveCutNamesBarcodeFile);
  const TDV_VrimFamilyTraits zephmark = GetCutterFamilyTraits(kVrimFamilyZephmarkSolo);
  // The two families share the HPGL print and cut flag but not the frame, the feed direction or
  // the barcode file naming, so a traits record registered under the wrong code shows up here.
  EXPECT_EQ(zephmark.m_Frame, EDV_VrimPreviewFrame::Solo);
  EXPECT_TRUE(zephmark.m_bShowsNoFeed);
  EXPECT_FALSE(zephmark.m_bFeedsFromFar);
  EXPECT_TRUE(zephmark.m_bHpglAutoPrintCut);
  EXPECT_FALSE(zephmark.m_bSaveCutNamesBarcodeFile);
}

}  // namespace

}  // namespace skycut_families_test
