// What each family's sub-model records answer, sub-model by sub-model, against the family's row
// of the families' table (support/FamilyAnswerRows.h): the records that split pen jobs off the
// first tool's jobs alone; and the machines' own ways the devices ask of the record, family by
// family against a table of the few families that have them.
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

// Each way a device asks of the sub-model's record, with the families whose records answer yes
// and those sub-models' names; every other family's records answer no.
struct SDV_RecordFieldCase
{
  const char* m_pszField;
  bool (*m_Ask)(const CDV_VrimCutterSettings&);
  std::vector<std::pair<std::string, std::string>> m_vFamilies;
};

TEST(FamilySubModelRecords, OnlyTheirOwnMachinesRecordsAnswerTheDevicesQuestions)
{
  const SDV_RecordFieldCase cases[] = {
      {"m_bCutAreaIsWholeMat",
       [](const CDV_VrimCutterSettings& s) { return s.m_bCutAreaIsWholeMat; },
       {{"Graphtec", "CC200/CC300/CE-3000/CE-5000/CE-6000/CE-7000/CE-8000/CE-Lite/FC"},
        {"SSK", "Designtech 60"},
        {"Vinyl Express", "Q Series/QE"}}},
      {"m_bPlainPageEnd",
       [](const CDV_VrimCutterSettings& s) { return s.m_bPlainPageEnd; },
       {{"Secabo", "CIV"}, {"Vinyl Express", "Lynx"}}},
      {"m_bSquareTestMotion",
       [](const CDV_VrimCutterSettings& s) { return s.m_bSquareTestMotion; },
       {{"Vinyl Express", "Lynx"}}},
      {"m_bBufferedTransfer",
       [](const CDV_VrimCutterSettings& s) { return s.m_bBufferedTransfer; },
       {{"Strandel", "DF"}}},
      {"m_bSensorReadsMarks",
       [](const CDV_VrimCutterSettings& s) { return s.m_bSensorReadsMarks; },
       {{"Strandel", "DF"}}},
      {"m_nDeviceLanguage HP-GL",
       [](const CDV_VrimCutterSettings& s) { return s.m_nDeviceLanguage == 1; },
       {{"BDF", "AIP"}, {"Dragon", "DP"}, {"Plotter Generic", "PlotterGenericHpgl"}, {"Transmax", "BJ 720"}}},
      {"m_nDeviceLanguage DMPL",
       [](const CDV_VrimCutterSettings& s) { return s.m_nDeviceLanguage == 2; },
       {{"Dragon", "Pro LGZ"}, {"Plotter Generic", "PlotterGenericDmpl"}, {"Secabo", "CIII"}, {"Transmax", "TM 720L"}}},
      {"m_nDeviceLanguage other",
       [](const CDV_VrimCutterSettings& s) {
         return s.m_nDeviceLanguage != 0 && s.m_nDeviceLanguage != 1 && s.m_nDeviceLanguage != 2;
       },
       {}},
      {"m_bOriginAtMarkedArea",
       [](const CDV_VrimCutterSettings& s) { return s.m_bOriginAtMarkedArea; },
       {{"AM.CO.ZA", "V-Smart+ V3-1360/V-Smart+ V3-1660/V-Auto V6-900/V-Auto V6-1500/V-Auto V6-1800"}}},
  };
  const vrimtest::SupportedCutterList list;
  for (const SDV_RecordFieldCase& c : cases)
  {
    std::vector<std::pair<std::string, std::string>> found;
    for (int32_t code = kVrimFamilyFirstCode; code <= kVrimFamilyLastCode; ++code)
      for (CDV_VrimCutter* cutter : list.WithCode(code))
      {
        const std::string names = SubModelsWhere(cutter, c.m_Ask);
        if (!names.empty())
          found.emplace_back(cutter->GetDisplayNameMember().GetBuffer(), names);
      }
    EXPECT_EQ(found, c.m_vFamilies) << c.m_pszField;
  }
}

}  // namespace family_sub_model_records_test
