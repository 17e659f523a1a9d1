// What tells the pattern library's parts from the canvas library's: one record per collection,
// read by the parts both libraries share (split bar, thumbnail grid, panes).
#pragma once

#include <cstdint>

class CDV_VrimFileEntry;
class CDV_VrimMyLibraryTagsOwner;

struct CDV_VrimMyCollectionTraits
{
  // "Patterns" or "Canvas" (names of layouts and preferences).
  const char* name;
  // The layout of the library thumbnail pane.
  const char* thumbPaneLayout;
  // The layout of the collection pane (tree, split bar, thumbnails) and its tree pane.
  const char* paneLayout;
  const char* treePaneLayout;
  // The preference key of the thumbnail size.
  const char* thumbSizeKey;
  // The tree pane's width when a pane opens.
  int64_t treeStartWidth;
  // The files the add-files command offers.
  const char* const* addFilePatterns;
  // Patterns draw an item's thumbnail, canvases its image.
  bool drawsThumbnail;
  // Whether 'mDel' also needs the item to be unflagged by the library index.
  bool deleteNeedsUnindexed;
  // Whether the item menu outside the favourites leaves out renaming and editing the tags.
  bool itemMenuWithoutRenameAndTags;
  // Whether linked folders and the canvas root set the folder buttons (canvases) or leave them.
  bool buttonsForLinksAndCanvasRoot;
  // Whether a deleted folder goes to the Trash (canvases) rather than, when empty, for good.
  bool deletesFoldersToTrash;
  // The tags window of an item (modal; its end code).
  int64_t (*runTagsDialog)(CDV_VrimMyLibraryTagsOwner* owner, CDV_VrimFileEntry* entry, void* parent);
  // The peer class of the window's tab bar.
  const char* tabsPeerClass;
  // The index type bit of the collection's files ("vrimpat" 4, "vrimmat" 8).
  unsigned indexTypeBit;
  // The extension of the collection's library files ("vrimpat", "vrimmat").
  const char* libraryExtension;
  // Whether a row of the list (list mode) offers the item menu (canvases; the pattern list has
  // none).
  bool listRowMenu;
};

// The layout of the pattern window's image thumbnail pane.
inline constexpr const char* kVrimPatternsImageThumbPaneLayout = "CDVNS_VrimMyPatternsThumbView_Image_NSViewController";
// The layout of the pattern window's image pane and of its left pane.
inline constexpr const char* kVrimPatternsImagePaneLayout = "CDVNS_VrimMyPatternsView_Image_NSViewController";
inline constexpr const char* kVrimPatternsImageTreePaneLayout = "CDVNS_VrimMyPatternsTreeView_Image_NSViewController";

extern const CDV_VrimMyCollectionTraits kVrimPatternsTraits;
extern const CDV_VrimMyCollectionTraits kVrimCanvasTraits;
