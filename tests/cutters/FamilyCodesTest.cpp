// The named family codes against the catalogue: each name belongs to a family of the supported
// list that shows the name, and the codes named as belonging to no family stay unused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/families/CDV_VrimCutterFamilies.h"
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

namespace {

// Every code a question is asked of in the tests: the range and a few beyond it on each side.
std::set<int32_t> CodesWhere(const std::function<bool(int32_t)>& question)
{
  std::set<int32_t> codes;
  for (int32_t code = -3; code <= kVrimFamilyLastCode + 3; ++code)
    if (question(code))
      codes.insert(code);
  return codes;
}

std::set<int32_t> Spans(std::initializer_list<std::pair<int32_t, int32_t>> spans)
{
  std::set<int32_t> codes;
  for (const auto& [low, high] : spans)
    for (int32_t code = low; code <= high; ++code)
      codes.insert(code);
  return codes;
}

std::set<int32_t> Union(std::set<int32_t> a, const std::set<int32_t>& b)
{
  a.insert(b.begin(), b.end());
  return a;
}

std::set<int32_t> Outside(int32_t low, int32_t high)
{
  return Union(Spans({{-3, low - 1}}), Spans({{high + 1, kVrimFamilyLastCode + 3}}));
}

// Each kind of the rows answers exactly for its codes.
template <class Kind, size_t N>
void ExpectKinds(Kind (*question)(int32_t), const std::pair<Kind, std::set<int32_t>> (&rows)[N])
{
  for (const auto& [kindOfRow, codes] : rows)
  {
    const Kind kind = kindOfRow;
    EXPECT_EQ(CodesWhere([question, kind](int32_t c) { return question(c) == kind; }), codes) << static_cast<int>(kind);
  }
}

}  // namespace

