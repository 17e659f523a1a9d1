// Every family of the supported list and the mark sets of its sub-models, as the program gives
// them: the sets the family and its records ask the registry for, in the order they ask, and the
// set the current record answers for each sub-model of the list, against the family's row of the
// families' table (support/FamilyAnswerRows.h); a change of any answer names the family.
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
#include "support/FamilyAnswerRows.h"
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
    Asked().clear();
    // The recording sets stand in for every class, the brand folders' too.
    m_pList = std::make_unique<vrimtest::SupportedCutterList>([] {
      ClearRegMarksClasses();
      for (const auto& [marksClass, name] : vrimtest::kRegMarksClassNames)
        RegisterRegMarksClass(marksClass, [marksClass = marksClass](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
          Asked().emplace_back(cutter, marksClass);
          return new MarksOfClass(cutter, marksClass);
        });
    });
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

// The rows of the families' table (support/FamilyAnswerRows.h) as the test compares them.
std::vector<RecordedRow> Recorded()
{
  std::vector<RecordedRow> rows;
  for (const vrimtest::family_answers::FamilyRow& row : vrimtest::family_answers::kFamilyRows)
    rows.push_back({row.m_nCode, row.m_pszName, row.m_pszMarksAsked, row.m_pszMarks});
  return rows;
}

}  // namespace

TEST_F(FamilyMarkSets, EveryFamilyAsksForAndAnswersItsRecordedSets)
{
  const std::vector<RecordedRow> rows = Rows();
  const std::vector<RecordedRow> recorded = Recorded();
  ASSERT_EQ(rows.size(), recorded.size());
  for (size_t index = 0; index < rows.size(); ++index)
    EXPECT_EQ(rows[index], recorded[index]) << "family " << recorded[index].m_strName;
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
