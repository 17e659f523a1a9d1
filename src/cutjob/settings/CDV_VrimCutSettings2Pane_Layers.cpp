/*
 * Shows the job list's material preset groups and lets the user tick them, give them another
 * preset or edit it. The job mode, the group order and the use of presets are kept in the
 * application settings, written both on each change and in ControlsToData. A new or edited preset
 * can make two groups equal, so the groups are then merged and the selection moves to the group
 * that took the objects in. FillLists must run before DataToControls, because it decides whether
 * the one-job entry exists.
 */
#include "cutjob/settings/internal/CDV_VrimCutSettings2Pane_Layers.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "cutcommands/CDV_VrimCutJob.h"
#include "cutjob/runner/CDV_VrimCutWorkspace.h"
#include "cutjob/settings/CDV_VrimCutSettings2Dialog.h"
#include "cutjob/settings/CDV_VrimCutSettings2Pane_General4.h"
#include "cutjob/settings/CDV_VrimCutSettingsUI.h"
#include "cutjob/settings/internal/CDV_VrimCutSettingsPanesUI.h"
#include "cutjob/settings/internal/CDV_VrimEditMaterialPresetDialog.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"

namespace {

// These settings belong to the application, not to a cutter's settings record, so they are shared
// by all cutters and are not part of the snapshot the window puts back on Cancel.
constexpr const char* kUsePresetsKey = "cutmpreset";
constexpr const char* kPresetJobsKey = "cutmpreset_j";
constexpr const char* kPresetOrderKey = "cutmpreset_jo";

}  // namespace

CDV_VrimCutSettings2Pane_Layers::CDV_VrimCutSettings2Pane_Layers(CDV_VrimCutSettings2Dialog* host)
    : CDV_VrimCutSettings2Pane(host), m_controlCutLayersView(host)
{
  m_controlCutLayersView.SetSelectionTarget(this);
}

CDV_VrimCutSettings2Pane_Layers::~CDV_VrimCutSettings2Pane_Layers() = default;

bool CDV_VrimCutSettings2Pane_Layers::OnInitDialog()
{
  AttachControl(kVrimLayersPresetLabelTag, &m_staticPreset);
  AttachControl(kVrimLayersPresetTag, &m_comboPreset);
  AttachControl(kVrimLayersEditPresetTag, &m_editPreset);
  AttachControl(kVrimLayersUsePresetsTag, &m_checkUsePresets);
  AttachControl(kVrimLayersModeTag, &m_comboCutLayers);
  AttachControl(kVrimLayersOrderTag, &m_comboCutLayersOrder);
  AttachControl(kVrimLayersListTag, &m_controlCutLayersView);
  AttachControl(kVrimLayersScrollTag, &m_controlCutLayersScrollView);
  AttachControl(kVrimPaneCheckAllTag, &m_checkCheckUncheckAll);
  m_controlCutLayersView.AttachScrollView(&m_controlCutLayersScrollView);
  // The lists can be filled only once their controls are attached.
  FillLists();
  return true;
}

void CDV_VrimCutSettings2Pane_Layers::FillLists()
{
  // Without a settings record the preset list is empty and m_bSingleJob keeps the value it had.
  CDV_VrimCutterSettings* settings = GetSettings();
  if (settings != nullptr)
  {
    settings->FillMaterialPresetList(&m_comboPreset);
    // The sub-models that merge each tool's jobs into one take all groups in one job.
    m_bSingleJob = settings->m_bOneJobPerTool;
  }
  else
  {
    m_comboPreset.ResetContent();
  }
  // Both preset controls start disabled, as they act on a selected group and none is selected yet.
  m_comboPreset.Enable(false);
  m_editPreset.Enable(false);
  m_comboCutLayers.ResetContent();
  m_comboCutLayers.AddStringId(kVrimStringLayersJobPerGroup);
  // The entry's position is its meaning: 0 is a job per group and 1 is one job. For sub-models
  // without the merge entry 1 is missing and cannot be chosen.
  if (m_bSingleJob)
    m_comboCutLayers.AddStringId(kVrimStringLayersOneJob);
  m_comboCutLayersOrder.ResetContent();
  m_comboCutLayersOrder.AddStringId(kVrimStringLayersOrderFirst);
  m_comboCutLayersOrder.AddStringId(kVrimStringLayersOrderSecond);
}

