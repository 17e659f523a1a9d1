// The base of the library views: one tab of the library window, a collection's folder tree on
// the left, a split bar, and the items of the chosen folder in a thumbnail pane filling the rest.
//
// The base lays out the two panes and the bar (the bar is 7 points wide; the panes are never
// narrower or lower than 10 points), moves the split (keeping the tree's width in the
// preferences, per view kind), and declares the operations through which the window, the tree
// pane and the thumbnail pane talk to the view. Members fill in the collection's behaviour.
#pragma once

#include <functional>

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "library/internal/CDV_VrimControlMyLibrarySplitBar.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_Menu.h"

class CDV_VrimMyLibraryTreeView;
class CDV_VrimMyLibraryUI;
class CDV_VrimMyLibraryViewManager;
class CDV_VrimObject;

// The gap between the tree pane and the thumbnail pane (the split bar's width).
inline constexpr int64_t kVrimLibrarySplitGap = 7;
// The smallest width and height of a pane.
inline constexpr int64_t kVrimLibraryPaneMinimum = 10;
// The control id of the split bar's view in a view's layout.
inline constexpr int64_t kVrimLibrarySplitBarId = DV_FourCC("sbMl");

// The window's tab menu: the items a view's menu keeps each time it opens, and its commands.
inline constexpr int64_t kVrimTabMenuKeptItems = 4;
inline constexpr int64_t kVrimTabCommandReload = DV_FourCC("mLRl");
inline constexpr int64_t kVrimTabCommandImportShapes = DV_FourCC("mLIm");
inline constexpr int64_t kVrimTabCommandLoadFont = DV_FourCC("mFld");
// The title of the fonts view's last tab menu item.
inline constexpr const char* kVrimTabLoadFontTitle = "Load Font";

// View kinds.
inline constexpr int64_t kVrimLibraryViewDesigns = 1;
inline constexpr int64_t kVrimLibraryViewFonts = 3;
inline constexpr int64_t kVrimLibraryViewProjects = 4;

// Declares the layouts of the library views and their tree panes with the window layer.
bool DeclareMyLibraryViewLayouts();

// The preference key of a view kind's tree width ("MyLibrarySplit<kind>").
std::string LibrarySplitPreferenceKey(int64_t viewKind);

class CDV_VrimMyLibraryViewUI : public CDV_Dialog, public CDV_VrimMyLibrarySplitOwner
{
public:
  // `window` owns the view; `workspace` is handed to the panes; `title` is the tab's text.
  CDV_VrimMyLibraryViewUI(CDV_VrimMyLibraryUI* window, void* workspace, const char* title);
  ~CDV_VrimMyLibraryViewUI() override;

  // Lays out the panes for the new size (see the header comment); 0.
  int64_t OnSize(int64_t width, int64_t height) override;

  // ---- the view's operations, in order
  virtual int64_t GetLibraryKind();
  virtual const CDV_String& GetTitle();
  virtual int64_t ReservedHook1() { return 0; }
  // Places an item in the open design (members).
  virtual void PlaceObjects(CDV_VrimObject* item);
  // Opens an item (members).
  virtual void OpenEntry(CDV_VrimFileEntry* entry);
  virtual int64_t ReservedHook2() { return 0; }
  virtual CDV_VrimMyLibraryTreeView* GetTreeView() = 0;
  virtual CDV_Dialog* GetThumbView() = 0;
  // The tree pane takes its width plus `delta`, the bar and the thumbnail pane follow; the new
  // width is kept in the preferences.
  virtual void MoveSplit(int64_t delta);
  virtual CDV_VrimMyLibraryViewManager* GetManager();
  virtual CDV_Menu* GetContextMenu();
  // Members handle the tree menu's commands; 0 in the base.
  virtual int64_t OnMenuCommand(int64_t code);
  virtual void ShowTreeContextMenu(CDV_NativeEvent event);
  // Runs each time before the window's tab menu (the view's menu) opens: the menu keeps its
  // first four items, so that items added at an earlier opening never pile up; the fonts view
  // then appends a separator and "Load Font" ("mFld"). Nothing for a null menu.
  virtual void UpdateTabMenu(CDV_Menu* menu);
  virtual void OnViewNotification() {}
  virtual void* GetWorkspace();
  virtual const CDV_Path& GetLibraryPath();
  virtual bool ReservedQuery1() { return true; }
  virtual bool Unload();
  virtual bool Reload();
  virtual bool Clear();
  // Copies the file into the folder; 0 in the base.
  virtual bool CopyFileToFolder(const CDV_Path& path, CDV_VrimFileEntry* folder);
  virtual bool IsViewBusy();
  virtual void ShowFolder(CDV_VrimFileEntry* entry);
  virtual bool AddToFavorites(CDV_VrimFileEntry* entry, bool refreshTree);
  virtual bool RemoveFromFavorites(CDV_VrimFileEntry* entry);
  virtual bool ShowSearchResult(const char* text);
  virtual bool UpdateEntryTags(CDV_VrimFileEntry* entry);
  virtual CDV_VrimFileEntrySelection* GetSelection();
  virtual bool GetViewFlag();
  virtual void SetViewFlag(bool value);
  virtual bool SelectFile(const CDV_Path& path, uint64_t flags);
  virtual bool ReloadTestFolder();
  virtual void AddSelectedFontToFavorites() {}
  virtual void RemoveSelectedFontFromFavorites() {}
  virtual bool ReservedQuery2() { return true; }
  virtual int64_t ReservedQuery3() { return 0; }
  // The folder of `path` below `folder`, made on disk (and given a tree row) level by level
  // where missing; `folder` itself when the tree shows no row for it; null when a level cannot
  // be made.
  virtual CDV_VrimFileEntry* FindOrCreateFolderRow(const CDV_Path& path, CDV_VrimFileEntry* folder);

