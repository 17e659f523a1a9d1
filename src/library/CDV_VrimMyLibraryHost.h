// What the design library asks of the workspace: opening a project, placing objects on the page,
// applying a font, grouping changes into one undo step, and the editing services (the mat's
// redraw among them). The library sits below the workspace, so it reaches it only through this
// interface; the application installs the workspace's implementation at start, tests install
// their own.
#pragma once

#include <cstdint>
#include <vector>

#include "document/CDV_VrimEditingHost.h"

class CDV_Path;
class CDV_VrimFont;
class CDV_VrimObject;

// OpenProjectFile's flag: the project opens in its turn among the workspace's pending actions,
// which first asks what becomes of unsaved changes.
inline constexpr int64_t kVrimLibraryOpenPending = 4;

class CDV_VrimMyLibraryHost : public virtual CDV_VrimEditingHost
{
public:
  // Opens the project file in the workspace; whether it opened.
  virtual bool OpenLibraryProject(const CDV_Path& path) = 0;
  // Opens the project file with the workspace's open flags; whether it opened (or was queued).
  // A host without flags opens it as OpenLibraryProject does.
  virtual bool OpenProjectFile(const CDV_Path& path, int64_t flags)
  {
    (void)flags;
    return OpenLibraryProject(path);
  }
  // Adds the objects to the current page with the placing flags. The objects are handed over:
  // the page keeps them, or the host deletes them (a copy was placed, or placing failed).
  virtual bool AddObjectsToPage(const std::vector<CDV_VrimObject*>& objects, uint64_t flags) = 0;
  // Applies the font to the selected text with the flags.
  virtual bool ApplyFont(CDV_VrimFont* font, uint64_t flags) = 0;
  // Opens and closes one undo step around the changes made between.
  virtual void BeginUndoStep() = 0;
  virtual void EndUndoStep() = 0;
  // The mat's tools finish the edit in progress (a text being typed is committed); nothing for
  // a host without tools.
  virtual void FinishToolEdits() {}

  // ---- the fonts tab: the workspace's font lists and favourite fonts, loading a font file and
  // inserting a glyph (a host without fonts answers with nothing)
  // The fonts of a list kind (0 every font, 1 the favourite fonts, 2 the fonts the project uses,
  // 3 the recently used fonts) in the list's order; the fonts stay the host's and are valid until
  // its font lists change.
  virtual std::vector<CDV_VrimFont*> GetFontList(int kind) { (void)kind; return {}; }
  // Adds the font of that name to the favourite fonts, or removes it; whether the favourites
  // changed (a favourite already there, or a font that is none, changes nothing).
  virtual bool AddFavoriteFont(const char* name) { (void)name; return false; }
  virtual bool RemoveFavoriteFont(const char* name) { (void)name; return false; }
  // Offers font files to load ("Font Files (*.ttf, *.otf, *.opf)"); whether the panel opened.
  virtual bool LoadFontFile() { return false; }
  // Inserts a copy of the glyph on the current page (the glyph stays the font's); whether it
  // was placed.
  virtual bool InsertGlyph(CDV_VrimObject* glyph) { (void)glyph; return false; }
};

// The installed host (not owned), or null: the library then opens and places nothing.
void SetMyLibraryHost(CDV_VrimMyLibraryHost* host);
CDV_VrimMyLibraryHost* GetMyLibraryHost();
