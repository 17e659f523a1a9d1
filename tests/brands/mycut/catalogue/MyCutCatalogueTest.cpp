// The MyCut brand's catalogue: the family's golden row (identity, model list, records in the order
// they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and the record
// answered outside the list), the MyCut record behind every model, and the catalogue's
// registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/mycut/internal/CDV_VrimCutter_MyCut.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/models/CDV_VrimCutterSettings_MyCut.h"

namespace mycut_catalogue_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::FamilyGolden;
using familyrows::Make;
using familyrows::Names;
using familyrows::Repeat;

const Names kMyCutModels = {"CA", "CY", "MC", "MG", "KW", "MK", "MSG"};

const FamilyGolden& Row()
{
  static const FamilyGolden row = {Make<CDV_VrimCutter_MyCut>(),
                                   81,
                                   "MyCut",
                                   "MyCut",
                                   "mycut",
                                   3,
                                   33,
                                   0,
                                   200,
                                   1,
                                   255,
                                   "7",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   kMyCutModels,
                                   kMyCutModels,
                                   Repeat("CDV_VrimDeviceMyCut", 7),
                                   "MSG",
                                   0.0};
  return row;
}

class MyCutCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
  }

  RecordingRegistries m_Registries{
      {"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanGaldor", "CDV_VrimRegMarks_AutoScanCircleGaldor"},
      {"CDV_VrimDeviceMyCut"}};
};

TEST_F(MyCutCatalogue, TheFamilyAnswersItsRow)
{
  familyrows::ExpectFamilyRow(Row());
}

TEST_F(MyCutCatalogue, EveryModelKeepsTheMyCutRecord)
{
  CDV_VrimCutter_MyCut family;
  ASSERT_EQ(family.GetSettingsCount(), 7u);
  for (size_t i = 0; i < family.GetSettingsCount(); ++i)
    EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_MyCut*>(family.GetSettingsAt(i)), nullptr) << kMyCutModels[i];
}

TEST_F(MyCutCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({81}, {Row()}, RegisterMyCutCatalogue);
  // The traits record, as the print-and-cut windows read it: the sensor's offset editor of the
  // Pelliton machines and the automatic HP-GL print-and-cut.
  ASSERT_NE(FindCutterFamilyTraits(81), nullptr);
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(81);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Generic);
}

}  // namespace

}  // namespace mycut_catalogue_test
