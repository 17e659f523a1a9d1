// The designs grid of the design library: the library grid with the designs' item menu (rename,
// delete to the Trash, reveal, move, favourites, tags, instructions). While a folder is being set
// the grid ignores the mouse.
//
// What the item commands need of the designs view (its manager, its tree, its favourites, the
// program's file manager and help window) comes through the item actions; a command whose action
// is not given is greyed out in the menu and not handled.
#pragma once

#include <cstdint>
#include <functional>

#include "library/CDV_VrimControlMyLibraryThumbnails.h"
#include "ui/CDV_Menu.h"

class CDV_Path;
class CDV_VrimMyLibraryTagsOwner;

// The item menus and their commands.
inline constexpr const char* kDV_DesignItemMenu = "IDR_CMENU_SVG_THUMB";
inline constexpr const char* kDV_DesignFavoriteItemMenu = "IDR_CMENU_SVG_THUMB_FAVORITES";
constexpr int64_t kDV_ItemRename = DV_FourCC("mRen");
constexpr int64_t kDV_ItemDelete = DV_FourCC("mDel");
constexpr int64_t kDV_ItemReveal = DV_FourCC("mRvl");
constexpr int64_t kDV_ItemMove = DV_FourCC("mMov");
constexpr int64_t kDV_ItemFavorite = DV_FourCC("mFav");
constexpr int64_t kDV_ItemUnfavorite = DV_FourCC("mFvX");
constexpr int64_t kDV_ItemEditTags = DV_FourCC("mEtg");
constexpr int64_t kDV_ItemHelp = DV_FourCC("mHlp");
// The message of a failed move to the Trash (with the system's error number).
constexpr int kDV_ItemTrashFailedId = 3149;
// The message of a move to another folder that did not happen.
constexpr int kDV_ItemMoveFailedId = 3034;

// What the designs view does for the item commands; empty members leave their command off.
struct SDV_LibraryItemActions
{
  std::function<bool(CDV_VrimFileEntry* entry)> rename;
  std::function<bool(CDV_VrimFileEntry* entry)> reveal;
  // The folder the move's folder panel starts in (the collection's own folder); empty: no move.
  std::function<CDV_Path()> moveStart;
  // Moves the entry's file by the collection's own rule (the pattern and canvas grids); unset: the
  // item menu's move stays off there.
  std::function<bool(CDV_VrimFileEntry* entry)> move;
  std::function<bool(CDV_VrimFileEntry* entry)> addFavorite;
  std::function<bool(CDV_VrimFileEntry* entry)> removeFavorite;
  // After a file went to the Trash or to another folder: the collection forgets the entry, then
  // the folder is shown again from the disk.
  std::function<void(CDV_VrimFileEntry* entry)> forgetEntry;
  std::function<void()> refreshFolder;
  // Shows the extracted instructions' page in the help window.
  std::function<bool(const CDV_Path& page)> showHelp;
  // Told when the tags of an entry were saved (null: the index is not updated).
  CDV_VrimMyLibraryTagsOwner* tagsOwner = nullptr;
};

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
  // Pops up the item menu (the favourites' one inside the favourites folder) at the point.
  bool ContextMenu(CDV_VrimFileEntry* item, int64_t x, int64_t y) override;

  // Loads the item menu for the entry and sets its items' states: "mHlp" on when the entry has
  // instructions, "mDel" off for built-in or read-only items, "mEtg" on for SVG and own designs,
  // every command off whose action is missing. False when the menu cannot be loaded.
  bool PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu);
  // Whether the command can run for the entry now.
  bool CanRunItemCommand(CDV_VrimFileEntry* item, int64_t code);
  // Runs the menu's command on the menu's item; whether it was handled.
  int64_t OnItemCommand(int64_t code);

  // The item commands.
  bool RenameItem(CDV_VrimFileEntry* entry);
  // Moves the file to the Trash (a link goes itself, never its target); on failure the message
  // 3149 and nothing else changes; then the collection forgets the entry and the folder is shown
  // again.
  bool DeleteItem(CDV_VrimFileEntry* entry);
  bool RevealItem(CDV_VrimFileEntry* entry);
  // Asks for a folder (starting in the collection's folder) and moves the file there, never over
  // an item of the same name (message 3034); then the folder is shown again.
  bool MoveItem(CDV_VrimFileEntry* entry);
  bool AddItemToFavorites(CDV_VrimFileEntry* entry);
  bool RemoveItemFromFavorites(CDV_VrimFileEntry* entry);
  // The tags window for the entry.
  bool EditItemTags(CDV_VrimFileEntry* entry);
  // Projects and own designs only: the instructions are extracted into a fresh folder of the
  // program's temporary folder and their "index.html" goes to the help window.
  bool ShowInstructions(CDV_VrimFileEntry* entry);

  SDV_LibraryItemActions& GetItemActions() { return m_Actions; }
  void SetMenuTarget(CDV_VrimFileEntry* entry) { m_pContextItem = entry; }

private:
  // The entry's file went elsewhere: the collection forgets it and the folder is shown again.
  void ForgetMovedEntry(CDV_VrimFileEntry* entry);

  SDV_LibraryItemActions m_Actions;
};
