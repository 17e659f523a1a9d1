/*
 * Keeps a tree of heap-allocated records alongside the native tree view; a record's address is its
 * handle. m_TopItems and each record's children list hold the order, while m_Items holds every
 * live record so that a caller's handle can be checked before it is read. Insertion links the
 * record first and then tells the peer. Deletion goes the other way: the peer drops its rows
 * first, and the records are freed only if it agrees.
 */
#include "ui/CDV_ControlTree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ui/CDV_UiPeerRegistry.h"

namespace {

// A heap copy of UTF-8 text (null for null).
char* CopyText(const char* text)
{
  if (text == nullptr)
    return nullptr;
  const size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  // The extra byte is the terminator. The copy is released with delete[].
  std::memcpy(copy, text, length + 1);
  return copy;
}

bool IsTopLevelHandle(DV_HTREEITEM parent)
{
  // Values 0 to 3 are markers rather than record addresses, and each means "no parent record".
  return reinterpret_cast<uintptr_t>(parent) < 4;
}

}  // namespace

CDV_ControlTree::CDV_ControlTree() : m_nReserved(0), m_nNextId(1), m_nValues{0, 0, 20, 400} {}

CDV_ControlTree::~CDV_ControlTree()
{
  // The view must forget the records before they go.
  ReleaseNative();
  for (DV_TVITEM* record : m_TopItems)
    ReleaseSubtree(record);
  // ReleaseSubtree does not touch this list, so it still holds freed pointers here.
  m_TopItems.clear();
}

void CDV_ControlTree::WrapNative(CDV_NativeView view)
{
  WrapNativeView(kDV_PeerClassTree, view);
}

bool CDV_ControlTree::OnInit()
{
  OnInitTree();
  return true;
}

int64_t CDV_ControlTree::CompareItems(void* userDataA, void* userDataB)
{
  (void)userDataA;
  (void)userDataB;
  return 1;
}

void CDV_ControlTree::OnItemContextMenu(DV_HTREEITEM item, int64_t x, int64_t y, CDV_NativeEvent event)
{
  (void)item;
  (void)x;
  (void)y;
  (void)event;
}

void CDV_ControlTree::OnItemSelected(DV_HTREEITEM item)
{
  (void)item;
}

void CDV_ControlTree::OnItemExpanding(DV_HTREEITEM item)
{
  (void)item;
}

void CDV_ControlTree::OnItemNotify(DV_HTREEITEM item)
{
  (void)item;
}

bool CDV_ControlTree::OnInitTree()
{
  return true;
}

CDVNS_ControlTree_Impl* CDV_ControlTree::GetTreePeer() const
{
  // The only peer this control ever holds is one made under the tree class name.
  return static_cast<CDVNS_ControlTree_Impl*>(m_pNative);
}

bool CDV_ControlTree::IsItem(const DV_TVITEM* item) const
{
  // Compares the address only, so a stale handle can be tested without being read.
  return item != nullptr && m_Items.count(item) != 0;
}

DV_HTREEITEM CDV_ControlTree::InsertItem(const DV_TVINSERTSTRUCT& request)
{
  DV_TVITEM* parent = nullptr;
  if (!IsTopLevelHandle(request.hParent)) {
    // An unknown parent is refused before anything is allocated or an id is used up.
    if (!IsItem(request.hParent))
      return nullptr;
    parent = request.hParent;
  }
  auto* record = new DV_TVITEM;
  record->hItem = record;
  const DV_TVITEM& source = request.item;
  // Fields whose mask bit is missing keep the record's defaults. The text is copied, so the
  // caller's buffer may go afterwards.
  if (source.mask & kDV_TVIF_TEXT)
    record->pszText = CopyText(source.pszText);
  if (source.mask & kDV_TVIF_IMAGE)
    record->iImage = source.iImage;
  if (source.mask & kDV_TVIF_SELECTEDIMAGE)
    record->iSelectedImage = source.iSelectedImage;
  if (source.mask & kDV_TVIF_PARAM)
    record->lParam = source.lParam;
  // Ids are not reused after single deletions, which lets FindById stop at the first match.
  record->nId = m_nNextId++;
  // The record goes to the end of its sibling list; hInsertAfter is not consulted.
  if (parent == nullptr) {
    m_TopItems.push_back(record);
  } else {
    parent->children.push_back(record);
    record->pParent = parent;
  }
  m_Items.insert(record);
  // Told last, when the record is linked and passes IsItem. Without a peer the record is still
  // kept.
  if (CDVNS_ControlTree_Impl* peer = GetTreePeer())
    peer->WrapItem(record);
  return record;
}