void CDV_VrimCutSettings2Pane_Layers::DataToControls()
{
  CDV_VrimApplicationSettings& app = ApplicationSettings();
  CDV_VrimCutJobList* jobs = GetJobList();
  m_controlCutLayersView.SetGroups(jobs ? &jobs->m_materialGroups : nullptr);
  m_controlCutLayersView.ScrollTo(0, 0);
  const bool use = app.GetBool(kUsePresetsKey);
  m_checkUsePresets.SetCheck(use);
  if (m_bSingleJob)
  {
    const int64_t mode = app.GetCode(kPresetJobsKey);
    // Code and entry are opposite: code 1 shows entry 0 and code 0 shows entry 1. The order list
    // appears only for one job with presets in use, as separate jobs have no order to choose here.
    if (mode == 1)
    {
      m_comboCutLayers.SetCurSel(0);
      m_comboCutLayersOrder.Show(false);
    }
    else if (mode == 0)
    {
      m_comboCutLayers.SetCurSel(1);
      m_comboCutLayersOrder.Show(use);
    }
  }
  else
  {
    // A stored one-job code may come from another cutter. It is overwritten with 1 on showing, so
    // that code reading the setting does not find a mode this sub-model lacks.
    app.SetCode(kPresetJobsKey, 1);
    m_comboCutLayers.SetCurSel(0);
    m_comboCutLayersOrder.Show(false);
  }
  const int64_t order = app.GetCode(kPresetOrderKey);
  if (order == 0 || order == 1)
    m_comboCutLayersOrder.SetCurSel(order);
  m_comboCutLayers.Enable(use);
  m_comboCutLayersOrder.Enable(use);
  m_controlCutLayersView.Enable(use);
  m_controlCutLayersScrollView.Enable(use);
  // No group counts as selected after the list is refilled, so the preset controls go back to
  // entry 0, disabled.
  ShowGroupPreset(nullptr);
}

bool CDV_VrimCutSettings2Pane_Layers::ControlsToData()
{
  CDV_VrimApplicationSettings& app = ApplicationSettings();
  const int64_t mode = m_comboCutLayers.GetCurSel();
  const int64_t order = m_comboCutLayersOrder.GetCurSel();
  // A job per group also resets the order to 0. If one job with order 1 was stored and entry 0 is
  // now selected, the settings become code 1 and order 0.
  if (mode == 0)
  {
    app.SetCode(kPresetJobsKey, 1);
    app.SetCode(kPresetOrderKey, 0);
  }
  else if (mode == 1)
  {
    app.SetCode(kPresetJobsKey, 0);
    if (order == 0 || order == 1)
      app.SetCode(kPresetOrderKey, order);
  }
  else if (app.GetCode(kPresetJobsKey) == 1)
  {
    app.SetCode(kPresetOrderKey, 0);
  }
  else if (order == 0 || order == 1)
  {
    app.SetCode(kPresetOrderKey, order);
  }
  app.SetBool(kUsePresetsKey, m_checkUsePresets.GetCheck() != 0);
  // This pane never refuses; whether anything is left to cut is not tested here.
  return true;
}

void CDV_VrimCutSettings2Pane_Layers::ShowGroupPreset(CDV_VrimCutMaterialPresetGroup* group)
{
  // Entry 0 is selected when there is no group or no cutter, and the two controls are enabled only
  // for a real group.
  int64_t entry = 0;
  CDV_VrimCutter* cutter = GetCutter();
  if (group != nullptr && cutter != nullptr)
    entry = cutter->FindMaterialPresetIndex(&group->m_Preset);
  m_comboPreset.SetCurSel(entry);
  m_comboPreset.Enable(group != nullptr);
  m_editPreset.Enable(group != nullptr);
}

void CDV_VrimCutSettings2Pane_Layers::SelectGroupHolding(const CDV_String& name, int64_t tool)
{
  CDV_VrimCutJobList* jobs = GetJobList();
  if (jobs == nullptr)
    return;
  // A group is found by tool and preset name together, since the same preset can be in use for two
  // tools. The first match wins; without one the holder stays null, which clears the row and
  // disables the preset controls.
  CDV_VrimCutMaterialPresetGroup* holder = nullptr;
  for (CDV_VrimCutMaterialPresetGroup* group : jobs->m_materialGroups.m_vecGroups)
    if (group->m_nTool == tool && group->m_Preset.m_strName.IsEqual(name, 1))
    {
      holder = group;
      break;
    }
  m_controlCutLayersView.SelectRow(holder);
  m_controlCutLayersView.Refresh(true);
  ShowGroupPreset(holder);
}