// The codes that answer true, as the lists of the preview, the mark layouts, the automatic wizard
// and the offset limit held them before the groups were named.
TEST(FamilyGroups, TheNamedListsHoldTheirCodes)
{
  struct Case
  {
    const char* m_pszQuestion;
    std::function<bool(int32_t)> m_Question;
    std::set<int32_t> m_Codes;
  };
  const Case cases[] = {
      {"PreviewFeedsFromFar", VrimFamilyPreviewFeedsFromFar, {3,  10, 14,  36,  44,  46,  49,  50, 54, 57,
                                                              64, 65, 66,  67,  68,  73,  82,  89, 91, 93,
                                                              94, 96, 121, 123, 127, 131, 138, 143}},
      {"PreviewOriginInCorner0",
       VrimFamilyPreviewOriginInCorner0,
       {27, 69, 70, 107, 108, 109, 110, 111, 113, 114, 115, 118, 135, 141}},
      {"PreviewShowsNoFeed", VrimFamilyPreviewShowsNoFeed, {27, 38, 40, 118, 119, 120, 125, 141}},
      {"PrintsSilhouetteMarkLayoutA", VrimFamilyPrintsSilhouetteMarkLayoutA, {108, 109, 110, 111, 113, 114, 115}},
      {"HasHpglAutoPrintCut",
       VrimFamilyHasHpglAutoPrintCut,
       {3,   6,   11,  12,  14,  24,  42,  48,  49,  51,  54,  55,  56,  58,  67,  68,  69,
        70,  74,  75,  76,  79,  80,  81,  82,  83,  90,  100, 101, 103, 116, 117, 121, 122,
        123, 125, 126, 127, 128, 130, 131, 132, 133, 134, 135, 137, 139, 142, 145, 146}},
      {"EditsSensorOffset", VrimFamilyEditsSensorOffset, {3,  8,  11,  14,  17,  24,  37,  39,  45,  48,  49,  50,
                                                          51, 54, 55,  56,  58,  67,  68,  69,  70,  80,  81,  82,
                                                          83, 90, 101, 121, 126, 127, 131, 134, 135, 137, 139, 142}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CodesWhere(c.m_Question), c.m_Codes) << c.m_pszQuestion;
}

// Each window kind with the codes that get it (the last kind of each question: every other code).
TEST(FamilyGroups, TheWindowOfEachFamily)
{
  using F = EDV_VrimPreviewFrame;
  const std::pair<F, std::set<int32_t>> frames[] = {
      {F::None, {27, 40, 58, 118, 119, 120, 141}},
      {F::SilverBullet, {14, 49, 50, 89, 121}},
      {F::Gazelle, {38}},
      {F::VzkBySubModel, {39}},
      {F::KnkBySubModel, {64}},
      {F::KnkForce, {65}},
      {F::KnkZing, {66}},
      {F::Tessun, {67, 82}},
      {F::SkyCut, {123}},
      {F::Solo, {125}},
      {F::Siser, {117}},
      {F::Ecraft, {33}},
      {F::Pazzles, {84, 85}},
      {F::Zumbra, {69, 70}},
      {F::SilhouetteBySubModel, {107}},
      {F::Cameo, {108, 109, 110, 111}},
      {F::Portrait, {113, 114, 115}},
      {F::VevorSmart1, {135}},
      {F::Roland, {100}},
  };
  ExpectKinds(VrimFamilyPreviewFrame, frames);
  std::set<int32_t> framed;
  for (const auto& row : frames)
    framed = Union(framed, row.second);
  EXPECT_EQ(CodesWhere([](int32_t c) { return VrimFamilyPreviewFrame(c) == F::Westvale; }).size(),
            static_cast<size_t>(kVrimFamilyLastCode + 7) - framed.size());

  using C = EDV_VrimPrintCutCalibration;
  const std::set<int32_t> noCalibration =
      Union(Union(Outside(1, 144), {2, 6, 17, 19, 23, 27, 29, 33, 46, 47, 62, 69, 70, 73, 79, 100, 103, 138, 141, 143}),
            Spans({{39, 43}, {75, 77}, {84, 86}, {106, 120}, {122, 125}, {132, 135}}));
  const std::pair<C, std::set<int32_t>> calibrations[] = {
      {C::None, noCalibration}, {C::AmCoZa, {3}},
      {C::BlackCat, {14}},      {C::Gazelle, {38}},
      {C::Janome, {58}},        {C::KnkOrbit, {66}},
      {C::Rheinstern, {98}},    {C::SilverBullet, {121}},
      {C::Westvale, {131}},     {C::Terrak, {45, 49, 50, 64, 65, 67, 82, 83}},
  };
  ExpectKinds(VrimFamilyPrintCutCalibration, calibrations);
  EXPECT_EQ(CodesWhere([](int32_t c) { return VrimFamilyPrintCutCalibration(c) == C::Generic; }).size(), 74u);

  using W = EDV_VrimPrintCutWizard;
  const std::set<int32_t> noWizard =
      Union(Union(Outside(1, 144),
                  {2, 6, 19, 23, 27, 29, 33, 46, 47, 62, 65, 66, 69, 70, 73, 75, 76, 79, 100, 132, 133, 138, 141, 143}),
            Spans({{40, 43}, {84, 86}, {106, 120}, {123, 125}}));
  const std::pair<W, std::set<int32_t>> wizards[] = {
      {W::None, noWizard},   {W::AmCoZa, {3}},
      {W::BlackCat, {14}},   {W::Gazelle, {38}},
      {W::Janome, {58}},     {W::Knk, {64}},
      {W::Rheinstern, {98}}, {W::SilverBullet, {121}},
      {W::Westvale, {131}},  {W::Terrak, {17, 39, 45, 49, 50, 67, 82, 83}},
  };
  ExpectKinds(VrimFamilyPrintCutWizard, wizards);
  EXPECT_EQ(CodesWhere([](int32_t c) { return VrimFamilyPrintCutWizard(c) == W::Generic; }).size(), 79u);

  using A = EDV_VrimAutoMarkCalibration;
  const std::pair<A, std::set<int32_t>> autoMarks[] = {
      {A::Terrak, {8, 14, 17, 24, 37, 39, 45, 49, 50, 58, 67, 68, 69, 70, 82, 83, 101, 121, 134, 135, 142}},
      {A::Pelliton, {3, 11, 48, 51, 54, 55, 56, 80, 81, 90, 126, 127, 131, 137, 139}},
      {A::Galdro, {128}},
  };
  ExpectKinds(VrimFamilyAutoMarkCalibration, autoMarks);
}

}  // namespace family_codes_test
