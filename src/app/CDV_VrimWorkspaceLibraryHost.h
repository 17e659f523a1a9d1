// The workspace as the design library's host: opening a project, placing objects, applying a
// font, one undo step around the library's changes ("Add Object") and redrawing the mat.
#pragma once

#include <memory>

#include "library/CDV_VrimMyLibraryHost.h"

class CDV_VrimWorkspaceUI;
class CDV_VrimWorkspaceUndoStep;

class CDV_VrimWorkspaceLibraryHost : public CDV_VrimMyLibraryHost
{
public:
  explicit CDV_VrimWorkspaceLibraryHost(CDV_VrimWorkspaceUI& workspace);
  ~CDV_VrimWorkspaceLibraryHost() override;

  bool OpenLibraryProject(const CDV_Path& path) override;
  // Each object as a group on the current page; false when one was refused.
  bool AddObjectsToPage(const std::vector<CDV_VrimObject*>& objects, uint64_t flags) override;
  // The font by name on the selected text; false without a font.
  bool ApplyFont(CDV_VrimFont* font, uint64_t flags) override;
  // Opens the step (a step already open stays the one): objects placed until it closes make one
  // undo step of the page's state before and after; closing records it when something changed.
  void BeginUndoStep() override;
  void EndUndoStep() override;
  void Redraw() override;
  // The mat view's current tool (and the one a temporary switch put aside) ends its edit.
  void FinishToolEdits() override;

private:
  CDV_VrimWorkspaceUI& m_Workspace;
  std::unique_ptr<CDV_VrimWorkspaceUndoStep> m_pStep;
};
