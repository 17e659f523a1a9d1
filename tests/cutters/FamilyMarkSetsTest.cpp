// Every family of the supported list and the mark sets of its sub-models, as the program gives
// them: the sets the family and its records ask the registry for, in the order they ask, and the
// set the current record answers for each sub-model of the list. The answers are written out
// below as data, one row per family; a change of any answer names the family.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "support/RegMarksClassNames.h"
#include "support/SupportedCutterList.h"

namespace family_mark_sets_test {

namespace {

// A set that knows the class it was made for.
class MarksOfClass : public CDV_VrimRegMarksBase
{
public:
  MarksOfClass(CDV_VrimCutter* cutter, EDV_VrimRegMarksClass marksClass)
      : CDV_VrimRegMarksBase(cutter), m_Class(marksClass)
  {
  }
  EDV_VrimRegMarksClass m_Class;
};

// The sets asked for, in order, with the cutter each was asked for.
std::vector<std::pair<CDV_VrimCutter*, EDV_VrimRegMarksClass>>& Asked()
{
  static std::vector<std::pair<CDV_VrimCutter*, EDV_VrimRegMarksClass>> asked;
  return asked;
}

// A set's class by its name less "CDV_VrimRegMarks" and the underscore after it ("Terrak",
// "AutoScanGaldor"); "Standard" for CDV_VrimRegMarks itself.
std::string Shown(EDV_VrimRegMarksClass marksClass)
{
  std::string name = vrimtest::RegMarksClassName(marksClass);
  const std::string prefix = "CDV_VrimRegMarks";
  if (name.compare(0, prefix.size(), prefix) != 0)
    return "?" + name;
  name.erase(0, prefix.size());
  if (!name.empty() && name[0] == '_')
    name.erase(0, 1);
  return name.empty() ? "Standard" : name;
}

// One family's answers: its display name, the sets it and its records asked for (each once, in
// the order first asked, "*n" when asked n times; "" for none) and the set of each sub-model's record (joined by "/" unless every
// sub-model answers the same; "-" no set).
struct RecordedRow
{
  int32_t m_nCode;
  std::string m_strName;
  std::string m_strAsked;
  std::string m_strCurrent;

  bool operator==(const RecordedRow& other) const = default;
};

void PrintTo(const RecordedRow& row, std::ostream* os)
{
  *os << "{" << row.m_nCode << ", \"" << row.m_strName << "\", \"" << row.m_strAsked << "\", \"" << row.m_strCurrent
      << "\"}";
}

class FamilyMarkSets : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ClearRegMarksClasses();
    Asked().clear();
    for (const auto& [marksClass, name] : vrimtest::kRegMarksClassNames)
      RegisterRegMarksClass(marksClass, [marksClass = marksClass](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
        Asked().emplace_back(cutter, marksClass);
        return new MarksOfClass(cutter, marksClass);
      });
    m_pList = std::make_unique<vrimtest::SupportedCutterList>();
  }
  void TearDown() override
  {
    m_pList.reset();
    ClearRegMarksClasses();
    Asked().clear();
  }

  // The set of a record: its class, "-" for none, "?" for one the registry did not make.
  static std::string SetOf(CDV_VrimCutterSettings* settings)
  {
    CDV_VrimRegMarksBase* marks = settings ? settings->GetRegMarks() : nullptr;
    if (marks == nullptr)
      return "-";
    auto* made = dynamic_cast<MarksOfClass*>(marks);
    return made ? Shown(made->m_Class) : "?";
  }

  RecordedRow RowOf(int32_t code, CDV_VrimCutter* cutter)
  {
    RecordedRow row{code, cutter->GetDisplayNameMember().GetBuffer(), "", ""};
    const int64_t kept = cutter->m_nSubModelIndex;
    const size_t count = std::max<size_t>(1, cutter->m_vecSubModelNames.size());
    std::vector<std::string> sets;
    for (size_t index = 0; index < count; ++index)
    {
      cutter->SetSubModelIndex(static_cast<int64_t>(index));
      sets.push_back(SetOf(cutter->GetCurrentSettings()));
    }
    cutter->m_nSubModelIndex = kept;
    const bool same = std::all_of(sets.begin(), sets.end(), [&](const std::string& set) { return set == sets[0]; });
    row.m_strCurrent = sets[0];
    if (!same)
      for (size_t index = 1; index < sets.size(); ++index)
        row.m_strCurrent += "/" + sets[index];
    std::vector<std::pair<std::string, int>> asked;
    for (const auto& [asker, marksClass] : Asked())
    {
      if (asker != cutter)
        continue;
      const std::string set = Shown(marksClass);
      auto seen = std::find_if(asked.begin(), asked.end(), [&](const auto& entry) { return entry.first == set; });
      if (seen == asked.end())
        asked.emplace_back(set, 1);
      else
        ++seen->second;
    }
    for (const auto& [set, times] : asked)
      row.m_strAsked += (row.m_strAsked.empty() ? "" : " ") + set + (times > 1 ? "*" + std::to_string(times) : "");
    return row;
  }

