// The tree control: a tree of items kept in the toolkit's own records and mirrored in a native
// outline view, and the interface of its native peer.
//
// Callers insert items under a parent, look items up by handle, change their text and user data,
// select, delete and walk them. A handle is the address of the item's stored record; the tree
// only ever compares handles with the records it holds, so a handle of a deleted item (or of
// another tree) names no item and is answered like a missing one.
//
// The native view shows the tree as it was when it was last reloaded: an item inserted since
// then has no row yet, and the view refuses to remove a row it does not have (the delete
// operations then leave the records alone). Insertion does not reload; callers Refresh once they
// have inserted what they need.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "foundation/TDV_Event.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Menu.h"

// The native wrapper of one stored item (made by the peer, owned by the item's record).
class CDV_NativeTreeItem
{
public:
  virtual ~CDV_NativeTreeItem() = default;
};

// A native image of the tree's image list (not owned; the tree only keeps it for its users).
struct CDV_TreeImageObject;
using CDV_TreeImage = CDV_TreeImageObject*;

// Mask bits of DV_TVITEM: which fields a call uses.
constexpr int64_t kDV_TVIF_TEXT = 0x01;
constexpr int64_t kDV_TVIF_IMAGE = 0x02;
constexpr int64_t kDV_TVIF_PARAM = 0x04;
constexpr int64_t kDV_TVIF_HANDLE = 0x10;
constexpr int64_t kDV_TVIF_SELECTEDIMAGE = 0x20;

struct DV_TVITEM;
using DV_HTREEITEM = DV_TVITEM*;

// The item record: the same layout serves the records the tree stores and those callers pass to
// ask for or change an item (a caller's record starts zeroed).
struct DV_TVITEM
{
  int64_t nIdOut = 0;            // GetItem writes the item's id here
  int64_t nPosition = 0;         // not read by the tree
  int64_t mask = 0;              // kDV_TVIF_...
  DV_HTREEITEM hItem = nullptr;  // a stored item: its own record's address
  int64_t state = 0;             // not read by the tree
  int64_t stateMask = 0;         // not read by the tree
  char* pszText = nullptr;       // UTF-8; a stored item owns a heap copy
  int64_t cchTextMax = 0;        // not read by the tree
  int64_t iImage = 0;            // index into the image list
  int64_t iSelectedImage = 0;    // index into the image list
  int64_t cChildren = 0;         // not read by the tree
  void* lParam = nullptr;        // the caller's user data
  int64_t nId = 0;               // stored items: a unique number from the tree's counter
  DV_TVITEM* pParent = nullptr;  // stored items: the parent's record, null at the top level
  std::vector<DV_TVITEM*> children;           // stored items: in insertion order
  CDV_NativeTreeItem* pNativeItem = nullptr;  // stored items: released with the record

  // Owned tail: no children and no native item (a description built by a caller starts so).
  void ClearOwned();
  // Releases the native item when there is one and frees the storage of the children list; the
  // children themselves are left alone.
  void ReleaseOwned();
};

// Insertion request. A parent handle whose value is below 4 (such as 0) means the top level; the
// position code is not read (the tree always appends).
struct DV_TVINSERTSTRUCT
{
  DV_HTREEITEM hParent = nullptr;
  int64_t hInsertAfter = 2;
  DV_TVITEM item;
};

// Peer class name of the tree (registered by the window layer).
inline constexpr const char* kDV_PeerClassTree = "CDVNS_ControlTree_Impl";

class CDV_ControlTree;

// The native peer of a tree (implemented by the window layer) over a `CDVNS_NSTreeView`. Every
// operation does nothing, or answers -1, null or false, without a view.
class CDVNS_ControlTree_Impl : public CDVNS_Control_Impl
{
public:
  explicit CDVNS_ControlTree_Impl(CDV_Control* control);
  // The view shows nothing of the tree any more.
  ~CDVNS_ControlTree_Impl() override;

  // Keeps a tree view and shows the tree in it; false for any other view.
  bool AttachView(CDV_NativeView view) override;

  // The selected row's position among the rows shown (expanded ones), or -1.
  virtual int64_t GetSelectedRow();
  // The selected row's item, or null.
  virtual DV_HTREEITEM GetSelectedItem();
  // Shows the tree as it is now (expanded items and the selection stay where they still exist).
  virtual void Reload();
  virtual void NoOp();
  virtual bool HasView();
  // Wraps a stored record in a new native item (kept in the record).
  virtual void WrapItem(DV_TVITEM* record);
  // Selects the record's row, expanding its parents first; null deselects all. False when the
  // record has no row.
  virtual bool SelectRecord(DV_TVITEM* record);
  // Removes the record's row, its child rows, or every row; each answers whether the view agreed
  // (a record without a row is refused).
  virtual bool DeleteRecordRow(DV_TVITEM* record);
  virtual bool DeleteRecordChildRows(DV_TVITEM* record);
  virtual bool DeleteAllRows();

  CDV_ControlTree* GetTree() const { return m_pTree; }

protected:
  CDV_ControlTree* m_pTree;
};

class CDV_ControlTree : public CDV_Control
{
public:
  using ItemEvent = TDV_Event<DV_TVITEM*>;

  CDV_ControlTree();
  // Lets go of the peer first (the view stops showing the records), then frees every record.
  ~CDV_ControlTree() override;

