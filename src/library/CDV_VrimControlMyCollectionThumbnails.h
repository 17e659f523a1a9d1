// The thumbnail grid of the pattern and canvas libraries: the library grid (one renderer and
// atlas for every collection) showing the items of the chosen folder, where a press chooses the
// item under it (or nothing), the hover enlarges an item's picture and a right click opens the
// item menu ("IDR_CMENU_SVG_THUMB", in the favourites folder "IDR_CMENU_SVG_THUMB_FAVORITES").
//
// Menu rules: the instructions item is left out; renaming and editing the tags need an item that
// is not read-only (the pattern menu outside the favourites has neither); deleting needs one that
// is not read-only, for canvases also one the library index does not flag. A deleted file goes
// to the Trash. Commands whose action the pane does not give stay greyed out.
#pragma once

#include <cstdint>
#include <functional>

#include "library/CDV_VrimControlMyLibraryThumbListView.h"
#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "library/internal/CDV_VrimMyCollectionTraits.h"
#include "library/entries/CDV_VrimFileEntry.h"

// The pattern thumbnail's square and its place in the 100-pixel slot.
inline constexpr int64_t kDV_PatternPictureSide = 80;
inline constexpr int64_t kDV_PatternPictureInset = 8;

// What the pane does for the grid; empty members leave their command off.
struct SDV_CollectionGridActions
{
  // The item chosen by a press (null when the press hit nothing).
  std::function<void(CDV_VrimFileEntry* entry)> itemChosen;
  // The item commands (rename, reveal, move, favourites, forgetting an entry and showing the
  // folder again after a delete or a move, the tags' owner): the grid's own item actions.
  SDV_LibraryItemActions& items;
};

class CDV_VrimControlMyCollectionThumbnails : public CDV_VrimControlMyLibraryThumbnails
{
public:
  CDV_VrimControlMyCollectionThumbnails(CDV_VrimMyLibraryThumbView* ownerPane, const CDV_VrimMyCollectionTraits& traits);
  ~CDV_VrimControlMyCollectionThumbnails() override;

  // Shows the folder (null: nothing) with a forced render, scrolled to the top; true.
  bool SetFolder(CDV_VrimFileEntry* folder) override;

  // ---- the mouse: a press chooses, nothing else selects, drags or opens
  int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  bool SelectAt(int64_t x, int64_t y, uint64_t flags) override;
  // Return and Enter go on to the window (a press chooses here; OK takes the choice).
  bool OnOpenKey() override { return false; }
  bool OnDoubleClick(int64_t x, int64_t y, uint64_t flags) override;
  int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  bool ReleaseAt(int64_t x, int64_t y) override;

  // The item under the point is marked and goes to the pane (null when none); true.
  bool ChooseAt(int64_t x, int64_t y);
  // Marks the item of the shown folder (tinted as the library grid tints its selection) and
  // scrolls the least that brings its row wholly into view (its row to the top when it lies
  // above); the window does this for the item it opens on. False, and nothing marked, when the
  // folder does not hold the item.
  bool SelectFile(CDV_VrimFileEntry* entry);
  // The index of the marked item in the shown folder (-1: none).
  int64_t GetMarkedIndex() const;
  // The library grid's layout, with the marked item tinted again.
  void Layout(bool reset, bool forceRender) override;
  // Loads the item menu for the entry with the rules of the file comment; false when it cannot
  // be loaded or there is no entry.
  bool PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu) override;
  bool CanRunItemCommand(CDV_VrimFileEntry* item, int64_t code) override;
  // The item's menu popped up at (x, y) of another view (the list's rows); the chosen command
  // runs on the item as from the grid. False when there is no menu for the item.
  bool ShowItemMenuIn(CDV_VrimFileEntry* item, int64_t x, int64_t y, CDV_NativeView view);
  // The collection's tags window for the entry.
  bool EditItemTags(CDV_VrimFileEntry* entry) override;

  // Patterns: the item's thumbnail on white in the square 4 in from the edges of the caller's
  // picture (`width` x `height` 32-bit pixels, 4 x width bytes a row), after the item read its
  // contents; false (nothing drawn) without the item, when it cannot be read, or for canvases.
  bool DrawItemImage(int64_t index, int64_t width, int64_t height, uint8_t* pixels);

  SDV_CollectionGridActions& GetActions() { return m_Actions; }
  const CDV_VrimMyCollectionTraits& GetTraits() const { return m_Traits; }

  // Patterns draw their thumbnail into an 80-pixel square placed unscaled 8 into the slot;
  // canvases draw their image into the whole square, placed scaled to 80 pixels 10 in.
  void GetPicturePlace(int64_t& drawnSide, int64_t& inset, int64_t& placedSide) const override;

protected:
  // Patterns: the item's thumbnail; canvases: its image; on white with black lines of 2.
  bool DrawPictureIntoScratch(int64_t index) override;

private:
  // Marks the item at the index (none for -1) and composes the grid again.
  void MarkIndex(int64_t index, CDV_VrimFileEntry* entry);

  SDV_CollectionGridActions m_Actions;
  CDV_VrimFileEntrySelection m_Marked;
  const CDV_VrimMyCollectionTraits& m_Traits;
};

// The twins.
class CDV_VrimControlMyPatternsThumbnails : public CDV_VrimControlMyCollectionThumbnails
{
public:
  explicit CDV_VrimControlMyPatternsThumbnails(CDV_VrimMyLibraryThumbView* ownerPane = nullptr)
      : CDV_VrimControlMyCollectionThumbnails(ownerPane, kVrimPatternsTraits)
  {
  }
};

class CDV_VrimControlMyCanvasThumbnails : public CDV_VrimControlMyCollectionThumbnails
{
public:
  explicit CDV_VrimControlMyCanvasThumbnails(CDV_VrimMyLibraryThumbView* ownerPane = nullptr)
      : CDV_VrimControlMyCollectionThumbnails(ownerPane, kVrimCanvasTraits)
  {
  }
};

// The grids of the library panes and of the pattern window's image pane are the same grid.
using CDV_VrimControlMyPatternsThumbnails_MyPatterns = CDV_VrimControlMyPatternsThumbnails;
using CDV_VrimControlMyPatternsThumbnails_Image = CDV_VrimControlMyPatternsThumbnails;
using CDV_VrimControlMyCanvasThumbnails_MyCanvas = CDV_VrimControlMyCanvasThumbnails;
// The grid's parts are the library grid's: its item interface, grid state, list and scroll view.
using CDV_VrimControlMyPatternsThumbView = CDV_VrimControlMyLibraryThumbView;
using CDV_VrimControlMyCanvasThumbView = CDV_VrimControlMyLibraryThumbView;
using CDV_VrimControlMyPatternsThumbnailsUI = CDV_VrimControlMyLibraryThumbnailsUI;
using CDV_VrimControlMyCanvasThumbnailsUI = CDV_VrimControlMyLibraryThumbnailsUI;
using CDV_VrimControlMyPatternsThumbListView = CDV_VrimControlMyLibraryThumbListView;
using CDV_VrimControlMyCanvasThumbListView = CDV_VrimControlMyLibraryThumbListView;
using CDV_VrimControlMyPatternsThumbScrollView = CDV_VrimControlMyLibraryThumbScrollView;
using CDV_VrimControlMyCanvasThumbScrollView = CDV_VrimControlMyLibraryThumbScrollView;