int64_t CDV_VrimCutSettings2Pane_Layers::OnCommand(int64_t id, int64_t* result)
{
  (void)result;
  CDV_VrimApplicationSettings& app = ApplicationSettings();
  switch (id)
  {
    case kVrimLayersUsePresetsTag:
    {
      const bool use = m_checkUsePresets.GetCheck() != 0;
      // Stored at once, and the controls that depend on presets follow the tick. The check box
      // itself stays enabled, so the choice can be turned back.
      app.SetBool(kUsePresetsKey, use);
      m_comboCutLayers.Enable(use);
      m_comboCutLayersOrder.Enable(use);
      m_staticPreset.Enable(use);
      m_comboPreset.Enable(use);
      m_editPreset.Enable(use);
      m_controlCutLayersView.Enable(use);
      m_controlCutLayersScrollView.Enable(use);
      return 1;
    }
    case kVrimLayersModeTag:
    {
      const int64_t mode = m_comboCutLayers.GetCurSel();
      if (mode == 0)
      {
        app.SetCode(kPresetJobsKey, 1);
        // Only the order list's visibility changes; the stored order is reset to 0 later, in
        // ControlsToData.
        m_comboCutLayersOrder.Show(false);
      }
      else if (mode == 1)
      {
        app.SetCode(kPresetJobsKey, 0);
        m_comboCutLayersOrder.Show(true);
      }
      return 1;
    }
    case kVrimLayersOrderTag:
    {
      const int64_t order = m_comboCutLayersOrder.GetCurSel();
      if (order == 0 || order == 1)
        app.SetCode(kPresetOrderKey, order);
      return 1;
    }
    case kVrimLayersPresetTag:
    {
      CDV_VrimCutMaterialPresetGroup* group = m_controlCutLayersView.GetSelectedRow();
      CDV_VrimCutter* cutter = GetCutter();
      CDV_VrimCutJobList* jobs = GetJobList();
      // The command counts as handled even when there is nothing to change, so it is not offered
      // elsewhere.
      if (group == nullptr || cutter == nullptr || jobs == nullptr)
        return 1;
      CDV_VrimCutMaterialPreset* preset = cutter->GetMaterialPreset(m_comboPreset.GetCurSel());
      if (preset == nullptr)
        return 1;
      // The preset must be in place before Regroup runs, as equal presets are what makes groups
      // merge. After that the code works with the holder, not with the old group pointer.
      jobs->m_materialGroups.ApplyPreset(group, preset);
      // Groups of equal presets are one group: the selection follows the group that holds it.
      CDV_VrimCutMaterialPresetGroup* holder = jobs->m_materialGroups.Regroup(group);
      if (holder != nullptr)
        SelectGroupHolding(holder->m_Preset.m_strName, holder->m_nTool);
      // Flag 1 refills the preview's objects from the new groups without touching the zoom.
      if (m_pHost)
        m_pHost->RefreshCutPreview(1);
      return 1;
    }
    case kVrimLayersEditPresetTag:
      EditGroupPreset();
      return 1;
    case kVrimPaneCheckAllTag:
      m_controlCutLayersView.SetAllCut(m_checkCheckUncheckAll.GetCheck() != 0);
      m_controlCutLayersView.Redraw();
      return 1;
    default:
      return 0;
  }
}

void CDV_VrimCutSettings2Pane_Layers::EditGroupPreset()
{
  CDV_VrimCutter* cutter = GetCutter();
  CDV_VrimCutMaterialPresetGroup* group = m_controlCutLayersView.GetSelectedRow();
  if (cutter == nullptr || GetDocument() == nullptr || group == nullptr)
    return;
  // The tool is copied before the editor and the regrouping, so the search at the end does not
  // need the group to exist any more.
  const int64_t tool = group->m_nTool;
  bool listChanged = false;
  const int64_t code = RunPresetEditor(group, listChanged);
  // The user can add or remove presets and then cancel, so this test does not depend on the end
  // code. The list is refilled before ShowGroupPreset, which selects by index in it.
  if (listChanged)
  {
    if (CDV_VrimCutterSettings* settings = GetSettings())
      settings->FillMaterialPresetList(&m_comboPreset);
    ShowGroupPreset(group);
  }
  CDV_VrimCutJobList* jobs = GetJobList();
  if (code == kDV_EndOK && jobs != nullptr)
  {
    // The editor gave the group its preset: it may now share a group with another.
    const CDV_String name = group->m_Preset.m_strName;
    // The name was copied because Regroup may take the group away. When Regroup answers no holder,
    // the group is searched for by the copied name and tool.
    if (CDV_VrimCutMaterialPresetGroup* holder = jobs->m_materialGroups.Regroup(group))
      SelectGroupHolding(holder->m_Preset.m_strName, holder->m_nTool);
    else
      SelectGroupHolding(name, tool);
  }
  // Done for any end code. Showing the general pane's values again also refills the preview, so no
  // separate refresh is needed here.
  if (m_pHost && m_pHost->GetGeneralPane())
    m_pHost->GetGeneralPane()->ShowValues();
}

int64_t CDV_VrimCutSettings2Pane_Layers::RunPresetEditor(CDV_VrimCutMaterialPresetGroup* group, bool& listChanged)
{
  CDV_VrimCutter* cutter = GetCutter();
  CDV_VrimEditMaterialPresetTarget target;
  target.m_pGroup = group;
  CDV_VrimEditMaterialPresetDialog editor(this, GetDocument(), cutter, target);
  // The cutter's company id picks the editor's layout; without a cutter the standard one is used.
  const char* layout =
      cutter != nullptr ? FindMaterialPresetLayout(cutter->GetCompanyId()) : kVrimEditMaterialPresetClass;
  const int64_t code = editor.DoModal(GetAppInstance(), layout, GetOwner(), kVrimEditMaterialPresetDialogId, nullptr);
  // Read while the editor still exists, and reported apart from the end code, because a cancelled
  // editor may have changed the preset list.
  listChanged = editor.HasChangedPresetList();
  return code;
}
