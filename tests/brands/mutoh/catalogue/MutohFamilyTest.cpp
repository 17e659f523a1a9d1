// The Mutoh family of the brand's catalogue: its golden row (identity, model list, records in the
// order they are listed, device class, origin corner, mat logo, ranges, texts, USB ids and the
// record answered outside the list), the records' classes, the "VC" that answers as a Vzk machine,
// and the catalogue's registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/mutoh/internal/CDV_VrimCutter_Mutoh.h"
#include "brands/mutoh/internal/CDV_VrimCutterSettings_Mutoh.h"
#include "brands/mutoh/internal/CDV_VrimCutterSettings_MutohValueCut.h"
#include "cutters/CDV_VrimFamilyTraits.h"

namespace mutoh_family_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::CurrentRecordName;
using familyrows::DeviceAsked;
using familyrows::FamilyGolden;
using familyrows::Make;

const FamilyGolden& Row()
{
  static const FamilyGolden row = {Make<CDV_VrimCutter_Mutoh>(),
                                   80,
                                   "Mutoh",
                                   "Mutoh",
                                   "mutoh",
                                   3,
                                   63,
                                   1,
                                   51,
                                   1,
                                   120,
                                   "7",
                                   "7",
                                   {{0x0403, 0x6001}},
                                   {"Kona", "SC", "VC"},
                                   {"Kona", "SC", "VC"},
                                   {"CDV_VrimDeviceMutoh", "CDV_VrimDeviceMutoh", "CDV_VrimDeviceVzk"},
                                   "VC",
                                   0.0};
  return row;
}

class MutohFamily : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
  }

  RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarks_AutoScanMutoh",
                                    "CDV_VrimRegMarks_AutoScanVzk", "CDV_VrimRegMarks_AutoScanVzk2"},
                                   {"CDV_VrimDeviceMutoh", "CDV_VrimDeviceVzk"}};
};

TEST_F(MutohFamily, AnswersItsRow)
{
  familyrows::ExpectFamilyRow(Row());
}

TEST_F(MutohFamily, RecordsAreTheirModelsClasses)
{
  CDV_VrimCutter_Mutoh mutoh;
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_MutohKona*>(mutoh.GetSettingsAt(0)), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_MutohSC*>(mutoh.GetSettingsAt(1)), nullptr);
  EXPECT_NE(dynamic_cast<CDV_VrimCutterSettings_MutohValueCut*>(mutoh.GetSettingsAt(2)), nullptr);
}

TEST_F(MutohFamily, TheValueCutIsAVzkMachine)
{
  CDV_VrimCutter_Mutoh mutoh;
  ASSERT_TRUE(mutoh.SelectSubModelByName("VC"));
  EXPECT_EQ(mutoh.GetCompanyId(), 39);
  EXPECT_EQ(mutoh.GetDeviceModelIndex(), 13);
  EXPECT_EQ(DeviceAsked(mutoh), "CDV_VrimDeviceVzk");
  ASSERT_TRUE(mutoh.SelectSubModelByName("SC"));
  EXPECT_EQ(mutoh.GetCompanyId(), 80);
  EXPECT_EQ(mutoh.GetDeviceModelIndex(), 1);
  EXPECT_EQ(DeviceAsked(mutoh), "CDV_VrimDeviceMutoh");
  mutoh.SetSubModelIndex(0);
  EXPECT_EQ(mutoh.GetCompanyId(), 80);
  EXPECT_EQ(mutoh.GetDeviceModelIndex(), 0);
  // An index outside the list answers the VC record, and with it the Vzk machine.
  mutoh.SetSubModelIndex(7);
  EXPECT_EQ(CurrentRecordName(mutoh), "VC");
  EXPECT_EQ(mutoh.GetCompanyId(), 39);
  EXPECT_EQ(mutoh.GetDeviceModelIndex(), 13);
  EXPECT_EQ(DeviceAsked(mutoh), "CDV_VrimDeviceVzk");
}

TEST_F(MutohFamily, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::ExpectCatalogueAddsItsFamilies({80}, {Row()}, RegisterMutohCatalogue);
  // The traits record, as the print-and-cut windows read it: the sensor's offset editor of the
  // Pelliton machines and the automatic HP-GL print-and-cut.
  ASSERT_NE(FindCutterFamilyTraits(80), nullptr);
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(80);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::Generic);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::Generic);
}

}  // namespace

}  // namespace mutoh_family_test
