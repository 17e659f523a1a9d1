/*
 * Passes the questions of cut job building on to the cutter or to its current settings record, and
 * answers with a fixed default when either is null. Nothing is cached: the settings are fetched
 * again on each call, so answers follow a change of the current settings.
 */
#include "cutcommands/CDV_VrimCutJobCutter.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterSettings.h"

void CDV_VrimCutterJobAdapter::MapToMachine(double x, double y, double& X, double& Y)
{
  // Set first so that without a cutter the point passes through unchanged: (3, 4) stays (3, 4).
  X = x;
  Y = y;
  if (m_pCutter)
    m_pCutter->TransformToDevice(x, y, X, Y);
}

void CDV_VrimCutterJobAdapter::AdjustMachinePoint(double& X, double& Y)
{
  if (m_pCutter)
    m_pCutter->FlipOrigin(X, Y);
}

int CDV_VrimCutterJobAdapter::GetOriginCorner()
{
  return m_pCutter ? m_pCutter->GetOriginCorner() : 0;
}

CDV_VrimCutterSettings* CDV_VrimCutterJobAdapter::GetSettings()
{
  return m_pCutter ? m_pCutter->GetCurrentSettings() : nullptr;
}

int64_t CDV_VrimCutterJobAdapter::GetToolCount()
{
  CDV_VrimCutterSettings* s = GetSettings();
  // One tool without settings keeps the sorter below its threshold of two, so draw objects stay in
  // the main list.
  return s ? s->m_nToolCount : 1;
}

int64_t CDV_VrimCutterJobAdapter::MaterialPresetIndexOf(const CDV_VrimCutMaterialPreset* preset)
{
  if (!m_pCutter || !preset)
    return -1;
  return m_pCutter->FindMaterialPresetIndex(const_cast<CDV_VrimCutMaterialPreset*>(preset));
}

const CDV_VrimCutMaterialPreset* CDV_VrimCutterJobAdapter::MaterialPresetAt(int64_t index)
{
  // Refuses the -1 that MaterialPresetIndexOf gives for no match before it reaches the cutter.
  return m_pCutter && index >= 0 ? m_pCutter->GetMaterialPreset(index) : nullptr;
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterJobAdapter::GetCutToolData(int64_t i)
{
  CDV_VrimCutterSettings* s = GetSettings();
  return s ? s->m_ToolData.GetCutTool(i) : nullptr;
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterJobAdapter::GetDrawToolData(int64_t i)
{
  CDV_VrimCutterSettings* s = GetSettings();
  return s ? s->m_ToolData.GetDrawTool(i) : nullptr;
}

CDV_VrimCutterSettingsToolData* CDV_VrimCutterJobAdapter::GetActiveToolData(int64_t i)
{
  CDV_VrimCutterSettings* s = GetSettings();
  return s ? s->m_ToolData.GetActiveTool(i) : nullptr;
}

bool CDV_VrimCutterJobAdapter::SplitsPenJobs()
{
  CDV_VrimCutterSettings* s = GetSettings();
  // Without settings the flags fall back to the base class's defaults: here true, in the two
  // methods below false.
  return s ? s->m_bToolJobs : true;
}

bool CDV_VrimCutterJobAdapter::MergesCutObjects()
{
  CDV_VrimCutterSettings* s = GetSettings();
  return s ? s->m_bOneJobPerTool : false;
}

bool CDV_VrimCutterJobAdapter::SplitsFirstToolPenJobsOnly()
{
  CDV_VrimCutterSettings* s = GetSettings();
  return s ? s->m_bFirstToolPenJobsOnly : false;
}