  // With a view: a tree peer that shows the tree in it (none when the view is not a tree view).
  void WrapNative(CDV_NativeView view) override;
  // OnInitTree; true.
  bool OnInit() override;

  // ---- added virtual operations, in order

  // Ordering hook for two items' user data; 1 in the base.
  virtual int64_t CompareItems(void* userDataA, void* userDataB);
  // The user asked for a context menu over the item (x and y 0); nothing in the base.
  virtual void OnItemContextMenu(DV_HTREEITEM item, int64_t x, int64_t y, CDV_NativeEvent event);
  // Called by the views that use the tree when the selection changed; nothing in the base.
  virtual void OnItemSelected(DV_HTREEITEM item);
  // Called by the views that use the tree when an item is about to expand; nothing in the base.
  virtual void OnItemExpanding(DV_HTREEITEM item);
  virtual void OnItemNotify(DV_HTREEITEM item);
  // True in the base.
  virtual bool OnInitTree();

  // ---- operations

  // Stores a new item from the request (text, image, selected image and user data by the mask),
  // with the next id, under the parent (the top level for a parent handle below 4); its handle.
  // Null when the parent handle names no item of the tree.
  DV_HTREEITEM InsertItem(const DV_TVINSERTSTRUCT& request);
  // Mask 0x27, position 2; the images count from 1 for the caller.
  DV_HTREEITEM InsertItemSimple(const char* text, DV_HTREEITEM parent, void* userData, int64_t image,
                                int64_t selectedImage);
  // With a peer and a handle of an item of the tree: mask 1 replaces the text (a copy), mask 4
  // the user data; then reloads the view. True.
  bool SetItem(const DV_TVITEM& record);
  // Fills `record` from the item its handle names: the id out, then by the mask 1 the text (the
  // stored copy itself) and 4 the user data. Whether the item exists.
  bool GetItem(DV_TVITEM& record);
  // GetItem on a scratch record (mask 5, or 1 without the text); whether the item exists.
  bool ItemExists(DV_HTREEITEM item, bool withText);
  // The item with that id (depth-first, each item before its children), or null.
  DV_TVITEM* FindById(int64_t id);
  // When the view removes the item's row: removes the item with its subtree and reloads. 0.
  int64_t DeleteItem(DV_HTREEITEM item);
  // When the view removes the item's child rows: removes the children with their subtrees and,
  // if asked, reloads. False without a peer or when the view refuses.
  bool DeleteAllChildren(DV_HTREEITEM item, bool reload);
  // When the view removes every row: releases every record, ids start at 1 again. False
  // otherwise.
  bool DeleteAllItems();
  // Reloads the view; true.
  bool Refresh();
  // Selects the item's row (null: nothing selected).
  void SelectItem(DV_HTREEITEM item);
  // The selected row's item; null without a selection or a peer.
  DV_HTREEITEM GetSelectedItem();
  // The first child (null handle: the first top-level item); null when none.
  DV_HTREEITEM GetChildItem(DV_HTREEITEM item);
  // The next or previous item of the same list; null at the end, for a null handle, or for a
  // handle that names no item of the tree.
  DV_HTREEITEM GetNextSibling(DV_HTREEITEM item);
  DV_HTREEITEM GetPrevSibling(DV_HTREEITEM item);
  // The parent; null at the top level or for a null handle.
  DV_HTREEITEM GetParentItem(DV_HTREEITEM item);
  // The number of the item's children (0 for a record that is not an item of the tree).
  int64_t GetChildCount(const DV_TVITEM* record);
  // Appends an image to the image list; the new count.
  int64_t AddImage(CDV_TreeImage image);
  // The value at 1-based row and column of the cell list; null out of range.
  void* GetCell(int64_t row, int64_t column);

  // Frees a stored item's text, releases its owned tail and deletes it (its children are not
  // touched).
  static void FreeItem(DV_TVITEM* item);

  // Whether the handle names an item of this tree.
  bool IsItem(const DV_TVITEM* item) const;
  const std::vector<DV_TVITEM*>& GetTopItems() const { return m_TopItems; }
  ItemEvent& GetItemEvent() { return m_ItemEvent; }
  const std::vector<CDV_TreeImage>& GetImages() const { return m_Images; }
  int64_t GetNextId() const { return m_nNextId; }

protected:
  // The peer, or null.
  CDVNS_ControlTree_Impl* GetTreePeer() const;
  // Frees a record's subtree, children before parents.
  void ReleaseSubtree(DV_TVITEM* record);
  // Takes a record out of the list that holds it and frees its subtree.
  void RemoveFromRecords(DV_TVITEM* record);
  // The list that holds a record.
  std::vector<DV_TVITEM*>& SiblingsOf(DV_TVITEM* record);

  std::vector<void*> m_FirstList;               // nothing fills it
  std::vector<std::vector<void*>> m_Cells;      // read by GetCell; nothing fills it
  std::vector<DV_TVITEM*> m_TopItems;           // the roots, in insertion order
  ItemEvent m_ItemEvent;                        // fired by the trees that derive from this one
  int64_t m_nReserved;
  std::vector<CDV_TreeImage> m_Images;
  int64_t m_nNextId;
  int64_t m_nValues[4];  // 0, 0, 20, 400; DeleteAllItems resets the first

private:
  std::unordered_set<const DV_TVITEM*> m_Items;  // every stored record
};
