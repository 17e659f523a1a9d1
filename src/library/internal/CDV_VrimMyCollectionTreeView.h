// The folder tree pane of the pattern and canvas libraries: the collection's folders (rows
// labelled "Name (3)" with their file counts) over four buttons: add folder, delete folder, add
// files, reload. Choosing a folder shows its files in the thumbnail pane and switches the first
// three buttons by the folder's kind. The pattern window's image pane has one button instead,
// which opens an image file as a pattern.
//
// Deleting asks first; a pattern folder is deleted only when empty, a canvas folder (a linked
// folder: its link) goes to the Trash; a refusal shows message 3033 and keeps everything.
#pragma once

#include <vector>

#include <cstdint>

#include "library/internal/CDV_VrimMyCollectionTraits.h"
#include "library/CDV_VrimMyLibraryTreeView.h"
#include "ui/CDV_ControlStaticText.h"

inline constexpr int64_t kVrimButtonBrowseImage = DV_FourCC("bBrs");
// The image that cannot be read as a pattern (title, text).
inline constexpr int kVrimImageNotReadTitle = 3022;
inline constexpr int kVrimImageNotReadText = 3023;
// The title of the image panel.
inline constexpr int kVrimAddImagesTitle = 2171;

// What the tree pane asks of the library pane that holds it.
class CDV_VrimMyCollectionTreeOwner
{
public:
  virtual ~CDV_VrimMyCollectionTreeOwner() = default;
  // The thumbnail pane shows the folder (null: nothing).
  virtual void ShowFolder(CDV_VrimFileEntry* folder) = 0;
  // The collection is read again and the tree filled anew.
  virtual void ReloadCollection() = 0;
  // Files chosen by the user are added to the folder; whether any was.
  virtual bool AddFilesToFolder(CDV_VrimFileEntry* folder) = 0;
  // An image pattern opened in the image pane (the pane owns it from now on).
  virtual void AddImageEntry(CDV_VrimFileEntry* entry) = 0;
  // The folders were deleted (their entries are gone): nothing of them may be used any more.
  virtual void ForgetFolders(const std::vector<CDV_VrimFileEntry*>& gone) { (void)gone; }
};

// The collection tree's control: the pattern tree has no folder menu.
class CDV_VrimControlMyCollectionTree : public CDV_VrimControlMyLibraryTree
{
public:
  explicit CDV_VrimControlMyCollectionTree(const CDV_VrimMyCollectionTraits& traits) : m_Traits(traits) {}
  void OnRowContextMenu(DV_HTREEITEM row, int64_t x, int64_t y, CDV_NativeEvent event) override;

  // The tree's operations under the names the pattern and canvas libraries use.
  void OnContextMenu(DV_HTREEITEM row, int64_t x, int64_t y, CDV_NativeEvent event) { OnRowContextMenu(row, x, y, event); }
  bool OnFolderMenuCommand(int64_t code) { return OnContextCommand(code); }
  int64_t CompareEntries(CDV_VrimFileEntry* a, CDV_VrimFileEntry* b) { return CompareRows(a, b); }
  void OnItemActivated(DV_HTREEITEM row) { OnRowActivated(row); }
  // The first row below `start` (the top rows for null), depth first, that shows the entry.
  DV_HTREEITEM FindItemOfEntry(CDV_VrimFileEntry* entry, DV_HTREEITEM start) { return FindRowOfEntry(this, entry, start); }
  // A row for the folder under the parent row (top level for null), labelled with its name and
  // file count; null for no folder.
  DV_HTREEITEM InsertFolderItem(CDV_VrimFileEntry* folder, DV_HTREEITEM parent) { return InsertFolderRow(this, folder, parent); }

private:
  const CDV_VrimMyCollectionTraits& m_Traits;
};

class CDV_VrimMyCollectionTreeView : public CDV_VrimMyLibraryTreeView
{
public:
  // `imageVariant`: the image pane's single button.
  CDV_VrimMyCollectionTreeView(CDV_VrimMyCollectionTreeOwner* owner, const CDV_VrimMyCollectionTraits& traits,
                               bool imageVariant = false);
  ~CDV_VrimMyCollectionTreeView() override;

  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  int64_t OnSize(int64_t width, int64_t height) override;

