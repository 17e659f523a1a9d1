// The folder tree of a library pane: a tree control whose rows carry the folder entries of a
// collection tree.
//
// Folder rows are labelled with their item counts ("Name (3)"), rows sort by name ignoring case,
// a picked or activated row fires the pick event and an expanding row the expand event, both with
// the row's entry. A right click shows the folder menu ("IDR_CMENU_SVG_TREE") with its commands
// switched by the folder's kind and hands the chosen command to the owning pane. Folders dropped on
// a folder move on disk (never over an existing entry) and in the tree.
#pragma once

#include <cstdint>
#include <string>

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_ControlTree.h"
#include "ui/CDV_Menu.h"

class CDV_VrimMyLibraryTreeView;

// The folder menu's resource and its commands.
inline constexpr const char* kVrimLibraryTreeMenu = "IDR_CMENU_SVG_TREE";
inline constexpr int64_t kVrimCommandAddFolder = DV_FourCC("mFad");
inline constexpr int64_t kVrimCommandRenameFolder = DV_FourCC("mFrn");
inline constexpr int64_t kVrimCommandDeleteFolder = DV_FourCC("mFdl");
inline constexpr int64_t kVrimCommandAddFiles = DV_FourCC("mIad");
// The message of a folder that cannot be moved where it was dropped.
inline constexpr int kVrimFolderNotMoved = 3144;
// The longest row label, in bytes.
inline constexpr size_t kVrimRowLabelMaxBytes = 512;
// The longest label of a row as it is inserted, in bytes (the next relabelling makes it whole).
inline constexpr size_t kVrimRowLabelInsertBytes = 63;

class CDV_VrimControlMyLibraryTree : public CDV_ControlTree
{
public:
  CDV_VrimControlMyLibraryTree();
  ~CDV_VrimControlMyLibraryTree() override;

  // Wraps the view and follows its selection and expansions.
  void WrapNative(CDV_NativeView view) override;
  // Attaches the folder menu to the owning pane, then the tree's own set-up.
  bool OnInit() override;
  // The toolkit's hooks reach the operations below.
  int64_t CompareItems(void* userDataA, void* userDataB) override;
  void OnItemContextMenu(DV_HTREEITEM item, int64_t x, int64_t y, CDV_NativeEvent event) override;
  void OnItemSelected(DV_HTREEITEM item) override;
  void OnItemExpanding(DV_HTREEITEM item) override;
  void OnItemNotify(DV_HTREEITEM item) override;

  // ---- added operations, in order
  // strcasecmp of the two entries' file names.
  virtual int64_t CompareRows(CDV_VrimFileEntry* a, CDV_VrimFileEntry* b);
  // Sets the folder commands by the row's folder kind, makes its entry the context entry and
  // pops the menu up; the chosen command goes to the owning pane. Nothing for a row not in the
  // tree.
  virtual void OnRowContextMenu(DV_HTREEITEM row, int64_t x, int64_t y, CDV_NativeEvent event);
  virtual void OnRowPicked(DV_HTREEITEM row);
  virtual void OnRowExpanding(DV_HTREEITEM row);
  virtual void OnRowActivated(DV_HTREEITEM row);
  // Removes the rows below the entry's row (after doing so for its subfolders); false for a
  // null entry or one without a row.
  virtual bool RemoveChildRows(CDV_VrimFileEntry* entry, bool reload);
  // Inserts a row for every subfolder of the entry below `row` (the entry's row when null),
  // with `recursive` their subfolders too; false for a null entry or one without a row.
  virtual bool AddChildRows(CDV_VrimFileEntry* entry, DV_HTREEITEM row, bool recursive);
  // Moves a dropped plain folder into a folder of kind 0, 2 or 6 on disk (never over an existing
  // entry) and in the tree; otherwise message 3144.
  virtual void MoveFolderOnDrop(DV_HTREEITEM row, CDV_VrimFileEntry* folder, DV_HTREEITEM newParentRow,
                                CDV_VrimFileEntry* target);
  // Whether font folders are labelled without their counts (the fonts tree).
  virtual bool LabelsFontFolders() const { return false; }

