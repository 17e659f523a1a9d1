// The named family codes against the catalogue: each name belongs to a family of the supported
// list that shows the name, and the codes named as belonging to no family stay unused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "brands/CDV_VrimBrands.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
#include "support/FamilyAnswerRows.h"
#include "support/SupportedCutterList.h"

namespace family_codes_test {

namespace {

struct NamedCode
{
  int32_t m_nCode;
  const char* m_pszShown;
};

const std::vector<NamedCode> kCatalogueCodes = {
    {kVrimFamilyBren, "Bren"},
    {kVrimFamilyBrother, "Brother"},
    {kVrimFamilyEcraft, "Craftwell eCraft"},
    {kVrimFamilyGazelle, "Boss Kut Gazelle"},
    {kVrimFamilyVzk, "VZK"},
    {kVrimFamilyGerber, "Gerber"},
    {kVrimFamilyTerrak, "Terrak"},
    {kVrimFamilyGraphtec, "Graphtec/CraftROBO"},
    {kVrimFamilyJanome, "Janome"},
    {kVrimFamilyKnk, "KNK"},
    {kVrimFamilyKnkForce, "KNK Force"},
    {kVrimFamilyKnkZingOrbit, "KNK Zing Orbit"},
    {kVrimFamilyZumbra, "ZUMBrA"},
    {kVrimFamilyMyDigiDi, "MyDigiDi"},
    {kVrimFamilyPazzlesInspiration, "Pazzles Inspiration"},
    {kVrimFamilyPazzlesVue, "Pazzles Vue"},
    {kVrimFamilyRoland, "Roland"},
    {kVrimFamilySilhouette, "Silhouette CAMEO (1/2)"},
    {kVrimFamilySilhouetteCameo3, "Silhouette CAMEO 3"},
    {kVrimFamilySilhouetteCameo4, "Silhouette CAMEO 4"},
    {kVrimFamilySilhouetteCameo5, "Silhouette CAMEO 5"},
    {kVrimFamilySilhouetteCurio, "Silhouette Curio"},
    {kVrimFamilySilhouettePortrait2, "Silhouette Portrait 2"},
    {kVrimFamilySilhouettePortrait3, "Silhouette Portrait 3"},
    {kVrimFamilySilhouettePortrait4, "Silhouette Portrait 4"},
    {kVrimFamilySiser, "Siser"},
    {kVrimFamilySkyCut, "SkyCut"},
    {kVrimFamilySsk, "SSK"},
    {kVrimFamilyZephmarkSolo, "Zephmark SOLO"},
    {kVrimFamilyGaldro, "Galdro"},
    {kVrimFamilyGaldroDiy, "Galdro-DIY"},
    {kVrimFamilyKwCutter, "KWCutter"},
    {kVrimFamilyVexelCut, "VexelCut"},
    {kVrimFamilyVinylExpress, "Vinyl Express"},
    {kVrimFamilyXyronWishblade, "Xyron Wishblade"},
};

const std::vector<int32_t> kCodesWithoutFamily = {
    kVrimFamilyUnlisted23, kVrimFamilyUnlisted50, kVrimFamilyGraphtecPrinterDriver,
    kVrimFamilyQuillmart,  kVrimFamilyVantor1,    kVrimFamilyVantor2,
    kVrimFamilyVantor3};

class FamilyCodes : public ::testing::Test
{
protected:
  // The names the families with the code show, in list order.
  std::vector<std::string> NamesOf(int32_t code)
  {
    std::vector<std::string> names;
    for (CDV_VrimCutter* cutter : m_List.WithCode(code))
    {
      CDV_String name;
      cutter->GetDisplayName(name);
      names.push_back(name.GetBuffer());
    }
    return names;
  }

  vrimtest::SupportedCutterList m_List;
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
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records besides the built-in ones
  for (int32_t code : {-1, 0, 27, 29, 40, 41, 47, 106, 143, kVrimFamilyLastCode + 1})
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

namespace {

using vrimtest::family_answers::AnswersYes;
using vrimtest::family_answers::CodesToAsk;
using vrimtest::family_answers::FindRow;

// Every code a question is asked of in the tests (the range and a few beyond it on each side)
// that answers true.
std::set<int32_t> CodesWhere(const std::function<bool(int32_t)>& question)
{
  std::set<int32_t> codes;
  for (int32_t code : CodesToAsk())
    if (question(code))
      codes.insert(code);
  return codes;
}

}  // namespace

// The codes that answer true (the groups of the preview, the mark layouts, the automatic wizard
// and the offset limit) are the codes whose row of the answers table answers the question yes.
TEST(FamilyGroups, TheNamedListsHoldTheirCodes)
{
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records besides the built-in ones
  struct Case
  {
    const char* m_pszQuestion;
    std::function<bool(int32_t)> m_Question;
    const char* m_pszAnswer;  // the question's name in the rows
  };
  const Case cases[] = {
      {"PreviewFeedsFromFar", VrimFamilyPreviewFeedsFromFar, "FeedsFromFar"},
      {"PreviewOriginInCorner0", VrimFamilyPreviewOriginInCorner0, "OriginInCorner0"},
      {"PreviewShowsNoFeed", VrimFamilyPreviewShowsNoFeed, "ShowsNoFeed"},
      {"PrintsSilhouetteMarkLayoutA", VrimFamilyPrintsSilhouetteMarkLayoutA, "MarkLayoutA"},
      {"HasHpglAutoPrintCut", VrimFamilyHasHpglAutoPrintCut, "HpglAutoPrintCut"},
      {"EditsSensorOffset", VrimFamilyEditsSensorOffset, "EditsSensorOffset"},
  };
  for (const Case& c : cases)
  {
    const std::set<int32_t> answered = CodesWhere([&](int32_t code) { return AnswersYes(code, c.m_pszAnswer); });
    EXPECT_FALSE(answered.empty()) << c.m_pszQuestion;
    EXPECT_EQ(CodesWhere(c.m_Question), answered) << c.m_pszQuestion;
  }
}

// Each code gets the preview frame, print-and-cut calibration and wizard and auto-mark window its
// row names; a code outside the range gets the common frame and none of the windows.
TEST(FamilyGroups, TheWindowOfEachFamily)
{
  ASSERT_TRUE(RegisterVrimBrands());  // the brand folders' records besides the built-in ones
  for (int32_t code : CodesToAsk())
  {
    const vrimtest::family_answers::FamilyAnswerRow* row = FindRow(code);
    EXPECT_EQ(VrimFamilyPreviewFrame(code), row ? row->m_Frame : EDV_VrimPreviewFrame::Westvale) << code;
    EXPECT_EQ(VrimFamilyPrintCutCalibration(code), row ? row->m_Calibration : EDV_VrimPrintCutCalibration::None)
        << code;
    EXPECT_EQ(VrimFamilyPrintCutWizard(code), row ? row->m_Wizard : EDV_VrimPrintCutWizard::None) << code;
    EXPECT_EQ(VrimFamilyAutoMarkCalibration(code), row ? row->m_AutoMark : EDV_VrimAutoMarkCalibration::None) << code;
  }
}

}  // namespace family_codes_test
