// The workspace as the design library's host: opening a project, placing objects, applying a
// font, one undo step around the library's changes ("Add Object") and redrawing the mat; for the
// fonts tab the workspace's font lists and favourite fonts, its font-file panel and placing a
// glyph.
#pragma once

#include <memory>

#include "library/CDV_VrimMyLibraryHost.h"
#include "workspace/CDV_VrimWorkspaceEditing.h"

class CDV_VrimWorkspaceUI;
class CDV_VrimWorkspaceUndoStep;

class CDV_VrimWorkspaceLibraryHost : public CDV_VrimMyLibraryHost, public CDV_VrimWorkspaceEditing
{
public:
  explicit CDV_VrimWorkspaceLibraryHost(CDV_VrimWorkspaceUI& workspace);
  ~CDV_VrimWorkspaceLibraryHost() override;

  bool OpenLibraryProject(const CDV_Path& path) override;
  bool OpenProjectFile(const CDV_Path& path, int64_t flags) override;
  void FinishToolEdits() override;
  // Each object as a group on the current page; false when one was refused.
  bool AddObjectsToPage(const std::vector<CDV_VrimObject*>& objects, uint64_t flags) override;
  // The font by name on the selected text; false without a font.
  bool ApplyFont(CDV_VrimFont* font, uint64_t flags) override;
  // Opens the step (a step already open stays the one): objects placed until it closes make one
  // undo step of the page's state before and after; closing records it when something changed.
  void BeginUndoStep() override;
  void EndUndoStep() override;

  // Every font of the program's font list (0), or those of its fonts that the workspace's
  // favourites (1), fonts in use (2) or recent fonts (3) name, in the workspace's order.
  std::vector<CDV_VrimFont*> GetFontList(int kind) override;
  // The workspace's AddFavoriteFont / RemoveFavoriteFont; whether the favourites changed.
  bool AddFavoriteFont(const char* name) override;
  bool RemoveFavoriteFont(const char* name) override;
  // The workspace's font-file panel; the chosen file joins the fonts.
  bool LoadFontFile() override;
  // A copy of the glyph, placed as a new object (0x40).
  bool InsertGlyph(CDV_VrimObject* glyph) override;

private:
  CDV_VrimWorkspaceUI& m_Workspace;
  std::unique_ptr<CDV_VrimWorkspaceUndoStep> m_pStep;
};