  // ---- the split bar
  void OnSplitBarDragged(int64_t delta) override { MoveSplit(delta); }
  int64_t GetSplitAreaWidth() override { return m_nViewWidth; }
  CDV_VrimControlMyLibrarySplitBar& GetSplitBar() { return m_SplitBar; }

  // ---- state
  CDV_VrimFileEntry* GetCurrentFolder() const { return m_pCurrentFolder; }
  void ClearCurrentFolder() { m_pCurrentFolder = nullptr; }
  CDV_VrimMyLibraryUI* GetWindow() const { return m_pWindow; }
  // The geometry of the last layout: tree width, thumbnail pane left and width, pane height.
  int64_t GetTreeWidth() const { return m_nTreeWidth; }
  int64_t GetThumbLeft() const { return m_nTreeWidth + kVrimLibrarySplitGap; }
  int64_t GetThumbWidth() const { return m_nThumbWidth; }
  int64_t GetPaneHeight() const { return m_nPaneHeight; }
  int64_t GetTopOffset() const { return m_nTopOffset; }
  void SetTopOffset(int64_t offset) { m_nTopOffset = offset; }
  // The tree width from the preferences (the default when none is kept, or when it would leave
  // the bar within 20 points of an edge of a view `viewWidth` wide).
  int64_t SavedTreeWidth(int64_t defaultWidth, int64_t viewWidth) const;
  // The entry the thumbnail pane shows (the members hand it to their pane).
  CDV_VrimFileEntry* GetShownFolder() const { return m_pShownFolder; }
  // The folder is about to be freed: when it or a folder below it is the current folder, the
  // view lets go of it; when it or a folder below it is shown, the selection is emptied and the
  // thumbnail pane shows nothing.
  void LetGoOfFolder(CDV_VrimFileEntry* folder);
  // The subfolders of `folder` are about to be freed and read again by `replace`: the view lets
  // go of each (LetGoOfFolder) and the collection forgets every entry below them (favourites,
  // recent downloads and a search list them by reference); a folder still shown (favourites,
  // recent downloads, a search result) leaves the thumbnail pane and the selection until
  // `replace` has run and then shows again with what is left.
  void ReplaceSubfolders(CDV_VrimFileEntry* folder, const std::function<void()>& replace);

protected:
  // Shows the folder in the thumbnail pane (null: nothing); members pass it to their pane.
  virtual void ShowInThumbPane(CDV_VrimFileEntry* folder);
  // Applies the geometry to the panes and the bar (those that have a native view).
  void PlacePanes();

  CDV_Menu m_ReservedMenus[2];
  CDV_VrimFileEntry* m_pCurrentFolder = nullptr;
  uint8_t m_bBusy = 0;
  CDV_VrimControlMyLibrarySplitBar m_SplitBar;
  void* m_pWorkspace;
  uint8_t m_bViewFlag = 1;
  int64_t m_nViewKind = 0;
  int64_t m_nTopOffset = 0;
  std::unique_ptr<CDV_Menu> m_pContextMenu;
  std::unique_ptr<CDV_VrimFileEntrySelection> m_pSelection;
  CDV_VrimMyLibraryUI* m_pWindow;
  CDV_Path m_LibraryPath;
  CDV_String m_strTitle;
  DV_RECT m_InitialFrame;
  // The current geometry.
  int64_t m_nViewWidth = 0;
  int64_t m_nViewHeight = 0;
  int64_t m_nTreeWidth = 212;
  int64_t m_nThumbWidth = 0;
  int64_t m_nPaneHeight = 0;
  CDV_VrimFileEntry* m_pShownFolder = nullptr;
};
