// The AM.CO.ZA catalogue: the family's golden row (identity, its preferences file, device, corner,
// logo, ranges, speed text, its own USB id, the model list in order with the record of each index
// and the record outside the list), the units of its records' lines, and the catalogue's
// registration with the supported list and the traits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CutterFamilyTestSupport.h"
#include "FamilyGoldenRow.h"
#include "FamilyListRows.h"
#include "brands/amcoza/internal/CDV_VrimCutter_AmCoZa.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "transport/CDV_VrimDevicePort.h"
#include "ui/CDV_ControlDropList.h"

namespace amcoza_catalogue_test {

namespace {

using cuttertest::DeviceAt;
using cuttertest::Names;
using cuttertest::RecordingRegistries;
using cuttertest::Text;

const Names kAmCoZaModels = {
    "AM-Generic DMPL", "AM-Generic HPGL", "V-Series V-360",  "V-Series V-800",  "V-Series V-850",   "V-Series V-1120",
    "V-Series V-1130", "V-Series V-1330", "V-Series V-1360", "V-Series V-1660", "V-Series V-1700",  "V-Smart V3-440",
    "V-Smart V3-740",  "V-Smart V3-1080", "V-Smart V3-1310", "V-Smart V3-1660", "V-Smart+ V3-1360", "V-Smart+ V3-1660",
    "V-Auto V6-900",   "V-Auto V6-1500",  "V-Auto V6-1800",  "FlatCUT"};

class AmCoZaRow : public ::testing::Test
{
protected:
  void TearDown() override { SetCutterPrefsFolder(CDV_Path()); }

  RecordingRegistries m_Registries{{"CDV_VrimRegMarks", "CDV_VrimRegMarksTerrak", "CDV_VrimRegMarks_AutoScanGaldor",
                                    "CDV_VrimRegMarks_AutoScanCircleGaldor"},
                                   {"CDV_VrimDeviceAmCoZa"}};
};

TEST_F(AmCoZaRow, AnswersItsRow)
{
  CDV_VrimCutter_AmCoZa family;
  EXPECT_EQ(family.GetCompanyId(), 3);
  EXPECT_EQ(Text(family.GetKey()), "amcoza");
  CDV_String shown;
  family.GetDisplayName(shown);
  EXPECT_EQ(Text(shown), "AM.CO.ZA");
  EXPECT_EQ(family.GetPrefsFilePath().GetFileName(), "AM.CO.dat");
  EXPECT_EQ(family.GetOriginCorner(), 3);
  EXPECT_EQ(family.GetMatLogoKind(), 1);
  int64_t min = -1, max = -1;
  family.GetSpeedRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{0}, int64_t{200}));
  family.GetForceRange(min, max);
  EXPECT_EQ(std::make_pair(min, max), std::make_pair(int64_t{1}, int64_t{255}));
  CDV_String speed;
  family.FormatSpeed(7, speed);
  EXPECT_EQ(Text(speed), "7");
  EXPECT_EQ(family.SpeedToDevice(7), 7);
  EXPECT_EQ(family.ForceToDevice(9), 9);

  // Its own USB id, and the base's one pair added to a list.
  std::unique_ptr<CDV_VrimUsbIdList> own(family.CreateUsbIdList());
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->GetCount(), 1u);
  EXPECT_EQ(std::make_pair(own->GetItem(0)->m_nVendorId, own->GetItem(0)->m_nProductId),
            std::make_pair(int64_t{0x0483}, int64_t{0x5448}));
  CDV_VrimUsbIdList added;
  family.AddUsbIds(&added);
  ASSERT_EQ(added.GetCount(), 1u);
  EXPECT_EQ(added.GetItem(0)->m_nVendorId, 0x0403);
  EXPECT_EQ(added.GetItem(0)->m_nProductId, 0x6001);

  // The model list, each index answering the record of its name and asking for the family's
  // device; outside the list the generic HP-GL record.
  CDV_ControlDropListDummy list;
  family.FillModelDropList(&list);
  EXPECT_EQ(list.GetItems(), kAmCoZaModels);
  ASSERT_EQ(family.GetSettingsCount(), kAmCoZaModels.size());
  for (size_t i = 0; i < kAmCoZaModels.size(); ++i)
  {
    EXPECT_EQ(DeviceAt(family, static_cast<int64_t>(i)), "CDV_VrimDeviceAmCoZa") << "index " << i;
    EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), kAmCoZaModels[i]) << "index " << i;
  }
  for (int64_t outside : {int64_t{23}, int64_t{40}, int64_t{-1}})
  {
    family.SetSubModelIndex(outside);
    EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "AM-Generic HPGL") << "index " << outside;
  }
}

TEST_F(AmCoZaRow, IndexesAndUnits)
{
  CDV_VrimCutter_AmCoZa family;
  family.SetSubModelIndex(7);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "V-Series V-1330");
  family.SetSubModelIndex(6);
  EXPECT_EQ(Text(family.GetCurrentSettings()->GetModelName()), "V-Series V-1130");
  // HPGL, DMPL and V-Series records 1000 units per inch, V-Smart and later 1016; the
  // conversions of the family follow the current record.
  for (size_t i = 0; i < kAmCoZaModels.size(); ++i)
  {
    family.SetSubModelIndex(static_cast<int64_t>(i));
    const int64_t units = i <= 10 ? 1000 : 1016;
    EXPECT_EQ(family.GetCurrentSettings()->m_nUnitsPerInchX, units) << kAmCoZaModels[i];
    EXPECT_DOUBLE_EQ(family.DesignToDeviceX(96.0), static_cast<double>(units)) << kAmCoZaModels[i];
  }
}

TEST(AmCoZaCatalogue, RegistersTheFamilyAndItsTraits)
{
  // The list shows the family under its key and its name.
  familyrows::FamilyGolden listed{};
  listed.code = 3;
  listed.fileName = "AM.CO.ZA";
  listed.key = "amcoza";
  familyrows::ExpectCatalogueAddsItsFamilies({3}, {listed}, RegisterAmCoZaCatalogue);
  // The traits record, as the runner and the print-and-cut windows read it.
  const TDV_VrimFamilyTraits traits = GetCutterFamilyTraits(3);
  EXPECT_TRUE(traits.m_bFeedsFromFar);
  EXPECT_EQ(traits.m_Calibration, EDV_VrimPrintCutCalibration::AmCoZa);
  EXPECT_EQ(traits.m_Wizard, EDV_VrimPrintCutWizard::AmCoZa);
  EXPECT_EQ(traits.m_AutoMark, EDV_VrimAutoMarkCalibration::Pelliton);
  EXPECT_TRUE(traits.m_bHpglAutoPrintCut);
  // The code holding another record is answered false.
  familyrows::ExpectCatalogueRefusesATakenCode(3, RegisterAmCoZaCatalogue);
}

}  // namespace

}  // namespace amcoza_catalogue_test
