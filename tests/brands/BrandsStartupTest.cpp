// The start-up's one call for the brand folders: after `RegisterVrimBrands` the registries below
// the brands answer for the brands' codes with what each brand brought: the port searches, the
// mats' labels and the cut preview's machine frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brands/CDV_VrimBrands.h"
#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/families/CDV_VrimFourMarkExchange.h"
#include "devices/ports/CDV_VrimUsb_Brands.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"

namespace brands_startup_test {

TEST(BrandsStartup, RegisteringTheBrandsFillsThePortSearchesAndTheMats)
{
  RegisterVrimBrands();

  // The KNK Force: the local network for a network connection, then the FTDI adapter.
  const TDV_BrandSearch* knkForce = FindFamilyUsbSearch(kVrimFamilyKnkForce);
  ASSERT_NE(knkForce, nullptr);
  ASSERT_EQ(knkForce->m_Attempts.size(), 2u);
  EXPECT_EQ(knkForce->m_Attempts[0].m_nKind, kDV_AttemptLocalNetwork);
  EXPECT_EQ(knkForce->m_Attempts[0].m_nTypes, 1u << 5);
  EXPECT_EQ(knkForce->m_Attempts[1].m_nKind, kDV_AttemptSlot);
  EXPECT_EQ(knkForce->m_Attempts[1].m_nSlot, int(kDV_SlotFtdi));
  ASSERT_EQ(knkForce->m_Attempts[1].m_Ids.size(), 1u);
  EXPECT_EQ(knkForce->m_Attempts[1].m_Ids[0].m_nVendorId, 0x0403);
  EXPECT_EQ(knkForce->m_Attempts[1].m_Ids[0].m_nProductId, 0x6001);
  EXPECT_FALSE(knkForce->m_bLogsFailure);
  EXPECT_FALSE(knkForce->m_bSerialUsbPort);
  EXPECT_FALSE(knkForce->m_bNoSerialAdapters);

  // The mat of the KNK families' rows (mat logo 54).
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(54), "KNK");
  // The labelled mats of the Summa rows (99) and of the Vzk rows (35, 36, 38 and 39).
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(99), "Summa");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(35), "VZK");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(36), "VZK Laser");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(38), "VZK RXII");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(39), "VZK RXII-CR");
  // The labelled mat of the Galdro rows (100).
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(100), "Galdor");
  // The Cotek row's mat (15).
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(15), "Cotek");
  // The Brother rows' own mat (12).
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(12), "Brother");
  // The Ecraft row's own mat (26).
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(26), "eCraft");
  // The brands' own mats.
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(67), "Pazzles");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(68), "Pazzles Vue");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(103), "VEVOR");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(104), "VEVOR SMART1");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(57), "ZUMBRA");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(82), "Roland");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(102), "Westvale");
  EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(66), "OmniSign Plus");
}

// The devices that read four marks (Terrak, OmniSign Plus, KNK, Black Cat, Tessun, Janome) read
// through the exchange the Terrak brand installs when the brands register.
TEST(BrandsStartup, RegisteringTheBrandsInstallsTheFourMarkExchange)
{
  SetFourMarkExchange(nullptr);
  RegisterVrimBrands();
  EXPECT_NE(GetFourMarkExchange(), nullptr);
  SetFourMarkExchange(nullptr);
}

TEST(BrandsStartup, RegisteringTheBrandsFillsTheirPreviewFrames)
{
  RegisterVrimBrands();
  const auto prefixOf = [](int32_t family, int64_t subModel) -> std::string {
    std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(family, subModel));
    auto* pieces = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(frame.get());
    return pieces != nullptr ? pieces->GetPrefix() : "none";
  };
  // The KNK's Zing for sub-model 4 and the Silver Bullet's frame for the others, the Force's
  // and the Zing Orbit's own; the Vzk's i-Drell for sub-model 25 and the VZK for the others.
  EXPECT_EQ(prefixOf(kVrimFamilyKnk, 4), "zing");
  EXPECT_EQ(prefixOf(kVrimFamilyKnk, 1), "sbullet");
  EXPECT_EQ(prefixOf(kVrimFamilyKnkForce, 0), "knkforce");
  EXPECT_EQ(prefixOf(kVrimFamilyKnkZingOrbit, 0), "zing");
  EXPECT_EQ(prefixOf(kVrimFamilyVzk, 25), "idrell");
  EXPECT_EQ(prefixOf(kVrimFamilyVzk, 3), "vzk");
  // The Silhouette's SD, CAMEO and Portrait by sub-model, and the CAMEO 4's own.
  EXPECT_EQ(prefixOf(kVrimFamilySilhouette, 0), "sd");
  EXPECT_EQ(prefixOf(kVrimFamilySilhouette, 1), "cameo");
  EXPECT_EQ(prefixOf(kVrimFamilySilhouette, 2), "portrait");
  EXPECT_EQ(prefixOf(kVrimFamilySilhouetteCameo4, 0), "cameo");
  // The Ecraft's machine below the mat.
  EXPECT_EQ(prefixOf(kVrimFamilyEcraft, 0), "ecraft");
  // The brands' frames of their keys.
  EXPECT_EQ(prefixOf(kVrimFamilyPazzlesInspiration, 0), "pazzles");
  EXPECT_EQ(prefixOf(135, 0), "vevorsmart1");
  EXPECT_EQ(prefixOf(kVrimFamilyZumbra, 0), "zumbra");
  EXPECT_EQ(prefixOf(69, 0), "zumbra");
  EXPECT_EQ(prefixOf(kVrimFamilyRoland, 0), "roland");
  EXPECT_EQ(prefixOf(kVrimFamilySkyCut, 0), "skycut");
  EXPECT_EQ(prefixOf(kVrimFamilySiser, 0), "siser");
}

}  // namespace brands_startup_test
