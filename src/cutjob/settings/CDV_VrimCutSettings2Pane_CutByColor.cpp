/*
 * Lets the user choose the colour source, the groups to cut and one job or a job per colour. The
 * groups live in the window's shared job list, so changes here act on the list the jobs use. The
 * two list choices go to the application settings as soon as they are made and come back from
 * there when the pane is shown. Changing the source rebuilds the groups and carries the cleared
 * ticks over.
 */
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_CutByColor.h"

#include <tuple>
#include <vector>

#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"

namespace {

constexpr const char* kColorJobsKey = "cutcolor_j";
constexpr const char* kColorSourceKey = "cutcolor_c";

// What tells one colour group from another across a regrouping.
using GroupKey = std::tuple<int32_t, uint32_t, const void*, const void*>;

// The colour value counts only for groups of the plain colour kind; for other kinds it is set to
// 0, so that a leftover colour cannot make two equal pattern or gradient groups look different.
GroupKey KeyOf(const CDV_VrimCutByColor::CUT_COLOR_GROUP& group)
{
  CDV_Color color = group.m_Color;
  return {group.m_nKind, group.m_nKind == CDV_VrimCutByColor::kGroupColor ? color.ToARGB() : 0u, group.m_pPattern,
          group.m_pGradient};
}

}  // namespace

CDV_VrimCutSettings2Pane_CutByColor::CDV_VrimCutSettings2Pane_CutByColor(CDV_VrimCutSettings2Dialog* host)
    : CDV_VrimCutSettings2Pane(host), m_controlCutColorsView(host)
{
}

CDV_VrimCutSettings2Pane_CutByColor::~CDV_VrimCutSettings2Pane_CutByColor() = default;

bool CDV_VrimCutSettings2Pane_CutByColor::OnInitDialog()
{
  AttachControl(kVrimColorsModeTag, &m_comboCutColors);
  AttachControl(kVrimColorsSourceTag, &m_comboCutColorsUse);
  m_comboCutColors.AddStringId(kVrimStringColorsJobPerColor);
  m_comboCutColors.AddStringId(kVrimStringColorsOneJob);
  // Entry 1, one job, stays selected when the stored code is neither 0 nor 1, because
  // DataToControls then leaves the list alone.
  m_comboCutColors.SetCurSel(1);
  m_comboCutColorsUse.AddStringId(kVrimStringColorsSourceFirst);
  m_comboCutColorsUse.AddStringId(kVrimStringColorsSourceSecond);
  m_comboCutColorsUse.SetCurSel(0);
  AttachControl(kVrimColorsListTag, &m_controlCutColorsView);
  AttachControl(kVrimPaneCheckAllTag, &m_checkCheckUncheckAll);
  AttachControl(kVrimColorsScrollTag, &m_controlCutColorsScrollView);
  m_controlCutColorsView.AttachScrollView(&m_controlCutColorsScrollView);
  return true;
}

void CDV_VrimCutSettings2Pane_CutByColor::DataToControls()
{
  CDV_VrimCutJobList* jobs = GetJobList();
  // The source chosen in an earlier cut carries over: the groups are made by it first.
  const int64_t source = ApplicationSettings().GetCode(kColorSourceKey);
  // Regrouping runs only when the stored source differs from the current grouping, so ticks and
  // groups are not rebuilt needlessly.
  if (jobs != nullptr && (source == 0 || source == 1) && (source == 1) != jobs->m_colorGroups.IsByLineColor())
    ApplyColorSource(source);
  if (jobs != nullptr)
    m_comboCutColorsUse.SetCurSel(jobs->m_colorGroups.IsByLineColor() ? 1 : 0);
  const int64_t mode = ApplicationSettings().GetCode(kColorJobsKey);
  // Stored codes run opposite to the list entries: code 0 is entry 1 (one job) and code 1 is entry
  // 0 (a job per colour). ControlsToData and OnCommand turn them back the same way.
  if (mode == 0)
    m_comboCutColors.SetCurSel(1);
  else if (mode == 1)
    m_comboCutColors.SetCurSel(0);
  m_controlCutColorsView.SetGroups(jobs ? &jobs->m_colorGroups : nullptr);
  m_controlCutColorsView.ScrollTo(0, 0);
}

bool CDV_VrimCutSettings2Pane_CutByColor::ControlsToData()
{
  CDV_VrimCutJobList* jobs = GetJobList();
  // A job list with no ticked group is refused, which keeps the window open; a missing job list is
  // let through.
  if (jobs != nullptr && jobs->m_colorGroups.CountEnabledGroups() == 0)
  {
    ShowMessage(kVrimStringTitleApp, kVrimStringNothingToCut);
    return false;
  }
  const int64_t entry = m_comboCutColors.GetCurSel();
  if (entry == 0)
    ApplicationSettings().SetCode(kColorJobsKey, 1);
  else if (entry == 1)
    ApplicationSettings().SetCode(kColorJobsKey, 0);
  return true;
}

void CDV_VrimCutSettings2Pane_CutByColor::ApplyColorSource(int64_t source)
{
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr || (source != 0 && source != 1))
    return;
  CDV_VrimCutByColor::CUT_COLOR_GROUPS& groups = jobs->m_colorGroups;
  // The keys are copied before the regrouping, so the comparison below does not depend on the old
  // group objects still existing.
  std::vector<GroupKey> unmarked;
  for (const CDV_VrimCutByColor::CUT_COLOR_GROUP* group : groups.m_vGroups)
    if (!group->m_bEnabled)
      unmarked.push_back(KeyOf(*group));
  if (!groups.SetGroupingMode(source == 1))
    return;
  // Ticks are only cleared here, never set. If a red group was unticked and the new grouping again
  // has a plain red group, that one is unticked too; a group whose key matches none keeps the
  // state the regrouping gave it.
  for (CDV_VrimCutByColor::CUT_COLOR_GROUP* group : groups.m_vGroups)
    for (const GroupKey& key : unmarked)
      if (KeyOf(*group) == key)
        group->m_bEnabled = 0;
  m_controlCutColorsView.SetGroups(&groups);
  m_controlCutColorsView.Refresh(true);
}

int64_t CDV_VrimCutSettings2Pane_CutByColor::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  switch (id)
  {
    case kVrimColorsSourceTag:
    {
      const int64_t entry = m_comboCutColorsUse.GetCurSel();
      if (entry == 0 || entry == 1)
      {
        ApplicationSettings().SetCode(kColorSourceKey, entry);
        ApplyColorSource(entry);
      }
      return 1;
    }
    case kVrimColorsModeTag:
    {
      const int64_t entry = m_comboCutColors.GetCurSel();
      if (entry == 0 || entry == 1)
        ApplicationSettings().SetCode(kColorJobsKey, entry == 0 ? 1 : 0);
      return 1;
    }
    case kVrimPaneCheckAllTag:
      // The list tells the window, which refreshes its preview, and redraws itself.
      m_controlCutColorsView.SetAllEnabled(m_checkCheckUncheckAll.GetCheck() != 0);
      return 1;
    default:
      return 0;
  }
}
