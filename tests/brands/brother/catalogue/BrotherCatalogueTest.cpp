// The Brother brand's catalogue: the family's golden row (identity, device, corner, logo, ranges,
// texts, USB ids, the one name its model list shows and the record every index keeps), its one
// model whatever name is chosen, its origin flip on an unturned mat, the record's values, and the
// catalogue's registration with the supported list and the traits. The device is asked for
// through the cutter tests' recording registries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyIndexRows.h"
#include "brands/brother/internal/CDV_VrimCutterSettings_Brother.h"
#include "brands/brother/internal/CDV_VrimCutter_Brother.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"

namespace brother_catalogue_test {

namespace {

using indexrows::FamilyGolden;
using indexrows::Make;
using indexrows::ModelName;

const std::vector<FamilyGolden>& Rows()
{
  static const std::vector<FamilyGolden> rows = {
      {Make<CDV_VrimCutter_Brother>,
       19,
       "Brother.dat",
       "Brother",
       "brother",
       "CDV_VrimDeviceBrother",
       0,
       12,
       0,
       200,
       1,
       255,
       "7",
       "7",
       {{0x0403, 0x6001}},
       {"ScanNCut"},
       "Brother",
       // Its one machine stays current whatever index is set.
       {{0, "Brother", 0}, {3, "Brother", 0}, {-1, "Brother", 0}}},
  };
  return rows;
}

class BrotherCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    SetCutterPrefsFolder(CDV_Path());
  }

  cuttertest::RecordingRegistries m_Registries{{"CDV_VrimRegMarks"}, {"CDV_VrimDeviceBrother"}};
};

TEST_F(BrotherCatalogue, TheFamilyAnswersItsRow)
{
  for (const FamilyGolden& g : Rows())
    indexrows::ExpectFamilyRow(g);
}

TEST_F(BrotherCatalogue, TheFamilyKeepsItsOneModelForAnyName)
{
  CDV_VrimCutter_Brother family;
  for (const char* name : {"ScanNCut", "Brother", "anything", ""})
  {
    EXPECT_TRUE(family.SelectSubModelByName(name)) << name;
    EXPECT_EQ(family.GetSelectedModelIndex(), 0) << name;
  }
  family.SetSubModelIndex(3);
  EXPECT_EQ(family.GetDeviceModelIndex(), 0);
  EXPECT_EQ(ModelName(family), "Brother");
}

TEST_F(BrotherCatalogue, TheFamilyFlipsItsOriginOnlyOnAnUnturnedMat)
{
  CDV_VrimCutter_Brother family;
  ASSERT_EQ(family.GetCurrentSettings()->m_nUnitsPerInchX, 96);
  SetPageRotation(0, 12.0, 24.0);
  double x = 100, y = 50;
  family.FlipOrigin(x, y);
  // 96 units per inch over the 24 inch mat, less y; x becomes y.
  EXPECT_DOUBLE_EQ(x, 2254.0);
  EXPECT_DOUBLE_EQ(y, 100.0);
  SetPageRotation(90, 12.0, 24.0);
  x = 100, y = 50;
  family.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_DOUBLE_EQ(y, 50.0);
}

TEST_F(BrotherCatalogue, TheRecordOffersNoConnectionAndKeepsItsLast)
{
  std::unique_ptr<CDV_VrimCutterSettings> s = std::make_unique<CDV_VrimCutterSettings_Brother>(nullptr, "Brother");
  s->SetDefaults(0xfffff);
  EXPECT_STREQ(s->GetModelName().GetBuffer(), "Brother");
  EXPECT_EQ(s->GetRegMarks(), nullptr);
  EXPECT_EQ(s->m_nCapabilities, 0x102a015bu);
  EXPECT_EQ(s->m_nCapabilitiesEx, 0x80u);
  EXPECT_EQ(s->m_nUnitsPerInchX, 96);
  EXPECT_EQ(s->m_nUnitsPerInchY, 96);
  EXPECT_EQ(s->m_nBladeCompWidth, 0);
  EXPECT_EQ(s->m_nBladeCompMinAngle, 33);
  EXPECT_EQ(s->m_SerialLine.m_nFlowControl, 4);
  EXPECT_EQ(s->m_nConnectionKinds, 0u);
  EXPECT_EQ(s->m_nLastConnection, kVrimLastUsb);
  s->m_nLastConnection = kVrimLastPrinter;
  s->SetDefaults(0xfffff);
  EXPECT_EQ(s->m_nLastConnection, kVrimLastPrinter);
  EXPECT_EQ(s->m_nConnectionKinds, 0u);
}

TEST_F(BrotherCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  ClearCutterFamilies();
  UnregisterCutterFamily(kVrimFamilyBrother);
  // The supported families without the brand's catalogue hold no Brother.
  InstallCutterFamilies();
  SetBundleBrandNumber(0);
  CDV_VrimCutterList* without = NewCutterList(4711);
  BuildCutterList(without);
  EXPECT_EQ(FindCutterByKey(without, "brother"), nullptr);
  ClearCutterList(without, true);
  EXPECT_EQ(FindCutterFamilyTraits(kVrimFamilyBrother), nullptr);

  ASSERT_TRUE(RegisterBrotherCatalogue());
  CDV_VrimCutterList* list = NewCutterList(4712);
  BuildCutterList(list);
  CDV_VrimCutter* family = FindCutterByKey(list, "brother");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->GetCompanyId(), kVrimFamilyBrother);
  EXPECT_EQ(indexrows::Text(family->GetDisplayNameMember()), "Brother");
  // The traits record: no print-and-cut calibration or wizard, and the notice shown when the
  // machine is added.
  ASSERT_NE(FindCutterFamilyTraits(kVrimFamilyBrother), nullptr);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyBrother).m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyBrother).m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_EQ(GetCutterFamilyTraits(kVrimFamilyBrother).m_AddedNotice, EDV_VrimAddedCutterNotice::Brother);
  // Registering again keeps the same records.
  EXPECT_TRUE(RegisterBrotherCatalogue());
  ClearCutterList(list, true);
  DeleteAllCutterListsForTesting();
  ClearCutterFamilies();
}

}  // namespace

}  // namespace brother_catalogue_test
