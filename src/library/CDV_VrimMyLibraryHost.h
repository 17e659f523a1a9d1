// What the design library asks of the workspace: opening a project, placing objects on the page,
// applying a font, grouping changes into one undo step and redrawing. The library sits below the
// workspace, so it reaches it only through this interface; the application installs the
// workspace's implementation at start, tests install their own.
#pragma once

#include <cstdint>
#include <vector>

class CDV_Path;
class CDV_VrimFont;
class CDV_VrimObject;

class CDV_VrimMyLibraryHost
{
public:
  virtual ~CDV_VrimMyLibraryHost() = default;
  // Opens the project file in the workspace; whether it opened.
  virtual bool OpenLibraryProject(const CDV_Path& path) = 0;
  // Adds the objects to the current page with the placing flags. The objects are handed over:
  // the page keeps them, or the host deletes them (a copy was placed, or placing failed).
  virtual bool AddObjectsToPage(const std::vector<CDV_VrimObject*>& objects, uint64_t flags) = 0;
  // Applies the font to the selected text with the flags.
  virtual bool ApplyFont(CDV_VrimFont* font, uint64_t flags) = 0;
  // Opens and closes one undo step around the changes made between.
  virtual void BeginUndoStep() = 0;
  virtual void EndUndoStep() = 0;
  // Redraws the mat.
  virtual void Redraw() = 0;

  // Has the mat's tools finish the edit they are in (a text being typed becomes an undoable
  // change) before a library window works on files; nothing by default.
  virtual void FinishToolEdits() {}
};

// The installed host (not owned), or null: the library then opens and places nothing.
void SetMyLibraryHost(CDV_VrimMyLibraryHost* host);
CDV_VrimMyLibraryHost* GetMyLibraryHost();
