// The machines' mat the brand registers for the logo numbers 88 to 92: the mat layer of the
// 800 x 600 view is the same, byte for byte, as the mat view drew it before the brand registered
// it, in both orientations, with no cutter chosen ("Silhouette") and under each machine whose
// catalogue row names it (the machine's name from the row).
#include <gtest/gtest.h>

#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "workspace/MatViewTestSupport.h"
#include "cutters/CDV_VrimMatBrands.h"

namespace silhouette_mats_test {

namespace {

using namespace mattest;

// Under a mat that takes the machine's name from the cutter, the brand's records name it: the
// sub-model's own label, else the family's; code 112 belongs to no family of the brand.
TEST(SilhouetteMats, TheMachinesNameUnderTheMatIsTheRecords)
{
  ASSERT_TRUE(RegisterSilhouetteBrand());
  SDV_BrandMat machine{"Machine", 0xDCDCDC, 0x505050, 0xE6E6E6,         0xB4B4B4,
                       0x505050,  0x505050, 0x505050, kMarksBlockArrow, 0x505050};
  machine.labelFromCutter = true;
  auto label = [&machine](int32_t family, int32_t subModel) {
    SDV_MatCutterInfo cutter;
    cutter.hasCutter = true, cutter.family = family, cutter.subModel = subModel;
    return CDV_VrimControlMatUI::GetMatLabel(machine, cutter);
  };
  EXPECT_EQ(label(107, 1), "Silhouette CAMEO");
  EXPECT_EQ(label(108, 0), "Silhouette CAMEO 3");
  EXPECT_EQ(label(112, 0), "");
}

TEST(SilhouetteMats, EachLogoDrawsTheMachinesMatUnderEachMachine)
{
  ASSERT_TRUE(RegisterSilhouetteBrand());
  for (int32_t matLogo : kVrimSilhouetteMatLogos)
    EXPECT_EQ(CDV_VrimControlMatUI::GetBrandLabel(matLogo), "Silhouette") << matLogo;
  // clang-format off
  ExpectMatPictures({
      {88, false, -1, 0, 0x8B830EDCA69CED17ull},
      {88, true, -1, 0, 0xC2BDAA01FBE0FCFEull},
      {88, false, 107, 0, 0x9BBCDD68E5F0C041ull},
      {88, true, 107, 0, 0xC3216ED200CBA5C4ull},
      {88, false, 107, 1, 0x9CDEF2177F2B44FEull},
      {88, true, 107, 1, 0xA3BFDBB874EF569Full},
      {88, false, 107, 2, 0x2293A24DB3943EC5ull},
      {88, true, 107, 2, 0xACABCBC1E9CD6468ull},
      {88, false, 113, 0, 0x51F56CE553275D96ull},
      {88, true, 113, 0, 0x86E414CA672D3907ull},
      {88, false, 114, 0, 0xB16CD2BD143F564Eull},
      {88, true, 114, 0, 0xD58DD9EEBB2F2FEFull},
      {88, false, 115, 0, 0x0A31D661E09511F3ull},
      {88, true, 115, 0, 0x4276DD97E79219EAull},
      {89, false, -1, 0, 0x8B830EDCA69CED17ull},
      {89, true, -1, 0, 0xC2BDAA01FBE0FCFEull},
      {89, false, 111, 0, 0xCF1AFF58A190D4B4ull},
      {89, true, 111, 0, 0xB790BC3373B840E9ull},
      {90, false, -1, 0, 0x8B830EDCA69CED17ull},
      {90, true, -1, 0, 0xC2BDAA01FBE0FCFEull},
      {90, false, 108, 0, 0xC796D8CEA9EB732Dull},
      {90, true, 108, 0, 0x469705896A76E230ull},
      {91, false, -1, 0, 0x8B830EDCA69CED17ull},
      {91, true, -1, 0, 0xC2BDAA01FBE0FCFEull},
      {91, false, 109, 0, 0x3067D603CA09629Cull},
      {91, true, 109, 0, 0x752327ED986A0381ull},
      {91, false, 109, 2, 0x3067D603CA09629Cull},
      {91, true, 109, 2, 0x752327ED986A0381ull},
      {92, false, -1, 0, 0x8B830EDCA69CED17ull},
      {92, true, -1, 0, 0xC2BDAA01FBE0FCFEull},
      {92, false, 110, 0, 0x0FE7CC5C62793729ull},
      {92, true, 110, 0, 0x1DEB11CA5FBB95FCull},
      {92, false, 110, 3, 0x0FE7CC5C62793729ull},
      {92, true, 110, 3, 0x1DEB11CA5FBB95FCull},
  });
  // clang-format on
}

}  // namespace

}  // namespace silhouette_mats_test