DV_HTREEITEM CDV_ControlTree::InsertItemSimple(const char* text, DV_HTREEITEM parent, void* userData, int64_t image,
                                               int64_t selectedImage)
{
  DV_TVINSERTSTRUCT request;
  request.hParent = parent;
  request.hInsertAfter = 2;
  request.item.mask = kDV_TVIF_TEXT | kDV_TVIF_IMAGE | kDV_TVIF_PARAM | kDV_TVIF_SELECTEDIMAGE;
  // InsertItem only copies from this pointer, so nothing is written through the cast.
  request.item.pszText = const_cast<char*>(text);
  request.item.lParam = userData;
  // Callers count images from 1 and records from 0: 3 is stored as 2, and 0 becomes -1. This
  // matches the numbers AddImage answers.
  request.item.iImage = image - 1;
  request.item.iSelectedImage = selectedImage - 1;
  return InsertItem(request);
}

bool CDV_ControlTree::SetItem(const DV_TVITEM& record)
{
  CDVNS_ControlTree_Impl* peer = GetTreePeer();
  if (peer == nullptr || !IsItem(record.hItem))
    return true;
  DV_TVITEM* stored = record.hItem;
  if (record.mask & kDV_TVIF_TEXT) {
    // Copied before the old text is freed, because the caller may pass back the very pointer
    // GetItem gave out.
    char* copy = CopyText(record.pszText);
    delete[] stored->pszText;
    stored->pszText = copy;
  }
  // Text and lParam are the only fields taken over; image bits in the mask have no effect here.
  if (record.mask & kDV_TVIF_PARAM)
    stored->lParam = record.lParam;
  if (peer->HasView())
    peer->Reload();
  return true;
}

bool CDV_ControlTree::GetItem(DV_TVITEM& record)
{
  // The handle is compared with the stored records, never read through.
  if (!IsItem(record.hItem))
    return false;
  DV_TVITEM* stored = FindById(record.hItem->nId);
  if (stored == nullptr)
    return false;
  record.nIdOut = stored->nId;
  // The caller borrows the stored text: the pointer dies when SetItem replaces the text or the
  // item is deleted.
  if (record.mask & kDV_TVIF_TEXT)
    record.pszText = stored->pszText;
  if (record.mask & kDV_TVIF_PARAM)
    record.lParam = stored->lParam;
  return true;
}

bool CDV_ControlTree::ItemExists(DV_HTREEITEM item, bool withText)
{
  DV_TVITEM scratch;
  scratch.hItem = item;
  scratch.mask = withText ? (kDV_TVIF_TEXT | kDV_TVIF_PARAM) : kDV_TVIF_TEXT;
  return GetItem(scratch);
}

DV_TVITEM* CDV_ControlTree::FindById(int64_t id)
{
  // Depth-first, each item before its children; iteratively, so that depth costs no stack.
  std::vector<DV_TVITEM*> pending(m_TopItems.rbegin(), m_TopItems.rend());
  while (!pending.empty()) {
    DV_TVITEM* record = pending.back();
    pending.pop_back();
    if (record->nId == id)
      return record;
    // Pushed in reverse so the first child is popped first: for children A and B, A and its whole
    // subtree are visited before B.
    pending.insert(pending.end(), record->children.rbegin(), record->children.rend());
  }
  return nullptr;
}

// Frees a record with all its descendants and drops them from m_Items. The list holding the record
// is left alone, so callers unlink the record or empty that list themselves.
void CDV_ControlTree::ReleaseSubtree(DV_TVITEM* record)
{
  if (record == nullptr)
    return;
  // Iteratively, children before parents: a deep tree must not exhaust the stack.
  std::vector<DV_TVITEM*> pending{record};
  std::vector<DV_TVITEM*> order;
  while (!pending.empty()) {
    DV_TVITEM* next = pending.back();
    pending.pop_back();
    order.push_back(next);
    for (DV_TVITEM* child : next->children)
      pending.push_back(child);
  }
  // Parents precede their descendants in the list, so walking it backwards frees children first: R
  // with children A and B is collected as R, B, A and freed as A, B, R.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    DV_TVITEM* item = *it;
    m_Items.erase(item);
    FreeItem(item);
  }
}

void CDV_ControlTree::FreeItem(DV_TVITEM* item)
{
  if (item == nullptr)
    return;
  delete[] item->pszText;
  item->pszText = nullptr;
  // Deletes the native item but only empties the children list; the child records are freed by
  // ReleaseSubtree.
  item->ReleaseOwned();
  delete item;
}

void DV_TVITEM::ClearOwned()
{
  // Forgets the native item without deleting it, unlike ReleaseOwned.
  children.clear();
  pNativeItem = nullptr;
}

void DV_TVITEM::ReleaseOwned()
{
  delete pNativeItem;
  pNativeItem = nullptr;
  std::vector<DV_TVITEM*>().swap(children);
}

std::vector<DV_TVITEM*>& CDV_ControlTree::SiblingsOf(DV_TVITEM* record)
{
  return record->pParent != nullptr ? record->pParent->children : m_TopItems;
}

void CDV_ControlTree::RemoveFromRecords(DV_TVITEM* record)
{
  // The record's parent pointer is read here, so unlinking has to come before the release.
  std::vector<DV_TVITEM*>& list = SiblingsOf(record);
  list.erase(std::remove(list.begin(), list.end(), record), list.end());
  ReleaseSubtree(record);
}

