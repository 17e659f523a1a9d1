// What tells the pattern library's parts from the canvas library's: one record per collection,
// read by the parts both libraries share (split bar, thumbnail grid, panes).
#pragma once

#include <cstdint>

struct CDV_VrimMyCollectionTraits
{
  // "Patterns" or "Canvas" (names of layouts and preferences).
  const char* name;
  // The tree pane's width when a pane opens.
  int64_t treeStartWidth;
  // The side of the buffer an item draws its picture into (patterns 80, canvases 100), the
  // offset of the picture inside its 100-pixel cell and the scale it is placed with.
  int64_t itemBufferSide;
  int64_t itemInset;
  double itemScale;
  // Patterns draw the item's thumbnail (flag 1), canvases its image (flag 0).
  bool drawsThumbnail;
  // Whether 'mDel' also needs the item to be unflagged by the library index.
  bool deleteNeedsUnindexed;
  // Whether mouse moves are ignored while a folder is being set.
  bool hoverIgnoredWhileLoading;
  // Whether the hover timer takes the enlarged picture away once the pointer has left.
  bool hoverTimerRestores;
  // Whether the list mode offers the item's context menu on a row.
  bool listRowMenu;
};

inline constexpr CDV_VrimMyCollectionTraits kVrimPatternsTraits{
    "Patterns", 240, 80, 8, 1.0, true, false, true, true, false};
inline constexpr CDV_VrimMyCollectionTraits kVrimCanvasTraits{
    "Canvas", 167, 100, 10, 0.8, false, true, false, true, true};
