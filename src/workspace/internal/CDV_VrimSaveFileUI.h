// The save-file object: a file panel's parameter record with the project and image filter sets,
// bound to the workspace, which saves the project in the background with the chosen filter.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/CDV_String.h"
#include "ui/CDV_FileDialog.h"

class CDV_Path;
class CDV_VrimWorkspaceUI;

class CDV_VrimSaveFileUI
{
public:
  // A new parameter record of its own.
  explicit CDV_VrimSaveFileUI(CDV_VrimWorkspaceUI* workspace);
  virtual ~CDV_VrimSaveFileUI();
  CDV_VrimSaveFileUI(const CDV_VrimSaveFileUI&) = delete;
  CDV_VrimSaveFileUI& operator=(const CDV_VrimSaveFileUI&) = delete;

  // The edition's project filter (the one its save extension goes with).
  virtual void AddProjectFilter();
  // "*.svg", "*.bmp", "*.gif", "*.jpg", "*.png", "*.tiff", in that order.
  virtual void AddImageFilters();
  // Takes the record over (the old one goes); null changes nothing.
  void SetParams(CDV_FileDialogParams* params);
  // Whether filter n takes the pattern: a pattern of it is empty, is "*", or equals the pattern
  // (letter case ignored); false for a filter that does not exist.
  bool FilterAccepts(int64_t index, const char* pattern) const;
  bool FilterAccepts(int64_t index, const CDV_String& pattern) const { return FilterAccepts(index, pattern.GetBuffer()); }
  // The first pattern of filter n; false when there is none.
  bool GetFilterPattern(int64_t index, CDV_String& pattern) const;
  // Saves the project to the path in the background with the flag word 2n + 1.
  bool SaveInBackground(const CDV_Path& path, int64_t index);
  // Exports the current page to the path as the export panel's file type `value` would, with the
  // flag word 2n + 1 (the workspace's ExportWithOptions); false without a workspace.
  bool ExportFile(const CDV_Path& path, int64_t value, int64_t index);

  CDV_FileDialogParams* GetParams() const { return m_pParams.get(); }

private:
  std::unique_ptr<CDV_FileDialogParams> m_pParams;
  CDV_VrimWorkspaceUI* m_pWorkspace;
};
