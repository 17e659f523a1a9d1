// The library thumbnail grid as a control: the grid of CDV_VrimControlMyLibraryThumbnailsUI
// bound to its native view (one of the CDVNS_VrimMyLibraryThumbNSView_ classes) inside its own
// scroll view, with the mouse: selection (a plain click selects one item, Shift extends from
// the anchor, Control toggles), the rubber band, the enlarged hover picture with its one-second
// timer, and dragging the selection onto the mat. A double click opens its item once: the
// release that ends it opens nothing more. Return or Enter opens the chosen items once each
// (the item last pressed when none is chosen).
//
// Mouse points are view points relative to the visible area (x from the left edge, y from the
// top of what is shown). The grid of the base class only remembers presses; the collection
// grids choose what a press and a release do.
#pragma once

#include <cstdint>
#include <functional>

#include "library/internal/CDV_VrimControlMyLibraryThumbScrollView.h"
#include "library/internal/CDV_VrimControlMyLibraryThumbnailsUI.h"
#include "ui/CDV_ControlScrollView.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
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

// What the owning view does for the item commands; empty members leave their command off.
struct SDV_LibraryItemActions
{
  std::function<bool(CDV_VrimFileEntry* entry)> rename;
  std::function<bool(CDV_VrimFileEntry* entry)> reveal;
  // The folder the move's folder panel starts in (the collection's own folder); empty: no move.
  std::function<CDV_Path()> moveStart;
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


// A fresh folder of its own inside the folder `parent` of the program's temporary folder (made
// when missing); empty when none can be made.
CDV_Path MakeFreshTempFolder(const char* parent);

// A drag starts after the mouse moved more than this many points from the press.
constexpr int64_t kDV_LibraryDragDistance = 20;

class CDV_VrimControlMyLibraryThumbnails : public CDV_VrimControlMyLibraryThumbnailsUI,
                                           public CDV_ControlScrollViewContent,
                                           public CDV_VrimMyLibraryThumbViewEvents
{
public:
  explicit CDV_VrimControlMyLibraryThumbnails(CDV_VrimMyLibraryThumbView* ownerPane = nullptr);
  // Stops the hover timer and drops a drag record still held.
  ~CDV_VrimControlMyLibraryThumbnails() override;

  // ---- the control
  void WrapNative(CDV_NativeView view) override;
  CDV_NativeView GetNativeView() override;
  bool OnInit() override;
  void GetContentSize(int64_t& width, int64_t& height) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;
  void Redraw() override;
  // The scroll view moved: the rows are laid out again (no reset, no forced render).
  void Refresh(bool redraw) override;
  void OnViewResized() override;
  void OnViewMouseDown(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseDragged(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewMouseMoved(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewDoubleClick(int64_t x, int64_t y, uint64_t flags) override;
  void OnViewOtherMouseDown(int64_t x, int64_t y, uint64_t flags) override;

  // ---- the grid
  bool SetFolder(CDV_VrimFileEntry* folder) override;
  void SetZoom(double zoom) override;
  void GetVisibleSize(int64_t& width, int64_t& height) override;
  int64_t GetScrollOffsetY() override;
  void SetScrollPos(int64_t position) override;
  bool ActivateAt(int64_t x, int64_t y) override;

  // ---- the mouse, in the order the views call them
  // Stores the point and the pressed index; 0.
  virtual int64_t OnMouseDown(int64_t x, int64_t y, uint64_t flags);
  // The selection rules of a press: see the file comment. Whether an item was pressed.
  virtual bool SelectAt(int64_t x, int64_t y, uint64_t flags);
  // Marks the double click; true.
  virtual bool OnDoubleClick(int64_t x, int64_t y, uint64_t flags);
  // Stores the point; 0.
  virtual int64_t OnMouseUp(int64_t x, int64_t y, uint64_t flags);
  // The release by tracking state: opens the item pressed and released on, ends a modifier
  // click, a drag (clearing the selection; false) or a rubber band.
  virtual bool ReleaseAt(int64_t x, int64_t y);
  // The item's context menu (ContextMenu); false where there is no item.
  virtual bool OnRightMouseDown(int64_t x, int64_t y, uint64_t flags);
  // Drag start, rubber band or hover; see the file comment.
  virtual bool OnMouseMove(int64_t x, int64_t y);
  // The designs grid acts on an expand request and animates; nothing here.
  virtual void HandleExpandRequest();
  virtual void StepAnimation();
  // Pops up the item's menu at the point (PrepareItemMenu); the chosen command goes to
  // OnItemCommand. False when the grid has no menu for the item.
  virtual bool ContextMenu(CDV_VrimFileEntry* item, int64_t x, int64_t y);

  // ---- the item menu ("IDR_CMENU_SVG_THUMB", in the favourites "IDR_CMENU_SVG_THUMB_FAVORITES")
  // Loads the item menu for the entry and sets its items' states; false here (no menu).
  virtual bool PrepareItemMenu(CDV_VrimFileEntry* item, CDV_Menu& menu);
  // Whether the command can run for the entry now; false here.
  virtual bool CanRunItemCommand(CDV_VrimFileEntry* item, int64_t code);
  // Runs the menu's command on the menu's item (when CanRunItemCommand allows it); 1 when it was
  // carried out, 0 otherwise.
  int64_t OnItemCommand(int64_t code);
  // The item commands; false when they did not happen.
  virtual bool RenameItem(CDV_VrimFileEntry* entry);
  // Moves the file to the Trash (a link goes itself, never its target); on failure the message
  // 3149 and nothing else changes; then the collection forgets the entry and the folder is shown
  // again.
  virtual bool DeleteItem(CDV_VrimFileEntry* entry);
  virtual bool RevealItem(CDV_VrimFileEntry* entry);
  // Asks for a folder (starting in the collection's folder) and moves the file there, never over
  // an item of the same name (message 3034); then the folder is shown again.
  virtual bool MoveItem(CDV_VrimFileEntry* entry);
  virtual bool AddItemToFavorites(CDV_VrimFileEntry* entry);
  virtual bool RemoveItemFromFavorites(CDV_VrimFileEntry* entry);
  virtual bool EditItemTags(CDV_VrimFileEntry* entry);
  virtual bool ShowInstructions(CDV_VrimFileEntry* entry);
  SDV_LibraryItemActions& GetItemActions() { return m_ItemActions; }
  void SetMenuTarget(CDV_VrimFileEntry* entry) { m_pContextItem = entry; }

  // The same operations under the names the pattern and canvas libraries use.
  // GetSnapshot: laid out with a forced render, what the view shows of the display picture.
  CDV_CGImageRef GetSnapshot() { return GetVisibleImage(); }
  bool ShowContextMenu(CDV_VrimFileEntry* item, int64_t x, int64_t y) { return ContextMenu(item, x, y); }
  bool OnRightClick(int64_t x, int64_t y, uint64_t flags) { return OnRightMouseDown(x, y, flags); }
  void HandleHoverTimer() { OnHoverTimer(); }
  int64_t GetMouseOffsetY() { return GetScrollOffsetY(); }
  void SetScrollY(int64_t y) { SetScrollPos(y); }
  void RenderVisibleItems(bool force) { RenderAtlas(force); }

  void BeginTracking(TrackingState state);
  void EndTracking();
  void TrackRubberBand(int64_t x, int64_t y);
  // One step of the hover timer: while the mouse is outside the view the countdown runs down;
  // at 0 the timer stops and the enlarged picture goes.
  void OnHoverTimer() override;
  // The native drag of the token ended (dropped or not): the record, if the mat did not take it,
  // is dropped, and the selection cleared.
  void DragEnded(uint64_t token) override;
  // Return or Enter: the chosen items, in their order, or else the item last pressed, each
  // opened once through the pane; false (the key goes on) when there is none.
  bool OnOpenKey() override;

  TrackingState GetTrackingState() const { return m_nTracking; }
  uint64_t GetDragToken() const { return m_nDragToken; }
  CDV_VrimFileEntry* GetHovered() const { return m_pHovered; }
  int64_t GetHoveredIndex() const { return m_nHoveredIndex; }
  int64_t GetHoverCountdown() const { return m_nHoverCountdown; }
  void SetHoverSuspended(bool suspended) { m_bHoverSuspended = suspended ? 1 : 0; }
  CDV_VrimControlMyLibraryThumbScrollView& GetThumbScrollView() { return m_ScrollView; }
  // Whether the mouse lies inside the view (the peer's answer; tests may replace it).
  virtual bool IsPointerInside();

protected:
  CDVNS_VrimMyLibraryThumbNSViewControl_Impl* Peer() const;
  // The pane's info line shows the item (null clears it).
  void ShowInfo(CDV_VrimFileEntry* item);
  void StartDrag();
  void ScrollToTop();
  // The entry's file went elsewhere: the collection forgets it and the folder is shown again.
  void ForgetMovedEntry(CDV_VrimFileEntry* entry);
  // Whether the entry is in the favourites folder's menu (the grid shows the favourites).
  bool ShowsFavorites() const;

  SDV_LibraryItemActions m_ItemActions;

  int64_t m_nMouseX = 0;  // the last point the control part was given
  int64_t m_nMouseY = 0;
  uint64_t m_nDragToken = 0;  // the drag under way, or 0
  // A double click came: the release that follows ends it and opens nothing (its first release
  // opened the item already).
  bool m_bReleaseEndsDoubleClick = false;
  CDV_VrimControlMyLibraryThumbScrollView m_ScrollView{this};
};
