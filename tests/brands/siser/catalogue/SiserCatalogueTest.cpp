// The Siser brand's catalogue: the family's golden row (identity, device, corner, logo, ranges,
// speed text, its own USB id, the model list, its two records on the SkyCut line's Siser record
// and the record answered outside the list), its origin flip and USB ids, and the catalogue's
// registration with the supported list and the traits. The device and the mark sets are asked
// for through the cutter tests' recording registries.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyListRows.h"
#include "brands/siser/internal/CDV_VrimCutter_Siser.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/models/CDV_VrimCutterSettings_SkyCut.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "transport/CDV_VrimDevicePort.h"

namespace siser_catalogue_test {

namespace {

using cuttertest::RecordingRegistries;
using familyrows::CurrentRecordName;
using familyrows::Text;

class SiserCatalogue : public ::testing::Test
{
protected:
  void TearDown() override
  {
    ResetPageRotation();
    ResetCutCalibrationTransform();
    SetCutterPrefsFolder(CDV_Path());
  }

  RecordingRegistries m_registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksSkyCut", "CDV_VrimRegMarksSkyCutCircle"},
                                   {"CDV_VrimDeviceSiser"}};
};

TEST_F(SiserCatalogue, TheFamilyAnswersItsRow)
{
  CDV_VrimCutter_Siser family;
  EXPECT_EQ(family.GetCompanyId(), 117);
  EXPECT_EQ(Text(family.GetDisplayNameMember()), "Siser");
  EXPECT_EQ(family.GetPrefsFilePath().GetFileName(), "Siser.dat");
  CDV_String shown;
  family.GetDisplayName(shown);
  EXPECT_EQ(Text(shown), "Siser");
  EXPECT_EQ(Text(family.GetKey()), "siser");
  EXPECT_EQ(family.GetOriginCorner(), 2);
  EXPECT_EQ(family.GetMatLogoKind(), 33);
  int64_t min = -1, max = -1;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{12}));
  family.GetForceRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{160}));
  EXPECT_EQ(familyrows::SpeedText(family, 7), "7");
  EXPECT_EQ(family.SpeedToDevice(7), 7);
  EXPECT_EQ(family.SpeedFromDevice(7), 7);

  // Its own list holds the machines' one id.
  std::unique_ptr<CDV_VrimUsbIdList> own(family.CreateUsbIdList());
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->GetCount(), 1u);
  EXPECT_EQ(own->GetItem(0)->m_nVendorId, 0x0483);
  EXPECT_EQ(own->GetItem(0)->m_nProductId, 0x5750);

  cuttertest::SelectingDropList list;
  list.AddString("old");
  family.FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"Juliet", "Romeo"}));

  // Both records are the SkyCut line's Siser record, each current at its index and asking for the
  // Siser device.
  const char* const records[] = {"Juliet", "Romeo"};
  ASSERT_EQ(family.GetSettingsCount(), 2u);
  for (size_t i = 0; i < 2; ++i)
  {
    CDV_VrimCutterSettings* record = family.GetSettingsAt(i);
    EXPECT_EQ(Text(record->GetModelName()), records[i]);
    EXPECT_TRUE(typeid(*record) == typeid(CDV_VrimCutterSettings_SkyCutSiser)) << i;
    family.SetSubModelIndex(static_cast<int64_t>(i));
    EXPECT_EQ(family.GetCurrentSettings(), record) << i;
    EXPECT_EQ(familyrows::DeviceAsked(family), "CDV_VrimDeviceSiser") << i;
  }
  // Outside the list the first record answers.
  for (int64_t outside : {int64_t{99}, int64_t{-1}})
  {
    family.SetSubModelIndex(outside);
    EXPECT_EQ(CurrentRecordName(family), "Juliet") << outside;
  }
}

TEST_F(SiserCatalogue, SiserOriginFlipAndUsbIds)
{
  CDV_VrimCutter_Siser siser;
  siser.GetCurrentSettings()->m_nUnitsPerInchX = 1016;
  siser.GetCurrentSettings()->m_nUnitsPerInchY = 40;
  SetCutMatTransform(0, 12.0, 24.0);
  double x = 100.0, y = 30.0;
  siser.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 1016.0 * 12.0 - 100.0);
  EXPECT_DOUBLE_EQ(y, 40.0 * 24.0 - 30.0);
  SetCutMatTransform(90, 12.0, 24.0);
  x = 100.0, y = 30.0;
  siser.FlipOrigin(x, y);
  EXPECT_DOUBLE_EQ(x, 1016.0 * 12.0 - 30.0);
  EXPECT_DOUBLE_EQ(y, 100.0);

  CDV_VrimUsbIdList list;
  list.Append(0x1234, 0x0001);
  EXPECT_TRUE(siser.AddUsbIds(&list));
  ASSERT_EQ(list.GetCount(), 2u);
  EXPECT_EQ(list.GetItem(1)->m_nVendorId, 0x0483);
  EXPECT_EQ(list.GetItem(1)->m_nProductId, 0x5750);
  EXPECT_TRUE(siser.AddUsbIds(&list));
  EXPECT_EQ(list.GetCount(), 2u);
}

TEST_F(SiserCatalogue, TheCatalogueRegistersTheFamilyAndItsTraits)
{
  familyrows::FamilyGolden listed{};
  listed.code = 117;
  listed.fileName = "Siser";
  listed.key = "siser";
  familyrows::ExpectCatalogueAddsItsFamilies({117}, {listed}, RegisterSiserCatalogue);
  // The traits record, as the preview, the runner and the windows read it.
  ASSERT_NE(FindCutterFamilyTraits(117), nullptr);
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(117);
  EXPECT_EQ(traits.m_Frame, EDV_VrimPreviewFrame::Siser);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::None);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::None);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  EXPECT_EQ(traits.m_PreviewOrigin, EDV_VrimPreviewOrigin::Corner2FeedsFromFar);
}

}  // namespace

}  // namespace siser_catalogue_test
