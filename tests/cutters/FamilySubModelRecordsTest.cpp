// What each family's sub-model records answer, sub-model by sub-model, against the family's row
// of the families' table (support/FamilyAnswerRows.h): the records that split pen jobs off the
// first tool's jobs alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "support/FamilyAnswerRows.h"
#include "support/SupportedCutterList.h"

namespace family_sub_model_records_test {

namespace {

// The names of the family's sub-models whose records answer yes, joined by "/".
std::string SubModelsWhere(CDV_VrimCutter* cutter, bool (*ask)(const CDV_VrimCutterSettings&))
{
  const int64_t kept = cutter->m_nSubModelIndex;
  const size_t count = std::max<size_t>(1, cutter->m_vecSubModelNames.size());
  std::string text;
  for (size_t index = 0; index < count; ++index)
  {
    cutter->SetSubModelIndex(static_cast<int64_t>(index));
    const CDV_VrimCutterSettings* settings = cutter->GetCurrentSettings();
    if (settings == nullptr || !ask(*settings))
      continue;
    const std::string name = index < cutter->m_vecSubModelNames.size() && cutter->m_vecSubModelNames[index]
                                 ? cutter->m_vecSubModelNames[index]->GetBuffer()
                                 : "?";
    text += (text.empty() ? "" : "/") + name;
  }
  cutter->m_nSubModelIndex = kept;
  return text;
}

}  // namespace

TEST(FamilySubModelRecords, EveryFamilySplitsFirstToolPenJobsWhereItsRowSays)
{
  const vrimtest::SupportedCutterList list;
  std::vector<std::pair<std::string, std::string>> found;
  for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
    for (CDV_VrimCutter* cutter : list.WithCode(code))
      found.emplace_back(
          cutter->GetDisplayNameMember().GetBuffer(),
          SubModelsWhere(cutter, [](const CDV_VrimCutterSettings& s) { return s.m_bFirstToolPenJobsOnly; }));
  std::vector<std::pair<std::string, std::string>> recorded;
  for (const vrimtest::family_answers::FamilyRow& row : vrimtest::family_answers::kFamilyRows)
    recorded.emplace_back(row.m_pszName, row.m_pszFirstToolPenJobs);
  EXPECT_EQ(found, recorded);
}

}  // namespace family_sub_model_records_test