  // The same operations under the names the panes use.
  bool DeleteChildItems(CDV_VrimFileEntry* entry, bool refresh) { return RemoveChildRows(entry, refresh); }
  bool InsertChildItems(CDV_VrimFileEntry* entry, DV_HTREEITEM row, bool recursive)
  {
    return AddChildRows(entry, row, recursive);
  }
  // Relabels the folder's row (found from either) from its name and item count, whole; with
  // `recursive` its subfolders' rows too.
  void UpdateItemLabels(DV_HTREEITEM row, CDV_VrimFileEntry* folder, bool recursive);

  // Switches the four folder commands of the menu by the entry's folder kind (nothing for a
  // null entry or one that is not a folder).
  void ApplyMenuStates(CDV_VrimFileEntry* entry);
  // Hands a menu command to the owning pane with the context entry; whether it was one of the
  // four.
  bool OnContextCommand(int64_t command);

  void SetOwningPane(CDV_VrimMyLibraryTreeView* pane) { m_pOwner = pane; }
  CDV_VrimMyLibraryTreeView* GetOwningPane() const { return m_pOwner; }
  CDV_Menu& GetContextMenu() { return m_ContextMenu; }
  CDV_VrimFileEntry* GetContextEntry() const { return m_pContextEntry; }
  CDV_VrimFileEntryEvent& GetPickEvent() { return m_PickEvent; }
  CDV_VrimFileEntryEvent& GetExpandEvent() { return m_ExpandEvent; }
  // While set, selection changes made by the program fire no pick event.
  void SetQuietSelection(bool quiet) { m_bQuietSelection = quiet; }

protected:
  CDV_VrimFileEntryEvent m_PickEvent;
  CDV_VrimFileEntryEvent m_ExpandEvent;
  CDV_VrimMyLibraryTreeView* m_pOwner = nullptr;
  CDV_Menu m_ContextMenu;
  CDV_VrimFileEntry* m_pContextEntry = nullptr;
  bool m_bQuietSelection = false;
};

// The projects and designs trees.
class CDV_VrimControlMyLibraryTree_Projects : public CDV_VrimControlMyLibraryTree
{
};
class CDV_VrimControlMyLibraryTree_MyLibrary : public CDV_VrimControlMyLibraryTree
{
};
// The fonts tree: font folders are labelled by name alone.
class CDV_VrimControlMyLibraryTree_Fonts : public CDV_VrimControlMyLibraryTree
{
public:
  bool LabelsFontFolders() const override { return true; }
};

// ---- helpers over rows

// The label of a folder row: "%s (%d)" with the name and item count when it has items, else the
// name alone (at most 512 bytes).
std::string FolderRowLabel(CDV_VrimFileEntry* folder);
// Inserts the folder's row below the parent row (the top level for null), its label cut to 63
// bytes at a character boundary.
DV_HTREEITEM InsertFolderRow(CDV_VrimControlMyLibraryTree* tree, CDV_VrimFileEntry* folder, DV_HTREEITEM parentRow);
// Inserts a file row labelled with the entry's file name.
DV_HTREEITEM InsertFileRow(CDV_VrimControlMyLibraryTree* tree, CDV_VrimFileEntry* entry, DV_HTREEITEM parentRow);
// Depth-first below startRow (the roots for null): the first row of the entry, or null.
DV_HTREEITEM FindRowOfEntry(CDV_ControlTree* tree, CDV_VrimFileEntry* entry, DV_HTREEITEM startRow);
CDV_VrimFileEntry* GetRowEntry(CDV_ControlTree* tree, DV_HTREEITEM row);
CDV_VrimFileEntry* GetChosenEntry(CDV_ControlTree* tree);
bool SelectEntryRow(CDV_ControlTree* tree, CDV_VrimFileEntry* entry);
// Depth-first: the first row whose entry's path equals `path` ignoring case; its entry too.
DV_HTREEITEM FindRowByPath(CDV_ControlTree* tree, const CDV_Path& path, DV_HTREEITEM startRow,
                           CDV_VrimFileEntry** entryOut);
// Relabels the row of the folder (found from either), with `recursive` its subfolders' rows too.
void RefreshRowLabels(CDV_ControlTree* tree, DV_HTREEITEM row, CDV_VrimFileEntry* folder, bool recursive);