  CDV_VrimControlMyLibraryTree* GetTreeControl() override { return &m_Tree; }
  // Keeps the folder, has it shown and switches the buttons by its kind.
  void OnFolderPicked(CDV_VrimFileEntry* entry) override;
  void AddFolder(CDV_VrimFileEntry* folder) override;
  void DeleteFolder(CDV_VrimFileEntry* folder) override;
  void AddFiles(CDV_VrimFileEntry* folder) override;
  // The collection is read again; the folder of the chosen row's path is chosen again.
  void ReloadKeepingSelection() override;
  // Opens an image file as a pattern for the image pane; message 3022/3023 when it cannot be read.
  void BrowseImage();
  // Chooses the folder's row and shows the folder.
  // Chooses the folder's row and shows the folder (null: no row, nothing shown).
  void SelectFolder(CDV_VrimFileEntry* folder);
  // The folder-selection step: the pane shows the folder and the buttons follow its kind.
  void OnFolderSelected(CDV_VrimFileEntry* folder) { OnFolderPicked(folder); }
  // Labels the folder's row (found from the folder when not given) with its name and file
  // count, and with `recursive` those of its sub-folders; the tree's choice stays as it is.
  void UpdateItemLabels(DV_HTREEITEM row, CDV_VrimFileEntry* folder, bool recursive);

  // The layout the pane is made from.
  const char* GetLayoutName() const;
  CDV_VrimFileEntry* GetCurrentFolder() const { return m_pCurrentFolder; }
  CDV_ControlButton& GetButton(int64_t id);
  const CDV_VrimMyCollectionTraits& GetTraits() const { return m_Traits; }

private:
  // Removes a deleted folder's row and entry; the thumbnail pane lets go of it.
  void DropDeletedFolder(CDV_VrimFileEntry* folder);

  CDV_VrimMyCollectionTreeOwner* m_pOwner;
  const CDV_VrimMyCollectionTraits& m_Traits;
  bool m_bImage;
  CDV_VrimControlMyCollectionTree m_Tree;
  CDV_ControlButton m_buttonAddFolder;
  CDV_ControlButton m_buttonDeleteFolder;
  CDV_ControlButton m_buttonAddFile;
  CDV_ControlButton m_buttonReload;
  CDV_ControlButton m_buttonBrowse;
  CDV_VrimFileEntry* m_pCurrentFolder = nullptr;
};

// The tree panes and trees under the libraries' own names: one class serves both libraries and
// the image pane (made with the image flag).
using CDV_VrimMyPatternsTreeView = CDV_VrimMyCollectionTreeView;
using CDV_VrimMyPatternsTreeView_MyPatterns = CDV_VrimMyCollectionTreeView;
using CDV_VrimMyPatternsTreeView_Image = CDV_VrimMyCollectionTreeView;
using CDV_VrimMyCanvasTreeView = CDV_VrimMyCollectionTreeView;
using CDV_VrimMyCanvasTreeView_MyCanvas = CDV_VrimMyCollectionTreeView;
using CDV_VrimControlMyPatternsTree = CDV_VrimControlMyCollectionTree;
using CDV_VrimControlMyPatternsTree_MyPatterns = CDV_VrimControlMyCollectionTree;
using CDV_VrimControlMyCanvasTree = CDV_VrimControlMyCollectionTree;
using CDV_VrimControlMyCanvasTree_MyCanvas = CDV_VrimControlMyCollectionTree;

// The states of add folder (and add files) and delete folder for a folder kind in a library;
// false when the kind leaves the buttons as they are.
bool CollectionButtonStates(const CDV_VrimMyCollectionTraits& traits, int32_t folderKind, bool& add, bool& remove);

// Declares the tree panes' layouts with the window layer.
bool DeclareMyCollectionTreeViewLayouts();
