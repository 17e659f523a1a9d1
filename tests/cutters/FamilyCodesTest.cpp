// The named family codes against the catalogue: each name belongs to a family of the supported
// list that shows the name, and the codes named as belonging to no family stay unused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"

namespace family_codes_test {

namespace {

struct NamedCode
{
  int32_t m_nCode;
  const char* m_pszShown;
};

const std::vector<NamedCode> kCatalogueCodes = {
    {kVrimFamilyBren, "Bren"},
    {kVrimFamilyEcraft, "Craftwell eCraft"},
    {kVrimFamilyGazelle, "Boss Kut Gazelle"},
    {kVrimFamilyVzk, "VZK"},
    {kVrimFamilyGerber, "Gerber"},
    {kVrimFamilyGraphtec, "Graphtec/CraftROBO"},
    {kVrimFamilyJanome, "Janome"},
    {kVrimFamilyKnkForce, "KNK Force"},
    {kVrimFamilyKnkZingOrbit, "KNK Zing Orbit"},
    {kVrimFamilyZumbra, "ZUMBrA"},
    {kVrimFamilyMyDigiDi, "MyDigiDi"},
    {kVrimFamilyPazzlesInspiration, "Pazzles Inspiration"},
    {kVrimFamilyPazzlesVue, "Pazzles Vue"},
    {kVrimFamilyRoland, "Roland"},
    {kVrimFamilySilhouette, "Silhouette CAMEO (1/2)"},
    {kVrimFamilySilhouetteCameo3, "Silhouette CAMEO 3"},
    {kVrimFamilySilhouettePortrait4, "Silhouette Portrait 4"},
    {kVrimFamilySiser, "Siser"},
    {kVrimFamilySsk, "SSK"},
    {kVrimFamilyZephmarkSolo, "Zephmark SOLO"},
    {kVrimFamilyGaldroDiy, "Galdro-DIY"},
    {kVrimFamilyVinylExpress, "Vinyl Express"},
    {kVrimFamilyXyronWishblade, "Xyron Wishblade"},
};

const std::vector<int32_t> kCodesWithoutFamily = {kVrimFamilyGraphtecPrinterDriver, kVrimFamilyQuillmart,
                                                  kVrimFamilyVantor1, kVrimFamilyVantor2, kVrimFamilyVantor3};

class FamilyCodes : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
    InstallCutterFamilies();
    BuildCutterList(&m_List);
  }
  void TearDown() override
  {
    ClearCutterList(&m_List, true);
    DeleteAllCutterListsForTesting();
    ClearCutterFamilies();
  }

  // The names the families with the code show, in list order.
  std::vector<std::string> NamesOf(int32_t code)
  {
    std::vector<std::string> names;
    for (CDV_VrimCutter* cutter : m_List.m_vecCutters)
    {
      if (cutter->GetCompanyId() != code)
        continue;
      CDV_String name;
      cutter->GetDisplayName(name);
      names.push_back(name.GetBuffer());
    }
    return names;
  }

  CDV_VrimCutterList m_List{kVrimSupportedCutterList};
};

}  // namespace

TEST_F(FamilyCodes, EveryNamedCodeIsTheFamilyOfItsName)
{
  for (const NamedCode& named : kCatalogueCodes)
  {
    const std::vector<std::string> names = NamesOf(named.m_nCode);
    EXPECT_NE(std::find(names.begin(), names.end(), named.m_pszShown), names.end())
        << named.m_pszShown << " is not family " << named.m_nCode;
  }
}

TEST_F(FamilyCodes, CodesNamedWithoutFamilyHaveNone)
{
  for (int32_t code : kCodesWithoutFamily)
    EXPECT_TRUE(NamesOf(code).empty()) << code;
}

TEST(FamilyGroups, AnswerForTheirCodes)
{
  for (int32_t code : {-1, 0, 27, 29, 40, 41, 47, 106, 143, 148})
    EXPECT_TRUE(VrimFamilyHasNoSteps(code)) << code;
  for (int32_t code : {1, 33, 65, 105, 118, 147})
    EXPECT_FALSE(VrimFamilyHasNoSteps(code)) << code;
  for (int32_t code : {33, 84, 85, 92, 118})
    EXPECT_TRUE(VrimFamilyTurnsMat(code)) << code;
  for (int32_t code : {32, 86, 119})
    EXPECT_FALSE(VrimFamilyTurnsMat(code)) << code;
  for (int32_t code : {107, 108, 111, 115, 141})
    EXPECT_TRUE(VrimFamilyIsSilhouette(code)) << code;
  for (int32_t code : {106, 116, 140})
    EXPECT_FALSE(VrimFamilyIsSilhouette(code)) << code;
}

}  // namespace family_codes_test