int64_t CDV_ControlTree::DeleteItem(DV_HTREEITEM item)
{
  CDVNS_ControlTree_Impl* peer = GetTreePeer();
  if (peer == nullptr || !IsItem(item))
    return 0;
  // The peer drops the row while the record is still alive. If it refuses, the records stay
  // unchanged; the answer is 0 on every path.
  if (!peer->DeleteRecordRow(item))
    return 0;
  RemoveFromRecords(item);
  peer->Reload();
  return 0;
}

bool CDV_ControlTree::DeleteAllChildren(DV_HTREEITEM item, bool reload)
{
  CDVNS_ControlTree_Impl* peer = GetTreePeer();
  if (peer == nullptr || !IsItem(item))
    return false;
  if (!peer->DeleteRecordChildRows(item))
    return false;
  std::vector<DV_TVITEM*> children;
  // Emptying the item's list first means it never lists freed children.
  children.swap(item->children);
  for (DV_TVITEM* child : children)
    ReleaseSubtree(child);
  if (reload)
    peer->Reload();
  return true;
}

bool CDV_ControlTree::DeleteAllItems()
{
  CDVNS_ControlTree_Impl* peer = GetTreePeer();
  if (peer == nullptr || !peer->DeleteAllRows())
    return false;
  std::vector<DV_TVITEM*> top;
  top.swap(m_TopItems);
  for (DV_TVITEM* record : top)
    ReleaseSubtree(record);
  // Numbering can restart because no record is left to clash with.
  m_nNextId = 1;
  m_nValues[0] = 0;
  return true;
}

bool CDV_ControlTree::Refresh()
{
  if (CDVNS_ControlTree_Impl* peer = GetTreePeer())
    peer->Reload();
  return true;
}

void CDV_ControlTree::SelectItem(DV_HTREEITEM item)
{
  CDVNS_ControlTree_Impl* peer = GetTreePeer();
  if (peer == nullptr)
    return;
  if (item == nullptr) {
    // Null goes to the peer as it is, whereas an unknown handle is ignored below.
    peer->SelectRecord(nullptr);
    return;
  }
  if (!IsItem(item))
    return;
  if (DV_TVITEM* stored = FindById(item->nId))
    peer->SelectRecord(stored);
}

DV_HTREEITEM CDV_ControlTree::GetSelectedItem()
{
  CDVNS_ControlTree_Impl* peer = GetTreePeer();
  if (peer == nullptr)
    return nullptr;
  DV_HTREEITEM item = peer->GetSelectedItem();
  return IsItem(item) ? item : nullptr;
}

DV_HTREEITEM CDV_ControlTree::GetChildItem(DV_HTREEITEM item)
{
  // Null stands for the invisible root, whose first child is the first top-level item.
  if (item == nullptr)
    return m_TopItems.empty() ? nullptr : m_TopItems.front();
  if (!IsItem(item) || item->children.empty())
    return nullptr;
  return item->children.front();
}

DV_HTREEITEM CDV_ControlTree::GetNextSibling(DV_HTREEITEM item)
{
  if (!IsItem(item))
    return nullptr;
  const std::vector<DV_TVITEM*>& list = SiblingsOf(item);
  auto it = std::find(list.begin(), list.end(), item);
  // The end test must come before the increment. In A, B, C, the item after B is C, and C gives
  // null.
  if (it == list.end() || ++it == list.end())
    return nullptr;
  return *it;
}

DV_HTREEITEM CDV_ControlTree::GetPrevSibling(DV_HTREEITEM item)
{
  if (!IsItem(item))
    return nullptr;
  const std::vector<DV_TVITEM*>& list = SiblingsOf(item);
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end() || it == list.begin())
    return nullptr;
  return *(it - 1);
}

DV_HTREEITEM CDV_ControlTree::GetParentItem(DV_HTREEITEM item)
{
  // Null means either an unknown handle or a top-level item.
  return IsItem(item) ? item->pParent : nullptr;
}

int64_t CDV_ControlTree::GetChildCount(const DV_TVITEM* record)
{
  // Counts direct children only; null gives 0, not the number of top-level items.
  return IsItem(record) ? static_cast<int64_t>(record->children.size()) : 0;
}

int64_t CDV_ControlTree::AddImage(CDV_TreeImage image)
{
  m_Images.push_back(image);
  // The new count doubles as the image's number, counted from 1.
  return static_cast<int64_t>(m_Images.size());
}

void* CDV_ControlTree::GetCell(int64_t row, int64_t column)
{
  // Rows and columns count from 1: row 1, column 1 reads m_Cells[0][0]. Rows may differ in length,
  // so the column is checked against its own row.
  if (row < 1 || row > static_cast<int64_t>(m_Cells.size()))
    return nullptr;
  const std::vector<void*>& cells = m_Cells[static_cast<size_t>(row - 1)];
  if (column < 1 || column > static_cast<int64_t>(cells.size()))
    return nullptr;
  return cells[static_cast<size_t>(column - 1)];
}
