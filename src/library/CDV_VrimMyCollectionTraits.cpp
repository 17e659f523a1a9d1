/*
 * Holds the two constant tables in which the patterns and canvas collections differ, so that
 * shared view classes can serve both. Each table names the layouts, file patterns, tags dialog and
 * behaviour flags of its collection. A class given a table reads its fields where the collections
 * part ways, as the thumbnail view does with listRowMenu and thumbPaneLayout.
 */
#include "library/internal/CDV_VrimMyCollectionTraits.h"

#include "library/internal/CDV_VrimMyCanvasTagsDialog.h"
#include "library/internal/CDV_VrimMyPatternsTagsDialog.h"
#include "ui/CDVNS_VrimMyLibraryTreeHooks.h"

namespace {
// The closing nullptr marks the end for code that gets only a pointer, so new patterns go before
// it.
constexpr const char* kPatternFiles[] = {"*.jpg", "*.gif", "*.bmp", "*.png", "*.tiff", nullptr};
constexpr const char* kCanvasFiles[] = {"*.svg", "*.svgz", nullptr};
}  // namespace

// C++ requires designated initialisers in the order the struct declares its fields, so a new field
// must keep that order here.
const CDV_VrimMyCollectionTraits kVrimPatternsTraits{
    .name = "Patterns",
    .thumbPaneLayout = "CDVNS_VrimMyPatternsThumbView_MyLib_NSViewController",
    .paneLayout = "CDVNS_VrimMyPatternsView_MyLib_NSViewController",
    .treePaneLayout = "CDVNS_VrimMyPatternsTreeView_MyLib_NSViewController",
    .thumbSizeKey = "PatternsThumbSize",
    .treeStartWidth = 240,
    .addFilePatterns = kPatternFiles,
    .drawsThumbnail = true,
    .deleteNeedsUnindexed = false,
    .itemMenuWithoutRenameAndTags = true,
    .buttonsForLinksAndCanvasRoot = false,
    .deletesFoldersToTrash = false,
    .runTagsDialog = &RunMyPatternsTagsDialog,
    .tabsPeerClass = kVrimPatternsTabsPeerClass,
    .indexTypeBit = 0x04,
    .libraryExtension = "vrimpat",
    .listRowMenu = false,
};

// Here listRowMenu is true, so a list row opens the item menu; with the patterns table
// OnListRowMenu returns false at once. The index type bits, 0x04 and 0x08, do not overlap.
const CDV_VrimMyCollectionTraits kVrimCanvasTraits{
    .name = "Canvas",
    .thumbPaneLayout = "CDVNS_VrimMyCanvasThumbView_MyLib_NSViewController",
    .paneLayout = "CDVNS_VrimMyCanvasView_MyLib_NSViewController",
    .treePaneLayout = "CDVNS_VrimMyCanvasTreeView_MyLib_NSViewController",
    .thumbSizeKey = "CanvasThumbSize",
    .treeStartWidth = 167,
    .addFilePatterns = kCanvasFiles,
    .drawsThumbnail = false,
    .deleteNeedsUnindexed = true,
    .itemMenuWithoutRenameAndTags = false,
    .buttonsForLinksAndCanvasRoot = true,
    .deletesFoldersToTrash = true,
    .runTagsDialog = &RunMyCanvasTagsDialog,
    .tabsPeerClass = kVrimCanvasTabsPeerClass,
    .indexTypeBit = 0x08,
    .libraryExtension = "vrimmat",
    .listRowMenu = true,
};
