/*
 * Holds the settings of a save panel and passes the chosen path on to the workspace. The Add
 * methods fill the file type list in the parameters, and FilterAccepts and GetFilterPattern read
 * it back by index. Saving and exporting then hand the path and a flag word built from an index to
 * the workspace, and fail without one.
 */
#include "workspace/internal/CDV_VrimSaveFileUI.h"

#include <strings.h>

#include "export/CDV_VrimExportDialog.h"
#include "foundation/CDV_Path.h"
#include "workspace/commands/CDV_VrimWorkspaceFiles.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

CDV_VrimSaveFileUI::CDV_VrimSaveFileUI(CDV_VrimWorkspaceUI* workspace)
    : m_pParams(std::make_unique<CDV_FileDialogParams>()), m_pWorkspace(workspace)
{
}

CDV_VrimSaveFileUI::~CDV_VrimSaveFileUI() = default;

void CDV_VrimSaveFileUI::AddProjectFilter()
{
  // The filter that goes with the edition's save extension (a stale filter could make the
  // panel force another extension).
  m_pParams->m_nFlags |= kDV_FileDialogFileTypes;
  m_pParams->m_FileTypes.AddFilterSpec(GetProjectSaveFormat(0).filter, false, 0, kDV_FileTypeAppend);
}

void CDV_VrimSaveFileUI::AddImageFilters()
{
  m_pParams->m_nFlags |= kDV_FileDialogFileTypes;
  for (const char* pattern : {"*.svg", "*.bmp", "*.gif", "*.jpg", "*.png", "*.tiff"})
    m_pParams->m_FileTypes.AddFilterSpec(pattern, false, 0, kDV_FileTypeAppend);
}

void CDV_VrimSaveFileUI::SetParams(CDV_FileDialogParams* params)
{
  // Takes ownership of the new parameters and deletes the old ones. Null is ignored because the
  // other methods use m_pParams unchecked, and the same pointer is ignored because resetting to it
  // would delete the object still in use.
  if (params != nullptr && params != m_pParams.get())
    m_pParams.reset(params);
}

bool CDV_VrimSaveFileUI::FilterAccepts(int64_t index, const char* pattern) const
{
  const CDV_FileTypeEntry* entry = m_pParams->m_FileTypes.GetEntry(index);
  if (entry == nullptr)
    return false;
  for (const auto& group : entry->m_vGroups)
  {
    const std::string& own = group->m_strPattern;
    // An empty or "*" pattern accepts everything, even a null request; others are compared without
    // case, so "*.SVG" matches "*.svg".
    if (own.empty() || own == "*" || (pattern != nullptr && strcasecmp(own.c_str(), pattern) == 0))
      return true;
  }
  return false;
}

bool CDV_VrimSaveFileUI::GetFilterPattern(int64_t index, CDV_String& pattern) const
{
  const CDV_FileTypeEntry* entry = m_pParams->m_FileTypes.GetEntry(index);
  // On failure the caller's pattern is left as it was.
  if (entry == nullptr || entry->m_vGroups.empty())
    return false;
  pattern = CDV_String(entry->m_vGroups.front()->m_strPattern.c_str());
  return true;
}

bool CDV_VrimSaveFileUI::SaveInBackground(const CDV_Path& path, int64_t index)
{
  // The index sits above the lowest bit, which is set each time: index 0 gives 1, index 1 gives 3,
  // index 2 gives 5. ExportFile packs its flags the same way.
  return m_pWorkspace != nullptr && m_pWorkspace->SaveProjectInBackground(path, 2 * index + 1);
}

bool CDV_VrimSaveFileUI::ExportFile(const CDV_Path& path, int64_t value, int64_t index)
{
  if (m_pWorkspace == nullptr)
    return false;
  CDV_VrimExportChoice choice;
  choice.m_bConfirmed = true;
  choice.m_nCode = value;
  choice.m_Path = path;
  choice.m_nFlags = 2 * index + 1;
  return m_pWorkspace->ExportWithOptions(choice);
}
