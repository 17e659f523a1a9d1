// The designs grid of the design library: the library grid with the designs' item menu (rename,
// delete to the Trash, reveal, move, favourites, tags, instructions). While a folder is being set
// the grid ignores the mouse.
//
// What the item commands need of the designs view (its manager, its tree, its favourites, the
// program's file manager and help window) comes through the item actions; a command whose action
// is not given is greyed out in the menu and not handled.
#pragma once

#include <cstdint>

#include "library/CDV_VrimControlMyLibraryThumbnails.h"

class CDV_VrimControlMyLibraryThumbnails_MyLibrary : public CDV_VrimControlMyLibraryThumbnails
{
public:
  explicit CDV_VrimControlMyLibraryThumbnails_MyLibrary(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);
  ~CDV_VrimControlMyLibraryThumbnails_MyLibrary() override;

  // Shows the folder while ignoring the mouse: the scroll position goes to 0, the folder is laid
  // out (a null folder stops there), the view redraws and scrolls to the top. The selection and
  // the pressed item stay as they are. True.
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  // While a folder is being set the mouse does nothing (false, 0).
  int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  bool SelectAt(int64_t x, int64_t y, uint64_t flags) override;
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t flags) override;
  int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  bool ReleaseAt(int64_t x, int64_t y) override;
  // Loads the item menu for the entry and sets its items' states: "mHlp" on when the entry has
  // instructions, "mDel" off for built-in or read-only items, "mEtg" on for SVG and own designs,
  // every command off whose action is missing. False when the menu cannot be loaded.
  bool PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu) override;
  bool CanRunItemCommand(CDV_VrimFileEntry* item, int64_t code) override;
  // The tags window for the entry.
  bool EditItemTags(CDV_VrimFileEntry* entry) override;
  // Projects and own designs only: the instructions are extracted into a fresh folder of the
  // program's temporary folder and their "index.html" goes to the help window.
  bool ShowInstructions(CDV_VrimFileEntry* entry) override;
};