  // Every family of the list by its code, each code's families in list order.
  std::vector<RecordedRow> Rows()
  {
    std::vector<RecordedRow> rows;
    for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
      for (CDV_VrimCutter* cutter : m_pList->WithCode(code))
        rows.push_back(RowOf(code, cutter));
    return rows;
  }

  std::unique_ptr<vrimtest::SupportedCutterList> m_pList;
};

const RecordedRow kRecorded[] = {
    {1, "2Stamp", "Standard", "Standard"},
    {3, "AM.CO.ZA", "Terrak*16 AutoScanGaldor*5 AutoScanCircleGaldor",
     "Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak/"
     "AutoScanGaldor/AutoScanGaldor/AutoScanGaldor/AutoScanGaldor/AutoScanGaldor/AutoScanCircleGaldor"},
    {4, "ANAgraph Express", "Terrak*2", "Terrak"},
    {5, "APD", "Terrak", "Terrak"},
    {6, "ArcSign", "SkyCut*3 SkyCutCircle*3", "SkyCut"},
    {7, "ArtCreation", "Standard*3", "Standard"},
    {8, "Arthur", "Standard", "Standard"},
    {9, "ArtSign", "Standard", "Standard"},
    {10, "ASC365", "Terrak*2", "Terrak"},
    {11, "Irvani", "Terrak*6 AutoScanGaldor*2 AutoScanCircleGaldor*2",
     "AutoScanGaldor/AutoScanCircleGaldor/Terrak/Terrak/Terrak/Terrak/Terrak/Terrak"},
    {13, "BDF", "Terrak", "Terrak"},
    {14, "Black Cat", "Terrak*3 AutoScan", "Terrak/Terrak/Terrak/AutoScan"},
    {16, "BOYI", "Standard*2", "Standard"},
    {17, "Bren", "AutoScanVzk AutoScanVzk2", "AutoScanVzk"},
    {18, "Bridge", "Standard", "Standard"},
    {19, "Brother", "", "-"},
    {20, "Calortrans", "Standard", "Standard"},
    {21, "Copam", "Standard*2", "Standard"},
    {22, "Cotek", "Standard", "Standard"},
    {24, "Croc-Cut", "Standard", "Standard"},
    {25, "CUYI", "Standard*4", "Standard"},
    {26, "CutOK", "Gazelle", "Gazelle"},
    {28, "DGI", "Standard", "Standard"},
    {30, "Dika", "Terrak", "Terrak"},
    {31, "Dragon", "Terrak*2", "Terrak"},
    {32, "EastSign", "Standard", "Standard"},
    {33, "Craftwell", "", "-"},
    {34, "E-CUT", "Standard*7", "Standard"},
    {35, "FlyCut", "Terrak*3 Gazelle", "Terrak/Terrak/Gazelle/Terrak"},
    {36, "Focusbinding", "Terrak", "Terrak"},
    {37, "Galaxy", "Standard*2", "Standard"},
    {38, "Boss Kut", "Gazelle", "Gazelle"},
    {39, "VinylExpress Panther", "AutoScanVzk*31 AutoScanVzk2*31", "AutoScanVzk"},
    {39, "VZK", "AutoScanVzk*30 AutoScanVzk2*30",
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/"
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk2/AutoScanVzk2/AutoScanVzk2/"
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/AutoScanVzk2/AutoScanVzk2/AutoScanVzk/AutoScanVzk"},
    {39, "VZK i-Drell", "AutoScanVzkIDrell", "AutoScanVzkIDrell"},
    {39, "VZK RXII", "AutoScanVzk*30 AutoScanVzk2*30", "AutoScanVzk2"},
    {39, "VZK RXII-CR", "AutoScanVzk*30 AutoScanVzk2*30", "AutoScanVzk2"},
    {42, "Gerber", "Roland", "Roland"},
    {43, "Gercutter", "", "-"},
    {44, "Goldcut", "Standard*2", "Standard"},
    {46, "Graphtec", "Graphtec*11", "Graphtec"},
    {48, "Darvo", "Terrak", "Terrak"},
    {49, "Terrak", "Standard*2 Tessun", "Standard/Tessun/Standard"},
    {51, "HefeiKaxing", "AutoScanHefeiKaxing", "AutoScanHefeiKaxing"},
    {52, "Helo", "Terrak", "Terrak"},
    {53, "HighLight", "Standard", "Standard"},
    {54, "Pelliton", "Standard*4 AutoScan*4 AutoScanLumaTip3", "Standard/AutoScan/AutoScan/AutoScanLumaTip3"},
    {55, "Houston Instrument", "AutoScanSumma AutoScanSummaOposXY", "AutoScanSumma"},
    {56, "HP", "AutoScanSumma*3 AutoScanSummaOposXY*3", "AutoScanSumma"},
    {57, "Ioline", "Standard*8", "Standard"},
    {58, "Janome", "Tessun*2 Standard*2", "Standard"},
    {59, "JiaChen", "Terrak*3", "Terrak"},
    {60, "Jinka", "Standard*8", "Standard"},
    {61, "Kasa", "Standard*2", "Standard"},
    {62, "Katana", "Standard", "-"},
    {63, "KingCut", "Standard*7", "Standard"},
    {64, "KNK", "Standard*6", "Standard"},
    {65, "KNK Force", "KnkForce AutoScanKnkForce", "KnkForce"},
    {66, "KNK Zing Orbit", "KnkOrbit", "KnkOrbit"},
    {67, "TESSUN", "Tessun Standard", "Tessun/Standard"},
    {68, "Liyu", "Standard*13 AutoScanLumaTip3",
     "Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/Standard/"
     "AutoScanLumaTip3"},
    {69, "Likcut", "AutoScanLikCut*4 AutoScanZumbraiDrell", "AutoScanLikCut/-"},
    {70, "ZUMBrA", "AutoScanZumbra AutoScanZumbra4 AutoScanZumbraiDrell", "AutoScanZumbra4/AutoScanZumbraiDrell"},
    {71, "MagicTransfer", "Standard", "Standard"},
    {72, "Marsh", "Standard*2", "Standard"},
    {73, "Master Plex Cutter", "Standard*2", "Standard"},
    {74, "Mimaki", "AutoScanMimaki*3", "AutoScanMimaki"},
    {75, "MoMo", "SkyCut*3 Standard", "Standard/SkyCut/SkyCut/SkyCut"},
    {78, "Moritzu", "Standard*2", "Standard"},
    {79, "MUSE", "SkyCut*2 SkyCutCircle*2", "-/SkyCut"},
    {80, "Mutoh", "AutoScanVzk AutoScanVzk2 AutoScanMutoh*2", "AutoScanMutoh/AutoScanMutoh/AutoScanVzk2"},
    {81, "MyCut", "AutoScanGaldor*7 AutoScanCircleGaldor*7", "AutoScanGaldor"},
    {82, "MyDigiDi", "Tessun*2", "Tessun"},
    {83, "OmniSign Plus", "Tessun", "Tessun"},
    {84, "Pazzles", "", "-"},
    {85, "Pazzles Vue", "AutoScanPazzles", "AutoScanPazzles"},
    {86, "Pazzles Mighty Cutter", "Standard", "Standard"},
    {87, "Creation PCut", "Standard*7", "Standard"},
    {88, "PixMax", "Standard", "Standard"},
    {89, "Plotter Generic", "Terrak*2", "Terrak"},
    {90, "Polaris", "Terrak", "Terrak"},
    {91, "Strandel", "Standard*4 AutoScanLumaTip3", "Standard/Standard/AutoScanLumaTip3/Standard"},
    {94, "Rabbit", "Terrak*2", "Terrak"},
    {95, "Ramtin", "Standard", "-"},
    {96, "Blacksail", "Standard*2", "Standard"},
    {96, "Morvik", "Standard", "Standard"},
    {97, "Refine", "Standard*6", "Standard"},
    {98, "Rheinstern", "Standard*2", "Standard"},
    {99, "ROHS", "Standard*4", "Standard"},
    {100, "Roland", "Roland*20", "Roland"},
    {101, "Saga", "Standard AutoScanOrvex3", "Standard/AutoScanOrvex3"},
    {102, "Secabo", "Standard*6 AutoScanOrvex3*2",
     "Standard/Standard/Standard/Standard/Standard/AutoScanOrvex3/AutoScanOrvex3"},
    {103, "Seiki", "Standard", "Standard"},
    {104, "SignKey", "Terrak*2", "Terrak"},
    {105, "SignMax", "Standard", "Standard"},
    {107, "Silhouette CAMEO (1/2)", "Silhouette", "Silhouette"},
    {107, "Silhouette Portrait", "Silhouette", "Silhouette"},
    {107, "Silhouette SD", "Silhouette", "Silhouette"},
    {108, "Silhouette CAMEO 3", "Silhouette", "Silhouette"},
    {109, "Silhouette CAMEO 4", "Silhouette*3", "Silhouette"},
    {110, "Silhouette CAMEO 5", "Silhouette*4", "Silhouette"},
    {111, "Silhouette Curio", "Silhouette", "Silhouette"},
    {113, "Silhouette Portrait 2", "Silhouette", "Silhouette"},
    {114, "Silhouette Portrait 3", "Silhouette", "Silhouette"},
    {115, "Silhouette Portrait 4", "Silhouette", "Silhouette"},
    {116, "Singer", "SkyCut", "SkyCut"},
    {117, "Siser", "SkyCut*2 SkyCutCircle*2", "SkyCut"},
    {121, "Silver Bullet", "Terrak*2 AutoScan*2", "Terrak"},
    {122, "STM Robotics", "Standard*3", "Standard"},
    {123, "SkyCut", "SkyCut*11 SkyCutCircle*11 SkyCutA3*2 SkyCutA3Circle*2",
     "SkyCutA3/SkyCutA3/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut/SkyCut"},
    {124, "SSK", "Graphtec", "Graphtec"},
    {125, "Zephmark", "SkyCut SkyCutCircle", "SkyCut"},
    {126, "Summa", "AutoScanSumma*3 AutoScanSummaOposXY*3", "AutoScanSumma"},
    {127, "Galdro", "Terrak*3 AutoScanGaldor*3 AutoScanCircleGaldor*3 AutoScanGaldorSheet",
     "Terrak/AutoScanGaldor/AutoScanCircleGaldor/AutoScanGaldorSheet/AutoScanCircleGaldor"},
    {128, "Galdro-DIY", "AutoScanGaldor", "AutoScanGaldor"},
    {129, "Transmax", "Terrak*4", "Terrak"},
    {130, "UKCutter", "Standard*3 SkyCut*3 SkyCutCircle*3", "SkyCut/SkyCut/Standard/Standard/SkyCut"},
    {131, "Westvale", "Standard*16 AutoScanLumaTip3 AutoScanOrvex3*2",
     "Standard/Standard/Standard/AutoScanLumaTip3/Standard/Standard/Standard/Standard/Standard/Standard/Standard/"
     "Standard/AutoScanOrvex3/AutoScanOrvex3/Standard"},
    {132, "KWCutter", "Standard AutoScanWestvaleKWCutter*3",
     "Standard/AutoScanWestvaleKWCutter/AutoScanWestvaleKWCutter/AutoScanWestvaleKWCutter"},
    {133, "VexelCut", "SkyCut SkyCutCircle", "SkyCut"},
    {134, "Vevor", "Standard*2 VevorCircle", "-/-/-/-/Standard/Standard/-/-/VevorCircle"},
    {135, "Vevor Smart", "AutoScanVevorSmart*4", "AutoScanVevorSmart"},
    {136, "VicSign", "Standard*9", "Standard"},
    {137, "Vinyl4", "Terrak*5 AutoScanGaldor*3 AutoScanCircleGaldor*3",
     "Terrak/Terrak/Terrak/Terrak/Terrak/AutoScanGaldor/AutoScanGaldor/AutoScanGaldor"},
    {138, "Vinyl Express", "AutoScanVzk*3 AutoScanVzk2*3 Roland*2 Graphtec*2",
     "AutoScanVzk/AutoScanVzk/AutoScanVzk/-/Roland/-/Graphtec/Graphtec/-"},
    {139, "VinylExpress Rogue", "AutoScanGaldor*3 AutoScanCircleGaldor*3", "AutoScanGaldor"},
    {140, "Vinyl Systems", "Standard*3", "Standard"},
    {141, "Xyron Wishblade", "Silhouette", "Silhouette"},
    {142, "Workhorse", "Standard", "Standard"},
    {144, "YingHe", "Standard*2", "Standard"},
    {145, "YOW!", "SkyCut SkyCutCircle", "SkyCut"},
};

}  // namespace

TEST_F(FamilyMarkSets, EveryFamilyAsksForAndAnswersItsRecordedSets)
{
  const std::vector<RecordedRow> rows = Rows();
  ASSERT_EQ(rows.size(), std::size(kRecorded));
  for (size_t index = 0; index < rows.size(); ++index)
    EXPECT_EQ(rows[index], kRecorded[index]) << "family " << kRecorded[index].m_strName;
}

TEST_F(FamilyMarkSets, EverySetIsAskedForAFamilyOfTheList)
{
  std::vector<CDV_VrimCutter*> families;
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
    for (CDV_VrimCutter* cutter : m_pList->WithCode(code))
      families.push_back(cutter);
  ASSERT_FALSE(Asked().empty());
  for (const auto& [asker, marksClass] : Asked())
    EXPECT_NE(std::find(families.begin(), families.end(), asker), families.end()) << Shown(marksClass);
}

}  // namespace family_mark_sets_test
